// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/market_memory.h"

namespace vekselgrad {

// A view with no firm name shows no offer and changes nothing.
void MarketMemory::see(const TradingView& view) {
    if (view.firm.empty()) {
        return;
    }
    // The firm's own place, or the first free one for a firm not seen before.
    Firm* place = nullptr;
    // The scan goes on past the first free place, so a firm already remembered in a later place is
    // still found; with six other firms remembered, the view is dropped.
    for (Firm& firm : firms_) {
        if (firm.name == view.firm || (!place && firm.name.empty())) {
            place = &firm;
        }
    }
    if (place) {
        place->name = view.firm;
        place->sharesHeld = view.sharesHeld;
        place->price = view.price;
        place->marketState = view.marketState;
        place->seen = true;
    }
}

// Rebuilds the places in the given order: a named firm keeps what was remembered of it, a name not
// yet seen gets zeros with `seen` false, and remembered firms not named are forgotten.
void MarketMemory::knowOrder(const std::array<std::string, 6>& names) {
    std::array<Firm, 6> ordered{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        ordered[i].name = names[i];
        for (const Firm& firm : firms_) {
            if (!names[i].empty() && firm.name == names[i]) {
                ordered[i] = firm;
            }
        }
    }
    firms_ = std::move(ordered);
}

// Values holdings at the prices last seen, which may have moved since.
double MarketMemory::holdingsValue() const {
    double value = 0;
    for (const Firm& firm : firms_) {
        value += firm.sharesHeld * firm.price;
    }
    return value;
}

double MarketMemory::sharesHeld() const {
    double shares = 0;
    for (const Firm& firm : firms_) {
        shares += firm.sharesHeld;
    }
    return shares;
}

// Places count from 1, so index place % 6 is the next place, wrapping: after place 6 comes index
// 0, place 1; place 0 (unknown firm) or an unseen next firm gives nullptr.
const MarketMemory::Firm* MarketMemory::after(int place) const {
    const Firm& next = firms_[static_cast<std::size_t>(place % 6)];
    return place >= 1 && next.seen ? &next : nullptr;
}

// Returns the place counted from 1, or 0 for an empty or unknown name.
int MarketMemory::place(std::string_view firm) const {
    for (std::size_t i = 0; i < firms_.size(); ++i) {
        if (!firm.empty() && firms_[i].name == firm) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace vekselgrad
