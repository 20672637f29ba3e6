// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "replay/gesture_log.h"
#include "ui/ports.h"

// The window layer of a recorded game: everything goes to the window the player sees, and the
// player's answers and gestures on the end-of-game forms are written to the gesture log too.
namespace vekselgrad {

class RecordingWindow : public Window {
  public:
    // A cancel is told from an empty answer by the shown window's inputBoxOrCancel.
    RecordingWindow(Window& shown, GestureLog& log) : shown_(shown), log_(log) {}

    void setBox(Form form, std::string_view box, std::string_view text) override {
        shown_.setBox(form, box, text);
    }
    void print(Form form, std::string_view line) override { shown_.print(form, line); }
    void clearPrinted(Form form) override { shown_.clearPrinted(form); }
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override {
        shown_.messageBox(text, caption, icon);
    }
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override { shown_.unload(form); }

  private:
    Window& shown_;
    GestureLog& log_;
};

}  // namespace vekselgrad
