// A whole game against the real computer player at the lowest level, moves entered by mouse.
#include <random>

#include "ViewTestSupport.h"
#include "rules/MoveListing.h"
#include "tests/support/MessageBoxDoubles.h"
#include "tests/support/SoundDoubles.h"

TEST(WholeGame, PlaysToTheResultBox) {
    // The window's move animation is set to zero so each move is shown at once and the loop below
    // never waits on it.
    KorvexView::SetAnimationSpeed(0);
    RecordingSoundPlayer sounds;
    ScriptedMessageBoxes boxes;
    Board board = InitialBoard();
    CGame game(board);
    KorvexView view(
        game,
        [](const Board* b, const ThinkOptions* o, ThinkingThread::Deliver d) {
            // A real thinking-thread player takes the computer's side here, so every reply comes
            // from an actual search rather than a script.
            return MakeThinkingThreadPlayer(b, o, std::move(d), 7u);
        },
        RecordedSeams(boxes, sounds));
    view.show();
    view.StartGameOnBoard();
    view.OnCommand(ID_LEVEL_1);
    // A fixed seed gives the same sequence of user move choices on every run.
    std::mt19937 random(11);
    int userMoves = 0;
    // The loop ends at the first message box, which is the result, or after 400 user moves; the
    // size check after the loop then reports how many moves were played.
    while (boxes.Calls().empty() && userMoves < 400) {
        ASSERT_TRUE(view.HumanToMove());
        const std::vector<MovePath> moves = LegalMoves(board, Side::User);
        ASSERT_FALSE(moves.empty());
        // The remainder picks any legal move with equal chance; with 7 legal moves the index falls
        // in 0 to 6.
        const MovePath& move = moves[random() % moves.size()];
        // Press on the first square and release on the second makes the drag, and each further
        // square of a multiple capture is a separate click.
        QTest::mousePress(&view, Qt::LeftButton, {}, view.SquareCentre(move.squares[0]));
        QTest::mouseRelease(&view, Qt::LeftButton, {}, view.SquareCentre(move.squares[1]));
        for (int i = 2; i < move.count; ++i)
            QTest::mouseClick(&view, Qt::LeftButton, {}, view.SquareCentre(move.squares[i]));
        ++userMoves;
        ASSERT_FALSE(view.HumanToMove());
        // Waits up to 60 seconds until either the result box appears or the user is to move with
        // no reply still pending.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !boxes.Calls().empty() || (view.HumanToMove() && !view.AwaitingReply()); },
            60000));
    }
    ASSERT_EQ(boxes.Calls().size(), 1u) << "no result after " << userMoves << " moves";
    const QString text = boxes.Calls()[0].text;
    EXPECT_TRUE(text == "You Won!" || text == "You Lost!");
    EXPECT_EQ(boxes.Calls()[0].caption, "Korvex");
    EXPECT_EQ(view.window()->windowTitle(),
              text == "You Won!" ? "Korvex:    you won" : "Korvex:    you lost");
    // Each result has its own sound, and it must be the last one played.
    EXPECT_EQ(sounds.Played().back(), text == "You Won!" ? 157 : 158);
    EXPECT_GT(game.History().size(), 2u);
}
