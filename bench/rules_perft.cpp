// Perft from the start position: every leaf move is generated and made (no bulk counting at the
// last ply), so the figure is the rules engine's full cost per move.
#include <benchmark/benchmark.h>

#include <string>

#include "rules/Notation.h"
#include "rules/Perft.h"

namespace {

void BM_PerftInitial(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t leaves = 0;
    for (auto _ : state) {
        leaves = Perft(InitialBoard(), Side::User, depth);
        benchmark::DoNotOptimize(leaves);
    }
    state.counters["leaves"] = static_cast<double>(leaves);
    state.counters["leaf_moves_per_s"] = benchmark::Counter(
        static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PerftInitial)->Arg(8)->Arg(9)->Arg(10)->Unit(benchmark::kMillisecond);

// The same from a middle game with a king on each side (the engine suite's sixth position), where
// the kings' long moves and captures dominate.
void BM_PerftKings(benchmark::State& state) {
    std::string error;
    const auto pos = ParsePosition("B:WKb8,a3,g3,b2,d2,a1,c1:Bd8,f8,h8,a7,h6,a5,d4,Kg1", error);
    if (!pos) {
        state.SkipWithError(error.c_str());
        return;
    }
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t leaves = 0;
    for (auto _ : state) {
        leaves = Perft(pos->board, pos->toMove, depth);
        benchmark::DoNotOptimize(leaves);
    }
    state.counters["leaves"] = static_cast<double>(leaves);
    state.counters["leaf_moves_per_s"] = benchmark::Counter(
        static_cast<double>(leaves), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PerftKings)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
