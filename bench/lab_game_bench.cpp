// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <benchmark/benchmark.h>

#include "lab/lab_game.h"
#include "side_by_side.h"

namespace vekselgrad::bench {
namespace {

// A whole game of the strongest computer player in memory, as the lab plays them by the
// million: the new game, every offer of the week, the results and the analysis. Each iteration
// is one game of its own seed, so that the figure is an average over games.
void wholeGameInMemory(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        const lab::GameOutcome outcome = lab::playLabGame({StrategyKind::best, 1, seed++});
        if (!outcome.finished) {
            state.SkipWithError("a game did not reach its results");
        }
        benchmark::DoNotOptimize(outcome.rating);
    }
}
BENCHMARK(wholeGameInMemory)->Name("whole_game_in_memory")->Apply(sideBySide);

}  // namespace
}  // namespace vekselgrad::bench
