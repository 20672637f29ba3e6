// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/history_chart.h"

namespace vekselgrad {

// The history chart as a table, for a reader who cannot see the chart: a row for each part
// played, with its day, its part, and the assets and the stock index recorded at its end, the
// numbers written as the chart's scales write them.
struct HistoryTable {
    std::array<std::string, 4> heads;
    std::vector<std::array<std::string, 4>> rows;
};

HistoryTable historyTable(const HistoryChart& chart);

}  // namespace vekselgrad
