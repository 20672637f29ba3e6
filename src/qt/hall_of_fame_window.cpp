// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/hall_of_fame_window.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "qt/game_text.h"
#include "ui/number_text.h"

namespace vekselgrad::desktop {
namespace {

const QStringList columns{QStringLiteral("Место"),
                          QStringLiteral("Имя"),
                          QStringLiteral("Рейтинг"),
                          QStringLiteral("Прибыль, руб."),
                          QStringLiteral("Сумма авуаров, руб."),
                          QStringLiteral("Дата")};

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(number ? Qt::AlignRight | Qt::AlignVCenter
                                  : Qt::AlignLeft | Qt::AlignVCenter);
    return item;
}

QString figure(double value) {
    return gameText(plainText(value, '.'));
}

QTableWidget* levelPage(const std::vector<HallOfFameEntry>& entries,
                        const std::string& highlightKey) {
    auto* table = new QTableWidget(hallOfFamePlaces, static_cast<int>(columns.size()));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int row = 0; row < hallOfFamePlaces; ++row) {
        table->setItem(row, 0, cell(QString::number(row + 1), true));
        if (static_cast<std::size_t>(row) >= entries.size()) {
            continue;
        }
        const HallOfFameEntry& entry = entries[static_cast<std::size_t>(row)];
        table->setItem(row, 1, cell(gameText(entry.name), false));
        table->setItem(row, 2, cell(figure(entry.rating), true));
        table->setItem(row, 3, cell(figure(entry.profit), true));
        table->setItem(row, 4, cell(figure(entry.totalAssets), true));
        table->setItem(row, 5, cell(gameText(entry.date), false));
        if (!highlightKey.empty() && entry.gameKey == highlightKey) {
            table->selectRow(row);
        }
    }
    table->resizeColumnsToContents();
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return table;
}

}  // namespace

HallOfFameWindow::HallOfFameWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("hallOfFameWindow"));
    setWindowTitle(QStringLiteral("Зал славы — ВЕКСЕЛЬГРАД"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    resize(640, 400);
}

void HallOfFameWindow::setTable(const HallOfFame& table, const std::string& highlightKey) {
    while (pages_->count() > 0) {
        QWidget* page = pages_->widget(0);
        pages_->removeTab(0);
        delete page;
    }
    for (int level = 1; level <= 3; ++level) {
        const auto entries = table.ofLevel(level);
        pages_->addTab(levelPage(entries, highlightKey), QStringLiteral("Уровень %1").arg(level));
        for (const auto& entry : entries) {
            if (!highlightKey.empty() && entry.gameKey == highlightKey) {
                pages_->setCurrentIndex(level - 1);
            }
        }
    }
}

}  // namespace vekselgrad::desktop
