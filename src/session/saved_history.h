// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/history_chart.h"

namespace vekselgrad {

// The caption of the window that shows the history chart beside the game, in the language spoken.
std::string historyCaption();

// The history of the game as its files hold it: the chart, or why the files cannot be read.
struct SavedHistory {
    std::optional<HistoryChart> chart;
    std::string failure;
};

}  // namespace vekselgrad
