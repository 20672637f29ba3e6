// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/analysis.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "endgame/rating_bonus.h"
#include "endgame/tactical_totals.h"
#include "text/words.h"
#include "ui/number_text.h"

namespace vekselgrad {
namespace {

using Lines = std::vector<std::string>;

// A number joined into a line of text.
std::string textForm(double number) {
    // signedText puts a blank before a number that is not negative, so 3 reads " 3".
    return signedText(number);
}
// A number printed as an item of its own between texts: its text form and one blank.
std::string printForm(double number) {
    // The extra trailing blank lets the number stand apart from the word after it: 3 becomes " 3
    // ".
    return signedText(number) + " ";
}

// The count a paragraph speaks of, for the form of its words that follows it.
long long count(double number) {
    // Truncates toward zero for choosing the plural form; 2.0 gives 2.
    return static_cast<long long>(number);
}
// A paragraph's line with its count put in.
std::string counted(std::string_view pattern, const std::string& number) {
    return fill(pattern, {number});
}

// A paragraph of advice, printed after its blank lines when its condition holds.
struct AdviceParagraph {
    // applies decides whether the paragraph is printed. lines builds its text from the same state,
    // so both see one consistent set of counters.
    bool (*applies)(const GameState& s);
    std::size_t blankLinesBefore;
    Lines (*lines)(const GameState& s);
};

// TRANSLATORS: in the analysis, a number joined into a line has a blank before it (" 3");
// one printed as an item of its own has a blank before and after it (" 3 ").
const std::array<AdviceParagraph, 14> adviceParagraphs{{
    {[](const GameState& s) { return s.cheapVolatileBuys > 0; }, 1,
     [](const GameState&) -> Lines {
         return {std::string(
             tr("Вы обладаете неплохим чутьём при скупке дешёвых акций на неустойчивом рынке"))};
     }},
    {[](const GameState& s) { return s.missedBuyChances > 0; }, 2,
     [](const GameState& s) -> Lines {
         // This is the only paragraph preceded by two blank lines instead of one.
         return {counted(trn("Вы потерпели неудачу в %1$s случаях, когда можно было прибыльно "
                             "покупать акции. Если возможно, покупайте их, когда тренд "
                             "положителен.",
                             "Вы потерпели неудачу в %1$s случаях, когда можно было прибыльно "
                             "покупать акции. Если возможно, покупайте их, когда тренд "
                             "положителен.",
                             count(s.missedBuyChances)),
                         textForm(s.missedBuyChances))};
     }},
    {[](const GameState& s) { return s.bankMoney == 0; }, 1,
     [](const GameState&) -> Lines {
         return {
             std::string(tr("Почему вы не решились вкладывать деньги в банк? Это вполне "
                            "безопасно и гарантирует прибыль с процентов."))};
     }},
    {[](const GameState& s) { return s.spareCashBuys > 0; }, 1,
     [](const GameState& s) -> Lines {
         // The sentence is split across two lines, the first ending mid-phrase. The count uses the
         // printed form, so 3 sits as " 3 " inside "В %1$s случаях".
         return {counted(trn("В %1$s случаях вы имели достаточно денег для вклада их в банк, "
                             "однако решили покупать на них акции. Крах на рынке может "
                             "уничтожить всё ваше",
                             "В %1$s случаях вы имели достаточно денег для вклада их в банк, "
                             "однако решили покупать на них акции. Крах на рынке может "
                             "уничтожить всё ваше",
                             count(s.spareCashBuys)),
                         printForm(s.spareCashBuys)),
                 std::string(tr("благосостояние. Прибыль с процентов в банке достаточно высока, "
                                "по этому используйте его как можно чаще."))};
     }},
    {[](const GameState& s) { return s.level == 3 && s.bankMoney == 0; }, 1,
     [](const GameState&) -> Lines {
         // Both this condition and the general no-bank one hold at level 3 without bank money, so
         // both paragraphs print, this one second.
         return {std::string(tr("Хорошая тактика при устойчиво падающем тренде состоит в том, "
                                "чтобы продавать и покупать акции быстро и с прибылью, после "
                                "чего вкладывать")),
                 std::string(tr("деньги в банк, где вам гарантирован их рост."))};
     }},
    {[](const GameState& s) { return s.debtLimitRefusals > 0; }, 1,
     [](const GameState& s) -> Lines {
         // The word "драгоцен-" is hyphenated and continues on the next line.
         return {counted(trn("%1$s раз вы пытались скупить акции, когда ваши возможности и вклад "
                             "в банке были недостаточно велики. Это пустая трата денег и вашего "
                             "драгоцен-",
                             "%1$s раз вы пытались скупить акции, когда ваши возможности и вклад "
                             "в банке были недостаточно велики. Это пустая трата денег и вашего "
                             "драгоцен-",
                             count(s.debtLimitRefusals)),
                         printForm(s.debtLimitRefusals)),
                 std::string(tr("ного маклерского времени. Будьте внимательны и контролируйте "
                                "имеющиеся средства."))};
     }},
    {[](const GameState& s) { return s.fallingMarketBuys > 0; }, 1,
     [](const GameState& s) -> Lines {
         return {counted(trn("Вы покупали акции %1$s раз, когда они падали в цене или "
                             "собирались сделать это. Занимайтесь скупкой на (Падающем рынке) "
                             "только когда акции дешёвы и",
                             "Вы покупали акции %1$s раз, когда они падали в цене или "
                             "собирались сделать это. Занимайтесь скупкой на (Падающем рынке) "
                             "только когда акции дешёвы и",
                             count(s.fallingMarketBuys)),
                         printForm(s.fallingMarketBuys)),
                 std::string(tr("существует возможность продавать их с максимальной прибылью."))};
     }},
    {[](const GameState& s) { return s.smallCheapSales > 0; }, 1,
     [](const GameState&) -> Lines {
         return {
             std::string(tr("Ваша тактика продажи небольших пакетов дешёвых акций на "
                            "неустойчивом рынке достойна всяческих похвал!"))};
     }},
    {[](const GameState& s) { return s.expensiveFallingBuys > 0; }, 1,
     [](const GameState& s) -> Lines {
         return {counted(trn("%1$s раз вы покупали акции по высоким ценам в то время, когда они "
                             "начинали падать. Огромные суммы денег могут потеряны таким путём.",
                             "%1$s раз вы покупали акции по высоким ценам в то время, когда они "
                             "начинали падать. Огромные суммы денег могут потеряны таким путём.",
                             count(s.expensiveFallingBuys)),
                         printForm(s.expensiveFallingBuys))};
     }},
    {[](const GameState& s) { return s.fallingHoldNoBuy > 0; }, 1,
     [](const GameState& s) -> Lines {
         // Its count comes from bookPurchase. That function raises it when a buy books zero shares
         // of a firm priced above 5, in a market below changeable, while more than 10 are held.
         return {counted(trn("В %1$s случаях вы продавали акции по высокой цене, когда они "
                             "падали на рынке. Если ситуация резко меняется, лучшим способом "
                             "уменьшить потери",
                             "В %1$s случаях вы продавали акции по высокой цене, когда они "
                             "падали на рынке. Если ситуация резко меняется, лучшим способом "
                             "уменьшить потери",
                             count(s.fallingHoldNoBuy)),
                         printForm(s.fallingHoldNoBuy)),
                 std::string(tr("является быстрая продажа бумаг, иначе позже убытки могут быть "
                                "больше."))};
     }},
    {[](const GameState& s) { return s.concentratedBuys > 0; }, 1,
     [](const GameState& s) -> Lines {
         // Here the count sits in the second line and takes the joined form, so it gets only a
         // leading blank.
         return {std::string(tr("Не пытайтесь вкладывать слишком много средств в одну компанию. "
                                "Если ситуация на рынке вдруг изменится, вы рискуете не найти "
                                "достаточное")),
                 counted(trn("число покупателей, чтобы компенсировать убытки. В %1$s случаях "
                             "вам следовало бы чаще продавать, а не покупать акции.",
                             "число покупателей, чтобы компенсировать убытки. В %1$s случаях "
                             "вам следовало бы чаще продавать, а не покупать акции.",
                             count(s.concentratedBuys)),
                         textForm(s.concentratedBuys))};
     }},
    {[](const GameState& s) { return s.infoUses == 0; }, 1,
     [](const GameState&) -> Lines {
         // Printed only when the information was never used, as recorded in infoUses.
         return {std::string(tr("Информация предоставляется исключительно для того, чтобы вы "
                                "могли оченить, приносят ли акции вам дивиденты. Не используя "
                                "её, вы играете на")),
                 std::string(tr("бирже совершенно наугад..."))};
     }},
    {[](const GameState& s) { return unsoldShares(s) > 40; }, 1,
     [](const GameState& s) -> Lines {
         // The pattern has no blank before %1$s because the joined form supplies it: 57 turns
         // "осталось%1$s" into "осталось 57".
         return {counted(trn("У вас осталось%1$s акций не проданными. Все они подлежат "
                             "налообложению. А ведь этого можно было бы избежать...",
                             "У вас осталось%1$s акций не проданными. Все они подлежат "
                             "налообложению. А ведь этого можно было бы избежать...",
                             count(unsoldShares(s))),
                         textForm(unsoldShares(s)))};
     }},
    {[](const GameState& s) { return s.fridaySales > 0; }, 1,
     [](const GameState&) -> Lines {
         return {std::string(tr("Ваша тактика массовой продажи акций в пятницу замечательна."))};
     }},
}};

// The analysis being written, line by line from the top.
class AnalysisText {
  public:
    // Appends `count` empty strings; an empty string is a blank line of the form.
    void blank(std::size_t count = 1) { lines_.insert(lines_.end(), count, ""); }
    void line(std::string text) { lines_.push_back(std::move(text)); }
    // Moves the lines out, so it is called once, after the last line is written.
    Lines finish() { return std::move(lines_); }

  private:
    Lines lines_;
};

// The totals the results form recorded. When the player went on without pressing for the
// achievements, the state files hold none: they are counted from the tactical counters.
TacticalTotals totalsOfGame(const GameState& s) {
    // Both recorded totals must be present to be used. If either is missing, both are recounted
    // from the tactical counters, so a recorded value is never paired with a recounted one.
    if (s.errorCount && s.rightDecisionCount) {
        return {*s.errorCount, *s.rightDecisionCount};
    }
    return tacticalTotals(s);
}

// Paragraphs are tested in array order and independently, so any number of them may print, each in
// its fixed place.
void writeAdvice(const GameState& s, AnalysisText& text) {
    for (const auto& paragraph : adviceParagraphs) {
        if (paragraph.applies(s)) {
            text.blank(paragraph.blankLinesBefore);
            for (auto& line : paragraph.lines(s)) {
                text.line(std::move(line));
            }
        }
    }
}

// Only the first matching branch prints. For example, 0 errors with 11 right decisions gets the
// top verdict, and 0 errors with 8 gets the third. One error with 4 right decisions, or two or
// more errors, prints no verdict.
void writeVerdict(const TacticalTotals& totals, AnalysisText& text) {
    if (totals.errors == 0 && totals.rightDecisions > 10) {
        text.blank();
        text.line(std::string(tr("Выши действия достаточны всяческих поощрений.")));
        text.blank(2);
        text.line(std::string(tr("НАШИ ПОЗДРАВЛЕНИЯ!!!")));
    } else if (totals.errors == 1 && totals.rightDecisions > 5) {
        text.blank();
        text.line(std::string(tr("Не так плохо для начала, товарищ")));
    } else if (totals.errors == 0 && totals.rightDecisions > 5) {
        text.blank(2);
        text.line(std::string(tr("Не было никаких серъёзных ошибок в ваших действиях.")));
        text.blank();
        text.line(std::string(tr("НАШИ ПОЗДРАВЛЕНИЯ!")));
    }
}

// The total is right decisions plus bonus minus errors: 7 + 3 − 2 gives 8.
void writeScore(const TacticalTotals& totals, double bonus, AnalysisText& text) {
    text.blank();
    text.line(std::string(tr("Вы набрали следующее число очков")));
    text.blank();
    // TRANSLATORS: the score's labels keep their blanks, so that the numbers stand in a column.
    text.line(std::string(tr("Ошибки:             ")) + printForm(totals.errors));
    text.line(std::string(tr("Прав. решения: ")) + printForm(totals.rightDecisions));
    text.line(std::string(tr("Поощрит. очки: ")) + printForm(bonus));
    // The printed form leaves a trailing blank after each number, as for the labelled lines above.
    text.line(std::string(tr("Всего:                ")) +
              printForm(totals.rightDecisions + bonus - totals.errors));
}

void writeFarewell(AnalysisText& text) {
    text.blank();
    text.line(
        std::string(tr("Кликни мышкой два раза, чтобы сыграть заново. Успехов вам в извлечении "
                       "нетрудовых  доходов!      ")));
}

}  // namespace

// Lines are built in order: two blank lines, the advice, the verdict, the score and the farewell.
// The bonus is worked out from the unsold shares and the same totals the verdict uses.
std::vector<std::string> analysisLines(const GameState& s) {
    const TacticalTotals totals = totalsOfGame(s);
    AnalysisText text;
    text.blank(2);
    writeAdvice(s, text);
    writeVerdict(totals, text);
    writeScore(totals, bonusPoints(unsoldShares(s), totals), text);
    writeFarewell(text);
    return text.finish();
}

// Loading with totalsIfPresent reads the totals the results form recorded when they exist, which
// totalsOfGame prefers. Clearing first makes a repeated click replace the text rather than add to
// it.
void printAnalysis(GameStore& store, Ports& ports) {
    const GameState state = store.load(Data8Values::totalsIfPresent);
    ports.window.clearPrinted(Form::Form6);
    for (const auto& line : analysisLines(state)) {
        ports.window.print(Form::Form6, line);
    }
}

}  // namespace vekselgrad
