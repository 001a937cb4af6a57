// korvex-cli: the rules and the computer player from the command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CliCommands.h"

namespace {

int Usage() {
    std::fputs(
        "usage: korvex-cli perft DEPTH [POSITION]\n"
        "       korvex-cli moves [POSITION]\n"
        "       korvex-cli think [POSITION] [--level 1..7] [--time SECONDS] [--reverse]\n"
        "                        [--conserve-memory] [--seed N]\n"
        "POSITION is a saved game (.kvx) or a string such as W:Wa1,c3,Kd4:Bb8,h8\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const CliCommand& c : CliCommands())
        if (command == c.name) return c.run(args);
    return Usage();
}
