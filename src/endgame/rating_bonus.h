// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "endgame/tactical_totals.h"

// The five bonuses of the rating: the results add them into the rating and the tactical analysis
// prints their sum as the bonus points.
namespace vekselgrad {

// `points` with the bonuses for leaving few shares unsold (under 20: 5) or none (5 more).
double withUnsoldBonus(double points, double unsold);

// `points` with the bonuses for many right decisions (over 5: 10), few errors (under 3: 5) and
// no error (10 more).
double withTacticsBonus(double points, const TacticalTotals& totals);

// All five bonuses together.
double bonusPoints(double unsold, const TacticalTotals& totals);

}  // namespace vekselgrad
