// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/trading_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "setup_state.h"

namespace vekselgrad {
namespace {

using testing_ports::FakeRandom;
using testing_ports::FakeWindow;
using Events = std::vector<std::string>;

// Each test gets a fresh setup state and a fake window that records every box write as "box <form>
// <name>=<value>". The ports use ',' as the decimal separator, so 12.5 is expected as "12,5".
class TradingScreenTest : public ::testing::Test {
  protected:
    FakeWindow window;
    FakeRandom random;
    Ports ports = testing_ports::portsOf(window, random, ',');
    GameState s = testing_state::setupState();

    // The firm on offer: shares held, shares bought since the holding was empty and their cost,
    // spent and received during the game.
    void holding(int k, double held, double bought, double cost, double spent, double proceeds) {
        FirmRecord& f = s.firm(k);
        f.sharesHeld = held;
        f.sharesBought = bought;
        f.purchaseCost = cost;
        f.spent = spent;
        f.proceeds = proceeds;
    }
};

// The eight boxes must come in exactly this order. The cash label is chosen by sign: 12.5 and 0
// both count as cash, while -0.5 switches the label to debt and keeps its minus sign. Text5
// carries bankMoney.
TEST_F(TradingScreenTest, OfferWritesItsBoxesInOrderAndNamesCashOrDebt) {
    s.offer = s.firm(2);
    s.offer.sharesHeld = 12;
    s.offer.price = 7.5;
    s.offerMarketWord = "Неустойчивый";
    s.bankMoney = 300;
    struct Cash {
        double cash;
        std::string shown;
        std::string label;
    };
    for (const auto& [cash, shown, label] :
         {Cash{12.5, "12,5", "Ваша наличность:"}, Cash{0.0, "0", "Ваша наличность:"},
          Cash{-0.5, "-0,5", "Ваша задолженность:"}}) {
        window.events.clear();
        s.cash = cash;
        showOffer(s, ports);
        EXPECT_EQ(window.events, (Events{"box Form4 saf(1)=" + s.offer.name, "box Form4 saf(0)=12",
                                         "box Form4 saf(2)=90", "box Form4 saf(3)=Неустойчивый",
                                         "box Form4 baf(0)=" + shown, "box Form4 baf(1)=" + label,
                                         "box Form4 baf(7)=7,5", "box Form4 Text5=300"}));
    }
}

// With no firm holding shares there are six writes, one per firm. With only firm 4 empty there is
// a single write of ten blanks to Text25. Once every firm holds shares, nothing is written at all.
TEST_F(TradingScreenTest, PurchasePriceIsBlankedOnceForEveryFirmWithoutShares) {
    for (int k = 1; k <= firmCount; ++k) {
        s.firm(k).sharesHeld = 0;
    }
    blankPurchasePrice(s, ports);
    EXPECT_EQ(window.events.size(), 6U);
    window.events.clear();
    for (int k = 1; k <= firmCount; ++k) {
        s.firm(k).sharesHeld = k == 4 ? 0 : 1;
    }
    blankPurchasePrice(s, ports);
    EXPECT_EQ(window.events, Events{"box Form4 Text25=          "});
    window.events.clear();
    s.firm(4).sharesHeld = 1;
    blankPurchasePrice(s, ports);
    EXPECT_TRUE(window.events.empty());
}

// One scenario: which firm is on offer, firm 2's result, and one more firm whose result comes only
// from its proceeds.
struct ProfitCase {
    const char* name;
    double firmOnOffer;
    double firmResult;  // of firm 2
    int otherFirm;      // the one other firm with a result; the rest hold nothing
    double otherResult;
    Events shown;
};

// Takes the fixture's state and fake ports from TradingScreenTest and the scenario rows from
// WithParamInterface.
class ProfitTest : public TradingScreenTest, public ::testing::WithParamInterface<ProfitCase> {};

// Every firm is zeroed first, so the shown total is firm 2's result plus otherResult. In
// GainOnBoth this is 40.5 + 10 = 50.5.
TEST_P(ProfitTest, ProfitOrLossOfTheFirmOnOfferAndOfAllFirms) {
    const ProfitCase& c = GetParam();
    for (int k = 1; k <= firmCount; ++k) {
        holding(k, 0, 0, 0, 0, 0);
    }
    // A result is received + held x price - spent: a holding at its price, less what it cost.
    holding(2, 10, 10, 0, 10 * s.firm(2).price - c.firmResult, 0);
    // The other firm holds nothing, so its result is its proceeds alone.
    holding(c.otherFirm, 0, 0, 0, 0, c.otherResult);
    s.firmOnOffer = c.firmOnOffer;
    showProfit(s, ports);
    EXPECT_EQ(window.events, c.shown);
}

// The upper-case word labels the firm on offer and the lower-case word labels the total, each
// chosen by sign, with 0 counting as profit (EvenIsAGain). In LossOverall, firm 5 is on offer and
// shows its 20, while the total is −30 + 20 = −10, a loss. An offer of 0 or of 2.5 matches no
// firm, so Text11 shows 0 even though firm 2 has a result.
INSTANTIATE_TEST_SUITE_P(
    Results, ProfitTest,
    ::testing::Values(ProfitCase{"GainOnBoth",
                                 2,
                                 40.5,
                                 1,
                                 10,
                                 {"box Form4 Text9=Прибыли", "box Form4 Text11=40,5",
                                  "box Form4 Text10=прибыли", "box Form4 Text12=50,5"}},
                      ProfitCase{"EvenIsAGain",
                                 2,
                                 0,
                                 6,
                                 0,
                                 {"box Form4 Text9=Прибыли", "box Form4 Text11=0",
                                  "box Form4 Text10=прибыли", "box Form4 Text12=0"}},
                      ProfitCase{"LossOnTheFirmGainOverall",
                                 2,
                                 -5,
                                 6,
                                 20,
                                 {"box Form4 Text9=Убытки", "box Form4 Text11=-5",
                                  "box Form4 Text10=прибыли", "box Form4 Text12=15"}},
                      ProfitCase{"LossOverall",
                                 5,
                                 -30,
                                 5,
                                 20,
                                 {"box Form4 Text9=Прибыли", "box Form4 Text11=20",
                                  "box Form4 Text10=убытки", "box Form4 Text12=-10"}},
                      ProfitCase{"NoFirmOnOffer",
                                 0,
                                 -30,
                                 1,
                                 0,
                                 {"box Form4 Text9=Прибыли", "box Form4 Text11=0",
                                  "box Form4 Text10=убытки", "box Form4 Text12=-30"}},
                      ProfitCase{"OfferBetweenFirms",
                                 2.5,
                                 7,
                                 1,
                                 0,
                                 {"box Form4 Text9=Прибыли", "box Form4 Text11=0",
                                  "box Form4 Text10=прибыли", "box Form4 Text12=7"}}),
    [](const auto& test) { return std::string(test.param.name); });

// A cost of 100 over 3 shares gives 33.33…, shown as "33,3". An empty holding, and an offer number
// of 7 that matches no firm, both write nothing.
TEST_F(TradingScreenTest, PurchasePriceIsTheAverageCutToOneDecimal) {
    holding(3, 3, 3, 100, 100, 0);
    s.firmOnOffer = 3;
    showPurchasePrice(s, ports);
    EXPECT_EQ(window.events, Events{"box Form4 Text25=33,3"});
    window.events.clear();
    holding(3, 0, 3, 100, 100, 0);
    showPurchasePrice(s, ports);
    s.firmOnOffer = 7;
    showPurchasePrice(s, ports);
    EXPECT_TRUE(window.events.empty());
}

// The change is measured from 175. Zero and gains get "+ " with a blank, while losses get a bare
// "-". A half shows as "-0,5" on the loss side but "+ .5" on the gain side, without a leading
// zero.
TEST_F(TradingScreenTest, IndexChangeIsSignedAgainstTheStartingIndex) {
    for (const auto& [index, shown] :
         {std::pair{175.0, "+ 0"}, std::pair{187.0, "+ 12"}, std::pair{168.0, "-7"},
          std::pair{174.5, "-0,5"}, std::pair{175.5, "+ .5"}}) {
        window.events.clear();
        s.stockIndex = index;
        showIndexChange(s, ports);
        EXPECT_EQ(window.events, Events{std::string("box Form4 Text21=") + shown}) << index;
    }
}

// Text17 carries the market state of the firm on offer. It is written only when a firm is on
// offer; with firmOnOffer 0 only the index goes out.
TEST_F(TradingScreenTest, IndexAndTheTrendOfAFirmOnOffer) {
    s.stockIndex = 181;
    s.firm(6).marketState = 5;
    s.firmOnOffer = 6;
    showIndexAndTrend(s, ports);
    EXPECT_EQ(window.events, (Events{"box Form4 Text18=181", "box Form4 Text17=5"}));
    window.events.clear();
    s.firmOnOffer = 0;
    showIndexAndTrend(s, ports);
    EXPECT_EQ(window.events, Events{"box Form4 Text18=181"});
}

// Day and part go to the two Б boxes, day first.
TEST_F(TradingScreenTest, DayAndPart) {
    s.day = 4;
    s.part = 2;
    showDayAndPart(s, ports);
    EXPECT_EQ(window.events, (Events{"box Form4 Б(0)=4", "box Form4 Б(1)=2"}));
}

}  // namespace
}  // namespace vekselgrad
