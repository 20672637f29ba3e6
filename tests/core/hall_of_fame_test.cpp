// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/hall_of_fame.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "endgame/hall_of_fame_file.h"
#include "endgame_state.h"
#include "faulty_folder.h"
#include "state/posix_state_folder.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

// An entry whose key tells it apart: one game a number.
HallOfFameEntry result(int level, double rating, int game, std::string name = "Аня") {
    // The rating sets both the profit (rating*10) and the assets (15000+rating*10). The key is the
    // game number as 16 hex digits, so equal game numbers mean the same game.
    char key[17];
    std::snprintf(key, sizeof key, "%016x", game);
    return {level, rating, rating * 10, 15000 + rating * 10, "12.12.2026", key, std::move(name)};
}

// Collects ratings in the order ofLevel returns them. The tests expect best first.
std::vector<double> ratingsOf(const HallOfFame& table, int level) {
    std::vector<double> ratings;
    for (const auto& entry : table.ofLevel(level)) {
        ratings.push_back(entry.rating);
    }
    return ratings;
}

std::vector<std::string> namesOf(const HallOfFame& table, int level) {
    std::vector<std::string> names;
    for (const auto& entry : table.ofLevel(level)) {
        names.push_back(entry.name);
    }
    return names;
}

TEST(HallOfFame, KeepsTheTenBestOfEachLevelAndTiesInTheOrderTheyCame) {
    HallOfFame table;
    const std::vector<double> ratings{40, 75, 10, 75, 60, 20, 90, 30, 5, 50};
    for (std::size_t i = 0; i < ratings.size(); ++i) {
        // Each result is checked without a name before it is admitted with one. Its key is the
        // same, so admissionOf and admit judge the same game.
        ASSERT_EQ(table.admissionOf(result(1, ratings[i], int(i))), Admission::enters);
        table.admit(result(1, ratings[i], int(i), "игрок " + std::to_string(i)));
    }
    // A level 2 entry must not take one of level 1's ten places.
    table.admit(result(2, 1, 100));
    EXPECT_EQ(ratingsOf(table, 1), (std::vector<double>{90, 75, 75, 60, 50, 40, 30, 20, 10, 5}));
    // Players 1 and 3 both have 75 and keep the order they came in.
    EXPECT_EQ(namesOf(table, 1)[1], "игрок 1");
    EXPECT_EQ(namesOf(table, 1)[2], "игрок 3");

    // A full level: a result equal to the tenth stays out, a better one pushes the tenth out.
    EXPECT_EQ(table.admissionOf(result(1, 5, 20)), Admission::tooLow);
    // 75 beats the tenth (5), so it enters after the two earlier 75s and pushes 5 out, leaving 10
    // last.
    EXPECT_EQ(table.admissionOf(result(1, 75, 21)), Admission::enters);
    table.admit(result(1, 75, 21, "третий с 75"));
    EXPECT_EQ(ratingsOf(table, 1), (std::vector<double>{90, 75, 75, 75, 60, 50, 40, 30, 20, 10}));
    EXPECT_EQ(namesOf(table, 1)[3], "третий с 75");
    EXPECT_EQ(ratingsOf(table, 2), std::vector<double>{1});
    // lastName follows the most recent admit, not the best entry.
    EXPECT_EQ(table.lastName(), "третий с 75");
}

// Even with the history filled above 15000, the entry shows profit 0 and assets 15000, so those
// two are not read from any history element.
TEST(HallOfFame, TheSameGameEntersOnceHoweverOftenItsResultsAreDrawnUp) {
    GameState game = finishedGame();
    for (std::size_t element = 1; element < historyLength; ++element) {
        game.assetHistory[element] = 15000 + double(element);
        game.indexHistory[element] = 175;
    }
    auto entry = finishedGameEntry(game);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->level, 1);
    EXPECT_EQ(entry->profit, 0);
    EXPECT_EQ(entry->totalAssets, 15000);
    HallOfFame table;
    table.admit(*entry);

    // The achievements button pressed again, and a click after the end that moves the prices:
    // the same course of the game, so the same game.
    GameState later = game;
    // These change the rating and the holdings but not the history, and the key still matches:
    // bestRating and prices are not part of the key.
    later.bestRating = 35;
    later.firm(1).price = 99;
    later.firm(1).sharesHeld = 10;
    const auto again = finishedGameEntry(later);
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(again->rating, entry->rating);
    EXPECT_EQ(table.admissionOf(*again), Admission::alreadyIn);

    // The fifteenth part is saved after the results have first been shown: the same game.
    GameState lastPartSaved = game;
    // Element 15 lies outside the key, whose input runs over elements 1 to 14, so saving it later
    // does not make a new game.
    lastPartSaved.indexHistory[15] = 180;
    EXPECT_EQ(table.admissionOf(*finishedGameEntry(lastPartSaved)), Admission::alreadyIn);

    GameState another = game;
    // Element 14 is inside the key, so one changed index value makes a different game that enters.
    another.indexHistory[14] = 176;
    EXPECT_EQ(table.admissionOf(*finishedGameEntry(another)), Admission::enters);

    // An empty value in either history, asset or index, means the game is unfinished and gives no
    // entry.
    GameState unfinished = game;
    unfinished.assetHistory[14] = Num::emptyValue();
    EXPECT_EQ(finishedGameEntry(unfinished), std::nullopt);
    GameState indexUnfinished = game;
    indexUnfinished.indexHistory[1] = Num::emptyValue();
    EXPECT_EQ(finishedGameEntry(indexUnfinished), std::nullopt);
}

// Keys are kept in the hall of fame's file: the same game must have the same key in every
// version of the program, or an old table would let it in twice.
TEST(HallOfFame, AGameKeepsItsKeyAndOnlyGamesOfTheThreeLevelsEnter) {
    GameState game = finishedGame();
    for (std::size_t element = 1; element < historyLength; ++element) {
        game.assetHistory[element] = 15000 + double(element) / 2;
        game.indexHistory[element] = 175 - double(element);
    }
    // FNV-1a of "1,174,173,…,161,15000.5,15001,…,15007": the level, the index and the assets.
    EXPECT_EQ(gameKey(game), "83c5d24fb6bc9422");
    // Only the whole levels 1, 2 and 3 give an entry; 0, 4 and 2.5 give none.
    for (const double level : {1.0, 2.0, 3.0, 0.0, 4.0, 2.5}) {
        game.level = level;
        const auto entry = finishedGameEntry(game);
        const bool entered = level == 1 || level == 2 || level == 3;
        ASSERT_EQ(entry.has_value(), entered) << level;
        if (entered) {
            EXPECT_EQ(entry->level, level);
        }
    }
    game.level = 1;
    // A cash value that is not finite also gives no entry, even with a valid level and history.
    game.cash = std::numeric_limits<double>::infinity();
    EXPECT_EQ(finishedGameEntry(game), std::nullopt);
}

// A name as typed and the name tidyPlayerName must make of it.
struct TypedName {
    std::string typed;
    std::string tidy;
};

class TidyNameTest : public ::testing::TestWithParam<TypedName> {};

TEST_P(TidyNameTest, NamesAreTidiedToOneLineOfThirtyCharacters) {
    EXPECT_EQ(tidyPlayerName(GetParam().typed), GetParam().tidy);
}

// The character is a string, so a two-byte letter such as Ж counts once per repeat while taking
// two bytes.
std::string repeated(std::string_view character, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += character;
    }
    return text;
}

// Blanks and tabs are dropped at the ends and between words, but no-break spaces between words
// stay. An empty or all-blank name becomes Игрок. In the broken sequences, a lead byte without
// enough continuation bytes is dropped, while a following byte that cannot continue it, such as A
// after \xd0, is kept.
INSTANTIATE_TEST_SUITE_P(
    Names, TidyNameTest,
    ::testing::Values(
        TypedName{"  Пётр\tПервый \n", "ПётрПервый"}, TypedName{"   ", "Игрок"},
        TypedName{"", "Игрок"}, TypedName{"\u00a0Анна\u00a0Мария\u00a0", "Анна\u00a0Мария"},
        // control characters of both sets go, the characters beside them stay
        TypedName{"a\x1f~\x7f b", "a~ b"}, TypedName{"А\u0080Б\u009fВ\u0085", "АБВ"},
        // two-, three- and four-byte characters are kept whole; a broken one is left out
        TypedName{"\u00df\u0800\uffff\U00010000\U0010ffff",
                  "\u00df\u0800\uffff\U00010000\U0010ffff"},
        TypedName{"a\xc1\xbf"
                  "b\xf5\x80\x80\x80"
                  "c",
                  "a"
                  "b"
                  "c"},
        TypedName{"a\xe2\x82"
                  "b",
                  "ab"},
        TypedName{"a\xd0\x41"
                  "b",
                  "aAb"},
        TypedName{"Ая\xd0", "Ая"}, TypedName{"a\xf0\x9f\x98", "a"},
        // thirty characters, counted as characters, and no blank left at the cut
        TypedName{repeated("Ж", 40) + "\xff", repeated("Ж", 30)},
        TypedName{repeated("ж", 29) + " конец", repeated("ж", 29)},
        TypedName{repeated("я", 30), repeated("я", 30)}));

// A round trip through text() and fromText keeps every entry, their levels and the last name, and
// writes the same text again.
TEST(HallOfFame, TheTextOfATableReadsBackToTheSameTable) {
    HallOfFame table;
    table.admit(result(3, -12, 1, "Минус"));
    table.admit(result(1, 250, 2, "Ольга Н."));
    const HallOfFame read = HallOfFame::fromText(table.text());
    EXPECT_EQ(read.text(), table.text());
    EXPECT_EQ(read.lastName(), "Ольга Н.");
    EXPECT_EQ(namesOf(read, 3), std::vector<std::string>{"Минус"});
}

struct DamagedText {
    std::string lines;  // after the heading and the last name
    std::string report;
};

class DamagedTableTest : public ::testing::TestWithParam<DamagedText> {};

const std::string tableStart = "vekselgrad hall of fame 1\nlast name\tАня\n";
// Fields in order: level, rating, profit, assets, date, key, name, split by tabs and ending in a
// newline.
const std::string goodLine = "1\t10\t100\t15100\t12.12.2026\t0000000000000001\tАня\n";

// fromText must throw DamagedHallOfFame with exactly the given report. Returning a table at all is
// a failure.
TEST_P(DamagedTableTest, ATextThatIsNoTableIsDamagedAndTheReportSaysWhere) {
    try {
        HallOfFame::fromText(tableStart + GetParam().lines);
        ADD_FAILURE() << "read as a table";
    } catch (const DamagedHallOfFame& damage) {
        EXPECT_EQ(std::string(damage.what()), GetParam().report);
    }
}

std::string tenEntriesOfLevel(int level) {
    std::string lines;
    for (int game = 1; game <= hallOfFamePlaces; ++game) {
        lines += std::to_string(level) + "\t" + std::to_string(100 - game) +
                 "\t1\t1\t01.01.2027\t00000000000000" + std::to_string(10 + game) + "\tБ\n";
    }
    return lines;
}

// The cases show the rules. There must be exactly 7 fields. The level must be 1 to 3. Rating,
// profit and assets must be whole numbers, with 1E999 rejected. The date must be dd.mm.yyyy in
// digits. The key must be 16 lowercase hex digits. The name must not start with a blank. A
// repeated key is rejected. An eleventh entry of one level is rejected. The last line must end in
// a newline.
INSTANTIATE_TEST_SUITE_P(
    Tables, DamagedTableTest,
    ::testing::Values(
        DamagedText{"1\t10\t100\t15100\t12.12.2026\t0000000000000001\n",
                    "строка 3: ожидалось 7 полей, а их 6"},
        DamagedText{goodLine + "1\t10\t100\t15100\t12.12.2026\t0000000000000002\tX\textra\n",
                    "строка 4: ожидалось 7 полей, а их 8"},
        DamagedText{"0\t10\t1\t1\t12.12.2026\t0000000000000002\tX\n",
                    "строка 3: уровень игры должен быть 1, 2 или 3"},
        DamagedText{"4\t10\t1\t1\t12.12.2026\t0000000000000002\tX\n",
                    "строка 3: уровень игры должен быть 1, 2 или 3"},
        DamagedText{"1.5\t10\t1\t1\t12.12.2026\t0000000000000002\tX\n",
                    "строка 3: вместо целого числа «1.5»"},
        DamagedText{"1\tмного\t1\t1\t12.12.2026\t0000000000000002\tX\n",
                    "строка 3: вместо целого числа «много»"},
        DamagedText{"1\t1\t1E999\t1\t12.12.2026\t0000000000000002\tX\n",
                    "строка 3: вместо целого числа «1E999»"},
        DamagedText{"1\t1\t1\t0.5\t12.12.2026\t0000000000000002\tX\n",
                    "строка 3: вместо целого числа «0.5»"},
        DamagedText{"1\t1\t1\t1\tx2.12.2026\t0000000000000002\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12.202\t0000000000000002\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12-12.2026\t0000000000000002\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12-2026\t0000000000000002\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12.2o26\t0000000000000002\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12.2026\t000000000000002\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12.2026\t000000000000000A\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12.2026\t000000000000000g\tX\n",
                    "строка 3: неверная дата или ключ игры"},
        DamagedText{"1\t1\t1\t1\t12.12.2026\t0000000000000002\t Х\n",
                    "строка 3: неверное имя игрока"},
        DamagedText{goodLine + goodLine, "строка 4: лишняя или повторная запись"},
        DamagedText{tenEntriesOfLevel(2) + "2\t89\t1\t1\t01.01.2027\t00000000000000ff\tВ\n",
                    "строка 13: лишняя или повторная запись"},
        DamagedText{goodLine.substr(0, goodLine.size() - 1), "файл оборван на последней строке"}));

TEST(HallOfFame, TheHeadingAndTheLastNameMustBeThere) {
    const std::string good = tableStart + goodLine;
    // The first line must be the exact heading. The second must be "last name" and a tab, and a
    // blank after the name is rejected.
    for (const auto& [text, report] : std::vector<std::pair<std::string, std::string>>{
             {"", "строка 1: это не таблица рекордов игры"},
             {"hello\n", "строка 1: это не таблица рекордов игры"},
             {"vekselgrad hall of fame 1\n", "строка 2: нет последнего имени игрока"},
             {"vekselgrad hall of fame 1\nlast name Аня\n",
              "строка 2: нет последнего имени игрока"},
             {"vekselgrad hall of fame 1\nlast name\tАня \n", "строка 2: неверное имя игрока"}}) {
        try {
            HallOfFame::fromText(text);
            ADD_FAILURE() << text;
        } catch (const DamagedHallOfFame& damage) {
            EXPECT_EQ(std::string(damage.what()), report) << text;
        }
    }
    // The edges of what a table may hold: levels 1 and 3, ten entries of a level, no last name.
    const HallOfFame edges =
        HallOfFame::fromText("vekselgrad hall of fame 1\nlast name\t\n" + tenEntriesOfLevel(3) +
                             "1\t-5\t0\t0\t31.12.2026\t0123456789abcdef\tЯ\n");
    // The last name may be empty, and one level may hold all ten places at once.
    EXPECT_EQ(ratingsOf(edges, 1), std::vector<double>{-5});
    EXPECT_EQ(ratingsOf(edges, 3).size(), 10U);
    EXPECT_EQ(edges.lastName(), "");
    // A well-formed text reads back to the very same bytes.
    EXPECT_EQ(HallOfFame::fromText(good).text(), good);
}

TEST(HallOfFameFile, ADamagedFileIsSetAsideReportedAndTheTableStartsAfresh) {
    TempFolder folder;
    // A folder with no table loads as an empty table and reports nothing.
    EXPECT_TRUE(loadHallOfFame(folder.path()).table.entries().empty());
    folder.write("HallOfFame.txt", "vekselgrad hall of fame 1\nбеспорядок\n");
    folder.write("HallOfFame.damaged.txt", "an earlier damaged table");

    // HallOfFame.damaged.txt is taken already, so the damaged table is moved to the next free
    // name, damaged-2. The earlier file is kept as it was.
    const LoadedHallOfFame loaded = admitToHallOfFame(folder.path(), result(2, 30, 7, "Вера"));
    EXPECT_NE(loaded.damageReport.find("повреждена"), std::string::npos);
    EXPECT_NE(loaded.damageReport.find("HallOfFame.damaged-2.txt"), std::string::npos);
    EXPECT_EQ(folder.read("HallOfFame.damaged-2.txt"), "vekselgrad hall of fame 1\nбеспорядок\n");
    EXPECT_EQ(folder.read("HallOfFame.damaged.txt"), "an earlier damaged table");

    // After the move, the saved table holds only the newly admitted entry and reads back with no
    // report.
    const LoadedHallOfFame reread = loadHallOfFame(folder.path());
    EXPECT_TRUE(reread.damageReport.empty());
    EXPECT_EQ(namesOf(reread.table, 2), std::vector<std::string>{"Вера"});
    // A save leaves no .new file behind.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "HallOfFame.txt.new"));
}

TEST(HallOfFameFile, AFolderInThePlaceOfTheTableIsNamedAndLeftAlone) {
    TempFolder folder;
    // A directory in the table's place must make loading and saving both throw a StateFileError
    // naming the path, and the directory must stay.
    std::filesystem::create_directory(folder.path() / "HallOfFame.txt");
    const std::string file = "«" + (folder.path() / "HallOfFame.txt").string() + "»";
    for (const auto& [what, gesture] : std::vector<std::pair<std::string, std::function<void()>>>{
             {"Не удалось прочитать", [&] { loadHallOfFame(folder.path()); }},
             {"Не удалось записать", [&] { saveHallOfFame(folder.path(), HallOfFame{}); }}}) {
        try {
            gesture();
            ADD_FAILURE() << what << ": no error";
        } catch (const StateFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      what + " файл " + file + ": это папка, а не файл.");
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "HallOfFame.txt"));
}

TEST(HallOfFameFile, ATableOverSixtyFourKilobytesIsDamagedWithoutBeingRead) {
    TempFolder folder;
    // With the heading the file is past 65536 bytes, so it is reported as damaged by its size
    // alone and loads as an empty table.
    folder.write("HallOfFame.txt", "vekselgrad hall of fame 1\n" + std::string(65536, 'x'));
    const LoadedHallOfFame loaded = loadHallOfFame(folder.path());
    EXPECT_NE(loaded.damageReport.find("(в ней больше 65536 байт)"), std::string::npos)
        << loaded.damageReport;
    EXPECT_TRUE(loaded.table.entries().empty());
}

TEST(HallOfFameFile, ANewTableLeftByACutOffSaveGivesWayToTheNextSave) {
    TempFolder folder;
    // A .new file left by an earlier save that was cut off must not block the next save, and must
    // be gone after it.
    folder.write("HallOfFame.txt.new", "half a table");
    admitToHallOfFame(folder.path(), result(1, 30, 7, "Вера"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "HallOfFame.txt.new"));
    EXPECT_EQ(namesOf(loadHallOfFame(folder.path()).table, 1), std::vector<std::string>{"Вера"});
}

TEST(HallOfFameFile, AFailedSaveIsReportedAndLeavesNoNewTableBehind) {
    using Step = testing_storage::FaultyFolder::Operation;
    // strerror depends on the platform, so the expected text is built from it rather than written
    // out.
    const std::string io = std::string("ошибка ввода-вывода (") + std::strerror(EIO) + ")";
    const struct {
        Step step;
        int error;
        std::string report;  // %F: the folder
        bool newTableInPlace;
    } cases[] = {
        {Step::write, ENOSPC, "Не удалось записать файл «%F/HallOfFame.txt»: нет места на диске.",
         false},
        {Step::write, EROFS,
         "Не удалось сохранить игру: диск с папкой «%F» доступен только для чтения.", false},
        {Step::replace, EIO, "Не удалось записать файл «%F/HallOfFame.txt»: " + io + ".", false},
        {Step::flush, EIO, "Не удалось записать файл «%F/HallOfFame.txt»: " + io + ".", true},
    };
    // The old table is saved first in each case. What stays on disk then shows whether the failed
    // save replaced it.
    HallOfFame oldTable;
    oldTable.admit(result(1, 10, 1, "Старый"));
    HallOfFame newTable = oldTable;
    newTable.admit(result(1, 20, 2, "Новый"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        TempFolder folder;
        saveHallOfFame(folder.path(), oldTable);
        // FaultyFolder fails the chosen step with the given errno. EROFS gets a message of its own
        // naming the folder.
        testing_storage::FaultyFolder failing(folder.path(), c.step, c.error);
        std::string report = c.report;
        // Puts the temporary folder's path where %F stands in the expected report.
        report.replace(report.find("%F"), 2, folder.path().string());
        try {
            saveHallOfFame(failing, newTable);
            ADD_FAILURE() << "not reported";
        } catch (const StateFileError& error) {
            EXPECT_EQ(std::string(error.what()), report);
        }
        // Whichever step fails, the .new file is gone afterwards.
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "HallOfFame.txt.new"));
        // A failed write or replace keeps the old table. A failed flush comes after the replace,
        // so the new table is already in place.
        EXPECT_EQ(folder.read("HallOfFame.txt"), (c.newTableInPlace ? newTable : oldTable).text());
    }
}

// If a damaged table cannot be renamed aside, loading throws the rename error and leaves the file
// unchanged, instead of starting a fresh table over it.
TEST(HallOfFameFile, ADamagedTableThatCannotBeSetAsideIsReported) {
    TempFolder folder;
    folder.write("HallOfFame.txt", "беспорядок\n");
    testing_storage::FaultyFolder failing(folder.path(),
                                          testing_storage::FaultyFolder::Operation::replace, EIO);
    try {
        loadHallOfFame(failing);
        ADD_FAILURE() << "not reported";
    } catch (const StateFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось переименовать файл «" + (folder.path() / "HallOfFame.txt").string() +
                      "»: ошибка ввода-вывода (" + std::strerror(EIO) + ").");
    }
    EXPECT_EQ(folder.read("HallOfFame.txt"), "беспорядок\n");
}

// A path whose last part is a regular file is reported against the table's path inside it.
TEST(HallOfFameFile, AFolderThatIsAFileIsNamed) {
    TempFolder folder;
    folder.write("file", "");
    try {
        saveHallOfFame(folder.path() / "file", HallOfFame{});
        ADD_FAILURE() << "not reported";
    } catch (const StateFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось записать файл «" +
                      (folder.path() / "file" / "HallOfFame.txt").string() +
                      "»: путь не ведёт к папке.");
    }
}

// The first save makes a file its owner can read. A later save through admitToHallOfFame keeps the
// 0640 mode set in between.
TEST(HallOfFameFile, ASaveKeepsThePermissionsTheTableHad) {
    TempFolder folder;
    const auto table = folder.path() / "HallOfFame.txt";
    saveHallOfFame(folder.path(), HallOfFame{});
    EXPECT_EQ(std::filesystem::status(table).permissions() & std::filesystem::perms::owner_read,
              std::filesystem::perms::owner_read);
    std::filesystem::permissions(table, std::filesystem::perms(0640));
    admitToHallOfFame(folder.path(), result(1, 30, 7));
    EXPECT_EQ(std::filesystem::status(table).permissions(), std::filesystem::perms(0640));
}

TEST(HallOfFameFile, AResultThatDoesNotEnterLeavesTheFileAsItWas) {
    TempFolder folder;
    admitToHallOfFame(folder.path(), result(1, 30, 7));
    const std::string before = folder.read("HallOfFame.txt");
    // Game 7 is already in, so its better rating of 99 is ignored. The table keeps 30 and the file
    // stays byte for byte the same.
    const LoadedHallOfFame again = admitToHallOfFame(folder.path(), result(1, 99, 7));
    EXPECT_EQ(ratingsOf(again.table, 1), std::vector<double>{30});
    EXPECT_EQ(folder.read("HallOfFame.txt"), before);
}

}  // namespace
}  // namespace vekselgrad
