#include "KingLandings.h"

namespace {

// The first piece met walking from `from` along d before reaching `to`, or NoSquare.
int PieceBetween(const Board& board, int from, int to, int d) {
    for (int s = NeighborTable[d][from]; s != to && s != NoSquare; s = NeighborTable[d][s])
        if (board[s] & (UserBit | OpponentBit)) return s;
    return NoSquare;
}

}  // namespace

bool AcceptsLanding(const Board& board, const MovePath& path, int k, int square) {
    if (path.squares[k] == square) return true;
    if (k < 1 || k + 1 >= path.count) return false;
    const int d = DirectionTable[path.squares[k - 1]][path.squares[k]];
    if (d == NoDirection || DirectionTable[path.squares[k]][path.squares[k + 1]] != d) return false;
    const int first = PieceBetween(board, path.squares[k - 1], path.squares[k], d);
    const int second = PieceBetween(board, path.squares[k], path.squares[k + 1], d);
    if (first == NoSquare || second == NoSquare) return false;
    for (int s = NeighborTable[d][first]; s != second && s != NoSquare; s = NeighborTable[d][s])
        if (s == square) return true;
    return false;
}
