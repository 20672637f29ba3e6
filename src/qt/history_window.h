// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QWidget>

#include "qt/history_chart_widget.h"
#include "session/saved_history.h"

namespace vekselgrad::desktop {

class HistoryWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HistoryWindow(QWidget* parent);

    // Draws the history of the game, or why its files cannot be read.
    void draw(const SavedHistory& history);
    // The title in the language spoken now.
    void showTitle();
    HistoryChartWidget& chartWidget() { return *chart_; }

  private:
    HistoryChartWidget* chart_;
};

// Draws the history of the game on a chart widget, or the message why it cannot be drawn.
void showHistoryOn(HistoryChartWidget& chart, const SavedHistory& history);

}  // namespace vekselgrad::desktop
