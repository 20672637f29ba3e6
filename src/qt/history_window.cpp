// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_window.h"

#include <QVBoxLayout>

#include "qt/game_text.h"
#include "state/state_files.h"

namespace vekselgrad::desktop {

void showHistoryOf(const std::filesystem::path& stateFolder, HistoryChartWidget& chart) {
    try {
        GameState state;
        loadState(stateFolder, state, Data8Values::totalsIfPresent);
        chart.setChart(historyChart(state));
    } catch (const StateFileError& error) {
        chart.setMessage(gameText(error.what()));
    }
}

HistoryWindow::HistoryWindow(std::filesystem::path stateFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      stateFolder_(std::move(stateFolder)),
      chart_(new HistoryChartWidget(this)) {
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(QStringLiteral("История игры — ВЕКСЕЛЬГРАД"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
    resize(640, 420);
}

void HistoryWindow::refresh() {
    showHistoryOf(stateFolder_, *chart_);
}

}  // namespace vekselgrad::desktop
