// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/words_menu.h"

#include "qt/game_text.h"
#include "qt/language.h"
#include "text/words.h"

namespace vekselgrad::desktop {
namespace {

QString codeText(std::string_view code) {
    return gameText(code);
}

}  // namespace

WordsMenu::WordsMenu(FormWidget& tradingForm)
    : tradingForm_(tradingForm),
      rulesAction_(new QAction(&tradingForm)),
      languageAction_(new QAction(&tradingForm)),
      languages_(std::make_unique<QMenu>()),
      languageGroup_(new QActionGroup(this)) {
    tradingForm_.setContextMenuPolicy(Qt::ActionsContextMenu);
    rulesAction_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(rulesAction_, &QAction::triggered, this, &WordsMenu::showRules);
    tradingForm_.addAction(rulesAction_);
    for (const LanguageChoice& language : spokenLanguages()) {
        // Each language by its own name, so that a player who reads none of the others finds it.
        auto* choice = new QAction(gameText(language.name), languageGroup_);
        choice->setCheckable(true);
        choice->setData(codeText(language.code));
        connect(choice, &QAction::triggered, this,
                [this, code = codeText(language.code)] { choose(code); });
        languages_->addAction(choice);
    }
    languageAction_->setMenu(languages_.get());
    tradingForm_.addAction(languageAction_);
    showWords();
}

void WordsMenu::showRules() {
    if (rules_ == nullptr) {
        rules_ = new RulesWindow(&tradingForm_);
    }
    rules_->showRules();
    rules_->show();
    rules_->raise();
    rules_->activateWindow();
}

void WordsMenu::choose(const QString& code) {
    speakOnDesktop(code, true);
    showWords();
    if (rules_ != nullptr) {
        rules_->showRules();
    }
    Q_EMIT languageChosen();
}

void WordsMenu::showWords() {
    rulesAction_->setText(gameText(vekselgrad::tr("Правила игры")));
    // TRANSLATORS: the item names itself in two languages, so that a player who cannot read
    // the one spoken finds it; the translation puts its own language first.
    languageAction_->setText(gameText(vekselgrad::tr("Язык / Language")));
    const QString spoken = codeText(spokenLanguage());
    for (QAction* choice : languageGroup_->actions()) {
        choice->setChecked(choice->data().toString() == spoken);
    }
}

}  // namespace vekselgrad::desktop
