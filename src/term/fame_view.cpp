// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/fame_view.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "session/hall_of_fame_table.h"
#include "term/text_cells.h"

namespace vekselgrad::term {
namespace {

// Columns left blank between two neighbouring columns of the table.
constexpr int columnGap = 2;
// Index of the column that shrinks when the table is too wide.
constexpr std::size_t nameColumn = 1;
using Widths = std::array<int, hallOfFameColumns.size()>;

// Each column's width is the widest of its translated title and its cells. When the total with the
// gaps is over the room available, only the name column shrinks, by the excess, and never below 4
// columns, so the table can still overflow. Example: a total of 90 in 78 columns with names 30
// wide leaves the names 18.
Widths columnWidths(const std::vector<HallOfFameRow>& rows, int available) {
    Widths widths{};
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = columnsOf(characters(tr(hallOfFameColumns[c].title)));
        for (const auto& row : rows) {
            widths[c] = std::max(widths[c], columnsOf(characters(row.cells[c])));
        }
    }
    // The names give way when the table is wider than the screen.
    const int total = std::accumulate(widths.begin(), widths.end(), 0) +
                      columnGap * static_cast<int>(widths.size() - 1);
    if (total > available) {
        widths[nameColumn] = std::max(4, widths[nameColumn] - (total - available));
    }
    return widths;
}

// Each cell is cut to its column's width. Figure columns are right-aligned by the padding, and the
// others start at their left edge. The next column starts after the width and the gap.
void drawRow(Screen& screen, int column, int line, const Widths& widths,
             const std::array<std::u32string, hallOfFameColumns.size()>& cells, chtype look) {
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const std::u32string cell = cutToColumns(cells[c], widths[c]);
        const int pad = hallOfFameColumns[c].figure ? widths[c] - columnsOf(cell) : 0;
        screen.put(column + pad, line, cell, look);
        column += widths[c] + columnGap;
    }
}

// One space on each side of the level's title.
std::u32string tabText(int level) {
    return U" " + characters(hallOfFameLevelTitle(level)) + U" ";
}

// The cells of the three levels' tabs along the area's first line.
std::array<CellRect, 3> tabCells(const CellRect& area) {
    // The tabs start one column in from the area's edge, with one column between neighbouring
    // tabs. Indices 0 to 2 hold levels 1 to 3.
    std::array<CellRect, 3> tabs;
    int column = area.column + 1;
    for (int level = 1; level <= 3; ++level) {
        const int width = columnsOf(tabText(level));
        tabs[static_cast<std::size_t>(level - 1)] = {column, area.line, width, 1};
        column += width + 1;
    }
    return tabs;
}

void drawTabs(Screen& screen, const CellRect& area, int level, chtype plain) {
    const auto tabs = tabCells(area);
    for (int shown = 1; shown <= 3; ++shown) {
        const CellRect& tab = tabs[static_cast<std::size_t>(shown - 1)];
        screen.put(tab.column, tab.line, tabText(shown),
                   plain | (shown == level ? A_REVERSE | A_BOLD : 0));
    }
}

}  // namespace

void drawHallOfFame(Screen& screen, const CellRect& area, const HallOfFame& table, int level,
                    std::string_view enteredKey) {
    // Black on white, used for the whole area.
    const chtype plain = screen.paint(Rgb{0, 0, 0}, Rgb{255, 255, 255});
    screen.fill(area, plain);
    drawTabs(screen, area, level, plain);
    const auto rows = hallOfFameRows(table, level, enteredKey);
    // One column is kept free on each side of the table.
    const Widths widths = columnWidths(rows, area.width - 2);
    std::array<std::u32string, hallOfFameColumns.size()> cells;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        cells[c] = characters(tr(hallOfFameColumns[c].title));
    }
    // The column titles go on the area's third line, leaving a blank line under the tabs. The rows
    // follow from the fourth line on.
    drawRow(screen, area.column + 1, area.line + 2, widths, cells, plain | A_BOLD);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            cells[c] = characters(rows[r].cells[c]);
        }
        // The row of the game that has just entered is drawn reversed.
        drawRow(screen, area.column + 1, area.line + 3 + static_cast<int>(r), widths, cells,
                plain | (rows[r].entered ? A_REVERSE : 0));
    }
    // Under the table, where a result of the page stands, when the area has a line for it.
    const int standingLine = area.line + 4 + static_cast<int>(rows.size());
    // The standing is drawn one blank line under the last row, and only if that line is still
    // inside the area.
    if (standingLine < area.line + area.height) {
        screen.put(area.column + 1, standingLine, characters(hallOfFameStanding(rows)), plain,
                   area.width - 2);
    }
}

// Gives the level, 1 to 3, using the same cells that drawTabs draws.
std::optional<int> hallOfFameTabAt(const CellRect& area, int column) {
    const auto tabs = tabCells(area);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (tabs[i].contains(column, area.line)) {
            return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

}  // namespace vekselgrad::term
