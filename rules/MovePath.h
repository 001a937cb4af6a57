// A move as the squares its piece visits, and the list the generators fill.
#pragma once

#include <cstdint>
#include <string>

#include "Board.h"

// At most 12 enemy pieces can stand on a board reached by play or arranged by hand, so a capture
// sequence has at most 12 landings: 13 squares fit in the 14 a path holds. Boards with more pieces
// (hand-edited files) are handled by refusing any continuation past 14 squares.
constexpr int MaxPathSquares = 14;

struct MovePath {
    std::uint8_t count = 0;                     // squares that follow, 2 to 14
    std::uint8_t squares[MaxPathSquares] = {};  // start first; captured pieces are not listed
    std::uint8_t reserved = 0;

    std::uint8_t first() const { return squares[0]; }
    std::uint8_t last() const { return squares[count - 1]; }
    bool operator==(const MovePath& o) const;
};
static_assert(sizeof(MovePath) == 16);

// Room for every capture sequence of any position we have been able to construct, with a wide
// margin; the generators drop sequences beyond it (and say so in Overflow) rather than write
// out of bounds.
constexpr int MaxListRecords = 512;

struct MoveList {
    std::uint8_t ExtensionFlag = 0;
    std::uint16_t count = 0;
    MovePath records[MaxListRecords];
    std::uint8_t QuietFlag = 0;
    std::uint8_t* quietStart = nullptr;
    std::uint8_t Overflow = 0;  // a sequence was dropped for want of room

    // What every caller does before a generator call.
    void Prepare() {
        ExtensionFlag = 0;
        count = 0;
        QuietFlag = 0;
        Overflow = 0;
    }
};

// Path strings: one character per visited square, whose value is the square number itself.
std::string PathToString(const MovePath& path);
// Copies a path string into a record; false when it is too long to be a move.
bool PathFromString(const std::string& text, MovePath& path);
