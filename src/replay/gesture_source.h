// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "replay/gesture_script.h"

// Where the player's gestures come from as the game asks for them: the lines of a script, or a
// computer player that looks at what the game shows.
namespace vekselgrad {

// What waits for the player's next gesture: the buttons of Form4 or Form5, the surface of Form6,
// or an open input box with its body and caption.
struct Prompt {
    GesturePlace place = GesturePlace::form4Button;
    std::string_view body;
    std::string_view caption;
};

class GestureSource {
  public:
    virtual ~GestureSource() = default;
    // The player's gesture for `prompt`, or nothing when the player has no more to make.
    virtual std::optional<Gesture> next(const Prompt& prompt) = 0;
};

// The lines of a script in order, handed out as the game asks for them, whatever waits.
class GestureQueue : public GestureSource {
  public:
    explicit GestureQueue(std::vector<Gesture> gestures) : gestures_(std::move(gestures)) {}

    // The next gesture, or nothing at the end of the script.
    std::optional<Gesture> next(const Prompt& prompt) override;

  private:
    std::vector<Gesture> gestures_;
    std::size_t position_ = 0;
};

}  // namespace vekselgrad
