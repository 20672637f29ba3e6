// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "lab/lab_game.h"

// Many games of one computer player at one level, on all the threads given: game i is seeded
// with the first seed + i, and its outcome stands at place i whatever thread played it, so the
// same seed gives the same outcomes on any machine.
namespace vekselgrad::lab {

struct Simulation {
    StrategyKind strategy = StrategyKind::best;
    int level = 1;
    std::int64_t firstSeed = 0;
    std::size_t games = 0;
    unsigned threads = 1;
};

// `progress` is called now and then on the calling thread with the number of games played.
std::vector<GameOutcome> simulate(const Simulation& simulation,
                                  const std::function<void(std::size_t played)>& progress);

}  // namespace vekselgrad::lab
