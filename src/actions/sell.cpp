// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/sell.h"

#include <cmath>

#include "actions/answer_rules.h"
#include "actions/trading_buttons.h"
#include "engine/price_step.h"
#include "engine/turn_driver.h"
#include "text/words.h"
#include "ui/number_text.h"
#include "ui/trading_screen.h"

namespace vekselgrad {
namespace {

// Runs before priceStep, so each test sees the offer's price as it was before this click's price
// step. The counters it raises appear as paragraphs in the end-of-game analysis.
void countSellDecision(GameState& s) {
    const FirmRecord& offer = s.offer;
    if (offer.marketState == market_state::changeable && offer.sharesHeld < 60 &&
        offer.price < 10) {
        s.smallCheapSales += 1;
    }
    // On the last trading day, a big holding in a market above uncertain counts as a Friday sale.
    // The threshold falls with the level: 250 / 2 = 125 shares at level 2.
    if (s.day == tradingDays && offer.sharesHeld > 250 / s.level &&
        offer.marketState > market_state::uncertain) {
        s.fridaySales += 1;
    }
    // A second test for later parts of the last day with a lower threshold (150 / 2 = 75 at level
    // 2). One click can pass both tests and add two.
    if (s.day == tradingDays && s.part > 1 && offer.sharesHeld > 150 / s.level &&
        offer.marketState > market_state::uncertain) {
        s.fridaySales += 1;
    }
    // A small holding while the debt stays under the starting cash in a favourable market counts
    // as a missed chance to buy.
    if (offer.sharesHeld < 10 && s.cash > -startingCash(s) &&
        offer.marketState > market_state::uncertain) {
        s.missedBuyChances += 1;
    }
}

// Asks until the answer is a whole-number-led amount the buyers take and the player holds.
double askSale(Click& click, double buyers) {
    const FirmRecord& offer = click.state.offer;
    // TRANSLATORS: buyers for %1$s shares at %2$s roubles each; each number has a blank before
    // it when it is not negative (" 57").
    const std::string body = fill(tr("Есть покупатели на %1$s акций по цене %2$s руб./шт."),
                                  {signedText(buyers), signedText(offer.price)});
    // Answers are sorted as follows. More than the buyers earns a rebuke and a negative amount is
    // asked again silently. More than is held earns a warning. Only an answer led by a digit is
    // accepted. With 57 buyers and 30 held, "40" is warned about and asked again.
    for (;;) {
        const std::string answer = click.window().inputBox(body, tr("Сколько будем продавать?"));
        const double amount = readNumber(answer);
        if (amount > buyers) {
            // TRANSLATORS: %1$s is the number of buyers (" 57"), %2$s the answer as typed.
            click.window().messageBox(
                fill(tr("Вам сколько повторять, есть только покупатели на %1$s, а не на %2$s"),
                     {signedText(buyers), answer}),
                tr(applicationTitle), MessageIcon::none);
        } else if (amount < 0) {
            continue;
        } else if (amount > offer.sharesHeld) {
            click.window().messageBox(tr("Единственная просьба, хватит мухлевать."),
                                      tr(applicationTitle), MessageIcon::none);
        } else if (startsWithDigit(answer)) {
            return amount;
        }
    }
}

// At level 3 the traded count grows twice per sale. Cash and proceeds grow by sold × price, so 20
// shares at 12 add 240.
void bookSale(GameState& s, double sold) {
    FirmRecord& offer = s.offer;
    s.sharesTraded += sold;
    if (s.level == 3) {
        s.sharesTraded += sold;
    }
    s.cash += sold * offer.price;
    offer.sharesHeld -= sold;
    offer.proceeds += sold * offer.price;
    s.soldSinceLastBuy += sold;
    // Selling out clears the purchase record and the running sold count, so the next purchase
    // starts a fresh record for the firm.
    if (offer.sharesHeld == 0) {
        s.soldSinceLastBuy = 0;
        offer.sharesBought = 0;
        offer.purchaseCost = 0;
    }
}

}  // namespace

void sellStep(Click& click) {
    GameState& s = click.state;
    countSellDecision(s);
    // At level 1 this is floor(200·r + 50), from 50 to 249 buyers; at level 2 it is floor(100·r +
    // 25).
    const double buyers = std::floor((200 / s.level) * click.random() + 50 / s.level);
    priceStep(click);
    // A price that the step drove to zero or below is raised to 1.
    if (s.offer.price <= 0) {
        s.offer.price = 1;
    }
    // The accepted amount is floored before booking, so "12.7" sells 12 shares.
    bookSale(s, std::floor(askSale(click, buyers)));
    storeOffer(click);
    blankPurchasePrice(s, click.ports);
}

void sellClick(GameStore& store, Ports& ports) {
    tradingClick(store, ports,
                 TradeAction{.decide = sellStep, .printedLines = PrintedLines::clearedAsItMovesOn});
}

}  // namespace vekselgrad
