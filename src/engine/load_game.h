// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>

#include "state/game_state.h"
#include "state/state_files.h"

namespace vekselgrad {

// Loads the game of the state folder for a click. When it cannot be loaded, the message names
// the file and the cause and tells the player what to do: with no game in the folder yet, that
// the new-game button starts one; with a damaged set, that a new game starts afresh.
void loadGame(const std::filesystem::path& folder, GameState& state,
              Data8Values data8 = Data8Values::play);

}  // namespace vekselgrad
