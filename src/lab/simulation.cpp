// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "lab/simulation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace vekselgrad::lab {
namespace {

// Games are handed to the threads in runs of this many.
constexpr std::size_t gamesPerRun = 64;

// One object shared by every thread: next_ hands out the start of the next run, and each game
// writes only its own slot of outcomes_, so no two threads write the same element.
class GameRuns {
  public:
    GameRuns(const Simulation& simulation, std::vector<GameOutcome>& outcomes)
        : simulation_(simulation), outcomes_(outcomes) {}

    // Plays runs of games until none is left.
    void playRuns() {
        for (;;) {
            // With 100 games, the first claim gets 0..63, the second 64..99 with its end cut to
            // the total, and any later claim starts at 128 or above and stops.
            const std::size_t first = next_.fetch_add(gamesPerRun);
            if (first >= simulation_.games) {
                return;
            }
            const std::size_t end = std::min(first + gamesPerRun, simulation_.games);
            for (std::size_t i = first; i < end; ++i) {
                // Game i is seeded with firstSeed + i whichever thread plays it, so the outcomes
                // do not depend on the thread count.
                outcomes_[i] = playLabGame({simulation_.strategy, simulation_.level,
                                            simulation_.firstSeed + static_cast<std::int64_t>(i)});
            }
            // Counted once the run is done, so progress moves in steps of up to 64 games.
            played_.fetch_add(end - first);
        }
    }

    std::size_t played() const { return played_.load(); }

  private:
    const Simulation& simulation_;
    std::vector<GameOutcome>& outcomes_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> played_{0};
};

}  // namespace

std::vector<GameOutcome> simulate(const Simulation& simulation,
                                  const std::function<void(std::size_t)>& progress) {
    std::vector<GameOutcome> outcomes(simulation.games);
    GameRuns runs(simulation, outcomes);
    std::vector<std::thread> threads;
    // At least one thread plays even when threads is 0.
    for (unsigned t = 0; t < std::max(1u, simulation.threads); ++t) {
        threads.emplace_back([&runs] { runs.playRuns(); });
    }
    // The calling thread reports progress every 100 ms until every game is counted; the callback
    // is only ever called from this thread.
    while (runs.played() < simulation.games) {
        progress(runs.played());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // A last report with the full count, which the loop may have skipped.
    progress(simulation.games);
    return outcomes;
}

}  // namespace vekselgrad::lab
