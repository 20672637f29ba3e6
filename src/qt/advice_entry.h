// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QAction>
#include <QObject>
#include <functional>
#include <utility>

#include "qt/form_widget.h"

// "Совет" on the trading form's right-click menu and F4: asks the game session for the advice on
// the offer on display, which the front end shows in a message box.
namespace vekselgrad::desktop {

class AdviceEntry : public QObject {
    Q_OBJECT

  public:
    explicit AdviceEntry(FormWidget& tradingForm);

    // What asks for the advice.
    void setSource(std::function<void()> askForAdvice) { askForAdvice_ = std::move(askForAdvice); }
    // The entry's name in the language spoken now.
    void showWords();

    QAction* action() const { return action_; }

  private:
    QAction* action_;
    std::function<void()> askForAdvice_;
};

}  // namespace vekselgrad::desktop
