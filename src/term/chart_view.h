// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "session/saved_history.h"
#include "term/screen.h"

// The history chart in characters: the title and the legend, the plot with the assets against
// the left scale and the stock index against the right one, the parts and the days under it. A
// history that cannot be read shows why.
namespace vekselgrad::term {

void drawHistoryChart(Screen& screen, const CellRect& area, const SavedHistory& history);

// The chart beside the results, with the lines of where the rating stands under it as far as
// the area has room for them.
void drawResultsChart(Screen& screen, const CellRect& area, const SavedHistory& history);

}  // namespace vekselgrad::term
