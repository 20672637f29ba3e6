// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/buy.h"

#include <cmath>

#include "actions/answer_rules.h"
#include "actions/trading_buttons.h"
#include "engine/price_step.h"
#include "engine/turn_driver.h"
#include "text/words.h"
#include "ui/number_text.h"

namespace vekselgrad {
namespace {

void countBuyDecision(GameState& s) {
    const FirmRecord& offer = s.offer;
    if (s.cash > startingCash(s)) {
        s.spareCashBuys += 1;
    }
    if (offer.marketState == market_state::changeable && offer.sharesHeld == 0 && offer.price < 4) {
        s.cheapVolatileBuys += 1;
    }
    if (offer.price > 5 && offer.price < 16 && offer.marketState < market_state::changeable) {
        s.fallingMarketBuys += 1;
    }
    if (offer.price > 15 && offer.marketState < market_state::changeable) {
        s.expensiveFallingBuys += 1;
    }
    if (offer.sharesHeld > 450 / s.level && offer.price > 15) {
        s.concentratedBuys += 1;
    }
}

double askPurchase(Click& click, double offered) {
    // TRANSLATORS: %1$s shares offered at %2$s roubles each; each number has a blank before it
    // when it is not negative (" 57").
    const std::string body = fill(tr("Вам предлагается %1$s акций по %2$s руб./шт."),
                                  {signedText(offered), signedText(click.state.offer.price)});
    for (;;) {
        const std::string answer = click.window().inputBox(body, tr("Сколько?"));
        const double amount = readNumber(answer);
        if (amount > offered || amount < 0) {
            // TRANSLATORS: %1$s is the number of shares offered (" 57"), %2$s the answer as typed.
            click.window().messageBox(
                fill(tr("Товарищ, вам русским языком сказали %1$s акций, а не %2$s"),
                     {signedText(offered), answer}),
                tr(applicationTitle), MessageIcon::none);
        } else if (startsWithDigit(answer)) {
            return amount;
        }
    }
}

// The debt before the purchase may reach half of the held shares' value plus the bank money,
// a quarter at level 3; the cost of the purchase itself is not part of the test.
bool debtLimitRefuses(Click& click) {
    GameState& s = click.state;
    const double cover = withHoldingsValue(s, 0.0) + s.bankMoney;
    const bool refused = s.cash < -cover / 2 || (s.level > 2 && s.cash < -cover / 4);
    if (refused) {
        s.debtLimitRefusals += 1;
        click.window().messageBox(tr("Лимит задолженности превышен"), "", MessageIcon::information);
        s.debtLimitFlag = 2;
    }
    return refused;
}

void bookPurchase(GameState& s, double bought) {
    FirmRecord& offer = s.offer;
    if (offer.price > 5 && offer.marketState < market_state::changeable && offer.sharesHeld > 10 &&
        bought == 0) {
        s.fallingHoldNoBuy += 1;
    }
    s.soldSinceLastBuy = 0;
    offer.spent += offer.price * bought;
    offer.sharesBought += bought;
    offer.purchaseCost += offer.price * bought;
    s.cash -= bought * offer.price;
    offer.sharesHeld += bought;
}

}  // namespace

void buyStep(Click& click) {
    GameState& s = click.state;
    if (click.offerHolder) {
        s.offer.price = s.firm(*click.offerHolder).price;
    }
    countBuyDecision(s);
    const double offered = std::floor(click.random() * 100) + 25 * s.level;
    priceStep(click);
    if (s.offer.price <= 0) {
        s.offer.price = 1;
    }
    const double bought = std::floor(askPurchase(click, offered));
    s.sharesTraded += bought;
    if (s.level == 3) {
        s.sharesTraded += bought;
    }
    if (debtLimitRefuses(click)) {
        return;
    }
    bookPurchase(s, bought);
    storeOffer(click);
}

void buyClick(GameStore& store, Ports& ports) {
    tradingClick(store, ports, TradeAction{.decide = buyStep, .trend = TrendVariant::inDraw});
}

}  // namespace vekselgrad
