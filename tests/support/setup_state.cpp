// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "setup_state.h"

#include "newgame/new_game.h"
#include "state/text_encoding.h"

namespace vekselgrad::testing_state {

// A five-letter name gives 31 blanks, the name and then 10 blanks, 46 characters in all.
std::string firmName(const std::string& name) {
    return fitToLength(blanks(31) + name, 46);
}

GameState setupState() {
    GameState s;
    setUpNewGame(s);
    s.level = 1;
    // startingCash reads the state, so the level is set before it.
    s.cash = startingCash(s);
    for (int k = 1; k <= firmCount; ++k) {
        s.firm(k).marketState = 3;
    }
    return s;
}

}  // namespace vekselgrad::testing_state
