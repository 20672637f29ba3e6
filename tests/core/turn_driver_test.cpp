// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <algorithm>

#include "actions/trading_buttons.h"
#include "engine/game_random.h"
#include "fake_ports.h"
#include "setup_state.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using testing_ports::FakeRandom;
using testing_ports::FakeWindow;
using testing_state::setupState;

// Every test gets its own temporary folder for the state file. GameRandom with a fixed seed makes
// the draws repeat from run to run, and the ports use '.' as the decimal separator.
class TurnDriverTest : public ::testing::Test {
  protected:
    TempFolder folder;
    FakeWindow window;
    GameRandom seeded{12345};
    Ports ports = testing_ports::portsOf(window, seeded, '.');
    GameState start = playState();

    // The state of a game under way: the first offer has set the stock index.
    static GameState playState() {
        GameState s = setupState();
        s.stockIndex = 175;
        s.firmOnOffer = 1;
        s.offer = s.firm(1);
        return s;
    }

    // Clicks read and write the state through the folder's store. The state must therefore be
    // saved before the click, and the result is whatever the click saved.
    GameState skipOnce() {
        saveState(folder.path(), start);
        skipClick(folder.store(), ports);
        GameState after;
        loadState(folder.path(), after);
        return after;
    }
    // Counts identical recorded events, so a message shown twice is caught.
    long count(const std::string& event) const {
        return std::count(window.events.begin(), window.events.end(), event);
    }
};

// A 3 x 3 draw of +2 for a firm in market state 3, then a news gate that lets nothing through.
void stableStepWithoutNews(FakeRandom& random) {
    for (int i = 0; i < 9; ++i) {
        random.numbers.push_back(0.9f);
    }
    // Each step takes exactly twelve draws. Tests that check random.numbers is empty afterwards
    // catch any draw taken too many or too few.
    random.numbers.insert(random.numbers.end(), {0.0f, 0.0f, 0.5f});
}

// Two steps are queued: one for the declined firm 3 and one for firm 4, which comes on offer next.
// Firm 3 goes from 24 to 26, firm 5 is not stepped, and the window shows firm 4's offer with its
// price written without decimals.
TEST_F(TurnDriverTest, SkipMovesTheDeclinedAndTheNextFirmsPrices) {
    FakeRandom random;
    stableStepWithoutNews(random);
    stableStepWithoutNews(random);
    Ports fixed = testing_ports::portsOf(window, random, '.');
    start.firmOnOffer = 3;
    saveState(folder.path(), start);
    skipClick(folder.store(), fixed);
    GameState after;
    loadState(folder.path(), after);
    EXPECT_EQ(after.firmOnOffer, 4);
    EXPECT_EQ(after.firm(3).price, 26);
    EXPECT_EQ(after.firm(4).price, 29);
    EXPECT_EQ(after.firm(5).price, 13);
    EXPECT_TRUE(random.numbers.empty());
    EXPECT_EQ(window.box("Form4 saf(1)"), after.firm(4).name);
    EXPECT_EQ(window.box("Form4 baf(7)"), "29");
}

// The offer wraps from 6 back to 1 and the part rises, and history element 4 is filled. The
// expected assets add the bank's 100 and firm 2's ten shares at its new price to 15000. Element 5
// stays empty, and the results form is not shown.
TEST_F(TurnDriverTest, ClickAfterTheSixthFirmEndsThePartAndRecordsItsHistory) {
    start.firmOnOffer = 6;
    start.day = 2;
    start.part = 1;
    start.historyIndex = 4;
    start.stockIndex = 180;
    start.firm(2).sharesHeld = 10;
    start.bankMoney = 100;
    const GameState after = skipOnce();
    EXPECT_EQ(after.firmOnOffer, 1);
    EXPECT_EQ(after.part, 2);
    EXPECT_EQ(after.day, 2);
    EXPECT_EQ(after.historyIndex, 5);
    EXPECT_EQ(after.indexHistory[4], 175);  // the index after pass 1's store
    EXPECT_EQ(after.assetHistory[4], 15000 + 100 + 10 * double(after.firm(2).price));
    EXPECT_TRUE(after.indexHistory[5].empty());
    EXPECT_EQ(window.box("Form4 saf(1)"), after.firm(1).name);
    EXPECT_EQ(count("show Form5"), 0);
}

// Part 3 of day 5 ends the game: the day becomes 6, element 15 is recorded, and Form5 appears
// exactly once.
TEST_F(TurnDriverTest, LastClickOfTheGameShowsTheResultsFormOnceAndSaves) {
    start.firmOnOffer = 6;
    start.day = 5;
    start.part = 3;
    start.historyIndex = 15;
    const GameState after = skipOnce();
    EXPECT_EQ(after.day, 6);
    EXPECT_EQ(after.part, 1);
    EXPECT_EQ(after.firmOnOffer, 1);
    EXPECT_EQ(after.historyIndex, 16);
    EXPECT_FALSE(after.indexHistory[15].empty());
    EXPECT_EQ(count("show Form5"), 1);
}

// Once the day is past 5, each of the click's two passes shows Form5, yet the offer still moves on
// from 2 to 3.
TEST_F(TurnDriverTest, ClickAfterTheGameShowsTheResultsFormInBothPasses) {
    start.firmOnOffer = 2;
    start.day = 6;
    start.historyIndex = 16;
    const GameState after = skipOnce();
    EXPECT_EQ(count("show Form5"), 2);
    EXPECT_EQ(after.firmOnOffer, 3);
}

// The part still advances and historyIndex still rises to 17, but no history element is written
// for it.
TEST_F(TurnDriverTest, PartEndedAfterTheFifteenthRecordsNoHistoryElement) {
    start.firmOnOffer = 6;
    start.day = 6;
    start.historyIndex = 16;
    const GameState after = skipOnce();
    EXPECT_EQ(after.historyIndex, 17);
    EXPECT_EQ(after.part, 2);
}

// Twelve draws step firm 1, twenty-five draws of 0.5 drive firm 3's trend, and two zeros follow.
// Bankrupt firm 2 is announced once, keeps its 40 shares at price 0, and stays on offer. Firm 3,
// with status 2, keeps its price and market state.
TEST_F(TurnDriverTest, SkipPastABankruptFirmTakesTheTrendPathForTheNext) {
    FakeRandom random;
    stableStepWithoutNews(random);  // pass 1 presents firm 1
    for (int i = 0; i < 25; ++i) {
        random.numbers.push_back(0.5f);  // firm 3's trend: 2 - 2, no change
    }
    random.numbers.insert(random.numbers.end(), {0.0f, 0.0f});
    Ports fixed = testing_ports::portsOf(window, random, '.');
    start.firm(2).status = 5;
    start.firm(2).sharesHeld = 40;
    start.firm(3).status = 2;
    saveState(folder.path(), start);
    skipClick(folder.store(), fixed);
    GameState after;
    loadState(folder.path(), after);
    EXPECT_TRUE(random.numbers.empty());
    const std::string bankruptShown = "box Form4 saf(1)=Обанкротилась " + start.firm(2).name;
    EXPECT_EQ(count(bankruptShown), 1);
    EXPECT_EQ(after.firm(1).price, 15);
    EXPECT_EQ(after.firm(3).status, 2);
    EXPECT_EQ(after.firmOnOffer, 2);
    EXPECT_EQ(after.firm(2).price, 0);
    EXPECT_EQ(after.firm(2).status, 5);
    EXPECT_EQ(after.firm(2).sharesHeld, 40);
    EXPECT_EQ(after.firm(3).name, start.firm(3).name);
    EXPECT_EQ(after.firm(3).price, 24);  // a trend step does not move the price
    EXPECT_EQ(after.firm(3).marketState, 3);
    // substr(17) strips the 17 characters of "box Form4 saf(1)=", leaving only what the box shows.
    EXPECT_EQ(window.box("Form4 saf(1)"), bankruptShown.substr(17));
}

// Each click is given exactly two "0" answers. When they are used up, both questions were asked,
// and firm 2 was passed without one.
TEST_F(TurnDriverTest, SellOrBuyPastABankruptFirmDecidesOnTheFirmAfterItToo) {
    for (auto click : {sellClick, buyClick}) {
        window.events.clear();
        GameState s = playState();
        s.firm(2).status = 5;
        s.firm(3).sharesHeld = 5;
        saveState(folder.path(), s);
        window.answers.assign(2, "0");
        click(folder.store(), ports);
        EXPECT_TRUE(window.answers.empty()) << "a question for firm 1 and one for firm 3";
        GameState after;
        loadState(folder.path(), after);
        EXPECT_EQ(after.firmOnOffer, 3);
    }
}

// totalAssets starts at -1, so the check proves the click recounted it.
TEST_F(TurnDriverTest, FirstPassWithNoFirmLeftTellsOfTheLastFirmsBankruptcy) {
    start.firmOnOffer = 6;
    start.firm(6).status = 5;
    start.firm(2).sharesHeld = 10;
    start.totalAssets = -1;
    const GameState after = skipOnce();
    EXPECT_EQ(count("msgbox Эта компания обанкротилась! Все её акции у вас на руках "
                    "обесценились. | ВЕКСЕЛЬГРАД"),
              1);
    // The total assets are counted without the bank: the cash and the holdings at their prices.
    EXPECT_EQ(after.totalAssets, after.cash + 10 * double(after.firm(2).price));
}

// One bank case: the part of day 5, the cash held, and whether the closing line must appear.
struct BankOfferCase {
    const char* name;
    double part, cash;
    bool offered;
};

class BankOfferTest : public TurnDriverTest, public ::testing::WithParamInterface<BankOfferCase> {};

// A skip that finds no firm left to present on the last part of the fifth day offers the bank
// when the cash is above the starting cash: open lines at random, then the bank closes.
TEST_P(BankOfferTest, SkipWithNoFirmLeftOffersTheBankOnlyAtTheEnd) {
    const auto& c = GetParam();
    // Eight seeds vary what opens at random. When the bank is offered, the closing line must
    // appear exactly once under every seed; when it is not, neither the opening nor the closing
    // line may appear.
    for (std::int64_t seed = 1; seed <= 8; ++seed) {
        window.events.clear();
        GameRandom random{seed};
        Ports drawing = testing_ports::portsOf(window, random, '.');
        GameState s = playState();
        s.day = 5;
        s.part = c.part;
        s.cash = c.cash;
        s.firmOnOffer = 5;
        s.firm(6).status = 5;
        saveState(folder.path(), s);
        skipClick(folder.store(), drawing);
        EXPECT_EQ(count("print Form4 Просим извенить, госбанк закрыт."), c.offered ? 1 : 0);
        if (!c.offered) {
            EXPECT_EQ(count("print Form4 Банк открыт. Желаете ли вложить некоторую сумму денег? "
                            "(1/0)"),
                      0);
        }
    }
}

// 15001 is just above 15000 and 15000 is equal to it, so the cash must be strictly greater for the
// bank to be offered.
INSTANTIATE_TEST_SUITE_P(Cases, BankOfferTest,
                         ::testing::Values(BankOfferCase{"LastPart", 3, 15001, true},
                                           BankOfferCase{"SecondPart", 2, 15001, false},
                                           BankOfferCase{"NoSpareCash", 3, 15000, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// The firms set to status 5 and the offer number to start from. That number can be 0 or 2.5, which
// match no firm.
struct BankruptChain {
    const char* name;
    std::vector<int> bankruptFirms;
    double firmOnOffer;
};

class BankruptChainTest : public TurnDriverTest,
                          public ::testing::WithParamInterface<BankruptChain> {};

// Every click is run from each chain, with firm 6 always at status 4. Forty "0" answers keep any
// question from running out. The saved state must load and keep all six names.
TEST_P(BankruptChainTest, EveryClickEndsWithASavedStateThatLoads) {
    const auto& chain = GetParam();
    for (auto click : {sellClick, buyClick, skipClick}) {
        GameState s = setupState();
        for (int k : chain.bankruptFirms) {
            s.firm(k).status = 5;
        }
        s.firm(6).status = 4;
        s.firmOnOffer = chain.firmOnOffer;
        saveState(folder.path(), s);
        window.answers.assign(40, "0");
        click(folder.store(), ports);
        GameState after;
        EXPECT_NO_THROW(loadState(folder.path(), after));
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(after.firm(k).name, s.firm(k).name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, BankruptChainTest,
                         ::testing::Values(BankruptChain{"lastFirm", {6}, 6},
                                           BankruptChain{"twoInARow", {3, 4}, 3},
                                           BankruptChain{"all", {1, 2, 3, 4, 5, 6}, 2},
                                           BankruptChain{"noneOnOffer", {1}, 0},
                                           BankruptChain{"oddOffer", {2, 5}, 2.5},
                                           BankruptChain{"alternate", {1, 3, 5}, 1}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vekselgrad
