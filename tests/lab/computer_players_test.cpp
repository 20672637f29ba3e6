// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The computer players keep to their characters over many games, the strongest is the
// strongest at every level, and the lab's outcomes depend on the seed alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "lab/distribution.h"
#include "lab/simulation.h"
#include "state/memory_store.h"

namespace vekselgrad::lab {
namespace {

constexpr int gamesEach = 100;

// A game in memory that lets a test look at every state saved.
class WatchedStore : public MemoryStore {
  public:
    explicit WatchedStore(std::function<void(const GameState&)> watch) : watch_(std::move(watch)) {}
    void save(const GameState& state) override {
        watch_(state);
        MemoryStore::save(state);
    }
    void saveLast(GameState&& state) override {
        watch_(state);
        MemoryStore::saveLast(std::move(state));
    }

  private:
    std::function<void(const GameState&)> watch_;
};

TEST(ComputerPlayers, CautiousNeverBorrowsAndBanksItsSurplus) {
    int banked = 0;
    for (int seed = 1; seed <= gamesEach; ++seed) {
        const int level = seed % 3 + 1;
        double leastCash = 0;
        double bank = 0;
        WatchedStore store([&](const GameState& s) {
            leastCash = std::min(leastCash, double(s.cash));
            bank = s.bankMoney;
        });
        const GameOutcome outcome = playLabGame({StrategyKind::cautious, level, seed}, store);
        ASSERT_TRUE(outcome.finished);
        EXPECT_GE(leastCash, 0) << "seed " << seed;
        banked += bank > 0 ? 1 : 0;
    }
    // It sells at the end of the week and banks what the sales bring above the starting cash,
    // save what its last offers bring.
    EXPECT_GT(banked, gamesEach / 4);
}

TEST(ComputerPlayers, TrendFollowerNeverGoesToTheBank) {
    for (int seed = 1; seed <= gamesEach; ++seed) {
        double bank = 0;
        WatchedStore store([&](const GameState& s) { bank = std::max(bank, double(s.bankMoney)); });
        ASSERT_TRUE(playLabGame({StrategyKind::trend, seed % 3 + 1, seed}, store).finished);
        EXPECT_EQ(bank, 0) << "seed " << seed;
    }
}

double medianRating(StrategyKind strategy, int level) {
    const auto outcomes = simulate({strategy, level, 1, gamesEach, 2}, [](std::size_t) {});
    std::vector<double> ratings;
    for (const auto& outcome : outcomes) {
        ratings.push_back(outcome.rating);
    }
    return distributionOf(ratings).percentiles[50];
}

TEST(ComputerPlayers, TheStrongestIsStrongestAtEveryLevel) {
    for (int level = 1; level <= 3; ++level) {
        const double best = medianRating(StrategyKind::best, level);
        for (const auto kind :
             {StrategyKind::random, StrategyKind::cautious, StrategyKind::trend}) {
            EXPECT_GT(best, medianRating(kind, level))
                << strategySpec(kind).word << " at level " << level;
        }
        EXPECT_GT(medianRating(StrategyKind::cautious, level),
                  medianRating(StrategyKind::random, level))
            << "level " << level;
    }
}

TEST(Simulation, GivesEachGameItsSeedsOutcomeOnAnyNumberOfThreads) {
    const Simulation oneThread{StrategyKind::random, 2, 500, 150, 1};
    Simulation twoThreads = oneThread;
    twoThreads.threads = 2;
    const auto first = simulate(oneThread, [](std::size_t) {});
    const auto second = simulate(twoThreads, [](std::size_t) {});
    ASSERT_EQ(first.size(), 150u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].rating, second[i].rating) << i;
        ASSERT_EQ(first[i].assets, second[i].assets) << i;
        const GameOutcome alone = playLabGame({StrategyKind::random, 2, 500 + std::int64_t(i)});
        ASSERT_EQ(first[i].rating, alone.rating) << i;
    }
}

TEST(Distribution, TakesThePercentilesAtTheirRanks) {
    std::vector<double> values;
    for (int i = 100; i >= 1; --i) {
        values.push_back(i);
    }
    values.push_back(1000);  // 101 values: 1..100 and one far off
    const Distribution spread = distributionOf(values);
    EXPECT_EQ(spread.worst, 1);
    EXPECT_EQ(spread.best, 1000);
    EXPECT_EQ(spread.percentiles[0], 1);
    EXPECT_EQ(spread.percentiles[1], 2);    // rank ceil(1.01) = 2
    EXPECT_EQ(spread.percentiles[50], 51);  // rank ceil(50.5) = 51
    EXPECT_EQ(spread.percentiles[100], 1000);
    EXPECT_DOUBLE_EQ(spread.mean, (5050.0 + 1000) / 101);
    EXPECT_EQ(distributionOf({}).best, 0);
}

}  // namespace
}  // namespace vekselgrad::lab
