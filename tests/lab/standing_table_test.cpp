// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The table of where results stand, built into the game, against games played again now: the
// first games of its fixed seeds spread as the table says, and the survey that draws it up
// gives the same text on any number of threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lab/simulation.h"
#include "lab/standing_survey.h"
#include "players/standing_table.h"

namespace vekselgrad::lab {
namespace {

constexpr std::size_t sampleGames = 400;
// With 400 games the share below a percentile strays from it by 2.5 points at most as a rule;
// a change of the rules or of a player moves whole parts of the spread.
constexpr double allowedStray = 0.08;

double shareAtOrBelow(const std::vector<GameOutcome>& outcomes, double rating) {
    const auto count = std::count_if(outcomes.begin(), outcomes.end(),
                                     [&](const GameOutcome& o) { return o.rating <= rating; });
    return static_cast<double>(count) / static_cast<double>(outcomes.size());
}

TEST(StandingTable, HasEveryPlayerAtEveryLevelAndReadsBackToItsOwnText) {
    const auto table = standingTable();
    ASSERT_EQ(table.size(), 12u);
    for (const auto& row : table) {
        EXPECT_GE(row.games, 1000) << strategySpec(row.player).word << " " << row.level;
        EXPECT_TRUE(std::is_sorted(row.ratings.begin(), row.ratings.end()));
    }
    EXPECT_EQ(standingTableText(table), builtInStandingTable());
}

TEST(StandingTable, FirstGamesOfItsSeedsSpreadAsTheTableSays) {
    for (const auto& row : standingTable()) {
        const Simulation sample{row.player, row.level, surveyFirstSeed, sampleGames, 2};
        const auto outcomes = simulate(sample, [](std::size_t) {});
        for (const int p : {10, 25, 50, 75, 90}) {
            const double share = shareAtOrBelow(outcomes, row.ratings[static_cast<std::size_t>(p)]);
            EXPECT_NEAR(share, p / 100.0, allowedStray)
                << strategySpec(row.player).word << " at level " << row.level << ", percentile "
                << p;
        }
    }
}

TEST(StandingSurvey, SameTextOnOneThreadAndOnThree) {
    const auto quiet = [](StrategyKind, int, std::size_t) {};
    const std::string once = standingTableText(surveyStandings(30, 1, quiet));
    EXPECT_EQ(standingTableText(surveyStandings(30, 3, quiet)), once);
    EXPECT_TRUE(readStandingTable(once).has_value());
}

}  // namespace
}  // namespace vekselgrad::lab
