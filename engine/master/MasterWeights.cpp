// The Master evaluation's weights, in hundredths of a man per unit of each feature.
//
// Where they come from: scripts/tune-master.sh plays the Master against itself (0.04 s a move
// against 0.03 s, processor time) from 150 six-ply openings drawn from those it finds level at
// depth 6, each twice with colours swapped (300 games), keeps the quiet positions of those games
// after their eighth ply (14,345) with each game's result, and fits the weights by logistic
// regression of the result on the evaluation (korvex-cli tune, 1,500 steps, each weight held
// lightly towards the value it started from). The fit lowered the squared error on the last
// fifth of the games, fitted without them, from 0.0543 to 0.0459. A man stays at 100. The
// reverse game's weights are hand-set.
#include "engine/master/MasterEval.h"

const MasterWeights& OrdinaryWeights() {
    static const MasterWeights w = {
        100,  // FeatMan
        265,  // FeatKingMid
        295,  // FeatKingEnd
        29,   // FeatAdvanceMid
        3,    // FeatAdvanceEnd
        -4,   // FeatCentreMen
        2,    // FeatInnerMen
        46,   // FeatGoldenGuard
        35,   // FeatCornerGuard
        -1,   // FeatKingMainRoad
        14,   // FeatKingDoubles
        3,    // FeatMobility
        69,   // FeatRunaway
        8,    // FeatNearRunaway
        8,    // FeatBlockedMen
        -20,  // FeatTrappedKings
        12,   // FeatFlankImbalance
        -29,  // FeatTradeDown
        4,    // FeatTempo
        8,    // FeatBackedMen
        // FeatManSquare: men on each square as white sees it, from the row next to promotion
        // (a7 c7 e7 g7) to the back row (a1 c1 e1 g1); black's are the same turned round.
        -29, 0, -4, 15,    //
        4, 7, 4, 27,       //
        -18, -14, -11, 1,  //
        -36, 14, 3, 3,     //
        -3, 2, 19, 5,      //
        3, 43, 27, 16,     //
        -5, 12, 13, 31,    //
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
        0,     // FeatBackedMen
        // FeatManSquare
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
        0, 0, 0, 0,  //
    };
    return w;
}
