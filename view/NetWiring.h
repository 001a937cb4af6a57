// Network play in the game window: the window's answers to what network play asks for (moves
// shown, boxes, sounds, dialogs) and the Network commands. Network play itself (NetPlay) talks
// to the game model.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "net/NetDialogs.h"
#include "net/NetGameHost.h"
#include "net/NetPlay.h"
#include "view/Availability.h"
#include "view/WindowSeams.h"

class KorvexView;

class NetWiring : public INetGameHost {
  public:
    // Network play shows, plays and draws through the view's seams.
    explicit NetWiring(KorvexView& view);
    ~NetWiring() override;
    NetWiring(const NetWiring&) = delete;
    NetWiring& operator=(const NetWiring&) = delete;

    NetPlay& Play() { return m_play; }
    NetGameSocket& Socket() { return m_play.Socket(); }

    // The four Network commands.
    bool CommandEnabled(int id) const;
    // The same with the reason when it is off.
    Availability CommandAvailability(int id) const;
    void OnCommand(int id);
    void SetPlaySounds(bool on) { m_play.Socket().SetPlaySounds(on); }

    // INetGameHost
    void ShowOpponentMove(std::uint64_t turn, const std::string& move) override;
    void NetMoveArrived(const std::string& move) override;
    void NetErrorBox(const QString& text) override;
    void NetInfoBox(const QString& text) override;
    void NetQuestion(const QString& text, const QObject* context,
                     std::function<void(bool)> answered) override;
    void NetWithdrawQuestion() override;
    void NetSound(int resource) override;
    int NetRandom() override;
    bool RunCreateGameDlg(int& port) override;
    bool RunConnectDlg(ConnectRequest& request) override;
    QWidget* NetWindow() override;
    void NetStatusChanged() override;

  private:
    const WindowSeams& Seams() const;
    // The port check's message, in the program's own box.
    NetRangeMessage RangeMessage();

    KorvexView& m_view;
    NetPlay m_play;
    int m_question = 0;  // the open question's box, or 0
    // A status refresh is queued: a burst of turned-away strangers costs one.
    bool m_statusQueued = false;
};
