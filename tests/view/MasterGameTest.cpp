// The Master level and Hint in the window against the real thinking thread.
#include "ViewTestAccess.h"
#include "ViewTestSupport.h"
#include "rules/MoveListing.h"

namespace {

// Plays Hint and the Master level in the window against a real thinking thread, once for an
// ordinary game and once for a reverse one. The fixture builds a view with a thinking-thread
// player, turns animation off, starts the game, picks the game type and level 8, and shortens the
// Hint's think to 100 ms. Each round takes the Hint's move, enters it by hand, forces the
// computer's answer with Move Now, and checks that the answer was legal from the position before
// it.
bool IsLegalFor(const Board& board, Side side, const std::string& move) {
    for (const MovePath& m : LegalMoves(board, side))
        if (PathToString(m) == move) return true;
    return false;
}

// Reads a square index from a path string, which stores one char per square.
int Sq(char c) {
    return static_cast<std::uint8_t>(c);
}

class MasterInTheWindow : public ::testing::TestWithParam<bool> {
  protected:
    MasterInTheWindow()
        : board(InitialBoard()),
          view(
              game,
              [](const Board* b, const ThinkOptions* o, ThinkingThread::Deliver d) {
                  return MakeThinkingThreadPlayer(b, o, std::move(d), 3u);
              },
              RecordedSeams(boxes, sounds)) {
        KorvexView::SetAnimationSpeed(0);
        view.show();
        view.StartGameOnBoard();
        view.OnCommand(GetParam() ? ID_NORMAL_GAME : ID_REVERSE_GAME);
        view.OnCommand(ID_LEVEL_8);
        KorvexViewTestAccess::SetHintMilliseconds(view, 100);
    }
    ~MasterInTheWindow() override { KorvexView::SetAnimationSpeed(150); }

    RecordingSoundPlayer sounds;
    ScriptedMessageBoxes boxes;
    // Members are built in declaration order, so board exists before game takes it, and game,
    // boxes and sounds exist before the view takes them.
    Board board;
    CGame game{board};
    KorvexView view;
};

// The user takes the Hint's move; the Master answers (Move Now keeps the test short, and shows
// that it reaches the Master's search).
TEST_P(MasterInTheWindow, HintsAMoveOfTheUsersAndAnswersIt) {
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(view.HumanToMove());
        view.OnCommand(ID_HINT);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view.HintPath().empty(); }, 30000));
        const std::string hint = view.HintPath();
        ASSERT_TRUE(IsLegalFor(board, Side::User, hint));

        QTest::mousePress(&view, Qt::LeftButton, {}, view.SquareCentre(Sq(hint[0])));
        EXPECT_TRUE(view.HintPath().empty());
        // The first landing completes the drag; each later landing is entered with a click.
        QTest::mouseRelease(&view, Qt::LeftButton, {}, view.SquareCentre(Sq(hint[1])));
        for (std::size_t i = 2; i < hint.size(); ++i)
            QTest::mouseClick(&view, Qt::LeftButton, {}, view.SquareCentre(Sq(hint[i])));
        ASSERT_TRUE(view.AwaitingReply());
        const Board before = board;
        view.OnCommand(ID_MOVE_NOW);
        // A message box also ends the wait, so a game that ends early fails the next check instead
        // of timing out.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return view.HumanToMove() || !boxes.Calls().empty(); }, 30000));
        ASSERT_TRUE(view.HumanToMove());
        EXPECT_TRUE(IsLegalFor(before, Side::Opponent, game.History().back().move));
    }
    EXPECT_EQ(game.History().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(BothGameTypes, MasterInTheWindow, ::testing::Values(true, false),
                         [](const auto& param) { return param.param ? "Ordinary" : "Reverse"; });

}  // namespace
