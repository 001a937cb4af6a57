// What network play needs from the program around it: the notices it posts, the boxes, sounds,
// random numbers and dialogs. The game itself is the model's (game/Game.h); network play talks to
// it directly. The window implements this; the tests record.
#pragma once

#include <QString>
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

    // Posted notifications, handled later on the window's thread.
    virtual void PostOpponentMoved(const std::string& move) = 0;  // WM_OPPONENT_MOVED
    virtual void PostNetGameStart(int gameTypeByte) = 0;          // WM_NET_GAME_START
    // WM_NET_ENDED; peerLeft: the other player went away, rather than our user ending it.
    virtual void PostNetEnded(bool peerLeft) = 0;
    virtual void PostNetNextGame() = 0;  // WM_NET_NEXT_GAME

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
    // the status bar reads it again (CNetPlay::StatusText).
    virtual void NetStatusChanged() {}
};
