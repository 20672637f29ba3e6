// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/history_chart.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "text/words.h"
#include "ui/number_text.h"

namespace vekselgrad {
namespace {

constexpr int wantedMarks = 5;

// The assets a game starts with: the level's starting cash (the whole starting capital for a
// level out of range).
double startingAssets(const GameState& s) {
    const double level = s.level;
    return level >= 1 && level <= 3 ? storedStartingCash(s) : double(s.startCapital);
}

std::array<std::optional<double>, historyLength> recorded(
    const std::array<Num, historyLength + 1>& history) {
    std::array<std::optional<double>, historyLength> points{};
    for (std::size_t element = 1; element <= historyLength; ++element) {
        if (!history[element].empty() && std::isfinite(double(history[element]))) {
            points[element - 1] = history[element];
        }
    }
    return points;
}

// The smallest of 1, 2, 5, 10, 20, 50 ... that is not below `span` / wantedMarks, nor below a
// twentieth of the values' `magnitude` (so that a nearly flat line does not fill the height
// with tiny steps).
double roundStep(double span, double magnitude) {
    const double raw = std::max({span / wantedMarks, magnitude / 20, 1.0});
    double step = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0}) {
        if (step * factor >= raw) {
            return step * factor;
        }
    }
    return step * 10;
}

// A scale that holds every recorded value and the value the game started from, from the round
// mark at or below the lowest to the one at or above the highest, and at least two steps high.
ChartScale scaleFor(std::span<const std::optional<double>> points, double startValue) {
    double lowest = startValue;
    double highest = startValue;
    for (const auto& point : points) {
        if (point) {
            lowest = std::min(lowest, *point);
            highest = std::max(highest, *point);
        }
    }
    const double step = roundStep(highest - lowest, std::max(std::abs(lowest), std::abs(highest)));
    ChartScale scale;
    scale.low = std::floor(lowest / step) * step;
    scale.high = std::ceil(highest / step) * step;
    if (scale.high - scale.low < 2 * step) {
        scale.low -= step;
        scale.high += step;
    }
    // Values near the limits of a double may give no finite span; the scale then has its ends.
    const double steps = (scale.high - scale.low) / step;
    const int markCount =
        std::isfinite(steps) ? static_cast<int>(std::min(std::round(steps), 12.0)) + 1 : 2;
    for (int i = 0; i < markCount; ++i) {
        const double mark = scale.low + i * step;
        scale.marks.push_back(mark);
        scale.labels.push_back(groupedNumber(mark));
    }
    return scale;
}

ChartSeries series(std::string name, std::string unit,
                   const std::array<Num, historyLength + 1>& history, double startValue) {
    ChartSeries made{std::move(name), std::move(unit), recorded(history), {}};
    made.scale = scaleFor(made.points, startValue);
    return made;
}

// The path as a series with a point at every part of the week, and the assets' scale made to hold
// both lines; the path takes that scale.
ChartSeries pathBeside(ChartSeries& assets, const MedianPath& path, double startValue) {
    ChartSeries made{path.name, assets.unit, {}, {}};
    for (std::size_t part = 0; part < historyLength; ++part) {
        if (std::isfinite(path.assets[part])) {
            made.points[part] = path.assets[part];
        }
    }
    std::vector<std::optional<double>> both(assets.points.begin(), assets.points.end());
    both.insert(both.end(), made.points.begin(), made.points.end());
    assets.scale = scaleFor(both, startValue);
    made.scale = assets.scale;
    return made;
}

}  // namespace

std::string groupedNumber(double value) {
    const std::string digits = plainText(std::abs(value), '.');
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return plainText(value, '.');
    }
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += "\u00A0";
        }
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

HistoryChart historyChart(const GameState& s, const std::optional<MedianPath>& path) {
    HistoryChart chart;
    chart.title = tr("История игры");
    // What the game records at the end of each part: the cash, the bank money and the shares
    // at their prices, before the results' taxes and interest.
    chart.assets = series(std::string(tr("Наличные + банк + акции")), std::string(tr("руб.")),
                          s.assetHistory, startingAssets(s));
    chart.index = series(std::string(tr("Индекс акций")), "", s.indexHistory, startingStockIndex);
    if (path) {
        chart.medianPath = pathBeside(chart.assets, *path, startingAssets(s));
    }
    for (int part = 0; part < historyLength; ++part) {
        chart.partLabels[static_cast<std::size_t>(part)] = std::to_string(part % 3 + 1);
    }
    for (std::size_t day = 0; day < chart.dayLabels.size(); ++day) {
        // TRANSLATORS: the label of a day under the chart; %1$s is its number, 1 to 5.
        chart.dayLabels[day] = fill(tr("День %1$s"), {std::to_string(day + 1)});
    }
    chart.partsPlayed =
        static_cast<int>(std::count_if(chart.assets.points.begin(), chart.assets.points.end(),
                                       [](const auto& p) { return p.has_value(); }));
    if (chart.partsPlayed == 0) {
        chart.note = tr("Ни одна часть игры ещё не сыграна");
    }
    return chart;
}

}  // namespace vekselgrad
