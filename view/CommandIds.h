// The program's command numbers, shared by the menu bar and the game window.
#pragma once

enum CommandId : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_APP_EXIT = 57665,
    ID_APP_ABOUT = 57664,
    ID_FILE_MRU_FILE1 = 57616,  // the recent files 1 to 4 are 57616 to 57619
    ID_FILE_MRU_FILE4 = 57619,
    ID_NEW_GAME = 32771,
    ID_TAKE_BACK = 32772,
    ID_TIME_LIMIT = 32778,
    ID_LEVEL_1 = 32779,  // levels 1 to 7 are 32779 to 32785
    ID_LEVEL_7 = 32785,
    ID_SWITCH_SIDES = 32789,
    ID_ARRANGE_PIECES = 32791,
    ID_HUMAN_RED = 32793,
    ID_HUMAN_GREEN = 32794,
    ID_HUMAN_FIRST = 32795,
    ID_COMPUTER_FIRST = 32796,
    ID_REPLAY = 32798,
    ID_NORMAL_GAME = 32799,
    ID_REVERSE_GAME = 32800,
    ID_CONSERVE_MEMORY = 32801,
    ID_CREATE_GAME = 32802,
    ID_CONNECT_GAME = 32803,
    ID_END_NETWORKING = 32804,
    ID_OFFER_TIE = 32805,
    ID_PLAY_SOUNDS = 32806,
    ID_GET_HELP = 32807,
    ID_MOVE_NOW = 32808,
    ID_LEVEL_8 = 32809,  // the Master; the numbers after level 7 were taken
    ID_HINT = 32810,
    ID_SHOW_LAST_MOVE = 32820,
    ID_MOVE_LIST = 32821,
    ID_COPY_POSITION = 32822,
    ID_PASTE_POSITION = 32823,
    // View menu: the board's look (numbers apart from the Game menu's for options to come)
    ID_COORDINATES = 32830,
    ID_FLIP_BOARD = 32831,
    ID_SHOW_TARGETS = 32832,
    ID_FULL_SCREEN = 32833,
    ID_ENDGAME_TABLES = 32850,
    ID_ANALYSIS = 32860,
    ID_REVIEW_GAME = 32861,
    // the Master's threads: 1 to MaxThreadsChoice are 32840 to 32847
    ID_THREADS_1 = 32840,
    ID_THREADS_LAST = 32847,
};

// The computer's levels: 1 to 7 search to a fixed depth, 8 is the Master.
constexpr int MaxLevel = 8;

// The level a Difficulty Level command chooses, or 0 for any other command.
constexpr int LevelOfCommand(int id) {
    if (id >= ID_LEVEL_1 && id <= ID_LEVEL_7) return id - ID_LEVEL_1 + 1;
    return id == ID_LEVEL_8 ? MaxLevel : 0;
}

// The command that chooses level (1 to MaxLevel).
constexpr int LevelCommand(int level) {
    return level == MaxLevel ? ID_LEVEL_8 : ID_LEVEL_1 + level - 1;
}

// The most threads the Master Threads menu offers.
constexpr int MaxThreadsChoice = ID_THREADS_LAST - ID_THREADS_1 + 1;

// The threads a Master Threads command chooses, or 0 for any other command.
constexpr int ThreadsOfCommand(int id) {
    return id >= ID_THREADS_1 && id <= ID_THREADS_LAST ? id - ID_THREADS_1 + 1 : 0;
}

// What the menu shows for a command; text empty means "keep the menu's own text".
struct CommandState {
    bool enabled = false;
    bool checked = false;
    const char* text = nullptr;
};
