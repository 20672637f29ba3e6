// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_state.h"

// The market states as a player groups them: 0 "Катастрафическое" and 1 "Падающее" fall,
// 2 "Изменчивое" and 4 "Неопределённое" swing both ways, 3 "Стабильное" creeps up, 5
// "Поднимающееся" and 6 "Взлетающее" rise.
namespace vekselgrad {

inline bool falling(int marketState) {
    return marketState == market_state::catastrophic || marketState == market_state::falling;
}

inline bool rising(int marketState) {
    return marketState == market_state::rising || marketState == market_state::soaring;
}

inline bool steadyOrRising(int marketState) {
    return marketState == market_state::stable || rising(marketState);
}

}  // namespace vekselgrad
