// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Where a rating stands among a computer player's games, and the table's text that says it.
#include <gtest/gtest.h>

#include "players/result_standing.h"
#include "players/standing_table.h"
#include "session/saved_history.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// Percentile p of the ratings is p itself: 0, 1, ..., 100.
PlayerStanding evenRow() {
    PlayerStanding row{StrategyKind::cautious, 1, 101, {}, {}};
    for (std::size_t p = 0; p < row.ratings.size(); ++p) {
        row.ratings[p] = static_cast<double>(p);
    }
    return row;
}

TEST(ResultStanding, PercentBeatenIsTheHighestPercentileBelowTheRating) {
    const PlayerStanding row = evenRow();
    const struct {
        double rating;
        int beaten;
    } cases[] = {{-50, 0}, {0, 0}, {0.5, 0}, {1, 0}, {1.5, 1}, {87.5, 87}, {100, 99}, {250, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(percentBeaten(row, c.rating), c.beaten) << c.rating;
    }
}

TEST(ResultStanding, SaysItInTheGamesWordsInEitherLanguage) {
    EXPECT_EQ(standingText(StrategyKind::cautious, 87),
              "лучше, чем у 87 % партий осторожного игрока");
    speak("en");
    EXPECT_EQ(standingText(StrategyKind::best, 5),
              "better than 5 % of the strongest player's games");
    speak("ru");
}

TEST(StandingTable, ATableReadsBackFromItsTextAndABrokenLineIsRefused) {
    const PlayerStanding row = evenRow();
    const std::string text = standingTableText(std::vector{row});
    const auto read = readStandingTable(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ((*read)[0].ratings, row.ratings);
    EXPECT_EQ(standingTableText(*read), text);
    for (const std::string broken :
         {"4,best,10,rating,1\n", "1,nobody,10,rating,1\n", "1,best,10,rating,1,2\n",
          "1,best,10,height,1\n", "1,best,ten,rating\n"}) {
        EXPECT_FALSE(readStandingTable(broken)) << broken;
    }
}

// The history chart's median path is the strongest player's row at the game's level; a state
// without a level has none.
TEST(StandingTable, TheStrongestPlayersPathIsTheRowOfTheGamesLevel) {
    GameState state;
    EXPECT_FALSE(strongestPlayersPath(state));
    for (const int level : {1, 2, 3}) {
        state.level = level;
        const auto path = strongestPlayersPath(state);
        ASSERT_TRUE(path) << level;
        EXPECT_EQ(path->name, "Медиана партий сильнейшего игрока");
        EXPECT_EQ(path->assets, playerStanding(StrategyKind::best, level)->medianAssets) << level;
    }
}

}  // namespace
}  // namespace vekselgrad
