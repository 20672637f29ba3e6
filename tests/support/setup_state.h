// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

#include "game_number_printer.h"
#include "state/game_state.h"

// A game state as a new game's setup leaves it, for tests to start from.
namespace vekselgrad::testing_state {

inline std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// A firm name as the state holds it: 31 blanks, the name, blanks up to 46 characters.
std::string firmName(const std::string& name);

// The state right after a new game's setup at level 1, with every firm in market state 3.
GameState setupState();

}  // namespace vekselgrad::testing_state
