// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/tactical_totals.h"

namespace vekselgrad {
namespace {

// More unsold shares than this add one error in tacticalTotals. withUnsoldBonus keeps its own
// strict "under 20" for the bonus.
constexpr double unsoldSharesWithoutError = 20;

double countedErrors(const GameState& s) {
    return s.spareCashBuys + s.missedBuyChances + s.fallingHoldNoBuy + s.concentratedBuys +
           s.fallingMarketBuys + s.expensiveFallingBuys + s.debtLimitRefusals;
}

double countedRightDecisions(const GameState& s) {
    return s.cheapVolatileBuys + s.smallCheapSales + s.fridaySales + s.largeHoldingDeposits +
           s.timelyBankSales;
}

}  // namespace

// Firms are numbered from 1, so the sum runs over firm 1 to firmCount inclusive.
double unsoldShares(const GameState& s) {
    double unsold = 0;
    for (int k = 1; k <= firmCount; ++k) {
        unsold += s.firm(k).sharesHeld;
    }
    return unsold;
}

// Holding exactly 20 shares adds no error and 21 adds one. This check adds at most one error,
// however many shares are left.
TacticalTotals tacticalTotals(const GameState& s) {
    double errors = countedErrors(s);
    if (unsoldShares(s) > unsoldSharesWithoutError) {
        errors += 1;
    }
    return {errors, countedRightDecisions(s)};
}

}  // namespace vekselgrad
