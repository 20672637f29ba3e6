// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/trend_strategy.h"

#include <algorithm>

#include "players/market_trends.h"

namespace vekselgrad {

// The level is ignored, so every TrendStrategy plays alike.
TrendStrategy::TrendStrategy(int) {}

// Buying is checked first; selling is chosen only when shares are held. In any other case the
// choice keeps OfferChoice's default button.
OfferChoice TrendStrategy::onOffer(const TradingView& view, const MarketMemory&) {
    OfferChoice choice;
    if (steadyOrRising(view.marketState)) {
        choice.button = GestureKind::buy;
    } else if (falling(view.marketState) && view.sharesHeld > 0) {
        choice.button = GestureKind::sell;
    }
    return choice;
}

double TrendStrategy::sharesToSell(const TradingView& view, double buyers, double) {
    // Sells everything held, up to the number of buyers: with 40 held and 57 buyers, 40 are sold.
    return std::min(view.sharesHeld, buyers);
}

// Takes the whole offer, whatever the price or the cash.
double TrendStrategy::sharesToBuy(const TradingView&, const MarketMemory&, double offered, double) {
    return offered;
}

// Never deposits anything.
double TrendStrategy::amountToDeposit(const TradingView&, double) {
    return 0;
}

}  // namespace vekselgrad
