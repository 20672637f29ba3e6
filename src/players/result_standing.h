// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <vector>

#include "players/standing_table.h"

// Where a finished game's rating stands among the games of the computer players at its level,
// in the game's words: "лучше, чем у 87 % партий осторожного игрока".
namespace vekselgrad {

// How many in a hundred of the games of a table's row end with a lower rating: at least that
// many, by the percentiles (0 when the rating is no higher than the lowest of them).
int percentBeaten(const PlayerStanding& row, double rating);

// "лучше, чем у 87 % партий осторожного игрока"
std::string standingText(StrategyKind player, int percent);

// One line for each computer player the table knows at the level, from the weakest to the
// strongest; none where the table has no row.
std::vector<std::string> resultStanding(double rating, int level);

// Where a rating stands beside the strongest computer player's games at its level, in the game's
// words; empty where the table has no row.
std::string standingAgainstStrongest(double rating, int level);

}  // namespace vekselgrad
