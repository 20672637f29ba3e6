// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "lab/simulation.h"
#include "players/standing_table.h"

// The survey behind the standing of results: the same number of games of every computer player
// at every level, game i of each seeded with 1 + i, drawn up into the table's rows.
namespace vekselgrad::lab {

inline constexpr std::int64_t surveyFirstSeed = 1;

// The row of a player at a level from its games' outcomes (the finished ones).
PlayerStanding standingOfGames(StrategyKind player, int level,
                               const std::vector<GameOutcome>& outcomes);

// Plays `games` games of each player at each level on `threads` threads; `progress` hears of
// each simulation's games played, with the player and level.
std::vector<PlayerStanding> surveyStandings(
    std::size_t games, unsigned threads,
    const std::function<void(StrategyKind, int, std::size_t played)>& progress);

}  // namespace vekselgrad::lab
