// korvex-cli: the rules and the computer player from the command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CliCommands.h"
#include "KorvexVersion.h"

namespace {

// Every command is also described, with an example, in docs/man/korvex-cli.6.in.
constexpr const char* kUsage =
    "usage: korvex-cli perft DEPTH [POSITION]\n"
    "       korvex-cli moves [POSITION]\n"
    "       korvex-cli think [POSITION] [--level 1..8] [--time SECONDS] [--reverse]\n"
    "                        [--conserve-memory | --no-conserve-memory] [--seed N]\n"
    "                        [--memory] [--depth N] [--threads N] [--no-book]\n"
    "       korvex-cli pdn FILE.pdn\n"
    "       korvex-cli match --a SPEC --b SPEC [--reverse] [--jobs N] [--games N] [--threads N]\n"
    "                        [--openings FILE] [--pdn FILE] [--positions FILE]\n"
    "       korvex-cli openings [PLIES [DEPTH [MARGIN]]]\n"
    "       korvex-cli tune FILE [ITERATIONS [PRIOR]]\n"
    "       korvex-cli book build [--plies N] [--depth N] [--margin N] [--wide N]\n"
    "                             [--width N] [--reverse]\n"
    "       korvex-cli book show [POSITION] [--reverse]\n"
    "       korvex-cli endgame build [--pieces N] [--threads N] [--dir DIR] [--normal|--reverse]\n"
    "       korvex-cli endgame probe POSITION [--reverse] [--dir DIR]\n"
    "       korvex-cli endgame stats [--pieces N] [--reverse] [--dir DIR]\n"
    "       korvex-cli analyse FILE.pdn[#N] [--time SECONDS | --depth N] [--write OUT.pdn]\n"
    "                          [--threads N]\n"
    "       korvex-cli serve\n"
    "       korvex-cli --help | --version\n"
    "SPEC is a quoted list: level=1..8 time=SECONDS clock=cpu|wall book=0|1 tables=0|1, or\n"
    "exe=PATH level=N time=SECONDS [serve=1] for another build of korvex-cli, asked each move\n"
    "with 'think POSITION' or, with serve=1, by a line to its 'serve' (it sees no history, so\n"
    "it cannot tell a repetition)\n"
    "POSITION is a saved game (.kvx), the final position of a game in a PDN file\n"
    "(FILE.pdn for its first game, FILE.pdn#N for game N) or a string such as\n"
    "W:Wa1,c3,Kd4:Bb8,h8\n";

// Usage sends the text to stderr and returns 2, the exit status for a missing or unknown command;
// --help prints the same text to stdout with status 0 instead.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // With no command word at all there is nothing to dispatch.
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    // --help, -h and --version are tested before the command table, so these words never reach it.
    if (command == "--help" || command == "-h") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (command == "--version") {
        std::printf("korvex-cli " KORVEX_VERSION "\n");
        return 0;
    }
    // args holds only the words after the command name, so a command's first operand is args[0],
    // as tune reads FILE from args[0].
    std::vector<std::string> args(argv + 2, argv + argc);
    // The first entry of CliCommands() whose name equals the word runs, and its return value
    // becomes the process's exit status.
    for (const CliCommand& c : CliCommands())
        if (command == c.name) return c.run(args);
    // A word matching no command falls back to the usage text and status 2.
    return Usage();
}
