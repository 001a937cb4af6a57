// The tool's subcommands; each takes the arguments after its name and returns the exit status
// (2 for bad arguments or a bad position, with a one-line error on stderr).
#pragma once

#include <string>
#include <vector>

#include "rules/Side.h"

struct CliCommand {
    const char* name;
    int (*run)(const std::vector<std::string>& args);
};

const std::vector<CliCommand>& CliCommands();

int CliError(const std::string& message);

int RunPerft(const std::vector<std::string>& args);
int RunMoves(const std::vector<std::string>& args);
int RunThink(const std::vector<std::string>& args);
int RunPdn(const std::vector<std::string>& args);
int RunMatch(const std::vector<std::string>& args);
int RunOpenings(const std::vector<std::string>& args);
int RunTune(const std::vector<std::string>& args);
int RunBook(const std::vector<std::string>& args);
int RunEndgame(const std::vector<std::string>& args);
int RunAnalyse(const std::vector<std::string>& args);
int RunServe(const std::vector<std::string>& args);

// The endgame tables for the Master, of the one game type played (about 150 MB each): those on
// disk, each damaged file named on stderr, and with solveSmall, when they hold fewer than 4
// pieces, up to 4 solved in memory (a few seconds).
void LoadEndgameTables(bool solveSmall, GameType type);
