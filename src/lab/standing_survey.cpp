// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "lab/standing_survey.h"

#include "lab/distribution.h"

namespace vekselgrad::lab {

// Only finished games count: `games` becomes the number of finished outcomes, and an unfinished
// one adds to no rating or asset column.
PlayerStanding standingOfGames(StrategyKind player, int level,
                               const std::vector<GameOutcome>& outcomes) {
    PlayerStanding row{player, level, 0, {}, {}};
    std::vector<double> ratings;
    std::array<std::vector<double>, historyLength> assets;
    for (const auto& outcome : outcomes) {
        if (!outcome.finished) {
            continue;
        }
        ratings.push_back(outcome.rating);
        // The outcomes' asset histories are turned into one column per history entry across all
        // finished games, so each entry gets its own median.
        for (std::size_t part = 0; part < assets.size(); ++part) {
            assets[part].push_back(outcome.assets[part]);
        }
    }
    row.games = static_cast<double>(ratings.size());
    // The ratings are moved in because they are not needed again here.
    row.ratings = distributionOf(std::move(ratings)).percentiles;
    for (std::size_t part = 0; part < assets.size(); ++part) {
        // The entry at 50 of each column's percentiles is taken as that entry's median asset
        // value.
        row.medianAssets[part] = distributionOf(std::move(assets[part])).percentiles[50];
    }
    return row;
}

std::vector<PlayerStanding> surveyStandings(
    std::size_t games, unsigned threads,
    const std::function<void(StrategyKind, int, std::size_t)>& progress) {
    std::vector<PlayerStanding> table;
    // Rows come level by level, each level in strategyTable order, and every simulation starts at
    // surveyFirstSeed, so every player at every level plays the same seeds.
    for (int level = 1; level <= 3; ++level) {
        for (const auto& spec : strategyTable()) {
            const Simulation simulation{spec.kind, level, surveyFirstSeed, games, threads};
            const auto outcomes = simulate(
                simulation, [&](std::size_t played) { progress(spec.kind, level, played); });
            table.push_back(standingOfGames(spec.kind, level, outcomes));
        }
    }
    return table;
}

}  // namespace vekselgrad::lab
