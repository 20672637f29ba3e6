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
    nothingToGain,      // nothing held, no gain to expect: decline
};

struct BestChoice {
    OfferChoice choice;
    OfferReason reason = OfferReason::nothingToGain;
};

// The strongest player designed from the rules: buys what rising markets offer, on credit up to
// the debt limit (debt costs nothing), sells falling and swinging markets, keeps its spare cash
// in the bank (12 % at the end, and no error for buying with spare cash), sells everything at
// each firm's last offer, and makes the sales and purchases the results count as right.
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

    // Whether the debt limit lets a purchase through now, with a margin for the prices that
    // moved since the player saw them: the debt may be at most half of the holdings and the bank
    // money (a quarter at level 3).
    bool withinDebtLimit(const TradingView& view, const MarketMemory& memory) const;

  private:
    int level_;
    double startingCash_;
};

}  // namespace vekselgrad
