// A game window on a board of the test's own, with scripted computer replies, recorded sounds and
// message boxes, moves shown at once and the mouse driven through real events.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "rules/Board.h"
#include "tests/support/BoardFixtures.h"
#include "tests/support/MessageBoxDoubles.h"
#include "tests/support/RecordedSeams.h"
#include "tests/support/SoundDoubles.h"
#include "view/KorvexView.h"

// The computer's stand-in: every think gets a new id; the test decides when and what it answers.
class FakePlayer : public ComputerPlayer {
  public:
    void SetGameHistory(const MasterHistory& game) override { history = game; }
    std::uint64_t StartComputerMove() override {
        ++starts;
        thinking = true;
        return ++lastId;
    }
    std::uint64_t StartHint() override {
        ++hints;
        thinking = true;
        return ++lastId;
    }
    void StopComputerMove() override {
        ++stops;
        thinking = false;
    }
    void MoveNow() override { ++moveNows; }
    // Posts a reply the way the thread does (from the thread, through the queue).
    void Deliver(const std::string& move, std::uint64_t id = 0) {
        thinking = false;
        deliver(id ? id : lastId, move);
    }

    ThinkingThread::Deliver deliver;
    std::uint64_t lastId = 0;
    int starts = 0;
    int stops = 0;
    int moveNows = 0;
    int hints = 0;
    bool thinking = false;
    MasterHistory history;  // as handed over with the last think
};

// A game window on game whose computer player is a FakePlayer; player is set to it.
inline std::unique_ptr<KorvexView> MakeViewWithFakePlayer(CGame& game, FakePlayer*& player,
                                                          const WindowSeams& seams) {
    return std::make_unique<KorvexView>(
        game,
        [&player](const Board*, const ThinkOptions*, ThinkingThread::Deliver d) {
            auto fake = std::make_unique<FakePlayer>();
            fake->deliver = std::move(d);
            player = fake.get();
            return fake;
        },
        seams);
}

class ViewTest : public ::testing::Test {
  protected:
    ViewTest() : board(InitialBoard()) {
        KorvexView::SetAnimationSpeed(0);
        // The test may choose how the Time Limit dialog is played once the window is built.
        WindowSeams seams = RecordedSeams(boxes, sounds);
        seams.timeLimitDriver = [this](TimeLimitDlg& dlg) {
            if (timeLimitDriver) timeLimitDriver(dlg);
        };
        view = MakeViewWithFakePlayer(game, player, seams);
        view->show();
        view->StartGameOnBoard();
    }
    ~ViewTest() override { KorvexView::SetAnimationSpeed(150); }

    // A new game on the given position, the user to move unless first says otherwise.
    void Start(const std::string& pieces, Side first = Side::User) {
        board = MakeBoard(pieces);
        game.NewGame(false, first);
    }
    QPoint At(int s) const { return view->SquareCentre(s); }
    // Lifts the piece on path[0] and drops it on each later square in turn, as a user does:
    // a drag to the first landing, then a click on each further one.
    void Enter(const std::string& path) {
        QTest::mouseMove(view.get(), At(Sq(path[0])));
        QTest::mousePress(view.get(), Qt::LeftButton, {}, At(Sq(path[0])));
        QTest::mouseMove(view.get(), At(Sq(path[1])));
        QTest::mouseRelease(view.get(), Qt::LeftButton, {}, At(Sq(path[1])));
        for (std::size_t i = 2; i < path.size(); ++i) Click(Sq(path[i]));
    }
    void Click(int s) { QTest::mouseClick(view.get(), Qt::LeftButton, {}, At(s)); }
    void Reply(const std::string& move) {
        player->Deliver(move);
        QCoreApplication::sendPostedEvents(view.get());
    }
    // Two rounds from the start (c3-d4 d6-c5, g3-h4 f6-g5): the positions after each answer.
    std::pair<Board, Board> PlayTwoRounds() {
        Enter(PathOf({21, 17}));
        Reply(PathOf({9, 13}));
        const Board first = board;
        Enter(PathOf({23, 19}));
        Reply(PathOf({10, 15}));
        return {first, board};
    }
    QString Title() const { return view->window()->windowTitle(); }
    static int Sq(char c) { return static_cast<std::uint8_t>(c); }

    Board board;
    CGame game{board};
    RecordingSoundPlayer sounds;
    ScriptedMessageBoxes boxes;
    // Plays the user in the Time Limit dialog; none leaves it open, which cancels it.
    TimeLimitDlgDriver timeLimitDriver;
    FakePlayer* player = nullptr;
    std::unique_ptr<KorvexView> view;
};
