// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/trading_screen.h"

#include <cmath>
#include <string>

#include "text/words.h"
#include "ui/number_text.h"

namespace vekselgrad {
namespace {

// Every helper in this file asks about Form4 and writes only to Form4.
bool shown(const Ports& ports, std::string_view box) {
    return ports.window.showsBox(Form::Form4, box);
}

void show(Ports& ports, std::string_view box, std::string_view text) {
    if (shown(ports, box)) {
        ports.window.setBox(Form::Form4, box, text);
    }
}

// A number in its box, written out only for a window that shows the box.
void showNumber(Ports& ports, std::string_view box, double value) {
    if (shown(ports, box)) {
        ports.window.setBox(Form::Form4, box, plainText(value, ports.decimalSeparator));
    }
}

// The result is the proceeds, plus the held shares at the current price, minus what was spent. For
// example, 500 + 10*60 - 1000 = 100.
double firmResult(const FirmRecord& f) {
    return f.proceeds + f.sharesHeld * f.price - f.spent;
}

}  // namespace

// The word is split off only when the stored name starts with it followed by a blank. The two
// parts are passed through shownWithBlanks separately and rejoined with one blank. An empty word
// skips the split.
std::string shownFirmName(const GameState& s, std::string_view stored) {
    const std::string bankruptPrefix = s.bankruptWord + " ";
    if (!s.bankruptWord.empty() && stored.starts_with(bankruptPrefix)) {
        return shownWithBlanks(s.bankruptWord) + " " +
               shownWithBlanks(stored.substr(bankruptPrefix.size()));
    }
    return shownWithBlanks(stored);
}

void showDayAndPart(const GameState& s, Ports& ports) {
    showNumber(ports, "Б(0)", s.day);
    showNumber(ports, "Б(1)", s.part);
}

void blankPurchasePrice(const GameState& s, Ports& ports) {
    // Text25 gets ten blanks once for each firm that holds no shares. So the box is blanked if at
    // least one firm holds none, until showPurchasePrice writes it again.
    for (int k = 1; k <= firmCount; ++k) {
        if (s.firm(k).sharesHeld == 0) {
            show(ports, "Text25", std::string(10, ' '));
        }
    }
}

void showOffer(const GameState& s, Ports& ports) {
    const FirmRecord& offer = s.offer;
    show(ports, "saf(1)", shownFirmName(s, offer.name));
    showNumber(ports, "saf(0)", offer.sharesHeld);
    showNumber(ports, "saf(2)", offer.sharesHeld * offer.price);
    show(ports, "saf(3)", shownWithBlanks(s.offerMarketWord));
    showNumber(ports, "baf(0)", s.cash);
    // The two tests together cover both signs, and zero cash takes the cash caption.
    if (s.cash >= 0) {
        show(ports, "baf(1)", tr(cashCaption));
    }
    if (s.cash < 0) {
        show(ports, "baf(1)", tr(debtCaption));
    }
    showNumber(ports, "baf(7)", offer.price);
    showNumber(ports, "Text5", s.bankMoney);
}

void showProfit(const GameState& s, Ports& ports) {
    // Without a firm on offer the firm's result is 0. The total still sums every firm from 1 to
    // firmCount.
    const auto k = firmNumber(s.firmOnOffer);
    const double firm = k ? firmResult(s.firm(*k)) : 0.0;
    double total = 0.0;
    for (int j = 1; j <= firmCount; ++j) {
        total += firmResult(s.firm(j));
    }
    // A zero result counts as profit for both captions.
    show(ports, "Text9", firm >= 0 ? tr("Прибыли") : tr("Убытки"));
    showNumber(ports, "Text11", firm);
    show(ports, "Text10", total >= 0 ? tr("прибыли") : tr("убытки"));
    showNumber(ports, "Text12", total);
}

void showPurchasePrice(const GameState& s, Ports& ports) {
    const auto k = firmNumber(s.firmOnOffer);
    // Text25 is left as it was when there is no firm on offer or it holds no shares.
    if (!k || s.firm(*k).sharesHeld == 0) {
        return;
    }
    const FirmRecord& f = s.firm(*k);
    // The price is cut down to tenths. For example, cost 1000 over 3 shares is 333.33..., then
    // floor(3333.3)/10 = 333.3.
    showNumber(ports, "Text25", std::floor(10 * f.purchaseCost / f.sharesBought) / 10);
}

void showIndexChange(const GameState& s, Ports& ports) {
    // A fall is written with the user's separator. A rise or no change gets "+" before signedText,
    // which supplies its own leading blank and full stop, so a rise of 5 shows "+ 5".
    const double change = s.stockIndex - startingStockIndex;
    if (change < 0) {
        showNumber(ports, "Text21", change);
    } else if (shown(ports, "Text21")) {
        show(ports, "Text21", "+" + signedText(change));
    }
}

void showIndexAndTrend(const GameState& s, Ports& ports) {
    showNumber(ports, "Text18", s.stockIndex);
    // With no firm on offer, Text17 keeps its previous value.
    if (const auto k = firmNumber(s.firmOnOffer)) {
        showNumber(ports, "Text17", s.firm(*k).marketState);
    }
}

}  // namespace vekselgrad
