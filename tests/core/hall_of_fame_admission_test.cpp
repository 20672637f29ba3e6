// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/hall_of_fame_admission.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace vekselgrad {
namespace {

// An entry whose key tells it apart: one game a number.
HallOfFameEntry result(int level, double profit, int game) {
    char key[17];
    std::snprintf(key, sizeof key, "%016x", game);
    return {level, profit / 100, profit, 15000 + profit, "12.12.2026", key, "Аня"};
}

HallOfFame tableOf(int level, int entries) {
    HallOfFame table;
    for (int i = 0; i < entries; ++i) {
        table.admit(result(level, -5000 + 100 * i, i));
    }
    return table;
}

// A result is praised when it earned its place: it made no loss, or it beat the tenth of a full
// table. A loss that enters only because the table still has room is told it was written down.
TEST(HallOfFameAdmission, PraiseIsForAResultThatEarnedItsPlace) {
    const struct {
        const char* what;
        HallOfFame table;
        double profit;
        bool earned;
    } cases[] = {
        {"a loss, the table empty", tableOf(2, 0), -1500, false},
        {"a loss, nine in the table", tableOf(2, 9), -1500, false},
        {"no profit and no loss, the table empty", tableOf(2, 0), 0, true},
        {"a profit, the table empty", tableOf(2, 0), 4000, true},
        {"a loss beating the tenth of a full table", tableOf(2, 10), -1, true},
        {"a loss, only another level's table full", tableOf(1, 10), -1500, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(earnedItsPlace(c.table, result(2, c.profit, 50)), c.earned) << c.what;
    }
}

TEST(HallOfFameAdmission, TheQuestionPraisesOrOnlyTellsThatTheResultWasWrittenDown) {
    EXPECT_EQ(playerNameQuestion(2, true),
              "Ваш результат вошёл в десятку лучших игр уровня 2!\nВаше имя:");
    EXPECT_EQ(playerNameQuestion(2, false),
              "Ваш результат записан в зал славы уровня 2: в нём ещё есть свободные места.\n"
              "Ваше имя:");
}

}  // namespace
}  // namespace vekselgrad
