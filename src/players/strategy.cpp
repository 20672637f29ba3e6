// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/strategy.h"

#include <array>
#include <stdexcept>

#include "players/best_strategy.h"
#include "players/cautious_strategy.h"
#include "players/random_strategy.h"
#include "players/trend_strategy.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// strategySpec indexes this array by the enum's value, so the entries must stay in the enum's
// order: random, cautious, trend, best.
constexpr std::array<StrategySpec, 4> strategies{{
    // TRANSLATORS: the computer players in the genitive, as in "лучше, чем у 87 % партий
    // осторожного игрока" (better than 87 % of the cautious player's games).
    {StrategyKind::random, "random", N_("случайного игрока")},
    {StrategyKind::cautious, "cautious", N_("осторожного игрока")},
    {StrategyKind::trend, "trend", N_("игрока, идущего за трендом")},
    {StrategyKind::best, "best", N_("сильнейшего игрока")},
}};

}  // namespace

std::span<const StrategySpec> strategyTable() {
    return strategies;
}

const StrategySpec& strategySpec(StrategyKind kind) {
    // at() throws std::out_of_range for a value beyond the four entries.
    return strategies.at(static_cast<std::size_t>(kind));
}

const StrategySpec* strategyOfWord(std::string_view word) {
    // The comparison is exact and case-sensitive. An unknown word gives null, which
    // readStandingTable treats as an unreadable line.
    for (const auto& spec : strategies) {
        if (spec.word == word) {
            return &spec;
        }
    }
    return nullptr;
}

std::unique_ptr<Strategy> makeStrategy(StrategyKind kind, int level, std::uint64_t seed) {
    switch (kind) {
        case StrategyKind::random:
            // Only the random player takes the seed; the others decide from the view and the
            // memory alone.
            return std::make_unique<RandomStrategy>(level, seed);
        case StrategyKind::cautious:
            return std::make_unique<CautiousStrategy>(level);
        case StrategyKind::trend:
            return std::make_unique<TrendStrategy>(level);
        case StrategyKind::best:
            return std::make_unique<BestStrategy>(level);
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer.
    throw std::invalid_argument("no such strategy");
}

}  // namespace vekselgrad
