// Making a move given as a path: moving, promoting, removing what was captured.
#pragma once

#include <cstdint>

#include "Board.h"
#include "MovePath.h"
#include "Side.h"

// The side whose move it is (its men crown on its far row). Legality is not checked.
void ApplyMove(Board& board, const MovePath& path, Side side);
// The moving piece must already stand on the path's last square (a king is read the king way).
void RemoveCapturedPieces(const MovePath& path, Board& board);
