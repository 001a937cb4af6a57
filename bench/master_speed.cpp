// The Master's nodes per second: each position of the suite (and the initial one) searched to a
// fixed depth from an empty table, counting the searching thread's processor time, so that a
// loaded machine lowers the figure less than the wall clock would. Prints each position's nodes
// and the suite's rate. Uses only MasterSearch's request and result, so that the same file
// measures older builds too.
// Usage: korvex_master_bench [DEPTH [TABLE_MIB]]
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "engine/master/MasterSearch.h"
#include "rules/Notation.h"

namespace {

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv) {
    const int depth = argc > 1 ? std::atoi(argv[1]) : 12;
    std::vector<std::string> lines;
    std::vector<Position> positions = {Position{InitialBoard(), Side::User}};
    lines.push_back("initial");
    std::ifstream in(KORVEX_ENGINE_POSITIONS);
    for (std::string line; std::getline(in, line);) {
        std::string error;
        if (line.empty() || line[0] == '#') continue;
        if (const auto pos = ParsePosition(line, error)) {
            positions.push_back(*pos);
            lines.push_back(line);
        }
    }
    const std::size_t mib = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 64;
    MasterSearch master(mib << 20);
    master.Clear();  // the table's pages in memory before the clock runs
    std::uint64_t nodes = 0;
    double seconds = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Position* pos = &positions[i];
        const std::string& line = lines[i];
        MasterRequest r;
        r.board = pos->board;
        r.toMove = pos->toMove;
        r.limits.seconds = 0;
        r.limits.maxDepth = depth;
        master.Clear();
        const double began = ThreadSeconds();
        const MasterResult result = master.Think(r);
        const double used = ThreadSeconds() - began;
        nodes += result.nodes;
        seconds += used;
        std::printf("%10llu nodes %8.1f ms  %s\n", static_cast<unsigned long long>(result.nodes),
                    used * 1000, line.c_str());
    }
    std::printf("depth %d: %llu nodes in %.3f s of processor time, %.0f nodes/s\n", depth,
                static_cast<unsigned long long>(nodes), seconds,
                seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0);
    return 0;
}
