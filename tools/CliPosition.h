// Reading the POSITION argument of the command-line tool: a game file or a position string.
#pragma once

#include <optional>
#include <string>

#include "record/GameRecord.h"
#include "rules/Notation.h"

// FILE.pdn or FILE.pdn#N: the final position of that game (the first by default); a saved game
// (a file that exists) puts the user to move; anything else is read as a string.
std::optional<Position> LoadCliPosition(const std::string& argument, std::string& error);
// FILE.pdn or FILE.pdn#N: that game (the first by default).
std::optional<GameRecord> LoadCliGame(const std::string& argument, std::string& error);
