// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "players/strategy.h"

namespace vekselgrad {

// Why the strongest player does what it does with an offer: the advisor says it in words.
enum class OfferReason {
    risingBuy,          // the market rises: buy what is offered, on credit where it must
    debtTooHigh,        // the market rises, but a purchase now would meet the debt limit
    tooLateToBuy,       // the market rises, but no price step is left for the shares to gain
    fallingSell,        // the market falls: sell before the price drops further
    swingingSell,       // the market swings both ways: the shares gain nothing on average
    lastOfferSell,      // the firm's last offer: sell, so that no shares stay unsold
    cheapSwingingSale,  // a sale of a few cheap shares on a volatile market counts as right
    spareTheNextStep,   // nothing to gain here; a sale of no shares spares the next firm a
                        // price step that would cost the rating (the stock index rises)
    nothingToGain,      // nothing held, no gain to expect: decline
};

struct BestChoice {
    OfferChoice choice;
    OfferReason reason = OfferReason::nothingToGain;
};

// Whether the sale chosen for this reason sells no shares: it is made for what the sale itself
// counts, or spares the next firm a price step.
bool keepsTheShares(OfferReason reason);

// How far one more price step moves a firm's price on average, by its market state as last seen.
double nextPriceStep(const MarketMemory::Firm& next);

// The strongest player designed from the rules (and tried against variants in the lab): buys
// what steady and rising markets offer, on credit up to the debt limit (debt costs nothing),
// sells falling and swinging markets, keeps its spare cash in the bank (12 % at the end, and no
// error for buying with spare cash), sells everything at each firm's last offer that the results
// count, makes the small cheap sales the results count as right, and declines with a sale of no
// shares where the next firm's extra price step would raise the stock index more than it adds
// to the holdings: every point the index ends above 175 costs half a point of rating.
class BestStrategy : public Strategy {
  public:
    explicit BestStrategy(int level);

    // The choice with its reason, for the advisor.
    BestChoice choose(const TradingView& view, const MarketMemory& memory) const;

    OfferChoice onOffer(const TradingView& view, const MarketMemory& memory) override;
    double sharesToSell(const TradingView& view, double buyers, double price) override;
    double sharesToBuy(const TradingView& view, const MarketMemory& memory, double offered,
                       double price) override;
    double amountToDeposit(const TradingView& view, double freeAmount) override;

    // The largest debt the player counts on the limit letting a purchase through with, with a
    // margin for the prices that moved since the player saw them: half of the holdings and the
    // bank money (a quarter at level 3).
    double debtLimit(const TradingView& view, const MarketMemory& memory) const;
    // Whether the debt limit lets a purchase through now.
    bool withinDebtLimit(const TradingView& view, const MarketMemory& memory) const;

    // A sale of fewer shares than this at a price below the next, on a volatile market, counts as
    // a right decision.
    static constexpr double cheapSaleHolding = 60;
    static constexpr double cheapSalePrice = 10;

  private:
    void spareTheNextStep(const TradingView& view, const MarketMemory& memory,
                          BestChoice& best) const;
    double nextStepWorth(const MarketMemory::Firm& next) const;

    int level_;
    double startingCash_;
    bool sellsNothing_ = false;  // the sale chosen keeps the shares
};

}  // namespace vekselgrad
