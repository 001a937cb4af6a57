#include <chrono>
#include <cstdio>
#include <string>

#include "CliCommands.h"
#include "CliPosition.h"
#include "rules/MoveListing.h"
#include "rules/Perft.h"

int CliError(const std::string& message) {
    std::fprintf(stderr, "korvex-cli: %s\n", message.c_str());
    return 2;
}

namespace {

bool PositionArgument(const std::vector<std::string>& args, std::size_t index, Position& pos,
                      int& status) {
    if (args.size() <= index) {
        pos = Position{InitialBoard(), Side::User};
        return true;
    }
    std::string error;
    auto loaded = LoadCliPosition(args[index], error);
    if (!loaded) {
        status = CliError(error);
        return false;
    }
    pos = *loaded;
    return true;
}

}  // namespace

int RunPerft(const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2) return CliError("perft needs DEPTH [POSITION]");
    int depth = 0;
    try {
        std::size_t used = 0;
        depth = std::stoi(args[0], &used);
        if (used != args[0].size()) throw std::invalid_argument("depth");
    } catch (const std::exception&) {
        return CliError("DEPTH must be a number, not '" + args[0] + "'");
    }
    if (depth < 1 || depth > 20) return CliError("DEPTH must be 1 to 20");
    Position pos;
    int status = 0;
    if (!PositionArgument(args, 1, pos, status)) return status;
    for (int d = 1; d <= depth; ++d) {
        std::printf("%d %llu\n", d,
                    static_cast<unsigned long long>(Perft(pos.board, pos.toMove, d)));
        std::fflush(stdout);
    }
    return 0;
}

int RunMoves(const std::vector<std::string>& args) {
    if (args.size() > 1) return CliError("moves takes at most one POSITION");
    Position pos;
    int status = 0;
    if (!PositionArgument(args, 0, pos, status)) return status;
    for (const MovePath& m : LegalMoves(pos.board, pos.toMove))
        std::printf("%s\n", MoveText(m, pos.board).c_str());
    return 0;
}
