// The game as the board has it, for everything another program reads (PDN, the move list, Copy
// Position): red is White, whose men move up from rows 1-3, whoever plays it. The model keeps
// each entry with the user's pieces at the bottom, so an entry where the user plays green is
// the board turned round; Switch Sides changes who plays which colour, never the board's game.
#pragma once

#include <string>

#include "game/GameTypes.h"
#include "rules/Notation.h"

// The position of an entry with White (red) at the bottom and the side to move by colour.
Position BoardPosition(const Board& position, Side toMove, bool userRed);
Position BoardPosition(const HistoryEntry& entry);
// The move that led to the entry, as a path string in the board's numbering; empty for the
// start of a game.
std::string BoardMove(const HistoryEntry& entry);
// The side of the board a player of the model plays in the entry.
Side BoardSide(Side player, bool userRed);
// A board being arranged (square codes are colours: red 1 and 5, green 2 and 6), with red at the
// bottom; the user arranges with the own colour at the bottom.
Board ArrangedBoard(const Board& arranged, bool userRed);
