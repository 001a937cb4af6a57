// One side of a network game without a window: a real game model played through network play,
// with boxes, sounds and titles recorded, and the other player's moves played through the
// same handlers as the window's. Moves are played at once (no animation).
#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Game.h"
#include "net/NetGameHost.h"
#include "net/NetPlay.h"
#include "rules/Board.h"

// The local game's computer: it only counts what it is asked.
class CountingComputer : public IPlayer {
  public:
    void StartTurn(const CGame&, std::uint64_t) override { ++starts; }
    void CancelTurn() override { ++cancels; }
    int starts = 0;
    int cancels = 0;
};

struct Box {
    enum Kind { Error, Info, Question } kind;
    QString text;
};

class FakeHost : public INetGameHost, private IGameListener {
  public:
    FakeHost();
    ~FakeHost() override;

    NetPlay& Play() { return *m_play; }
    NetGameSocket& Net() { return m_play->Socket(); }

    // The user plays a move (our numbering, path string); false when the model refuses it.
    bool UserMove(const std::string& path) { return game.PlayUserMove(path); }
    int BoxCount(const QString& text) const;
    bool HasBox(const QString& text) const { return BoxCount(text) > 0; }
    QStringList BoxTexts() const;

    bool NetConnected() const { return m_play->NetConnected(); }
    bool NetGame() const { return m_play->NetGame(); }
    bool HumanToMove() const { return game.UserToMove(); }
    bool AwaitingReply() const { return game.OpponentToMove(); }

    // INetGameHost
    void ShowOpponentMove(std::uint64_t turn, const std::string& move) override;
    void NetMoveArrived(const std::string& move) override { opponentMove = move; }
    void NetErrorBox(const QString& text) override;
    void NetInfoBox(const QString& text) override;
    void NetQuestion(const QString& text, const QObject* context,
                     std::function<void(bool)> answered) override;
    void NetWithdrawQuestion() override;
    void NetSound(int resource) override { sounds.push_back(resource); }
    int NetRandom() override { return random; }
    bool RunCreateGameDlg(int& p) override;
    bool RunConnectDlg(ConnectRequest& request) override;
    QWidget* NetWindow() override { return window; }
    void NetStatusChanged() override { ++statusChanges; }
    QString Status() const { return m_play->StatusText(); }

    Board board;
    CGame game{board};
    CountingComputer computer;
    QString title;
    std::string opponentMove;  // the last move that came in, as it came
    std::vector<std::string> movesReceived;
    std::vector<Box> boxes;
    std::vector<int> sounds;
    std::deque<bool> answers;  // scripted answers to questions; Yes when empty
    // Questions stay open until AnswerQuestion, as a user who takes time does.
    bool holdQuestions = false;
    bool QuestionOpen() const { return static_cast<bool>(m_question); }
    // Answers the open question (from the event loop's level, as a click does); false if none.
    bool AnswerQuestion(bool yes);
    int withdrawn = 0;
    // "You Won!" / "You Lost!" stay open, and the next game waits, until AnswerResult.
    bool holdResults = false;
    bool AnswerResult();
    int random = 0;
    int port = 0;
    int gameType = 0;  // for the Connect dialog
    bool dialogOk = true;
    QWidget* window = nullptr;
    int gamesStarted = 0;
    int statusChanges = 0;

  private:
    // IGameListener: the title as the window sets it, and the result box as the window shows it.
    void GameChanged() override;
    void GameEnded(const GameResult& result) override;
    void AddBox(Box::Kind kind, const QString& text);
    // Runs f from the event loop, as a box's answer comes.
    void Later(std::function<void()> f);

    std::unique_ptr<NetPlay> m_play;
    QObject m_context;
    std::function<void(bool)> m_question;
    QPointer<const QObject> m_questionContext;
    int m_questionSerial = 0;
    bool m_resultOpen = false;
};

// Spins the event loop until cond holds or the time is up.
bool Until(const std::function<bool()>& cond, int timeoutMs = 5000);
// Runs what is already due (posted events, zero-time timers, bytes that have arrived, and what
// they queue in turn), so a check that something did not happen needs no time to pass.
void Settle();
// A port nobody listens on at the moment.
int FreePort();
std::string Path(std::initializer_list<int> squares);
