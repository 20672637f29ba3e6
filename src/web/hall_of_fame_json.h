// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <string_view>

#include "endgame/hall_of_fame.h"

namespace vekselgrad::web {

// The table for the page: {"levels": [[{"name", "rating", "profit", "totalAssets", "date",
// "key"}, ...], [...], [...]], "columns": [the six headings], "titles": [the three levels'
// headings]}, the best of each level first, the words in the language spoken.
std::string hallOfFameJson(const HallOfFame& table, std::string_view enteredKey);

}  // namespace vekselgrad::web
