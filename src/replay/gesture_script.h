// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "replay/gestures.h"

// A script of player gestures, one a line, in the order the player makes them.
namespace vekselgrad {

// A line of a script: the gesture it names (unknown for a line that names none) and what it
// types.
struct Gesture {
    GestureKind kind;
    std::string text;  // what `type` types
    std::string line;  // the script line as written
    int lineNumber = 0;
};

// A script that cannot be played: a gesture that is not in the table or does not fit the open
// window, or the script ending while a window waits. The message names the script line.
class ScriptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the whole script; empty lines and lines starting with '#' are skipped. Lines end with LF;
// a CR before it (a script saved with CR LF line ends) is not part of the line. Bytes that are
// not UTF-8 become U+FFFD. A line that is no gesture is kept as such, so that everything before
// it is still played.
std::vector<Gesture> readScript(std::istream& in);

// Stops the script at a gesture that is no gesture, or that does not fit the open window.
[[noreturn]] void rejectGesture(const Gesture& gesture, std::string_view openWindow);

}  // namespace vekselgrad
