// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "endgame/hall_of_fame.h"
#include "text/words.h"

// The hall of fame as every front end shows it: a page for each level, its ten places in rows of
// texts under the same column titles.
namespace vekselgrad {

// The caption of the window that shows the table, in the language spoken.
std::string hallOfFameCaption();

struct HallOfFameColumn {
    std::string_view title;  // looked up with tr()
    bool figure;             // a number, set to the right
};

inline constexpr std::array<HallOfFameColumn, 6> hallOfFameColumns{{
    {N_("Место"), true},
    {N_("Имя"), false},
    {N_("Рейтинг"), true},
    {N_("Прибыль, руб."), true},
    {N_("Сумма авуаров, руб."), true},
    {N_("Дата"), false},
}};

struct HallOfFameRow {
    // One text a column; a place that no game holds has its number alone.
    std::array<std::string, hallOfFameColumns.size()> cells;
    bool entered = false;  // the game that has just entered
    // Where the place's rating stands among the strongest computer player's games at the level
    // ("лучше, чем у 87 % партий сильнейшего игрока"); empty for a place no game holds.
    std::string standing;
};

// The line under a level's page: where the result that has just entered stands, or else the
// first place's; empty for an empty page.
std::string hallOfFameStanding(const std::vector<HallOfFameRow>& rows);

// The title of a level's page in the language spoken: "Уровень 2".
std::string hallOfFameLevelTitle(int level);

// The ten places of a level, best first; the row of the game `enteredKey` is marked.
std::vector<HallOfFameRow> hallOfFameRows(const HallOfFame& table, int level,
                                          std::string_view enteredKey);

// The level whose page holds the game `enteredKey`, or 0.
int levelOfEntry(const HallOfFame& table, std::string_view enteredKey);

}  // namespace vekselgrad
