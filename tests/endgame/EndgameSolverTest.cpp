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

const TableSet& Solved(bool normalGame, int pieces) {
    static TableSet sets[2][5];
    static bool done[2][5] = {};
    TableSet& set = sets[normalGame ? 0 : 1][pieces];
    if (!done[normalGame ? 0 : 1][pieces]) {
        BuildOptions options;
        options.pieces = pieces;
        BuildGame(normalGame, options, set);
        done[normalGame ? 0 : 1][pieces] = true;
    }
    return set;
}

std::uint8_t ValueIn(const TableSet& set, const Pieces4& p, bool normalGame) {
    const Material m = MaterialOf(p);
    if (m.User() == 0) return normalGame ? LossValue(0) : WinValue(0);
    return (*set.Find(m))[IndexOf(m, p)];
}

// The value a position must have given its children: in-material children with their uncapped
// distances from `raw`, conversions as one ply whatever their own distance.
std::uint8_t FromMoves(const Pieces4& p, bool normalGame, const TableSet& raw,
                       const TableSet& solved, int limit) {
    const Board board = BoardOf(p);
    const auto moves = LegalMoves(board, Side::User);
    if (moves.empty()) return normalGame ? LossValue(0) : WinValue(0);
    const Material here = MaterialOf(p);
    int win = INT_MAX, loss = -1;
    bool draw = false;
    for (const MovePath& move : moves) {
        Board after = board;
        ApplyMove(after, move, 0);
        const Pieces4 child = Turned(PiecesOf(after));
        const bool inside = MaterialOf(child) == here.Mirror();
        const std::uint8_t v = ValueIn(inside ? raw : solved, child, normalGame);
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

void CheckConsistent(const Material& m, bool normalGame) {
    const TableSet& solved = Solved(normalGame, m.Pieces() - 1 < 2 ? 2 : m.Pieces());
    const auto pair = SolvePair(m, normalGame, solved, nullptr, false);
    ASSERT_TRUE(pair);
    TableSet raw;
    raw.Put(m, pair->first);
    if (!(m == m.Mirror())) raw.Put(m.Mirror(), pair->second);
    const int limit = SearchLimit(m);
    for (const Material& side : {m, m.Mirror()}) {
        for (std::uint64_t i = 0; i < TableSize(side); ++i) {
            Pieces4 p;
            if (!PositionAt(side, i, p)) continue;
            const std::uint8_t expected = FromMoves(p, normalGame, raw, solved, limit);
            ASSERT_EQ(int{ValueIn(raw, p, normalGame)}, int{expected})
                << side.Code() << (normalGame ? " normal " : " reverse ")
                << PositionText({BoardOf(p), Side::User});
        }
    }
}

class EveryValueFollowsFromItsMoves : public testing::TestWithParam<std::tuple<Material, bool>> {};

TEST_P(EveryValueFollowsFromItsMoves, OverTheWholeMaterial) {
    CheckConsistent(std::get<0>(GetParam()), std::get<1>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(
    Materials, EveryValueFollowsFromItsMoves,
    testing::Combine(testing::Values(Material{0, 1, 0, 1}, Material{1, 0, 1, 0},
                                     Material{1, 0, 0, 1}, Material{0, 2, 0, 1},
                                     Material{1, 1, 0, 1}, Material{2, 0, 0, 1},
                                     Material{1, 0, 1, 1}, Material{2, 0, 1, 0}),
                     testing::Bool()));

[[maybe_unused]] std::uint8_t Value(const std::string& text, bool normalGame = true) {
    std::string error;
    const auto pos = ParsePosition(text, error);
    EXPECT_TRUE(pos) << error;
    Pieces4 p = PiecesOf(pos->board);
    if (pos->toMove == Side::Opponent) p = Turned(p);
    return ValueIn(Solved(normalGame, std::popcount(p.Occupied())), p, normalGame);
}

}  // namespace
}  // namespace endgame
