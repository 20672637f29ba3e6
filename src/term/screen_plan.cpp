// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/screen_plan.h"

#include <algorithm>

#include "ui/history_chart.h"

namespace vekselgrad::term {
namespace {

// placeForm takes these two bar lines off the screen's lines to get the area between them.
constexpr int titleLines = 1;
constexpr int keyLines = 1;

// The chart is described as a text-box control so its cells come from the same grid mapping as
// real controls and textRoom can stop at it.
ControlLayout resultsChart() {
    return {.name = "chart",
            .kind = ControlKind::textBox,
            .left = form5ChartPlace.left,
            .top = form5ChartPlace.top,
            .width = form5ChartPlace.width,
            .height = form5ChartPlace.height,
            .caption = {},
            .background = {},
            .text = {},
            .font = {}};
}

}  // namespace

bool screenTooSmall(int columns, int lines) {
    return columns < smallestColumns || lines < smallestLines;
}

CellRect FormPlace::cellsOf(const ControlLayout& control, int down, int across) const {
    CellRect cells = grid.cellsOf(control);
    cells.column += view.column - across;
    cells.line += view.line - down;
    return cells;
}

CellRect resultsChartCells(const FormPlace& place) {
    return place.cellsOf(resultsChart());
}

// Measures on the box's middle line, line + 1 for height 3. Each control on that line starting at
// or beyond the box's right edge, and the chart on the results form, can lower the limit from the
// grid's full width. The count runs from the box's left column.
int textRoom(const FormPlace& place, Form form, const ControlLayout& box) {
    const CellRect cells = place.grid.cellsOf(box);
    const int textLine = cells.line + (cells.height - 1) / 2;
    int next = place.grid.columns();
    const auto stopAt = [&](const ControlLayout& control) {
        const CellRect other = place.grid.cellsOf(control);
        const bool onTheLine = textLine >= other.line && textLine < other.line + other.height;
        if (onTheLine && other.column >= cells.column + cells.width) {
            next = std::min(next, other.column);
        }
    };
    for (const auto& control : formLayout(form).controls) {
        stopAt(control);
    }
    if (form == Form::Form5) {
        stopAt(resultsChart());
    }
    return next - cells.column;
}

// Forms are centred across, at most widestForm wide: 200 columns give a 160-column form at left
// 20. Form6 takes every line between the bars; other forms keep their grid's height, centred down.
FormPlace placeForm(Form form, int columns, int lines) {
    const int areaLines = lines - titleLines - keyLines;
    const int formColumns = std::min(columns, widestForm);
    const auto grid = CharacterGrid::fit(formLayout(form), formColumns, areaLines);
    const int left = (columns - formColumns) / 2;
    if (form == Form::Form6) {
        return {*grid, {left, titleLines, formColumns, areaLines}};
    }
    const int top = titleLines + (areaLines - grid->lines()) / 2;
    return {*grid, {left, top, formColumns, grid->lines()}};
}

}  // namespace vekselgrad::term
