// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QWidget>
#include <filesystem>

#include "qt/history_chart_widget.h"

// The history of the game in a window of its own, opened from the trading form: the chart of
// the game as the state files hold it.
namespace vekselgrad::desktop {

class HistoryWindow : public QWidget {
    Q_OBJECT

  public:
    HistoryWindow(std::filesystem::path stateFolder, QWidget* parent);

    // Reads the state files again and draws what they hold.
    void refresh();
    HistoryChartWidget& chartWidget() { return *chart_; }

  private:
    std::filesystem::path stateFolder_;
    HistoryChartWidget* chart_;
};

// The chart of the game in the state folder, or the message of a state file that cannot be read.
void showHistoryOf(const std::filesystem::path& stateFolder, HistoryChartWidget& chart);

}  // namespace vekselgrad::desktop
