// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/bank_deposit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>

#include "fake_ports.h"
#include "setup_state.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using testing_ports::FakeRandom;
using testing_ports::FakeWindow;

// One scenario: the level, cash, shares held and market state of the presented offer go into the
// saved state, and the answers are queued for the window. The rest is what must come out: bank
// money, cash, the large-holding deposit counter and how many questions were asked.
struct DepositCase {
    const char* name;
    double level, cash, held, marketState;
    // The answers are taken in order, one for each input question. A case where no question may be
    // asked leaves this empty.
    std::deque<std::string> answers;
    double bankMoney, cashAfter, largeHoldingDeposits;
    std::size_t questions;
};

// Each case gets its own temporary folder, so a state saved by one case is never read by the next.
class BankDepositTest : public ::testing::TestWithParam<DepositCase> {
  protected:
    TempFolder folder;
    FakeWindow window;
    FakeRandom random;
    // This member is declared after window and random because members are initialised in
    // declaration order and portsOf takes both.
    Ports ports = testing_ports::portsOf(window, random, '.');
};

// Only cash above the level's starting cash goes to the bank, asked until the answer fits; a
// deposit while holding a large packet of a firm whose market is not rising counts as right.
TEST_P(BankDepositTest, PutsSpareCashInTheBank) {
    const auto& c = GetParam();
    GameState s = testing_state::setupState();
    s.level = c.level;
    s.cash = c.cash;
    s.offer.sharesHeld = c.held;
    s.offer.marketState = c.marketState;
    // The state reaches bankDeposit only through the saved files. It must therefore be saved
    // before the call, and it is read back afterwards so the test checks what was written.
    saveState(folder.path(), s);
    window.answers = c.answers;
    bankDeposit(folder.store(), ports);
    GameState after;
    loadState(folder.path(), after);
    // Exact comparison of doubles is fine here because every expected amount is a whole number.
    EXPECT_EQ(after.bankMoney, c.bankMoney);
    EXPECT_EQ(after.cash, c.cashAfter);
    EXPECT_EQ(after.largeHoldingDeposits, c.largeHoldingDeposits);
    // Each question shows up as an event starting with "input ". In AskedAgainUntilItFits the
    // spare cash is 15100 - 15000 = 100. The answer 101 is too much, -1 is negative, x is not a
    // number and 100 fits, so four questions are asked.
    const auto questions = std::count_if(window.events.begin(), window.events.end(),
                                         [](const auto& e) { return e.starts_with("input "); });
    EXPECT_EQ(static_cast<std::size_t>(questions), c.questions);
    // With no spare cash no question is asked and exactly one message is shown instead.
    EXPECT_EQ(window.messages().size(), c.questions == 0 ? 1U : 0U);
    // The money boxes are written again only after an answered deposit.
    const auto boxes = std::count_if(window.events.begin(), window.events.end(),
                                     [](const auto& e) { return e.starts_with("box "); });
    EXPECT_EQ(boxes, c.questions == 0 ? 0 : 3);
}

// Level 2 starts at 7500, half of level 1's 15000, so cash equal to the start is refused at either
// level. At level 1 a holding of 151 counts in market state 4 but not in state 5, and 150 does not
// count. At level 2 a holding of 76 counts even when the deposit typed is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BankDepositTest,
    ::testing::Values(
        DepositCase{"StartingCashIsRefused", 1, 15000, 0, 3, {}, 0, 15000, 0, 0},
        DepositCase{"LevelTwoStartsAtHalf", 2, 7500, 0, 3, {}, 0, 7500, 0, 0},
        DepositCase{"OneRoubleAbove", 1, 15001, 0, 3, {"1"}, 1, 15000, 0, 1},
        DepositCase{
            "AskedAgainUntilItFits", 1, 15100, 0, 3, {"101", "-1", "x", "100"}, 100, 15000, 0, 4},
        DepositCase{"LargeHoldingInAStillMarket", 1, 16000, 151, 4, {"10"}, 10, 15990, 1, 1},
        DepositCase{"LargeHoldingInARisingMarket", 1, 16000, 151, 5, {"10"}, 10, 15990, 0, 1},
        DepositCase{"HoldingOfOneHundredFifty", 1, 16000, 150, 4, {"10"}, 10, 15990, 0, 1},
        DepositCase{"LargeHoldingAtLevelTwo", 2, 8000, 76, 0, {"0"}, 0, 8000, 1, 1}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vekselgrad
