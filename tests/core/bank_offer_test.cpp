// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/skip.h"

#include <string>
#include <vector>

#include "click_fixture.h"

namespace vekselgrad {
namespace {

constexpr const char* bankOpen = "Банк открыт. Желаете ли вложить некоторую сумму денег? (1/0)";
constexpr const char* bankClosed = "Просим извенить, госбанк закрыт.";

// A skip that finds no firm to present: on which day, part, level and cash the bank is offered,
// and how the random numbers run the open lines until the bank closes.
struct BankOfferRun {
    const char* name;
    double day, part, level, cash;
    std::vector<float> numbers;  // every one of them is drawn
    std::vector<std::string> printed;
};

class BankOfferRunTest : public ClickTest, public ::testing::WithParamInterface<BankOfferRun> {};

TEST_P(BankOfferRunTest, OpenLinesRunUntilTheBankCloses) {
    const BankOfferRun& run = GetParam();
    s.day = run.day;
    s.part = run.part;
    s.level = run.level;
    s.cash = run.cash;
    random.numbers.assign(run.numbers.begin(), run.numbers.end());
    bankOffer(click);
    EXPECT_EQ(window.printed, run.printed);
    EXPECT_TRUE(random.numbers.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Runs, BankOfferRunTest,
    ::testing::Values(
        BankOfferRun{"HalvesCloseAtOnce", 5, 3, 1, 15001, {0.5f, 0.5f}, {bankClosed}},
        BankOfferRun{"OpenLinesUntilALowNumber",
                     5,
                     3,
                     1,
                     15001,
                     {0.9f, 0.7f, 0.51f, 0.2f},
                     {bankOpen, bankOpen, bankClosed}},
        BankOfferRun{"ALowFirstNumberPrintsNoOpenLine",
                     5,
                     3,
                     1,
                     15001,
                     {0.1f, 0.9f, 0.8f, 0.4f},
                     {bankOpen, bankClosed}},
        BankOfferRun{
            "LevelTwoStartsWithHalfTheCash", 5, 3, 2, 7501, {0.6f, 0.3f}, {bankOpen, bankClosed}},
        // Not open: the two numbers are still drawn, nothing is printed.
        BankOfferRun{"NoCashAboveTheStart", 5, 3, 1, 15000, {0.9f, 0.1f}, {}},
        BankOfferRun{"LevelTwoAtItsStart", 5, 3, 2, 7500, {0.9f, 0.1f}, {}},
        BankOfferRun{"AnEarlierDay", 4, 3, 1, 20000, {0.9f, 0.1f}, {}},
        // The first two parts of the last day draw nothing at all.
        BankOfferRun{"LastDaySecondPart", 5, 2, 1, 20000, {}, {}},
        BankOfferRun{"LastDayFirstPart", 5, 1, 1, 20000, {}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vekselgrad
