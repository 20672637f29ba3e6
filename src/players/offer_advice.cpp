// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/offer_advice.h"

#include <cmath>
#include <string_view>

#include "engine/market_words.h"
#include "players/market_trends.h"
#include "replay/gestures.h"
#include "state/game_state.h"
#include "text/words.h"
#include "ui/form_layouts.h"
#include "ui/number_text.h"

namespace vekselgrad {
namespace {

// Trims spaces from both ends only, so tabs stay. Text of nothing but blanks gives an empty
// string, because find_first_not_of finds nothing. For "  Sell " it keeps "Sell".
std::string withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// A button of the trading form by its caption in the language spoken.
std::string button(GestureKind kind) {
    // Finds the control that the gesture is bound to in Form4's layout and takes the caption it
    // shows in the language spoken. The caption is trimmed so that the «» around it in the advice
    // enclose the word alone.
    return withoutBlanks(
        shownCaption(*findControl(formLayout(Form::Form4), gestureSpec(kind).control)));
}

// The market state's word, run through tr() so it comes out in the language spoken.
std::string marketName(int state) {
    return std::string(tr(marketWord(state).value_or("")));
}

// The words of one offer, with its numbers written as the boxes write them.
class AdviceWords {
  public:
    // Holds the view and the memory by reference, so both must outlive it. adviceOnOffer makes it
    // and drops it within one call.
    AdviceWords(const TradingView& view, const MarketMemory& memory, int level,
                char decimalSeparator)
        : view_(view), memory_(memory), level_(level), separator_(decimalSeparator) {}

    std::string onOffer(const BestChoice& best) const;
    std::string deposit() const;

  private:
    // Numbers are written as the form's boxes write them, with the player's decimal separator.
    std::string number(double value) const { return plainText(value, separator_); }
    // Whole roubles, rounded down before writing: 1234.7 becomes 1234.
    std::string roubles(double value) const { return number(std::floor(value)); }
    std::string market() const { return marketName(view_.marketState); }
    std::string buy() const;
    std::string debtTooHigh() const;
    std::string sellAll(OfferReason reason) const;
    std::string priceAgainstPurchase() const;
    std::string spareTheNextStep() const;
    std::string nothingToGain() const;
    // Builds a fresh BestStrategy at the level on each call. The limit quoted is therefore the one
    // the strongest player weighs for this view and memory.
    double debtLimit() const { return BestStrategy(level_).debtLimit(view_, memory_); }

    const TradingView& view_;
    const MarketMemory& memory_;
    int level_;
    char separator_;
};

// Two sentences as one advice.
std::string joined(std::string first, const std::string& second) {
    // An empty second sentence adds nothing, not even the space. A sale with no known purchase
    // price thus stays one sentence.
    return second.empty() ? first : first + " " + second;
}

std::string AdviceWords::onOffer(const BestChoice& best) const {
    // Each reason the strongest player gives maps to one text. nothingToGain leaves the switch and
    // ends in nothingToGain's wording, and so would a reason not listed here.
    switch (best.reason) {
        case OfferReason::risingBuy:
            return buy();
        case OfferReason::debtTooHigh:
            return debtTooHigh();
        case OfferReason::tooLateToBuy:
            return fill(tr("Нажмите «%1$s»: состояние рынка «%2$s» ведёт цену вверх, но до конца "
                           "торгов купленные сейчас акции этой фирмы уже не подорожают."),
                        {button(GestureKind::skip), market()});
        case OfferReason::fallingSell:
        case OfferReason::swingingSell:
        case OfferReason::lastOfferSell:
            // The three sale reasons share the sell-everything sentence. Each adds how the price
            // stands against the purchase price when one is known.
            return joined(sellAll(best.reason), priceAgainstPurchase());
        case OfferReason::cheapSwingingSale:
            // The price and holding thresholds come from BestStrategy's constants, so the sentence
            // quotes the same figures the strategy decides by.
            return fill(tr("Нажмите «%1$s» и ответьте 0, ничего не продавая: при состоянии рынка "
                           "«%2$s» такая продажа при цене ниже %3$s руб. и пакете меньше %4$s шт. "
                           "засчитается как верное решение."),
                        {button(GestureKind::sell), market(), number(BestStrategy::cheapSalePrice),
                         number(BestStrategy::cheapSaleHolding)});
        case OfferReason::spareTheNextStep:
            return spareTheNextStep();
        case OfferReason::nothingToGain:
            break;
    }
    return nothingToGain();
}

// A purchase is refused only by the debt before it: without debt the player may buy on credit.
std::string AdviceWords::buy() const {
    // Cash of zero or more means there is no debt. Negative cash is the debt, written as a
    // positive amount: cash −3000 reads "3000 руб.", beside the limit rounded down.
    if (view_.cash >= 0) {
        return fill(tr("Нажмите «%1$s» и купите все предложенные акции: состояние рынка «%2$s» "
                       "ведёт цену вверх. Покупайте и в долг: лимит задолженности проверяют по "
                       "долгу до покупки, а долга у вас нет."),
                    {button(GestureKind::buy), market()});
    }
    return fill(tr("Нажмите «%1$s» и купите все предложенные акции: состояние рынка «%2$s» ведёт "
                   "цену вверх. Задолженность %3$s руб. ещё в пределах лимита (примерно %4$s "
                   "руб.)."),
                {button(GestureKind::buy), market(), number(-view_.cash), roubles(debtLimit())});
}

std::string AdviceWords::debtTooHigh() const {
    // Quotes the same figures as buy(), but sends the player to skip, because the debt already
    // exceeds the limit.
    return fill(tr("Нажмите «%1$s»: состояние рынка «%2$s» ведёт цену вверх, но покупку не "
                   "пропустит лимит задолженности. Задолженность %3$s руб. уже больше лимита "
                   "(примерно %4$s руб.), а отказ засчитают как ошибку."),
                {button(GestureKind::skip), market(), number(-view_.cash), roubles(debtLimit())});
}

std::string AdviceWords::sellAll(OfferReason reason) const {
    const std::string sell = button(GestureKind::sell);
    const std::string held = number(view_.sharesHeld);
    // lastOfferSell and fallingSell have their own wording. Any other reason that reaches here
    // gets the swinging-market wording; from onOffer that is only swingingSell.
    if (reason == OfferReason::lastOfferSell) {
        return fill(tr("Нажмите «%1$s» и продайте все свои акции (%2$s шт.), сколько возьмут "
                       "покупатели: это последнее предложение фирмы, которое учтут итоги, а "
                       "непроданные акции облагаются налогом и снижают рейтинг."),
                    {sell, held});
    }
    if (reason == OfferReason::fallingSell) {
        return fill(tr("Нажмите «%1$s» и продайте все свои акции (%2$s шт.), сколько возьмут "
                       "покупатели: состояние рынка «%3$s» ведёт цену вниз."),
                    {sell, held, market()});
    }
    return fill(tr("Нажмите «%1$s» и продайте все свои акции (%2$s шт.), сколько возьмут "
                   "покупатели: при состоянии рынка «%3$s» цена ходит вверх и вниз и в среднем "
                   "ничего не приносит."),
                {sell, held, market()});
}

std::string AdviceWords::priceAgainstPurchase() const {
    // When no purchase price is known there is no sentence, and joined then leaves the sale advice
    // on its own.
    if (!view_.purchasePrice) {
        return {};
    }
    const std::string price = number(view_.price);
    const std::string paid = number(*view_.purchasePrice);
    // An equal price counts as no loss: a price of 120 against 120 paid takes the first wording.
    if (view_.price >= *view_.purchasePrice) {
        return fill(tr("Цена %1$s руб. не ниже покупной %2$s руб.: продажа пройдёт без убытка."),
                    {price, paid});
    }
    return fill(tr("Цена %1$s руб. ниже покупной %2$s руб.: убыток уже есть, и ожидание его не "
                   "уменьшит."),
                {price, paid});
}

// A decline moves the next firm's price once more; a sale of no shares does not.
std::string AdviceWords::spareTheNextStep() const {
    // The strongest player spares only a firm it has seen.
    const MarketMemory::Firm& next = *memory_.after(memory_.place(view_.firm));
    const std::string sell = button(GestureKind::sell);
    // next is the firm after the one on display in the remembered order, with the sixth wrapping
    // to the first. A step of zero or more takes the upward wording. A negative step takes the
    // downward one, which also names the shares held of that next firm.
    if (nextPriceStep(next) >= 0) {
        return fill(tr("Нажмите «%1$s» и ответьте 0, ничего не продавая: отказ от сделки сдвинул "
                       "бы цену следующей фирмы, «%2$s», ещё на шаг вверх, и рост индекса акций "
                       "стоил бы рейтингу больше, чем этот шаг добавил бы вашим акциям "
                       "следующей фирмы."),
                    {sell, next.name});
    }
    return fill(tr("Нажмите «%1$s» и ответьте 0, ничего не продавая: отказ от сделки сдвинул бы "
                   "цену следующей фирмы, «%2$s», ещё на шаг вниз, и ваши %3$s шт. её акций "
                   "потеряли бы больше, чем дало бы рейтингу падение индекса акций."),
                {sell, next.name, number(next.sharesHeld)});
}

std::string AdviceWords::nothingToGain() const {
    // Only the catastrophic and falling states take the loss wording. Every other state gets the
    // swing wording.
    if (falling(view_.marketState)) {
        return fill(tr("Нажмите «%1$s»: акций этой фирмы у вас нет, а состояние рынка «%2$s» "
                       "ведёт цену вниз, и покупка принесла бы убыток."),
                    {button(GestureKind::skip), market()});
    }
    return fill(tr("Нажмите «%1$s»: акций этой фирмы у вас нет, а при состоянии рынка «%2$s» "
                   "цена ходит вверх и вниз, и покупка в среднем ничего не принесла бы."),
                {button(GestureKind::skip), market()});
}

// The cash above the starting cash goes into the bank first: 12 % at the end of the game.
std::string AdviceWords::deposit() const {
    // The starting cash is the capital divided by the level, as RandomStrategy also computes it.
    // The sum offered is the cash above it, rounded down: cash of 12500.6 over a start of 10000
    // reads 2500.
    const double start = startingCapital / level_;
    return fill(tr("Сначала кнопкой «%1$s» вложите в банк свободные %2$s руб. сверх начальных "
                   "%3$s руб.: к концу игры банк добавит к ним 12 %%."),
                {button(GestureKind::bank), roubles(view_.cash - start), roubles(start)});
}

}  // namespace

// All four conditions must hold: a firm name, a day within 1..tradingDays, and a market state that
// has a word. Day 0, or a day past the week, shows no offer.
bool offerOnDisplay(const TradingView& view) {
    return !view.firm.empty() && view.day >= 1 && view.day <= tradingDays &&
           marketWord(view.marketState).has_value();
}

std::string adviceWithoutOffer(const TradingView& view) {
    // Only a day past the week gets the week-over wording. Any other view without an offer, such
    // as one before the first game, gets the start wording.
    if (view.day > tradingDays) {
        return fill(tr("Торговая неделя окончена, и советовать нечего. Новую игру начинает кнопка "
                       "«%1$s»."),
                    {button(GestureKind::newGame)});
    }
    return fill(tr("На экране нет предложения, и советовать нечего. Игру начинает кнопка «%1$s»."),
                {button(GestureKind::newGame)});
}

OfferAdvice adviceOnOffer(const TradingView& view, const MarketMemory& memory, int level,
                          bool banked, char decimalSeparator) {
    OfferAdvice advice;
    // The choice is made once, and both the advice record and its words use it.
    advice.best = BestStrategy(level).choose(view, memory);
    const AdviceWords words(view, memory, level, decimalSeparator);
    advice.said = words.onOffer(advice.best);
    // A deposit of less than a rouble is not worth the words.
    if (advice.best.choice.depositFirst && !banked && view.cash - startingCapital / level >= 1) {
        // The deposit sentence goes first, since the bank comes before pressing the trading
        // button.
        advice.said = words.deposit() + " " + advice.said;
    }
    return advice;
}

}  // namespace vekselgrad
