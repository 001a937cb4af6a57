// What network play needs from the program around it: showing the other player's moves, the
// boxes, sounds, random numbers and dialogs. The game itself is the model's (game/Game.h); network
// play talks to it directly. The window implements this; the tests record.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

class QObject;
class QWidget;

// What the player chose in the Connect dialog.
struct ConnectRequest {
    QString host;
    int port = 8182;
    int gameType = 0;  // 0 the ordinary game, 1 the reverse game (the radio button's index)
};

class INetGameHost {
  public:
    virtual ~INetGameHost() = default;

    // The other player's move for the model's turn: shown, then played through the model, which
    // refuses it if the turn has passed meanwhile (an empty move: it has no move left).
    virtual void ShowOpponentMove(std::uint64_t turn, const std::string& move) = 0;
    // A checked move has just come in; it is shown once the connection's handler has returned.
    virtual void NetMoveArrived(const std::string& move) { (void)move; }

    // Side effects. Boxes never wait: each opens over the game window and returns at once, so
    // records go on being handled while it is up.
    virtual void NetErrorBox(const QString& text) = 0;  // OK, warning icon, caption "Korvex"
    virtual void NetInfoBox(const QString& text) = 0;   // OK, no icon, caption "Korvex"
    // Yes / No, no icon. answered gets true for Yes, later and from the event loop, unless
    // context has gone or the question was withdrawn. One question at a time: a new one
    // withdraws the one open.
    virtual void NetQuestion(const QString& text, const QObject* context,
                             std::function<void(bool)> answered) = 0;
    virtual void NetWithdrawQuestion() = 0;
    virtual void NetSound(int resource) = 0;
    virtual int NetRandom() = 0;  // the process's random source, non-negative

    // The two dialogs (RunCreateGameDialog / RunConnectDialog in net/NetDialogs.h).
    virtual bool RunCreateGameDlg(int& port) = 0;
    virtual bool RunConnectDlg(ConnectRequest& request) = 0;
    // Owner of the cancellable "connecting" box; none means no box is shown.
    virtual QWidget* NetWindow() { return nullptr; }
    // The network state changed (listening, connected, a tie offered, a stranger turned away):
    // the status bar reads it again (NetPlay::StatusText).
    virtual void NetStatusChanged() {}
};

// What the connection tells network play about the game; each is handled after the socket's
// handler has returned, on the same thread.
class INetGameEvents {
  public:
    virtual ~INetGameEvents() = default;
    // A checked move of the other player (empty: it has no move left).
    virtual void OpponentMoved(const std::string& move) = 0;
    // Greetings exchanged: the first game of the connection, of the type in the greeting.
    virtual void GameStarting(int gameTypeByte) = 0;
    // Networking has ended; peerLeft: the other player went away, rather than our user ending it.
    virtual void ConnectionEnded(bool peerLeft) = 0;
    // A tie was agreed: the next game begins.
    virtual void TieSettled() = 0;
};
