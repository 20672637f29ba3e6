// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "endgame/hall_of_fame_file.h"
#include "killable_process.h"
#include "temp_folder.h"

namespace vekselgrad::robustness {
namespace {

// Builds a table of `entries` rows whose keys are the row index as 16 hex digits, so each key
// differs; the other numbers shift with i. Tables of different sizes or names therefore give
// different text.
HallOfFame tableOf(int entries, const std::string& name) {
    HallOfFame table;
    for (int i = 0; i < entries; ++i) {
        char key[17];
        // The 17-byte buffer holds 16 digits plus the terminator; for example, i = 10 gives
        // "000000000000000a".
        std::snprintf(key, sizeof key, "%016x", i);
        table.admit({i % 3 + 1, 100.0 - i, 5000.0 + i, 20000.0 + i, "12.12.2026", key, name});
    }
    return table;
}

TEST(KilledHallOfFameSave, LeavesTheOldOrTheNewTableWholeAndNeverADamagedOne) {
    constexpr int kills = 100;
    constexpr auto timeLimit = std::chrono::seconds(4);
    TempFolder folder;
    const HallOfFame oldTable = tableOf(4, "Старый");
    const HallOfFame newTable = tableOf(30, "Новый игрок");
    saveHallOfFame(folder.path(), oldTable);

    // Saving the new table and then the old one again means a kill can leave either table,
    // depending on where it lands.
    const auto saveBoth = [&] {
        saveHallOfFame(folder.path(), newTable);
        saveHallOfFame(folder.path(), oldTable);
    };
    int sawNew = 0;
    const int made = killAtRandomMoments(saveBoth, 13, kills, timeLimit, [&](int kill) {
        const std::string left = folder.read("HallOfFame.txt");
        // The file must match one table's text byte for byte, so a partial write fails here.
        ASSERT_TRUE(left == oldTable.text() || left == newTable.text()) << "after kill " << kill;
        sawNew += left == newTable.text() ? 1 : 0;
        const LoadedHallOfFame loaded = loadHallOfFame(folder.path());
        ASSERT_EQ(loaded.damageReport, "") << "after kill " << kill;
    });
    RecordProperty("kills", made);
    // This proves that some kill fell after the new table was saved and before the old one was
    // restored.
    EXPECT_GT(sawNew, 0) << "no kill left the new table";
}

}  // namespace
}  // namespace vekselgrad::robustness
