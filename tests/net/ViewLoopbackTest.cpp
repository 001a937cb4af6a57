// Two game windows in one process play each other over loopback: the real dialogs, the real
// mouse input and the window's own handlers, with scripted boxes and the computer stood in for.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QLineEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>
#include <type_traits>

#include "net/NetDialogs.h"
#include "net/NetGameSocket.h"
#include "net/NetMessage.h"
#include "net/NetTexts.h"
#include "tests/support/MessageBoxDoubles.h"
#include "tests/support/SoundDoubles.h"
#include "tests/view/ViewTestSupport.h"
#include "view/NetWiring.h"

namespace {

bool Until(const std::function<bool()>& cond, int timeoutMs = 5000) {
    return QTest::qWaitFor(cond, timeoutMs);
}

// Runs what the program has already queued for itself (posted events, zero-time timers, and the
// handlers they queue in turn), so a check that something did not happen looks at its outcome
// without waiting for a time to pass.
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

// Runs fill on the next modal dialog of type D as soon as it shows (the dialog runs its own
// loop, so this has to come from a timer). Gives up after a few seconds.
template <typename D>
void WhenDialogShows(std::function<void(D*)> fill) {
    auto* timer = new QTimer(qApp);
    auto deadline = std::make_shared<int>(500);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fill, deadline] {
        if (auto* dialog = dynamic_cast<D*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            fill(dialog);
        } else if (--*deadline == 0) {
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start(10);
}

// One copy of the game window on its own board.
struct Seat {
    explicit Seat(const WindowSeams& seams) : board(InitialBoard()) {
        view = MakeViewWithFakePlayer(game, player, seams);
        view->show();
        view->StartGameOnBoard();
    }
    QString Title() const { return view->windowTitle(); }
    bool Enabled(int id) const { return view->QueryCommand(id).enabled; }
    // A drag to the first landing, then a click on each further one, as a user does.
    void Enter(const std::string& path) const {
        auto at = [this](char s) { return view->SquareCentre(static_cast<std::uint8_t>(s)); };
        QTest::mouseMove(view.get(), at(path[0]));
        QTest::mousePress(view.get(), Qt::LeftButton, {}, at(path[0]));
        QTest::mouseMove(view.get(), at(path[1]));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, at(path[1]));
        for (std::size_t i = 2; i < path.size(); ++i)
            QTest::mouseClick(view.get(), Qt::LeftButton, {}, at(path[i]));
    }
    bool UsersTurn() const {
        return view->IsNetGame() && view->HumanToMove() && !view->AwaitingReply() &&
               view->Net().Turn() == NetTurn::UserToMove;
    }

    Board board;
    CGame game{board};
    FakePlayer* player = nullptr;
    std::unique_ptr<KorvexView> view;
};

// Boxes: ScriptedMessageBoxes answers every box at once; DeferredMessageBoxes leaves the boxes
// that do not wait open until the test answers them, as late as it likes.
template <typename Boxes>
class ViewPair : public ::testing::Test {
  protected:
    static constexpr bool Late = std::is_same_v<Boxes, DeferredMessageBoxes>;
    ViewPair() { KorvexView::SetAnimationSpeed(0); }
    ~ViewPair() override { KorvexView::SetAnimationSpeed(150); }

    // S creates a game through its dialog and listens on a fresh port.
    void Create() {
        port = FreePort();
        const int p = port;
        WhenDialogShows<CreateGameDlg>([p](CreateGameDlg* d) {
            d->PortEdit()->setText(QString::number(p));
            d->accept();
        });
        S.view->OnCommand(ID_CREATE_GAME);
    }
    // C connects through its dialog, S's user says Yes (the first button of a scripted box).
    void Connect(int gameType = 0) {
        const int p = port;
        WhenDialogShows<ConnectDlg>([p, gameType](ConnectDlg* d) {
            d->PortEdit()->setText(QString::number(p));
            d->GameTypeGroup()->button(gameType)->setChecked(true);
            d->accept();
        });
        C.view->OnCommand(ID_CONNECT_GAME);
    }
    void Start(int firstMoveBit, int gameType = 0) {
        random = [firstMoveBit] { return firstMoveBit; };
        Create();
        ASSERT_TRUE(S.view->QueryCommand(ID_END_NETWORKING).enabled);
        Connect(gameType);
        if constexpr (Late) {
            ASSERT_TRUE(Until([&] { return boxes.IsOpen("Do you want to start"); }));
            boxes.Answer("Do you want to start", AnswerYes);
        }
        ASSERT_TRUE(Until([&] { return S.view->IsNetGame() && C.view->IsNetGame(); }))
            << Texts().toStdString();
        ASSERT_TRUE(Until([&] { return S.UsersTurn() || C.UsersTurn(); }));
    }
    QString Texts() const {
        QStringList texts;
        for (const QString& t : boxes.Texts()) texts << t;
        return texts.join(" | ");
    }
    int Count(const QString& text) const {
        const auto texts = boxes.Texts();
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
    bool Played(int sound) const {
        const auto& played = sounds.Played();
        return std::find(played.begin(), played.end(), sound) != played.end();
    }
    static std::string Turned(const std::string& path) {
        std::string out;
        for (char c : path) out.push_back(static_cast<char>(31 - c));
        return out;
    }
    // Networking has ended: the game stays as it stood (board), the computer in the other
    // player's seat, and the menus are the local game's.
    static void ExpectLocalAgain(const Seat& side, const Board& board) {
        EXPECT_FALSE(side.view->IsNetGame());
        EXPECT_TRUE(side.Enabled(ID_CREATE_GAME));
        EXPECT_TRUE(side.Enabled(ID_CONNECT_GAME));
        EXPECT_FALSE(side.Enabled(ID_END_NETWORKING));
        EXPECT_FALSE(side.Enabled(ID_OFFER_TIE));
        EXPECT_EQ(side.view->Net().State(), NetState::NoPeer);
        EXPECT_EQ(side.board, board);
        EXPECT_TRUE(side.Enabled(ID_NEW_GAME));
        if (side.view->HumanToMove()) {
            EXPECT_EQ(side.Title(), "Korvex:    your turn");
        } else {
            EXPECT_TRUE(side.view->AwaitingReply());
            EXPECT_EQ(side.Title(), "Korvex:    thinking...");
            EXPECT_GT(side.player->starts, 0);
        }
    }

    // Both windows share the boxes, the sounds and the first-move draw.
    WindowSeams Seams() {
        WindowSeams seams = RecordedSeams(boxes, sounds);
        seams.netRandom = [this] { return random(); };
        return seams;
    }

    RecordingSoundPlayer sounds;
    Boxes boxes;
    std::function<int()> random = ClockRandom;
    Seat S{Seams()}, C{Seams()};
    int port = 0;
};

using ViewLoopback = ViewPair<ScriptedMessageBoxes>;
using LateBoxes = ViewPair<DeferredMessageBoxes>;

TEST_F(ViewLoopback, PlayAMoveEachWayTieThenPart) {
    Start(1);  // the server's player moves first
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].startsWith("Do you want to start a game of korvex with a player"));
    EXPECT_TRUE(S.UsersTurn());
    EXPECT_EQ(S.Title(), "Korvex:    your turn");
    EXPECT_EQ(C.Title(), "Korvex:    waiting for opponent's move");
    EXPECT_FALSE(C.view->HumanToMove());
    EXPECT_TRUE(Played(152));

    // In a network game the Game menu is off but for Play Sounds, and so are the files.
    for (const Seat* side : {&S, &C}) {
        for (int id :
             {ID_NEW_GAME, ID_TIME_LIMIT, ID_TAKE_BACK, ID_REPLAY, ID_ARRANGE_PIECES, ID_HUMAN_RED,
              ID_HUMAN_GREEN, ID_HUMAN_FIRST, ID_COMPUTER_FIRST, ID_SWITCH_SIDES, ID_NORMAL_GAME,
              ID_REVERSE_GAME, ID_CONSERVE_MEMORY, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE,
              ID_FILE_SAVE_AS, ID_CREATE_GAME, ID_CONNECT_GAME})
            EXPECT_FALSE(side->Enabled(id)) << id;
        for (int id = ID_LEVEL_1; id <= ID_LEVEL_7; ++id) EXPECT_FALSE(side->Enabled(id)) << id;
        for (int id : {ID_PLAY_SOUNDS, ID_OFFER_TIE, ID_END_NETWORKING})
            EXPECT_TRUE(side->Enabled(id)) << id;
    }

    // The server's user drags a man; the client sees it in its own numbering.
    const std::string first = PathOf({21, 17});
    S.Enter(first);
    EXPECT_EQ(S.Title(), "Korvex:    waiting for opponent's move");
    EXPECT_TRUE(S.view->AwaitingReply());
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
    EXPECT_EQ(C.board[31 - 21], Empty);
    EXPECT_EQ(C.board[31 - 17], OpponentMan);
    EXPECT_EQ(C.Title(), "Korvex:    your turn");
    EXPECT_EQ(C.game.History().size(), 2u);

    // And back.
    C.Enter(PathOf({22, 18}));
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    EXPECT_EQ(S.board[9], Empty);
    EXPECT_EQ(S.board[13], OpponentMan);
    EXPECT_EQ(TurnedBoard(S.board), C.board);
    EXPECT_EQ(S.player->starts + C.player->starts, 0) << "the computer never thought";

    // The client offers a tie and the server's user accepts: the next game, the client first.
    C.view->OnCommand(ID_OFFER_TIE);
    ASSERT_TRUE(Until([&] { return Count(NetText::TieAccepted) == 1; })) << Texts().toStdString();
    EXPECT_EQ(Count(NetText::TieOffer), 1);
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
    EXPECT_EQ(S.board, InitialBoard());
    EXPECT_EQ(C.board, InitialBoard());
    EXPECT_EQ(S.Title(), "Korvex:    waiting for opponent's move");
    EXPECT_TRUE(Played(166));
    C.Enter(PathOf({21, 17}));
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    EXPECT_EQ(S.board[10], Empty);
    EXPECT_EQ(S.board[14], OpponentMan);

    // The server ends networking: both play on against the computer from where they were.
    const Board position = S.board;
    sounds.Clear();
    S.view->OnCommand(ID_END_NETWORKING);
    EXPECT_TRUE(Played(167));
    ASSERT_TRUE(Until([&] { return Count(NetText::PeerLeftQuestion) == 1; }));
    ASSERT_TRUE(Until([&] { return !C.view->IsNetGame() && C.Enabled(ID_CONNECT_GAME); }));
    Settle();
    ExpectLocalAgain(S, position);
    ExpectLocalAgain(C, TurnedBoard(position));
    EXPECT_TRUE(S.view->HumanToMove());
    EXPECT_TRUE(C.view->AwaitingReply());
}

TEST_F(ViewLoopback, TheClientBeginsWithBitZeroAndTheGameTypeIsTheClients) {
    Start(0, 1);
    EXPECT_TRUE(C.UsersTurn());
    EXPECT_EQ(S.Title(), "Korvex:    waiting for opponent's move");
    EXPECT_TRUE(boxes.Texts()[0].startsWith("Do you want to start a game of reverse korvex"));
    for (const Seat* side : {&S, &C}) {
        EXPECT_FALSE(side->view->QueryCommand(ID_NORMAL_GAME).checked);
        EXPECT_TRUE(side->view->QueryCommand(ID_REVERSE_GAME).checked);
    }
    C.Enter(PathOf({23, 19}));
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    EXPECT_EQ(S.board[31 - 19], OpponentMan);
}

TEST_F(ViewLoopback, ADeclinedTieChangesNothing) {
    Start(1);
    boxes.Answer(AnswerNo);
    S.view->OnCommand(ID_OFFER_TIE);
    ASSERT_TRUE(Until([&] { return Count(NetText::TieDeclined) == 1; }));
    const MessageBoxCall& declined = boxes.Calls().back();
    EXPECT_EQ(declined.icon, MessageIcon::Warning);
    EXPECT_EQ(declined.caption, "Korvex");
    EXPECT_TRUE(S.UsersTurn());
    EXPECT_TRUE(S.view->IsNetGame() && C.view->IsNetGame());
    S.Enter(PathOf({21, 17}));
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
}

// The server captures the client's last man: the client has no move, says so and loses; the
// server wins; the next game begins with the client.
TEST_F(ViewLoopback, NoMoveEndsTheGameOnBothSides) {
    Start(1);
    // The model judges the game from its history: the position is put there, not under it.
    Board position = EmptyBoard();
    position[29] = UserMan;
    position[24] = OpponentMan;
    S.game.NewGameOn(position, Side::User);
    C.game.NewGameOn(TurnedBoard(position), Side::Opponent);
    S.Enter(PathOf({29, 20}));
    ASSERT_TRUE(Until([&] { return Count("You Won!") == 1 && Count("You Lost!") == 1; }))
        << Texts().toStdString();
    ASSERT_TRUE(Until([&] { return C.UsersTurn() && S.view->AwaitingReply(); }));
    EXPECT_EQ(S.board, InitialBoard());
    EXPECT_EQ(S.Title(), "Korvex:    waiting for opponent's move");
    EXPECT_TRUE(Played(157) && Played(158));
    C.Enter(PathOf({22, 18}));
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
}

// A reply the computer was working on when the network game started stays out of it.
TEST_F(ViewLoopback, TheComputersLateReplyNeverEntersTheNetworkGame) {
    S.Enter(PathOf({21, 17}));  // a local game: the computer starts thinking
    ASSERT_EQ(S.player->starts, 1);
    random = [] { return 0; };  // the client begins, so the server awaits a reply
    Create();
    Connect();
    ASSERT_TRUE(Until([&] { return S.view->IsNetGame() && C.view->IsNetGame(); }));
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
    ASSERT_TRUE(S.view->AwaitingReply());
    S.player->Deliver(PathOf({9, 13}));  // legal on the start position, but not the peer's
    QCoreApplication::sendPostedEvents(S.view.get());
    Settle();
    EXPECT_EQ(S.board, InitialBoard());
    EXPECT_TRUE(S.view->AwaitingReply());
    C.Enter(PathOf({23, 19}));  // arrives as 8, 12
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    EXPECT_EQ(S.board[8], Empty);
    EXPECT_EQ(S.board[12], OpponentMan);
    EXPECT_EQ(S.board[9], OpponentMan);
    EXPECT_EQ(S.board[13], Empty);
    EXPECT_EQ(TurnedBoard(S.board), C.board);
}

// A server that only listened leaves the local game alone when networking ends.
TEST_F(ViewLoopback, EndingAListeningServerKeepsTheComputersReply) {
    Create();
    ASSERT_TRUE(S.Enabled(ID_END_NETWORKING));
    EXPECT_FALSE(S.Enabled(ID_CONNECT_GAME));
    EXPECT_TRUE(S.Enabled(ID_NEW_GAME));  // the local game goes on meanwhile
    S.Enter(PathOf({21, 17}));
    ASSERT_TRUE(S.view->AwaitingReply());
    sounds.Clear();
    S.view->OnCommand(ID_END_NETWORKING);
    Settle();
    EXPECT_TRUE(sounds.Played().empty());
    EXPECT_TRUE(S.Enabled(ID_CREATE_GAME));
    EXPECT_TRUE(S.view->AwaitingReply());
    S.player->Deliver(PathOf({9, 13}));
    ASSERT_TRUE(Until([&] { return S.view->HumanToMove(); }));
    EXPECT_EQ(S.board[13], OpponentMan);
    EXPECT_EQ(S.board[17], UserMan);
    // Nobody listens any more.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    EXPECT_FALSE(probe.waitForConnected(1000));
}

TEST_F(ViewLoopback, PlaySoundsReachesTheConnection) {
    Start(1);
    S.view->OnCommand(ID_PLAY_SOUNDS);
    ASSERT_FALSE(S.view->QueryCommand(ID_PLAY_SOUNDS).checked);
    sounds.Clear();
    S.view->OnCommand(ID_OFFER_TIE);
    ASSERT_TRUE(Until([&] { return Count(NetText::TieAccepted) == 1; }));
    S.view->OnCommand(ID_END_NETWORKING);
    ASSERT_TRUE(Until([&] { return Count(NetText::PeerLeftQuestion) == 1; }));
    // The client still plays its own (154 for the offer, 166 for the tie, 167 on parting)...
    EXPECT_TRUE(Played(154));
    // ...the server none: the tie's 166 was the client's, and 167 is heard once, from C.
    EXPECT_EQ(std::count(sounds.Played().begin(), sounds.Played().end(), 166), 1);
    EXPECT_EQ(std::count(sounds.Played().begin(), sounds.Played().end(), 167), 1);
}

// Closing a window mid-game tells the other program.
TEST_F(ViewLoopback, ClosingTheWindowSendsADisconnect) {
    Start(1);
    C.view.reset();
    ASSERT_TRUE(Until([&] { return Count(NetText::PeerLeftQuestion) == 1; }));
    ASSERT_TRUE(Until([&] { return !S.view->IsNetGame(); }));
    Settle();
    ExpectLocalAgain(S, InitialBoard());
}

TEST_F(ViewLoopback, PortOutOfRangeIsToldInTheProgramsBox) {
    bool stayedOpen = false;
    WhenDialogShows<CreateGameDlg>([&](CreateGameDlg* d) {
        d->PortEdit()->setText("70000");
        d->accept();
        stayedOpen = d->isVisible();
        d->reject();
    });
    S.view->OnCommand(ID_CREATE_GAME);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_TRUE(boxes.Calls()[0].text.contains("1 and 65535"));
    EXPECT_EQ(boxes.Calls()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(S.Enabled(ID_CREATE_GAME));  // cancelled: nothing changed
    EXPECT_FALSE(S.Enabled(ID_END_NETWORKING));
}

// A peer of our own on a raw socket: the client's side of the greeting, then what the test sends.
class RawClient {
  public:
    explicit RawClient(int port) {
        m_socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        m_socket.waitForConnected(3000);
        Send(Encode(MakeHello(0, NetOrdinaryGame)));
    }
    void Send(const std::string& bytes) {
        m_socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        m_socket.flush();
    }
    std::string Received() {
        m_got += m_socket.readAll().toStdString();
        return m_got;
    }

  private:
    QTcpSocket m_socket;
    std::string m_got;
};

TEST_F(ViewLoopback, ABadRecordEndsNetworkingWithTheBoardAsItWas) {
    random = [] { return 0; };  // the raw client begins
    Create();
    RawClient raw(port);
    ASSERT_TRUE(Until([&] { return S.view->IsNetGame(); })) << Texts().toStdString();
    raw.Send(Encode(MakeMoveRecord(PathOf({20, 16}))));  // legal: arrives as 11, 15
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    S.Enter(PathOf({21, 17}));
    ASSERT_TRUE(Until([&] { return raw.Received().size() >= 15 + 6; }));  // hello, then the move
    const Board before = S.board;
    const auto history = S.game.History().size();
    Board whileTold{};
    boxes.OnShow([&](const MessageBoxCall&) { whileTold = S.board; });
    raw.Send(Encode(MakeMoveRecord(PathOf({21, 12}))));  // not a move of any kind
    ASSERT_TRUE(Until([&] { return Count(NetText::FaultIllegalMove) == 1; }));
    EXPECT_EQ(whileTold, before);
    EXPECT_EQ(S.game.History().size(), history);
    EXPECT_EQ(boxes.Calls().back().icon, MessageIcon::Warning);
    ASSERT_TRUE(Until([&] { return !S.view->IsNetGame(); }));
    ASSERT_TRUE(Until([&] { return raw.Received().size() >= 15 + 6 + 4; }));
    EXPECT_EQ(raw.Received().substr(21), std::string("\x05\x00\x00\x00", 4));
    ExpectLocalAgain(S, before);
}

// ---- boxes answered late: every record is handled while they are up -----------------------

// The offerer's move waits for the answer to its offer, so it can never cross the acceptance
// (the other side could not tell it from the next game's first move). Accepted: the move is
// void on both sides and the next game begins, the other player first; declined: it goes out.
TEST_F(LateBoxes, OffererMoveWaitsForTheAnswer) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accepted" : "declined");
        Start(1);
        S.view->OnCommand(ID_OFFER_TIE);
        EXPECT_FALSE(S.Enabled(ID_OFFER_TIE)) << "one offer at a time";
        ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::TieOffer); }));
        EXPECT_EQ(S.view->NetStatusText(), NetText::StatusTieOffered);
        EXPECT_EQ(C.view->NetStatusText(), NetText::StatusTieQuestion);
        S.Enter(PathOf({21, 17}));  // one of the first moves of a game
        ASSERT_TRUE(
            Until([&] { return S.view->NetStatusText() == NetText::StatusTieOfferedHeld; }));
        Settle();
        EXPECT_EQ(C.board, InitialBoard()) << "held while the offer is open";
        ASSERT_TRUE(boxes.Answer(NetText::TieOffer, accept ? AnswerYes : AnswerNo));
        if (accept) {
            ASSERT_TRUE(Until([&] {
                return S.game.History().size() == 1 && S.view->AwaitingReply() && C.UsersTurn();
            }));
            EXPECT_EQ(S.board, InitialBoard());
            EXPECT_EQ(C.board, InitialBoard());
            EXPECT_TRUE(boxes.IsOpen(NetText::TieAccepted));
            EXPECT_EQ(S.view->NetStatusText(), NetText::StatusTieAgreed);
            EXPECT_EQ(C.view->NetStatusText(), NetText::StatusTieAgreed);
            C.Enter(PathOf({22, 18}));
            ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
            EXPECT_EQ(S.board[13], OpponentMan);
            EXPECT_EQ(S.view->NetStatusText(), NetText::StatusPlaying);
        } else {
            ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
            EXPECT_EQ(C.board[31 - 17], OpponentMan);
            EXPECT_EQ(S.view->NetStatusText(), NetText::StatusPlaying);
        }
        EXPECT_EQ(Count(NetText::FaultOutOfTurn), 0);
        S.view->OnCommand(ID_END_NETWORKING);
        ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::PeerLeftQuestion); }));
        ASSERT_TRUE(boxes.Answer(NetText::PeerLeftQuestion, AnswerYes));
        ASSERT_TRUE(Until([&] { return !C.view->IsNetGame() && !S.view->IsNetGame(); }));
        boxes.AnswerAll();
        Settle();
    }
}

// The side that begins the next game moves before the offerer has read "accepted".
TEST_F(LateBoxes, NextGamesFirstMoveArrivesUnderTheAcceptedNotice) {
    Start(1);
    S.view->OnCommand(ID_OFFER_TIE);
    ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::TieOffer); }));
    ASSERT_TRUE(boxes.Answer(NetText::TieOffer, AnswerYes));
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
    C.Enter(PathOf({21, 17}));
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    EXPECT_TRUE(boxes.IsOpen(NetText::TieAccepted));
    EXPECT_EQ(S.board[14], OpponentMan);
    EXPECT_EQ(S.Title(), "Korvex:    your turn");
}

TEST_F(LateBoxes, MoveArrivesUnderTheDeclinedNotice) {
    Start(1);
    S.Enter(PathOf({21, 17}));
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
    C.view->OnCommand(ID_OFFER_TIE);
    ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::TieOffer); }));
    ASSERT_TRUE(boxes.Answer(NetText::TieOffer, AnswerNo));
    ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::TieDeclined); }));
    C.Enter(PathOf({22, 18}));
    ASSERT_TRUE(Until([&] { return S.UsersTurn(); }));
    EXPECT_TRUE(boxes.IsOpen(NetText::TieDeclined));
    EXPECT_TRUE(C.Enabled(ID_OFFER_TIE)) << "the answer came: another offer may follow";
}

// A disconnect is acted on at once; the question goes, the game stays.
TEST_F(LateBoxes, DisconnectWhileTheTieQuestionIsOpen) {
    Start(1);
    S.Enter(PathOf({21, 17}));
    ASSERT_TRUE(Until([&] { return C.UsersTurn(); }));
    const Board position = S.board;
    C.view->OnCommand(ID_OFFER_TIE);
    ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::TieOffer); }));
    C.view->OnCommand(ID_END_NETWORKING);
    ASSERT_TRUE(Until([&] { return boxes.IsOpen(NetText::PeerLeftQuestion); }));
    EXPECT_FALSE(boxes.IsOpen(NetText::TieOffer));
    // The game waits for the user's word, the computer not asked.
    Settle();
    EXPECT_TRUE(S.view->IsNetGame());
    EXPECT_EQ(S.board, position);
    ASSERT_TRUE(boxes.Answer(NetText::PeerLeftQuestion, AnswerYes));
    ASSERT_TRUE(Until([&] { return !S.view->IsNetGame(); }));
    ExpectLocalAgain(S, position);
    boxes.AnswerAll();
    Settle();
    EXPECT_EQ(S.board, position);
}

// A refused client opens no box: the status bar counts it, and the server listens on.
TEST_F(LateBoxes, RefusedClientsAreCountedNotShown) {
    Create();
    EXPECT_EQ(S.view->NetStatusText(), QString("Listening on port %1").arg(port));
    for (int round = 0; round < 3; ++round) {
        QTcpSocket raw;
        raw.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
        ASSERT_TRUE(raw.waitForConnected(3000));
        std::string cased = Encode(MakeHello(0, NetOrdinaryGame));
        cased[2] = 'b';
        raw.write(cased.data(), static_cast<qint64>(cased.size()));
        ASSERT_TRUE(raw.waitForBytesWritten(3000));
        ASSERT_TRUE(Until([&] { return S.view->Net().TurnedAway() == round + 1; }));
        raw.abort();
        Settle();
        EXPECT_TRUE(boxes.Calls().empty());
        EXPECT_EQ(S.view->NetStatusText(),
                  QString("Listening on port %1 - turned away: %2 (the last: %3)")
                      .arg(port)
                      .arg(round + 1)
                      .arg(NetText::StrangerForeign));
    }
    EXPECT_TRUE(S.view->Net().isListening());
    Connect();
    ASSERT_TRUE(Until([&] { return boxes.IsOpen("Do you want to start"); }));
    boxes.Answer("Do you want to start", AnswerYes);
    ASSERT_TRUE(Until([&] { return S.view->IsNetGame() && C.view->IsNetGame(); }));
}

}  // namespace
