// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QAction>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "qt/form_widget.h"
#include "qt/result_code_window.h"

// The market of the day on the trading form's right-click menu: "Рынок дня" (F6) starts the
// market of today, and "Код результата" (F5) shows the code of the last one finished again.
namespace vekselgrad::desktop {

class MarketMenu : public QObject {
    Q_OBJECT

  public:
    explicit MarketMenu(FormWidget& tradingForm);

    // Where the code kept of the last market of the day comes from.
    void setKeptCode(std::function<std::optional<std::string>()> keptCode) {
        keptCode_ = std::move(keptCode);
    }
    void showKeptCode();
    ResultCodeWindow* codeWindow() const { return codeWindow_; }
    void showWords();

  Q_SIGNALS:
    void marketOfTheDayChosen();

  private:
    FormWidget& tradingForm_;
    QAction* marketAction_;
    QAction* codeAction_;
    std::function<std::optional<std::string>()> keptCode_;
    QPointer<ResultCodeWindow> codeWindow_;
};

}  // namespace vekselgrad::desktop
