// Two endpoints in one process over loopback, each with a stand-in window.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "FakeHost.h"
#include "net/NetTexts.h"
#include "rules/Board.h"

namespace {

// Fixture with a server host S and a client host C talking over a real loopback socket; Start
// brings both to a running networked game, and the tests then drive moves, ties and endings
// through each host.
class Loopback : public ::testing::Test {
  protected:
    // Server S creates, client C connects and S's user says Yes; waits for both games to start.
    void Start(int firstMoveBit, int gameType = 0) {
        // S.random decides who moves first: with 1 the server begins and is red, with 0 the client
        // does, as FirstMoveFollowsTheServersBitBothWays checks.
        S.random = firstMoveBit;
        // Both hosts must share one port, since the server listens on it and the client connects
        // to it.
        S.port = C.port = FreePort();
        // Only the client's gameType is set; QuestionNamesTheClientAndTheGameType shows the
        // server's model takes the type the client asked for.
        C.gameType = gameType;
        S.Play().CreateGame();
        // The server already counts as connected while it only listens, before any peer arrives.
        ASSERT_TRUE(S.NetConnected());
        C.Play().ConnectGame();
        // NetGame rises on both sides only after the server's question is answered; if it never
        // does, the message lists the server's box texts to show what stopped it.
        ASSERT_TRUE(Until([&] { return S.NetGame() && C.NetGame(); }))
            << S.BoxTexts().join("|").toStdString();
        // NetGame alone is not enough: a move can only be made once each session has left
        // BetweenGames and knows whose turn it is.
        ASSERT_TRUE(Until([&] {
            return S.Net().Turn() != NetTurn::BetweenGames &&
                   C.Net().Turn() != NetTurn::BetweenGames;
        }));
    }

    // One side has a capture of both enemy men on the board: 29x20x13 taking 24 and 16.
    static Board CaptureBoard() {
        // Squares are numbered from the user's side, and TurnedBoard gives the same position in
        // the other player's numbering.
        Board b = EmptyBoard();
        // The man on 29 jumps 24 to land on 20, then 16 to land on 13, so the opponent is left
        // with no men.
        b[29] = UserMan;
        b[24] = OpponentMan;
        b[16] = OpponentMan;
        return b;
    }

    // Tests that loop build their own pairs instead, since each iteration needs hosts that have
    // not yet played.
    FakeHost S, C;
};

TEST_F(Loopback, FirstMoveFollowsTheServersBitBothWays) {
    for (const int bit : {1, 0}) {
        FakeHost s, c;
        s.random = bit;
        s.port = c.port = FreePort();
        s.Play().CreateGame();
        c.Play().ConnectGame();
        ASSERT_TRUE(Until([&] { return s.NetGame() && c.NetGame(); }));
        // A bit of 1 gives the server the first move and 0 gives it to the client, so the two
        // roles are picked from the bit.
        FakeHost& first = bit == 1 ? s : c;
        FakeHost& second = bit == 1 ? c : s;
        EXPECT_TRUE(first.HumanToMove());
        EXPECT_FALSE(first.AwaitingReply());
        EXPECT_EQ(first.title, "Korvex:    your turn");
        EXPECT_FALSE(second.HumanToMove());
        EXPECT_TRUE(second.AwaitingReply());
        EXPECT_EQ(second.title, "Korvex:    waiting for opponent's move");
        // Each player has a colour of their own: the one who begins is red.
        EXPECT_TRUE(first.game.UserRed());
        EXPECT_FALSE(second.game.UserRed());
        EXPECT_TRUE(s.NetConnected() && c.NetConnected());
        // No move has been made yet, so the server's board is still the starting one.
        EXPECT_EQ(s.board, InitialBoard());
        // The server hears one sound more than the client, ahead of the one both hear.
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
        s.Play().CreateGame();
        c.Play().ConnectGame();
        ASSERT_TRUE(Until([&] { return s.NetGame() && c.NetGame(); }));
        ASSERT_EQ(s.boxes.size(), 1u);
        EXPECT_EQ(s.boxes[0].kind, Box::Question);
        const QString start = gameType == 0 ? "Do you want to start a game of korvex"
                                            : "Do you want to start a game of reverse korvex";
        const QRegularExpression form(
            "^" + QRegularExpression::escape(start) +
            " with a player from ([^ ]+ \\(127\\.0\\.0\\.1\\)|127\\.0\\.0\\.1)\\?$");
        EXPECT_TRUE(form.match(s.boxes[0].text).hasMatch()) << s.boxes[0].text.toStdString();
        // IsNormal holds only for type 0 here, so both models must agree on the type the client
        // sent.
        EXPECT_EQ(IsNormal(s.game.Type()), gameType == 0);
        EXPECT_EQ(IsNormal(c.game.Type()), gameType == 0);
    }
}

TEST_F(Loopback, RefusedClientIsToldAndServerListensOn) {
    // answers queues the server user's replies; false refuses the first client.
    S.answers = {false};
    S.port = C.port = FreePort();
    S.Play().CreateGame();
    C.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::ServerRefused); }));
    EXPECT_FALSE(C.NetConnected());
    EXPECT_FALSE(C.NetGame());
    EXPECT_EQ(C.Net().State(), NetState::NoPeer);
    // The server keeps listening after a refusal, so the same client can try again.
    EXPECT_TRUE(S.Net().isListening());
    EXPECT_TRUE(S.NetConnected());
    // The next client is accepted.
    C.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return S.NetGame() && C.NetGame(); }));
}

TEST_F(Loopback, MovesArriveInTheReceiversNumbering) {
    Start(1);
    S.UserMove(Path({20, 16}));
    EXPECT_EQ(S.title, "Korvex:    waiting for opponent's move");
    EXPECT_TRUE(S.AwaitingReply());
    ASSERT_TRUE(Until([&] { return C.movesReceived.size() == 1; }));
    // The receiver sees each square as 31 minus the sender's: 20 and 16 arrive as 11 and 15, and
    // the reply 21 and 17 reaches the server as 10 and 14.
    EXPECT_EQ(C.movesReceived[0], Path({11, 15}));
    EXPECT_EQ(C.board[11], Empty);
    EXPECT_EQ(C.board[15], OpponentMan);
    EXPECT_TRUE(C.HumanToMove());
    C.UserMove(Path({21, 17}));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 1; }));
    EXPECT_EQ(S.movesReceived[0], Path({10, 14}));
    // After one move each, each board is the other's turned image.
    EXPECT_EQ(S.board, TurnedBoard(C.board));
    EXPECT_TRUE(S.boxes.size() == 1 && C.boxes.empty()) << "no box but the server's question";
}

class Results : public Loopback, public ::testing::WithParamInterface<int> {};

TEST_P(Results, MultipleCaptureEndsTheGameAndTheNextGoesToTheOtherPlayer) {
    const int gameType = GetParam();
    Start(1, gameType);
    // The model judges the game from its history: the position is put there, not under it.
    S.game.NewGameOn(CaptureBoard(), Side::User);
    C.game.NewGameOn(TurnedBoard(CaptureBoard()), Side::Opponent);
    S.UserMove(Path({29, 20, 13}));
    ASSERT_TRUE(Until([&] { return S.HasBox("You Won!") || S.HasBox("You Lost!"); }));
    ASSERT_EQ(C.movesReceived.size(), 1u);
    // The path 29, 20, 13 turned is 2, 11, 18.
    EXPECT_EQ(C.movesReceived[0], Path({2, 11, 18}));
    const bool normal = gameType == 0;
    // The client lost its last men: it has no move and says so.
    EXPECT_TRUE(C.HasBox(normal ? "You Lost!" : "You Won!"));
    EXPECT_TRUE(S.HasBox(normal ? "You Won!" : "You Lost!"));
    ASSERT_EQ(S.movesReceived.size(), 1u);
    // The client's no-move report reaches the server as an empty move.
    EXPECT_EQ(S.movesReceived[0], "");
    // The server began the first game, so the client begins the second.
    ASSERT_TRUE(Until([&] { return S.Net().Turn() == NetTurn::PeerToMove; }));
    EXPECT_EQ(C.board, InitialBoard());
    EXPECT_EQ(S.board, InitialBoard());
    EXPECT_TRUE(C.HumanToMove());
    EXPECT_EQ(C.title, "Korvex:    your turn");
    EXPECT_FALSE(S.HumanToMove());
    EXPECT_EQ(S.title, "Korvex:    waiting for opponent's move");
    // The client's 20 to 16 arrives at the server as 11 to 15, in the same turned numbering.
    C.UserMove(Path({20, 16}));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 2; }));
    EXPECT_EQ(S.movesReceived[1], Path({11, 15}));
}

INSTANTIATE_TEST_SUITE_P(BothGameTypes, Results, ::testing::Values(0, 1));

TEST_F(Loopback, AcceptedTieStartsTheNextGameOnBothSides) {
    Start(1);
    C.Play().OfferTie();
    // gamesStarted counts the games begun on a host; 2 means the tie ended the first game and the
    // next one began.
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::TieAccepted) && C.gamesStarted == 2; }));
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 2; }));
    EXPECT_EQ(S.boxes.back().text, NetText::TieOffer);
    EXPECT_EQ(S.boxes.back().kind, Box::Question);
    // Compared with the start, the tie adds two sounds on the server and one on the client, the
    // last one shared.
    EXPECT_EQ(S.sounds, (std::vector<int>{154, 152, 154, 166}));
    EXPECT_EQ(C.sounds, (std::vector<int>{152, 166}));
    // The server had the first move; now the client has it.
    EXPECT_TRUE(C.HumanToMove());
    EXPECT_FALSE(S.HumanToMove());
    EXPECT_EQ(S.title, "Korvex:    waiting for opponent's move");
    // And back again after a second tie.
    S.Play().OfferTie();
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 3 && C.gamesStarted == 3; }));
    EXPECT_TRUE(S.HumanToMove());
    EXPECT_FALSE(C.HumanToMove());
}

TEST_F(Loopback, DeclinedTieOnlyTellsTheOfferer) {
    Start(0);
    // The server's next reply, here to the tie offer, is no.
    S.answers = {false};
    C.Play().OfferTie();
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::TieDeclined); }));
    // The decline reaches the offerer as an error box, and neither side starts a new game.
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
    // A true parameter makes the server end networking and a false one the client.
    FakeHost& ender = GetParam() ? S : C;
    FakeHost& other = GetParam() ? C : S;
    ender.Play().EndNetworking();
    EXPECT_EQ(ender.sounds.back(), 167);
    // Only the other side is asked the PeerLeftQuestion; the ender never gets it.
    ASSERT_TRUE(Until([&] { return other.HasBox(NetText::PeerLeftQuestion); }));
    ASSERT_TRUE(Until([&] { return !other.NetGame() && !other.NetConnected(); }));
    // Both keep the game as it stood, the computer in the other player's seat.
    EXPECT_EQ(S.board[18], UserMan);
    EXPECT_EQ(TurnedBoard(S.board), C.board);
    // The server was waiting for the peer's reply, so the computer takes over that seat: one start
    // and a thinking title.
    EXPECT_TRUE(S.AwaitingReply());
    EXPECT_EQ(S.title, "Korvex:    thinking...");
    EXPECT_EQ(S.computer.starts, 1);
    EXPECT_TRUE(C.HumanToMove());
    EXPECT_EQ(C.title, "Korvex:    your turn");
    // After the end both hosts have no peer, and only create or connect is enabled.
    for (FakeHost* h : {&S, &C}) {
        EXPECT_FALSE(h->NetGame());
        EXPECT_FALSE(h->NetConnected());
        EXPECT_EQ(h->Net().State(), NetState::NoPeer);
        EXPECT_TRUE(h->Play().CanCreateOrConnect());
        EXPECT_FALSE(h->Play().CanEndNetworking());
        EXPECT_FALSE(h->Play().CanOfferTie());
    }
    EXPECT_EQ(other.sounds.back(), 167);
    EXPECT_FALSE(ender.HasBox(NetText::PeerLeftQuestion));
    // Straight into a new game, the roles swapped.
    C.random = 1;
    C.port = S.port = FreePort();
    C.Play().CreateGame();
    S.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return S.NetGame() && C.NetGame(); }));
    EXPECT_TRUE(C.HumanToMove());
}

// Names the two cases after who ends networking.
INSTANTIATE_TEST_SUITE_P(ServerOrClient, Ending, ::testing::Bool(), [](const auto& param) {
    return param.param ? "ServerEnds" : "ClientEnds";
});

TEST_F(Loopback, EndingWhileOnlyListeningLeavesTheLocalGameGoing) {
    // Only a listening server here; no client connects before the end.
    S.port = FreePort();
    S.Play().CreateGame();
    ASSERT_TRUE(S.Net().isListening());
    EXPECT_TRUE(S.Play().CanEndNetworking());
    EXPECT_FALSE(S.Play().CanOfferTie());
    // The computer is thinking in the local game.
    S.board[20] = Empty;
    // Starting a local game with the opponent to move starts the computer once, so a reply is
    // pending when networking ends.
    S.game.NewGame(false, Side::Opponent);
    ASSERT_EQ(S.computer.starts, 1);
    // A snapshot to show that ending the listener leaves the local board untouched.
    const Board local = S.board;
    S.Play().EndNetworking();
    QCoreApplication::processEvents();  // the posted WM_NET_ENDED as well
    EXPECT_FALSE(S.Net().isListening());
    EXPECT_FALSE(S.NetConnected());
    EXPECT_TRUE(S.AwaitingReply()) << "the computer's reply is still wanted";
    // The pending computer search is not cancelled by ending networking.
    EXPECT_EQ(S.computer.cancels, 0);
    EXPECT_EQ(S.board, local);
    EXPECT_TRUE(S.sounds.empty());
    EXPECT_TRUE(S.boxes.empty());
    // The listener is gone, so connecting to its old port fails.
    C.port = S.port;
    C.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::CouldNotConnect); }));
    EXPECT_FALSE(C.NetConnected());
}

TEST_F(Loopback, MoveOfTheNextGameWaitsWhileTheResultBoxIsOpen) {
    // The client begins, captures the server's last men; the server (no move left) begins the
    // next game and moves while the client's "You Won!" box is still open.
    Start(0);
    C.game.NewGameOn(CaptureBoard(), Side::User);
    S.game.NewGameOn(TurnedBoard(CaptureBoard()), Side::Opponent);
    // Set to 1 so that the wait for 2 below means the game after this capture.
    S.gamesStarted = 1;  // the same first game, on another position
    // holdResults keeps C's result box open until AnswerResult closes it.
    C.holdResults = true;
    C.UserMove(Path({29, 20, 13}));
    ASSERT_TRUE(Until([&] { return C.HasBox("You Won!"); }));
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 2 && S.HumanToMove(); }));
    S.UserMove(Path({21, 17}));
    // While the box is open, the server's move waits in C's session as one record instead of being
    // played.
    ASSERT_TRUE(Until([&] { return C.Net().WaitingRecords() == 1; }));
    EXPECT_EQ(C.movesReceived.size(), 1u);
    // Closing the result box releases the waiting record.
    ASSERT_TRUE(C.AnswerResult());
    ASSERT_TRUE(Until([&] { return C.movesReceived.size() == 2; }));
    // The server's 21 to 17 arrives turned as 10 to 14.
    EXPECT_EQ(C.movesReceived[1], Path({10, 14}));
    EXPECT_EQ(C.board[14], OpponentMan);
    EXPECT_TRUE(C.HumanToMove());
    EXPECT_EQ(C.title, "Korvex:    your turn");
}

TEST_F(Loopback, ConnectFailsWhenNobodyListens) {
    // A fresh port on which nobody listens.
    C.port = FreePort();
    C.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return C.HasBox(NetText::CouldNotConnect); }));
    EXPECT_EQ(C.boxes.back().kind, Box::Error);
    EXPECT_FALSE(C.NetConnected());
    EXPECT_FALSE(C.Net().IsConnecting());
}

TEST_F(Loopback, CreateOnAPortInUseFails) {
    QTcpServer other;
    // Port 0 lets the system choose a free port, which this other server then holds, so S cannot
    // listen on it.
    ASSERT_TRUE(other.listen(QHostAddress::Any, 0));
    S.port = other.serverPort();
    S.Play().CreateGame();
    // The PortInUse text takes the port number through arg.
    EXPECT_TRUE(S.HasBox(QString(NetText::PortInUse).arg(S.port)))
        << S.BoxTexts().join("|").toStdString();
    EXPECT_FALSE(S.NetConnected());
}

TEST_F(Loopback, CancelledDialogsChangeNothing) {
    // With both dialogs cancelled, neither host listens, connects or shows a box.
    S.dialogOk = C.dialogOk = false;
    S.Play().CreateGame();
    C.Play().ConnectGame();
    EXPECT_FALSE(S.NetConnected() || C.NetConnected());
    EXPECT_FALSE(S.Net().isListening());
    EXPECT_FALSE(C.Net().IsConnecting());
    EXPECT_TRUE(S.boxes.empty() && C.boxes.empty());
}

}  // namespace
