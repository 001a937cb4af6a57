// One, two or three kings against a lone king, solved: for every placement and side to move,
// whether the kings win and in how many plies at best play. Built by retrograde analysis the
// first time it is asked for (a fraction of a second, under half a MiB), once per process; the
// ordinary game only.
#pragma once

#include <cstdint>

// Plies to the win of the kings (their capture of the lone king is the last ply), or -1 when
// the lone king holds out. The draw rules are not applied here.
int KingsPliesToWin(std::uint32_t strongKings, int loneSquare, bool strongToMove);

// Builds the tables now (the first call; later ones return at once, or wait for a build begun).
void PrepareKingsEndgame();
// Begins building them on a thread of their own and returns at once: a think with a clock near
// such an ending asks for them so, and does without them until they are ready.
void PrepareKingsEndgameSoon();
// Whether they are built: until then the search does without them.
bool KingsEndgameReady();
