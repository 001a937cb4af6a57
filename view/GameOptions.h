// The options a player sets in the Game menu and finds again at the next start.
#pragma once

struct GameOptions {
    int level = 5;  // 1 to 8 (8: the Master)
    bool timeLimitOn = false;
    int timeLimitSeconds = 3;  // 1 to 600
    bool normalGame = true;    // false: the reverse game
    bool conserveMemory = false;
    int masterThreads = 0;  // 1 to 8; 0: the machine's cores less one (at least one)
    bool playSounds = true;
    bool showLastMove = true;
    bool playWhite = true;  // New Game gives the user White (red, first to move), else Black
};
