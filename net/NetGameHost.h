// What network play needs from the game window. The view implements it; the tests use a fake.
#pragma once

#include <QString>
#include <string>

#include "rules/Board.h"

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

    // The game in progress.
    virtual const Board& NetBoard() const = 0;
    virtual void ResetGame(bool initialPosition) = 0;
    virtual void RepaintBoard() = 0;  // the whole board, at once
    virtual void SetTitle(const QString& title) = 0;

    // The view's fields that network play reads and sets.
    virtual bool NetConnected() const = 0;
    virtual void SetNetConnected(bool on) = 0;
    virtual bool NetGame() const = 0;
    virtual void SetNetGame(bool on) = 0;
    virtual void SetNormalGame(bool on) = 0;
    virtual bool AwaitingReply() const = 0;
    virtual void SetAwaitingReply(bool on) = 0;
    virtual void SetHumanToMove(bool on) = 0;
    virtual bool OpponentStarted() const = 0;
    virtual void SetOpponentStarted(bool on) = 0;

    // Posted notifications, handled later on the window's thread.
    // Stores move in m_opponentMove, then posts WM_OPPONENT_MOVED.
    virtual void PostOpponentMoved(const std::string& move) = 0;
    virtual void PostNetGameStart(int gameTypeByte) = 0;  // WM_NET_GAME_START
    virtual void PostNetEnded() = 0;                      // WM_NET_ENDED
    virtual void PostNetNextGame() = 0;                   // WM_NET_NEXT_GAME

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
