// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "recording/gesture_log.h"

#include <array>
#include <string>
#include <utility>

namespace vekselgrad {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> form4Gestures{{
    {"Command1", "sell"},
    {"Command2", "buy"},
    {"Command3", "skip"},
    {"Command4", "bank"},
    {"Command5", "new"},
}};

}  // namespace

void GestureLog::line(std::string_view text) {
    out_ << text << '\n';
    out_.flush();
    intact_ = intact_ && out_.good();
}

void GestureLog::form4Button(std::string_view control) {
    for (const auto& [name, word] : form4Gestures) {
        if (control == name) {
            line(word);
        }
    }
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
        line("type " + written);
        return;
    }
    line(text.empty() ? std::string("type") : "type " + std::string(text));
}

void GestureLog::cancelled() {
    line("cancel");
}

void GestureLog::gesture(std::string_view word) {
    line(word);
}

void GestureLog::note(std::string_view text) {
    line("# " + std::string(text));
}

}  // namespace vekselgrad
