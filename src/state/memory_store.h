// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>

#include "state/game_store.h"
#include "state/memory_folder.h"

namespace vekselgrad {

// A game kept in memory exactly as the nine state files keep it: a load after a save gives what
// a load of the saved files would give, every number as its 15 significant digits read back, the
// fixed texts at 96 characters, every text as the files' code page holds it, the two totals of
// the results only where Data8.txt holds them, and a damaged value reported as the load of the
// files reports it. A game of ordinary values is handed from save to load as a record, without
// writing and reading its text; any other is written into the nine files (in memory) and read
// back from them. No other program reaches the store, so it needs no hold.
class MemoryStore : public GameStore {
  public:
    // `shownAs` is how the messages name the folder of the files.
    explicit MemoryStore(std::filesystem::path shownAs = {}) : files_(std::move(shownAs)) {}

    std::unique_ptr<StoreHold> hold() override { return nullptr; }
    GameState load(Data8Values data8 = Data8Values::play) override;
    void save(const GameState& state) override;
    // Takes the record itself, and keeps the room of records no longer needed for the next
    // load, so that loads and saves of whole games make no new room for the record's texts.
    void saveLast(GameState&& state) override;

    // The nine files as a save to a folder would have written them.
    StateFileTexts fileTexts();
    // Starts from the nine files `texts`, as if they stood in a folder.
    void putFileTexts(const StateFileTexts& texts);

  private:
    // A record with room for the game's texts, where there is one to spare.
    GameState spareRecord();

    MemoryFolder files_;
    // The game as the files would give it back, while it holds only ordinary values; otherwise
    // the files hold it.
    std::optional<GameState> kept_;
    std::optional<GameState> spare_;  // a record no longer needed, for its room
};

}  // namespace vekselgrad
