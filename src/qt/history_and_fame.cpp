// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_and_fame.h"

#include <QAction>

namespace vekselgrad::desktop {
namespace {

void addMenuEntry(QWidget& form, const QString& text, Qt::Key key,
                  const std::function<void()>& open) {
    auto* action = new QAction(text, &form);
    action->setShortcut(QKeySequence(key));
    QObject::connect(action, &QAction::triggered, &form, open);
    form.addAction(action);
}

void raise(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace

HistoryAndFame::HistoryAndFame(FormWidget& tradingForm) : tradingForm_(tradingForm) {
    tradingForm_.setContextMenuPolicy(Qt::ActionsContextMenu);
    addMenuEntry(tradingForm_, QStringLiteral("История игры"), Qt::Key_F2,
                 [this] { showHistory(); });
    addMenuEntry(tradingForm_, QStringLiteral("Зал славы"), Qt::Key_F3,
                 [this] { requestHallOfFame(); });
}

void HistoryAndFame::setSources(std::function<SavedHistory()> history,
                                std::function<void()> requestHallOfFame) {
    historySource_ = std::move(history);
    requestHallOfFame_ = std::move(requestHallOfFame);
}

void HistoryAndFame::showHistory() {
    if (history_ == nullptr) {
        history_ = new HistoryWindow(&tradingForm_);
    }
    history_->draw(historySource_());
    raise(*history_);
}

void HistoryAndFame::refreshHistory() {
    if (history_ != nullptr && history_->isVisible()) {
        history_->draw(historySource_());
    }
}

void HistoryAndFame::showTable(const HallOfFame& table, const std::string& highlightKey) {
    if (hallOfFame_ == nullptr) {
        hallOfFame_ = new HallOfFameWindow(&tradingForm_);
    }
    hallOfFame_->setTable(table, highlightKey);
    raise(*hallOfFame_);
}

}  // namespace vekselgrad::desktop
