// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "state/game_state.h"

// The history of a game as a chart: the player's assets and the stock index at the end of each
// part played, with a scale of its own for each, as every front end draws it. A part not yet
// played is an empty place on the chart, never a zero.
namespace vekselgrad {

// One vertical scale: the values from `low` (the bottom of the plot) to `high` (its top), with
// marks at round values and their labels.
struct ChartScale {
    double low = 0;
    double high = 1;
    std::vector<double> marks;
    std::vector<std::string> labels;  // one a mark

    // Where a value stands on the scale: 0 at the bottom, 1 at the top.
    double heightOf(double value) const { return (value - low) / (high - low); }
};

struct ChartSeries {
    std::string name;
    std::string unit;
    // The value recorded at the end of each of the 15 parts; nothing for a part not played.
    std::array<std::optional<double>, historyLength> points;
    ChartScale scale;
};

struct HistoryChart {
    std::string title;
    ChartSeries assets;  // drawn against the left scale
    ChartSeries index;   // drawn against the right scale
    // The median path of a computer player's assets through the whole week, beside the
    // player's own and against the same scale (its scale is the assets'), where there is one.
    std::optional<ChartSeries> medianPath;
    // Under each of the 15 places, the part of the day ("1" .. "3"); under each group of three
    // the day ("Пн" .. "Пт").
    std::array<std::string, historyLength> partLabels;
    std::array<std::string, historyLength / 3> dayLabels;
    int partsPlayed = 0;
    std::string note;  // what the chart says when no part has been played yet, else empty

    // Where the place of part 1..15 stands across the plot: 0 at the left, 1 at the right.
    static double acrossOf(int part) { return (part - 0.5) / historyLength; }
};

// Where the chart stands on the results form Form5, in twips: in its empty right half, to the
// right of the unit boxes and above the buttons, so that every designed control keeps its place.
struct ChartPlace {
    int left;
    int top;
    int width;
    int height;
};
inline constexpr ChartPlace form5ChartPlace{5640, 720, 5895, 5520};

// A median path to draw beside the player's assets: what it is called and its 15 values.
struct MedianPath {
    std::string name;
    std::array<double, historyLength> assets{};
};

// The chart of the history that a state records, with the median path `path` beside the assets
// when there is one: the assets' scale then holds both.
HistoryChart historyChart(const GameState& s, const std::optional<MedianPath>& path = std::nullopt);

// A whole number as the chart writes it, its thousands set apart by a no-break space as Russian
// texts write them: "15 000", "-2 500". A number too large for digits alone keeps its exponent
// form.
std::string groupedNumber(double value);

}  // namespace vekselgrad
