// Solving every material up to a number of pieces, in memory or onto disk: the materials in an
// order in which captures and promotions lead to solved ones, the independent ones of a step on
// several threads. On disk each finished material is a file, so a stopped build resumes.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "EndgameSolver.h"

namespace endgame {

struct BuildProgress {
    std::uint64_t done = 0, total = 0;  // positions
    std::string current;                // the material being solved
};

struct BuildOptions {
    int pieces = 5;
    int threads = 1;
    std::string directory;  // empty: in memory only; otherwise tables are read and written there
    const std::atomic<bool>* stop = nullptr;
    std::function<void(const BuildProgress&)> progress;  // called from the calling thread
};

struct BuildReport {
    bool complete = false;                    // false when stopped or a file could not be written
    std::uint64_t positions = 0, solved = 0;  // all positions, and those solved in this run
    std::uint64_t bytesOnDisk = 0;
    std::vector<std::string> messages;  // damaged files rebuilt, write errors
};

// Fills `set` with every material of up to options.pieces pieces of one game type.
BuildReport BuildGame(GameType type, const BuildOptions& options, TableSet& set);

// The number of positions of up to `pieces` pieces (the table indices, one side to move).
std::uint64_t PositionsUpTo(int pieces);

}  // namespace endgame
