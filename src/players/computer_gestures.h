// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>

#include "players/computer_player.h"
#include "players/shown_boxes.h"
#include "replay/gesture_source.h"
#include "ui/form_look.h"

namespace vekselgrad {

// A computer player as the source of a game's gestures, reading the trading form off the look
// that the game's window keeps of it.
class ComputerGestures : public GestureSource {
  public:
    explicit ComputerGestures(ComputerPlayer& player) : player_(player) {}

    // The look of Form4 the player reads from now on.
    void watch(const FormLook& form4) { form4_.emplace(form4); }

    std::optional<Gesture> next(const Prompt& prompt) override {
        static const FormLook nothingShown;
        return player_.next(prompt, form4_ ? *form4_ : LookedBoxes(nothingShown));
    }

  private:
    ComputerPlayer& player_;
    std::optional<LookedBoxes> form4_;
};

}  // namespace vekselgrad
