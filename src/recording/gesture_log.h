// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <ostream>
#include <string_view>

// The gestures of a recorded game, written as the scripted driver reads them: one gesture a
// line, each line flushed as it is written, so that a program that ends abruptly leaves
// everything up to its last gesture. The lines go to a file, or to memory for a download.
namespace vekselgrad {

class GestureLog {
  public:
    explicit GestureLog(std::ostream& out) : out_(out) {}

    // A button of Form4 by its layout name: Command1 "sell", Command2 "buy", Command3 "skip",
    // Command4 "bank", Command5 "new". Another name is not a gesture and writes nothing.
    void form4Button(std::string_view control);
    // An input box answered: `type TEXT` with OK, `cancel` with Cancel.
    void typed(std::string_view text);
    void cancelled();
    void gesture(std::string_view word);  // achievements, continue, click, dblclick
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
