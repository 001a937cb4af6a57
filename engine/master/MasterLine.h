// The line the Master expects to follow its best move, read back from its table: what an
// analysis shows beside the score.
#pragma once

#include <vector>

#include "engine/master/MasterNode.h"
#include "engine/master/MasterTable.h"

constexpr int MasterLineMaxPlies = 16;

// first, then each position's best move as the table holds it, until the table knows no more, a
// position comes back or maxPlies is reached. Uses this thread's move pool (which must exist).
std::vector<MovePath> MasterLine(const MasterTable& table, const MasterNode& root,
                                 const MovePath& first, int maxPlies = MasterLineMaxPlies);
