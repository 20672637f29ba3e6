// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_window.h"

#include <QVBoxLayout>

#include "qt/game_text.h"
#include "text/words.h"
#include "ui/ports.h"

namespace vekselgrad::desktop {

void showHistoryOn(HistoryChartWidget& chart, const SavedHistory& history) {
    if (history.chart) {
        chart.setChart(*history.chart);
    } else {
        chart.setMessage(gameText(history.failure));
    }
}

HistoryWindow::HistoryWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), chart_(new HistoryChartWidget(this)) {
    setObjectName(QStringLiteral("historyWindow"));
    showTitle();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart_);
    resize(640, 420);
}

void HistoryWindow::showTitle() {
    setWindowTitle(gameText(historyCaption()));
}

void HistoryWindow::draw(const SavedHistory& history) {
    showHistoryOn(*chart_, history);
}

}  // namespace vekselgrad::desktop
