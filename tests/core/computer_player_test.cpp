// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// What a computer player reads off the screen and how it answers the game's questions.
#include <gtest/gtest.h>

#include "players/computer_player.h"
#include "players/trading_view.h"
#include "ui/form_look.h"

namespace vekselgrad {
namespace {

// Starts from a fresh trading form and sets only the listed boxes; every other box keeps its fresh
// text.
FormLook tradingForm(std::initializer_list<std::pair<const char*, const char*>> boxes) {
    FormLook look = freshLook(Form::Form4);
    for (const auto& [box, text] : boxes) {
        setBox(look, box, text);
    }
    return look;
}

TEST(TradingView, ReadsTheNumbersOfTheBoxesWithEitherSeparator) {
    // "12,5" uses a comma and "0.3" further down uses a full stop; both are read as decimals. The
    // firm's text is padded with leading spaces that the view does not keep.
    const FormLook look = tradingForm({{"Б(0)", "3"},
                                       {"Б(1)", "2"},
                                       {"saf(1)", "                               Газовая к.,СПб."},
                                       {"saf(0)", "120"},
                                       {"baf(7)", "27"},
                                       {"baf(0)", "-2350"},
                                       {"Text5", "0"},
                                       {"Text17", "6"},
                                       {"Text25", "12,5"},
                                       {"Text18", "181"},
                                       {"Text12", "-301"}});
    // The view is read through LookedBoxes over the look, the same way a player sees a screen.
    const TradingView view = readTradingView(LookedBoxes(look));
    EXPECT_EQ(view.day, 3);
    EXPECT_EQ(view.part, 2);
    EXPECT_EQ(view.firm, "Газовая к.,СПб.");
    EXPECT_EQ(view.sharesHeld, 120);
    EXPECT_EQ(view.price, 27);
    EXPECT_EQ(view.cash, -2350);
    EXPECT_EQ(view.marketState, 6);
    EXPECT_EQ(view.purchasePrice, 12.5);
    EXPECT_EQ(view.stockIndex, 181);
    EXPECT_EQ(view.totalResult, -301);

    // A purchase-price box holding only spaces gives no price. The market-state box is left fresh
    // here and reads as -1.
    const TradingView blank = readTradingView(LookedBoxes(tradingForm({{"Text25", "          "}})));
    EXPECT_FALSE(blank.purchasePrice);
    EXPECT_EQ(blank.marketState, -1);
    EXPECT_EQ(shownNumber("0.3"), 0.3);
    // A number in exponent form, as the state files write it, is read as well.
    EXPECT_EQ(shownNumber("1E+15"), 1e15);
}

// numbersIn returns every number in the text in order. ".5" reads as 0.5, a minus sign right
// before digits stays with the number, and a comma after "249" is not taken as a decimal
// separator. Text with no digits gives an empty list.
TEST(TradingView, FindsTheNumbersOfADialogText) {
    EXPECT_EQ(numbersIn("Есть покупатели на  57 акций по цене  12 руб./шт."),
              (std::vector<double>{57, 12}));
    EXPECT_EQ(numbersIn("Вы располагаете .5 руб. валютой"), (std::vector<double>{0.5}));
    EXPECT_EQ(numbersIn("Вы располагаете 1234.25 руб."), (std::vector<double>{1234.25}));
    EXPECT_EQ(numbersIn("на  249, а не на -3"), (std::vector<double>{249, -3}));
    EXPECT_TRUE(numbersIn("Сколько?").empty());
}

// A strategy that wants to sell all it can and buy all it is offered.
class Greedy : public Strategy {
  public:
    // Every offer gets the sell gesture.
    OfferChoice onOffer(const TradingView&, const MarketMemory&) override {
        return {GestureKind::sell, true};
    }
    // Each amount question is answered with the largest figure it is given: all buyers, all shares
    // offered, all free cash.
    double sharesToSell(const TradingView&, double buyers, double) override { return buyers; }
    double sharesToBuy(const TradingView&, const MarketMemory&, double offered, double) override {
        return offered;
    }
    double amountToDeposit(const TradingView&, double free) override { return free; }
};

// The 2 passed to the player is the level it types when asked. Each call to next gets the prompt
// on screen and returns one gesture, so the order of prompts drives the whole exchange.
TEST(ComputerPlayer, AnswersAQuestionAskedAgainWithWhatEveryQuestionTakes) {
    ComputerPlayer player(std::make_unique<Greedy>(), 2);
    const FormLook look = tradingForm({{"baf(0)", "9000"}});
    const LookedBoxes form4(look);
    const Prompt buttons{GesturePlace::form4Button, {}, {}};

    EXPECT_EQ(player.next(buttons, form4)->line, "new");
    const Prompt level{GesturePlace::inputBox, "ВЕКСЕЛЬГРАД", "Выбирайте уровень игры (1 - 3)"};
    EXPECT_EQ(player.next(level, form4)->line, "type 2");
    // The deposit first, of the free amount in the caption, then the sale.
    EXPECT_EQ(player.next(buttons, form4)->line, "bank");
    const Prompt deposit{GesturePlace::inputBox, "Государственные сберегательные бумаги",
                         "Вы располагаете 1500 руб. валютой позволяющей приобрести ценные "
                         "государственные сертификаты."};
    EXPECT_EQ(player.next(deposit, form4)->line, "type 1500");
    EXPECT_EQ(player.next(buttons, form4)->line, "sell");
    const Prompt sale{GesturePlace::inputBox, "Есть покупатели на  57 акций по цене  12 руб./шт.",
                      "Сколько будем продавать?"};
    EXPECT_EQ(player.next(sale, form4)->line, "type 57");
    // The same sale prompt again means the 57 was refused, and the player then answers with 0.
    EXPECT_EQ(player.next(sale, form4)->line, "type 0");  // refused: more than it holds

    const Prompt results{GesturePlace::form5Button, {}, {}};
    const Prompt analysis{GesturePlace::form6Surface, {}, {}};
    // On the results form the player first shows achievements and then continues. On the analysis
    // form it clicks and then double-clicks.
    EXPECT_EQ(player.next(results, form4)->kind, GestureKind::achievements);
    EXPECT_EQ(player.next(results, form4)->kind, GestureKind::continueOn);
    EXPECT_EQ(player.next(analysis, form4)->kind, GestureKind::click);
    EXPECT_EQ(player.next(analysis, form4)->kind, GestureKind::doubleClick);
    // After the double click next returns nothing.
    EXPECT_FALSE(player.next(buttons, form4));  // the game is over
}

}  // namespace
}  // namespace vekselgrad
