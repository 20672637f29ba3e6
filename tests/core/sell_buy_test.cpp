// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include "actions/buy.h"
#include "actions/sell.h"
#include "click_fixture.h"

namespace vekselgrad {
namespace {

// A sell or buy step on firm 2 (price 9, market state 3) with given random numbers: the one
// number of the buyers or the offered count, then a price step of +0.
class TradeStepTest : public ClickTest {
  protected:
    // Puts firm 2 on offer: the offer is set from firm 2's record and click.offerHolder is set to
    // 2, so each step's results can be read back from s.firm(2). The index is set to 175.
    TradeStepTest() {
        s.stockIndex = 175;
        s.firmOnOffer = 2;
        s.offer = s.firm(2);
        click.offerHolder = 2;
    }
    // Queues the draws for one step in the order the step takes them: the count first, then the
    // draws giveDraw supplies for market state 3.
    void giveCountAndSteadyPrice(float count) {
        random.numbers.push_back(count);
        giveDraw(3, 0.0f);
    }
    // The lowest buyers or offered count, then enough zeros for the price step of any market
    // state with no exchange.
    void giveLowestCountAndAnyPriceStep() {
        random.numbers.push_back(0.0f);
        random.numbers.insert(random.numbers.end(), 400, 0.0f);
    }
    // Queues the draws before the answers. Answers are taken in order each time the step asks, so
    // a refused answer is followed by the next one in the deque.
    void sell(std::deque<std::string> answers, float buyers = 0.0f) {
        giveCountAndSteadyPrice(buyers);
        window.answers = std::move(answers);
        sellStep(click);
    }
    void buy(std::deque<std::string> answers, float offered = 0.0f) {
        giveCountAndSteadyPrice(offered);
        window.answers = std::move(answers);
        buyStep(click);
    }
    // Keeps only the question events; each holds the prompt, a " | " separator, and the typed
    // answer after " -> ".
    std::vector<std::string> inputs() const {
        std::vector<std::string> out;
        for (const auto& e : window.events) {
            if (e.starts_with("input ")) {
                out.push_back(e);
            }
        }
        return out;
    }
};

// One typed answer to the sell or buy question, with the messages it causes and the amount it
// trades.
struct Answer {
    std::string typed;
    std::vector<std::string> messages;  // shown before the question is asked again
    double amount;                      // the amount traded (after a final "0" when refused)
};

class SellAnswerTest : public TradeStepTest, public ::testing::WithParamInterface<Answer> {};

// Holds 20 shares, which keeps the holdings limit below the 50 buyers. A refused answer is
// followed by "0", which ends the step with nothing sold.
TEST_P(SellAnswerTest, TestsTheAnswerInItsOrder) {
    const auto& a = GetParam();
    s.offer.sharesHeld = 20;
    sell({a.typed, "0"});
    // Only the first question is checked: the draw of 0 gives 50 buyers at price 9, and each count
    // is printed after two blanks.
    EXPECT_EQ(inputs().front(),
              "input Есть покупатели на  50 акций по цене  9 руб./шт. | "
              "Сколько будем продавать? -> " +
                  a.typed);
    std::vector<std::string> expected;
    for (const auto& m : a.messages) {
        expected.push_back("msgbox " + m + " | ВЕКСЕЛЬГРАД");
    }
    // Each message box carries the title ВЕКСЕЛЬГРАД after the separator. An answer refused
    // without a message leaves this list empty.
    EXPECT_EQ(window.messages(), expected);
    // With the fixture's 15000 in cash, a sale of 5 leaves 15 shares, brings cash to 15045 and
    // counts 5 traded.
    EXPECT_EQ(s.firm(2).sharesHeld, 20 - a.amount);
    EXPECT_EQ(s.cash, 15000 + 9 * a.amount);
    EXPECT_EQ(s.sharesTraded, a.amount);
}

// The answers fix the order of the checks. 51 is more than both the 50 buyers and the 20 held but
// gets the buyers' message, so that check comes first. 21 passes it and fails on holdings. -3 is
// refused silently. For the text itself, "5 штук" reads 5, "1.5" reads 1 and "1 5" reads 15. A
// leading blank or plus sign, "abc" and an empty answer all read 0.
INSTANTIATE_TEST_SUITE_P(
    Answers, SellAnswerTest,
    ::testing::Values(
        Answer{"51", {"Вам сколько повторять, есть только покупатели на  50, а не на 51"}, 0},
        Answer{"-3", {}, 0}, Answer{"21", {"Единственная просьба, хватит мухлевать."}, 0},
        Answer{"", {}, 0}, Answer{"abc", {}, 0}, Answer{" 5", {}, 0}, Answer{"+5", {}, 0},
        Answer{"5 штук", {}, 5}, Answer{"1.5", {}, 1}, Answer{"1 5", {}, 15},
        Answer{"20", {}, 20}));

class BuyAnswerTest : public TradeStepTest, public ::testing::WithParamInterface<Answer> {};

// The fixture holds no shares of firm 2, so the shares held equal the amount bought, and the
// purchase cost is 9 times that amount. The draw of 0 offers 25 shares.
TEST_P(BuyAnswerTest, TestsTheAnswerInItsOrder) {
    const auto& a = GetParam();
    buy({a.typed, "0"});
    EXPECT_EQ(inputs().front(),
              "input Вам предлагается  25 акций по  9 руб./шт. | Сколько? -> " + a.typed);
    std::vector<std::string> expected;
    for (const auto& m : a.messages) {
        expected.push_back("msgbox " + m + " | ВЕКСЕЛЬГРАД");
    }
    EXPECT_EQ(window.messages(), expected);
    EXPECT_EQ(s.firm(2).sharesHeld, a.amount);
    EXPECT_EQ(s.cash, 15000 - 9 * a.amount);
    EXPECT_EQ(s.firm(2).purchaseCost, 9 * a.amount);
}

// Unlike a sale, a negative count gets the same message as a count over the offer, with the typed
// number shown. The other answers read as in the sale cases.
INSTANTIATE_TEST_SUITE_P(
    Answers, BuyAnswerTest,
    ::testing::Values(Answer{"26", {"Товарищ, вам русским языком сказали  25 акций, а не 26"}, 0},
                      Answer{"-3", {"Товарищ, вам русским языком сказали  25 акций, а не -3"}, 0},
                      Answer{"", {}, 0}, Answer{"x", {}, 0}, Answer{" 5", {}, 0},
                      Answer{"5 штук", {}, 5}, Answer{"1.5", {}, 1}, Answer{"1 5", {}, 15},
                      Answer{"25", {}, 25}));

// At level 3 a sale of 10 counts 20 traded. Selling the whole holding clears sharesBought and
// purchaseCost, resets soldSinceLastBuy, adds 9 × 10 = 90 to proceeds, and sets the purchase price
// box Text25 to ten blanks. In this state the same draw offers 16 buyers instead of 50.
TEST_F(TradeStepTest, SellingAllResetsThePurchaseFiguresAndLevelThreeCountsTwice) {
    s.level = 3;
    s.offer.sharesHeld = 10;
    s.offer.sharesBought = 10;
    s.offer.purchaseCost = 125;
    s.soldSinceLastBuy = 4;
    sell({"10"});
    EXPECT_EQ(s.sharesTraded, 20);
    EXPECT_EQ(s.firm(2).sharesBought, 0);
    EXPECT_EQ(s.firm(2).purchaseCost, 0);
    EXPECT_EQ(s.soldSinceLastBuy, 0);
    EXPECT_EQ(s.firm(2).proceeds, 90);
    EXPECT_TRUE(inputs().front().starts_with("input Есть покупатели на  16 акций"));
    EXPECT_EQ(window.box("Form4 Text25"), std::string(10, ' '));
}

TEST_F(TradeStepTest, APriceOfNothingIsQuotedAtOneForASaleAndAPurchase) {
    // Runs the sale and then the purchase on the same fixture, resetting the price and market
    // state each time. The price of 0 reaches the firm record as 1 in both.
    for (const bool selling : {true, false}) {
        s.firm(2).price = 0;
        s.offer.price = 0;
        s.offer.marketState = 3;  // a steady market: the price step adds nothing
        selling ? sell({"0"}) : buy({"0"});
        EXPECT_EQ(s.firm(2).price, 1) << (selling ? "sale" : "purchase");
    }
}

TEST_F(TradeStepTest, PriceFallingToZeroOrBelowIsQuotedAtOne) {
    // With market state 0 and a price of 3, the draws take the price to zero or below; the stored
    // firm price is still raised to 1, even though nothing is sold.
    s.offer.marketState = 0;
    s.offer.price = 3;
    // One draw for the buyers, then 100 for the price step and two more, all of them 0.
    random.numbers.push_back(0.0f);
    for (int i = 0; i < 100; ++i) {
        random.numbers.push_back(0.0f);
    }
    random.numbers.insert(random.numbers.end(), {0.0f, 0.0f});
    window.answers = {"0"};
    sellStep(click);
    EXPECT_EQ(s.firm(2).price, 1);
}

// The inputs of one sell click and the counter values it should leave.
struct SellCounters {
    double marketState, held, price, day, part, level, cash;
    double smallCheap, friday, missedBuy;
};

class SellCounterTest : public TradeStepTest, public ::testing::WithParamInterface<SellCounters> {};

// The answer "0" sells nothing, so any change to these counters comes from the click itself,
// judged on the state before a sale.
TEST_P(SellCounterTest, CountsTheSellClickBeforeTheSale) {
    const auto& c = GetParam();
    s.offer.marketState = c.marketState;
    s.offer.sharesHeld = c.held;
    s.offer.price = c.price;
    s.day = c.day;
    s.part = c.part;
    s.level = c.level;
    s.cash = c.cash;
    giveLowestCountAndAnyPriceStep();
    window.answers = {"0"};
    sellStep(click);
    EXPECT_EQ(s.smallCheapSales, c.smallCheap);
    EXPECT_EQ(s.fridaySales, c.friday);
    EXPECT_EQ(s.missedBuyChances, c.missedBuy);
}

// Each pair moves one input across a boundary. Small cheap sales in market state 2: 59 shares at 9
// count; 60 shares, or a price of 10, don't. Friday sales on day 5, market state 5: at part 1, 300
// held counts once and 250 doesn't; at level 2, 126 counts; at part 2, 151 counts once, 150
// doesn't and 300 counts twice; at part 3, 200 counts; market state 4 doesn't count. Missed buys
// with 9 held: cash -14999 counts, -15000 doesn't; at level 3, -4999 counts; holding 10 doesn't.
INSTANTIATE_TEST_SUITE_P(Thresholds, SellCounterTest,
                         ::testing::Values(SellCounters{.marketState = 2,
                                                        .held = 59,
                                                        .price = 9,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 1,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 2,
                                                        .held = 60,
                                                        .price = 9,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 2,
                                                        .held = 59,
                                                        .price = 10,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 300,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 2,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 2,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 300,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 1,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 200,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 3,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 1,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 250,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 126,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 1,
                                                        .level = 2,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 1,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 151,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 2,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 1,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 150,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 2,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 4,
                                                        .held = 300,
                                                        .price = 9,
                                                        .day = 5,
                                                        .part = 2,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 5,
                                                        .held = 9,
                                                        .price = 9,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = -14999,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 1},
                                           SellCounters{.marketState = 5,
                                                        .held = 9,
                                                        .price = 9,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = -15000,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0},
                                           SellCounters{.marketState = 6,
                                                        .held = 9,
                                                        .price = 9,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 3,
                                                        .cash = -4999,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 1},
                                           SellCounters{.marketState = 5,
                                                        .held = 10,
                                                        .price = 9,
                                                        .day = 1,
                                                        .part = 1,
                                                        .level = 1,
                                                        .cash = 0,
                                                        .smallCheap = 0,
                                                        .friday = 0,
                                                        .missedBuy = 0}));

// The inputs of one buy click and the five counter values it should leave.
struct BuyCounters {
    double marketState, held, price, level, cash;
    double spareCash, cheapVolatile, fallingMarket, expensiveFalling, concentrated;
};

class BuyCounterTest : public TradeStepTest, public ::testing::WithParamInterface<BuyCounters> {};

TEST_P(BuyCounterTest, CountsTheBuyClickAtTheStoredPrice) {
    const auto& c = GetParam();
    s.offer.marketState = c.marketState;
    s.offer.sharesHeld = c.held;
    s.firm(2).price = c.price;  // the buy step reloads the offer price from the firm record
    // The offer's own price is set far off, so a counter judged on it rather than on the firm's
    // stored price would fail.
    s.offer.price = 999;
    s.level = c.level;
    s.cash = c.cash;
    // The answer "0" buys nothing, so the counters record the click alone.
    giveLowestCountAndAnyPriceStep();
    window.answers = {"0"};
    buyStep(click);
    EXPECT_EQ(s.spareCashBuys, c.spareCash);
    EXPECT_EQ(s.cheapVolatileBuys, c.cheapVolatile);
    EXPECT_EQ(s.fallingMarketBuys, c.fallingMarket);
    EXPECT_EQ(s.expensiveFallingBuys, c.expensiveFalling);
    EXPECT_EQ(s.concentratedBuys, c.concentrated);
}

// Spare-cash buys count above 15000 at level 1 (15001 counts, 15000 doesn't), and 7501 counts at
// level 2. Cheap volatile buys need market state 2, price 3 and no shares held; a price of 4 or
// one share held stops the count. In state 1, a price of 16 counts as an expensive falling buy and
// 15 as a falling buy; state 0 at 6 is falling; state 1 at 5 counts as neither. Concentrated buys
// in state 3 need price 16 with 451 held at level 1, or 151 at level 3; 450 held or price 15 don't
// count.
INSTANTIATE_TEST_SUITE_P(Thresholds, BuyCounterTest,
                         ::testing::Values(BuyCounters{.marketState = 3,
                                                       .held = 0,
                                                       .price = 9,
                                                       .level = 1,
                                                       .cash = 15000,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 3,
                                                       .held = 0,
                                                       .price = 9,
                                                       .level = 1,
                                                       .cash = 15001,
                                                       .spareCash = 1,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 3,
                                                       .held = 0,
                                                       .price = 9,
                                                       .level = 2,
                                                       .cash = 7501,
                                                       .spareCash = 1,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 2,
                                                       .held = 0,
                                                       .price = 3,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 1,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 2,
                                                       .held = 0,
                                                       .price = 4,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 2,
                                                       .held = 1,
                                                       .price = 3,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 1,
                                                       .held = 0,
                                                       .price = 16,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 1,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 1,
                                                       .held = 0,
                                                       .price = 15,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 1,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 1,
                                                       .held = 0,
                                                       .price = 5,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 2,
                                                       .held = 0,
                                                       .price = 16,
                                                       .level = 1,
                                                       .cash = 15000,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 2,
                                                       .held = 0,
                                                       .price = 10,
                                                       .level = 1,
                                                       .cash = 15000,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 0,
                                                       .held = 0,
                                                       .price = 6,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 1,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 3,
                                                       .held = 451,
                                                       .price = 16,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 1},
                                           BuyCounters{.marketState = 3,
                                                       .held = 450,
                                                       .price = 16,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0},
                                           BuyCounters{.marketState = 3,
                                                       .held = 151,
                                                       .price = 16,
                                                       .level = 3,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 1},
                                           BuyCounters{.marketState = 3,
                                                       .held = 451,
                                                       .price = 15,
                                                       .level = 1,
                                                       .cash = 0,
                                                       .spareCash = 0,
                                                       .cheapVolatile = 0,
                                                       .fallingMarket = 0,
                                                       .expensiveFalling = 0,
                                                       .concentrated = 0}));

// One debt-limit case: a test name, the level, the cash before the purchase, the value of the
// other holdings, bank money, the typed answer and whether the purchase is refused.
struct DebtCase {
    const char* name;
    double level, cash, holdingValue, bankMoney;
    const char* answer;
    bool refused;
};

class DebtLimitTest : public TradeStepTest, public ::testing::WithParamInterface<DebtCase> {};

TEST_P(DebtLimitTest, TestsTheCashBeforeThePurchase) {
    const auto& c = GetParam();
    s.level = c.level;
    s.cash = c.cash;
    s.bankMoney = c.bankMoney;
    // With price 13, 1001 becomes 77 shares, which are worth exactly 1001 again.
    s.firm(5).sharesHeld = c.holdingValue / 13;  // firm 5 at price 13
    // One draw for the offered count and 11 for the price step, all of them 0.
    random.numbers.push_back(0.0f);
    random.numbers.insert(random.numbers.end(), 11, 0.0f);
    window.answers = {c.answer};
    buyStep(click);
    const double bought = std::stod(c.answer);
    // Shares traded count the typed answer even when the purchase is refused, doubled at level 3:
    // "10" refused at level 3 still counts 20.
    EXPECT_EQ(s.sharesTraded, bought * (c.level == 3 ? 2 : 1));
    EXPECT_EQ(s.debtLimitRefusals, c.refused ? 1 : 0);
    // A refusal shows one information box with an empty caption, sets debtLimitFlag to 2, and
    // leaves the shares and cash as they were.
    if (c.refused) {
        EXPECT_EQ(window.messages(),
                  std::vector<std::string>{"msgbox Лимит задолженности превышен |  | information"});
        EXPECT_EQ(s.debtLimitFlag, 2);
        EXPECT_EQ(s.firm(2).sharesHeld, 0);
        EXPECT_EQ(s.cash, c.cash);
    } else {
        EXPECT_TRUE(window.messages().empty());
        EXPECT_EQ(s.cash, c.cash - 9 * bought);
        EXPECT_EQ(s.firm(2).spent, 9 * bought);
        EXPECT_EQ(s.firm(2).purchaseCost, 9 * bought);
        EXPECT_EQ(s.firm(2).sharesBought, bought);
        EXPECT_EQ(s.firm(2).sharesHeld, bought);
        EXPECT_TRUE(s.debtLimitFlag.empty());
    }
}

// The limit is half of holdings plus bank money at levels 1 and 2, and a quarter at level 3. It is
// checked against the cash before the purchase, and reaching it exactly passes. With 1001 held,
// -500.5 passes and -500.75 fails at level 1; -250.25 passes and -250.5 fails at level 3. With 300
// in the bank, half of 1301 is 650.5, so -600 passes. With cash 10 and no holdings, buying 25 at 9
// takes cash to -215 and still passes. The last argument names each case after its name field.
INSTANTIATE_TEST_SUITE_P(
    Limits, DebtLimitTest,
    ::testing::Values(DebtCase{"levelThreeQuarter", 3, -300, 1001, 0, "10", true},
                      DebtCase{"levelThreeExactlyQuarter", 3, -250.25, 1001, 0, "0", false},
                      DebtCase{"levelThreeJustOverQuarter", 3, -250.5, 1001, 0, "0", true},
                      DebtCase{"levelTwoHalf", 2, -300, 1001, 0, "10", false},
                      DebtCase{"levelOneHalf", 1, -300, 1001, 0, "10", false},
                      DebtCase{"exactlyHalf", 1, -500.5, 1001, 0, "0", false},
                      DebtCase{"justOverHalf", 1, -500.75, 1001, 0, "0", true},
                      DebtCase{"bankMoneyCounts", 1, -600, 1001, 300, "5", false},
                      DebtCase{"farAboveCash", 1, 10, 0, 0, "25", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(TradeStepTest, BuyingNothingStillMovesAndStoresThePrice) {
    // In market state 6 with every draw at 0.95, the price goes from 9 to 17. Even a purchase of
    // nothing stores the new price in firm 2's record and resets soldSinceLastBuy from 7 to 0.
    s.offer.marketState = 6;
    s.soldSinceLastBuy = 7;
    random.numbers.push_back(0.0f);
    random.numbers.insert(random.numbers.end(), 100, 0.95f);  // +8 for every cell
    random.numbers.insert(random.numbers.end(), {0.0f, 0.0f});
    window.answers = {"0"};
    buyStep(click);
    EXPECT_EQ(s.firm(2).price, 17);
    EXPECT_EQ(s.soldSinceLastBuy, 0);
}

TEST_F(TradeStepTest, RefusedPurchaseKeepsTheFirmsOldPrice) {
    // With cash at -1000, the purchase of 10 is refused. The offer still carries the moved price
    // of 17, but firm 2's record keeps 9, unlike the purchase of nothing above.
    s.cash = -1000;
    s.offer.marketState = 6;
    random.numbers.push_back(0.0f);
    random.numbers.insert(random.numbers.end(), 100, 0.95f);
    random.numbers.insert(random.numbers.end(), {0.0f, 0.0f});
    window.answers = {"10"};
    buyStep(click);
    EXPECT_EQ(s.offer.price, 17);
    EXPECT_EQ(s.firm(2).price, 9);
}

// One falling-hold case: the firm's stored price, the shares held, the typed answer and the
// expected fallingHoldNoBuy count.
struct FallingHold {
    double storedPrice, held;
    const char* answer;
    double fallingHoldNoBuy;
};

class FallingHoldTest : public TradeStepTest, public ::testing::WithParamInterface<FallingHold> {};

// Buying nothing of a falling firm whose quoted price is above 5 while holding more than 10 of
// its shares is an error.
TEST_P(FallingHoldTest, ZeroBoughtWhileHoldingAFallingFirmIsAnError) {
    const auto& c = GetParam();
    s.offer.marketState = 1;
    s.offer.sharesHeld = c.held;
    s.firm(2).price = c.storedPrice;  // quoted 2 less
    random.numbers.push_back(0.0f);
    // One draw for the offered count and 66 for the price step, all of them 0.
    random.numbers.insert(random.numbers.end(), 66, 0.0f);
    window.answers = {c.answer};
    buyStep(click);
    EXPECT_EQ(s.fallingHoldNoBuy, c.fallingHoldNoBuy);
}

// A stored price of 8 is quoted at 6, above 5, and counts; a stored price of 7 is quoted at 5 and
// doesn't. Holding 10 shares instead of 11, or buying 1 share, doesn't count either.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, FallingHoldTest,
    ::testing::Values(
        FallingHold{.storedPrice = 20, .held = 11, .answer = "0", .fallingHoldNoBuy = 1},
        FallingHold{.storedPrice = 8, .held = 11, .answer = "0", .fallingHoldNoBuy = 1},
        FallingHold{.storedPrice = 7, .held = 11, .answer = "0", .fallingHoldNoBuy = 0},
        FallingHold{.storedPrice = 20, .held = 10, .answer = "0", .fallingHoldNoBuy = 0},
        FallingHold{.storedPrice = 20, .held = 11, .answer = "1", .fallingHoldNoBuy = 0}));

}  // namespace
}  // namespace vekselgrad
