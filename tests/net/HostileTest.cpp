// A peer that does not play by the rules, written with a raw socket. Whatever it sends: no
// crash, a clear message, the board as it was, and networking can start again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "FakeHost.h"
#include "net/NetMessage.h"
#include "net/NetTexts.h"

namespace {

std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

const std::string ClientHello = Encode(MakeHello(0, NetOrdinaryGame));
const std::string ServerHelloBit0 = Encode(MakeHello(0));

// A raw connection that records what it receives.
class RawPeer {
  public:
    explicit RawPeer(QTcpSocket* socket = new QTcpSocket) : m_socket(socket) {
        QObject::connect(m_socket.get(), &QTcpSocket::readyRead, m_socket.get(),
                         [this] { received += m_socket->readAll().toStdString(); });
        QObject::connect(m_socket.get(), &QTcpSocket::disconnected, m_socket.get(),
                         [this] { closed = true; });
    }
    bool ConnectTo(int port) {
        m_socket->connectToHost("127.0.0.1", static_cast<quint16>(port));
        return Until([&] { return m_socket->state() == QAbstractSocket::ConnectedState; });
    }
    void Send(const std::string& bytes) {
        m_socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
        m_socket->flush();
    }
    bool Got(std::size_t n) {
        return Until([&] { return received.size() >= n; });
    }
    void Abort() { m_socket->abort(); }
    QTcpSocket& Socket() { return *m_socket; }

    std::string received;
    bool closed = false;

  private:
    std::unique_ptr<QTcpSocket> m_socket;
};

// Our endpoint is the server; the raw peer is the client.
class HostileClient : public ::testing::Test {
  protected:
    void SetUp() override {
        S.port = FreePort();
        S.Play().CreateGame();
        ASSERT_TRUE(S.Net().isListening());
    }
    // Raw peer greets properly and the game starts; firstMoveBit 1 = our user begins.
    void StartGame(int firstMoveBit) {
        S.random = firstMoveBit;
        ASSERT_TRUE(raw->ConnectTo(S.port));
        raw->Send(ClientHello);
        ASSERT_TRUE(raw->Got(ServerHelloBit0.size()));
        ASSERT_TRUE(Until([&] { return S.NetGame() && S.Net().Turn() != NetTurn::BetweenGames; }));
        raw->received.clear();
    }
    // After a fault: networking has ended with the message, the other side was told, and a
    // proper client can start a game at once.
    void ExpectEndedWith(const char* message) {
        ASSERT_TRUE(Until([&] { return S.HasBox(message); }))
            << S.BoxTexts().join("|").toStdString();
        EXPECT_EQ(S.boxes.back().kind, Box::Error);
        EXPECT_TRUE(Until([&] { return !S.NetGame() && !S.NetConnected(); }));
        EXPECT_EQ(S.Net().State(), NetState::NoPeer);
        EXPECT_TRUE(Until([&] { return raw->closed; }));
        EXPECT_EQ(raw->received, Bytes({5, 0, 0, 0}));
        ExpectCanPlayAgain();
    }
    void ExpectCanPlayAgain() {
        FakeHost c;
        S.port = c.port = FreePort();
        S.random = 1;
        S.Play().CreateGame();
        ASSERT_TRUE(S.NetConnected());
        c.Play().ConnectGame();
        ASSERT_TRUE(Until([&] { return S.NetGame() && c.NetGame(); }));
        ASSERT_TRUE(Until([&] { return S.Net().Turn() == NetTurn::UserToMove; }));
        S.UserMove(Path({20, 16}));
        EXPECT_TRUE(Until([&] { return c.movesReceived.size() == 1; }));
        S.Play().EndNetworking();
        EXPECT_TRUE(Until([&] { return !c.NetGame(); }));
    }

    FakeHost S;
    std::unique_ptr<RawPeer> raw = std::make_unique<RawPeer>();
};

// Turned-away strangers are counted, with the last one's reason, and never shown in a box.
void ExpectTurnedAway(FakeHost& host, int count, const char* why) {
    ASSERT_TRUE(Until([&] { return host.Net().TurnedAway() == count; }))
        << host.Net().TurnedAway() << " " << host.Status().toStdString();
    ASSERT_NE(host.Net().LastTurnedAway(), nullptr);
    EXPECT_STREQ(host.Net().LastTurnedAway(), why);
    EXPECT_TRUE(
        host.Status().contains(QString("turned away: %1 (the last: %2)").arg(count).arg(why)))
        << host.Status().toStdString();
}

TEST_F(HostileClient, BadGreetingsAreTurnedAwayAndListeningGoesOn) {
    std::string cased = ClientHello;
    cased[2] = 'b';
    const std::string cases[] = {
        cased,
        Encode(MakeMoveRecord("Bztc Yhqhxu")),
        std::string("\x01\x05hello\x00\x01", 9),
        Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),  // 2 GB greeting
        Bytes({5, 0, 0, 0}),
        std::string(300, '\xEE'),
    };
    int count = 0;
    for (const bool leaves : {false, true}) {
        for (const std::string& bytes : cases) {
            SCOPED_TRACE(testing::PrintToString(bytes) + (leaves ? " then gone" : ""));
            RawPeer peer;
            ASSERT_TRUE(peer.ConnectTo(S.port));
            peer.Send(bytes);
            // Gone at once: noted once, for what it sent.
            if (leaves) peer.Socket().disconnectFromHost();
            ExpectTurnedAway(S, ++count, NetText::StrangerForeign);
            EXPECT_TRUE(Until([&] { return S.Net().State() == NetState::NoPeer; }));
            Settle();
            EXPECT_EQ(S.Net().TurnedAway(), count);
            EXPECT_TRUE(S.boxes.empty()) << S.BoxTexts().join("|").toStdString();
            if (!leaves) {
                // Turned away at once, whatever the box is doing.
                EXPECT_TRUE(Until([&] { return peer.closed; }));
                EXPECT_EQ(peer.received, Bytes({2, 0, 0, 0}));
            }
            EXPECT_TRUE(S.Net().isListening());
            EXPECT_TRUE(S.NetConnected());
        }
    }
    ExpectCanPlayAgain();
}

TEST_F(HostileClient, RefusalIsOneFourByteRecord) {
    S.answers = {false};
    ASSERT_TRUE(raw->ConnectTo(S.port));
    raw->Send(ClientHello);
    ASSERT_TRUE(Until([&] { return raw->closed; }));
    EXPECT_EQ(raw->received, Bytes({2, 0, 0, 0}));
    EXPECT_TRUE(S.Net().isListening());
    EXPECT_FALSE(S.NetGame());
}

TEST_F(HostileClient, TruncatedGreetingThenSilenceBlocksNobodyForGood) {
    ASSERT_TRUE(raw->ConnectTo(S.port));
    raw->Send(ClientHello.substr(0, 6));
    ASSERT_TRUE(Until([&] { return S.Net().State() == NetState::Accepted; }));
    // A second client meanwhile is told no at once.
    RawPeer second;
    ASSERT_TRUE(second.ConnectTo(S.port));
    second.Send(ClientHello);
    ASSERT_TRUE(Until([&] { return second.closed; }));
    EXPECT_EQ(second.received, Bytes({2, 0, 0, 0}));
    EXPECT_TRUE(S.boxes.empty());
    ExpectTurnedAway(S, 1, NetText::StrangerBusy);
    // The silent one leaves: quietly back to listening.
    raw->Abort();
    ASSERT_TRUE(Until([&] { return S.Net().State() == NetState::NoPeer; }));
    EXPECT_TRUE(S.boxes.empty());
    ExpectTurnedAway(S, 2, NetText::StrangerClosed);
    EXPECT_TRUE(S.Net().isListening());
    ExpectCanPlayAgain();
}

TEST_F(HostileClient, SecondClientWhileTheQuestionIsOpenLeavesTheFirstAlone) {
    FakeHost c;
    c.port = S.port;
    RawPeer second;
    S.holdQuestions = true;
    c.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return S.QuestionOpen(); }));
    ASSERT_TRUE(second.ConnectTo(S.port));
    second.Send(ClientHello);
    ASSERT_TRUE(Until([&] { return second.closed; }));
    EXPECT_EQ(second.received, Bytes({2, 0, 0, 0}));
    ASSERT_TRUE(S.AnswerQuestion(true));
    ASSERT_TRUE(Until([&] { return S.NetGame() && c.NetGame(); }));
    EXPECT_TRUE(c.boxes.empty());
    EXPECT_EQ(S.boxes.size(), 1u);
}

TEST_F(HostileClient, UnknownRecordTypesEndNetworking) {
    for (const int type : {0, 3, 9, 255, int{MSG_HELLO}, int{MSG_REFUSE}}) {
        SCOPED_TRACE(type);
        raw = std::make_unique<RawPeer>();
        S.boxes.clear();
        S.port = FreePort();
        S.Play().CreateGame();
        StartGame(0);
        const Board before = S.board;
        raw->Send(Bytes({type, 0, 0, 0}));
        ASSERT_TRUE(Until([&] { return S.HasBox(NetText::FaultUnexpected); }));
        EXPECT_TRUE(S.movesReceived.empty());
        EXPECT_EQ(before, InitialBoard());
        ExpectEndedWith(NetText::FaultUnexpected);
    }
}

TEST_F(HostileClient, HugeLengthPrefixIsRefusedAtOnce) {
    StartGame(0);
    // Only the prefix: nothing waits for four gigabytes to arrive.
    raw->Send(Bytes({4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    ExpectEndedWith(NetText::FaultUnreadable);
}

TEST_F(HostileClient, IllegalMovesNeverReachTheBoard) {
    // In the sender's numbering; the client has the first move of the game.
    const std::string moves[] = {
        Bytes({20, 15}),      // not a step
        Bytes({32, 16}),      // not a square
        Bytes({20}),          // half a move
        Bytes({20, 16, 12}),  // too far
        Bytes({11, 15}),      // our own man
        Bytes({}),            // "no move" while it has moves
        std::string(254, '\x14'),
    };
    for (const std::string& move : moves) {
        raw = std::make_unique<RawPeer>();
        S.boxes.clear();
        S.port = FreePort();
        S.Play().CreateGame();
        StartGame(0);
        raw->Send(Encode(MakeMoveRecord(move)));
        ASSERT_TRUE(Until([&] { return S.HasBox(NetText::FaultIllegalMove); }));
        EXPECT_TRUE(S.movesReceived.empty()) << "nothing was handed to the game";
        ExpectEndedWith(NetText::FaultIllegalMove);
    }
}

TEST_F(HostileClient, MoveOutOfTurnEndsNetworking) {
    StartGame(1);  // our user moves first
    raw->Send(Encode(MakeMoveRecord(Bytes({20, 16}))));
    ExpectEndedWith(NetText::FaultOutOfTurn);
    EXPECT_TRUE(S.movesReceived.empty());
}

TEST_F(HostileClient, SecondMoveInARowIsOutOfTurn) {
    StartGame(0);
    raw->Send(Encode(MakeMoveRecord(Bytes({20, 16}))) + Encode(MakeMoveRecord(Bytes({21, 17}))));
    ASSERT_TRUE(Until([&] { return S.HasBox(NetText::FaultOutOfTurn); }));
    // The first was legal and had been handed over before the second was looked at.
    ASSERT_EQ(S.opponentMove, Path({11, 15}));
    ExpectEndedWith(NetText::FaultOutOfTurn);
}

TEST_F(HostileClient, TruncatedRecordWaitsForTheRest) {
    StartGame(0);
    const std::string move = Encode(MakeMoveRecord(Bytes({20, 16})));
    raw->Send(move.substr(0, 3));
    ASSERT_TRUE(Until([&] { return raw->Socket().bytesToWrite() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(S.movesReceived.empty());
    EXPECT_TRUE(S.boxes.size() == 1);  // the question only
    EXPECT_TRUE(S.NetGame());
    raw->Send(move.substr(3));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 1; }));
    EXPECT_EQ(S.movesReceived[0], Path({11, 15}));
    // Then silence: the player can still end it, and play again.
    raw->Send(move.substr(0, 2));
    const Board before = S.board;
    S.Play().EndNetworking();
    EXPECT_FALSE(S.NetGame());
    EXPECT_EQ(S.board, before) << "the game stays on the board";
    EXPECT_TRUE(S.HumanToMove());
    ExpectCanPlayAgain();
}

TEST_F(HostileClient, SeveralRecordsInOneReadAreHandledInOrder) {
    StartGame(0);
    S.answers = {false};
    S.Play().OfferTie();
    ASSERT_TRUE(raw->Got(4));
    raw->received.clear();
    raw->Send(Encode(MakeMoveRecord(Bytes({20, 16}))) + Encode(MakeEmptyRecord(MSG_TIE_OFFER)) +
              Encode(MakeEmptyRecord(MSG_TIE_DECLINE)));
    ASSERT_TRUE(Until([&] { return S.HasBox(NetText::TieDeclined); }));
    // The move was handed over before the offer was looked at.
    EXPECT_EQ(S.opponentMove, Path({11, 15}));
    EXPECT_TRUE(Until([&] { return S.movesReceived.size() == 1; }));
    EXPECT_EQ(S.BoxTexts().mid(1), (QStringList{NetText::TieOffer, NetText::TieDeclined}));
    ASSERT_TRUE(raw->Got(4));
    EXPECT_EQ(raw->received, Bytes({MSG_TIE_DECLINE, 0, 0, 0}));
    EXPECT_TRUE(S.NetGame());
}

TEST_F(HostileClient, AbruptCloseMidGameEndsNetworkingCleanly) {
    StartGame(1);
    S.UserMove(Path({22, 18}));
    raw->Abort();
    ASSERT_TRUE(Until([&] { return S.HasBox(NetText::PeerLeftQuestion); }));
    ASSERT_TRUE(Until([&] { return !S.NetGame() && !S.NetConnected(); }));
    EXPECT_EQ(S.Net().State(), NetState::NoPeer);
    // The game stays; the computer takes the other player's turn.
    EXPECT_EQ(S.board[18], UserMan);
    EXPECT_EQ(S.board[22], Empty);
    EXPECT_TRUE(S.AwaitingReply());
    EXPECT_EQ(S.computer.starts, 1);
    EXPECT_EQ(S.title, "Korvex:    thinking...");
    ExpectCanPlayAgain();
}

// The other player leaves on its turn: nobody moves for it until the user has chosen; "No"
// keeps the game as it stands, the computer asked only once the user moves on.
TEST_F(HostileClient, OpponentLeavingKeepsTheGameUntilTheUserChooses) {
    StartGame(1);
    ASSERT_TRUE(S.UserMove(Path({22, 18})));
    const Board position = S.board;
    S.holdQuestions = true;
    raw->Send(Encode(MakeEmptyRecord(MSG_DISCONNECT)));
    ASSERT_TRUE(Until([&] { return S.QuestionOpen(); }));
    EXPECT_EQ(S.boxes.back().text, NetText::PeerLeftQuestion);
    Settle();
    EXPECT_EQ(S.computer.starts, 0) << "the computer waits for the user's word";
    EXPECT_EQ(S.Status(), NetText::StatusPeerLeft);
    EXPECT_FALSE(S.Play().CanCreateOrConnect());
    ASSERT_TRUE(S.AnswerQuestion(false));
    EXPECT_FALSE(S.NetGame());
    EXPECT_EQ(S.computer.starts, 0);
    EXPECT_EQ(S.board, position);
    EXPECT_EQ(S.Status(), NetText::StatusPeerLeft);
    EXPECT_TRUE(S.Play().CanCreateOrConnect());
}

TEST_F(HostileClient, EndNetworkingSendsOneDisconnectRecord) {
    StartGame(1);
    S.Play().EndNetworking();
    ASSERT_TRUE(Until([&] { return raw->closed; }));
    EXPECT_EQ(raw->received, Bytes({5, 0, 0, 0}));
    EXPECT_EQ(S.sounds.back(), 167);
}

TEST_F(HostileClient, TieRecordsOutOfPlaceEndNetworking) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::string offer = Encode(MakeEmptyRecord(MSG_TIE_OFFER));
    const Case cases[] = {
        {"acceptance nobody asked for", Encode(MakeEmptyRecord(MSG_TIE_ACCEPT))},
        {"refusal nobody asked for", Encode(MakeEmptyRecord(MSG_TIE_DECLINE))},
        {"second offer while the first is unanswered", offer + offer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        raw = std::make_unique<RawPeer>();
        S.boxes.clear();
        S.port = FreePort();
        S.Play().CreateGame();
        StartGame(0);
        S.holdQuestions = true;
        raw->Send(c.bytes);
        ASSERT_TRUE(Until([&] { return S.HasBox(NetText::FaultUnexpected); }));
        EXPECT_FALSE(S.QuestionOpen()) << "the question went with the game";
        EXPECT_EQ(S.board, InitialBoard());
        S.holdQuestions = false;
        ExpectEndedWith(NetText::FaultUnexpected);
    }
}

TEST_F(HostileClient, MoveCrossingOurAcceptanceIsDroppedAndPlayGoesOn) {
    StartGame(0);  // the raw client begins, so its move may cross our answer
    S.holdQuestions = true;
    raw->Send(Encode(MakeEmptyRecord(MSG_TIE_OFFER)));
    ASSERT_TRUE(Until([&] { return S.QuestionOpen(); }));
    ASSERT_TRUE(S.AnswerQuestion(true));
    ASSERT_TRUE(raw->Got(4));
    EXPECT_EQ(raw->received, Bytes({MSG_TIE_ACCEPT, 0, 0, 0}));
    // Sent before it saw the acceptance: a move of the finished game. We begin the next one.
    raw->Send(Encode(MakeMoveRecord(Bytes({20, 16}))));
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 2 && S.HumanToMove(); }));
    Settle();
    EXPECT_TRUE(S.movesReceived.empty());
    EXPECT_EQ(S.board, InitialBoard());
    ASSERT_TRUE(S.UserMove(Path({21, 17})));
    raw->Send(Encode(MakeMoveRecord(Bytes({20, 16}))));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 1; }))
        << S.BoxTexts().join("|").toStdString();
    EXPECT_EQ(S.movesReceived[0], Path({11, 15}));
    EXPECT_TRUE(S.NetGame());
    EXPECT_EQ(S.BoxTexts(), (QStringList{S.boxes[0].text, NetText::TieOffer}));
}

TEST_F(HostileClient, TieAcceptedWhileOurMoveIsOnItsWay) {
    StartGame(1);  // we begin
    S.Play().OfferTie();
    EXPECT_FALSE(S.Play().CanOfferTie()) << "one offer at a time";
    ASSERT_TRUE(S.UserMove(Path({22, 18})));
    // The client accepted before our move reached it: the tie holds, our move is void.
    raw->Send(Encode(MakeEmptyRecord(MSG_TIE_ACCEPT)));
    ASSERT_TRUE(Until([&] { return S.HasBox(NetText::TieAccepted); }));
    ASSERT_TRUE(Until([&] { return S.gamesStarted == 2 && S.AwaitingReply(); }));
    EXPECT_EQ(S.board, InitialBoard());
    raw->Send(Encode(MakeMoveRecord(Bytes({21, 17}))));
    ASSERT_TRUE(Until([&] { return S.movesReceived.size() == 1; }));
    EXPECT_EQ(S.movesReceived[0], Path({10, 14}));
    EXPECT_TRUE(S.HumanToMove());
    EXPECT_TRUE(S.Play().CanOfferTie());
}

TEST_F(HostileClient, FloodBeforeTheHandshakeIsCutOff) {
    S.holdQuestions = true;
    ASSERT_TRUE(raw->ConnectTo(S.port));
    raw->Send(ClientHello);
    ASSERT_TRUE(Until([&] { return S.QuestionOpen(); }));
    raw->Send(std::string(1 << 20, '\x04'));
    ExpectTurnedAway(S, 1, NetText::StrangerFlood);
    EXPECT_FALSE(S.QuestionOpen());
    EXPECT_EQ(S.withdrawn, 1);
    EXPECT_EQ(S.BoxTexts().size(), 1) << "the question only";
    EXPECT_TRUE(Until([&] { return raw->closed; }));
    EXPECT_EQ(raw->received, Bytes({2, 0, 0, 0}));
    EXPECT_EQ(S.Net().State(), NetState::NoPeer);
    EXPECT_TRUE(S.Net().isListening());
    S.holdQuestions = false;
    ExpectCanPlayAgain();
}

TEST_F(HostileClient, SilentClientLosesItsSlot) {
    // Ten seconds in the program; the test waits a fraction of it.
    NetGameSocket::SetGreetingTimeout(300);
    ASSERT_TRUE(raw->ConnectTo(S.port));
    ASSERT_TRUE(Until([&] { return S.Net().State() == NetState::Accepted; }));
    ASSERT_TRUE(Until([&] { return raw->closed; }));
    NetGameSocket::SetGreetingTimeout(10000);
    EXPECT_EQ(raw->received, Bytes({2, 0, 0, 0}));
    ExpectTurnedAway(S, 1, NetText::StrangerSilent);
    EXPECT_TRUE(S.boxes.empty());
    EXPECT_EQ(S.Net().State(), NetState::NoPeer);
    ExpectCanPlayAgain();
}

TEST_F(HostileClient, ClientLeavingWhileTheQuestionIsOpen) {
    S.holdQuestions = true;
    ASSERT_TRUE(raw->ConnectTo(S.port));
    raw->Send(ClientHello);
    ASSERT_TRUE(Until([&] { return S.QuestionOpen(); }));
    raw->Abort();
    ASSERT_TRUE(Until([&] { return S.Net().State() == NetState::NoPeer; }));
    ASSERT_TRUE(S.AnswerQuestion(true));
    EXPECT_TRUE(S.HasBox(NetText::PeerDisconnected));
    EXPECT_FALSE(S.NetGame());
    EXPECT_TRUE(S.Net().isListening());
    S.holdQuestions = false;
    ExpectCanPlayAgain();
}

// Our endpoint is the client; the raw peer is the server.
class HostileServer : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            peer = std::make_unique<RawPeer>(server.nextPendingConnection());
        });
        C.port = server.serverPort();
    }
    void Connect(int gameType = 0) {
        C.gameType = gameType;
        C.Play().ConnectGame();
        ASSERT_TRUE(Until([&] { return peer && peer->received.size() >= ClientHello.size(); }));
    }

    QTcpServer server;
    std::unique_ptr<RawPeer> peer;
    FakeHost C;
};

TEST_F(HostileServer, ClientGreetingLayoutForBothGameTypes) {
    for (const int gameType : {0, 1}) {
        FakeHost c;
        c.port = C.port;
        c.random = 1;
        c.gameType = gameType;
        peer.reset();
        c.Play().ConnectGame();
        ASSERT_TRUE(Until([&] { return peer && peer->received.size() >= 15; }));
        EXPECT_EQ(peer->received, Bytes({1, 11}) + "Bztc Yhqhxu" + Bytes({1, gameType == 0}));
        c.Net().CancelConnect();
    }
}

TEST_F(HostileServer, BadAnswersAreReported) {
    struct Case {
        std::string answer;
        bool close;
        const char* message;
    };
    std::string cased = ServerHelloBit0;
    cased[3] = 'Z';
    const Case cases[] = {
        {Bytes({2, 0, 0, 0}), false, NetText::ServerRefused},
        {cased, false, NetText::ServerForeign},
        {"HTTP/1.1 400 Bad Request\r\n\r\n", false, NetText::ServerForeign},
        {Bytes({1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), false, NetText::ServerForeign},
        {"garbage!", true, NetText::ServerForeign},
        {std::string("\x01\x0B"
                     "Bztc",
                     6),
         true, NetText::ServerClosed},  // half, then gone
        {"", true, NetText::ServerClosed},
        {ClientHello.substr(0, 5), true, NetText::ServerClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answer));
        C.boxes.clear();
        peer.reset();
        Connect();
        peer->Send(c.answer);
        if (c.close) peer->Socket().disconnectFromHost();
        ASSERT_TRUE(Until([&] { return !C.boxes.empty(); }));
        EXPECT_EQ(C.boxes[0].text, c.message);
        EXPECT_EQ(C.boxes[0].kind, Box::Error);
        EXPECT_FALSE(C.NetConnected());
        EXPECT_FALSE(C.Net().IsConnecting());
        EXPECT_EQ(C.Net().State(), NetState::NoPeer);
    }
}

TEST_F(HostileServer, PlayerCanCancelWhileTheServerKeepsSilent) {
    Connect();
    EXPECT_TRUE(C.Net().IsConnecting());
    EXPECT_TRUE(C.Play().CanEndNetworking());
    C.Net().CancelConnect();
    ASSERT_TRUE(Until([&] { return peer->closed; }));
    EXPECT_TRUE(C.boxes.empty()) << C.BoxTexts().join("|").toStdString();
    EXPECT_FALSE(C.NetConnected());
    EXPECT_EQ(C.Net().State(), NetState::NoPeer);
    // And again, this time to a game.
    peer.reset();
    Connect();
    peer->Send(ServerHelloBit0);
    ASSERT_TRUE(Until([&] { return C.NetGame(); }));
    EXPECT_TRUE(C.HumanToMove());  // bit 0: the client begins
}

TEST_F(HostileServer, ConnectingBoxKeepsTheWindowFreeAndCancels) {
    QWidget window;
    window.show();
    C.window = &window;
    Connect();
    // The box is up without a nested wait of ours: we got here with the event loop turning.
    QDialog* box = nullptr;
    ASSERT_TRUE(Until([&] {
        box = window.findChild<QDialog*>();
        return box && box->isVisible();
    }));
    EXPECT_TRUE(box->findChild<QLabel*>()->text().contains("accept the game"));
    box->reject();  // the Cancel button
    ASSERT_TRUE(Until([&] { return peer->closed; }));
    EXPECT_FALSE(C.Net().IsConnecting());
    EXPECT_TRUE(C.boxes.empty());
    EXPECT_TRUE(Until([&] { return window.findChild<QDialog*>() == nullptr; }));
}

TEST_F(HostileServer, SilentServerRunsOutOfTime) {
    // A minute in the program; the test waits a fraction of a second.
    NetGameSocket::SetAnswerTimeout(200);
    Connect();
    ASSERT_TRUE(C.Status().startsWith("Waiting for the server's answer"))
        << C.Status().toStdString();
    ASSERT_TRUE(Until([&] { return !C.boxes.empty(); }));
    NetGameSocket::SetAnswerTimeout(60000);
    EXPECT_EQ(C.BoxTexts(), QStringList{NetText::ServerSilent});
    EXPECT_FALSE(C.Net().IsConnecting());
    EXPECT_TRUE(Until([&] { return peer->closed; }));
    EXPECT_TRUE(C.Status().isEmpty());
}

// A crowd of broken clients at once: garbage, silence, a half greeting then gone, a foreign
// protocol. None opens a box; each is counted; a real player is let in afterwards.
TEST_F(HostileClient, TwoHundredStrangersOpenNoBox) {
    NetGameSocket::SetGreetingTimeout(50);
    const std::string kinds[] = {std::string(64, '\xEE'), "", ClientHello.substr(0, 6),
                                 "GET / HTTP/1.1\r\nHost: x\r\n\r\n"};
    // In waves the size of the listening queue: past it the system itself holds them back.
    bool allCounted = true;
    for (int wave = 0; wave < 4 && allCounted; ++wave) {
        std::vector<std::unique_ptr<RawPeer>> crowd;
        for (int i = 0; i < 50; ++i) {
            crowd.push_back(std::make_unique<RawPeer>());
            crowd.back()->Socket().connectToHost("127.0.0.1", static_cast<quint16>(S.port));
        }
        ASSERT_TRUE(Until([&] {
            return std::all_of(crowd.begin(), crowd.end(), [](const auto& p) {
                return p->Socket().state() == QAbstractSocket::ConnectedState || p->closed;
            });
        }));
        for (std::size_t i = 0; i < crowd.size(); ++i) {
            crowd[i]->Send(kinds[i % 4]);
            if (i % 4 == 2) crowd[i]->Socket().disconnectFromHost();
        }
        allCounted = Until([&] { return S.Net().TurnedAway() == 50 * (wave + 1); });
    }
    NetGameSocket::SetGreetingTimeout(10000);
    ASSERT_TRUE(allCounted) << S.Net().TurnedAway();
    EXPECT_TRUE(S.boxes.empty()) << S.BoxTexts().join("|").toStdString();
    EXPECT_TRUE(S.Net().isListening());
    EXPECT_EQ(S.Net().State(), NetState::NoPeer);
    EXPECT_TRUE(
        S.Status().startsWith(QString("Listening on port %1 - turned away: 200").arg(S.port)))
        << S.Status().toStdString();
    // The same listening socket takes a real player.
    FakeHost c;
    c.port = S.port;
    S.random = 1;
    c.Play().ConnectGame();
    ASSERT_TRUE(Until([&] { return S.NetGame() && c.NetGame(); }));
    EXPECT_EQ(S.BoxTexts().size(), 1) << "the question about the real player only";
    EXPECT_TRUE(S.Status().startsWith("Network game")) << S.Status().toStdString();
    S.UserMove(Path({20, 16}));
    EXPECT_TRUE(Until([&] { return c.movesReceived.size() == 1; }));
}

}  // namespace
