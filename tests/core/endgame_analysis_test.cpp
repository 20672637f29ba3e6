// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/analysis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "endgame_state.h"
#include "fake_ports.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using Lines = std::vector<std::string>;
using testing_ports::FakeRandom;
using testing_ports::FakeWindow;

// Every analysis ends with this line, trailing spaces included, and the score tests use it as an
// end marker.
const std::string farewell =
    "Кликни мышкой два раза, чтобы сыграть заново. Успехов вам в извлечении нетрудовых  "
    "доходов!      ";

// Both totals are set, so the analysis prints them as given instead of counting them from the
// other counters.
GameState afterResults(double errors, double rightDecisions) {
    GameState s = finishedGame();
    s.errorCount = errors;
    s.rightDecisionCount = rightDecisions;
    return s;
}

// Matches on the start of a line, so a paragraph is found by its opening words whatever numbers
// follow.
bool hasLineStarting(const Lines& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.starts_with(start); });
}

// The lines between two given lines, both left out.
Lines linesBetween(const Lines& lines, const std::string& first, const std::string& last) {
    // The last line is searched for only after the first, so a copy of it earlier in the text does
    // not cut the range short.
    const auto from = std::find(lines.begin(), lines.end(), first);
    const auto to = std::find(from, lines.end(), last);
    // If the first line is missing the result is empty; if only the last is missing the range runs
    // to the end.
    return from == lines.end() ? Lines{} : Lines(from + 1, to);
}

// With every counter at zero at level 1 and no bank money, only the bank question and the
// information paragraph appear. No verdict lines are printed; the score follows. The total is 0
// right decisions minus 0 errors plus 25 bonus points, which gives 25.
TEST(EndgameAnalysis, QuietGamePrintsTheBankAndInformationAdviceAndTheScore) {
    EXPECT_EQ(analysisLines(afterResults(0, 0)),
              (Lines{"", "", "",
                     "Почему вы не решились вкладывать деньги в банк? Это вполне безопасно и "
                     "гарантирует прибыль с процентов.",
                     "",
                     "Информация предоставляется исключительно для того, чтобы вы могли оченить, "
                     "приносят ли акции вам дивиденты. Не используя её, вы играете на",
                     "бирже совершенно наугад...", "", "Вы набрали следующее число очков", "",
                     "Ошибки:              0 ", "Прав. решения:  0 ", "Поощрит. очки:  25 ",
                     "Всего:                 25 ", "", farewell}));
}

// Level 3 adds the falling-trend bank paragraph, and a holding of 41 on firm 3 is just above the
// 40 that names unsold shares. One error with six right decisions gives the "not bad" verdict. The
// total is 6 - 1 + 15 = 20.
TEST(EndgameAnalysis, EveryParagraphInOrder) {
    GameState s = afterResults(1, 6);
    s.level = 3;
    s.cheapVolatileBuys = 1;
    s.missedBuyChances = 2;
    s.spareCashBuys = 3;
    s.debtLimitRefusals = 4;
    s.fallingMarketBuys = 5;
    s.smallCheapSales = 1;
    s.expensiveFallingBuys = 6;
    s.fallingHoldNoBuy = 7;
    s.concentratedBuys = 8;
    s.firm(3).sharesHeld = 41;
    s.fridaySales = 2;
    EXPECT_EQ(
        analysisLines(s),
        (Lines{
            "",
            "",
            "",
            "Вы обладаете неплохим чутьём при скупке дешёвых акций на неустойчивом рынке",
            "",
            "",
            "Вы потерпели неудачу в  2 случаях, когда можно было прибыльно покупать акции. Если "
            "возможно, покупайте их, когда тренд положителен.",
            "",
            "Почему вы не решились вкладывать деньги в банк? Это вполне безопасно и гарантирует "
            "прибыль с процентов.",
            "",
            "В  3  случаях вы имели достаточно денег для вклада их в банк, однако решили покупать "
            "на них акции. Крах на рынке может уничтожить всё ваше",
            "благосостояние. Прибыль с процентов в банке достаточно высока, по этому используйте "
            "его как можно чаще.",
            "",
            "Хорошая тактика при устойчиво падающем тренде состоит в том, чтобы продавать и "
            "покупать акции быстро и с прибылью, после чего вкладывать",
            "деньги в банк, где вам гарантирован их рост.",
            "",
            " 4  раз вы пытались скупить акции, когда ваши возможности и вклад в банке были "
            "недостаточно велики. Это пустая трата денег и вашего драгоцен-",
            "ного маклерского времени. Будьте внимательны и контролируйте имеющиеся средства.",
            "",
            "Вы покупали акции  5  раз, когда они падали в цене или собирались сделать это. "
            "Занимайтесь скупкой на (Падающем рынке) только когда акции дешёвы и",
            "существует возможность продавать их с максимальной прибылью.",
            "",
            "Ваша тактика продажи небольших пакетов дешёвых акций на неустойчивом рынке достойна "
            "всяческих похвал!",
            "",
            " 6  раз вы покупали акции по высоким ценам в то время, когда они начинали падать. "
            "Огромные суммы денег могут потеряны таким путём.",
            "",
            "В  7  случаях вы продавали акции по высокой цене, когда они падали на рынке. Если "
            "ситуация резко меняется, лучшим способом уменьшить потери",
            "является быстрая продажа бумаг, иначе позже убытки могут быть больше.",
            "",
            "Не пытайтесь вкладывать слишком много средств в одну компанию. Если ситуация на "
            "рынке вдруг изменится, вы рискуете не найти достаточное",
            "число покупателей, чтобы компенсировать убытки. В  8 случаях вам следовало бы чаще "
            "продавать, а не покупать акции.",
            "",
            "Информация предоставляется исключительно для того, чтобы вы могли оченить, приносят "
            "ли акции вам дивиденты. Не используя её, вы играете на",
            "бирже совершенно наугад...",
            "",
            "У вас осталось 41 акций не проданными. Все они подлежат налообложению. А ведь этого "
            "можно было бы избежать...",
            "",
            "Ваша тактика массовой продажи акций в пятницу замечательна.",
            "",
            "Не так плохо для начала, товарищ",
            "",
            "Вы набрали следующее число очков",
            "",
            "Ошибки:              1 ",
            "Прав. решения:  6 ",
            "Поощрит. очки:  15 ",
            "Всего:                 20 ",
            "",
            farewell}));
}

// The verdict holds the lines between the information paragraph and the score heading, without the
// blank line that opens the score.
struct VerdictCase {
    double errors;
    double rightDecisions;
    Lines verdict;
};

class EndgameVerdictTest : public testing::TestWithParam<VerdictCase> {};

// The search starts at the last line of the information paragraph. When no verdict is printed only
// that blank line lies between, so the ASSERT still holds and the popped result is empty.
TEST_P(EndgameVerdictTest, StandsBetweenTheAdviceAndTheScore) {
    const VerdictCase& c = GetParam();
    const Lines lines = analysisLines(afterResults(c.errors, c.rightDecisions));
    Lines verdict =
        linesBetween(lines, "бирже совершенно наугад...", "Вы набрали следующее число очков");
    ASSERT_FALSE(verdict.empty());
    verdict.pop_back();  // the blank line that opens the score
    EXPECT_EQ(verdict, c.verdict);
}

// With no errors, 11 right decisions or more bring the highest praise, 6 to 10 the next, and 5
// nothing. One error with 6 or 11 right decisions brings "not bad", and with 5 nothing. Two errors
// bring nothing even with 20.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, EndgameVerdictTest,
    testing::Values(VerdictCase{0,
                                11,
                                {"", "Выши действия достаточны всяческих поощрений.", "", "",
                                 "НАШИ ПОЗДРАВЛЕНИЯ!!!"}},
                    VerdictCase{0,
                                10,
                                {"", "", "Не было никаких серъёзных ошибок в ваших действиях.", "",
                                 "НАШИ ПОЗДРАВЛЕНИЯ!"}},
                    VerdictCase{0,
                                6,
                                {"", "", "Не было никаких серъёзных ошибок в ваших действиях.", "",
                                 "НАШИ ПОЗДРАВЛЕНИЯ!"}},
                    VerdictCase{0, 5, {}},
                    VerdictCase{1, 6, {"", "Не так плохо для начала, товарищ"}},
                    VerdictCase{1, 11, {"", "Не так плохо для начала, товарищ"}},
                    VerdictCase{1, 5, {}}, VerdictCase{2, 20, {}}));

// unsold is placed on firm 6 to show its effect on the bonus points.
struct ScoreCase {
    double errors;
    double rightDecisions;
    double unsold;
    Lines score;
};

class EndgameScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(EndgameScoreTest, LabelsAndNumbersInPrintForm) {
    const ScoreCase& c = GetParam();
    GameState s = afterResults(c.errors, c.rightDecisions);
    s.firm(6).sharesHeld = c.unsold;
    const Lines lines = analysisLines(s);
    // The score block has a blank line before and after its four lines.
    EXPECT_EQ(linesBetween(lines, "Вы набрали следующее число очков", farewell),
              (Lines{"", c.score[0], c.score[1], c.score[2], c.score[3], ""}));
}

// In every case the total is right decisions minus errors plus bonus points. For example, 3 - 2 +
// 10 = 11 and 0 - 7 + 0 = -7.
INSTANTIATE_TEST_SUITE_P(
    BonusPoints, EndgameScoreTest,
    testing::Values(ScoreCase{0,
                              6,
                              0,
                              {"Ошибки:              0 ", "Прав. решения:  6 ",
                               "Поощрит. очки:  35 ", "Всего:                 41 "}},
                    ScoreCase{7,
                              0,
                              30,
                              {"Ошибки:              7 ", "Прав. решения:  0 ",
                               "Поощрит. очки:  0 ", "Всего:                -7 "}},
                    ScoreCase{2,
                              3,
                              19,
                              {"Ошибки:              2 ", "Прав. решения:  3 ",
                               "Поощрит. очки:  10 ", "Всего:                 11 "}},
                    ScoreCase{3,
                              6,
                              20,
                              {"Ошибки:              3 ", "Прав. решения:  6 ",
                               "Поощрит. очки:  10 ", "Всего:                 13 "}}));

// One occurrence is enough for a counter's paragraph; none leaves it out.
TEST(EndgameAnalysis, ACounterOfOneBringsItsParagraph) {
    // Pointers to the Num counters of GameState let one loop set each counter in turn. The
    // expected openings that carry a number show it as 1.
    const std::vector<std::pair<Num GameState::*, std::string>> paragraphs{
        {&GameState::cheapVolatileBuys, "Вы обладаете неплохим чутьём"},
        {&GameState::missedBuyChances, "Вы потерпели неудачу в  1 случаях"},
        {&GameState::spareCashBuys, "В  1  случаях вы имели достаточно денег"},
        {&GameState::debtLimitRefusals, " 1  раз вы пытались скупить акции"},
        {&GameState::fallingMarketBuys, "Вы покупали акции  1  раз"},
        {&GameState::smallCheapSales, "Ваша тактика продажи небольших пакетов"},
        {&GameState::expensiveFallingBuys, " 1  раз вы покупали акции по высоким ценам"},
        {&GameState::fallingHoldNoBuy, "В  1  случаях вы продавали акции по высокой цене"},
        {&GameState::concentratedBuys, "Не пытайтесь вкладывать слишком много"},
        {&GameState::fridaySales, "Ваша тактика массовой продажи акций в пятницу"}};
    for (const auto& [counter, start] : paragraphs) {
        // A fresh state each turn keeps earlier counters at zero, so only the counter under test
        // can bring its paragraph.
        GameState s = afterResults(0, 0);
        EXPECT_FALSE(hasLineStarting(analysisLines(s), start)) << start;
        s.*counter = 1;
        EXPECT_TRUE(hasLineStarting(analysisLines(s), start)) << start;
    }
}

// 40 shares on firm 2 bring no line and 41 do, so the limit is strictly above 40.
TEST(EndgameAnalysis, UnsoldSharesAreNamedAboveForty) {
    GameState s = afterResults(0, 0);
    s.firm(2).sharesHeld = 40;
    EXPECT_FALSE(hasLineStarting(analysisLines(s), "У вас осталось"));
    s.firm(2).sharesHeld = 41;
    EXPECT_TRUE(hasLineStarting(analysisLines(s), "У вас осталось 41 акций не проданными."));
}

// At levels 1 and 2 only the bank question appears, and level 3 adds the falling-trend paragraph.
// Any bank money, 500 here, removes both; the same state is reused across the steps.
TEST(EndgameAnalysis, BankAdviceByLevelAndDeposit) {
    const std::string whyNoBank = "Почему вы не решились вкладывать деньги в банк?";
    const std::string fallingTrend = "Хорошая тактика при устойчиво падающем тренде";
    GameState s = afterResults(0, 0);
    for (double level : {1.0, 2.0}) {
        s.level = level;
        EXPECT_TRUE(hasLineStarting(analysisLines(s), whyNoBank));
        EXPECT_FALSE(hasLineStarting(analysisLines(s), fallingTrend));
    }
    s.level = 3;
    EXPECT_TRUE(hasLineStarting(analysisLines(s), whyNoBank));
    EXPECT_TRUE(hasLineStarting(analysisLines(s), fallingTrend));
    s.bankMoney = 500;
    EXPECT_FALSE(hasLineStarting(analysisLines(s), whyNoBank));
    EXPECT_FALSE(hasLineStarting(analysisLines(s), fallingTrend));
}

class EndgameAnalysisClickTest : public testing::Test {
  protected:
    TempFolder folder;
    FakeWindow window;
    FakeRandom random;
    // This fixture passes ',' where the click fixture and the deposit test pass '.'.
    Ports ports = testing_ports::portsOf(window, random, ',');

    // Joins the contents of every state file in stateFileNames order, so one comparison shows
    // whether any file changed.
    std::string stateFiles() const {
        std::string all;
        for (const auto name : stateFileNames) {
            all += folder.read(name);
        }
        return all;
    }
    std::vector<std::string> click() {
        // Events are cleared first so each call returns only what that click produced.
        window.events.clear();
        printAnalysis(folder.store(), ports);
        return window.events;
    }
};

// A finished game whose results were not drawn up: three errors and three right decisions.
GameState gameWithoutRecordedTotals() {
    GameState s = finishedGame();
    s.spareCashBuys = 1;
    s.debtLimitRefusals = 1;
    s.firm(4).sharesHeld = 21;
    s.fridaySales = 2;
    s.timelyBankSales = 1;
    return s;
}

// With three errors, three right decisions and no bonus points, the total is 3 - 3 + 0 = 0.
const Lines countedTotals{"",
                          "Ошибки:              3 ",
                          "Прав. решения:  3 ",
                          "Поощрит. очки:  0 ",
                          "Всего:                 0 ",
                          ""};

TEST_F(EndgameAnalysisClickTest, ClickingTwicePrintsTheSameTextFromACleanForm) {
    GameState s = afterResults(2, 7);
    s.spareCashBuys = 2;
    saveState(folder.path(), s);
    const auto first = click();
    ASSERT_FALSE(first.empty());
    // The form is cleared before anything is printed, and a second click's events match the first
    // exactly, so nothing builds up from one click to the next.
    EXPECT_EQ(first.front(), "clear Form6");
    // The click prints exactly the lines analysisLines builds from the saved state.
    EXPECT_EQ(window.printed, analysisLines(s));
    EXPECT_EQ(click(), first);
    EXPECT_EQ(window.printed, analysisLines(s));
}

TEST_F(EndgameAnalysisClickTest, PrintsTheTotalsTheResultsRecorded) {
    GameState s = afterResults(5, 9);
    saveState(folder.path(), s);
    click();
    // The recorded totals, 5 and 9, are printed as they are, not recounted.
    EXPECT_TRUE(hasLineStarting(window.printed, "Ошибки:              5 "));
    EXPECT_TRUE(hasLineStarting(window.printed, "Прав. решения:  9 "));
}

TEST_F(EndgameAnalysisClickTest, WithoutRecordedTotalsCountsThemAndWritesNothing) {
    const GameState s = gameWithoutRecordedTotals();
    saveState(folder.path(), s);
    const std::string before = stateFiles();
    click();
    EXPECT_EQ(linesBetween(window.printed, "Вы набрали следующее число очков", farewell),
              countedTotals);
    // The totals counted for printing are never written back: every state file is unchanged.
    EXPECT_EQ(stateFiles(), before);
}

// The files hold both totals or neither; a state with only one of them counts both.
TEST(EndgameAnalysis, TotalsAreCountedUnlessBothWereRecorded) {
    GameState s = gameWithoutRecordedTotals();
    for (const auto& [errors, rightDecisions] :
         {std::pair{std::optional<Num>(7), std::optional<Num>()},
          std::pair{std::optional<Num>(), std::optional<Num>(8)}}) {
        // One recorded total without the other is ignored, and 3 and 3 are counted again instead
        // of the 7 or the 8.
        s.errorCount = errors;
        s.rightDecisionCount = rightDecisions;
        EXPECT_EQ(linesBetween(analysisLines(s), "Вы набрали следующее число очков", farewell),
                  countedTotals);
    }
}

TEST_F(EndgameAnalysisClickTest, MissingStateFilesAreReportedBeforeTheFormIsCleared) {
    // In an empty folder loading the state throws before any window event, so the form is never
    // cleared.
    EXPECT_THROW(click(), StateFileError);
    EXPECT_TRUE(window.events.empty());
}

}  // namespace
}  // namespace vekselgrad
