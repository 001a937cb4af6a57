// Reading the POSITION argument of the command-line tool: a saved game or a position string.
#pragma once

#include <optional>
#include <string>

#include "rules/Notation.h"

// A saved game (a file that exists) puts the user to move; anything else is read as a string.
std::optional<Position> LoadCliPosition(const std::string& argument, std::string& error);
