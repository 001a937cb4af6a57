// korvex-cli pdn FILE: checks every game of a PDN file and prints each one's result and final
// position; the first game that fails ends the run with one line on stderr and status 2.
#include <cstdio>

#include "CliCommands.h"
#include "record/PdnRead.h"

int RunPdn(const std::vector<std::string>& args) {
    if (args.size() != 1) return CliError("pdn needs FILE");
    std::string error;
    const auto games = ReadPdnFile(args[0], error);
    if (!games) return CliError(error);
    for (const PdnGameText& game : *games) {
        const auto record = ReadPdnGame(game, error);
        if (!record) return CliError(args[0] + ": " + error);
        std::printf("game %d: %s %s\n", game.number, record->result.c_str(),
                    PositionText(record->Final()).c_str());
        std::fflush(stdout);
    }
    return 0;
}
