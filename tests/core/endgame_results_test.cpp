// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/results.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "endgame_state.h"
#include "fake_ports.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using testing_ports::FakeRandom;
using testing_ports::FakeWindow;

// Tax, broker income, bank money with interest, interest, profit, total assets, rating and
// highest rating, as the value boxes show them.
using Figures = std::array<double, 8>;

// Lays the result out in the index order of Figures so one EXPECT_EQ checks all eight values;
// index 7, the best rating, is also checked against the state.
Figures figuresOf(const ResultFigures& f) {
    return {f.turnoverTax, f.brokerIncome, f.bankMoneyWithInterest,
            f.interest,    f.profit,       f.totalAssets,
            f.rating,      f.bestRating};
}

// What the results keep in the state besides the highest rating.
struct KeptTotals {
    double errors;
    double rightDecisions;
    double ratingPoints;  // kept as totalAssets
};

// name becomes the gtest parameter name, so it must be a valid test-name identifier. setUp is a
// plain function pointer, which only captureless lambdas convert to, and it runs on finishedGame
// before computeResults.
struct ResultsCase {
    const char* name;
    Figures figures;
    KeptTotals kept;
    void (*setUp)(GameState& s);
};

class ResultsTest : public testing::TestWithParam<ResultsCase> {};

// computeResults changes the state as well as returning figures: it fills both optional counts,
// leaves the rating points in totalAssets and updates bestRating.
TEST_P(ResultsTest, FiguresRatingAndRecordedTotals) {
    const ResultsCase& c = GetParam();
    GameState s = finishedGame();
    c.setUp(s);
    const ResultFigures figures = computeResults(s);
    EXPECT_EQ(figuresOf(figures), c.figures);
    // ASSERT rather than EXPECT, since both optionals are dereferenced just below.
    ASSERT_TRUE(s.errorCount && s.rightDecisionCount);
    EXPECT_EQ(*s.errorCount, c.kept.errors);
    EXPECT_EQ(*s.rightDecisionCount, c.kept.rightDecisions);
    EXPECT_EQ(s.totalAssets, c.kept.ratingPoints);
    EXPECT_EQ(s.bestRating, c.figures[7]);
}

// The shares' cost at firm 1's price comes out of cash, so total assets stay 15000 and profit
// stays 0. Only the holding size can then move the rating.
void holdShares(GameState& s, double shares) {
    s.firm(1).sharesHeld = shares;
    s.cash = 15000 - shares * s.firm(1).price;
}

// Loss case, worked: cash 13999 gives tax -301, which is added back, so 13999 + 301 = 14300 assets
// and 14300 - 15000 = -700 profit. The 19/20/21-share cases pin where the bonus ends and the error
// begins.
INSTANTIATE_TEST_SUITE_P(
    EndgameRating, ResultsTest,
    testing::Values(
        ResultsCase{"NothingDone", {0, 0, 0, 0, 0, 15000, 25, 25}, {0, 0, 25}, [](GameState&) {}},
        ResultsCase{"LossRaisesAssetsThroughNegativeTax",
                    {-301, 0, 0, 0, -700, 14300, 18, 18},
                    {0, 0, 18},
                    [](GameState& s) { s.cash = 13999; }},
        ResultsCase{"NineteenUnsoldSharesGiveOneBonus",
                    {0, 0, 0, 0, 0, 15000, 20, 20},
                    {0, 0, 20},
                    [](GameState& s) { holdShares(s, 19); }},
        ResultsCase{"TwentyUnsoldSharesGiveNoBonusAndNoError",
                    {0, 0, 0, 0, 0, 15000, 15, 15},
                    {0, 0, 15},
                    [](GameState& s) { holdShares(s, 20); }},
        ResultsCase{"TwentyOneUnsoldSharesAreAnError",
                    {0, 0, 0, 0, 0, 15000, 4, 4},
                    {1, 0, 4},
                    [](GameState& s) { holdShares(s, 21); }},
        ResultsCase{"OneError",
                    {0, 0, 0, 0, 0, 15000, 14, 14},
                    {1, 0, 14},
                    [](GameState& s) { s.spareCashBuys = 1; }},
        ResultsCase{"TwoErrors",
                    {0, 0, 0, 0, 0, 15000, 13, 13},
                    {2, 0, 13},
                    [](GameState& s) {
                        // Each counter set to 1 adds one to the kept errors, so two different
                        // kinds give 2.
                        s.missedBuyChances = 1;
                        s.debtLimitRefusals = 1;
                    }},
        ResultsCase{"ThreeErrorsLoseTheBonus",
                    {0, 0, 0, 0, 0, 15000, 7, 7},
                    {3, 0, 7},
                    [](GameState& s) {
                        // Three errors drop the rating from 13 (two errors) to 7, not to 12,
                        // because the bonus is lost at the third.
                        s.fallingHoldNoBuy = 1;
                        s.concentratedBuys = 1;
                        s.fallingMarketBuys = 1;
                    }},
        ResultsCase{"EveryKindOfError",
                    {0, 0, 0, 0, 0, 15000, 3, 3},
                    {7, 0, 3},
                    [](GameState& s) {
                        // Sets each of the seven error counters once, so the kept error count is
                        // 7.
                        for (Num* n : {&s.spareCashBuys, &s.missedBuyChances, &s.fallingHoldNoBuy,
                                       &s.concentratedBuys, &s.fallingMarketBuys,
                                       &s.expensiveFallingBuys, &s.debtLimitRefusals}) {
                            *n = 1;
                        }
                    }},
        ResultsCase{"FiveRightDecisionsGiveNoBonus",
                    {0, 0, 0, 0, 0, 15000, 30, 30},
                    {0, 5, 30},
                    [](GameState& s) {
                        // Five kinds at 1 give 25 + 5 = 30 with no bonus.
                        for (Num* n : {&s.cheapVolatileBuys, &s.smallCheapSales, &s.fridaySales,
                                       &s.largeHoldingDeposits, &s.timelyBankSales}) {
                            *n = 1;
                        }
                    }},
        ResultsCase{"SixRightDecisionsGiveTheBonus",
                    {0, 0, 0, 0, 0, 15000, 41, 41},
                    {0, 6, 41},
                    [](GameState& s) {
                        s.cheapVolatileBuys = 1;
                        s.smallCheapSales = 1;
                        // A counter of 2 counts twice: 1 + 1 + 2 + 1 + 1 = 6 right decisions, and
                        // 41 = 25 + 6 + 10 shows the bonus that six earn.
                        s.fridaySales = 2;
                        s.largeHoldingDeposits = 1;
                        s.timelyBankSales = 1;
                    }},
        ResultsCase{"FinalIndexTwoHundredCostsThirteen",
                    {0, 0, 0, 0, 0, 15000, 12, 12},
                    {0, 0, 25},
                    [](GameState& s) { s.stockIndex = 200; }},
        ResultsCase{"FinalIndexOneHundredFiftyAddsTwelve",
                    {0, 0, 0, 0, 0, 15000, 37, 37},
                    {0, 0, 25},
                    [](GameState& s) { s.stockIndex = 150; }},
        ResultsCase{"FirstNegativeRatingLeavesTheBestAtZero",
                    {-1500, 0, 0, 0, -3500, 11500, -10, 0},
                    {0, 0, -10},
                    [](GameState& s) { s.cash = 10000; }},
        ResultsCase{"HigherBestRatingStays",
                    {0, 0, 0, 0, 0, 15000, 25, 40},
                    {0, 0, 25},
                    [](GameState& s) { s.bestRating = 40; }},
        ResultsCase{"BrokerIncomeIsCutButChargedInFull",
                    {0, 301, 0, 0, -302, 14698, 21, 21},
                    {0, 0, 21},
                    [](GameState& s) { s.sharesTraded = 1005; }},
        ResultsCase{"BankMoneyEarnsTwelvePercent",
                    {-300, 0, 1120, 120, 420, 15420, 29, 29},
                    {0, 0, 29},
                    [](GameState& s) {
                        // Assets are 14000 cash + 1120 bank (1000 plus 12%) + 300 from the
                        // negative tax = 15420, and 15420 - 15000 = 420 profit.
                        s.cash = 14000;
                        s.bankMoney = 1000;
                    }},
        ResultsCase{"LevelThreeMultipliesTheHundreds",
                    {300, 0, 0, 0, 700, 5700, 46, 46},
                    {0, 0, 46},
                    [](GameState& s) {
                        // Assets are 6000 - 300 tax = 5700. With profit 700, the baseline at level
                        // 3 is 5700 - 700 = 5000.
                        s.level = 3;
                        s.cash = 6000;
                    }},
        ResultsCase{"LevelTwoWithSharesAtMarketPrice",
                    {120, 0, 0, 0, 280, 7780, 8, 8},
                    {1, 0, 8},
                    [](GameState& s) {
                        // 100 shares of firm 2 are over the 20-share limit, so the kept error
                        // count is 1. Profit 280 against assets 7780 gives a level-2 baseline of
                        // 7500.
                        s.level = 2;
                        s.cash = 7000;
                        s.firm(2).sharesHeld = 100;
                    }}),
    [](const testing::TestParamInfo<ResultsCase>& param) { return std::string(param.param.name); });

class EndgameAchievementsTest : public testing::Test {
  protected:
    TempFolder folder;
    FakeWindow window;
    FakeRandom random;
    Ports ports = testing_ports::portsOf(window, random, ',');

    // Events are cleared first so each call returns only that press's output and two presses can
    // be compared.
    std::vector<std::string> pressAchievements() {
        window.events.clear();
        showAchievements(folder.store(), ports);
        return window.events;
    }
};

TEST_F(EndgameAchievementsTest, FillsTheValueBoxesInOrder) {
    GameState s = finishedGame();
    s.cash = 13999;
    s.sharesTraded = 1005;
    saveState(folder.path(), s);
    // Worked: the loss case gives 14300, and the 302 charged for 1005 traded shares takes it to
    // 13998. Profit goes from -700 to -1002, while broker income shows only 301.
    EXPECT_EQ(pressAchievements(),
              (std::vector<std::string>{"box Form5 Text2=-301", "box Form5 Text4=301",
                                        "box Form5 Text6=0", "box Form5 Text8=0",
                                        "box Form5 Text10=-1002", "box Form5 Text12=13998",
                                        "box Form5 Text14=14", "box Form5 Text16=14"}));
}

// The same events on a second press show the figures are recomputed from the saved state, not
// added onto the last ones.
TEST_F(EndgameAchievementsTest, PressedTwiceShowsTheSameFiguresAndKeepsTheHigherBest) {
    GameState s = finishedGame();
    s.bestRating = 10;
    saveState(folder.path(), s);
    const auto first = pressAchievements();
    EXPECT_EQ(first.back(), "box Form5 Text16=25");
    EXPECT_EQ(pressAchievements(), first);

    s.bestRating = 40;
    saveState(folder.path(), s);
    // Pressed twice after the resave so the second press checks that a rating of 25 never lowers
    // the stored best of 40.
    pressAchievements();
    EXPECT_EQ(pressAchievements().back(), "box Form5 Text16=40");
    GameState saved;
    loadState(folder.path(), saved);
    EXPECT_EQ(saved.bestRating, 40);
}

// loadState with totalsIfPresent reads the two appended totals back; cash still 15000 shows the
// other values are kept as saved.
TEST_F(EndgameAchievementsTest, SavesTheTotalsAsTwentyThreeValuesOfData8) {
    GameState s = finishedGame();
    s.spareCashBuys = 2;
    s.fridaySales = 3;
    saveState(folder.path(), s);
    pressAchievements();
    EXPECT_TRUE(folder.read("Data8.txt").ends_with(",2,3\r\n"));
    GameState saved;
    loadState(folder.path(), saved, Data8Values::totalsIfPresent);
    ASSERT_TRUE(saved.errorCount && saved.rightDecisionCount);
    EXPECT_EQ(*saved.errorCount, 2);
    EXPECT_EQ(*saved.rightDecisionCount, 3);
    EXPECT_EQ(saved.totalAssets, 16);  // 10 for no share held, -2 + 3, 5 for few errors
    EXPECT_EQ(saved.cash, 15000);
}

TEST_F(EndgameAchievementsTest, EmptyBestRatingStaysEmptyWhenTheRatingIsNotAbove) {
    GameState s = finishedGame();
    s.cash = 10000;
    // Cash 10000 rates -10, which is not above an empty best, so the best stays empty in the file
    // while its box shows 0.
    s.bestRating = Num::emptyValue();
    saveState(folder.path(), s);
    EXPECT_EQ(pressAchievements().back(), "box Form5 Text16=0");
    GameState saved;
    loadState(folder.path(), saved);
    EXPECT_TRUE(saved.bestRating.empty());
}

// The press fails before writing any box and creates no file in the empty folder.
TEST_F(EndgameAchievementsTest, MissingStateFilesAreReportedAndNothingIsShown) {
    EXPECT_THROW(pressAchievements(), StateFileError);
    EXPECT_TRUE(window.events.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace vekselgrad
