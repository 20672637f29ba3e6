// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QWidget>

#include "ui/history_chart.h"

// The history chart drawn on a widget: the player's assets against the left scale, the stock
// index against the right one, a place for each of the 15 parts under the days of the week.
namespace vekselgrad::desktop {

class HistoryChartWidget : public QWidget {
    Q_OBJECT

  public:
    explicit HistoryChartWidget(QWidget* parent = nullptr);

    void setChart(HistoryChart chart);
    // Shows a text in place of the chart (a state that could not be read).
    void setMessage(const QString& message);
    const HistoryChart& chart() const { return chart_; }
    // The text shown in place of the chart; empty while the chart is shown.
    const QString& message() const { return message_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    HistoryChart chart_;
    QString message_;
};

}  // namespace vekselgrad::desktop
