// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/game_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "setup_state.h"

namespace vekselgrad {
namespace {

// State values that stand for a firm or a part of the history become an index only when they
// are a whole number in range: the files may hold any number.
TEST(GameState, OnlyWholeNumbersInRangeNameAFirmOrAPart) {
    const double nan = std::nan("");
    const double infinity = std::numeric_limits<double>::infinity();
    for (const auto& [value, firm, part] :
         {std::tuple{1.0, std::optional<int>(1), std::optional<std::size_t>(1)},
          std::tuple{6.0, std::optional<int>(6), std::optional<std::size_t>(6)},
          std::tuple{7.0, std::optional<int>(), std::optional<std::size_t>(7)},
          std::tuple{15.0, std::optional<int>(), std::optional<std::size_t>(15)},
          std::tuple{16.0, std::optional<int>(), std::optional<std::size_t>()},
          std::tuple{0.0, std::optional<int>(), std::optional<std::size_t>()},
          std::tuple{-1.0, std::optional<int>(), std::optional<std::size_t>()},
          std::tuple{2.5, std::optional<int>(), std::optional<std::size_t>()},
          std::tuple{nan, std::optional<int>(), std::optional<std::size_t>()},
          std::tuple{infinity, std::optional<int>(), std::optional<std::size_t>()}}) {
        EXPECT_EQ(firmNumber(value), firm) << value;
        EXPECT_EQ(historyElement(value), part) << value;
    }
}

// The level's starting cash: the game's starting capital, or the one the state files hold, over
// the level.
TEST(GameState, StartingCashOfALevelAndHoldingsAtTheirPrices) {
    GameState s = testing_state::setupState();
    s.level = 3;
    s.startCapital = 9000;
    EXPECT_EQ(startingCash(s), 5000);
    EXPECT_EQ(storedStartingCash(s), 3000);
    for (int k = 1; k <= firmCount; ++k) {
        s.firm(k).price = k;
        s.firm(k).sharesHeld = 10 * k;
    }
    EXPECT_EQ(withHoldingsValue(s, 0.5), 0.5 + 10 * (1 + 4 + 9 + 16 + 25 + 36));
}

}  // namespace
}  // namespace vekselgrad
