// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_window.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

#include "qt/game_text.h"
#include "text/words.h"
#include "ui/history_table.h"
#include "ui/ports.h"

namespace vekselgrad::desktop {

// setChart clears any earlier message, so a readable history replaces a failure text that was
// shown before.
void showHistoryOn(HistoryChartWidget& chart, const SavedHistory& history) {
    if (history.chart) {
        chart.setChart(*history.chart);
    } else {
        chart.setMessage(gameText(history.failure));
    }
}

namespace {

// The core's table of the points played, with its column heads.
void showTableOn(QTableWidget& shown, const HistoryTable& table) {
    // clear() drops both the old items and the header labels before the new sizes are set.
    shown.clear();
    shown.setColumnCount(static_cast<int>(table.heads.size()));
    shown.setRowCount(static_cast<int>(table.rows.size()));
    QStringList heads;
    for (const std::string& head : table.heads) {
        heads << gameText(head);
    }
    shown.setHorizontalHeaderLabels(heads);
    // Each row is read up to the number of heads, so every row needs at least that many cells.
    for (int row = 0; row < shown.rowCount(); ++row) {
        for (int column = 0; column < shown.columnCount(); ++column) {
            auto* item = new QTableWidgetItem(gameText(
                table.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The first two columns are left-aligned like text and every column from the third on
            // is right-aligned like figures.
            item->setTextAlignment(column >= 2 ? Qt::AlignRight | Qt::AlignVCenter
                                               : Qt::AlignLeft | Qt::AlignVCenter);
            shown.setItem(row, column, item);
        }
    }
    shown.resizeColumnsToContents();
}

}  // namespace

// The chart is page 0 and the table page 1; both tabs are added without text, and showTitle fills
// it, which lets a later language change rename them by calling showTitle again.
HistoryWindow::HistoryWindow(QWidget& game)
    : SideWindow(game),
      pages_(new QTabWidget(this)),
      chart_(new HistoryChartWidget(this)),
      table_(new QTableWidget(this)) {
    setObjectName(QStringLiteral("historyWindow"));
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pages_->addTab(chart_, QString());
    pages_->addTab(table_, QString());
    content().addWidget(pages_);
    showTitle();
    resize(660, 480);
}

void HistoryWindow::showTitle() {
    setWindowTitle(gameText(historyCaption()));
    pages_->setTabText(0, gameText(vekselgrad::tr("График")));
    pages_->setTabText(1, gameText(vekselgrad::tr("Таблица")));
}

void HistoryWindow::draw(const SavedHistory& history) {
    showHistoryOn(*chart_, history);
    if (history.chart) {
        showTableOn(*table_, historyTable(*history.chart));
    } else {
        // Without a chart the table is emptied to zero rows and columns, so data from an earlier
        // draw does not stay beside the failure message.
        table_->clear();
        table_->setRowCount(0);
        table_->setColumnCount(0);
    }
}

}  // namespace vekselgrad::desktop
