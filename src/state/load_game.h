// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_state.h"
#include "state/state_file_format.h"
#include "state/state_storage.h"

namespace vekselgrad {

// Loads the game of a state folder for an action. When it cannot be loaded, the StateFileError
// names the file and the cause and tells the player what to do: with no game in the folder yet,
// that the new-game button starts one; with a damaged set, that a new game starts afresh. It
// looks at the folder only through `storage`, and never opens what is not a regular file.
GameState loadGame(StateStorage& storage, Data8Values data8 = Data8Values::play);

// True when the folder holds none of the nine files: no game has been saved there yet.
bool holdsNoGame(StateStorage& storage);

}  // namespace vekselgrad
