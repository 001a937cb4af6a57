// Writing a game as PDN that other draughts programs read.
#pragma once

#include <string>

#include "GameRecord.h"

// The seven archive tags (the record's values, or "?"), GameType "25", FEN and SetUp "1" when
// the game did not start from the initial position with White to move, KorvexReverse "1" for a
// reverse game, the record's other tags, then the moves numbered in pairs, captures with every
// landing, each move's note (comments, variations, NAGs as read) after it, and the result.
std::string WritePdn(const GameRecord& game);
