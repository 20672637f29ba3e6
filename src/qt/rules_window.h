// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QTextBrowser>
#include <QWidget>

// The rules of the game ("Правила игры", F1) in a window of their own, in the language spoken.
namespace vekselgrad::desktop {

class RulesWindow : public QWidget {
    Q_OBJECT

  public:
    explicit RulesWindow(QWidget* parent = nullptr);

    // Writes the rules afresh, in the language spoken now.
    void showRules();
    QTextBrowser& text() const { return *text_; }

  private:
    QTextBrowser* text_;
};

// The rules as the window shows them: the title, the topics as headings, items as a list.
QString rulesAsHtml();

}  // namespace vekselgrad::desktop
