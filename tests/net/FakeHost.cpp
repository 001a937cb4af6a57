#include "FakeHost.h"

#include <QTcpServer>
#include <QtTest/QTest>

#include "net/NetTexts.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"

FakeHost::FakeHost() : board(InitialBoard()), m_net(std::make_unique<CNetGameSocket>(*this)) {}

FakeHost::~FakeHost() = default;

void FakeHost::UserMove(const std::string& path) {
    MovePath p;
    PathFromString(path, p);
    ApplyMove(board, p, 0);
    humanToMove = false;
    NetHandOver(*m_net, path);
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

void FakeHost::ResetGame(bool initialPosition) {
    if (initialPosition) board = InitialBoard();
    title = "Korvex:    your turn";
    humanToMove = true;
    ++gamesStarted;
}

void FakeHost::PostOpponentMoved(const std::string& move) {
    opponentMove = move;
    QTimer::singleShot(0, m_net.get(), [this] { OnOpponentMoved(); });
}

void FakeHost::PostNetGameStart(int gameTypeByte) {
    QTimer::singleShot(0, m_net.get(),
                       [this, gameTypeByte] { NetOnGameStart(*m_net, gameTypeByte); });
}

void FakeHost::PostNetEnded() {
    QTimer::singleShot(0, m_net.get(), [this] { NetOnNetEnded(*m_net); });
}

void FakeHost::PostNetNextGame() {
    QTimer::singleShot(0, m_net.get(), [this] { NetOnNextGame(*m_net); });
}

void FakeHost::AddBox(Box::Kind kind, const QString& text) {
    boxes.push_back({kind, text});
    if (whileBoxOpen) whileBoxOpen(text);
}

void FakeHost::NetErrorBox(const QString& text) {
    AddBox(Box::Error, text);
}
void FakeHost::NetInfoBox(const QString& text) {
    AddBox(Box::Info, text);
}

bool FakeHost::NetQuestion(const QString& text) {
    AddBox(Box::Question, text);
    if (answers.empty()) return true;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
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

void FakeHost::OnOpponentMoved() {
    if (!awaitingReply) return;
    awaitingReply = false;
    movesReceived.push_back(opponentMove);
    auto result = [this](bool won) {
        NetInfoBox(won ? "You Won!" : "You Lost!");
        title = "Korvex";
        if (netGame) NetOnNextGame(*m_net);
    };
    if (opponentMove.empty()) return result(normalGame);
    MovePath p;
    PathFromString(opponentMove, p);
    ApplyMove(board, p, 1);
    if (LegalMoves(board, Side::User).empty()) {
        if (netGame) m_net->SendNoMove();
        return result(!normalGame);
    }
    humanToMove = true;
    title = NetText::TitleYourTurn;
}

bool Until(const std::function<bool()>& cond, int timeoutMs) {
    return QTest::qWaitFor(cond, timeoutMs);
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
