// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>

#include "players/best_strategy.h"
#include "players/market_memory.h"
#include "players/trading_view.h"

// The advice on the offer on display: what the strongest player would do with it and why, in the
// game's own words: the button to press and the answer to give, then the market state, the price
// against the purchase price, the cash and the debt limit behind it.
namespace vekselgrad {

struct OfferAdvice {
    BestChoice best;
    std::string said;  // what the advisor says: one or two sentences, a deposit's before them
};

// Whether the form shows an offer to advise on: a firm with its market state, on a day of the
// trading week.
bool offerOnDisplay(const TradingView& view);

// What the advisor says when the form shows no offer: before the first game, or once the week is
// over.
std::string adviceWithoutOffer(const TradingView& view);

// The advice on the offer `view` shows, at `level`, with what the player remembers of the firms.
// `banked`: the player has been to the bank since the offer came on display, so the cash shown is
// no longer what the player has, and the advice does not send the player there again.
OfferAdvice adviceOnOffer(const TradingView& view, const MarketMemory& memory, int level,
                          bool banked, char decimalSeparator);

}  // namespace vekselgrad
