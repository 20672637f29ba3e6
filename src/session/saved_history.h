// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/history_chart.h"

namespace vekselgrad {

// The caption of the window that shows the history chart beside the game, in the language spoken.
std::string historyCaption();

// The history of the game as its files hold it: the chart, or why the files cannot be read.
struct SavedHistory {
    std::optional<HistoryChart> chart;
    std::string failure;
    // Where the finished game's rating stands among the computer players' games at its level: a
    // heading and a line for each player, shown beside the results form's chart; empty before
    // the game has its results.
    std::vector<std::string> standing;
};

// The lines of `standing` for a state; none while the game has no results.
std::vector<std::string> ratingStanding(const GameState& state);

// The median path of the strongest computer player's assets at the state's level, to draw beside
// the player's (HistoryChart::medianPath); none for a level the table has no row of.
std::optional<MedianPath> strongestPlayersPath(const GameState& state);

}  // namespace vekselgrad
