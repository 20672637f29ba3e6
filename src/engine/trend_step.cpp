// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/trend_step.h"

#include <cmath>

#include "engine/random_draw.h"

namespace vekselgrad {
namespace {

// Levels other than 2 and 3 take 2.
double trendAmountOfLevel(double level) {
    if (level == 2) {
        return 2.2;
    }
    if (level == 3) {
        return 2.5;
    }
    return 2;
}

double trendChange(Click& click, TrendVariant variant) {
    const double amount = trendAmountOfLevel(click.state.level);
    // The two variants can give different ranges. At level 2, with the draw's usual values 0..4,
    // afterDraw gives floor(0 - 2.2) .. floor(4 - 2.2) = -3..1. For inDraw, floor(-2.2 + 5r) runs
    // -3..2. At level 1 both give -2..2.
    if (variant == TrendVariant::afterDraw) {
        return std::floor(randomDraw(click, 5, 0) - amount);
    }
    return randomDraw(click, 5, -amount);
}

}  // namespace

void trendStep(Click& click, TrendVariant variant) {
    GameState& s = click.state;
    FirmRecord& offer = s.offer;
    // Saved before the change so the fall or rise can be judged, and kept in the state.
    s.previousMarketState = offer.marketState;
    if (offer.price < 0) {
        offer.price = 0;
    }
    offer.marketState += trendChange(click, variant);
    // The comparison is made before the clamps below. A firm already at catastrophic that draws a
    // fall still has its status counter raised, although its state stays at the lower bound.
    if (offer.marketState < s.previousMarketState) {
        offer.status += 1;
    }
    if (offer.marketState > s.previousMarketState) {
        offer.status -= 1;
    }
    if (offer.marketState < market_state::catastrophic) {
        offer.marketState = market_state::catastrophic;
    }
    if (offer.marketState > market_state::soaring) {
        offer.marketState = market_state::soaring;
    }
}

}  // namespace vekselgrad
