// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/chart_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "term/text_cells.h"

namespace vekselgrad::term {
namespace {

// Every part of the chart draws on white paper; only the marks, labels and grid change colour.
constexpr Rgb paper{255, 255, 255};
constexpr Rgb ink{0, 0, 0};
constexpr Rgb assetColour{0, 70, 160};
constexpr Rgb indexColour{170, 30, 30};
constexpr Rgb pathColour{46, 125, 50};
constexpr Rgb gridColour{160, 160, 160};
constexpr char32_t assetMark = U'*';
constexpr char32_t indexMark = U'+';
// The median path of the strongest computer player: its points alone, beside the assets.
constexpr char32_t pathMark = U'o';
constexpr int linesAbove = 2;  // the title and the legend (a line more for a median path)
constexpr int linesBelow = 2;  // the parts and the days

// Each label goes through this before columnsOf measures it or put draws it.
std::u32string text(std::string_view utf8Text) {
    return characters(utf8Text);
}

// Gives 0 for a scale without labels, which leaves a margin of one column.
int widestLabel(const ChartScale& scale) {
    int widest = 0;
    for (const auto& label : scale.labels) {
        widest = std::max(widest, columnsOf(text(label)));
    }
    return widest;
}

// For example, mark '*', name and unit give "* name, unit". The comma part is left out when the
// unit is empty.
std::u32string legendEntry(char32_t mark, const ChartSeries& series) {
    std::u32string entry = std::u32string(1, mark) + U" " + text(series.name);
    if (!series.unit.empty()) {
        entry += U", " + text(series.unit);
    }
    return entry;
}

class ChartDrawing {
  public:
    // The plot is the area less the widest label plus one column on each side, and less the lines
    // above and below it. For example, an 80×24 area with labels 6 and 5 wide and a median path
    // gives a plot 67 wide and 19 high, starting 7 columns and 3 lines in. A small area can make
    // these negative, which draw checks.
    ChartDrawing(Screen& screen, const CellRect& area, const HistoryChart& chart)
        : screen_(screen), area_(area), chart_(chart) {
        const int left = widestLabel(chart.assets.scale) + 1;
        const int right = widestLabel(chart.index.scale) + 1;
        const int above = linesAbove + (chart.medianPath ? 1 : 0);
        plot_ = {area.column + left, area.line + above, area.width - left - right,
                 area.height - above - linesBelow};
    }

    // Title and legends are drawn at any size. The median path's points go down before the assets
    // and the index, so those marks cover them where they meet.
    void draw() {
        const chtype plain = screen_.paint(ink, paper);
        screen_.fill(area_, plain);
        const std::u32string title = text(chart_.title);
        screen_.put(area_.column + (area_.width - columnsOf(title)) / 2, area_.line, title,
                    plain | A_BOLD);
        const std::u32string assets = legendEntry(assetMark, chart_.assets);
        screen_.put(area_.column + 1, area_.line + 1, assets, screen_.paint(assetColour, paper));
        // The index entry starts at the middle, or three columns after the assets' entry if that
        // lies further right, and is cut to the columns left in the area.
        const int indexColumn =
            std::max(area_.column + area_.width / 2, area_.column + 1 + columnsOf(assets) + 3);
        screen_.put(indexColumn, area_.line + 1, legendEntry(indexMark, chart_.index),
                    screen_.paint(indexColour, paper), area_.column + area_.width - indexColumn);
        if (chart_.medianPath) {
            screen_.put(area_.column + 1, area_.line + 2, legendEntry(pathMark, *chart_.medianPath),
                        screen_.paint(pathColour, paper), area_.width - 2);
        }
        // The plot needs a column for each part and at least three lines; otherwise only the
        // headings show.
        if (plot_.width < historyLength || plot_.height < 3) {
            return;
        }
        scales();
        partsAndDays();
        if (chart_.medianPath) {
            points(*chart_.medianPath, pathMark, pathColour);
        }
        series(chart_.assets, assetMark, assetColour);
        series(chart_.index, indexMark, indexColour);
        if (!chart_.note.empty()) {
            const std::u32string note = cutToColumns(text(chart_.note), plot_.width);
            screen_.put(plot_.column + (plot_.width - columnsOf(note)) / 2,
                        plot_.line + plot_.height / 2, note, plain);
        }
    }

  private:
    int lineOf(const ChartScale& scale, double value) const {
        const double height = std::clamp(scale.heightOf(value), 0.0, 1.0);
        return plot_.line + plot_.height - 1 -
               static_cast<int>(std::lround(height * (plot_.height - 1)));
    }

    int columnOf(int part) const {
        return plot_.column +
               static_cast<int>(std::floor(HistoryChart::acrossOf(part) * plot_.width));
    }

    // labels[i] goes with marks[i]. Left labels end one column before the plot, each on a grey
    // rule across it; right labels start one column after the plot, with no rule.
    void scales() {
        const ChartScale& left = chart_.assets.scale;
        const std::u32string rule(static_cast<std::size_t>(plot_.width), U'·');
        for (std::size_t i = 0; i < left.marks.size(); ++i) {
            const int line = lineOf(left, left.marks[i]);
            const std::u32string label = text(left.labels[i]);
            screen_.put(plot_.column, line, rule, screen_.paint(gridColour, paper));
            screen_.put(plot_.column - 1 - columnsOf(label), line, label,
                        screen_.paint(assetColour, paper));
        }
        const ChartScale& right = chart_.index.scale;
        for (std::size_t i = 0; i < right.marks.size(); ++i) {
            screen_.put(plot_.column + plot_.width + 1, lineOf(right, right.marks[i]),
                        text(right.labels[i]), screen_.paint(indexColour, paper));
        }
    }

    void partsAndDays() {
        const chtype plain = screen_.paint(ink, paper);
        const int below = plot_.line + plot_.height;
        // Each part's label is drawn under that part's column, from partLabels[part − 1].
        for (int part = 1; part <= historyLength; ++part) {
            screen_.put(columnOf(part), below,
                        text(chart_.partLabels[static_cast<std::size_t>(part - 1)]), plain);
        }
        // Three parts make up one day's width.
        const int dayColumns = columnOf(4) - columnOf(1);
        for (std::size_t day = 0; day < chart_.dayLabels.size(); ++day) {
            std::u32string label = text(chart_.dayLabels[day]);
            // Where the days stand too close for their names, their numbers.
            if (columnsOf(label) >= dayColumns) {
                // If a label has no blank, find_last_of gives npos, npos + 1 wraps to 0, and the
                // whole label is kept.
                label = label.substr(label.find_last_of(U' ') + 1);
            }
            // Day d is centred on part 3d + 2: day 0 on part 2, day 1 on part 5.
            const int middle = columnOf(static_cast<int>(3 * day + 2));
            screen_.put(middle - columnsOf(label) / 2, below + 1, label, plain);
        }
    }

    // The points of a series, joined by dots across the places between them; a place not
    // played breaks the line.
    void series(const ChartSeries& shown, char32_t mark, Rgb colour) {
        // Resetting `previous` at a missing point keeps the next point from being joined across
        // the gap.
        const chtype colours = screen_.paint(colour, paper) | A_BOLD;
        std::optional<std::pair<int, int>> previous;
        for (int part = 1; part <= historyLength; ++part) {
            const auto& value = shown.points[static_cast<std::size_t>(part - 1)];
            if (!value) {
                previous.reset();
                continue;
            }
            const std::pair at{columnOf(part), lineOf(shown.scale, *value)};
            if (previous) {
                join(*previous, at, colours);
            }
            screen_.put(at.first, at.second, std::u32string(1, mark), colours);
            previous = at;
        }
    }

    // The points of a series, not joined.
    void points(const ChartSeries& shown, char32_t mark, Rgb colour) {
        const chtype colours = screen_.paint(colour, paper);
        for (int part = 1; part <= historyLength; ++part) {
            if (const auto& value = shown.points[static_cast<std::size_t>(part - 1)]) {
                screen_.put(columnOf(part), lineOf(shown.scale, *value), std::u32string(1, mark),
                            colours);
            }
        }
    }

    // Dots go only in the columns strictly between the two points, at lines interpolated and
    // rounded. For example, (10,5) to (14,9) gives dots at (11,6), (12,7) and (13,8). Neighbouring
    // columns get none.
    void join(std::pair<int, int> from, std::pair<int, int> to, chtype colours) {
        const int steps = to.first - from.first;
        for (int step = 1; step < steps; ++step) {
            const double line = from.second + double(to.second - from.second) * step / steps;
            screen_.put(from.first + step, static_cast<int>(std::lround(line)), U".", colours);
        }
    }

    Screen& screen_;
    CellRect area_;
    const HistoryChart& chart_;
    CellRect plot_;
};

}  // namespace

void drawHistoryChart(Screen& screen, const CellRect& area, const SavedHistory& history) {
    // Without a chart, the failure text is wrapped to the width less two columns (at least one)
    // and written one line and one column inside the cleared area.
    if (!history.chart) {
        const chtype plain = screen.paint(ink, paper);
        screen.fill(area, plain);
        const auto lines = wrapToColumns(text(history.failure), std::max(1, area.width - 2));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            screen.put(area.column + 1, area.line + 1 + static_cast<int>(i), lines[i], plain,
                       area.width - 2);
        }
        return;
    }
    ChartDrawing(screen, area, *history.chart).draw();
}

// The chart keeps at least this many lines above the lines of where the rating stands.
constexpr int leastChartLines = 9;

void drawResultsChart(Screen& screen, const CellRect& area, const SavedHistory& history) {
    // As many of the lines as leave the chart its room, the strongest player's last to go.
    const int room = std::max(0, area.height - leastChartLines);
    const auto& standing = history.standing;
    const std::size_t shown = std::min(standing.size(), static_cast<std::size_t>(room));
    CellRect chartArea = area;
    chartArea.height -= static_cast<int>(shown);
    drawHistoryChart(screen, chartArea, history);
    const chtype plain = screen.paint(ink, paper);
    for (std::size_t i = 0; i < shown; ++i) {
        const int line = chartArea.line + chartArea.height + static_cast<int>(i);
        screen.fill({area.column, line, area.width, 1}, plain);
        // The index picks the last `shown` entries, so entries at the start of the list are
        // dropped first when room runs short.
        const std::string& words = standing[standing.size() - shown + i];
        screen.put(area.column + 1, line, text(words), plain, area.width - 2);
    }
}

}  // namespace vekselgrad::term
