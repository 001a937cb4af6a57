// korvex: the game window. "korvex FILE.kvx" opens a saved game, in the Korvex already running
// if there is one.
#include "app/KorvexMain.h"
#include "endgame/EndgameDemand.h"

int main(int argc, char** argv) {
    // The Master's endgame tables of a game type: read from disk, or the small ones solved, off
    // the window's thread, when the Master or the analysis first thinks in that type.
    endgame::LoadOnDemand({});
    return KorvexMain(argc, argv);
}
