// Think time and search nodes by level, and the search's nodes per second.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/classic/Think.h"
#include "rules/Notation.h"

namespace {

// Two vectors filled in the same order, so index i of each refers to the same suite line.
struct Suite {
    std::vector<std::string> names;
    std::vector<Board> boards;  // the computer to move
};

// Skips blank lines, '#' lines, unparsable lines and positions with the user to move. A missing
// file gives an empty suite, which main rejects.
Suite LoadSuite() {
    Suite suite;
    std::ifstream in(KORVEX_ENGINE_POSITIONS);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::string error;
        auto pos = ParsePosition(line, error);
        if (!pos || pos->toMove != Side::Opponent) continue;
        suite.names.push_back(line);
        suite.boards.push_back(pos->board);
    }
    return suite;
}

// One think as the game runs it (the level's Conserve Memory, fixed draw); returns its nodes.
std::uint64_t Think(SearchState& st, const Board& board, int level, bool conserve) {
    ThinkOptions options;
    // Depth is twice the level: level 7 searches to 14.
    options.searchDepth = static_cast<std::uint8_t>(2 * level);
    options.conserveMemory = conserve;
    ThinkContext context;
    // A constant clock and a fixed seed make repeated thinks on a board follow the same choices.
    context.clockSeconds = [] { return std::int64_t{0}; };
    context.seed = 1u;
    benchmark::DoNotOptimize(ThinkMove(st, board, options, context));
    const std::uint64_t nodes = st.nodes;
    // Nodes are read before the table is cleared, so each think on the shared state starts from an
    // empty position table.
    st.table.ClearPositionTable();
    return nodes;
}

void RunThinks(benchmark::State& state, const std::vector<Board>& boards, int level,
               bool conserve) {
    // One state for every think of the run.
    auto st = std::make_unique<SearchState>();
    std::uint64_t nodes = 0;
    for (auto _ : state)
        for (const Board& b : boards) nodes += Think(*st, b, level, conserve);
    // kAvgIterations reports nodes per iteration, that is, per pass over the boards. kIsRate
    // divides the same total by the elapsed time.
    state.counters["nodes"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kAvgIterations);
    state.counters["nodes_per_s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void Register(const Suite& suite) {
    const std::vector<Board> initial = {TurnedBoard(InitialBoard())};
    for (int level = 1; level <= 7; ++level) {
        benchmark::RegisterBenchmark(
            ("Think/initial/level" + std::to_string(level)).c_str(),
            [=](benchmark::State& s) { RunThinks(s, initial, level, level >= 6); })
            ->Unit(benchmark::kMillisecond);
    }
    // One benchmark per board and level, numbered from 1: board index 0 at level 3 is
    // "Think/suite1/level3". The lambdas capture their vectors by value because they run after
    // Register returns.
    for (std::size_t i = 0; i < suite.boards.size(); ++i) {
        for (int level = 1; level <= 7; ++level) {
            const std::vector<Board> one = {suite.boards[i]};
            auto* b = benchmark::RegisterBenchmark(
                ("Think/suite" + std::to_string(i + 1) + "/level" + std::to_string(level)).c_str(),
                [=](benchmark::State& s) { RunThinks(s, one, level, level >= 6); });
            b->Unit(benchmark::kMillisecond);
            // Levels 6 and 7 run exactly one iteration instead of letting the library choose the
            // count.
            if (level >= 6) b->Iterations(1);
        }
    }
    // Throughput of the search over the whole suite at level 5 (no Conserve Memory).
    benchmark::RegisterBenchmark("NodesPerSecond/suite/level5", [=](benchmark::State& s) {
        RunThinks(s, suite.boards, 5, false);
    })->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    const Suite suite = LoadSuite();
    // A missing or short position file ends the run before anything is registered.
    if (suite.boards.size() < 10) {
        std::fprintf(stderr, "engine_positions.txt: fewer than ten positions\n");
        return 1;
    }
    // Registered before Initialize, so the library's filter flag can pick among these names.
    Register(suite);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
