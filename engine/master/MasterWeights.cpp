// The Master evaluation's weights, in hundredths of a man per unit of each feature.
//
// Where they come from: scripts/tune-master.sh plays the Master against itself at 0.02 s a move
// from the 100 openings in bench/openings.txt (200 games), keeps the quiet positions of those
// games after their eighth ply (12,443) with each game's result, and fits the weights by
// logistic regression of the result on the evaluation (korvex-cli tune, 1,500 steps), each
// weight held towards the hand-set value it started from. A man stays at 100. The reverse
// game's weights are hand-set.
#include "engine/master/MasterEval.h"

const MasterWeights& OrdinaryWeights() {
    static const MasterWeights w = {
        100,  // FeatMan
        249,  // FeatKingMid
        318,  // FeatKingEnd
        6,    // FeatAdvanceMid
        10,   // FeatAdvanceEnd
        4,    // FeatCentreMen
        -2,   // FeatInnerMen
        21,   // FeatGoldenGuard
        9,    // FeatCornerGuard
        19,   // FeatKingMainRoad
        1,    // FeatKingDoubles
        0,    // FeatMobility
        42,   // FeatRunaway
        17,   // FeatNearRunaway
        -1,   // FeatBlockedMen
        -20,  // FeatTrappedKings
        15,   // FeatFlankImbalance
        -2,   // FeatTradeDown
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
