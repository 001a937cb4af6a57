// The cursors of the board.
#pragma once

#include <QCursor>

// The closed hand shown over a piece that may be lifted (the system's own if ours is missing).
QCursor GrabCursor();
// Nothing: the dragged piece itself shows where the pointer is.
QCursor BlankCursor();
