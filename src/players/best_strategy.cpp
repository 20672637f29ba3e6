// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/best_strategy.h"

#include <algorithm>
#include <cmath>

#include "engine/price_step.h"
#include "players/market_trends.h"
#include "players/trading_calendar.h"
#include "state/game_state.h"

namespace vekselgrad {
namespace {

// The share of the holdings' value counted on for the debt limit: their prices have moved since
// the player last saw them. (Tried in the lab: 0.6 to 3; a purchase the limit refuses costs the
// broker's share of the shares asked for and counts as an error.)
constexpr double holdingsMargin = 0.95;
// A sale with fewer shares than this on a rising market counts as a missed chance to buy.
constexpr double missedChanceHolding = 10;

}  // namespace

bool keepsTheShares(OfferReason reason) {
    return reason == OfferReason::spareTheNextStep || reason == OfferReason::cheapSwingingSale;
}

double nextPriceStep(const MarketMemory::Firm& next) {
    const double step = averagePriceStep(next.marketState).value_or(0.0);
    // A price at its floor of 1 moves no lower.
    return next.price + step < 1 ? 1 - next.price : step;
}

BestStrategy::BestStrategy(int level) : level_(level), startingCash_(startingCapital / level) {}

double BestStrategy::debtLimit(const TradingView& view, const MarketMemory& memory) const {
    const double share = level_ > 2 ? 0.25 : 0.5;
    return share * (holdingsMargin * memory.holdingsValue() + view.bankMoney);
}

bool BestStrategy::withinDebtLimit(const TradingView& view, const MarketMemory& memory) const {
    return view.cash >= -debtLimit(view, memory);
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
    } else if (state == market_state::changeable && view.sharesHeld < cheapSaleHolding &&
               view.price < cheapSalePrice) {
        best.choice.button = GestureKind::sell;
        best.reason = OfferReason::cheapSwingingSale;
    }
    if (best.choice.button == GestureKind::skip) {
        spareTheNextStep(view, memory, best);
    }
    return best;
}

// A decline moves the next firm's price once more as it comes on offer; a sale of no shares
// does not. Where that step would cost the rating more than it brings, the player sells none
// (but not where a sale on a rising market with few shares counts as a missed chance).
void BestStrategy::spareTheNextStep(const TradingView& view, const MarketMemory& memory,
                                    BestChoice& best) const {
    const MarketMemory::Firm* next = memory.after(memory.place(view.firm));
    const bool missedChance = view.sharesHeld < missedChanceHolding && rising(view.marketState);
    if (next && !missedChance && nextStepWorth(*next) < 0) {
        best.choice.button = GestureKind::sell;
        best.reason = OfferReason::spareTheNextStep;
    }
}

// What one more price step of the next firm is worth to the rating: its move on the shares held
// (after the turnover tax, in hundreds of roubles times the level) against its move of the
// stock index, half of which the rating loses.
double BestStrategy::nextStepWorth(const MarketMemory::Firm& next) const {
    const double move = nextPriceStep(next);
    return level_ * 0.7 * next.sharesHeld * move / 100 - 10 * move / 6 / 2;
}

OfferChoice BestStrategy::onOffer(const TradingView& view, const MarketMemory& memory) {
    const BestChoice best = choose(view, memory);
    sellsNothing_ = keepsTheShares(best.reason);
    return best.choice;
}

double BestStrategy::sharesToSell(const TradingView& view, double buyers, double) {
    return sellsNothing_ ? 0 : std::min(view.sharesHeld, buyers);
}

double BestStrategy::sharesToBuy(const TradingView&, const MarketMemory&, double offered, double) {
    return offered;
}

double BestStrategy::amountToDeposit(const TradingView&, double freeAmount) {
    return std::floor(freeAmount);
}

}  // namespace vekselgrad
