// The solved values: each follows from its moves' values (checked with the rules' generator, not
// the solver's own moves), and known endings come out as the theory of the game has them.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <string>

#include "endgame/EndgameBuild.h"
#include "endgame/EndgameMoves.h"
#include "endgame/EndgameSolver.h"
#include "endgame/EndgameTables.h"
#include "rules/MakeMove.h"
#include "rules/MoveListing.h"
#include "rules/Notation.h"

namespace endgame {
namespace {

constexpr GameType Normal = GameType::Normal, Reverse = GameType::Reverse;

const TableSet& Solved(GameType type, int pieces) {
    static TableSet sets[2][5];
    static bool done[2][5] = {};
    TableSet& set = sets[IsNormal(type) ? 0 : 1][pieces];
    if (!done[IsNormal(type) ? 0 : 1][pieces]) {
        BuildOptions options;
        options.pieces = pieces;
        BuildGame(type, options, set);
        done[IsNormal(type) ? 0 : 1][pieces] = true;
    }
    return set;
}

std::uint8_t ValueIn(const TableSet& set, const Pieces4& p, GameType type) {
    const Material m = MaterialOf(p);
    if (m.User() == 0) return IsNormal(type) ? LossValue(0) : WinValue(0);
    return (*set.Find(m))[IndexOf(m, p)];
}

// The value a position must have given its children: in-material children with their uncapped
// distances from `raw`, conversions as one ply whatever their own distance.
std::uint8_t FromMoves(const Pieces4& p, GameType type, const TableSet& raw, const TableSet& solved,
                       int limit) {
    const Board board = BoardOf(p);
    const auto moves = LegalMoves(board, Side::User);
    if (moves.empty()) return IsNormal(type) ? LossValue(0) : WinValue(0);
    const Material here = MaterialOf(p);
    int win = INT_MAX, loss = -1;
    bool draw = false;
    for (const MovePath& move : moves) {
        Board after = board;
        ApplyMove(after, move, Side::User);
        const Pieces4 child = Turned(PiecesOf(after));
        const bool inside = MaterialOf(child) == here.Mirror();
        const std::uint8_t v = ValueIn(inside ? raw : solved, child, type);
        const int plies = inside ? PliesOf(v) + 1 : 1;
        if (IsLoss(v))
            win = std::min(win, plies);
        else if (IsWin(v))
            loss = std::max(loss, plies);
        else
            draw = true;
    }
    if (win != INT_MAX) return win <= limit + 1 ? WinValue(win) : DrawValue;
    if (draw || loss > limit + 1) return DrawValue;
    return LossValue(loss);
}

// Over every position of m and its mirror. With three pieces against a lone king, a strong move
// made with the lone king on a1-h8 leads to the next value of the long diagonal count, which the
// tables do not keep: those positions are left out.
void CheckConsistent(const Material& m, GameType type, const TableSet& solved, int stride = 1) {
    const auto pair = SolvePair(m, type, solved, nullptr, false);
    ASSERT_TRUE(pair);
    TableSet raw;
    raw.Put(m, pair->first);
    if (!(m == m.Mirror())) raw.Put(m.Mirror(), pair->second);
    const int limit = SearchLimit(m);
    for (const Material& side : {m, m.Mirror()}) {
        for (std::uint64_t i = 0; i < TableSize(side); i += static_cast<std::uint64_t>(stride)) {
            Pieces4 p;
            if (!PositionAt(side, i, p)) continue;
            if (side.User() == 3 && side.Opp() == 1 && (p.oppKings & LongDiagonalMask)) continue;
            const std::uint8_t expected = FromMoves(p, type, raw, solved, limit);
            ASSERT_EQ(int{ValueIn(raw, p, type)}, int{expected})
                << side.Code() << (IsNormal(type) ? " normal " : " reverse ")
                << PositionText({BoardOf(p), Side::User});
        }
    }
}

// Kings only, up to three against one: what the endings below need, solved in a blink.
const TableSet& KingsOnly(GameType type) {
    static TableSet sets[2];
    static bool done[2] = {};
    TableSet& set = sets[IsNormal(type) ? 0 : 1];
    if (!done[IsNormal(type) ? 0 : 1]) {
        for (const Material& m :
             {Material{0, 1, 0, 1}, Material{0, 2, 0, 1}, Material{0, 3, 0, 1}}) {
            auto pair = SolvePair(m, type, set);
            if (!(m == m.Mirror())) set.Put(m.Mirror(), std::move(pair->second));
            set.Put(m, std::move(pair->first));
        }
        done[IsNormal(type) ? 0 : 1] = true;
    }
    return set;
}

// Every third position, to stay quick.
TEST(EveryValueFollowsFromItsMoves, ThreeKingsAgainstOne) {
    CheckConsistent({0, 3, 0, 1}, Normal, KingsOnly(Normal), 3);
}

TEST(EveryValueFollowsFromItsMoves, ThreeKingsAgainstOneInTheReverseGame) {
    CheckConsistent({0, 3, 0, 1}, Reverse, KingsOnly(Reverse), 3);
}

// "Material1001Normal": the material's code and the game, the same on every run.
std::string MaterialAndGame(const testing::TestParamInfo<std::tuple<Material, GameType>>& param) {
    return "Material" + std::get<0>(param.param).Code() +
           (IsNormal(std::get<1>(param.param)) ? "Normal" : "Reverse");
}

class EveryValueFollowsFromItsMoves
    : public testing::TestWithParam<std::tuple<Material, GameType>> {};

TEST_P(EveryValueFollowsFromItsMoves, OverTheWholeMaterial) {
    const Material m = std::get<0>(GetParam());
    const GameType type = std::get<1>(GetParam());
    CheckConsistent(m, type, Solved(type, std::max(2, m.Pieces())));
}

INSTANTIATE_TEST_SUITE_P(
    Materials, EveryValueFollowsFromItsMoves,
    testing::Combine(testing::Values(Material{0, 1, 0, 1}, Material{1, 0, 1, 0},
                                     Material{1, 0, 0, 1}, Material{0, 2, 0, 1},
                                     Material{1, 1, 0, 1}, Material{2, 0, 0, 1},
                                     Material{1, 0, 1, 1}, Material{2, 0, 1, 0}),
                     testing::Values(Normal, Reverse)),
    MaterialAndGame);

Pieces4 ToMove(const std::string& text) {
    std::string error;
    const auto pos = ParsePosition(text, error);
    EXPECT_TRUE(pos) << error;
    const Pieces4 p = PiecesOf(pos->board);
    return pos->toMove == Side::User ? p : Turned(p);
}

std::string Text(std::uint8_t v) {
    if (v == DrawValue) return "draw";
    return (IsWin(v) ? "win " : "loss ") + std::to_string(PliesOf(v));
}

std::string Value(const std::string& text, GameType type = Normal) {
    const Pieces4 p = ToMove(text);
    const int pieces = std::popcount(p.Occupied());
    return Text(ValueIn(pieces <= 3 ? Solved(type, pieces) : KingsOnly(type), p, type));
}

struct Ending {
    const char* name;
    const char* position;
    GameType type;
    const char* value;  // for the side to move
};

class KnownEnding : public testing::TestWithParam<Ending> {};

TEST_P(KnownEnding, HasItsValue) {
    EXPECT_EQ(Value(GetParam().position, GetParam().type), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, KnownEnding,
    testing::Values(
        Ending{"KingTakesKing", "W:WKc1:BKd2", Normal, "win 1"},
        Ending{"KingTakesKingAndLosesTheReverseGame", "W:WKc1:BKd2", Reverse, "loss 1"},
        Ending{"KingAgainstKingFarApart", "W:WKc1:BKf8", Normal, "draw"},
        // A king in the corner with the other on its only diagonal must step into a capture.
        Ending{"KingShutInTheCorner", "W:WKa1:BKh8", Normal, "loss 2"},
        Ending{"KingShutInTheCornerWinsTheReverseGame", "W:WKa1:BKh8", Reverse, "win 2"},
        // Two kings cannot win against one that keeps to the long diagonal.
        Ending{"TwoKingsAgainstKingOnTheLongDiagonal", "W:WKc1,Ke1:BKd4", Normal, "draw"},
        // Three kings win when the lone king is off the long diagonal and they hold it (the
        // triangle): well within the strong side's 15 moves.
        Ending{"ThreeKingsHoldingTheLongDiagonal", "W:WKa1,Kc1,Ke1:BKh2", Normal, "win 18"},
        Ending{"LoneKingAgainstThreeKings", "B:WKa1,Kc1,Ke1:BKh2", Normal, "loss 19"},
        Ending{"ThreeKingsAgainstKingOnTheLongDiagonal", "W:WKa3,Kc1,Ke1:BKe5", Normal, "draw"},
        // The king takes the crowning square: the man is stuck and its side has no move.
        Ending{"KingBlocksTheCrown", "W:Wb6:BKh2", Normal, "loss 2"}),
    [](const testing::TestParamInfo<Ending>& p) { return p.param.name; });

// The material balances as the theory of the game has them, over every position in which
// neither side can capture, the stronger side to move.
double WinShare(const Material& m, GameType type, int onDiagonal) {
    const TableSet& set = m.Pieces() <= 3 ? Solved(type, m.Pieces()) : KingsOnly(type);
    double wins = 0, all = 0;
    for (std::uint64_t i = 0; i < TableSize(m); ++i) {
        Pieces4 p;
        if (!PositionAt(m, i, p) || UserCanCapture(p) || UserCanCapture(Turned(p))) continue;
        const bool diagonal = p.oppKings & LongDiagonalMask;
        if (onDiagonal >= 0 && diagonal != (onDiagonal == 1)) continue;
        all += 1;
        wins += IsWin(ValueIn(set, p, type)) ? 1 : 0;
    }
    return wins / all;
}

TEST(MaterialBalance, AgreesWithTheTheory) {
    EXPECT_LT(WinShare({0, 1, 0, 1}, Normal, -1), 0.01);  // king against king: a draw
    EXPECT_LT(WinShare({0, 2, 0, 1}, Normal, -1), 0.1);   // two kings against one: a draw
    EXPECT_EQ(WinShare({0, 3, 0, 1}, Normal, 0), 1.0);    // three against one off a1-h8: won
    EXPECT_LT(WinShare({0, 3, 0, 1}, Normal, 1), 0.15);   // ... on it, a draw but for traps
}

}  // namespace
}  // namespace endgame
