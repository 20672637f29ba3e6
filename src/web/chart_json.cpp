// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/chart_json.h"

#include <array>

#include "replay/json_number.h"
#include "replay/transcript.h"
#include "ui/history_table.h"

namespace vekselgrad::web {
namespace {

// Builds a JSON array by passing each item through `write` and joining the results with ", ". Any
// character after the opening "[" means an item is already there, so only the first item goes in
// without a separator: {1, 2} gives "[1, 2]", and no items give "[]".
template <typename Items, typename Write>
std::string list(const Items& items, Write write) {
    std::string json = "[";
    for (const auto& item : items) {
        json += (json.size() > 1 ? ", " : "") + write(item);
    }
    return json + "]";
}

std::string seriesJson(const ChartSeries& series) {
    const ChartScale& scale = series.scale;
    // A part that was not played has no point and is written as null. The same holds for its
    // height, so "points" and "heights" always have the same length.
    const auto point = [](const std::optional<double>& p) { return p ? jsonNumber(*p) : "null"; };
    const auto height = [&scale](const std::optional<double>& p) {
        return p ? jsonNumber(scale.heightOf(*p)) : "null";
    };
    const auto markHeight = [&scale](double mark) { return jsonNumber(scale.heightOf(mark)); };
    // Heights come from `scale.heightOf`, from 0 at the bottom of the plot to 1 at its top. Each
    // mark is written twice: once as its value and once as its height, so the page can place the
    // mark's label.
    return "{\"name\": " + jsonString(series.name) + ", \"unit\": " + jsonString(series.unit) +
           ", \"points\": " + list(series.points, point) +
           ", \"heights\": " + list(series.points, height) +
           ", \"marks\": " + list(scale.marks, jsonNumber) +
           ", \"markHeights\": " + list(scale.marks, markHeight) +
           ", \"labels\": " + list(scale.labels, jsonString) + "}";
}

// The chart's points as a table for a screen reader (ui/history_table.h).
std::string tableJson(const HistoryTable& table) {
    // A row of four cells becomes an array of four JSON strings. The same lambda writes the heads
    // and each body row.
    const auto row = [](const std::array<std::string, 4>& cells) {
        return list(cells, jsonString);
    };
    return "{\"heads\": " + row(table.heads) + ", \"rows\": " + list(table.rows, row) + "}";
}

}  // namespace

std::string historyChartJson(const HistoryChart& chart) {
    const ChartPlace& place = form5ChartPlace;
    // Slot part-1 holds `acrossOf(part)` for parts 1..historyLength. The page gets one horizontal
    // position per part, whether or not the part has been played.
    std::array<double, historyLength> across{};
    for (int part = 1; part <= historyLength; ++part) {
        across[static_cast<std::size_t>(part - 1)] = HistoryChart::acrossOf(part);
    }
    return "{\"title\": " + jsonString(chart.title) + ", \"note\": " + jsonString(chart.note) +
           ", \"partsPlayed\": " + std::to_string(chart.partsPlayed) +
           ", \"partLabels\": " + list(chart.partLabels, jsonString) +
           ", \"dayLabels\": " + list(chart.dayLabels, jsonString) +
           ", \"across\": " + list(across, jsonNumber) +
           ", \"place\": {\"left\": " + std::to_string(place.left) +
           ", \"top\": " + std::to_string(place.top) +
           ", \"width\": " + std::to_string(place.width) +
           ", \"height\": " + std::to_string(place.height) +
           "}, \"assets\": " + seriesJson(chart.assets) +
           ", \"index\": " + seriesJson(chart.index) +
           ", \"medianPath\": " + (chart.medianPath ? seriesJson(*chart.medianPath) : "null") +
           ", \"table\": " + tableJson(historyTable(chart)) + "}";
}

std::string savedHistoryJson(const SavedHistory& history) {
    if (history.chart) {
        // Removes the chart object's closing "}" so that "standing" becomes a member of the same
        // object. This relies on historyChartJson always ending in "}".
        std::string json = historyChartJson(*history.chart);
        json.pop_back();
        return json + ", \"standing\": " + list(history.standing, jsonString) + "}";
    }
    // When there is no chart, the page gets only the failure text, under "error".
    return "{\"error\": " + jsonString(history.failure) + "}";
}

}  // namespace vekselgrad::web
