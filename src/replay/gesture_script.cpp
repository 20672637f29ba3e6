// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/gesture_script.h"

#include <string_view>

#include "replay/gesture_source.h"
#include "replay/gestures.h"
#include "replay/utf8_repair.h"

namespace vekselgrad {
namespace {

// A bare "type" is an empty answer. "type X" keeps everything after the single space, so "type
// 12" types " 12". Every other line must match a table word exactly and case-sensitively, so
// "Sell" or "sell " with a trailing blank becomes unknown.
Gesture parseGesture(const std::string& line, int lineNumber) {
    const std::string_view typeWord = gestureSpec(GestureKind::type).word;
    if (line == typeWord) {
        return Gesture{GestureKind::type, "", line, lineNumber};
    }
    if (line.starts_with("type ")) {
        return Gesture{GestureKind::type, line.substr(typeWord.size() + 1), line, lineNumber};
    }
    const GestureSpec* plain = gestureOfWord(line);
    if (plain != nullptr && plain->kind != GestureKind::type) {
        return Gesture{plain->kind, "", line, lineNumber};
    }
    return Gesture{GestureKind::unknown, "", line, lineNumber};
}

}  // namespace

std::vector<Gesture> readScript(std::istream& in) {
    std::vector<Gesture> gestures;
    std::string line;
    // The count includes skipped lines, so lineNumber matches the line in the file.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        // A line holding only a CR becomes empty and is skipped below.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // The game's texts are UTF-8: a typed answer reaches the game as the transcript shows
        // it, with U+FFFD for bytes that are not UTF-8.
        gestures.push_back(parseGesture(validUtf8(line), lineNumber));
    }
    return gestures;
}

void rejectGesture(const Gesture& gesture, std::string_view openWindow) {
    const std::string where =
        "script line " + std::to_string(gesture.lineNumber) + ": '" + gesture.line + "' ";
    if (gesture.kind == GestureKind::unknown) {
        throw ScriptError(where + "is not a gesture");
    }
    throw ScriptError(where + "does not fit " + std::string(openWindow));
}

// The prompt is ignored: the script decides alone. Once the end is reached, every further call
// returns nothing.
std::optional<Gesture> GestureQueue::next(const Prompt&) {
    if (position_ >= gestures_.size()) {
        return std::nullopt;
    }
    return gestures_[position_++];
}

}  // namespace vekselgrad
