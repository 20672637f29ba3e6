// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/history_and_fame.h"

#include <QAction>

#include "qt/game_text.h"
#include "text/words.h"

namespace vekselgrad::desktop {
namespace {

// The action is owned by the form and added to its actions, so it appears on the form's
// right-click menu and its single-key shortcut works there; the form is also the connection's
// context, so the call stops with the form.
QAction* addMenuEntry(QWidget& form, Qt::Key key, const std::function<void()>& open) {
    auto* action = new QAction(&form);
    action->setShortcut(QKeySequence(key));
    QObject::connect(action, &QAction::triggered, &form, open);
    form.addAction(action);
    return action;
}

}  // namespace

HistoryAndFame::HistoryAndFame(FormWidget& tradingForm) : tradingForm_(tradingForm) {
    // With ActionsContextMenu the form's actions make up its right-click menu; they start without
    // text until showWords fills it.
    tradingForm_.setContextMenuPolicy(Qt::ActionsContextMenu);
    historyAction_ = addMenuEntry(tradingForm_, Qt::Key_F2, [this] { showHistory(); });
    hallOfFameAction_ = addMenuEntry(tradingForm_, Qt::Key_F3, [this] { requestHallOfFame(); });
    showWords();
}

void HistoryAndFame::showWords() {
    historyAction_->setText(gameText(vekselgrad::tr("История игры")));
    hallOfFameAction_->setText(gameText(vekselgrad::tr("Зал славы")));
    // The QPointer is null until the window is first opened, and again after the window has been
    // destroyed.
    if (history_ != nullptr) {
        history_->showTitle();
    }
}

void HistoryAndFame::setSources(std::function<SavedHistory()> history,
                                std::function<void()> requestHallOfFame) {
    historySource_ = std::move(history);
    requestHallOfFame_ = std::move(requestHallOfFame);
}

// The window is created on the first request, as a child of the trading form; historySource_ must
// already be set through setSources, since calling an empty std::function throws.
void HistoryAndFame::showHistory() {
    if (history_ == nullptr) {
        history_ = new HistoryWindow(tradingForm_);
    }
    history_->draw(historySource_());
    history_->showBesideTheGame();
}

void HistoryAndFame::refreshHistory() {
    // A window that is hidden or was never opened is left alone; showHistory draws a fresh history
    // whenever it opens one.
    if (history_ != nullptr && history_->isVisible()) {
        history_->draw(historySource_());
    }
}

void HistoryAndFame::showTable(const HallOfFame& table, const std::string& highlightKey) {
    if (hallOfFame_ == nullptr) {
        hallOfFame_ = new HallOfFameWindow(tradingForm_);
    }
    hallOfFame_->setTable(table, highlightKey);
    hallOfFame_->showBesideTheGame();
}

}  // namespace vekselgrad::desktop
