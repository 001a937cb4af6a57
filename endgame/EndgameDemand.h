// Loading each game type's tables the first time it is needed, not both at start: 5 pieces take
// about 150 MB a game type, and most runs play one type only. The window turns this on; the
// command line and the tests load what they need themselves, and for them nothing changes.
#pragma once

#include <functional>
#include <string>

#include "EndgameTables.h"
#include "rules/Side.h"

namespace endgame {

struct DemandOptions {
    std::string directory = DefaultDirectory();
    bool solveSmall = true;  // solve up to 4 pieces in memory when the disk holds fewer
    // Heard on the loading thread once the disk has been read, before any solving.
    std::function<void(GameType, const LoadReport&)> loaded;
};

// From now on the first Want of each game type loads its tables on a thread of its own. Meant to
// be called once, before any Want; a later call starts the record of wanted types afresh.
void LoadOnDemand(DemandOptions options);

// Says the Master or the analysis is about to think in `type`. The first call of a run for a
// type, once loading on demand is on, starts loading its tables and answers true; every other
// call answers false at once, so it can go before every think. Probes answer from whatever has
// been published so far, as while any load is under way.
bool Want(GameType type);

// Whether the tables of `type` have been wanted; always true when not loading on demand, where
// whoever loads takes both.
bool Wanted(GameType type);

// After a build wrote new tables into dir: reads them again for the types wanted so far (the
// rest load when first wanted). The report holds 0 pieces for a type not read.
LoadReport ReloadWanted(const std::string& dir, int maxPieces);

}  // namespace endgame
