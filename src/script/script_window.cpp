// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "script/script_window.h"

#include <string>

#include "session/endgame_keys.h"

namespace vekselgrad::script {

// Throwing keeps the session's call from ever returning. play catches the throw, writes the
// message to the transcript and returns exit status 1.
void ScriptWindow::reportFailure(std::string_view message) {
    throw StoppedAtFailure{std::string(message)};
}

void ScriptWindow::setBox(Form form, std::string_view box, std::string_view text) {
    transcript_.box(form, box, text);
}

void ScriptWindow::print(Form form, std::string_view line) {
    transcript_.print(form, line);
}

void ScriptWindow::clearPrinted(Form form) {
    transcript_.clear(form);
}

void ScriptWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    transcript_.messageBox(text, caption, icon);
}

// Running out of gestures while a window waits is a ScriptError, and so exit status 2. In
// playToEnd the same end of the script finishes the play normally.
Gesture ScriptWindow::nextGestureFor(const Prompt& prompt, std::string_view waitingWindow) {
    auto gesture = gestures_.next(prompt);
    if (!gesture) {
        throw ScriptError("the script ended while " + std::string(waitingWindow) +
                          " waits for a gesture");
    }
    return *gesture;
}

// Only type and cancel are accepted. The gesture line is written first, then the box with its
// answer. The answer is given for a cancel too, and the caller then gets nullopt.
std::optional<std::string> ScriptWindow::inputBoxOrCancel(std::string_view body,
                                                          std::string_view caption) {
    const Gesture gesture =
        nextGestureFor({GesturePlace::inputBox, body, caption}, "the open input box");
    if (gesture.kind != GestureKind::type && gesture.kind != GestureKind::cancel) {
        rejectGesture(gesture, "the open input box (type or cancel)");
    }
    transcript_.gesture(gesture.line);
    const bool cancelled = gesture.kind == GestureKind::cancel;
    transcript_.inputBox(body, caption, gesture.text, cancelled);
    if (cancelled) {
        return std::nullopt;
    }
    return gesture.text;
}

// A cancel gives the empty answer, which the game asks again.
void ScriptWindow::showModal(Form form, EndgameEvents& events) {
    transcript_.show(form);
    openForms_.insert(form);
    const bool results = form == Form::Form5;
    const std::string_view waiting =
        results ? "the open results form Form5" : "the open analysis form Form6";
    const Prompt prompt{results ? GesturePlace::form5Button : GesturePlace::form6Surface, {}, {}};
    while (openForms_.contains(form)) {
        deliver(form, nextGestureFor(prompt, waiting), events);
    }
}

// A gesture is checked against the form before it is written, so a rejected gesture leaves no
// transcript line.
void ScriptWindow::deliver(Form form, const Gesture& gesture, EndgameEvents& events) {
    const bool onResults = form == Form::Form5;
    const std::string_view expected = onResults
                                          ? "the open results form Form5 (achievements or continue)"
                                          : "the open analysis form Form6 (click or dblclick)";
    if (gesture.kind == GestureKind::unknown || !isOnForm(gestureSpec(gesture.kind), form)) {
        rejectGesture(gesture, expected);
    }
    transcript_.gesture(gesture.line);
    // A double click reaches the game as its click, then the double click.
    if (gesture.kind == GestureKind::doubleClick) {
        deliverEndgameGesture(GestureKind::click, events);
    }
    deliverEndgameGesture(gesture.kind, events);
}

// Erasing the form here ends the showModal loop that waits on it.
void ScriptWindow::unload(Form form) {
    transcript_.unload(form);
    openForms_.erase(form);
}

}  // namespace vekselgrad::script
