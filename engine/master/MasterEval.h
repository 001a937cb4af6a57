// The Master level's judgement of a position: positional terms as well as material, a separate
// set of weights for the reverse game, and what it knows of endings with kings only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "rules/Board.h"
#include "rules/BoardSets.h"
#include "rules/Generate.h"
#include "rules/Side.h"

// Scores of the Master search are in hundredths of a man, from the side to move's view.
constexpr int MasterWin = 30000;
constexpr int MasterWinBound = MasterWin - 1000;  // scores beyond it are won or lost by force
constexpr int MasterKnownWin = 20000;  // a win the endgame table promises, less its plies

// Every term the evaluation weighs, each the side's value less the other side's. Terms that
// change with the stage of the game come in a pair: one weighted by the pieces on the board,
// one by the pieces gone, so a king is worth more the emptier the board.
enum MasterFeature : int {
    FeatMan,
    FeatKingMid,
    FeatKingEnd,
    FeatAdvanceMid,  // rows the men have advanced
    FeatAdvanceEnd,
    FeatCentreMen,       // men on the four centre squares
    FeatInnerMen,        // men on the twelve squares around them
    FeatGoldenGuard,     // men on the two back squares that guard promotion best (c1, e1)
    FeatCornerGuard,     // men on the other two back squares
    FeatKingMainRoad,    // kings on the long diagonal a1-h8
    FeatKingDoubles,     // kings on the two diagonals beside it (g1-a7, h2-b8)
    FeatMobility,        // men's steps and kings' free neighbours
    FeatRunaway,         // a man one step from promotion with its way open
    FeatNearRunaway,     // a man two steps away with a free path
    FeatBlockedMen,      // men that cannot step forward
    FeatTrappedKings,    // kings without a free neighbour
    FeatFlankImbalance,  // how lopsided the men stand between the two halves of the board
    FeatTradeDown,       // ahead in material, the fewer pieces the better
    FeatTempo,           // to move: a constant for the side to move
    FeatBackedMen,       // men that cannot be jumped from the front: both squares behind held
    // Men on each square a man can stand on (rows 7 to 1 of its own side, 28 squares), the
    // board's shape that the terms above describe only in broad bands.
    FeatManSquare,
    // The same squares again, weighed by the pieces gone: a square's worth as the board empties.
    FeatManSquareEnd = FeatManSquare + 28,
    // The men on the back row (a1, c1, e1, g1) as one pattern of sixteen, weighed by the pieces
    // on the board: which guards are kept matters together, not square by square.
    FeatBackRank = FeatManSquareEnd + 28,
    MasterFeatureCount = FeatBackRank + 16
};
// The first square a man can stand on: the promotion row (0 to 3) holds none.
constexpr int FirstManSquare = 4;

using MasterWeights = std::array<int, MasterFeatureCount>;
using MasterFeatures = std::array<int, MasterFeatureCount>;

// The weights of the ordinary and the reverse game (see MasterEval.cpp for where they come from).
const MasterWeights& OrdinaryWeights();
const MasterWeights& ReverseWeights();

// The feature values of a position from the side to move's view. Features are in units such
// that score = sum(weight * feature) / MasterFeatureScale.
constexpr int MasterFeatureScale = 24;
void MasterFeaturesOf(const PieceSets& sets, Side toMove, MasterFeatures& out);

// The static score of a position for the side to move.
int MasterEvaluate(const Board& board, Side toMove, GameType game);
int MasterEvaluate(const PieceSets& sets, Side toMove, GameType game);

// The terms that are a sum over the pieces, each piece's share by its kind and square (material,
// rows advanced, the squares' bands and weights), summed for both games and kept by the search
// from move to move: the user's pieces' shares less the opponent's, in three parts, weighed by
// the feature scale, by the pieces on the board and by the pieces gone.
struct MasterSums {
    std::array<int, 2> flat{}, mid{}, end{};  // by game: ordinary, reverse
    bool operator==(const MasterSums&) const = default;
};
MasterSums MasterSumsOf(const PieceSets& sets);
// Each piece's share by the low three bits of its code (UserMan, UserKing, OpponentMan or
// OpponentKing) and its square; the opponent's is negative.
extern const std::array<std::array<MasterSums, 32>, 8> MasterShares;
inline const MasterSums& MasterPieceSums(std::uint8_t code, int square) {
    return MasterShares[code & 7u][static_cast<std::size_t>(square)];
}
inline void AddSums(MasterSums& to, const MasterSums& x, int sign) {
    for (int g = 0; g < 2; ++g) {
        to.flat[g] += sign * x.flat[g];
        to.mid[g] += sign * x.mid[g];
        to.end[g] += sign * x.end[g];
    }
}
// MasterEvaluate of the sets, with their sums (MasterSumsOf) known.
int MasterEvaluate(const PieceSets& sets, Side toMove, GameType game, const MasterSums& sums);

// Endings with kings only, ordinary game: whether the material on the board can be won at all.
enum class KingsOnlyVerdict { NotKingsOnly, Drawn, StrongWins, Unclear };
KingsOnlyVerdict KingsOnlyOutlook(const PieceSets& sets, bool& userIsStrong);

// A square set seen from the other side of the board (square s becomes 31 - s).
constexpr std::uint32_t TurnedSet(std::uint32_t x) {
    x = ((x >> 1) & 0x55555555u) | ((x & 0x55555555u) << 1);
    x = ((x >> 2) & 0x33333333u) | ((x & 0x33333333u) << 2);
    x = ((x >> 4) & 0x0F0F0F0Fu) | ((x & 0x0F0F0F0Fu) << 4);
    x = ((x >> 8) & 0x00FF00FFu) | ((x & 0x00FF00FFu) << 8);
    return (x >> 16) | (x << 16);
}
