// Whole games in files: the model's game as a PDN record and back, and the names the game picker
// shows for the games of a file.
#pragma once

#include <QString>
#include <string>

#include "game/Game.h"
#include "record/GameRecord.h"
#include "record/PdnRead.h"

inline constexpr const char* PdnExtension = ".pdn";

// Whether the file is a PDN game file (by its extension).
bool IsPdnPath(const QString& path);

// The names written in the White and Black tags for the two players of the model.
struct PlayerNames {
    std::string user;
    std::string opponent;
};

// The game as the board has it (red is White, see game/BoardSides.h): its start, every move of
// the history, the game type, the players by their colours now and, when the last position
// shows, its result (a draw by a rule with a comment naming it). opened: the record the game was
// read from, whose tags are kept and whose notes stay with the moves still played as they were;
// null for a game played here (then the event, today's date and the players' names are written).
GameRecord RecordOfGame(const CGame& game, const GameRecord* opened, const PlayerNames& names);

// "Drawn: the same position for the third time (move 23)" as the record's comment says it.
std::string DrawComment(DrawRule rule, int moveNumber);

// Puts a recorded game on the board, the last position showing, and sets the game type it was
// played in. False (and the game untouched) when a move is refused.
bool LoadRecordIntoGame(CGame& game, const GameRecord& record);

// "3. Petrov - Ivanov, Club night, 2024.05.01, 1-0" for the picker.
QString GameTitle(const PdnGameText& game);
