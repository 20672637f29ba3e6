// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/market_menu.h"

#include <QMessageBox>

#include "qt/game_text.h"
#include "text/words.h"
#include "ui/ports.h"

namespace vekselgrad::desktop {

// Each action is a child of the trading form, so the form deletes it. The menu keeps only plain
// pointers to the actions.
MarketMenu::MarketMenu(FormWidget& tradingForm)
    : tradingForm_(tradingForm),
      marketAction_(new QAction(&tradingForm)),
      codeAction_(new QAction(&tradingForm)) {
    // With this policy, a right-click on the form lists the form's own actions. Both actions added
    // below become items of that menu.
    tradingForm_.setContextMenuPolicy(Qt::ActionsContextMenu);
    marketAction_->setShortcut(QKeySequence(Qt::Key_F6));
    codeAction_->setShortcut(QKeySequence(Qt::Key_F5));
    // F6 only emits marketOfTheDayChosen. Starting the market is up to whatever is connected to
    // that signal.
    connect(marketAction_, &QAction::triggered, this, &MarketMenu::marketOfTheDayChosen);
    connect(codeAction_, &QAction::triggered, this, &MarketMenu::showKeptCode);
    tradingForm_.addAction(marketAction_);
    tradingForm_.addAction(codeAction_);
    // Sets the captions once here. showWords runs again after each change of language.
    showWords();
}

void MarketMenu::showKeptCode() {
    // If no source is set, or the source has no code yet, the player gets a message and no window
    // opens.
    const std::optional<std::string> code = keptCode_ ? keptCode_() : std::nullopt;
    if (!code) {
        QMessageBox::information(
            &tradingForm_, gameText(vekselgrad::tr(applicationTitle)),
            gameText(vekselgrad::tr("Кода результата ещё нет: сыграйте рынок дня до конца.")));
        return;
    }
    // One window is made on first use and then reused. codeWindow_ is a QPointer, so if that
    // window is deleted it reads null again and a new one is made.
    if (codeWindow_ == nullptr) {
        codeWindow_ = new ResultCodeWindow(&tradingForm_);
    }
    // The empty date selects the wording for the last market of the day.
    codeWindow_->showCode(*code, {});
    codeWindow_->show();
    codeWindow_->raise();
    codeWindow_->activateWindow();
}

void MarketMenu::showWords() {
    marketAction_->setText(gameText(vekselgrad::tr("Рынок дня")));
    codeAction_->setText(gameText(vekselgrad::tr("Код результата")));
}

}  // namespace vekselgrad::desktop
