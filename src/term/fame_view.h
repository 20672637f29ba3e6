// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string_view>

#include "endgame/hall_of_fame.h"
#include "term/screen.h"

// The hall of fame as a table in characters: the three levels as tabs along the top, and the
// ten places of the chosen level under the column titles, the game that has just entered marked.
namespace vekselgrad::term {

void drawHallOfFame(Screen& screen, const CellRect& area, const HallOfFame& table, int level,
                    std::string_view enteredKey);

// The level whose tab stands at a column of the area's first line, or nothing.
std::optional<int> hallOfFameTabAt(const CellRect& area, int column);

}  // namespace vekselgrad::term
