// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string_view>

// A small window with the result code of a market of the day, to be read or copied: beside the
// results form when a market's fifth day is over, and on request from the trading form's menu.
namespace vekselgrad::desktop {

class ResultCodeWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ResultCodeWindow(QWidget* parent);

    // The code, and what it is of (its date, when known).
    void showCode(std::string_view code, std::string_view date);
    QString code() const { return code_->text(); }
    // Puts the code on the clipboard.
    void copy();

  private:
    QLabel* about_;
    QLineEdit* code_;
    QPushButton* copyButton_;
};

}  // namespace vekselgrad::desktop
