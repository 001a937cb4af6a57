// Two endpoints in one process over loopback, each with a stand-in window.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "FakeHost.h"
#include "net/NetTexts.h"
#include "rules/Board.h"

namespace {

class Loopback : public ::testing::Test {
  protected:
    // Server S creates, client C connects and S's user says Yes; waits for both games to start.
    void Start(int firstMoveBit, int gameType = 0) {
        S.random = firstMoveBit;
        S.port = C.port = FreePort();
        C.gameType = gameType;
        NetOnCreateGame(S.Net());
        ASSERT_TRUE(S.netConnected);
        NetOnConnectGame(C.Net());
        ASSERT_TRUE(Until([&] { return S.netGame && C.netGame; }))
            << S.BoxTexts().join("|").toStdString();
        ASSERT_TRUE(Until([&] {
            return S.Net().Turn() != NetTurn::BetweenGames &&
                   C.Net().Turn() != NetTurn::BetweenGames;
        }));
    }

    // One side has a capture of both enemy men on the board: 29x20x13 taking 24 and 16.
    static Board CaptureBoard() {
        Board b = EmptyBoard();
        b[29] = UserMan;
        b[24] = OpponentMan;
        b[16] = OpponentMan;
        return b;
    }

    FakeHost S, C;
};

TEST_F(Loopback, FirstMoveFollowsTheServersBitBothWays) {
    for (const int bit : {1, 0}) {
        FakeHost s, c;
        s.random = bit;
        s.port = c.port = FreePort();
        NetOnCreateGame(s.Net());
        NetOnConnectGame(c.Net());
        ASSERT_TRUE(Until([&] { return s.netGame && c.netGame; }));
        FakeHost& first = bit == 1 ? s : c;
        FakeHost& second = bit == 1 ? c : s;
        EXPECT_TRUE(first.humanToMove);
        EXPECT_FALSE(first.awaitingReply);
        EXPECT_FALSE(first.opponentStarted);
        EXPECT_EQ(first.title, NetText::TitleYourTurn);
        EXPECT_FALSE(second.humanToMove);
        EXPECT_TRUE(second.awaitingReply);
        EXPECT_TRUE(second.opponentStarted);
        EXPECT_EQ(second.title, NetText::TitleWaiting);
        EXPECT_TRUE(s.netConnected && c.netConnected);
        EXPECT_EQ(s.board, InitialBoard());
        EXPECT_EQ(s.sounds, (std::vector<int>{154, 152}));
        EXPECT_EQ(c.sounds, (std::vector<int>{152}));
        EXPECT_FALSE(s.Net().isListening()) << "nobody else is accepted once a game is agreed";
    }
}

TEST_F(Loopback, QuestionNamesTheClientAndTheGameType) {
    for (const int gameType : {0, 1}) {
        FakeHost s, c;
        s.port = c.port = FreePort();
        c.gameType = gameType;
        NetOnCreateGame(s.Net());
        NetOnConnectGame(c.Net());
        ASSERT_TRUE(Until([&] { return s.netGame && c.netGame; }));
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].kind, Box::Question);
        const QString start = gameType == 0 ? "Do you want to start a game of korvex"
                                            : "Do you want to start a game of reverse korvex";
        const QRegularExpression form(
            "^" + QRegularExpression::escape(start) +
            " with a player from ([^ ]+ \\(127\\.0\\.0\\.1\\)|127\\.0\\.0\\.1)\\?$");
        EXPECT_TRUE(form.match(s.boxes[0].text).hasMatch()) << s.boxes[0].text.toStdString();
        EXPECT_EQ(s.normalGame, gameType == 0);
        EXPECT_EQ(c.normalGame, gameType == 0);
    }
}

TEST_F(Loopback, RefusedClientIsToldAndServerListensOn) {
    S.answers = {false};
    S.port = C.port = FreePort();
    NetOnCreateGame(S.Net());
    NetOnConnectGame(C.Net());
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::ServerRefused); }));
    EXPECT_FALSE(C.netConnected);
    EXPECT_FALSE(C.netGame);
    EXPECT_EQ(C.Net().State(), NetState::NoPeer);
    EXPECT_TRUE(S.Net().isListening());
    EXPECT_TRUE(S.netConnected);
    // The next client is accepted.
    NetOnConnectGame(C.Net());
    ASSERT_TRUE(Until([&] { return S.netGame && C.netGame; }));
}

TEST_F(Loopback, MovesArriveInTheReceiversNumbering) {
    Start(1);
    S.UserMove(Path({20, 16}));
    EXPECT_EQ(S.title, NetText::TitleWaiting);
    EXPECT_TRUE(S.awaitingReply);
    ASSERT_TRUE(Until([&] { return C.movesReceived.size() == 1; }));
    EXPECT_EQ(C.movesReceived[0], Path({11, 15}));
    EXPECT_EQ(C.board[11], Empty);
    EXPECT_EQ(C.board[15], OpponentMan);
    EXPECT_TRUE(C.humanToMove);
    C.UserMove(Path({21, 17}));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 1; }));
    EXPECT_EQ(S.movesReceived[0], Path({10, 14}));
    EXPECT_EQ(S.board, TurnedBoard(C.board));
    EXPECT_TRUE(S.boxes.size() == 1 && C.boxes.empty()) << "no box but the server's question";
}

class Results : public Loopback, public ::testing::WithParamInterface<int> {};

TEST_P(Results, MultipleCaptureEndsTheGameAndTheNextGoesToTheOtherPlayer) {
    const int gameType = GetParam();
    Start(1, gameType);
    S.board = CaptureBoard();
    C.board = TurnedBoard(S.board);
    S.UserMove(Path({29, 20, 13}));
    ASSERT_TRUE(Until([&] { return S.HasBox("You Won!") || S.HasBox("You Lost!"); }));
    ASSERT_EQ(C.movesReceived.size(), 1u);
    EXPECT_EQ(C.movesReceived[0], Path({2, 11, 18}));
    const bool normal = gameType == 0;
    // The client lost its last men: it has no move and says so.
    EXPECT_TRUE(C.HasBox(normal ? "You Lost!" : "You Won!"));
    EXPECT_TRUE(S.HasBox(normal ? "You Won!" : "You Lost!"));
    ASSERT_EQ(S.movesReceived.size(), 1u);
    EXPECT_EQ(S.movesReceived[0], "");
    // The server began the first game, so the client begins the second.
    ASSERT_TRUE(Until([&] { return S.Net().Turn() == NetTurn::PeerToMove; }));
    EXPECT_EQ(C.board, InitialBoard());
    EXPECT_EQ(S.board, InitialBoard());
    EXPECT_TRUE(C.humanToMove);
    EXPECT_EQ(C.title, NetText::TitleYourTurn);
    EXPECT_FALSE(S.humanToMove);
    EXPECT_EQ(S.title, NetText::TitleWaiting);
    C.UserMove(Path({20, 16}));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 2; }));
    EXPECT_EQ(S.movesReceived[1], Path({11, 15}));
}

INSTANTIATE_TEST_SUITE_P(BothGameTypes, Results, ::testing::Values(0, 1));

TEST_F(Loopback, AcceptedTieStartsTheNextGameOnBothSides) {
    Start(1);
    NetOnOfferTie(C.Net());
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::TieAccepted) && C.gamesStarted == 2; }));
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 2; }));
    EXPECT_EQ(S.boxes.back().text, NetText::TieOffer);
    EXPECT_EQ(S.boxes.back().kind, Box::Question);
    EXPECT_EQ(S.sounds, (std::vector<int>{154, 152, 154, 166}));
    EXPECT_EQ(C.sounds, (std::vector<int>{152, 166}));
    // The server had the first move; now the client has it.
    EXPECT_TRUE(C.humanToMove);
    EXPECT_FALSE(S.humanToMove);
    EXPECT_EQ(S.title, NetText::TitleWaiting);
    // And back again after a second tie.
    NetOnOfferTie(S.Net());
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 3 && C.gamesStarted == 3; }));
    EXPECT_TRUE(S.humanToMove);
    EXPECT_FALSE(C.humanToMove);
}

TEST_F(Loopback, DeclinedTieOnlyTellsTheOfferer) {
    Start(0);
    S.answers = {false};
    NetOnOfferTie(C.Net());
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::TieDeclined); }));
    EXPECT_EQ(C.boxes.back().kind, Box::Error);
    EXPECT_EQ(C.gamesStarted, 1);
    EXPECT_EQ(S.gamesStarted, 1);
    // The game goes on.
    C.UserMove(Path({22, 18}));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 1; }));
}

class Ending : public Loopback, public ::testing::WithParamInterface<bool> {};

TEST_P(Ending, EndNetworkingFromEitherSideThenStartAgain) {
    Start(1);
    S.UserMove(Path({22, 18}));
    ASSERT_TRUE(Until([&] { return C.movesReceived.size() == 1; }));
    FakeHost& ender = GetParam() ? S : C;
    FakeHost& other = GetParam() ? C : S;
    NetOnEndNetworking(ender.Net());
    EXPECT_EQ(ender.sounds.back(), 167);
    ASSERT_TRUE(Until([&] { return other.HasBox(NetText::PeerDisconnected); }));
    ASSERT_TRUE(Until([&] { return !other.netGame && !other.netConnected; }));
    for (FakeHost* h : {&S, &C}) {
        EXPECT_FALSE(h->netGame);
        EXPECT_FALSE(h->netConnected);
        EXPECT_FALSE(h->awaitingReply);
        EXPECT_EQ(h->board, InitialBoard());
        EXPECT_EQ(h->Net().State(), NetState::NoPeer);
        EXPECT_TRUE(NetCommandEnabled(h->Net(), ID_CREATE_GAME));
        EXPECT_TRUE(NetCommandEnabled(h->Net(), ID_CONNECT_GAME));
        EXPECT_FALSE(NetCommandEnabled(h->Net(), ID_END_NETWORKING));
        EXPECT_FALSE(NetCommandEnabled(h->Net(), ID_OFFER_TIE));
    }
    EXPECT_EQ(other.sounds.back(), 167);
    EXPECT_FALSE(ender.HasBox(NetText::PeerDisconnected));
    // Straight into a new game, the roles swapped.
    C.random = 1;
    C.port = S.port = FreePort();
    NetOnCreateGame(C.Net());
    NetOnConnectGame(S.Net());
    ASSERT_TRUE(Until([&] { return S.netGame && C.netGame; }));
    EXPECT_TRUE(C.humanToMove);
}

INSTANTIATE_TEST_SUITE_P(ServerOrClient, Ending, ::testing::Bool());

TEST_F(Loopback, EndingWhileOnlyListeningLeavesTheLocalGameGoing) {
    S.port = FreePort();
    NetOnCreateGame(S.Net());
    ASSERT_TRUE(S.Net().isListening());
    EXPECT_TRUE(NetCommandEnabled(S.Net(), ID_END_NETWORKING));
    EXPECT_FALSE(NetCommandEnabled(S.Net(), ID_OFFER_TIE));
    // The computer is thinking in the local game.
    S.awaitingReply = true;
    S.humanToMove = false;
    S.board[20] = Empty;
    const Board local = S.board;
    NetOnEndNetworking(S.Net());
    QCoreApplication::processEvents();  // the posted WM_NET_ENDED as well
    EXPECT_FALSE(S.Net().isListening());
    EXPECT_FALSE(S.netConnected);
    EXPECT_TRUE(S.awaitingReply) << "the computer's reply is still wanted";
    EXPECT_EQ(S.board, local);
    EXPECT_TRUE(S.sounds.empty());
    EXPECT_TRUE(S.boxes.empty());
    C.port = S.port;
    NetOnConnectGame(C.Net());
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::CouldNotConnect); }));
    EXPECT_FALSE(C.netConnected);
}

TEST_F(Loopback, MoveOfTheNextGameWaitsWhileTheResultBoxIsOpen) {
    // The client begins, captures the server's last men; the server (no move left) begins the
    // next game and moves while the client's "You Won!" box is still open.
    Start(0);
    C.board = CaptureBoard();
    S.board = TurnedBoard(C.board);
    bool held = false;
    C.whileBoxOpen = [&](const QString& text) {
        if (text != "You Won!") return;
        ASSERT_TRUE(Until([&] { return S.gamesStarted == 2 && S.humanToMove; }));
        S.UserMove(Path({21, 17}));
        held = Until([&] { return C.Net().WaitingRecords() == 1; });
    };
    C.UserMove(Path({29, 20, 13}));
    ASSERT_TRUE(Until([&] { return C.movesReceived.size() == 2; }));
    EXPECT_TRUE(held);
    EXPECT_EQ(C.movesReceived[1], Path({10, 14}));
    EXPECT_EQ(C.board[14], OpponentMan);
    EXPECT_TRUE(C.humanToMove);
    EXPECT_EQ(C.title, NetText::TitleYourTurn);
}

TEST_F(Loopback, ConnectFailsWhenNobodyListens) {
    C.port = FreePort();
    NetOnConnectGame(C.Net());
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::CouldNotConnect); }));
    EXPECT_EQ(C.boxes.back().kind, Box::Error);
    EXPECT_FALSE(C.netConnected);
    EXPECT_FALSE(C.Net().IsConnecting());
}

TEST_F(Loopback, CreateOnAPortInUseFails) {
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    S.port = other.serverPort();
    NetOnCreateGame(S.Net());
    EXPECT_TRUE(S.HasBox(NetText::SocketCreationError));
    EXPECT_FALSE(S.netConnected);
}

TEST_F(Loopback, CancelledDialogsChangeNothing) {
    S.dialogOk = C.dialogOk = false;
    NetOnCreateGame(S.Net());
    NetOnConnectGame(C.Net());
    EXPECT_FALSE(S.netConnected || C.netConnected);
    EXPECT_FALSE(S.Net().isListening());
    EXPECT_FALSE(C.Net().IsConnecting());
    EXPECT_TRUE(S.boxes.empty() && C.boxes.empty());
}

}  // namespace
