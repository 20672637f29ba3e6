// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "players/strategy.h"

namespace vekselgrad {

// Never borrows and banks its surplus: puts every rouble above the starting cash into the bank,
// buys steady and rising firms with the cash it has, sells a firm whose market turns volatile or
// falling, and sells what it holds at each firm's last offer.
class CautiousStrategy : public Strategy {
  public:
    explicit CautiousStrategy(int level);

    OfferChoice onOffer(const TradingView& view, const MarketMemory& memory) override;
    double sharesToSell(const TradingView& view, double buyers, double price) override;
    double sharesToBuy(const TradingView& view, const MarketMemory& memory, double offered,
                       double price) override;
    double amountToDeposit(const TradingView& view, double freeAmount) override;

  private:
    double startingCash_;
};

}  // namespace vekselgrad
