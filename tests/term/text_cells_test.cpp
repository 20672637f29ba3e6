// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/text_cells.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace vekselgrad::term {
namespace {

class TextCells : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { std::setlocale(LC_CTYPE, "C.UTF-8"); }
};

std::u32string blanks(std::size_t count) {
    return std::u32string(count, U' ');
}

TEST_F(TextCells, ReadsUtf8AndMarksEveryBrokenByteAlone) {
    EXPECT_EQ(characters("Скупка"), U"Скупка");
    EXPECT_EQ(characters("a\xD0"), U"a\uFFFD");  // cut short at the end
    EXPECT_EQ(characters("\xD0"
                         "a"),
              U"\uFFFDa");                                         // no continuation
    EXPECT_EQ(characters("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
    EXPECT_EQ(characters("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
    EXPECT_EQ(characters("\xEF\xBF\xBD"), U"\uFFFD");              // U+FFFD itself
    EXPECT_EQ(utf8(characters("Ёж 𝄞 €")), "Ёж 𝄞 €");
}

TEST_F(TextCells, CountsWideCharactersAsTwoColumnsAndCutsBeforeOneAcrossTheEdge) {
    EXPECT_EQ(columnsOf(U"руб."), 4);
    EXPECT_EQ(columnsOf(U"漢字"), 4);
    EXPECT_EQ(cutToColumns(U"a漢字", 4), U"a漢");
    EXPECT_EQ(cutToColumns(U"a漢字", 2), U"a");
    EXPECT_EQ(dropColumns(U"a漢字", 1), U"漢字");
    EXPECT_EQ(dropColumns(U"a漢字", 2), U"字");
    EXPECT_EQ(dropColumns(U"руб.", 9), U"");
    EXPECT_EQ(shownCharacter(U'\x07'), U'\uFFFD');
    EXPECT_EQ(shownCharacter(U'Ж'), U'Ж');
}

// The news lines are indented by dozens of blanks that the designed face draws narrow.
TEST_F(TextCells, FitsABoxByGivingUpBlanksBeforeWords) {
    const std::u32string news = blanks(60) + U"Успешное завершение выборов";
    EXPECT_EQ(fitToColumns(news, 78), blanks(51) + U"Успешное завершение выборов");
    EXPECT_EQ(fitToColumns(news, 100), news);
    const std::u32string effect = blanks(69) + U"Цены акций растут" + blanks(10);
    EXPECT_EQ(fitToColumns(effect, 78), blanks(51) + U"Цены акций растут" + blanks(10));
    // The longest run gives a blank first; of equal runs the first.
    EXPECT_EQ(fitToColumns(effect, 20), U" Цены акций растут  ");
    // A bankrupt firm: its padded name after the word.
    const std::u32string bankrupt = U"Обанкротилась " + blanks(31) + U"Газовая к.,СПб.";
    EXPECT_EQ(fitToColumns(bankrupt, 57), U"Обанкротилась " + blanks(28) + U"Газовая к.,СПб.");
    // Words keep one blank between them; then the text is cut.
    EXPECT_EQ(fitToColumns(U"Ваша   наличность:", 17), U"Ваша  наличность:");
    EXPECT_EQ(fitToColumns(U"Ваша   наличность:", 16), U"Ваша наличность:");
    EXPECT_EQ(fitToColumns(U"Ваша   наличность:", 10), U"Ваша налич");
    EXPECT_EQ(fitToColumns(blanks(10), 8), blanks(8));
}

TEST_F(TextCells, WrapsAtBlanksWithoutLosingAWord) {
    struct Case {
        std::u32string text;
        int columns;
        std::vector<std::u32string> lines;
    };
    for (const auto& [text, columns, lines] : std::vector<Case>{
             {U"Вы можете вкладывать в банк только прибыль.",
              20,
              {U"Вы можете вкладывать", U"в банк только", U"прибыль."}},
             {U"В  2  случаях", 20, {U"В  2  случаях"}},
             {U"Ваш результат!\nВаше имя:", 40, {U"Ваш результат!", U"Ваше имя:"}},
             {U"/очень/длинный/путь/к/файлу", 10, {U"/очень/дли", U"нный/путь/", U"к/файлу"}},
             {U"", 10, {U""}},
         }) {
        EXPECT_EQ(wrapToColumns(text, columns), lines) << utf8(text);
    }
}

}  // namespace
}  // namespace vekselgrad::term
