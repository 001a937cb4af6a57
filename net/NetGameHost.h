// What network play needs from the program around it: the notices it posts, the boxes, sounds,
// random numbers and dialogs. The game itself is the model's (game/Game.h); network play talks to
// it directly. The window implements this; the tests record.
#pragma once

#include <QString>
#include <string>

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
    virtual void PostNetEnded() = 0;                              // WM_NET_ENDED
    virtual void PostNetNextGame() = 0;                           // WM_NET_NEXT_GAME

    // Side effects. Boxes are modal and keep the event loop running.
    virtual void NetErrorBox(const QString& text) = 0;  // OK, warning icon, caption "Korvex"
    virtual void NetInfoBox(const QString& text) = 0;   // OK, no icon, caption "Korvex"
    virtual bool NetQuestion(const QString& text) = 0;  // Yes / No, no icon; true for Yes
    virtual void NetSound(int resource) = 0;
    virtual int NetRandom() = 0;  // the process's random source, non-negative

    // The two dialogs (RunCreateGameDialog / RunConnectDialog in net/NetDialogs.h).
    virtual bool RunCreateGameDlg(int& port) = 0;
    virtual bool RunConnectDlg(ConnectRequest& request) = 0;
    // Owner of the cancellable "connecting" box; none means no box is shown.
    virtual QWidget* NetWindow() { return nullptr; }
};
