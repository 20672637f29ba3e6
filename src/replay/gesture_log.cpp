// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/gesture_log.h"

#include <string>

namespace vekselgrad {
void GestureLog::line(std::string_view text) {
    out_ << text << '\n';
    out_.flush();
    intact_ = intact_ && out_.good();
}

void GestureLog::gesture(GestureKind kind) {
    line(gestureSpec(kind).word);
}

// The driver reads a line up to its line feed and drops a carriage return before it, so an
// answer holding either cannot be written as typed: it is written with blanks in their place,
// and a note says so.
void GestureLog::typed(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        std::string written(text);
        for (char& c : written) {
            c = c == '\r' || c == '\n' ? ' ' : c;
        }
        note("the next answer held line breaks, written here as blanks");
        line(std::string(gestureSpec(GestureKind::type).word) + " " + written);
        return;
    }
    const std::string_view word = gestureSpec(GestureKind::type).word;
    line(text.empty() ? std::string(word) : std::string(word) + " " + std::string(text));
}

void GestureLog::note(std::string_view text) {
    line("# " + std::string(text));
}

}  // namespace vekselgrad
