// Network play as the game window sees it: the connection object, the window's answers to what
// it asks for, the network commands and the notices it posts back to the window.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "net/NetGameHost.h"
#include "net/NetGameSocket.h"
#include "view/NetGameHooks.h"

class CKorvexView;
class QEvent;

class CNetWiring : public INetGameHost, public NetGameHooks {
  public:
    explicit CNetWiring(CKorvexView& view);
    ~CNetWiring() override;
    CNetWiring(const CNetWiring&) = delete;
    CNetWiring& operator=(const CNetWiring&) = delete;

    CNetGameSocket& Socket() { return m_net; }
    const CNetGameSocket& Socket() const { return m_net; }

    // The notices network play posts to the window (and a network opponent's move); false for
    // any other event, the thinking thread's replies included.
    bool HandleEvent(QEvent* event);
    // The four Network commands.
    bool CommandEnabled(int id) const;
    void OnCommand(int id);
    void SetPlaySounds(bool on) { m_net.SetPlaySounds(on); }

    // NetGameHooks: the game window's calls during a network game.
    void SendMove(const std::string& path) override;
    void SendNoMove() override;
    void OnNetNextGame() override;

    // INetGameHost
    const Board& NetBoard() const override;
    void ResetGame(bool initialPosition) override;
    void RepaintBoard() override;
    void SetTitle(const QString& title) override;
    bool NetConnected() const override;
    void SetNetConnected(bool on) override;
    bool NetGame() const override;
    void SetNetGame(bool on) override;
    void SetNormalGame(bool on) override;
    bool AwaitingReply() const override;
    void SetAwaitingReply(bool on) override;
    void SetHumanToMove(bool on) override;
    bool OpponentStarted() const override;
    void SetOpponentStarted(bool on) override;
    void PostOpponentMoved(const std::string& move) override;
    void PostNetGameStart(int gameTypeByte) override;
    void PostNetEnded() override;
    void PostNetNextGame() override;
    void NetErrorBox(const QString& text) override;
    void NetInfoBox(const QString& text) override;
    bool NetQuestion(const QString& text) override;
    void NetSound(int resource) override;
    int NetRandom() override;
    bool RunCreateGameDlg(int& port) override;
    bool RunConnectDlg(ConnectRequest& request) override;
    QWidget* NetWindow() override;

  private:
    CKorvexView& m_view;
    // Counts the games put on the board; a received move is played only in the game it was
    // checked for.
    std::uint64_t m_gameSerial = 1;
    CNetGameSocket m_net{*this};
};

// The random numbers behind the first-move draw; tests fix them. Without one, the process's
// clock-seeded source.
void SetNetRandom(std::function<int()> source);
