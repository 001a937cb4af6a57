// korvex: the game window. "korvex FILE.kvx" opens a saved game, in the Korvex already running
// if there is one.
#include "app/KorvexMain.h"
#include "endgame/EndgameTables.h"

int main(int argc, char** argv) {
    // The Master's endgame tables: read from disk, or the small ones solved, off the window's
    // thread while the window opens.
    endgame::PrepareInBackground(true);
    return KorvexMain(argc, argv);
}
