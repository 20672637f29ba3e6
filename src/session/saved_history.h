// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>

#include "ui/history_chart.h"

namespace vekselgrad {

// The history of the game as its files hold it: the chart, or why the files cannot be read.
struct SavedHistory {
    std::optional<HistoryChart> chart;
    std::string failure;
};

}  // namespace vekselgrad
