// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/game_store.h"

#include "state/load_game.h"
#include "state/posix_state_folder.h"
#include "state/state_files.h"
#include "state/state_folder_lock.h"

namespace vekselgrad {
namespace {

// The hold is the folder lock itself: it is taken when the hold is built and let go when the hold
// is destroyed.
class FolderHold : public StoreHold {
  public:
    explicit FolderHold(const std::filesystem::path& folder) : lock_(folder) {}

  private:
    StateFolderLock lock_;
};

}  // namespace

std::unique_ptr<StoreHold> FolderStore::hold() {
    return std::make_unique<FolderHold>(folder_);
}

GameState FolderStore::load(Data8Values data8) {
    // The load takes the folder lock for itself, so the files are read under the lock even when
    // the caller holds none.
    const StateFolderLock lock(folder_);
    PosixStateFolder storage(folder_);
    return loadGame(storage, data8);
}

void FolderStore::save(const GameState& state) {
    saveState(folder_, state);
}

}  // namespace vekselgrad
