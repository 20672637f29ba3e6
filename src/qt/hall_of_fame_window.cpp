// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/hall_of_fame_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>

#include "qt/game_text.h"
#include "session/hall_of_fame_table.h"

namespace vekselgrad::desktop {
namespace {

QTableWidgetItem* cell(const std::string& text, bool figure) {
    auto* item = new QTableWidgetItem(gameText(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(figure ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

// Builds one page per level, with a row for each of the hallOfFamePlaces places and a column for
// each entry of hallOfFameColumns; the rows come from hallOfFameRows for this level and key, and
// the returned table passes to the tab widget that adds it.
QTableWidget* levelPage(const HallOfFame& table, int level, const std::string& highlightKey) {
    auto* page = new QTableWidget(hallOfFamePlaces, static_cast<int>(hallOfFameColumns.size()));
    QStringList titles;
    for (const auto& column : hallOfFameColumns) {
        titles.append(gameText(vekselgrad::tr(column.title)));
    }
    page->setHorizontalHeaderLabels(titles);
    page->verticalHeader()->hide();
    page->setSelectionBehavior(QAbstractItemView::SelectRows);
    page->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const auto rows = hallOfFameRows(table, level, highlightKey);
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const auto& cells = rows[static_cast<std::size_t>(row)].cells;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            // The first column always gets an item, even when its text is empty; any other empty
            // cell gets no item and shows blank.
            if (column == 0 || !cells[column].empty()) {
                page->setItem(row, static_cast<int>(column),
                              cell(cells[column], hallOfFameColumns[column].figure));
            }
        }
        // With SelectRows, selecting the row marked as entered highlights the whole row of the
        // result being shown.
        if (rows[static_cast<std::size_t>(row)].entered) {
            page->selectRow(row);
        }
    }
    // Columns are fitted to their contents first, then column 1 is set to stretch over the width
    // left over; in the other order the fitting would not count for that column.
    page->resizeColumnsToContents();
    page->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return page;
}

}  // namespace

// The tabs stand above the standing label, and each change of tab sends the new index to
// showStanding so the label follows the page in front.
HallOfFameWindow::HallOfFameWindow(QWidget& game)
    : SideWindow(game), pages_(new QTabWidget(this)), standing_(new QLabel(this)) {
    setObjectName(QStringLiteral("hallOfFameWindow"));
    content().addWidget(pages_);
    content().addWidget(standing_);
    connect(pages_, &QTabWidget::currentChanged, this, &HallOfFameWindow::showStanding);
    resize(640, 400);
}

void HallOfFameWindow::setTable(const HallOfFame& table, const std::string& highlightKey) {
    // removeTab only takes a page off the tab widget without deleting it, so each old page is
    // deleted here to keep repeated calls from piling up widgets.
    while (pages_->count() > 0) {
        QWidget* page = pages_->widget(0);
        pages_->removeTab(0);
        delete page;
    }
    setWindowTitle(gameText(hallOfFameCaption()));
    const int enteredLevel = levelOfEntry(table, highlightKey);
    // The standings are rebuilt before any tab is added, because adding the first tab to an empty
    // QTabWidget emits currentChanged(0), which reads standings_ through showStanding.
    standings_.clear();
    for (int level = 1; level <= 3; ++level) {
        standings_.append(gameText(hallOfFameStanding(hallOfFameRows(table, level, highlightKey))));
    }
    for (int level = 1; level <= 3; ++level) {
        pages_->addTab(levelPage(table, level, highlightKey),
                       gameText(hallOfFameLevelTitle(level)));
    }
    // Levels 1 to 3 map to pages 0 to 2, so an entry on level 2 brings page 1 forward; a result of
    // 0 leaves the current page unchanged.
    if (enteredLevel != 0) {
        pages_->setCurrentIndex(enteredLevel - 1);
    }
    // Called directly because setCurrentIndex on the page already in front emits no signal, as
    // with an entry on level 1 or no entry at all.
    showStanding(pages_->currentIndex());
}

void HallOfFameWindow::showStanding(int page) {
    // An index of -1, given when there are no tabs, or one past the standings gives an empty
    // label.
    standing_->setText(page >= 0 && page < standings_.size() ? standings_.at(page) : QString());
}

}  // namespace vekselgrad::desktop
