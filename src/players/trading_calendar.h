// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "players/trading_view.h"
#include "state/game_state.h"

// The week of trading as a player counts it: five days of three parts, the six firms offered in
// turn in every part. The game ends inside the click that answers the sixth firm's offer in the
// last part, and the results count what the clicks before it left.
namespace vekselgrad {

// The parts of the game still to come after the one on display.
inline int partsLeftAfter(const TradingView& view) {
    return (tradingDays - view.day) * partsPerDay + (partsPerDay - view.part);
}

// Whether the offer on display is the last one of its firm whose answer the results count: the
// last part for the first five firms, the part before it for the sixth.
inline bool lastCountedOffer(const TradingView& view, int firmPlace) {
    if (view.day != tradingDays) {
        return false;
    }
    return firmPlace == firmCount ? view.part == partsPerDay - 1 : view.part == partsPerDay;
}

}  // namespace vekselgrad
