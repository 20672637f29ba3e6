// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

// The market states as a player groups them: 0 "Катастрафическое" and 1 "Падающее" fall,
// 2 "Изменчивое" and 4 "Неопределённое" swing both ways, 3 "Стабильное" creeps up, 5
// "Поднимающееся" and 6 "Взлетающее" rise.
namespace vekselgrad {

inline bool falling(int marketState) {
    return marketState == 0 || marketState == 1;
}

inline bool rising(int marketState) {
    return marketState == 5 || marketState == 6;
}

inline bool steadyOrRising(int marketState) {
    return marketState == 3 || rising(marketState);
}

}  // namespace vekselgrad
