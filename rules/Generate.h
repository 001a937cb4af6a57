// Every legal move of one side, and the small tests the generators and the window share.
#pragma once

#include <cstdint>

#include "Board.h"
#include "MovePath.h"
#include "Side.h"

// The far row, on which a man of the side is crowned: row 0 for the user, row 7 for the opponent.
constexpr bool IsPromotionSquare(Side side, int s) {
    return side == Side::User ? (s >= 0 && s < 4) : (s >= 28 && s < NumSquares);
}

// On return either list.count > 0 and the records are the complete capture sequences, or
// count == 0, QuietFlag == 1 and the side's quiet groups stand in this thread's MovePool from
// list.quietStart up to the cursor. The caller prepares the list, writes the terminating zero
// and checks the pool's limit. The board is changed during the call and restored.
void GenerateOpponentMoves(MoveList& list, Board& board);
void GenerateUserMoves(MoveList& list, Board& board);
inline void GenerateMoves(Side side, MoveList& list, Board& board) {
    side == Side::User ? GenerateUserMoves(list, board) : GenerateOpponentMoves(list, board);
}

// Whether the path, as walked so far, jumps or passes over the square.
bool PathPassesOver(const MovePath& path, std::uint16_t square, const Board& board, bool kingSteps);

// One-direction capture tests from a square, walking like a king. The plain form answers 8 or 0.
// The path form also refuses a piece the path has already jumped; it reads the path the king
// way, which also recognises men's jumps, so pieces taken with long king steps are never taken
// twice whatever stands on the start square.
template <Side S, Direction D>
std::uint8_t CaptureProbe(std::uint16_t square, const Board& board);
template <Side S, Direction D>
bool CaptureProbe(std::uint16_t square, const Board& board, const MovePath& path);

// The same, chosen at run time (the window and the evaluation use these).
std::uint8_t CaptureProbe(Side side, Direction dir, std::uint16_t square, const Board& board);
bool CaptureProbe(Side side, Direction dir, std::uint16_t square, const Board& board,
                  const MovePath& path);
