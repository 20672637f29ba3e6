#include "ui/history_chart.h"

#include <gtest/gtest.h>

#include <vector>

#include "setup_state.h"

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
    EXPECT_EQ(chart.assets.name, "Сумма авуаров");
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

}  // namespace
}  // namespace vekselgrad
