// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <random>

#include "players/strategy.h"

namespace vekselgrad {

// Presses a trading button at random, now and then puts some spare cash into the bank first,
// and answers each question with an amount drawn evenly from what it may take. Its own draws
// come from a generator of its own, never from the game's random numbers.
class RandomStrategy : public Strategy {
  public:
    RandomStrategy(int level, std::uint64_t seed);

    OfferChoice onOffer(const TradingView& view, const MarketMemory& memory) override;
    double sharesToSell(const TradingView& view, double buyers, double price) override;
    double sharesToBuy(const TradingView& view, const MarketMemory& memory, double offered,
                       double price) override;
    double amountToDeposit(const TradingView& view, double freeAmount) override;

  private:
    // A whole number 0..most, each as likely.
    double upTo(double most);

    double startingCash_;
    std::mt19937_64 draws_;
};

}  // namespace vekselgrad
