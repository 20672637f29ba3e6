// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// The advisor: what it says on an offer, and what it remembers of the firms the player has seen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "players/advisor.h"
#include "players/offer_advice.h"
#include "text/words.h"
#include "ui/form_look.h"

namespace vekselgrad {
namespace {

// A firm on offer as the trading form shows it.
struct Offer {
    // The defaults describe day 2, part 1 of the first firm: nothing held, price 15, 15000 in
    // cash, market state 3 and nothing in the bank. Each situation overrides only the fields its
    // case needs.
    int day = 2;
    int part = 1;
    const char* firm = "Руссо-балт.";
    double sharesHeld = 0;
    double price = 15;
    double cash = 15000;
    int marketState = 3;
    // Set only when shares are held. The sell advice compares the price with it, so 31 against
    // 22.5 reads as no loss and 12 against 15 as a loss already made.
    std::optional<double> purchasePrice = std::nullopt;
    double bankMoney = 0;
};

// Copies each Offer field into a TradingView; any other field of the view keeps its default.
TradingView viewOf(const Offer& offer) {
    TradingView view;
    view.day = offer.day;
    view.part = offer.part;
    view.firm = offer.firm;
    view.sharesHeld = offer.sharesHeld;
    view.price = offer.price;
    view.cash = offer.cash;
    view.marketState = offer.marketState;
    view.purchasePrice = offer.purchasePrice;
    view.bankMoney = offer.bankMoney;
    return view;
}

// The firms the player saw before the offer: name, shares held, price, market state.
struct Seen {
    const char* firm;
    double sharesHeld;
    double price;
    int marketState;
};

// Feeds the seen firms to the memory in order and the offer last. Their views carry only the name,
// shares, price and state; day, cash and the rest stay at their defaults.
MarketMemory memoryOf(const std::vector<Seen>& seen, const TradingView& offer) {
    MarketMemory memory;
    for (const Seen& firm : seen) {
        TradingView view;
        view.firm = firm.firm;
        view.sharesHeld = firm.sharesHeld;
        view.price = firm.price;
        view.marketState = firm.marketState;
        memory.see(view);
    }
    memory.see(offer);
    return memory;
}

// One case. Its description doubles as the failure message, level and banked are passed to
// adviceOnOffer, and the last three fields are the expected reason, button and exact text.
struct Situation {
    const char* what;
    Offer offer;
    std::vector<Seen> seen;
    int level;
    bool banked;
    OfferReason reason;
    GestureKind button;
    std::string said;
};

// Each case runs through adviceOnOffer on its own. At day 5, part 3 a rising market is already too
// late for a purchase, yet it is the last counted offer, when everything held should be sold.
TEST(OfferAdvice, SaysWhatTheStrongestPlayerDoesAndWhy) {
    // The limit figures in the texts follow from this holding. At level 1 the limit is 6000 × 0.5
    // × 0.95 = 2850. At level 3 a quarter replaces the half, giving 6000 × 0.25 × 0.95 = 1425,
    // which is below the 2000 debt, so the advice turns to skipping.
    const Seen debtor{"Путилов и к.", 300, 20, 3};  // holdings worth 6000
    // Worked numbers in the cases: 16234.5 − 15000 leaves the 1234 shown for deposit. In the last
    // case, 7600 exceeds the 7500 a level-2 game starts with, yet with banked set no deposit
    // sentence appears. A cheap swing sale needs a price under 10 and fewer than 60 shares held.
    // The two next-step cases differ only in the next firm's state, 6 or 0, and in the 500 shares
    // held of it.
    const std::vector<Situation> situations{
        {"a rising market without debt: buy all, on credit if need be",
         {.marketState = 5},
         {},
         1,
         false,
         OfferReason::risingBuy,
         GestureKind::buy,
         "Нажмите «Скупка» и купите все предложенные акции: состояние рынка «Поднимающееся» ведёт "
         "цену вверх. Покупайте и в долг: лимит задолженности проверяют по долгу до покупки, а "
         "долга у вас нет."},
        {"in debt within the limit: half of the holdings at 0.95 of their price",
         {.cash = -2000, .marketState = 3},
         {debtor},
         1,
         false,
         OfferReason::risingBuy,
         GestureKind::buy,
         "Нажмите «Скупка» и купите все предложенные акции: состояние рынка «Стабильное» ведёт "
         "цену вверх. Задолженность 2000 руб. ещё в пределах лимита (примерно 2850 руб.)."},
        {"the same debt at level 3, where the limit is a quarter",
         {.cash = -2000, .marketState = 3},
         {debtor},
         3,
         false,
         OfferReason::debtTooHigh,
         GestureKind::skip,
         "Нажмите «Неучастие»: состояние рынка «Стабильное» ведёт цену вверх, но покупку не "
         "пропустит лимит задолженности. Задолженность 2000 руб. уже больше лимита (примерно "
         "1425 руб.), а отказ засчитают как ошибку."},
        {"the last part of the week: too late for a rising market",
         {.day = 5, .part = 3, .marketState = 6},
         {},
         1,
         false,
         OfferReason::tooLateToBuy,
         GestureKind::skip,
         "Нажмите «Неучастие»: состояние рынка «Взлетающее» ведёт цену вверх, но до конца торгов "
         "купленные сейчас акции этой фирмы уже не подорожают."},
        {"the firm's last counted offer: sell everything",
         {.day = 5,
          .part = 3,
          .sharesHeld = 50,
          .price = 31,
          .cash = 5000,
          .marketState = 6,
          .purchasePrice = 22.5},
         {},
         2,
         false,
         OfferReason::lastOfferSell,
         GestureKind::sell,
         "Нажмите «Продажа» и продайте все свои акции (50 шт.), сколько возьмут покупатели: это "
         "последнее предложение фирмы, которое учтут итоги, а непроданные акции облагаются "
         "налогом и снижают рейтинг. Цена 31 руб. не ниже покупной 22,5 руб.: продажа пройдёт без "
         "убытка."},
        {"a falling market under the purchase price",
         {.sharesHeld = 40, .price = 12, .marketState = 1, .purchasePrice = 15},
         {},
         1,
         false,
         OfferReason::fallingSell,
         GestureKind::sell,
         "Нажмите «Продажа» и продайте все свои акции (40 шт.), сколько возьмут покупатели: "
         "состояние рынка «Падающее» ведёт цену вниз. Цена 12 руб. ниже покупной 15 руб.: убыток "
         "уже есть, и ожидание его не уменьшит."},
        {"a market that swings both ways",
         {.sharesHeld = 100, .price = 30, .marketState = 4, .purchasePrice = 20},
         {},
         1,
         false,
         OfferReason::swingingSell,
         GestureKind::sell,
         "Нажмите «Продажа» и продайте все свои акции (100 шт.), сколько возьмут покупатели: при "
         "состоянии рынка «Неопределённое» цена ходит вверх и вниз и в среднем ничего не "
         "приносит. Цена 30 руб. не ниже покупной 20 руб.: продажа пройдёт без убытка."},
        {"a cheap volatile firm: a sale of nothing counts as right",
         {.price = 8, .marketState = 2},
         {},
         1,
         false,
         OfferReason::cheapSwingingSale,
         GestureKind::sell,
         "Нажмите «Продажа» и ответьте 0, ничего не продавая: при состоянии рынка «Изменчивое» "
         "такая продажа при цене ниже 10 руб. и пакете меньше 60 шт. засчитается как верное "
         "решение."},
        {"nothing held on a falling market",
         {.price = 18, .marketState = 0},
         {},
         1,
         false,
         OfferReason::nothingToGain,
         GestureKind::skip,
         "Нажмите «Неучастие»: акций этой фирмы у вас нет, а состояние рынка «Катастрафическое» "
         "ведёт цену вниз, и покупка принесла бы убыток."},
        {"nothing held on a swinging market",
         {.price = 18, .marketState = 4},
         {},
         1,
         false,
         OfferReason::nothingToGain,
         GestureKind::skip,
         "Нажмите «Неучастие»: акций этой фирмы у вас нет, а при состоянии рынка «Неопределённое» "
         "цена ходит вверх и вниз, и покупка в среднем ничего не принесла бы."},
        {"a decline would lift the next firm's price and the stock index",
         {.firm = "Агропром инд.", .price = 18, .marketState = 4},
         {{"Руссо-балт.", 0, 13, 3},
          {"Путилов и к.", 0, 9, 3},
          {"Агропром инд.", 0, 18, 4},
          {"Газовая к.,СПб.", 0, 27, 6}},
         1,
         false,
         OfferReason::spareTheNextStep,
         GestureKind::sell,
         "Нажмите «Продажа» и ответьте 0, ничего не продавая: отказ от сделки сдвинул бы цену "
         "следующей фирмы, «Газовая к.,СПб.», ещё на шаг вверх, и рост индекса акций стоил бы "
         "рейтингу больше, чем этот шаг добавил бы вашим акциям следующей фирмы."},
        {"a decline would drop the price of a large holding of the next firm",
         {.firm = "Агропром инд.", .price = 18, .marketState = 4},
         {{"Руссо-балт.", 0, 13, 3},
          {"Путилов и к.", 0, 9, 3},
          {"Агропром инд.", 0, 18, 4},
          {"Газовая к.,СПб.", 500, 27, 0}},
         1,
         false,
         OfferReason::spareTheNextStep,
         GestureKind::sell,
         "Нажмите «Продажа» и ответьте 0, ничего не продавая: отказ от сделки сдвинул бы цену "
         "следующей фирмы, «Газовая к.,СПб.», ещё на шаг вниз, и ваши 500 шт. её акций потеряли "
         "бы больше, чем дало бы рейтингу падение индекса акций."},
        {"cash above the starting cash goes into the bank first",
         {.cash = 16234.5, .marketState = 5},
         {},
         1,
         false,
         OfferReason::risingBuy,
         GestureKind::buy,
         "Сначала кнопкой «Вложить в банк» вложите в банк свободные 1234 руб. сверх начальных "
         "15000 руб.: к концу игры банк добавит к ним 12 %. Нажмите «Скупка» и купите все "
         "предложенные акции: состояние рынка «Поднимающееся» ведёт цену вверх. Покупайте и в "
         "долг: лимит задолженности проверяют по долгу до покупки, а долга у вас нет."},
        {"after the bank the cash shown is old: no second deposit",
         {.cash = 7600, .marketState = 5},
         {},
         2,
         true,
         OfferReason::risingBuy,
         GestureKind::buy,
         "Нажмите «Скупка» и купите все предложенные акции: состояние рынка «Поднимающееся» ведёт "
         "цену вверх. Покупайте и в долг: лимит задолженности проверяют по долгу до покупки, а "
         "долга у вас нет."},
    };
    for (const Situation& s : situations) {
        const TradingView view = viewOf(s.offer);
        // Each case builds its view and memory fresh, so no case sees another's firms. The ','
        // separator is why 22.5 reads as 22,5 in the last-offer text.
        const OfferAdvice advice =
            adviceOnOffer(view, memoryOf(s.seen, view), s.level, s.banked, ',');
        EXPECT_EQ(advice.best.reason, s.reason) << s.what;
        EXPECT_EQ(advice.best.choice.button, s.button) << s.what;
        EXPECT_EQ(advice.said, s.said) << s.what;
    }
}

// speak switches the language of the texts the advice builds. It is set back to ru before the
// check, so tests after this one that expect Russian are not affected even if the check fails.
TEST(OfferAdvice, SpeaksTheLanguageSpoken) {
    speak("en");
    const TradingView view =
        viewOf({.sharesHeld = 40, .price = 12, .marketState = 1, .purchasePrice = 15});
    const std::string said = adviceOnOffer(view, memoryOf({}, view), 1, false, '.').said;
    speak("ru");
    EXPECT_EQ(
        said,
        "Press “Sell” and sell all your shares (40) that the buyers take: the market state "
        "“Falling” drives the price down. The price of 12 rbl. is below the purchase price of "
        "15 rbl.: the loss is there already, and waiting will not make it smaller.");
}

// A default TradingView counts as no offer, day 6 counts as the end of the trading week, and the
// default Offer on day 2 counts as an offer on display. Each no-offer case has its own text.
TEST(OfferAdvice, SaysWhenThereIsNoOfferToAdviseOn) {
    TradingView none;
    EXPECT_FALSE(offerOnDisplay(none));
    EXPECT_EQ(adviceWithoutOffer(none),
              "На экране нет предложения, и советовать нечего. Игру начинает кнопка «Нажми, чтобы "
              "начать снова».");
    TradingView over = viewOf({.day = 6, .marketState = 4});
    EXPECT_FALSE(offerOnDisplay(over));
    EXPECT_EQ(adviceWithoutOffer(over),
              "Торговая неделя окончена, и советовать нечего. Новую игру начинает кнопка «Нажми, "
              "чтобы начать снова».");
    EXPECT_TRUE(offerOnDisplay(viewOf({})));
}

// The trading form showing an offer.
FormLook formShowing(const char* day, const char* part, const char* firm, const char* shares,
                     const char* cash, const char* marketState) {
    // Fills a fresh trading form box by box, as the screen would hold it. The firm name sits after
    // 31 spaces. The boxes baf(7), Text5 and Text25 carry fixed texts, and baf(7) gives the price
    // of 20 that the debtor test below counts with.
    FormLook look = freshLook(Form::Form4);
    const std::string paddedFirm = std::string(31, ' ') + firm;
    for (const auto& [box, text] :
         std::initializer_list<std::pair<const char*, std::string>>{{"Б(0)", day},
                                                                    {"Б(1)", part},
                                                                    {"saf(1)", paddedFirm},
                                                                    {"saf(0)", shares},
                                                                    {"baf(7)", "20"},
                                                                    {"baf(0)", cash},
                                                                    {"Text5", "0"},
                                                                    {"Text17", marketState},
                                                                    {"Text25", "18"}}) {
        setBox(look, box, text);
    }
    return look;
}

// The six firm names in the order of the game; the advisor takes a firm's place from this order.
const KnownGame aGame{1,
                      {"Руссо-балт.", "Путилов и к.", "Агропром инд.", "Газовая к.,СПб.",
                       "Смирнофф и сын", "Телевидео корп."}};

// Hands the advisor the looked-at boxes, the game through a callable that captures game by
// reference, and ',' as the separator.
std::string adviceOn(Advisor& advisor, const FormLook& look, const KnownGame& game = aGame) {
    return advisor.advice(
        LookedBoxes(look), [&game] { return game; }, ',');
}

// A game continued with the sixth firm on display: the advisor knows it is the sixth, whose last
// counted offer comes a part earlier, from the order of the firms and not from what it saw first.
TEST(Advisor, KnowsTheFirmsOrderInAGameContinued) {
    Advisor advisor;
    // The sixth firm at day 5, part 2 gets the last-offer sell advice. The first firm with the
    // same boxes gets the buy advice, since for it part 2 is not yet the last counted offer.
    const FormLook sixth = formShowing("5", "2", "Телевидео корп.", "30", "1000", "6");
    // This is the only call before the advice, so the advisor has seen nothing but the sixth firm.
    advisor.keptScreenShown(LookedBoxes(sixth));
    EXPECT_TRUE(adviceOn(advisor, sixth)
                    .starts_with("Нажмите «Продажа» и продайте все свои акции (30 шт.), сколько "
                                 "возьмут покупатели: это "
                                 "последнее предложение фирмы"))
        << adviceOn(advisor, sixth);
    const FormLook first = formShowing("5", "2", "Руссо-балт.", "30", "1000", "6");
    EXPECT_TRUE(adviceOn(advisor, first).starts_with("Нажмите «Скупка»"))
        << adviceOn(advisor, first);
}

// The bank button leaves the form's cash as it was: the advice sends the player there once per
// offer; a new game forgets the holdings of the game before.
TEST(Advisor, FollowsTheBankAndANewGame) {
    Advisor advisor;
    // Cash of 15500 on a rising market exceeds the 15000 start by 500, so the advice opens with a
    // deposit.
    const FormLook rich = formShowing("2", "1", "Руссо-балт.", "0", "15500", "5");
    advisor.played(GestureKind::skip, true, LookedBoxes(rich));
    EXPECT_TRUE(adviceOn(advisor, rich).starts_with("Сначала кнопкой «Вложить в банк»"));
    // After the bank gesture the form's cash still reads 15500; only the remembered bank keeps a
    // second deposit out of the advice.
    advisor.played(GestureKind::bank, false, LookedBoxes(rich));
    EXPECT_TRUE(adviceOn(advisor, rich).starts_with("Нажмите «Скупка»"));
    // The false flag marks the gesture as failed, and the bank stays remembered.
    advisor.played(GestureKind::sell, false, LookedBoxes(rich));  // a click that failed
    EXPECT_TRUE(adviceOn(advisor, rich).starts_with("Нажмите «Скупка»"));
    // A successful skip moves on to the next offer, so the deposit advice returns for the same
    // cash.
    advisor.played(GestureKind::skip, true, LookedBoxes(rich));
    EXPECT_TRUE(adviceOn(advisor, rich).starts_with("Сначала кнопкой «Вложить в банк»"));

    // 400 shares of the first firm at 20 carry a debt of 3000; a new game holds none of them.
    Advisor debtor;
    debtor.played(GestureKind::skip, true,
                  LookedBoxes(formShowing("2", "1", "Руссо-балт.", "400", "-3000", "4")));
    const FormLook second = formShowing("2", "1", "Путилов и к.", "0", "-3000", "5");
    debtor.played(GestureKind::skip, true, LookedBoxes(second));
    // 400 × 20 = 8000 of holdings keep the 3000 debt within the limit, so the rising second firm
    // gets the buy advice.
    EXPECT_TRUE(adviceOn(debtor, second).starts_with("Нажмите «Скупка»"));
    // After newGame the advisor forgets the 400 shares. The same debt with nothing held then turns
    // the advice to skipping.
    debtor.played(GestureKind::newGame, true, LookedBoxes(second));
    EXPECT_TRUE(adviceOn(debtor, second).starts_with("Нажмите «Неучастие»"));
}

}  // namespace
}  // namespace vekselgrad
