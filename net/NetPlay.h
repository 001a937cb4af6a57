// Network play over the game model: the Network commands, the start and end of network games
// and the turn of each game's first move. The connection (NetGameSocket) carries the records;
// the remote player stands in the model for the other program.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "game/Game.h"
#include "net/NetGameHost.h"
#include "net/NetGameSocket.h"
#include "net/RemotePlayer.h"

class NetPlay : private INetGameEvents {
  public:
    NetPlay(CGame& game, INetGameHost& host);
    NetPlay(const NetPlay&) = delete;
    NetPlay& operator=(const NetPlay&) = delete;

    NetGameSocket& Socket() { return m_net; }
    const NetGameSocket& Socket() const { return m_net; }

    // Network > Create Game: asks for the port and listens; the local game goes on meanwhile.
    void CreateGame();
    // Network > Connect to a Game. The game itself starts with GameStart.
    void ConnectGame();
    // Network > End Networking.
    void EndNetworking();
    // Network > Offer a Tie.
    void OfferTie();
    // Enabled state of the Network commands.
    bool CanCreateOrConnect() const;
    bool CanEndNetworking() const;
    bool CanOfferTie() const;

    // On both sides once greetings are exchanged: the first network game, first move by the
    // server's bit.
    void GameStart(int gameTypeByte);
    // Networking has ended: the computer takes the other player's place in the game as it
    // stands; when the other player left (peerLeft), only once the user says so: until then the
    // game waits.
    void NetEnded(bool peerLeft = false);
    // After an agreed tie, and after a result in a network game: the next game, the first move
    // passing to the player who did not have it. The one way on after any end both sides reach
    // at the same move (a result, an agreed tie, a draw by the rules): records of the finished
    // game are no longer taken, those of the next are held until it is on the board.
    void NextGame();

    // The remote player takes the computer's place in the model, or gives it back.
    void SetNetGame(bool on);
    bool NetGame() const { return m_game.RemoteOpponent(); }
    // A connection is set up or being offered.
    bool NetConnected() const { return m_netConnected; }

    // The network state for the status bar, in the player's language; empty when not networking.
    QString StatusText() const;

  private:
    // INetGameEvents: each handled once the connection's handler has returned.
    void OpponentMoved(const std::string& move) override;
    void GameStarting(int gameTypeByte) override;
    void ConnectionEnded(bool peerLeft) override;
    void TieSettled() override;
    void Later(std::function<void()> work);

    void Begin(bool userBegins);
    // The network game becomes a local one; the computer is asked at once when handOver.
    void LeaveNetGame(bool handOver);

    CGame& m_game;
    INetGameHost& m_host;
    NetGameSocket m_net;
    RemotePlayer m_remote{m_net, m_game};
    // The opponent of the local game, back in place when networking ends.
    IPlayer* m_localOpponent = nullptr;
    bool m_netConnected = false;
    // The remote player had the first move of the current network game.
    bool m_opponentStarted = false;
    // The other player left and the user kept the game without the computer: the status says so.
    bool m_peerLeft = false;
};
