// korvex: the game window. "korvex FILE.kvx" opens a saved game, in the Korvex already running
// if there is one.
#include "app/KorvexMain.h"

int main(int argc, char** argv) {
    return KorvexMain(argc, argv);
}
