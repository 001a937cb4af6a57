// korvex-cli serve: the thinks of a match side played by this build, in one process. Each line
// of input holds think's arguments; the answer is what think prints, then "end" on its own line.
// Things solved or loaded at start are paid for once, not at every move.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "CliCommands.h"

namespace {

// Far more than any think's arguments; a longer line is not one.
constexpr std::size_t MaxLine = 4096;

}  // namespace

int RunServe(const std::vector<std::string>& args) {
    if (!args.empty()) return CliError("serve takes no arguments; it reads think's from its input");
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.size() > MaxLine) {
            CliError("a line of more than 4096 characters");
        } else {
            std::istringstream in(line);
            std::vector<std::string> words;
            for (std::string word; in >> word;) words.push_back(word);
            RunThink(words);
        }
        std::printf("end\n");
        std::fflush(stdout);
    }
    return 0;
}
