// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "qt/history_chart_widget.h"
#include "qt/side_window.h"
#include "session/saved_history.h"

class QTabWidget;
class QTableWidget;

namespace vekselgrad::desktop {

// The history of the game in a window beside it: the chart, and on a second page its points as a
// table, for a reader who cannot see the chart.
class HistoryWindow : public SideWindow {
    Q_OBJECT

  public:
    explicit HistoryWindow(QWidget& game);

    // Draws the history of the game, or why its files cannot be read.
    void draw(const SavedHistory& history);
    // The title and the names of its pages in the language spoken now.
    void showTitle();
    HistoryChartWidget& chartWidget() { return *chart_; }
    QTabWidget& pages() { return *pages_; }
    QTableWidget& table() { return *table_; }

  private:
    QTabWidget* pages_;
    HistoryChartWidget* chart_;
    QTableWidget* table_;
};

// Draws the history of the game on a chart widget, or the message why it cannot be drawn.
void showHistoryOn(HistoryChartWidget& chart, const SavedHistory& history);

}  // namespace vekselgrad::desktop
