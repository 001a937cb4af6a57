// The Master evaluation's weights, in hundredths of a man per unit of each feature.
//
// Where they come from: scripts/tune-master.sh plays the Master against itself (0.025 s a move
// against 0.02 s, processor time) from 1,400 six-ply openings drawn from those it finds level at
// depth 6, each twice with colours swapped (2,800 games), keeps the quiet positions of those
// games after their eighth ply (140,643) with each game's result, and fits the weights by
// logistic regression of the result on the evaluation (korvex-cli tune, 1,500 steps, each weight
// held lightly towards the value it started from). The fit lowered the squared error on the last
// fifth of the games, fitted without them, from 0.0597 to 0.0588; the squares by stage and the
// back row's patterns, new to this fit, started from nothing. A man stays at 100. The reverse
// game's weights are hand-set.
#include "engine/master/MasterEval.h"

const MasterWeights& OrdinaryWeights() {
    static const MasterWeights w = {
        100,  // FeatMan
        287,  // FeatKingMid
        277,  // FeatKingEnd
        32,   // FeatAdvanceMid
        -1,   // FeatAdvanceEnd
        -6,   // FeatCentreMen
        5,    // FeatInnerMen
        55,   // FeatGoldenGuard
        35,   // FeatCornerGuard
        22,   // FeatKingMainRoad
        2,    // FeatKingDoubles
        0,    // FeatMobility
        75,   // FeatRunaway
        4,    // FeatNearRunaway
        8,    // FeatBlockedMen
        -22,  // FeatTrappedKings
        15,   // FeatFlankImbalance
        -38,  // FeatTradeDown
        4,    // FeatTempo
        4,    // FeatBackedMen
        // FeatManSquare: men on each square as white sees it, from the row next to promotion
        // (a7 c7 e7 g7) to the back row (a1 c1 e1 g1); black's are the same turned round.
        -27, -5, -5, 20,    //
        0, 4, 7, 18,        //
        -13, -16, -12, -6,  //
        -24, 8, 11, 2,      //
        5, 4, 17, 6,        //
        12, 42, 36, 21,     //
        -8, 15, 19, 34,     //
        // FeatManSquareEnd: the same squares, weighed by the pieces gone
        -3, -4, -1, 3,      //
        0, 3, 6, -11,       //
        -8, 14, 9, -2,      //
        8, 10, 12, -17,     //
        -11, 7, -3, -7,     //
        2, -9, -4, -19,     //
        -10, -7, -17, -12,  //
        // FeatBackRank: the back row a1 c1 e1 g1 as bits 0 to 3 (a1 the lowest)
        7, -9, -2, -7,  //
        -5, 2, -2, 0,   //
        -9, -3, 3, -4,  //
        -4, 10, 5, 18,  //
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
        // The squares, by stage, and the back row's patterns: none (the rest of the array is 0).
    };
    return w;
}
