// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <ostream>
#include <string_view>

#include "replay/gestures.h"

// The gestures of a recorded game, written as the scripted driver reads them: one gesture a
// line, each line flushed as it is written, so that a program that ends abruptly leaves
// everything up to its last gesture. The lines go to a file, or to memory for a download.
namespace vekselgrad {

class GestureLog {
  public:
    explicit GestureLog(std::ostream& out) : out_(out) {}

    // A gesture by its word: a button, Cancel in an input box, a click on Form6.
    void gesture(GestureKind kind);
    // An input box answered with OK: `type TEXT`.
    void typed(std::string_view text);
    // A line the driver skips: what a reader of the recording should know.
    void note(std::string_view text);

    // False once a line could not be written.
    bool intact() const { return intact_; }

  private:
    void line(std::string_view text);

    std::ostream& out_;
    bool intact_ = true;
};

}  // namespace vekselgrad
