// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ui/ports.h"

// The window layer of the browser edition: box texts and printed lines go straight to the page;
// message boxes, input boxes and the end-of-game forms wait for the player without blocking the
// browser, because the click is suspended (Asyncify) until the page hands back the answer.
namespace vekselgrad::web {

class WebWindow : public Window {
  public:
    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form form, std::string_view line) override;
    void clearPrinted(Form form) override;
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;

    // The folder of the game: once the achievements button has drawn up the figures, the
    // results form shows the chart of the game it holds, and a result that enters the hall of
    // fame is entered.
    void setGameFolder(std::filesystem::path folder) { gameFolder_ = std::move(folder); }

  private:
    void deliver(int gesture, EndgameEvents& events);

    std::set<Form> shownForms_;
    std::filesystem::path gameFolder_;
};

// Runs one gesture of the player; a state file that fails is shown in a message box, as the
// desktop program shows it, and the gesture ends there.
void reportStateFileErrors(Window& window, const std::function<void()>& gesture);

}  // namespace vekselgrad::web
