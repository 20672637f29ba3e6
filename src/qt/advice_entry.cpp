// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/advice_entry.h"

#include "qt/game_text.h"
#include "text/words.h"

namespace vekselgrad::desktop {

AdviceEntry::AdviceEntry(FormWidget& tradingForm) : action_(new QAction(&tradingForm)) {
    // With ActionsContextMenu, the form's right-click menu lists the actions added to it, so
    // adding action_ below puts the entry there.
    tradingForm.setContextMenuPolicy(Qt::ActionsContextMenu);
    action_->setShortcut(QKeySequence(Qt::Key_F4));
    // setSource may come later or never. Until it does, F4 and the menu entry do nothing.
    connect(action_, &QAction::triggered, this, [this] {
        if (askForAdvice_) {
            askForAdvice_();
        }
    });
    tradingForm.addAction(action_);
    // Gives the entry its text at once, before any language change calls this again.
    showWords();
}

void AdviceEntry::showWords() {
    action_->setText(gameText(vekselgrad::tr("Совет")));
}

}  // namespace vekselgrad::desktop
