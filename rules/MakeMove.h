// Making a move given as a path: moving, promoting, removing what was captured.
#pragma once

#include <cstdint>

#include "Board.h"
#include "MovePath.h"

// side: 0 for the user's side, any other value for the opponent's. Legality is not checked.
void ApplyMove(Board& board, const MovePath& path, std::uint8_t side);
// The moving piece must already stand on the path's last square (a king is read the king way).
void RemoveCapturedPieces(const MovePath& path, Board& board);
