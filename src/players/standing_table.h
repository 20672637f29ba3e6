// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "players/strategy.h"
#include "state/game_state.h"

// Where results stand: the spread of the ratings of a million games of each computer player at
// each level, and the median path of their assets through the week, as the lab drew them up from
// fixed seeds (vekselgrad-lab --table). The table is kept in the tree as text
// (players/standing_table.csv) and built into the game.
namespace vekselgrad {

struct PlayerStanding {
    StrategyKind player = StrategyKind::best;
    int level = 1;
    double games = 0;
    // Percentile p, 0..100: the least rating at or below which p % of the games lie.
    std::array<double, 101> ratings{};
    // The median of the player's assets at the end of each of the 15 parts.
    std::array<double, historyLength> medianAssets{};
};

// The table built into the game; empty if its text does not read.
std::span<const PlayerStanding> standingTable();
// A player's row at a level, if the table has one.
const PlayerStanding* playerStanding(StrategyKind player, int level);

// The table in its text form, and back: a line of ratings and a line of assets for each player
// and level ("1,best,1000000,rating,-250,..." and "1,best,1000000,assets,15000,...").
std::string standingTableText(std::span<const PlayerStanding> table);
// Nothing when a line does not read.
std::optional<std::vector<PlayerStanding>> readStandingTable(std::string_view text);

// The table's text as the build put it into the game.
std::string_view builtInStandingTable();

}  // namespace vekselgrad
