// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/cautious_strategy.h"

#include <algorithm>
#include <cmath>

#include "players/market_trends.h"
#include "players/trading_calendar.h"
#include "state/game_state.h"

namespace vekselgrad {

// The starting cash falls with the level, e.g. a third of startingCapital at level 3.
CautiousStrategy::CautiousStrategy(int level) : startingCash_(startingCapital / level) {}

OfferChoice CautiousStrategy::onOffer(const TradingView& view, const MarketMemory& memory) {
    OfferChoice choice;
    // Cash above the starting cash is banked before the button below is pressed.
    choice.depositFirst = view.cash > startingCash_;
    const bool lastOffer = lastCountedOffer(view, memory.place(view.firm));
    // Anything held is sold at the firm's last counted offer or on a market that is not steady or
    // rising.
    if (view.sharesHeld > 0 && (lastOffer || !steadyOrRising(view.marketState))) {
        choice.button = GestureKind::sell;
    } else if (!lastOffer && partsLeftAfter(view) > 0 && steadyOrRising(view.marketState) &&
               std::min(view.cash, startingCash_) >= view.price) {
        choice.button = GestureKind::buy;
    }
    return choice;
}

// Sells everything held, as far as the buyers take it.
double CautiousStrategy::sharesToSell(const TradingView& view, double buyers, double) {
    return std::min(view.sharesHeld, buyers);
}

// What the cash pays for at the quoted price, keeping the cash from going below zero.
double CautiousStrategy::sharesToBuy(const TradingView& view, const MarketMemory&, double offered,
                                     double price) {
    // No cash or no positive price buys nothing, which also keeps the division below off zero.
    if (view.cash <= 0 || price <= 0) {
        return 0;
    }
    // E.g. cash 250 at price 30 pays for floor(8.33) = 8 shares, fewer if fewer are offered.
    return std::min(offered, std::floor(view.cash / price));
}

// Only whole roubles are deposited, e.g. 123.7 free gives 123.
double CautiousStrategy::amountToDeposit(const TradingView&, double freeAmount) {
    return std::floor(freeAmount);
}

}  // namespace vekselgrad
