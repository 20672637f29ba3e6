// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

#include "session/saved_history.h"
#include "ui/history_chart.h"

// The history chart as one JSON object for the page, which draws it with the same geometry as
// the desktop program: {"title", "note", "partLabels", "dayLabels", "place" (Form5, twips),
// "assets" and "index": {"name", "unit", "points" (null for a part not played), "heights" (0 at
// the bottom of the plot, 1 at its top), "marks", "markHeights", "labels"}}.
namespace vekselgrad::web {

std::string historyChartJson(const HistoryChart& chart);

// The chart of the game in `folder`, or {"error": the message of a state file that failed}.
// The chart, or {"error": why the files cannot be read}.
std::string savedHistoryJson(const SavedHistory& history);

}  // namespace vekselgrad::web
