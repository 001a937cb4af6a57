// One think driven directly, without the thread: root list, levels, time limit, Conserve Memory.
#include <memory>
#include <set>

#include "EngineTestSupport.h"
#include "engine/classic/MoveChoice.h"
#include "engine/classic/Think.h"
#include "rules/MoveListing.h"

namespace {

using namespace std::chrono_literals;

class ThinkTest : public ::testing::Test {
  protected:
    ThinkTest() {
        context.stop = &stop;
        stop.SetClock([this] { return clock ? clock() : now; });
        context.clockSeconds = [this] { return seconds; };
        context.seed = 1u;
        context.onIteration = [this](const IterationReport& r) {
            depths.push_back(r.depth);
            scores.push_back(r.scores);
            if (afterIteration) afterIteration(r);
        };
        context.onEnd = [this](const ThinkSummary& s) { summary = s; };
    }
    std::optional<std::string> Think(const Board& b) { return ThinkMove(*st, b, options, context); }

    std::unique_ptr<SearchState> st = std::make_unique<SearchState>();
    ThinkOptions options;
    ThinkContext context;
    std::int64_t seconds = 1000;
    SearchStop stop;
    SearchStop::Clock::time_point now{};
    std::function<SearchStop::Clock::time_point()> clock;  // instead of now when set
    std::vector<int> depths;
    IterationScoreTable scores;
    ThinkSummary summary;
    std::function<void(const IterationReport&)> afterIteration;
};

const Board Small = BoardOf("B:W21,22,23,26:B2,3,6,10");

TEST_F(ThinkTest, RootListHoldsEveryMoveBeyondForty) {
    const Board kings = BoardOf("B:W32:BK1,K4,K13,K16,K19,K29,K10,K23");
    const auto root = BuildRootList(*st, kings);
    EXPECT_GT(root.size(), 40u);
    EXPECT_EQ(root, LegalMoves(kings, Side::Opponent));
}

TEST_F(ThinkTest, NoMoveAndOneMoveNeedNoSearch) {
    EXPECT_EQ(Think(BoardOf("B:W21:B")), std::string());
    // The man on h8 (square 3) has one step: 3 -> 7.
    EXPECT_EQ(Think(BoardOf("B:W29:B4")), std::string({3, 7}));
    EXPECT_TRUE(depths.empty());
    EXPECT_EQ(st->nodes, 0u);
}

TEST_F(ThinkTest, LevelsSetTheIterations) {
    options.searchDepth = 2;
    ASSERT_TRUE(Think(Small));
    EXPECT_EQ(depths, std::vector<int>{2});
    depths.clear();
    options.searchDepth = 14;
    // A level changed during a think counts from the next think on.
    afterIteration = [this](const IterationReport&) { options.searchDepth = 4; };
    ASSERT_TRUE(Think(Small));
    EXPECT_EQ(depths, (std::vector<int>{2, 4, 6, 8, 10, 12, 14}));
}

TEST_F(ThinkTest, TimeLimitIsReadBetweenIterations) {
    options.searchDepth = 14;
    options.timeLimitOn = true;
    options.timeLimitSeconds = 1;
    // The clock moves on one second during every iteration.
    afterIteration = [this](const IterationReport&) { now += 1s; };
    ASSERT_TRUE(Think(Small));
    EXPECT_EQ(depths, std::vector<int>{2});
    EXPECT_EQ(summary.ended, SearchStop::Reason::TimeUp);
    depths.clear();
    options.timeLimitSeconds = 3;
    ASSERT_TRUE(Think(Small));
    EXPECT_EQ(depths, (std::vector<int>{2, 4, 6}));
    depths.clear();
    // Switched off during the think: takes effect at once.
    afterIteration = [this](const IterationReport&) {
        now += 1s;
        options.timeLimitOn = false;
    };
    options.searchDepth = 8;
    ASSERT_TRUE(Think(Small));
    EXPECT_EQ(depths, (std::vector<int>{2, 4, 6, 8}));
    EXPECT_EQ(summary.ended, SearchStop::Reason::None);
}

// Kings on both sides: the deeper iterations take millions of nodes.
const Board Kings = BoardOf("B:WKa1,Kc1,Ke1,Kg1,c3:BKb8,Kd8,Kf8,Kh8,f6");

TEST_F(ThinkTest, TimeRunningOutInsideAnIterationChoosesFromTheFinishedOnes) {
    options.searchDepth = 14;
    options.timeLimitOn = true;
    options.timeLimitSeconds = 5;
    int looks = 0;
    afterIteration = [&](const IterationReport& r) {
        if (r.depth == 4) clock = [&] { return now + (++looks > 2 ? 5s : 0s); };
    };
    const auto move = Think(Kings);
    ASSERT_TRUE(move);
    EXPECT_EQ(depths, (std::vector<int>{2, 4}));
    EXPECT_EQ(summary.ended, SearchStop::Reason::TimeUp);
    EXPECT_EQ(summary.depth, 4);
    // The choice the rules make from the two finished iterations (level 7, same seed).
    std::vector<MovePath> candidates;
    const auto root = LegalMoves(Kings, Side::Opponent);
    for (std::size_t j : ChooseCandidates(scores, 1, 14, MaterialBalance(Kings)))
        candidates.push_back(root[j]);
    ScreenCandidates(candidates, Kings);
    EXPECT_EQ(*move, PathToString(candidates[DrawPlace(1u, candidates.size())]));
}

TEST_F(ThinkTest, MoveNowWaitsForTheFirstIterationOnly) {
    options.searchDepth = 14;
    stop.RequestMoveNow();  // before the think has begun
    ASSERT_TRUE(Think(Kings));
    EXPECT_EQ(depths, std::vector<int>{2});
    EXPECT_EQ(summary.ended, SearchStop::Reason::MoveNow);
}

TEST_F(ThinkTest, ConserveMemoryEmptiesTheTableAfterEachRootMoveOfTheLastIteration) {
    options.searchDepth = 6;
    options.conserveMemory = false;
    const auto kept = Think(Small);
    EXPECT_GT(st->table.EntryCount(), 0u);
    st->table.ClearPositionTable();
    options.conserveMemory = true;
    const auto conserved = Think(Small);
    EXPECT_EQ(st->table.EntryCount(), 0u);
    ASSERT_TRUE(kept && conserved);
}

TEST_F(ThinkTest, CancelGivesNothingWhereverItComes) {
    options.searchDepth = 14;
    afterIteration = [this](const IterationReport&) { stop.RequestCancel(); };
    EXPECT_EQ(Think(Small), std::nullopt);
    EXPECT_EQ(depths, std::vector<int>{2});
    EXPECT_EQ(summary.ended, SearchStop::Reason::Cancelled);
    // Inside an iteration: the clock (looked at with a limit set) raises it at its third look.
    stop.ClearRequests();
    depths.clear();
    options.timeLimitOn = true;
    options.timeLimitSeconds = 600;
    int looks = 0;
    afterIteration = [&](const IterationReport& r) {
        if (r.depth == 4)
            clock = [&] {
                if (++looks == 3) stop.RequestCancel();
                return now;
            };
    };
    EXPECT_EQ(Think(Kings), std::nullopt);
    EXPECT_EQ(depths, (std::vector<int>{2, 4}));
    EXPECT_EQ(summary.ended, SearchStop::Reason::Cancelled);
}

TEST_F(ThinkTest, TheDrawFollowsTheSeed) {
    // Every move is as good as another at depth 2 here, so the draw decides.
    const Board open = InitialBoard();
    options.searchDepth = 2;
    context.seed.reset();
    const auto first = Think(open);
    const auto again = Think(open);
    EXPECT_EQ(first, again);  // same second, same candidates
    std::set<std::string> answers;
    for (seconds = 0; seconds < 40; ++seconds) answers.insert(*Think(open));
    EXPECT_GT(answers.size(), 1u);
}

}  // namespace
