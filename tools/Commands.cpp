#include "CliCommands.h"

const std::vector<CliCommand>& CliCommands() {
    static const std::vector<CliCommand> commands = {
        {"perft", RunPerft},     {"moves", RunMoves},       {"think", RunThink}, {"pdn", RunPdn},
        {"match", RunMatch},     {"openings", RunOpenings}, {"tune", RunTune},   {"book", RunBook},
        {"endgame", RunEndgame}, {"analyse", RunAnalyse},   {"serve", RunServe},
    };
    return commands;
}
