// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "session/front_end.h"

// The front end of the browser edition: box texts and printed lines go straight to the page;
// message boxes, input boxes and the end-of-game forms wait for the player without blocking the
// browser, because the click is suspended (Asyncify) until the page hands back the answer.
namespace vekselgrad::web {

class WebWindow : public FrontEnd {
  public:
    // The game's folder, which the messages do not name.
    explicit WebWindow(std::string gameFolder) : gameFolder_(std::move(gameFolder)) {}

    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form form, std::string_view line) override;
    void clearPrinted(Form form) override;
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;

    void showLook(Form form, const FormLook& look) override;
    std::optional<std::string> askPlayerName(std::string_view question,
                                             std::string_view offered) override;
    void showResultsChart(const SavedHistory& history) override;
    void savedGameChanged() override {}
    void showResultCode(std::string_view code, MarketDate date) override;
    void showHallOfFame(const HallOfFame& table, std::string_view enteredKey) override;
    void announce(std::string_view sentence) override;
    void focusButton(GestureKind button) override;

  private:
    std::string gameFolder_;
    std::set<Form> shownForms_;
};

}  // namespace vekselgrad::web
