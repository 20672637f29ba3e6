// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <optional>
#include <string>

#include "players/computer_player.h"
#include "players/shown_boxes.h"
#include "ui/ports.h"

// The window of a game in the lab: nobody looks at it but the computer player. It keeps only the
// boxes of the trading form a player reads and the figures of the results, answers the input
// boxes and plays the end-of-game forms through the player, and shows nothing.
namespace vekselgrad::lab {

class LabWindow : public Window, public ShownBoxes {
  public:
    explicit LabWindow(ComputerPlayer& player) : player_(player) {}

    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form, std::string_view) override {}
    void clearPrinted(Form) override {}
    void messageBox(std::string_view, std::string_view, MessageIcon) override {}
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;
    bool showsBox(Form form, std::string_view box) const override;

    // Form4's boxes for the player.
    std::string_view text(std::string_view box) const override;

    // The rating and the profit of the results form, once its figures are drawn up.
    std::optional<double> rating() const;
    std::optional<double> profit() const;

  private:
    // The boxes a player reads, by name; the others are not kept.
    static constexpr std::size_t boxesKept = 13;
    std::array<std::string, boxesKept> boxes_{};
    ComputerPlayer& player_;
    std::optional<Form> shown_;
};

}  // namespace vekselgrad::lab
