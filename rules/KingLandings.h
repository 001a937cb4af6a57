// A king's capture that goes on straight ahead can stop on any free square between the two
// pieces it takes on that stretch; the generator lists one of those stops. These helpers tell
// the others apart from landings that would make a different move.
#pragma once

#include "Board.h"
#include "MovePath.h"

// Whether square may stand for landing k (1 .. count-2) of path: the landing itself, or, where
// the capture goes on straight ahead, a square between the two pieces captured on that stretch.
// board: the position before the move with the moving piece lifted off its start square.
bool AcceptsLanding(const Board& board, const MovePath& path, int k, int square);
