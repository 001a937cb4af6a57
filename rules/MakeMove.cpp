#include "MakeMove.h"

#include "BoardMasks.h"
#include "Generate.h"

void ApplyMove(Board& board, const MovePath& path, Side side) {
    const bool user = side == Side::User;
    const std::uint8_t man = user ? UserMan : OpponentMan;
    const std::uint8_t king = user ? UserKing : OpponentKing;
    const std::uint8_t s = path.first();
    const std::uint8_t t = path.last();
    const bool wasKing = board[s] == king;
    board[s] = Empty;
    board[t] = wasKing ? king : man;
    if (!wasKing) {
        // A man that touches its far row anywhere in the sequence finishes as a king.
        for (int k = 1; k < path.count; ++k) {
            const int sq = path.squares[k];
            if (IsPromotionSquare(user ? Side::User : Side::Opponent, sq)) {
                board[t] = king;
                break;
            }
        }
    }
    RemoveCapturedPieces(path, board);
}

void RemoveCapturedPieces(const MovePath& path, Board& board) {
    const int n = path.count;
    if (n < 2) return;
    if (board[path.last()] & KingBit) {
        // A king may pass over a square early in its sequence and come to rest there at the end:
        // clearing the squares passed must not take the king itself off the board.
        const std::uint8_t piece = board[path.last()];
        std::uint32_t passed = 0;
        for (int k = 0; k + 1 < n; ++k) {
            const int a = path.squares[k], b = path.squares[k + 1];
            // Squares outside the board (a hand-made path) have no direction.
            if ((a | b) < NumSquares) passed |= BetweenMasks[a][b];
        }
        for (; passed; passed &= passed - 1) board[__builtin_ctz(passed)] = Empty;
        board[path.last()] = piece;
        return;
    }
    std::uint8_t squares = n <= MaxPathSquares ? 0 : NoSquare;
    for (int k = 0; k < n && k < MaxPathSquares; ++k) squares |= path.squares[k];
    if (squares < NumSquares) {
        if (!JumpMiddleMasks[path.squares[0]][path.squares[1]]) return;  // a simple step
        std::uint32_t jumped = 0;
        for (int k = 0; k + 1 < n; ++k)
            jumped |= JumpMiddleMasks[path.squares[k]][path.squares[k + 1]];
        for (; jumped; jumped &= jumped - 1) board[__builtin_ctz(jumped)] = Empty;
        return;
    }
    // A hand-made path that names squares off the board.
    if (JumpMiddle(path.squares[0], path.squares[1]) == NoSquare) return;  // a simple step
    for (int k = 0; k + 1 < n; ++k) {
        const int middle = JumpMiddle(path.squares[k], path.squares[k + 1]);
        if (middle != NoSquare) board[middle] = Empty;
    }
}
