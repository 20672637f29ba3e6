// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "text/words.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "text/rules.h"

namespace vekselgrad {
namespace {

// Speaks a language for the length of a test, then Russian again.
class Speaking {
  public:
    // Switches the spoken language on construction; copying is deleted so that each switch is
    // undone by one destructor only.
    explicit Speaking(std::string_view code) { speak(code); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
    // Returns to Russian rather than to the language spoken before, so a nested object leaves
    // Russian in force once the inner one ends.
    ~Speaking() { speak("ru"); }
};

TEST(Words, RussianIsTheSourceItselfAndTheDefault) {
    const std::string_view text = "Сколько будем продавать?";
    EXPECT_EQ(tr(text).data(), text.data());  // the very text of the source, not a copy
    EXPECT_EQ(spokenLanguage(), "ru");
    // An unknown code such as "xx" leaves Russian spoken, and the source text still comes back as
    // it stands.
    Speaking unknown("xx");
    EXPECT_EQ(spokenLanguage(), "ru");
    EXPECT_EQ(tr(text), text);
}

TEST(Words, EnglishTranslatesAndLeavesAnUnknownTextAsItIs) {
    Speaking english("en");
    EXPECT_EQ(tr("Сколько будем продавать?"), "How many shall we sell?");
    // A text without a catalogue entry comes back unchanged, and so does one asked for with trc
    // under a context the catalogue lacks.
    EXPECT_EQ(tr("Текст, которого нет в каталоге"), "Текст, которого нет в каталоге");
    EXPECT_EQ(trc("no such context", "Скупка"), "Скупка");
}

TEST(Words, FillPutsTheValuesWhereTheTranslationWantsThem) {
    // Placeholders are %N$s with N counting values from 1, so a value may appear twice or out of
    // order, and %% gives one percent sign: "%2$s before %1$s" with {"one", "two"} gives "two
    // before one".
    EXPECT_EQ(fill("%1$s и %2$s", {"первое", "второе"}), "первое и второе");
    EXPECT_EQ(fill("%2$s before %1$s", {"one", "two"}), "two before one");
    EXPECT_EQ(fill("%1$s and %1$s again", {"x"}), "x and x again");
    EXPECT_EQ(fill("100%% of %1$s", {"it"}), "100% of it");
    // A value is put in as it stands, even when it looks like a placeholder.
    EXPECT_EQ(fill("answer: %1$s", {"%2$s"}), "answer: %2$s");
    // A placeholder without a value, and a lone percent sign, stay as written.
    EXPECT_EQ(fill("%3$s %", {"a"}), "%3$s %");
}

TEST(Words, PluralFormsFollowEachLanguagesRule) {
    // Neither argument is the form "значения", yet 2, 4, 22 and 122 expect it, so the Russian
    // plural is not chosen from the two arguments alone.
    const auto values = [](long long n) {
        return fill(trn("в нём %1$s значение вместо %2$s", "в нём %1$s значений вместо %2$s", n),
                    {std::to_string(n), "20"});
    };
    // Russian takes one form for 1, 21 and 1001, another for 2–4, 22 and 122, and a third for 0,
    // 5, 11, 12 and 111; English is singular for 1 only, so 21 reads "values".
    const struct {
        long long count;
        const char* russian;
        const char* english;
    } cases[] = {
        {0, "в нём 0 значений вместо 20", "it holds 0 values instead of 20"},
        {1, "в нём 1 значение вместо 20", "it holds 1 value instead of 20"},
        {2, "в нём 2 значения вместо 20", "it holds 2 values instead of 20"},
        {4, "в нём 4 значения вместо 20", "it holds 4 values instead of 20"},
        {5, "в нём 5 значений вместо 20", "it holds 5 values instead of 20"},
        {11, "в нём 11 значений вместо 20", "it holds 11 values instead of 20"},
        {12, "в нём 12 значений вместо 20", "it holds 12 values instead of 20"},
        {21, "в нём 21 значение вместо 20", "it holds 21 values instead of 20"},
        {22, "в нём 22 значения вместо 20", "it holds 22 values instead of 20"},
        {111, "в нём 111 значений вместо 20", "it holds 111 values instead of 20"},
        {122, "в нём 122 значения вместо 20", "it holds 122 values instead of 20"},
        {1001, "в нём 1001 значение вместо 20", "it holds 1001 values instead of 20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(values(c.count), c.russian);
        // Scoped to one iteration: its destructor restores Russian before the next case's Russian
        // check.
        Speaking english("en");
        EXPECT_EQ(values(c.count), c.english);
    }
}

TEST(Words, TheSystemsPreferencesChooseTheLanguageRussianWhenInDoubt) {
    // The first supported language of the list wins, case and any region or encoding aside:
    // "de:fr:en_US" gives English and "uk:ru:en" Russian; C, POSIX, an empty list and a list of
    // unsupported languages give Russian.
    const struct {
        const char* preferences;
        const char* language;
    } cases[] = {
        {"en_GB.UTF-8", "en"}, {"en-US", "en"},       {"EN", "en"},    {"de:fr:en_US", "en"},
        {"en-US,ru", "en"},    {"ru_RU.UTF-8", "ru"}, {"de_DE", "ru"}, {"C", "ru"},
        {"C.UTF-8", "ru"},     {"POSIX", "ru"},       {"", "ru"},      {"uk:ru:en", "ru"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(languageOf(c.preferences), c.language) << c.preferences;
    }
}

// The environment as gettext reads it; each variable set or unset for the length of a case.
TEST(Words, TheEnvironmentsLanguageIsReadAsGettextReadsIt) {
    const struct {
        const char* language;  // LANGUAGE
        const char* all;       // LC_ALL
        const char* messages;  // LC_MESSAGES
        const char* lang;      // LANG
        const char* chosen;
    } cases[] = {
        {"", "", "", "en_US.UTF-8", "en"},
        {"", "", "ru_RU.UTF-8", "en_US.UTF-8", "ru"},  // LC_MESSAGES before LANG
        {"", "en_GB.UTF-8", "ru_RU.UTF-8", "", "en"},  // LC_ALL before both
        {"de:en", "", "", "de_DE.UTF-8", "en"},        // the first spoken language of the list
        {"en", "", "", "C", "ru"},                     // LANGUAGE counts for nothing under C
        {"", "", "", "", "ru"},
        {"", "", "", "fr_FR.UTF-8", "ru"},
    };
    // The four variables are saved first, with wasSet telling an unset variable from one set to
    // empty, so the restore can unset it rather than set it to an empty string.
    const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::string saved[4];
    bool wasSet[4];
    for (int i = 0; i < 4; ++i) {
        const char* value = std::getenv(names[i]);
        wasSet[i] = value != nullptr;
        saved[i] = value == nullptr ? "" : value;
    }
    for (const auto& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        for (int i = 0; i < 4; ++i) {
            // An empty field in a case means the variable is unset, not set to an empty value.
            if (*values[i] == '\0') {
                unsetenv(names[i]);
            } else {
                setenv(names[i], values[i], 1);
            }
        }
        EXPECT_EQ(languageOfEnvironment(), c.chosen)
            << c.language << " | " << c.all << " | " << c.messages << " | " << c.lang;
    }
    // The checks are EXPECTs, which do not leave the test, so this restore runs even when a case
    // fails.
    for (int i = 0; i < 4; ++i) {
        if (wasSet[i]) {
            setenv(names[i], saved[i].c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

TEST(Words, SpokenLanguagesNameThemselvesRussianFirst) {
    const auto languages = spokenLanguages();
    ASSERT_GE(languages.size(), 2u);
    EXPECT_EQ(languages[0].code, "ru");
    EXPECT_EQ(languages[0].name, "Русский");
    EXPECT_EQ(languages[1].code, "en");
    EXPECT_EQ(languages[1].name, "English");
}

TEST(Words, AStoredTextKeepsItsPlaceAndLengthInAnotherLanguage) {
    // 46 characters in all: 31 blanks, the 11-character name and 4 blanks.
    const std::string stored = std::string(31, ' ') + "Руссо-балт." + std::string(4, ' ');
    EXPECT_EQ(shownWithBlanks(stored), stored);
    Speaking english("en");
    const std::string shown = shownWithBlanks(stored);
    // "Руссо-балт." (11 characters) and "Russo-Balt" (10): the middle stays where it was.
    EXPECT_EQ(shown, std::string(31, ' ') + "Russo-Balt" + std::string(5, ' '));
    // Character counts, not byte sizes: a Cyrillic letter takes two bytes in UTF-8 and a Latin
    // letter one, so the sizes differ while both counts stay at 46.
    EXPECT_EQ(charactersOf(shown), charactersOf(stored));
    // A caption that the catalogue holds with its blanks is shown as translated.
    EXPECT_EQ(shownWithBlanks("                  Эффект"), "                  Effect");
    // Blanks alone, and a text the catalogue does not hold, stay as they are.
    EXPECT_EQ(shownWithBlanks("   "), "   ");
    EXPECT_EQ(shownWithBlanks("  Нет такого  "), "  Нет такого  ");
}

TEST(Words, TheRulesAreShownInTheLanguageSpoken) {
    const auto russian = rulesOfTheGame();
    ASSERT_FALSE(russian.empty());
    EXPECT_EQ(russian.front().kind, RulesBlock::Kind::title);
    EXPECT_EQ(russian.front().text, "Правила игры");
    Speaking speakingEnglish("en");
    const auto english = rulesOfTheGame();
    // Equal sizes let the blocks be compared by index, and each translated block must differ from
    // its Russian one, so a block left in Russian fails with its text.
    ASSERT_EQ(english.size(), russian.size());
    EXPECT_EQ(english.front().text, "Rules of the game");
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_NE(english[i].text, russian[i].text) << "untranslated: " << russian[i].text;
    }
}

TEST(Words, TheRulesAsTextAreWrappedAtTheWidthGiven) {
    const std::string text = rulesAsText(40);
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        const auto end = text.find('\n', lineStart);
        const std::string_view line(text.data() + lineStart, end - lineStart);
        // Measured in characters, since a byte count would overstate a Cyrillic line.
        EXPECT_LE(charactersOf(line), 40u) << line;
        lineStart = end + 1;
    }
    // The 12-character title is underlined by 12 equals signs.
    EXPECT_TRUE(text.starts_with("Правила игры\n============\n"));
    EXPECT_NE(text.find("\n  - «Скупка»"), std::string::npos);
}

}  // namespace
}  // namespace vekselgrad
