// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_state.h"
#include "state/game_store.h"
#include "ui/ports.h"

namespace vekselgrad {

// The values a new game starts from before its level is chosen and its firms' market states are
// drawn: the fixed numbers and texts, the counters, the firms' names and setup prices.
void setUpNewGame(GameState& s);

// Command5 "Нажми, чтобы начать снова": builds a fresh state, asks the level, saves, presents the
// first offer and saves again. Whatever game the state files held is lost, unless the player
// cancels the level question: then nothing is written and that game can be continued.
void startNewGame(GameStore& store, Ports& ports);

}  // namespace vekselgrad
