// Games started from an arranged position with the computer to move, against the real thinking
// thread: it must search the position as the user left setup, colours already handed over.
#include "ViewTestSupport.h"
#include "tests/support/MessageBoxDoubles.h"
#include "tests/support/SoundDoubles.h"

namespace {

class SetupAgainstThread : public ::testing::Test {
  protected:
    SetupAgainstThread()
        : view(
              game,
              [](const Board* b, const ThinkOptions* o, ThinkingThread::Deliver d) {
                  return MakeThinkingThreadPlayer(b, o, std::move(d), 3u);
              },
              RecordedSeams(boxes, sounds)) {
        KorvexView::SetAnimationSpeed(0);
        view.show();
        view.StartGameOnBoard();
        view.OnCommand(ID_LEVEL_1);
        view.OnCommand(ID_ARRANGE_PIECES);
        view.OnCommand(ID_COMPUTER_FIRST);
    }
    ~SetupAgainstThread() override { KorvexView::SetAnimationSpeed(150); }
    // clicks: 1 red man, 2 green man
    void Place(int s, int clicks) {
        for (int i = 0; i < clicks; ++i)
            QTest::mouseClick(&view, Qt::LeftButton, {}, view.SquareCentre(s));
    }
    bool WaitForTurnOrResult() {
        return QTest::qWaitFor(
            [&] { return !boxes.Calls().empty() || (view.HumanToMove() && !view.AwaitingReply()); },
            30000);
    }

    RecordingSoundPlayer sounds;
    ScriptedMessageBoxes boxes;
    Board board = InitialBoard();
    CGame game{board};
    KorvexView view;
};

TEST_F(SetupAgainstThread, GreenUserAndTheComputerMovesTheRedMan) {
    Place(9, 1);   // red: the computer's once the user takes green
    Place(21, 2);  // green
    view.OnCommand(ID_HUMAN_GREEN);
    view.OnCommand(ID_ARRANGE_PIECES);
    ASSERT_TRUE(WaitForTurnOrResult());
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(board[9], Empty);
    EXPECT_TRUE(board[13] == OpponentMan || board[14] == OpponentMan);
    EXPECT_EQ(board[21], UserMan);
    EXPECT_EQ(game.History().size(), 2u);
}

TEST_F(SetupAgainstThread, ComputerWithoutPiecesHasNoMove) {
    Place(21, 1);
    Place(22, 1);
    view.OnCommand(ID_ARRANGE_PIECES);
    ASSERT_TRUE(WaitForTurnOrResult());
    ASSERT_EQ(boxes.Calls().size(), 1u);
    EXPECT_EQ(boxes.Calls()[0].text, "You Won!");
    EXPECT_EQ(sounds.Played().back(), 157);
    EXPECT_EQ(board, MakeBoard("m21 m22"));
}

}  // namespace
