// A deliberately plain second move generator, written straight from the rules and nothing else:
// recursive, copying boards, no pool, no order. The differential test holds the real generators
// against it.
#pragma once

#include <vector>

#include "rules/Board.h"
#include "rules/Generate.h"
#include "rules/MovePath.h"

struct ReferenceMove {
    std::vector<int> squares;   // start first, every landing
    std::vector<int> captured;  // the pieces taken, in order
    bool endsAsKing = false;
};

// Every legal move of the side: the complete capture sequences when any capture exists,
// otherwise the simple moves.
std::vector<ReferenceMove> ReferenceMoves(const Board& board, Side side);

// The position after the move, worked out from what the reference knows about it.
Board ReferenceAfter(const Board& board, Side side, const ReferenceMove& move);
