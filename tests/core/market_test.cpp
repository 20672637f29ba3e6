// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <cmath>
#include <string_view>
#include <vector>

#include "click_fixture.h"
#include "engine/market_words.h"
#include "engine/recalculate.h"
#include "engine/trend_step.h"

namespace vekselgrad {
namespace {

using MarketTest = ClickTest;

// One row of the trend table: the level, the variant, the offer's market state before the step,
// the value given to every cell of the draw, the state expected after and the change expected in
// the status.
struct Trend {
    double level;
    TrendVariant variant;
    double marketState;
    float cell;  // every cell of the 5 x 5 draw
    double stateAfter;
    // The status moves against the step: a step up lowers it by 1, a step down raises it by 1, and
    // no step leaves it as it was.
    double statusChange;
};

// Joins the click fixture, which gives the state s, the click and giveDraw, with a Trend row as
// the parameter.
class TrendStepTest : public ClickTest, public ::testing::WithParamInterface<Trend> {};

// The status follows the step before clamping. At state 6 a step of +1 leaves the state at 6, yet
// the status still drops by 1. The state before the step is kept in previousMarketState.
TEST_P(TrendStepTest, ComparesTheStateBeforeItIsClamped) {
    const auto& t = GetParam();
    s.level = t.level;
    s.offer.marketState = t.marketState;
    s.offer.status = 1;
    giveDraw(5, t.cell);
    trendStep(click, t.variant);
    EXPECT_EQ(s.offer.marketState, t.stateAfter);
    EXPECT_EQ(s.offer.status, 1 + t.statusChange);
    EXPECT_EQ(s.previousMarketState, t.marketState);
}

// Each row's trailing comment traces the step it draws. The expected state is the old state plus
// the step, clamped to 0..6, so 1 - 2 gives 0 and 6 + 1 gives 6.
INSTANTIATE_TEST_SUITE_P(
    Trends, TrendStepTest,
    ::testing::Values(
        // Level 1, after the draw: whole part of (0..4 - 2).
        Trend{1, TrendVariant::afterDraw, 6, 0.7f, 6, -1},  // +1 at the top: clamped, still up
        Trend{1, TrendVariant::afterDraw, 3, 0.5f, 3, 0},   // 2 - 2 = 0: status unchanged
        Trend{1, TrendVariant::afterDraw, 1, 0.0f, 0, +1},  // -2: clamped at 0, still down
        // Level 2: whole part of (draw - 2.2), or the draw with offset -2.2.
        Trend{2, TrendVariant::afterDraw, 3, 0.5f, 2, +1},    // 2 - 2.2 -> -1
        Trend{2, TrendVariant::afterDraw, 3, 0.9f, 4, -1},    // 4 - 2.2 -> 1
        Trend{2, TrendVariant::inDraw, 3, 0.9f, 5, -1},       // -2.2 + 4.5 -> 2
        Trend{3, TrendVariant::inDraw, 3, 0.0f, 0, +1},       // -2.5 -> -3
        Trend{3, TrendVariant::afterDraw, 3, 0.0f, 0, +1}));  // 0 - 2.5 -> -3

TEST_F(MarketTest, TrendStepRaisesANegativeOfferPriceToZero) {
    // Each pair is a starting price and the price expected after the step: a negative price
    // becomes 0, a positive one is left as it was.
    for (const auto& [price, after] : {std::pair{-4.0, 0.0}, std::pair{0.5, 0.5}}) {
        s.offer.price = price;
        s.offer.marketState = 3;
        giveDraw(5, 0.5f);
        trendStep(click, TrendVariant::afterDraw);
        EXPECT_EQ(s.offer.price, after) << price;
    }
}

// Text21 shows the index's change, with "+ " before a change of zero or more and a bare minus
// before a fall. Text18 shows the index and Text17 the market state of the firm on offer.
TEST_F(MarketTest, RecalculateShowsTheIndexAndItsChange) {
    s.firmOnOffer = 3;
    s.firm(3).marketState = 4;
    recalculate(click);
    EXPECT_EQ(s.stockIndex, 175);
    EXPECT_EQ(window.box("Form4 Text21"), "+ 0");
    EXPECT_EQ(window.box("Form4 Text18"), "175");
    EXPECT_EQ(window.box("Form4 Text17"), "4");
    s.firm(1).price = -3;  // counts as 0: 10 x 92 / 6
    s.firm(2).price = 15;
    recalculate(click);
    // 163 - 175 gives the -12 shown in Text21, and firm 1's negative price is written back as 0.
    EXPECT_EQ(s.stockIndex, 163);
    EXPECT_EQ(s.firm(1).price, 0);
    EXPECT_EQ(window.box("Form4 Text21"), "-12");
    s.firm(3).price = 100;
    recalculate(click);
    EXPECT_EQ(window.box("Form4 Text21"), "+ 115");
    s.firm(6).price = -1;
    recalculate(click);
    // Firm 6's negative price is also written back as 0, so each firm's price is raised to zero
    // and not only the first firm's.
    EXPECT_EQ(s.firm(6).price, 0);
}

// Stored market states are clamped to 0..6. Firm 7 is outside the firms, so Text17 keeps the
// fixture's unwritten mark.
TEST_F(MarketTest, RecalculateClampsStoredMarketStatesAndLeavesText17OutsideFirms) {
    s.firm(1).marketState = 7;
    s.firm(2).marketState = 9;
    s.firm(5).marketState = -2;
    s.firm(6).marketState = -0.5;
    s.firmOnOffer = 7;
    recalculate(click);
    EXPECT_EQ(s.firm(1).marketState, 6);
    EXPECT_EQ(s.firm(2).marketState, 6);
    EXPECT_EQ(s.firm(5).marketState, 0);
    EXPECT_EQ(s.firm(6).marketState, 0);
    EXPECT_EQ(window.box("Form4 Text17"), "<unwritten>");
}

// One status before recalculate, with the shares held, the message expected and the shares, status
// and price after it. The price always starts at 12.
struct StatusCase {
    double status;
    double sharesHeld;
    std::string message;
    double sharesAfter;
    double statusAfter;
    double priceAfter;
};

class StatusMessageTest : public ClickTest, public ::testing::WithParamInterface<StatusCase> {};

// Exactly one message box must appear, titled ВЕКСЕЛЬГРАД.
TEST_P(StatusMessageTest, ShowsTheMessageAndItsEffect) {
    const auto& c = GetParam();
    s.offer.status = c.status;
    s.offer.sharesHeld = c.sharesHeld;
    s.offer.price = 12;
    recalculate(click);
    ASSERT_EQ(window.messages().size(), 1u);
    EXPECT_EQ(window.messages()[0], "msgbox " + c.message + " | ВЕКСЕЛЬГРАД");
    EXPECT_EQ(s.offer.sharesHeld, c.sharesAfter);
    EXPECT_EQ(s.offer.status, c.statusAfter);
    EXPECT_EQ(s.offer.price, c.priceAfter);
}

// The text ends in two spaces, and the bonus count follows them.
const std::string bonusText =
    "Благодаря успешной деятельности нашей компании в недавних торговых операциях мы имеем "
    "удовольствие вознаградить вас  ";

// Status 4 only warns. Status 5 wipes out the shares held and the price. Status -5 gives bonus
// shares and resets the status to 0: 57 shares gain 5, while 9 shares gain none.
INSTANTIATE_TEST_SUITE_P(
    Statuses, StatusMessageTest,
    ::testing::Values(
        StatusCase{4, 30,
                   "Эта компания находиться на грани банкротства. Вы рискуете потерять все ваши "
                   "вклады.",
                   30, 4, 12},
        StatusCase{5, 30, "Эта компания обанкротилась! Все её акции у вас на руках обесценились.",
                   0, 5, 0},
        StatusCase{-5, 57, bonusText + "5 призовыми акциями.", 62, 0, 12},
        StatusCase{-5, 9, bonusText + "0 призовыми акциями.", 9, 0, 12}));

// With messages not shown, the message's effect is skipped too: status 5 leaves the 30 shares in
// place.
TEST_F(MarketTest, NoStatusMessagesWhenAskedNotTo) {
    s.offer.status = 5;
    s.offer.sharesHeld = 30;
    recalculate(click, StatusMessages::notShown);
    EXPECT_TRUE(window.messages().empty());
    EXPECT_EQ(s.offer.sharesHeld, 30);
}

// Each whole state from 0 to 6 has its own word. Negative values, values above 6, fractions and
// NaN get no word.
TEST(MarketWords, EachStateHasItsWordAndNoOtherValueHasOne) {
    const std::vector<std::string_view> words{"Катастрафическое", "Падающее",       "Изменчивое",
                                              "Стабильное",       "Неопределённое", "Поднимающееся",
                                              "Взлетающее"};
    for (std::size_t state = 0; state < words.size(); ++state) {
        EXPECT_EQ(marketWord(static_cast<double>(state)), words[state]) << state;
    }
    for (const double state : {-1.0, 7.0, 2.5, std::nan("")}) {
        EXPECT_EQ(marketWord(state), std::nullopt) << state;
    }
}

}  // namespace
}  // namespace vekselgrad
