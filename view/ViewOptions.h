// The View menu's board options a player finds again at the next start. The board's turning round
// is left out on purpose: it is a look from the other side for the moment, and a new start shows
// the user's pieces at the bottom as ever.
#pragma once

struct ViewOptions {
    bool showCoordinates = true;
    bool showTargets = true;  // where a lifted piece may go, and which pieces must capture
};
