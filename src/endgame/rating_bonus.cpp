// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/rating_bonus.h"

namespace vekselgrad {

// The two checks stack: no unsold shares earn 10, 12 unsold earn 5, and 20 or more earn nothing.
double withUnsoldBonus(double points, double unsold) {
    if (unsold < 20) {
        points += 5;
    }
    if (unsold == 0) {
        points += 5;
    }
    return points;
}

// These checks stack too: no errors give 15, one or two give 5, and right decisions must reach 6
// for their 10.
double withTacticsBonus(double points, const TacticalTotals& totals) {
    if (totals.rightDecisions > 5) {
        points += 10;
    }
    if (totals.errors < 3) {
        points += 5;
    }
    if (totals.errors == 0) {
        points += 10;
    }
    return points;
}

// Starting from 0 leaves only the five bonuses, the same ones ratingPoints adds around the
// tactical score.
double bonusPoints(double unsold, const TacticalTotals& totals) {
    return withTacticsBonus(withUnsoldBonus(0, unsold), totals);
}

}  // namespace vekselgrad
