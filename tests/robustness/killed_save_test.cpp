// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <chrono>

#include "killable_process.h"
#include "state/slot_table.h"
#include "state_folder.h"

namespace vekselgrad::robustness {
namespace {

// A state whose nine files all differ from those of `state`: every free number moved by one.
GameState everyNumberMoved(GameState state) {
    // Only number slots that take any value are moved, so every moved value still passes its
    // check.
    for (const SlotSpec& spec : slotTable()) {
        if (spec.kind == SlotKind::number && spec.check == SlotCheck::any) {
            spec.number(state) = double(spec.number(state)) + 1;
        }
    }
    return state;
}

TEST(KilledSave, LeavesEveryFileOldOrNewAndASetThatLoadsWhole) {
    constexpr int kills = 150;
    constexpr auto timeLimit = std::chrono::seconds(5);
    TempFolder folder;
    const GameState oldState = newGameState(2, 11);
    const GameState newState = everyNumberMoved(oldState);
    const NineFiles oldFiles = savedFiles(oldState);
    const NineFiles newFiles = savedFiles(newState);
    // If any file were the same in both states, a mixed set could pass unnoticed, so the test
    // first proves that all nine differ.
    for (std::size_t i = 0; i < oldFiles.size(); ++i) {
        ASSERT_NE(oldFiles[i], newFiles[i]) << stateFileNames[i];
    }
    // Saving old then new gives each kill a save to interrupt, whichever state the folder holds at
    // that moment.
    const auto saveBoth = [&] {
        saveState(folder.path(), oldState);
        saveState(folder.path(), newState);
    };
    int interrupted = 0;
    int whileReplacing = 0;
    const int made = killAtRandomMoments(saveBoth, 7, kills, timeLimit, [&](int kill) {
        const NineFiles left = nineFiles(folder);
        for (std::size_t i = 0; i < left.size(); ++i) {
            ASSERT_TRUE(left[i] == oldFiles[i] || left[i] == newFiles[i])
                << stateFileNames[i] << " is neither its old nor its new line after kill " << kill;
        }
        const auto entries = entriesOf(folder.path());
        // Any entry besides the nine shows that this kill interrupted a save.
        interrupted += entries != justTheNine() ? 1 : 0;
        // A commit record left behind means the kill came while the files were being replaced, and
        // the load must finish the new set.
        whileReplacing += entries.contains("Data.commit") ? 1 : 0;
        GameState loaded;
        // The load also settles the folder: afterwards the files must be all old or all new, with
        // no extra entries.
        ASSERT_NO_THROW(loadState(folder.path(), loaded)) << "after kill " << kill;
        const NineFiles settled = nineFiles(folder);
        ASSERT_TRUE(settled == oldFiles || settled == newFiles)
            << "a mixed set after kill " << kill;
        ASSERT_EQ(entriesOf(folder.path()), justTheNine());
    });
    RecordProperty("kills", made);
    RecordProperty("interruptedSaves", interrupted);
    RecordProperty("killedWhileReplacing", whileReplacing);
    // This shows that the random kills hit a save in progress at least once.
    EXPECT_GT(interrupted, 0) << "no kill fell inside a save";
}

}  // namespace
}  // namespace vekselgrad::robustness
