// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <cstdint>

#include "players/strategy.h"
#include "state/game_state.h"
#include "state/game_store.h"

// One whole game of a computer player with the exact rules and the game kept in memory: the new
// game, every offer of the week, the results and the analysis.
namespace vekselgrad::lab {

struct LabGame {
    StrategyKind strategy = StrategyKind::best;
    int level = 1;
    // The game's random numbers come from its own generator seeded with this number, as the
    // driver's --seed gives them; the random player's own choices follow it too.
    std::int64_t seed = 0;
};

struct GameOutcome {
    double rating = 0;  // as the results form shows it
    double profit = 0;
    // The player's assets at the end of each of the 15 parts, as the history chart shows them.
    std::array<double, historyLength> assets{};
    bool finished = false;  // false when the game never reached its results
};

GameOutcome playLabGame(const LabGame& game);
// The same game kept in `store`.
GameOutcome playLabGame(const LabGame& game, GameStore& store);

}  // namespace vekselgrad::lab
