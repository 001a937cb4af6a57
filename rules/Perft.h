// Counting move paths to a depth, every leaf move made: the rules' published yardstick.
#pragma once

#include <cstdint>

#include "Board.h"
#include "Generate.h"

// Paths at exactly `depth` plies from the position with `side` to move.
std::uint64_t Perft(const Board& board, Side side, int depth);
