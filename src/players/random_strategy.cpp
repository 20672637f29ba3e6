// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/random_strategy.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "state/game_state.h"

namespace vekselgrad {
namespace {

constexpr std::array<GestureKind, 3> tradingButtons{GestureKind::sell, GestureKind::buy,
                                                    GestureKind::skip};
// One offer in this many the random player first puts some of its spare cash into the bank.
constexpr double depositsOneIn = 10;

}  // namespace

RandomStrategy::RandomStrategy(int level, std::uint64_t seed)
    : startingCash_(startingCapital / level), draws_(seed) {}

// The generator's 64 bits scaled to the span: the same whole number on every machine.
double RandomStrategy::upTo(double most) {
    if (most <= 0) {
        return 0;
    }
    const double even = static_cast<double>(draws_() >> 11) * 0x1p-53;
    return std::floor(even * (std::floor(most) + 1));
}

OfferChoice RandomStrategy::onOffer(const TradingView& view, const MarketMemory&) {
    OfferChoice choice;
    choice.button = tradingButtons[static_cast<std::size_t>(upTo(tradingButtons.size() - 1))];
    choice.depositFirst = view.cash > startingCash_ && upTo(depositsOneIn - 1) == 0;
    return choice;
}

double RandomStrategy::sharesToSell(const TradingView& view, double buyers, double) {
    return upTo(std::min(view.sharesHeld, buyers));
}

double RandomStrategy::sharesToBuy(const TradingView&, const MarketMemory&, double offered,
                                   double) {
    return upTo(offered);
}

double RandomStrategy::amountToDeposit(const TradingView&, double freeAmount) {
    return upTo(freeAmount);
}

}  // namespace vekselgrad
