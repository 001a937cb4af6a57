// A game window stand-in for network tests: keeps the board and the flags, records boxes, sounds
// and titles, and plays the posted notifications back through the network handlers as the real
// window does.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/NetGameHost.h"
#include "net/NetGameSocket.h"
#include "net/NetViewOps.h"
#include "rules/Board.h"

struct Box {
    enum Kind { Error, Info, Question } kind;
    QString text;
};

class FakeHost : public INetGameHost {
  public:
    FakeHost();
    ~FakeHost() override;

    CNetGameSocket& Net() { return *m_net; }

    // The user plays a move (our numbering, path string); the board changes, the move is sent.
    void UserMove(const std::string& path);
    int BoxCount(const QString& text) const;
    bool HasBox(const QString& text) const { return BoxCount(text) > 0; }
    QStringList BoxTexts() const;

    // INetGameHost
    const Board& NetBoard() const override { return board; }
    void ResetGame(bool initialPosition) override;
    void RepaintBoard() override { ++repaints; }
    void SetTitle(const QString& t) override { title = t; }
    bool NetConnected() const override { return netConnected; }
    void SetNetConnected(bool on) override { netConnected = on; }
    bool NetGame() const override { return netGame; }
    void SetNetGame(bool on) override { netGame = on; }
    void SetNormalGame(bool on) override { normalGame = on; }
    bool AwaitingReply() const override { return awaitingReply; }
    void SetAwaitingReply(bool on) override { awaitingReply = on; }
    void SetHumanToMove(bool on) override { humanToMove = on; }
    bool OpponentStarted() const override { return opponentStarted; }
    void SetOpponentStarted(bool on) override { opponentStarted = on; }
    void PostOpponentMoved(const std::string& move) override;
    void PostNetGameStart(int gameTypeByte) override;
    void PostNetEnded() override;
    void PostNetNextGame() override;
    void NetErrorBox(const QString& text) override;
    void NetInfoBox(const QString& text) override;
    bool NetQuestion(const QString& text) override;
    void NetSound(int resource) override { sounds.push_back(resource); }
    int NetRandom() override { return random; }
    bool RunCreateGameDlg(int& p) override;
    bool RunConnectDlg(ConnectRequest& request) override;
    QWidget* NetWindow() override { return window; }

    // What OnOpponentMoved does in the window, network parts included.
    void OnOpponentMoved();

    Board board;
    bool netConnected = false, netGame = false, normalGame = true, awaitingReply = false;
    bool humanToMove = true, opponentStarted = false;
    QString title = "Korvex:    your turn";
    std::string opponentMove;
    std::vector<std::string> movesReceived;
    std::vector<Box> boxes;
    std::vector<int> sounds;
    std::deque<bool> answers;  // scripted answers to questions; Yes when empty
    int random = 0;
    int port = 0;
    int gameType = 0;  // for the Connect dialog
    bool dialogOk = true;
    int repaints = 0;
    QWidget* window = nullptr;
    int gamesStarted = 0;
    // Runs while a box is "open" (a real box keeps the event loop turning).
    std::function<void(const QString&)> whileBoxOpen;

  private:
    void AddBox(Box::Kind kind, const QString& text);
    std::unique_ptr<CNetGameSocket> m_net;
};

// Spins the event loop until cond holds or the time is up.
bool Until(const std::function<bool()>& cond, int timeoutMs = 5000);
// A port nobody listens on at the moment.
int FreePort();
std::string Path(std::initializer_list<int> squares);
