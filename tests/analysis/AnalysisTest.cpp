#include <gtest/gtest.h>

#include "analysis/MasterAnalyst.h"
#include "analysis/ReviewText.h"

namespace {

Position At(const std::string& text) {
    std::string error;
    const auto p = ParsePosition(text, error);
    EXPECT_TRUE(p) << error;
    return *p;
}

std::optional<Analysis> AnalyseAt(const std::string& text, bool normalGame = true, int depth = 8) {
    MasterAnalyst analyst;
    SearchStop stop;
    return analyst.Analyse(At(text), GameTypeOf(normalGame), AnalysisBudget{0, depth}, stop);
}

struct KnownCase {
    const char* name;
    const char* position;
    int sign;          // of the score, White's side
    const char* best;  // the first move of the line; empty: any
};

class KnownPosition : public ::testing::TestWithParam<KnownCase> {};

// The score is White's whichever side moves, and the line starts with the move that wins.
TEST_P(KnownPosition, HasItsSignAndBestMove) {
    const KnownCase& c = GetParam();
    const Position p = At(c.position);
    const auto a = AnalyseAt(c.position);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->score > 0 ? 1 : a->score < 0 ? -1 : 0, c.sign);
    ASSERT_FALSE(a->line.empty());
    if (*c.best) {
        EXPECT_EQ(MoveText(a->line.front(), p.board), c.best);
    }
    if (!a->decided) {
        EXPECT_EQ(a->depth, 8);
    }
    EXPECT_GT(a->nodes, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Analysis, KnownPosition,
    ::testing::Values(
        // Of two captures, the one that takes two men (and runs to be crowned) wins.
        KnownCase{"WhiteTakesTwo", "W:Wc3,e3:Bd4,b6,h8", 1, "e3:c5:a7"},
        // The same men with Black to move: Black's capture wins for Black.
        KnownCase{"BlackTakesFirst", "B:Wc3,e3:Bd4,b6,h8", -1, "d4:f2"},
        // A man ahead in a quiet position.
        KnownCase{"ManAhead", "W:Wa1,c1,e1,g3:Bb8,h8", 1, ""}),
    [](const auto& param) { return std::string(param.param.name); });

// The Master answers a single move without a score: the analysis plays it through and scores
// what follows, the forced move first in the line.
TEST(Analysis, ForcedMoveIsPlayedThrough) {
    const Position p = At("W:Wc3,a1:Bd4,f6,b8,d8");
    const auto a = AnalyseAt("W:Wc3,a1:Bd4,f6,b8,d8");
    ASSERT_TRUE(a);
    ASSERT_GE(a->line.size(), 2u);
    EXPECT_EQ(MoveText(a->line.front(), p.board), "c3:e5:g7");
    EXPECT_GT(a->depth, 0);
}

// No move: the ordinary game is lost for the side to move, the reverse game won.
TEST(Analysis, NoMoveDecidesTheGame) {
    const auto normal = AnalyseAt("W:Wa1:Bb2,c3,h8", true);
    ASSERT_TRUE(normal);
    EXPECT_TRUE(normal->decided);
    EXPECT_EQ(normal->score, -AnalysisDecided);
    EXPECT_EQ(ScoreText(*normal), "-#0");
    const auto reverse = AnalyseAt("W:Wa1:Bb2,c3,h8", false);
    ASSERT_TRUE(reverse);
    EXPECT_EQ(reverse->score, AnalysisDecided);
}

// A cancel raised before the think begins leaves nothing to report.
TEST(Analysis, CancelledBeforeTheFirstIterationGivesNothing) {
    MasterAnalyst analyst;
    SearchStop stop;
    stop.RequestCancel();
    EXPECT_FALSE(analyst.Analyse(Position{InitialBoard(), Side::User}, GameType::Normal,
                                 AnalysisBudget{}, stop));
}

TEST(Analysis, ScoresReadInMen) {
    EXPECT_EQ(ScoreText(125, false, 0), "+1.25");
    EXPECT_EQ(ScoreText(-40, false, 0), "-0.40");
    EXPECT_EQ(ScoreText(0, false, 0), "0.00");
    EXPECT_EQ(ScoreText(AnalysisDecided, true, 12), "+#12");
}

TEST(Analysis, LineReadsInTheMoveListsNotation) {
    const Position start{InitialBoard(), Side::User};
    const auto first = ParseMoveText("c3-d4");
    const auto second = ParseMoveText("f6-g5");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(LineText(start, {*first, *second}), "c3-d4 f6-g5");
}

}  // namespace
