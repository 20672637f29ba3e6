#include "endgame/hall_of_fame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "endgame/hall_of_fame_file.h"
#include "endgame_state.h"
#include "state/state_files.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

// An entry whose key tells it apart: one game a number.
HallOfFameEntry result(int level, double rating, int game, std::string name = "Аня") {
    char key[17];
    std::snprintf(key, sizeof key, "%016x", game);
    return {level, rating, rating * 10, 15000 + rating * 10, "12.12.2026", key, std::move(name)};
}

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
        ASSERT_EQ(table.admissionOf(result(1, ratings[i], int(i))), Admission::enters);
        table.admit(result(1, ratings[i], int(i), "игрок " + std::to_string(i)));
    }
    table.admit(result(2, 1, 100));
    EXPECT_EQ(ratingsOf(table, 1), (std::vector<double>{90, 75, 75, 60, 50, 40, 30, 20, 10, 5}));
    EXPECT_EQ(namesOf(table, 1)[1], "игрок 1");
    EXPECT_EQ(namesOf(table, 1)[2], "игрок 3");

    // A full level: a result equal to the tenth stays out, a better one pushes the tenth out.
    EXPECT_EQ(table.admissionOf(result(1, 5, 20)), Admission::tooLow);
    EXPECT_EQ(table.admissionOf(result(1, 75, 21)), Admission::enters);
    table.admit(result(1, 75, 21, "третий с 75"));
    EXPECT_EQ(ratingsOf(table, 1), (std::vector<double>{90, 75, 75, 75, 60, 50, 40, 30, 20, 10}));
    EXPECT_EQ(namesOf(table, 1)[3], "третий с 75");
    EXPECT_EQ(ratingsOf(table, 2), std::vector<double>{1});
    EXPECT_EQ(table.lastName(), "третий с 75");
}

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
    later.bestRating = 35;
    later.firm(1).price = 99;
    later.firm(1).sharesHeld = 10;
    const auto again = finishedGameEntry(later);
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(again->rating, entry->rating);
    EXPECT_EQ(table.admissionOf(*again), Admission::alreadyIn);

    // The fifteenth part is saved after the results have first been shown: the same game.
    GameState lastPartSaved = game;
    lastPartSaved.indexHistory[15] = 180;
    EXPECT_EQ(table.admissionOf(*finishedGameEntry(lastPartSaved)), Admission::alreadyIn);

    GameState another = game;
    another.indexHistory[14] = 176;
    EXPECT_EQ(table.admissionOf(*finishedGameEntry(another)), Admission::enters);

    GameState unfinished = game;
    unfinished.assetHistory[14] = Num::emptyValue();
    EXPECT_EQ(finishedGameEntry(unfinished), std::nullopt);
}

TEST(HallOfFame, NamesAreTidiedToOneLineOfThirtyCharacters) {
    EXPECT_EQ(tidyPlayerName("  Пётр\tПервый \n"), "ПётрПервый");
    EXPECT_EQ(tidyPlayerName("   "), "Игрок");
    std::string long40;
    for (int i = 0; i < 40; ++i) {
        long40 += "Ж";
    }
    EXPECT_EQ(tidyPlayerName(long40 + "\xff"), long40.substr(0, 60));
    EXPECT_EQ(tidyPlayerName("Ая\xd0"), "Ая");
    EXPECT_EQ(tidyPlayerName("Анна\u00a0Мария\u009f\u0085"), "Анна\u00a0Мария");
}

TEST(HallOfFame, TheTextOfATableReadsBackToTheSameTable) {
    HallOfFame table;
    table.admit(result(3, -12, 1, "Минус"));
    table.admit(result(1, 250, 2, "Ольга Н."));
    const HallOfFame read = HallOfFame::fromText(table.text());
    EXPECT_EQ(read.text(), table.text());
    EXPECT_EQ(read.lastName(), "Ольга Н.");
    EXPECT_EQ(namesOf(read, 3), std::vector<std::string>{"Минус"});
}

TEST(HallOfFame, ATextThatIsNoTableIsDamaged) {
    HallOfFame table;
    table.admit(result(1, 10, 1));
    const std::string good = table.text();
    std::string twice = good + good.substr(good.find("1\t10"));
    for (const std::string& text :
         {std::string(), std::string("hello\n"), good.substr(0, good.size() - 1), twice,
          good + "4\t1\t1\t1\t12.12.2026\t0000000000000001\tX\n",
          good + "1\tмного\t1\t1\t12.12.2026\t0000000000000002\tX\n",
          good + "1\t1\t1\t1\t12.12.2026\t0000000000000003\tX\textra\n"}) {
        EXPECT_THROW(HallOfFame::fromText(text), DamagedHallOfFame) << text;
    }
}

TEST(HallOfFameFile, ADamagedFileIsSetAsideReportedAndTheTableStartsAfresh) {
    TempFolder folder;
    EXPECT_TRUE(loadHallOfFame(folder.path()).table.entries().empty());
    folder.write("HallOfFame.txt", "vekselgrad hall of fame 1\nбеспорядок\n");
    folder.write("HallOfFame.damaged.txt", "an earlier damaged table");

    const LoadedHallOfFame loaded = admitToHallOfFame(folder.path(), result(2, 30, 7, "Вера"));
    EXPECT_NE(loaded.damageReport.find("повреждена"), std::string::npos);
    EXPECT_NE(loaded.damageReport.find("HallOfFame.damaged-2.txt"), std::string::npos);
    EXPECT_EQ(folder.read("HallOfFame.damaged-2.txt"), "vekselgrad hall of fame 1\nбеспорядок\n");
    EXPECT_EQ(folder.read("HallOfFame.damaged.txt"), "an earlier damaged table");

    const LoadedHallOfFame reread = loadHallOfFame(folder.path());
    EXPECT_TRUE(reread.damageReport.empty());
    EXPECT_EQ(namesOf(reread.table, 2), std::vector<std::string>{"Вера"});
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "HallOfFame.txt.new"));
}

TEST(HallOfFameFile, AFolderInThePlaceOfTheTableIsNamedAndLeftAlone) {
    TempFolder folder;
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

TEST(HallOfFameFile, AResultThatDoesNotEnterLeavesTheFileAsItWas) {
    TempFolder folder;
    admitToHallOfFame(folder.path(), result(1, 30, 7));
    const std::string before = folder.read("HallOfFame.txt");
    const LoadedHallOfFame again = admitToHallOfFame(folder.path(), result(1, 99, 7));
    EXPECT_EQ(ratingsOf(again.table, 1), std::vector<double>{30});
    EXPECT_EQ(folder.read("HallOfFame.txt"), before);
}

}  // namespace
}  // namespace vekselgrad
