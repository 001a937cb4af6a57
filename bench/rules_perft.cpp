// Perft from the start position: every leaf move is generated and made (no bulk counting at the
// last ply), so the figure is the rules engine's full cost per move.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
