// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/hall_of_fame_table.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vekselgrad {
namespace {

// The key is the game number as 16 lowercase hex digits, so game 1 becomes "0000000000000001".
// Profit is rating*10-0.5 and assets are 15000+rating*10, so rating 75 shows as "749.5" and
// "15750".
HallOfFameEntry result(int level, double rating, int game, std::string name) {
    char key[17];
    std::snprintf(key, sizeof key, "%016x", game);
    return {level,        rating, rating * 10 - 0.5, 15000 + rating * 10,
            "12.12.2026", key,    std::move(name)};
}

TEST(HallOfFameTable, ShowsTenPlacesOfALevelBestFirstWithTheEnteredGameMarked) {
    HallOfFame table;
    table.admit(result(1, 40, 1, "Аня"));
    table.admit(result(1, -12, 2, "Минус"));
    table.admit(result(2, 90, 3, "Другой уровень"));
    table.admit(result(1, 75, 4, "Вера"));
    // Only level 1's three entries fill rows, best rating first; game 3 of level 2 is left out.
    // The key marks game 1's row, which is the second.
    const auto rows = hallOfFameRows(table, 1, "0000000000000001");
    ASSERT_EQ(rows.size(), 10u);
    using Cells = std::array<std::string, 6>;
    EXPECT_EQ(rows[0].cells, (Cells{"1", "Вера", "75", "749.5", "15750", "12.12.2026"}));
    EXPECT_EQ(rows[1].cells, (Cells{"2", "Аня", "40", "399.5", "15400", "12.12.2026"}));
    EXPECT_EQ(rows[2].cells, (Cells{"3", "Минус", "-12", "-120.5", "14880", "12.12.2026"}));
    // Rows are always ten. An empty place keeps only its number, and every other cell is blank.
    EXPECT_EQ(rows[3].cells, (Cells{"4", "", "", "", "", ""}));
    EXPECT_EQ(rows[9].cells[0], "10");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].entered, i == 1) << i;
    }
    EXPECT_EQ(levelOfEntry(table, "0000000000000003"), 2);
    // A key found at no level, or the empty key, gives level 0.
    EXPECT_EQ(levelOfEntry(table, "0000000000000009"), 0);
    EXPECT_EQ(levelOfEntry(table, ""), 0);
    EXPECT_EQ(hallOfFameLevelTitle(3), "Уровень 3");
}

}  // namespace
}  // namespace vekselgrad
