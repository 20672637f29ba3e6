// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "players/market_memory.h"
#include "players/trading_view.h"
#include "replay/gestures.h"

// How a computer player plays: what it does with the offer on display and how it answers the
// questions of a sale, a purchase and a deposit. A strategy decides only on what the player sees
// and remembers, never on the random numbers to come.
namespace vekselgrad {

enum class StrategyKind { random, cautious, trend, best };

struct StrategySpec {
    StrategyKind kind;
    std::string_view word;  // as the programs' command lines name it: "cautious"
    // The player's name in the genitive, as the standing of a result names it: "лучше, чем у
    // 87 % партий осторожного игрока"; looked up with tr().
    std::string_view ofPlayer;
};

// The four strategies, from the weakest to the strongest.
std::span<const StrategySpec> strategyTable();
const StrategySpec& strategySpec(StrategyKind kind);
// The strategy a command line's word names, or null.
const StrategySpec* strategyOfWord(std::string_view word);

// What the player does with the offer on display: a trading button of Form4, and whether it
// first puts its spare cash into the bank.
struct OfferChoice {
    GestureKind button = GestureKind::skip;
    bool depositFirst = false;
};

class Strategy {
  public:
    virtual ~Strategy() = default;
    virtual OfferChoice onOffer(const TradingView& view, const MarketMemory& memory) = 0;
    // How many of the shares the buyers take to sell at the quoted price.
    virtual double sharesToSell(const TradingView& view, double buyers, double price) = 0;
    // How many of the offered shares to buy at the quoted price.
    virtual double sharesToBuy(const TradingView& view, const MarketMemory& memory, double offered,
                               double price) = 0;
    // How much of the free amount above the starting cash to put into the bank.
    virtual double amountToDeposit(const TradingView& view, double freeAmount) = 0;
};

// A strategy for a game at `level`; `seed` drives the choices of the random player.
std::unique_ptr<Strategy> makeStrategy(StrategyKind kind, int level, std::uint64_t seed);

}  // namespace vekselgrad
