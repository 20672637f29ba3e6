// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <memory>

#include "qt/form_widget.h"
#include "qt/rules_window.h"

// The player's words on the trading form's right-click menu: the rules of the game (F1) and the
// language of the texts, which the program remembers for its next start.
namespace vekselgrad::desktop {

class WordsMenu : public QObject {
    Q_OBJECT

  public:
    explicit WordsMenu(FormWidget& tradingForm);

    void showRules();
    RulesWindow* rulesWindow() const { return rules_; }
    // Speaks the language chosen from now on and remembers it.
    void choose(const QString& code);
    // The menu's own words in the language spoken now.
    void showWords();

  Q_SIGNALS:
    void languageChosen();

  private:
    FormWidget& tradingForm_;
    QAction* rulesAction_;
    QAction* languageAction_;
    std::unique_ptr<QMenu> languages_;
    QActionGroup* languageGroup_;
    QPointer<RulesWindow> rules_;
};

}  // namespace vekselgrad::desktop
