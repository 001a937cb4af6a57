// The capture sequences of a Master node, read off its square sets.
#pragma once

#include "rules/BoardSets.h"
#include "rules/MovePath.h"
#include "rules/Side.h"

// Lists the side's capture sequences into a prepared list: the same records, in the same order
// and with the same flags, as the board generator gives on the board the sets describe, so the
// search visits the same tree. Answers false, with the list left empty, when the side has no
// capture (the board generator then lists the quiet moves).
bool GenerateSetCaptures(const PieceSets& sets, Side side, MoveList& list);
