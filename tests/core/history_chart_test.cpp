// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/history_chart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "setup_state.h"
#include "ui/history_table.h"

namespace vekselgrad {
namespace {

using testing_state::setupState;

// The assets and the stock index at the end of each part of a whole game at level 1.
constexpr std::array<double, historyLength> playedAssets{15000, 15090, 15477, 15862, 16159,
                                                         16612, 16672, 18039, 18191, 20034,
                                                         18954, 18179, 17679, 19444, 20105};
constexpr std::array<double, historyLength> playedIndex{166, 175, 185, 200, 203, 190, 191, 196,
                                                        203, 231, 221, 220, 216, 255, 256};

GameState playedParts(int parts) {
    GameState s = setupState();
    for (int part = 1; part <= parts; ++part) {
        const auto element = static_cast<std::size_t>(part);
        s.assetHistory[element] = playedAssets[element - 1];
        s.indexHistory[element] = playedIndex[element - 1];
    }
    s.historyIndex = parts + 1;
    return s;
}

std::vector<std::optional<double>> pointsOf(const ChartSeries& series) {
    return {series.points.begin(), series.points.end()};
}

TEST(HistoryChart, BeforeAnyPartEveryPlaceIsEmptyAndTheScalesHoldTheStartingValues) {
    const HistoryChart chart = historyChart(setupState());
    EXPECT_EQ(chart.partsPlayed, 0);
    EXPECT_EQ(pointsOf(chart.assets), std::vector<std::optional<double>>(historyLength));
    EXPECT_EQ(pointsOf(chart.index), std::vector<std::optional<double>>(historyLength));
    EXPECT_EQ(chart.note, "Ни одна часть игры ещё не сыграна");
    EXPECT_EQ(chart.assets.scale.labels,
              (std::vector<std::string>{"14\u00A0000", "15\u00A0000", "16\u00A0000"}));
    EXPECT_EQ(chart.index.scale.marks, (std::vector<double>{160, 170, 180, 190}));
}

TEST(HistoryChart, AWholeGameHasFifteenPointsOnRoundScales) {
    const HistoryChart chart = historyChart(playedParts(15));
    EXPECT_EQ(chart.partsPlayed, 15);
    EXPECT_TRUE(chart.note.empty());
    for (std::size_t i = 0; i < historyLength; ++i) {
        EXPECT_EQ(chart.assets.points[i], playedAssets[i]) << "part " << i + 1;
        EXPECT_EQ(chart.index.points[i], playedIndex[i]) << "part " << i + 1;
    }
    EXPECT_EQ(chart.assets.scale.marks, (std::vector<double>{14000, 16000, 18000, 20000, 22000}));
    EXPECT_EQ(chart.assets.scale.labels.back(), "22\u00A0000");
    EXPECT_EQ(chart.index.scale.marks, (std::vector<double>{160, 180, 200, 220, 240, 260}));
    EXPECT_DOUBLE_EQ(chart.assets.scale.heightOf(18000), 0.5);
    // What the chart plots: the assets recorded at the end of each part, before the results'
    // taxes and interest, which the results form's "Сумма авуаров" counts.
    EXPECT_EQ(chart.assets.name, "Наличные + банк + акции");
    EXPECT_EQ(chart.index.name, "Индекс акций");
    EXPECT_EQ(chart.dayLabels.back(), "День 5");
    EXPECT_EQ(chart.partLabels[14], "3");
    EXPECT_DOUBLE_EQ(HistoryChart::acrossOf(1), 0.5 / 15);
}

TEST(HistoryChart, PartsNotReachedStayEmptyEvenBesideARecordedZero) {
    GameState s = playedParts(4);
    s.assetHistory[3] = 0;  // a player who lost everything by the end of part 3
    const HistoryChart chart = historyChart(s);
    EXPECT_EQ(chart.partsPlayed, 4);
    EXPECT_EQ(chart.assets.points[2], 0.0);
    EXPECT_EQ(chart.assets.points[4], std::nullopt);
    EXPECT_EQ(chart.index.points[14], std::nullopt);
    EXPECT_EQ(chart.assets.scale.low, 0);
}

TEST(HistoryChart, ExtremeRecordedValuesGiveAFewMarksAndNoEndlessScale) {
    for (const double extreme : {1e17, -1e300, 1e308}) {
        GameState s = playedParts(2);
        s.assetHistory[2] = extreme;
        const HistoryChart chart = historyChart(s);
        EXPECT_GE(chart.assets.scale.marks.size(), 2U) << extreme;
        EXPECT_LE(chart.assets.scale.marks.size(), 13U) << extreme;
    }
}

// A scale from a level and the values recorded in the first parts: its round marks and their
// labels, thousands set apart by a no-break space.
struct ScaleCase {
    const char* name;
    double level;
    std::vector<double> assets;  // parts 1, 2, ...
    std::vector<double> marks;
    std::vector<std::string> labels;
};

class AssetScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AssetScaleTest, HoldsTheStartAndEveryValueBetweenRoundMarks) {
    const ScaleCase& c = GetParam();
    GameState s = setupState();
    s.level = c.level;
    for (std::size_t part = 1; part <= c.assets.size(); ++part) {
        s.assetHistory[part] = c.assets[part - 1];
    }
    const HistoryChart chart = historyChart(s);
    EXPECT_EQ(chart.assets.scale.marks, c.marks);
    EXPECT_EQ(chart.assets.scale.labels, c.labels);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, AssetScaleTest,
    ::testing::Values(
        // A flat line: a step of a twentieth of the value, rounded up to 1, 2 or 5 x 10^n.
        ScaleCase{"FlatAtTheStart",
                  1,
                  {15000, 15000},
                  {14000, 15000, 16000},
                  {"14\u00A0000", "15\u00A0000", "16\u00A0000"}},
        ScaleCase{"LevelTwoStartsAtHalf",
                  2,
                  {},
                  {7000, 7500, 8000},
                  {"7\u00A0000", "7\u00A0500", "8\u00A0000"}},
        ScaleCase{"LevelOutOfRangeStartsAtTheWholeCapital",
                  7,
                  {},
                  {14000, 15000, 16000},
                  {"14\u00A0000", "15\u00A0000", "16\u00A0000"}},
        // Into debt: a span of 7 500 gives steps of 2 000 from below the lowest value.
        ScaleCase{"IntoDebt",
                  3,
                  {4000, -2500},
                  {-4000, -2000, 0, 2000, 4000, 6000},
                  {"-4\u00A0000", "-2\u00A0000", "0", "2\u00A0000", "4\u00A0000", "6\u00A0000"}},
        // About five steps over the span: 6 000 in steps of 2 000, not 1 000.
        ScaleCase{"AboutFiveSteps",
                  3,
                  {11000},
                  {4000, 6000, 8000, 10000, 12000},
                  {"4\u00A0000", "6\u00A0000", "8\u00A0000", "10\u00A0000", "12\u00A0000"}},
        ScaleCase{"DownToNothing",
                  3,
                  {900, 1000},
                  {0, 1000, 2000, 3000, 4000, 5000},
                  {"0", "1\u00A0000", "2\u00A0000", "3\u00A0000", "4\u00A0000", "5\u00A0000"}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(HistoryChart, ValuesThatAreNoNumberAreLeftOutOfTheLine) {
    GameState s = playedParts(4);
    s.assetHistory[2] = std::numeric_limits<double>::infinity();
    s.indexHistory[3] = std::nan("");
    const HistoryChart chart = historyChart(s);
    EXPECT_EQ(chart.partsPlayed, 3);
    EXPECT_EQ(chart.assets.points[1], std::nullopt);
    EXPECT_EQ(chart.index.points[2], std::nullopt);
    EXPECT_EQ(chart.index.points[3], playedIndex[3]);
    EXPECT_EQ(chart.index.scale.labels,
              (std::vector<std::string>{"160", "170", "180", "190", "200"}));
    EXPECT_EQ(chart.assets.unit, "руб.");
    EXPECT_EQ(chart.index.unit, "");
    EXPECT_EQ(chart.title, "История игры");
    const std::array<std::string, historyLength> parts{"1", "2", "3", "1", "2", "3", "1", "2",
                                                       "3", "1", "2", "3", "1", "2", "3"};
    EXPECT_EQ(chart.partLabels, parts);
    EXPECT_EQ(chart.dayLabels.front(), "День 1");
}

// The table a reader gets in place of the chart: the parts played, each with its day and part,
// the numbers as the scales write them.
// A median path has a point at every part of the week, played or not, and takes the assets'
// scale, which holds both lines: here the path runs below the player's lowest value and above
// the highest.
TEST(HistoryChart, AMedianPathStandsBesideTheAssetsOnTheirScale) {
    MedianPath path{"Медиана", {}};
    for (std::size_t part = 0; part < historyLength; ++part) {
        path.assets[part] = 12000 + 1000.0 * static_cast<double>(part);
    }
    const HistoryChart alone = historyChart(playedParts(4));
    const HistoryChart chart = historyChart(playedParts(4), path);
    EXPECT_FALSE(alone.medianPath);
    ASSERT_TRUE(chart.medianPath);
    EXPECT_EQ(chart.medianPath->name, "Медиана");
    EXPECT_EQ(chart.medianPath->unit, chart.assets.unit);
    for (std::size_t part = 0; part < historyLength; ++part) {
        EXPECT_EQ(chart.medianPath->points[part], path.assets[part]) << "part " << part + 1;
    }
    EXPECT_EQ(pointsOf(chart.assets), pointsOf(alone.assets));
    EXPECT_LE(chart.assets.scale.low, 12000);
    EXPECT_GE(chart.assets.scale.high, 26000);
    EXPECT_EQ(chart.medianPath->scale.marks, chart.assets.scale.marks);
    EXPECT_GT(alone.assets.scale.low, 12000);
}

TEST(HistoryTable, HasARowForEachPartPlayed) {
    const HistoryTable none = historyTable(historyChart(setupState()));
    EXPECT_EQ(none.heads, (std::array<std::string, 4>{
                              "День", "Часть", "Наличные + банк + акции, руб.", "Индекс акций"}));
    EXPECT_TRUE(none.rows.empty());

    const HistoryTable four = historyTable(historyChart(playedParts(4)));
    ASSERT_EQ(four.rows.size(), 4U);
    EXPECT_EQ(four.rows[0], (std::array<std::string, 4>{"День 1", "1", "15\u00A0000", "166"}));
    EXPECT_EQ(four.rows[3], (std::array<std::string, 4>{"День 2", "1", "15\u00A0862", "200"}));
}

}  // namespace
}  // namespace vekselgrad
