// Network play as the game window sees it: the connection object, the remote player it stands
// for in the game model, the window's answers to what the connection asks for, the network
// commands and the notices it posts back to the window.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "game/Player.h"
#include "net/NetGameHost.h"
#include "net/NetGameSocket.h"

class CKorvexView;
class QEvent;

class CNetWiring : public INetGameHost, public IPlayer {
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
    // A network game has ended with a result: start the next one.
    void OnNetNextGame();

    // IPlayer: the remote player, the model's opponent during a network game.
    void StartTurn(const CGame& game, std::uint64_t turn) override;
    void CancelTurn() override {}
    void OtherSideMoved(const std::string& path) override;
    void GameEnded(const GameResult& result) override;
    bool IsRemote() const override { return true; }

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
    CGame& m_game;
    // The opponent of the local game, back in place when networking ends.
    IPlayer* m_localOpponent = nullptr;
    bool m_netConnected = false;
    bool m_opponentStarted = false;
    // The model's turn the remote player was last given.
    std::uint64_t m_turn = 0;
    // Counts the games put on the board; a received move is played only in the game it was
    // checked for.
    std::uint64_t m_gameSerial = 1;
    CNetGameSocket m_net{*this};
};

// The random numbers behind the first-move draw; tests fix them. Without one, the process's
// clock-seeded source.
void SetNetRandom(std::function<int()> source);
