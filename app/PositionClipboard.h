// Positions to and from the clipboard in the form korvex-cli reads: W:Wa1,c3,Kd4:Bb8,h8 (the side
// to move, then White's pieces and Black's). White is red, as in the game's record.
#pragma once

#include <optional>

#include "game/Game.h"
#include "rules/Notation.h"

class Clipboard;
class MessageBoxes;
class QWidget;

// The position shown, with its side to move.
void CopyPosition(const CGame& game, Clipboard& clipboard);
// The position the clipboard holds; otherwise a box over parent says why and there is none.
std::optional<Position> PastedPosition(QWidget* parent, Clipboard& clipboard, MessageBoxes& boxes);
// A new game on the position with its side to move, as Open starts one on a saved game.
void StartOnPosition(CGame& game, const Position& position);
