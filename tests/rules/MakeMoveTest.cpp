/*
 * Checks move application on a list of cases, each a board, a path, the moving side and the board
 * expected afterwards. Every case is played two ways: ApplyMove on the whole board, and
 * RemoveCapturedPieces after the moving piece has already been put on its last square by hand.
 * Both must give the same board. A last test checks that paths with no jump leave the board
 * unchanged.
 */
#include <gtest/gtest.h>

#include "RulesTestSupport.h"
#include "rules/MakeMove.h"

namespace {

// One move to play: the board before it, the squares the piece visits in order, the side that
// moves, and the exact board expected after.
struct MakeCase {
    const char* name;
    Board before;
    Squares path;
    Side side;
    Board after;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const MakeCase& c, std::ostream* os) {
    *os << c.name;
}

class MakeMove : public ::testing::TestWithParam<MakeCase> {};

TEST_P(MakeMove, ApplyMoveAndRemoveCapturedPiecesAgree) {
    const MakeCase& c = GetParam();
    const MovePath path = PathOf(c.path);
    Board applied = c.before;
    ApplyMove(applied, path, c.side);
    EXPECT_EQ(applied, c.after);

    // The window's way: the piece already stands (promoted) on the last square.
    Board placed = c.before;
    // Emptying the first square before writing the last keeps the piece when a path ends where it
    // began, as in KingTakesFourAndEndsOnItsStart. Copying the last square from the expected board
    // supplies any promotion already made.
    placed[path.first()] = Empty;
    placed[path.last()] = c.after[path.last()];
    RemoveCapturedPieces(path, placed);
    EXPECT_EQ(placed, c.after);
}

const MakeCase kMakeCases[] = {
    {"ManStep", BoardWith({{UserMan, {22}}}), {22, 17}, Side::User, BoardWith({{UserMan, {17}}})},
    {"ManStepPromotes",
     BoardWith({{UserMan, {5}}}),
     {5, 1},
     Side::User,
     BoardWith({{UserKing, {1}}})},
    {"OpponentStepPromotes",
     BoardWith({{OpponentMan, {25}}}),
     {25, 30},
     Side::Opponent,
     BoardWith({{OpponentKing, {30}}})},
    {"KingLongStep",
     BoardWith({{UserKing, {28}}, {OpponentMan, {0}}}),
     {28, 3},
     Side::User,
     BoardWith({{UserKing, {3}}, {OpponentMan, {0}}})},
    {"ManDoubleCapture",
     BoardWith({{UserMan, {29}}, {OpponentMan, {25, 17, 5}}}),
     {29, 22, 13},
     Side::User,
     BoardWith({{UserMan, {13}}, {OpponentMan, {5}}})},
    {"PromotesThenTakesWithLongStep",
     BoardWith({{OpponentMan, {21}}, {UserMan, {25, 26, 11}}}),
     {21, 30, 19},
     Side::Opponent,
     BoardWith({{OpponentKing, {19}}, {UserMan, {11}}})},
    {"ManPassingItsFarRowEndsAsKing",
     BoardWith({{UserMan, {9}}, {OpponentMan, {6, 7}}}),
     {9, 2, 11},
     Side::User,
     BoardWith({{UserKing, {11}}})},
    {"KingTakesFourAndEndsOnItsStart",
     BoardWith({{OpponentKing, {19}}, {UserMan, {8, 10, 16, 23}}}),
     {19, 1, 12, 30, 19},
     Side::Opponent,
     BoardWith({{OpponentKing, {19}}})},
    // The king passes 9 on its first step and comes to rest there at the end.
    {"KingEndsOnASquareItPassedEarlier",
     BoardWith({{UserKing, {1, 2}}, {OpponentKing, {11, 22, 26}}, {OpponentMan, {13, 14, 20, 21}}}),
     {2, 16, 25, 18, 9},
     Side::User,
     BoardWith({{UserKing, {1, 9}}, {OpponentKing, {11, 26}}, {OpponentMan, {20}}})},
};

INSTANTIATE_TEST_SUITE_P(Rules, MakeMove, ::testing::ValuesIn(kMakeCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// An empty path, a single square and a one-square step have no jumped square, so the men on 17, 13
// and 14 must all stay.
TEST(RemoveCapturedPieces, ShortOrPlainPathsChangeNothing) {
    const Board board = BoardWith({{UserMan, {17}}, {OpponentMan, {13, 14}}});
    for (const Squares& squares : {Squares{}, Squares{17}, Squares{22, 17}}) {
        Board b = board;
        RemoveCapturedPieces(PathOf(squares), b);
        EXPECT_EQ(b, board) << squares.size();
    }
}

}  // namespace
