// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/bank_deposit.h"

#include "text/words.h"
#include "ui/number_text.h"
#include "ui/trading_screen.h"

namespace vekselgrad {
namespace {

void refuseDeposit(Ports& ports, double spareCashMark) {
    ports.window.messageBox(
        // TRANSLATORS: %1$s is the starting cash with a blank before it (" 7500").
        fill(tr("Вы можете вкладывать в банк только прибыль. Вам нужно иметь больше%1$s руб. "
                "Лишь тогда вы сможете воспользоваться преимуществами государственного займа."),
             {signedText(spareCashMark)}),
        tr(applicationTitle), MessageIcon::none);
}

// Asks until the answer is a number from 0 to the free amount; an answer with no digit in it
// is asked again like one out of range.
double askDeposit(Ports& ports, double freeAmount) {
    for (;;) {
        const std::string answer = ports.window.inputBox(
            tr("Государственные сберегательные бумаги"),
            // TRANSLATORS: %1$s is the free amount with a blank before it (" 250").
            fill(tr("Вы располагаете%1$s руб. валютой позволяющей приобрести ценные "
                    "государственные сертификаты."),
                 {signedText(freeAmount)}));
        const auto deposit = readNumberIfAny(answer);
        if (deposit && *deposit <= freeAmount && *deposit >= 0) {
            return *deposit;
        }
    }
}

// The money boxes of the trading form as the offer shows them, so that the new cash and bank
// money are on screen at once and a second deposit starts from what the player sees.
void showMoney(const GameState& s, Ports& ports) {
    ports.window.setBox(Form::Form4, "baf(0)", plainText(s.cash, ports.decimalSeparator));
    ports.window.setBox(Form::Form4, "baf(1)", s.cash >= 0 ? tr(cashCaption) : tr(debtCaption));
    ports.window.setBox(Form::Form4, "Text5", plainText(s.bankMoney, ports.decimalSeparator));
}

// True when the player answered the deposit question; false after the refusal message.
bool depositStep(GameState& s, Ports& ports) {
    const double spareCashMark = startingCash(s);
    if (s.cash <= spareCashMark) {
        refuseDeposit(ports, spareCashMark);
        return false;
    }
    const double deposit = askDeposit(ports, s.cash - spareCashMark);
    s.bankMoney += deposit;
    s.cash -= deposit;
    if (s.offer.sharesHeld > 150 / s.level && s.offer.marketState < market_state::rising) {
        s.largeHoldingDeposits += 1;
    }
    return true;
}

}  // namespace

void bankDeposit(GameStore& store, Ports& ports) {
    const auto hold = store.hold();
    GameState state = store.load();
    const bool deposited = depositStep(state, ports);
    store.save(state);
    if (deposited) {
        showMoney(state, ports);
    }
}

}  // namespace vekselgrad
