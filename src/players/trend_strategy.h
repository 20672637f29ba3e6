// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "players/strategy.h"

namespace vekselgrad {

// Follows the trend: buys all that is offered of a firm whose market is steady or rising, sells
// all it can of one whose market falls, and otherwise declines. It never goes to the bank.
class TrendStrategy : public Strategy {
  public:
    explicit TrendStrategy(int level);

    OfferChoice onOffer(const TradingView& view, const MarketMemory& memory) override;
    double sharesToSell(const TradingView& view, double buyers, double price) override;
    double sharesToBuy(const TradingView& view, const MarketMemory& memory, double offered,
                       double price) override;
    double amountToDeposit(const TradingView& view, double freeAmount) override;
};

}  // namespace vekselgrad
