// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_files.h"

#include "state/posix_state_folder.h"
#include "state/state_file_commit.h"
#include "state/state_folder_lock.h"

namespace vekselgrad {

// Settling comes first, so an interrupted save is finished or dropped before the targets are read.
void loadState(StateStorage& storage, GameState& state, Data8Values data8) {
    settleInterruptedSave(storage);
    state = parseStateFiles(readStateFiles(storage), stateFilePaths(storage), data8);
}

// Any leftovers of an interrupted save are settled before this save writes its own new files and
// commit record beside them.
void saveState(StateStorage& storage, const GameState& state) {
    settleInterruptedSave(storage);
    commitStateFiles(storage, stateFileTexts(state));
}

// The lock is taken before the storage is made and is released when the call returns or throws.
void loadState(const std::filesystem::path& folder, GameState& state, Data8Values data8) {
    const StateFolderLock lock(folder);
    PosixStateFolder storage(folder);
    loadState(storage, state, data8);
}

void saveState(const std::filesystem::path& folder, const GameState& state) {
    const StateFolderLock lock(folder);
    PosixStateFolder storage(folder);
    saveState(storage, state);
}

}  // namespace vekselgrad
