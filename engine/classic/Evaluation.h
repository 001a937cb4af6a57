// Judging positions: material only, from the computer's point of view.
#pragma once

#include <cstdint>

#include "rules/Board.h"
#include "rules/Generate.h"

using Score = std::int16_t;

constexpr Score WinScore = 32766;
constexpr Score LossScore = -32767;
// The two ends of the scale: starting values and open bounds, never a searched score.
constexpr Score ScaleBottom = -32768;
constexpr Score ScaleTop = 32767;

// Computer's men +1, kings +4, user's men -1, kings -4; squares 0..31 only.
Score MaterialBalance(const Board& board);
// The static score at the horizon; the reverse game aims to lose material.
Score LeafScore(const Board& board, std::uint8_t searchNormalGame);
// The score of a position whose side to move has no move.
Score TerminalScore(Side sideToMove, std::uint8_t searchNormalGame);
