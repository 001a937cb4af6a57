// Checks of a received move against the rules, so only complete legal moves reach the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Board.h"

// The sender numbers the squares from its own side of the board: its square s is our 31 - s.
// Returns nothing when a byte is not a square number.
std::optional<std::string> ConvertPeerMove(std::string_view squares);

// True when path (already in our numbering) is one complete legal move of the opponent's side
// on board. An empty path means "no move" and is legal only when the opponent has none.
bool IsLegalOpponentMove(const Board& board, std::string_view path);
