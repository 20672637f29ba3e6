// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_store.h"

#include "ui/ports.h"

namespace vekselgrad {

// Command4 "Вложить в банк": loads the state, puts cash above the starting capital into
// government savings bonds, and saves. It runs no turn; once a deposit is saved it shows the new
// cash and bank money in the money boxes.
void bankDeposit(GameStore& store, Ports& ports);

}  // namespace vekselgrad
