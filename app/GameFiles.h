// Whole games in files: the model's game as a PDN record and back, and the names the game picker
// shows for the games of a file.
#pragma once

#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "record/GameRecord.h"
#include "record/PdnRead.h"

inline constexpr const char* PdnExtension = ".pdn";

// Whether the file is a PDN game file (by its extension).
bool IsPdnPath(const QString& path);

// The game as it stands: its start, every move of the history, the game type and, when the last
// position shows, its result. tags: the tags of the game it was opened from, kept; empty for a
// game played here (then the event and today's date are written).
GameRecord RecordOfGame(const CGame& game,
                        const std::vector<std::pair<std::string, std::string>>& tags);

// Puts a recorded game on the board, the last position showing, and sets the game type it was
// played in. False (and the game untouched) when a move is refused.
bool LoadRecordIntoGame(CGame& game, const GameRecord& record);

// "3. Petrov - Ivanov, Club night, 2024.05.01, 1-0" for the picker.
QString GameTitle(const PdnGameText& game);
