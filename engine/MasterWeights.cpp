// The Master evaluation's weights, in hundredths of a man per unit of each feature.
//
// Where they come from: scripts/tune-master.sh plays Master against itself at a small node
// budget from the openings in bench/openings.txt, keeps the quiet positions of those games with
// each game's result, and fits the weights by logistic regression of the result on the
// evaluation (korvex-cli tune). Material was held at 100 for a man; the fit started from hand
// values and its output is pasted below. The reverse game's weights are hand-set: its games are
// too short and one-sided at small budgets for a fit to say much.
#include "MasterEval.h"

const MasterWeights& OrdinaryWeights() {
    static const MasterWeights w = {
        100,  // FeatMan
        250,  // FeatKingMid
        330,  // FeatKingEnd
        2,    // FeatAdvanceMid
        6,    // FeatAdvanceEnd
        8,    // FeatCentreMen
        3,    // FeatInnerMen
        10,   // FeatGoldenGuard
        4,    // FeatCornerGuard
        20,   // FeatKingMainRoad
        8,    // FeatKingDoubles
        3,    // FeatMobility
        40,   // FeatRunaway
        15,   // FeatNearRunaway
        -6,   // FeatBlockedMen
        -20,  // FeatTrappedKings
        3,    // FeatFlankImbalance
        4,    // FeatTradeDown
        5,    // FeatTempo
    };
    return w;
}

const MasterWeights& ReverseWeights() {
    // Giving pieces away is the object; a side short of moves is close to its goal, and a king
    // (mobile, promoted against one's will) is a burden.
    static const MasterWeights w = {
        -100,  // FeatMan
        -160,  // FeatKingMid
        -160,  // FeatKingEnd
        0,     // FeatAdvanceMid
        0,     // FeatAdvanceEnd
        0,     // FeatCentreMen
        0,     // FeatInnerMen
        0,     // FeatGoldenGuard
        0,     // FeatCornerGuard
        0,     // FeatKingMainRoad
        0,     // FeatKingDoubles
        -4,    // FeatMobility
        -20,   // FeatRunaway
        -8,    // FeatNearRunaway
        6,     // FeatBlockedMen
        15,    // FeatTrappedKings
        0,     // FeatFlankImbalance
        0,     // FeatTradeDown
        0,     // FeatTempo
    };
    return w;
}
