// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_state.h"
#include "state/game_store.h"
#include "ui/ports.h"

// The balance sheet and rating of a finished game: the eight figures of the results form Form5.
namespace vekselgrad {

struct ResultFigures {
    double turnoverTax;
    double brokerIncome;
    double bankMoneyWithInterest;
    double interest;
    double profit;
    double totalAssets;
    double rating;
    double bestRating;
};

// Draws up the balance sheet and the rating from the state, and records in it what the results
// keep: totalAssets (the rating points before the stock index), a higher bestRating, and the
// two totals errorCount and rightDecisionCount that the tactical analysis prints.
ResultFigures computeResults(GameState& s);

// Command2 of Form5: loads the game as the last trading save left it, shows the eight figures and
// saves the game with the two totals.
void showAchievements(GameStore& store, Ports& ports);

}  // namespace vekselgrad
