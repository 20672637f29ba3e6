// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/game_state.h"

#include <cmath>

namespace vekselgrad {

double startingCash(const GameState& s) {
    // Level 2 gives 15000 / 2 = 7500, level 3 gives 5000.
    return startingCapital / s.level;
}

double storedStartingCash(const GameState& s) {
    return s.startCapital / s.level;
}

std::optional<int> firmNumber(double value) {
    // The check is negated so that NaN is refused as well; 3.0 gives 3, while 3.5, 0 and 7 give
    // nothing.
    if (!(value >= 1.0 && value <= firmCount) || std::floor(value) != value) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

double withHoldingsValue(const GameState& s, double amount) {
    for (int k = 1; k <= firmCount; ++k) {
        amount += s.firm(k).price * s.firm(k).sharesHeld;
    }
    return amount;
}

std::optional<std::size_t> historyElement(double value) {
    // The same rule for 1..15: 15.0 gives 15, 16 and 2.5 give nothing.
    if (!(value >= 1.0 && value <= historyLength) || std::floor(value) != value) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(value);
}

}  // namespace vekselgrad
