// The board, its square codes and the diagonal step tables.
#pragma once

#include <array>
#include <cstdint>

// Only the 32 dark squares exist, numbered row by row from the top left. Byte 32 is a sentinel
// holding OffBoard so that every "one step off the board" lookup lands on a harmless byte.
using Board = std::array<std::uint8_t, 33>;

enum SquareCode : std::uint8_t {
    UserMan = 1,
    OpponentMan = 2,
    UserKing = 5,
    OpponentKing = 6,
    Empty = 8,
    OffBoard = 32,
};

// Bits of a square code; rules test bits, generators select their own pieces by whole code.
constexpr std::uint8_t UserBit = 1;
constexpr std::uint8_t OpponentBit = 2;
constexpr std::uint8_t KingBit = 4;
constexpr std::uint8_t EmptyBit = 8;

constexpr int NumSquares = 32;
constexpr std::uint8_t NoSquare = 32;

enum Direction : std::uint8_t {
    UpRight = 1,
    UpLeft = 2,
    DownRight = 3,
    DownLeft = 4,
    NoDirection = 32,
};

constexpr int RowOf(int s) {
    return s / 4;
}
constexpr int ColumnOf(int s) {
    return (RowOf(s) % 2 == 0) ? 2 * (s % 4) + 1 : 2 * (s % 4);
}
// The square of a (row, column) cell, or NoSquare for a light or off-board cell.
constexpr int SquareAtCell(int row, int column) {
    if (row < 0 || row > 7 || column < 0 || column > 7 || (row + column) % 2 == 0) return NoSquare;
    return row * 4 + column / 2;
}
namespace detail {
constexpr std::array<std::array<std::uint8_t, 33>, 5> MakeNeighborTables() {
    constexpr int rowStep[5] = {0, -1, -1, 1, 1};
    constexpr int colStep[5] = {0, 1, -1, 1, -1};
    std::array<std::array<std::uint8_t, 33>, 5> t{};
    for (int d = 0; d < 5; ++d) {
        for (int s = 0; s <= 32; ++s) {
            int to = NoSquare;
            if (d != 0 && s < NumSquares)
                to = SquareAtCell(RowOf(s) + rowStep[d], ColumnOf(s) + colStep[d]);
            t[d][s] = static_cast<std::uint8_t>(to);
        }
    }
    return t;
}
}  // namespace detail

// NeighborTable[d][s]: the square one step from s along direction d (1..4), or 32 off the board;
// entry 32 is 32 everywhere, so a walk that left the board stays off it. Row 0 is unused so that
// the direction numbers index the table directly.
inline constexpr auto NeighborTable = detail::MakeNeighborTables();

// The square a man's jump from a to b passes over, or NoSquare when a and b are no jump apart
// (or either lies off the board, as in a hand-made path).
constexpr int JumpMiddle(int a, int b) {
    if (a < 0 || b < 0 || a > NoSquare || b > NoSquare) return NoSquare;
    const Direction first = a > b ? UpRight : DownRight;
    const Direction second = a > b ? UpLeft : DownLeft;
    int n = NeighborTable[first][a];
    if (NeighborTable[first][n] == b) return n;
    n = NeighborTable[second][a];
    if (NeighborTable[second][n] == b) return n;
    return NoSquare;
}

// The same square seen from the other side of the board.
constexpr int TurnedSquare(int s) {
    return 31 - s;
}

std::uint16_t DirectionBetween(std::uint16_t from, std::uint16_t to);

namespace detail {
constexpr std::array<std::array<std::uint8_t, 32>, 32> MakeDirectionTable() {
    std::array<std::array<std::uint8_t, 32>, 32> t{};
    for (int a = 0; a < NumSquares; ++a) {
        for (int b = 0; b < NumSquares; ++b) {
            const int dr = RowOf(a) - RowOf(b), dc = ColumnOf(a) - ColumnOf(b);
            std::uint8_t d = NoDirection;
            if (dr == dc || dr == -dc) {
                if (RowOf(a) > RowOf(b))
                    d = ColumnOf(a) <= ColumnOf(b) ? UpRight : UpLeft;
                else
                    d = ColumnOf(a) <= ColumnOf(b) ? DownRight : DownLeft;
            }
            t[a][b] = d;
        }
    }
    return t;
}
}  // namespace detail

// DirectionBetween for two board squares (0..31) as a table, for the hot paths.
inline constexpr auto DirectionTable = detail::MakeDirectionTable();

Board InitialBoard();
Board EmptyBoard();
// Exchanges the two sides and turns the board round, so the other side plays from the bottom.
Board TurnedBoard(const Board& board);
