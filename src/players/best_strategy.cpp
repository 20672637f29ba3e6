// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/best_strategy.h"

#include <algorithm>
#include <cmath>

#include "players/market_trends.h"
#include "players/trading_calendar.h"
#include "state/game_state.h"

namespace vekselgrad {
namespace {

// The share of the holdings' value counted on for the debt limit: their prices have moved since
// the player last saw them.
constexpr double holdingsMargin = 0.8;
// A sale of fewer shares than this at a price below the next, on a volatile market, counts as a
// right decision.
constexpr double cheapSaleHolding = 60;
constexpr double cheapSalePrice = 10;

}  // namespace

BestStrategy::BestStrategy(int level) : level_(level), startingCash_(startingCapital / level) {}

bool BestStrategy::withinDebtLimit(const TradingView& view, const MarketMemory& memory) const {
    const double share = level_ > 2 ? 0.25 : 0.5;
    const double limit = share * (holdingsMargin * memory.holdingsValue() + view.bankMoney);
    return view.cash >= -limit;
}

BestChoice BestStrategy::choose(const TradingView& view, const MarketMemory& memory) const {
    BestChoice best;
    best.choice.depositFirst = view.cash > startingCash_;
    const int state = view.marketState;
    if (lastCountedOffer(view, memory.place(view.firm)) && view.sharesHeld > 0) {
        best.choice.button = GestureKind::sell;
        best.reason = OfferReason::lastOfferSell;
    } else if (falling(state) && view.sharesHeld > 0) {
        best.choice.button = GestureKind::sell;
        best.reason = OfferReason::fallingSell;
    } else if (!steadyOrRising(state) && view.sharesHeld > 0) {
        best.choice.button = GestureKind::sell;
        best.reason = OfferReason::swingingSell;
    } else if (steadyOrRising(state)) {
        if (partsLeftAfter(view) == 0 || lastCountedOffer(view, memory.place(view.firm))) {
            best.reason = OfferReason::tooLateToBuy;
        } else if (!withinDebtLimit(view, memory)) {
            best.reason = OfferReason::debtTooHigh;
        } else {
            best.choice.button = GestureKind::buy;
            best.reason = OfferReason::risingBuy;
        }
    } else if (state == 2 && view.sharesHeld < cheapSaleHolding && view.price < cheapSalePrice) {
        best.choice.button = GestureKind::sell;
        best.reason = OfferReason::cheapSwingingSale;
    }
    return best;
}

OfferChoice BestStrategy::onOffer(const TradingView& view, const MarketMemory& memory) {
    return choose(view, memory).choice;
}

double BestStrategy::sharesToSell(const TradingView& view, double buyers, double) {
    return std::min(view.sharesHeld, buyers);
}

double BestStrategy::sharesToBuy(const TradingView&, const MarketMemory&, double offered, double) {
    return offered;
}

double BestStrategy::amountToDeposit(const TradingView&, double freeAmount) {
    return std::floor(freeAmount);
}

}  // namespace vekselgrad
