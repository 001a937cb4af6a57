#include "FakeHost.h"

#include <QTcpServer>
#include <QtTest/QTest>

FakeHost::FakeHost() : board(InitialBoard()), m_play(std::make_unique<NetPlay>(game, *this)) {
    game.SetListener(this);
    game.SetOpponent(&computer);
    game.NewGame(true);
    gamesStarted = 0;  // counts the games begun after construction
}

FakeHost::~FakeHost() {
    game.SetListener(nullptr);
    game.SetOpponent(nullptr);
}

int FakeHost::BoxCount(const QString& text) const {
    int n = 0;
    for (const Box& b : boxes) n += b.text == text;
    return n;
}

QStringList FakeHost::BoxTexts() const {
    QStringList texts;
    for (const Box& b : boxes) texts << b.text;
    return texts;
}

void FakeHost::GameChanged() {
    title = QString::fromStdString(game.Title());
    // A new game shows its one entry.
    if (game.History().size() == 1 && !game.Result().Over()) ++gamesStarted;
}

void FakeHost::GameEnded(const GameResult& result) {
    NetInfoBox(result.outcome == Outcome::UserWon ? "You Won!" : "You Lost!");
    m_resultOpen = true;
    if (!holdResults) AnswerResult();
}

bool FakeHost::AnswerResult() {
    if (!m_resultOpen) return false;
    m_resultOpen = false;
    if (game.RemoteOpponent()) m_play->NextGame();
    return true;
}

void FakeHost::Later(std::function<void()> f) {
    QTimer::singleShot(0, &m_context, std::move(f));
}

void FakeHost::ShowOpponentMove(std::uint64_t turn, const std::string& move) {
    if (!game.AcceptsOpponentMove(turn, move)) return;
    movesReceived.push_back(move);
    game.PlayOpponentMove(turn, move);
}

void FakeHost::AddBox(Box::Kind kind, const QString& text) {
    boxes.push_back({kind, text});
}

void FakeHost::NetErrorBox(const QString& text) {
    AddBox(Box::Error, text);
}
void FakeHost::NetInfoBox(const QString& text) {
    AddBox(Box::Info, text);
}

void FakeHost::NetQuestion(const QString& text, const QObject* context,
                           std::function<void(bool)> answered) {
    NetWithdrawQuestion();
    AddBox(Box::Question, text);
    m_question = std::move(answered);
    m_questionContext = context;
    const int serial = ++m_questionSerial;
    if (holdQuestions) return;
    bool answer = true;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    Later([this, answer, serial] {
        if (serial == m_questionSerial) AnswerQuestion(answer);
    });
}

void FakeHost::NetWithdrawQuestion() {
    if (!m_question) return;
    m_question = nullptr;
    ++withdrawn;
}

bool FakeHost::AnswerQuestion(bool yes) {
    if (!m_question) return false;
    const auto answered = std::move(m_question);
    m_question = nullptr;
    if (m_questionContext) answered(yes);
    return true;
}

bool FakeHost::RunCreateGameDlg(int& p) {
    p = port;
    return dialogOk;
}

bool FakeHost::RunConnectDlg(ConnectRequest& request) {
    request.port = port;
    request.gameType = gameType;
    return dialogOk;
}

bool Until(const std::function<bool()>& cond, int timeoutMs) {
    return QTest::qWaitFor(cond, timeoutMs);
}

void Settle() {
    for (int round = 0; round < 10; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::Any, 0);
    return probe.serverPort();
}

std::string Path(std::initializer_list<int> squares) {
    std::string s;
    for (int v : squares) s.push_back(static_cast<char>(v));
    return s;
}
