// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "players/trading_view.h"

// What a player remembers of the firms it has seen on offer: the shares it held of each, the
// price each was offered at and its market, as they stood when the firm was last on display.
namespace vekselgrad {

class MarketMemory {
  public:
    // Notes the firm on display.
    void see(const TradingView& view);
    // Puts the firms in the order the market offers them (a game's names, as its form shows
    // them), as a player who knows the game's rules knows it: what has been seen of each firm
    // stays with it, and a firm not seen yet is still unseen.
    void knowOrder(const std::array<std::string, 6>& names);
    // The player's holdings at the prices last seen: what the debt limit weighs against the debt.
    double holdingsValue() const;
    // The shares held of all firms, as last seen.
    double sharesHeld() const;
    // The firm's place 1..6 in the order the market offers the firms, as the player has seen
    // them come; 0 for a firm not seen yet.
    int place(std::string_view firm) const;

    struct Firm {
        std::string name;
        double sharesHeld = 0;
        double price = 0;
        int marketState = -1;
        bool seen = false;
    };
    // The firm offered after the one at `place` (the first after the sixth), as last seen;
    // nothing before the player has seen it.
    const Firm* after(int place) const;

  private:
    std::array<Firm, 6> firms_{};
};

}  // namespace vekselgrad
