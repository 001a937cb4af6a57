// The program's commands, shared by the menu bar and the game window. The values only tell
// the commands apart (nothing stores them); the ranges below are in order.
#pragma once

enum CommandId : int {
    ID_NONE = 0,
    ID_FILE_NEW,
    ID_FILE_OPEN,
    ID_FILE_SAVE,
    ID_FILE_SAVE_AS,
    ID_APP_EXIT,
    ID_APP_ABOUT,
    ID_FILE_MRU_FILE1,  // the recent files 1 to 4
    ID_FILE_MRU_FILE4 = ID_FILE_MRU_FILE1 + 3,
    ID_NEW_GAME,
    ID_TAKE_BACK,
    ID_TIME_LIMIT,
    ID_LEVEL_1,  // levels 1 to 7
    ID_LEVEL_7 = ID_LEVEL_1 + 6,
    ID_LEVEL_8,  // the Master
    ID_SWITCH_SIDES,
    ID_ARRANGE_PIECES,
    ID_HUMAN_RED,
    ID_HUMAN_GREEN,
    ID_HUMAN_FIRST,
    ID_COMPUTER_FIRST,
    ID_REPLAY,
    ID_NORMAL_GAME,
    ID_REVERSE_GAME,
    ID_CONSERVE_MEMORY,
    ID_CREATE_GAME,
    ID_CONNECT_GAME,
    ID_END_NETWORKING,
    ID_OFFER_TIE,
    ID_PLAY_SOUNDS,
    ID_GET_HELP,
    ID_MOVE_NOW,
    ID_HINT,
    ID_SHOW_LAST_MOVE,
    ID_MOVE_LIST,
    ID_COPY_POSITION,
    ID_PASTE_POSITION,
    ID_COORDINATES,
    ID_FLIP_BOARD,
    ID_SHOW_TARGETS,
    ID_FULL_SCREEN,
    ID_ENDGAME_TABLES,
    ID_ANALYSIS,
    ID_REVIEW_GAME,
    ID_PLAY_WHITE,  // New Game As White: the user red, first to move
    ID_PLAY_BLACK,
    ID_THREADS_1,  // the Master's threads: 1 to MaxThreadsChoice
    ID_THREADS_LAST = ID_THREADS_1 + 7,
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
    // Why the command is off, in English (context "Availability"); nullptr when no reason is
    // given.
    const char* whyNot = nullptr;
};
