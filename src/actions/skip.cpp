// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/skip.h"

#include "actions/trading_buttons.h"
#include "engine/turn_driver.h"
#include "text/words.h"

namespace vekselgrad {

// Returns at once unless it is the last part of day five and the cash exceeds the stored starting
// cash. An earlier part of day five takes the first return; any other case takes the return inside
// the loop.
void bankOffer(Click& click) {
    const GameState& s = click.state;
    if (s.day == 5 && s.part < 3) {
        return;
    }
    const bool open = s.day == 5 && s.part == 3 && s.cash > storedStartingCash(s);
    // Each pass draws twice. The first draw may print the open line and the second ends the run
    // with the closing line about half the time, so the open line can print any number of times,
    // including none.
    for (;;) {
        if (click.random() > 0.5 && open) {
            click.window().print(
                Form::Form4, tr("Банк открыт. Желаете ли вложить некоторую сумму денег? (1/0)"));
        }
        if (click.random() <= 0.5 && open) {
            click.window().print(Form::Form4, tr("Просим извенить, госбанк закрыт."));
            return;
        }
        if (!open) {
            return;
        }
    }
}

void skipClick(GameStore& store, Ports& ports) {
    // Sets only the bank offer and the offer price step, leaving the other fields of TradeAction
    // at their defaults.
    tradingClick(store, ports, TradeAction{.bankOffer = bankOffer, .offerPriceSteps = true});
}

}  // namespace vekselgrad
