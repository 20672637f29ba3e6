// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// A whole game kept in memory ends with the same nine state files, byte for byte, as the same
// game kept in files with the same random numbers: for every computer player at every level,
// on two thousand seeds against the files' own writing and reading (every save written into the
// nine files' bytes and every load read from them, in memory), and on a few hundred against
// the files of a folder on the disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "lab/lab_game.h"
#include "state/load_game.h"
#include "state/memory_folder.h"
#include "state/memory_store.h"
#include "state/state_file_commit.h"
#include "state/state_file_format.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad::lab {
namespace {

// Fewer under the sanitizers, which check how the code treats memory, not the games' outcomes,
// and run it several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int gamesAgainstFileTexts = 300;
constexpr int gamesAgainstFolder = 30;
#else
constexpr int gamesAgainstFileTexts = 2000;
constexpr int gamesAgainstFolder = 100;
#endif

// Every save and load through the nine files' bytes, as a folder's are written and read, with
// no disk under them.
class FileTextsStore : public GameStore {
  public:
    std::unique_ptr<StoreHold> hold() override { return nullptr; }
    GameState load(Data8Values data8) override { return loadGame(folder_, data8); }
    void save(const GameState& state) override { saveState(folder_, state); }
    StateFileTexts texts() { return readStateFiles(folder_); }

  private:
    MemoryFolder folder_;
};

// A folder where a flush costs nothing, where the machine has one.
std::filesystem::path quickFolder() {
    std::error_code error;
    return std::filesystem::is_directory("/dev/shm", error)
               ? std::filesystem::path("/dev/shm")
               : std::filesystem::temp_directory_path();
}

// Game `seed` of the lab: each player and each level in turn.
LabGame gameOfSeed(int seed) {
    const auto strategies = strategyTable();
    return {strategies[static_cast<std::size_t>(seed) % strategies.size()].kind, seed % 3 + 1,
            seed};
}

TEST(MemoryAndFiles, EndWithTheSameFileTextsOnEverySeed) {
    for (int seed = 1; seed <= gamesAgainstFileTexts; ++seed) {
        MemoryStore memory;
        const GameOutcome inMemory = playLabGame(gameOfSeed(seed), memory);
        FileTextsStore files;
        const GameOutcome inFiles = playLabGame(gameOfSeed(seed), files);
        ASSERT_TRUE(inMemory.finished) << "seed " << seed;
        ASSERT_EQ(inMemory.rating, inFiles.rating) << "seed " << seed;
        ASSERT_EQ(memory.fileTexts(), files.texts()) << "seed " << seed;
    }
}

TEST(MemoryAndFiles, EndWithTheSameFilesOnDisk) {
    for (int seed = 1; seed <= gamesAgainstFolder; ++seed) {
        MemoryStore memory;
        const GameOutcome inMemory = playLabGame(gameOfSeed(seed), memory);
        TempFolder folder(quickFolder());
        const GameOutcome onFiles = playLabGame(gameOfSeed(seed), folder.store());
        ASSERT_EQ(inMemory.rating, onFiles.rating) << "seed " << seed;
        const StateFileTexts kept = memory.fileTexts();
        for (std::size_t i = 0; i < stateFileNames.size(); ++i) {
            ASSERT_EQ(kept[i], folder.read(stateFileNames[i]))
                << stateFileNames[i] << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace vekselgrad::lab
