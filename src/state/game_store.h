// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <memory>

#include "state/game_state.h"
#include "state/state_file_format.h"

// Where a game is kept between two clicks. Every action loads the whole game from its store at
// its start and saves the whole game there at its end; nothing of a game stays in memory between
// two actions but what the store keeps.
namespace vekselgrad {

// Keeps every other program off a store while it lives.
class StoreHold {
  public:
    virtual ~StoreHold() = default;
};

class GameStore {
  public:
    virtual ~GameStore() = default;

    // Keeps every other program off the game until the hold ends. An action holds its store
    // from its load to its save; holds of one program nest. A store that no other program can
    // reach needs no hold and gives none.
    [[nodiscard]] virtual std::unique_ptr<StoreHold> hold() = 0;
    // The game for an action. A game that cannot be loaded is a StateFileError whose message
    // names the file and the cause and tells the player what to do.
    virtual GameState load(Data8Values data8 = Data8Values::play) = 0;
    // Keeps the game, all or nothing; a failure is a StateFileError and keeps the game before.
    virtual void save(const GameState& state) = 0;
    // The same at the end of an action that has no more use for its record: a store may take
    // the record's room for the next load.
    virtual void saveLast(GameState&& state) { save(state); }
};

// The nine state files of a folder of the file system, read and replaced durably under the
// folder's lock (state/state_folder_lock.h).
class FolderStore : public GameStore {
  public:
    explicit FolderStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::unique_ptr<StoreHold> hold() override;
    GameState load(Data8Values data8 = Data8Values::play) override;
    void save(const GameState& state) override;

    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
};

}  // namespace vekselgrad
