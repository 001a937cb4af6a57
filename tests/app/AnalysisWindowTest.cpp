// View > Analysis and Game > Review Game in the window: the panel follows the position shown and
// keeps off the computer's turn; the review marks the move list and its graph leads to a move.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QTest>
#include <memory>

#include "app/MainFrame.h"
#include "record/PdnRead.h"
#include "tests/support/RecordedSeams.h"
#include "tests/support/SoundDoubles.h"
#include "view/AnalysisPanel.h"
#include "view/CommandIds.h"
#include "view/ComputerPlayer.h"
#include "view/KorvexView.h"
#include "view/MoveListPanel.h"
#include "view/ReviewPanel.h"

namespace {

// A computer that never answers, so the computer's turn lasts.
class QuietPlayer : public ComputerPlayer {
  public:
    std::uint64_t StartComputerMove() override { return ++m_id; }
    std::uint64_t StartHint() override { return ++m_id; }
    void StopComputerMove() override {}
    void MoveNow() override {}

  private:
    std::uint64_t m_id = 0;
};

struct Window {
    Window() : board(InitialBoard()) {
        auto* view = new KorvexView(
            game,
            [](const Board*, const ThinkOptions*, ThinkingThread::Deliver) {
                return std::make_unique<QuietPlayer>();
            },
            RecordedSeams(sounds));
        frame = std::make_unique<MainFrame>(view, [](int) { return false; });
        view->StartGameOnBoard();
        frame->show();
    }
    KorvexView& View() const { return *frame->GetView(); }
    AnalysisPanel& Panel() const { return frame->AnalysisDocks().Analysis(); }
    // The panel has a report of the position it thinks on.
    bool Reported() const {
        Panel().Poll();
        return Panel().Shown().has_value();
    }

    RecordingSoundPlayer sounds;
    Board board;
    CGame game{board};
    std::unique_ptr<MainFrame> frame;
};

TEST(AnalysisWindow, FollowsThePositionAndKeepsOffTheComputersTurn) {
    Window w;
    EXPECT_FALSE(w.Panel().IsOn());  // off by default
    w.frame->ExecuteCommand(ID_ANALYSIS);
    EXPECT_TRUE(w.frame->ActionFor(ID_ANALYSIS)->isChecked());
    EXPECT_EQ(w.frame->ActionFor(ID_ANALYSIS)->shortcut(), QKeySequence("A"));
    EXPECT_TRUE(w.frame->findChild<QDockWidget*>("analysisDock")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Reported(); }, 20000));
    EXPECT_FALSE(w.Panel().LineText().isEmpty());
    EXPECT_TRUE(w.Panel().ScoreText().contains('.')) << w.Panel().ScoreText().toStdString();
    // The user moves: the computer's turn, on which the Master is not asked for analysis.
    const std::uint64_t before = w.Panel().Generation();
    w.View().OnLButtonDown(w.View().SquareCentre(21));
    w.View().OnLButtonUp(w.View().SquareCentre(17));
    ASSERT_TRUE(w.View().AwaitingReply());
    EXPECT_FALSE(w.Panel().Thinking());
    EXPECT_FALSE(w.Panel().Shown());
    // Looking back at the start: thought on again, as a new position.
    w.game.ShowEntry(0);
    EXPECT_GT(w.Panel().Generation(), before);
    EXPECT_TRUE(w.Panel().Thinking());
    w.frame->ExecuteCommand(ID_ANALYSIS);
    EXPECT_FALSE(w.Panel().IsOn());
    EXPECT_FALSE(w.Panel().Thinking());
}

TEST(AnalysisWindow, ClickOnTheLineDrawsItWithoutTouchingTheGame) {
    Window w;
    w.frame->ExecuteCommand(ID_ANALYSIS);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Reported(); }, 20000));
    const auto history = w.game.History();
    auto* overlay = w.View().findChild<QWidget*>("lineOverlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    w.Panel().ToggleLine();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(w.game.History(), history);
    EXPECT_EQ(w.game.Shown(), 0u);
    w.Panel().ToggleLine();
    EXPECT_FALSE(overlay->isVisible());
}

// White's sixth move gives a man away; the Master's moves otherwise.
constexpr const char* PlantedBlunder =
    "1. e3-f4 d6-c5 2. g3-h4 b6-a5 3. f2-e3 f6-g5 4. h4:f6 g7:e5:g3 5. h2:f4 e7-f6\n"
    "6. f4-g5 f6:h4 7. c3-b4 a5:c3 8. b2:d4:b6 a7:c5 *\n";

// The planted game on the window's board, its last position shown; moves: its moves as paths.
void LoadPlantedBlunder(CGame& game, std::vector<std::string>& moves) {
    std::string error;
    const auto games = ReadPdnText(PlantedBlunder, error);
    ASSERT_TRUE(games) << error;
    moves.clear();
    for (const MovePath& m : games->front().moves) moves.push_back(PathToString(m));
    ASSERT_TRUE(game.LoadGame(InitialBoard(), Side::User, moves, Outcome::None));
}

TEST(AnalysisWindow, ReviewMarksTheBlunderAndItsGraphLeadsToAMove) {
    Window w;
    std::vector<std::string> moves;
    ASSERT_NO_FATAL_FAILURE(LoadPlantedBlunder(w.game, moves));
    ReviewPanel& review = w.frame->AnalysisDocks().Review();
    review.SetDepthPerPosition(8);
    w.frame->ExecuteCommand(ID_REVIEW_GAME);
    EXPECT_TRUE(w.frame->MoveListShown());
    EXPECT_FALSE(w.frame->ActionFor(ID_REVIEW_GAME)->isEnabled());  // while it runs
    ASSERT_TRUE(QTest::qWaitFor([&] { return review.Finished(); }, 30000));
    review.Poll();
    ASSERT_TRUE(review.Review());
    const MoveListPanel& list = *w.frame->MoveList();
    for (std::size_t i = 1; i <= moves.size(); ++i)
        EXPECT_EQ(list.CellText(i).endsWith("??"), i == 11) << i << list.CellText(i).toStdString();
    EXPECT_FALSE(list.CellText(3).contains('?'));
    // A click in the middle of the graph shows the position after the middle move.
    ReviewGraph& graph = review.Graph();
    const std::size_t middle = graph.EntryAt(QPoint(graph.width() / 2, graph.height() / 2));
    EXPECT_EQ(middle, moves.size() / 2);
    QTest::mouseClick(&graph, Qt::LeftButton, {}, QPoint(graph.width() / 2, 5));
    EXPECT_EQ(w.game.Shown(), middle);
}

TEST(AnalysisWindow, ReviewCancelLeavesNoMarks) {
    Window w;
    std::vector<std::string> moves;
    ASSERT_NO_FATAL_FAILURE(LoadPlantedBlunder(w.game, moves));
    ReviewPanel& review = w.frame->AnalysisDocks().Review();
    review.SetSecondsPerPosition(60);
    w.frame->ExecuteCommand(ID_REVIEW_GAME);
    review.Cancel();
    EXPECT_FALSE(review.Running());
    EXPECT_FALSE(review.Review());
    w.frame->UpdateCommandStates();
    EXPECT_TRUE(w.frame->ActionFor(ID_REVIEW_GAME)->isEnabled());
}

}  // namespace
