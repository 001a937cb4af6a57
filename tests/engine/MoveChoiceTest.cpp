/*
 * Checks how the engine narrows root moves to a choice. ChooseCandidates turns per-iteration root
 * scores into the indexes of the moves still in the running. ScreenCandidates drops moves that
 * lose a man for nothing. DrawPlace turns a seed and a count into a place below that count.
 */
#include <set>

#include "EngineTestSupport.h"
#include "engine/classic/MoveChoice.h"

namespace {

using Indexes = std::vector<std::size_t>;

// One ChooseCandidates case: scores has a row of root-move scores per iteration, with the newest
// row last, and want lists the expected root indexes in ascending order.
struct ChoiceCase {
    const char* what;
    IterationScoreTable scores;
    int targetDepth;
    Score material;
    Indexes want;
};

TEST(ChooseCandidates, Rules) {
    const ChoiceCase cases[] = {
        {"best only", {{1, 3, 2}}, 2, 0, {1}},
        {"ties stay in root order", {{2, 1, 2}}, 2, 0, {0, 2}},
        {"best >= material: earlier iterations narrow while they agree",
         {{1, 3, 3, 2}, {0, 2, 2, 0}, {2, 2, 2, 1}},
         6,
         0,
         {1, 2}},
        {"best >= material: the first disagreeing iteration ends it, older ones unseen",
         {{5, 0, 0, 0}, {0, 1, 1, 0}, {2, 2, 2, 1}},
         6,
         0,
         {0, 1, 2}},
        {"best >= material: narrowing goes on below a narrowed iteration",
         {{0, 1, 9, 0}, {2, 2, 3, 0}, {2, 2, 2, 1}},
         6,
         0,
         {2}},
        {"best < material: the first iteration with a better score decides",
         {{0, 3, 2, 0}, {1, 1, 1, 1}, {1, 1, 1, 0}},
         6,
         2,
         {1, 2}},
        {"best < material: nearer iteration first",
         {{0, 3, 2, 0}, {2, 1, 1, 1}, {1, 1, 1, 0}},
         6,
         2,
         {0}},
        {"best < material: no better score anywhere", {{1, 0, 1}, {1, 1, 1}}, 6, 2, {0, 1, 2}},
        {"fallback to the previous iteration at deep levels", {{0, -1}, {-3, -2}}, 8, 0, {0}},
        {"no fallback below depth 8", {{0, -1}, {-3, -2}}, 6, 0, {1}},
        {"no fallback when the previous one is no better", {{-2, -4}, {-3, -2}}, 8, 0, {1}},
        {"no fallback when best reaches the material", {{5, 0}, {0, 1}}, 8, 0, {1}},
    };
    // The second argument is the index of the newest row. For example, the fallback case at depth
    // 8 with newest row {-3, -2} gives index 0, because the previous row {0, -1} rates it higher;
    // at depth 6 the same table gives {1}.
    for (const auto& c : cases)
        EXPECT_EQ(ChooseCandidates(c.scores, c.scores.size() - 1, c.targetDepth, c.material),
                  c.want)
            << c.what;
}

// A plain two-square move with no captures, so cases can name candidates by their squares.
MovePath Step(int from, int to) {
    MovePath p;
    p.count = 2;
    p.squares[0] = static_cast<std::uint8_t>(from);
    p.squares[1] = static_cast<std::uint8_t>(to);
    return p;
}

// The list is edited in place. A move that loses a man to an immediate capture is removed wherever
// it stands, but it is kept when nothing else is left or when the capture is answered by a
// recapture.
TEST(ScreenCandidates, DropsAGiveawayUnlessItIsTheLastOne) {
    // 9-14 lets the user man on 18 take it; 9-13 is safe.
    const Board lone = BoardWith({{9, OpponentMan}, {18, UserMan}});
    // With men on 2 and 6 the user's capture ends on 9 and the man on 6 takes back.
    const Board covered =
        BoardWith({{2, OpponentMan}, {6, OpponentMan}, {9, OpponentMan}, {18, UserMan}});
    // board is a pointer so that the cases share the two boards above.
    struct Case {
        const char* what;
        const Board* board;
        std::vector<MovePath> candidates, want;
    } cases[] = {
        {"giveaway first", &lone, {Step(9, 14), Step(9, 13)}, {Step(9, 13)}},
        {"giveaway last", &lone, {Step(9, 13), Step(9, 14)}, {Step(9, 13)}},
        {"only candidate stays", &lone, {Step(9, 14)}, {Step(9, 14)}},
        {"taken back: stays", &covered, {Step(9, 14), Step(9, 13)}, {Step(9, 14), Step(9, 13)}},
    };
    for (auto& c : cases) {
        ScreenCandidates(c.candidates, *c.board);
        EXPECT_EQ(c.candidates, c.want) << c.what;
    }
}

TEST(ScreenCandidates, TwoGiveawaysLeaveTheLast) {
    const Board b = BoardWith({{9, OpponentMan}, {18, UserMan}, {10, OpponentMan}, {19, UserMan}});
    // 9-14 and 10-15 each lose a man for nothing.
    std::vector<MovePath> candidates = {Step(9, 14), Step(10, 15)};
    ScreenCandidates(candidates, b);
    EXPECT_EQ(candidates, std::vector<MovePath>{Step(10, 15)});
}

// Over 60 consecutive seeds, a seed must give the same place each time, a count of 1 must give 0,
// and a count of 3 must reach each of 0, 1 and 2.
TEST(DrawPlace, SameSecondSamePlaceAndEveryPlaceReachable) {
    std::set<std::size_t> seen;
    for (unsigned seed = 1700000000; seed < 1700000060; ++seed) {
        EXPECT_EQ(DrawPlace(seed, 5), DrawPlace(seed, 5));
        EXPECT_EQ(DrawPlace(seed, 1), 0u);
        seen.insert(DrawPlace(seed, 3));
    }
    EXPECT_EQ(seen, (std::set<std::size_t>{0, 1, 2}));
}

}  // namespace
