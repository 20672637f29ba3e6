// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/advisor.h"

#include "players/offer_advice.h"
#include "players/trading_view.h"
#include "ui/trading_screen.h"

namespace vekselgrad {
namespace {

// Trims blanks at both ends only, e.g. "  Руссо  " gives first 2 and last 6, so substr(2, 5) is
// "Руссо"; an empty or all-blank text gives "".
std::string withoutBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

KnownGame knownGame(const GameState& state) {
    KnownGame known;
    const double level = state.level;
    // Any level other than 2 or 3, including an empty value, is taken as 1.
    known.level = level == 2 ? 2 : level == 3 ? 3 : 1;
    for (int k = 1; k <= firmCount; ++k) {
        // These names go to MarketMemory::knowOrder, which matches them exactly against the names
        // `see` stored from the trading view.
        known.firms[static_cast<std::size_t>(k - 1)] =
            withoutBlanks(shownFirmName(state, state.firm(k).name));
    }
    return known;
}

void Advisor::played(GestureKind gesture, bool formChanged, const ShownBoxes& form4) {
    // A bank click keeps the memory as it is and only marks that the bank was used on the current
    // offer, whether or not the form changed.
    if (gesture == GestureKind::bank) {
        banked_ = true;
        return;
    }
    if (!formChanged) {
        return;
    }
    // A new game forgets the old game's firms; any other change of form, such as a new offer,
    // clears only the bank mark.
    if (gesture == GestureKind::newGame) {
        memory_ = {};
    }
    banked_ = false;
    memory_.see(readTradingView(form4));
}

// A continued game starts its memory afresh from the kept screen, since nothing earlier of it has
// been seen this session.
void Advisor::keptScreenShown(const ShownBoxes& form4) {
    memory_ = {};
    banked_ = false;
    memory_.see(readTradingView(form4));
}

std::string Advisor::advice(const ShownBoxes& form4, const std::function<KnownGame()>& game,
                            char decimalSeparator) {
    const TradingView view = readTradingView(form4);
    // Without an offer `game` is not called.
    if (!offerOnDisplay(view)) {
        return adviceWithoutOffer(view);
    }
    const KnownGame known = game();
    // The market order comes first, so that `see` then updates the offered firm in its place in
    // that order.
    memory_.knowOrder(known.firms);
    memory_.see(view);
    return adviceOnOffer(view, memory_, known.level, banked_, decimalSeparator).said;
}

}  // namespace vekselgrad
