#include "Board.h"

#include <cstdlib>

std::uint16_t DirectionBetween(std::uint16_t from, std::uint16_t to) {
    const int ra = RowOf(from), rb = RowOf(to);
    const int ca = ColumnOf(from), cb = ColumnOf(to);
    if (std::abs(ra - rb) != std::abs(ca - cb)) return NoDirection;
    if (ra > rb) return ca <= cb ? UpRight : UpLeft;
    return ca <= cb ? DownRight : DownLeft;
}

Board EmptyBoard() {
    Board b;
    b.fill(Empty);
    b[32] = OffBoard;
    return b;
}

Board InitialBoard() {
    Board b = EmptyBoard();
    for (int s = 0; s < 12; ++s) b[s] = OpponentMan;
    for (int s = 20; s < 32; ++s) b[s] = UserMan;
    return b;
}

Board TurnedBoard(const Board& board) {
    Board t = EmptyBoard();
    for (int s = 0; s < NumSquares; ++s) {
        std::uint8_t code = board[s];
        if (code & (UserBit | OpponentBit))
            code = static_cast<std::uint8_t>(code ^ (UserBit | OpponentBit));
        t[TurnedSquare(s)] = code;
    }
    return t;
}
