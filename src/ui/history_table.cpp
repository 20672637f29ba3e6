// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/history_table.h"

#include "ui/reader_texts.h"

namespace vekselgrad {
namespace {

// A series' column head as the chart's legend names it: "Сумма авуаров, руб.", "Индекс акций".
std::string columnHead(const ChartSeries& series) {
    return series.unit.empty() ? series.name : series.name + ", " + series.unit;
}

}  // namespace

HistoryTable historyTable(const HistoryChart& chart) {
    HistoryTable table{{std::string(tr(dayColumnName)), std::string(tr(partColumnName)),
                        columnHead(chart.assets), columnHead(chart.index)},
                       {}};
    for (std::size_t place = 0; place < historyLength; ++place) {
        const auto& assets = chart.assets.points[place];
        const auto& index = chart.index.points[place];
        if (!assets && !index) {
            continue;
        }
        table.rows.push_back({chart.dayLabels[place / 3], chart.partLabels[place],
                              assets ? groupedNumber(*assets) : std::string(),
                              index ? groupedNumber(*index) : std::string()});
    }
    return table;
}

}  // namespace vekselgrad
