// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/session_window.h"

namespace vekselgrad {
namespace {

// The player's gestures on a shown end-of-game form, each played on its own: one that fails puts
// the form back as it was before it.
class GuardedEvents : public EndgameEvents {
  public:
    // `hooks_` refers to the session window's own hooks, and this object lives only for one
    // `showModal` call.
    GuardedEvents(EndgameEvents& game, SessionWindow& window, Form form,
                  const SessionWindow::Hooks& hooks)
        : game_(game), window_(window), form_(form), hooks_(hooks) {}

    void achievementsClicked() override {
        guarded([this] {
            game_.achievementsClicked();
            // This hook runs only when the gesture returned without throwing.
            hooks_.figuresDrawnUp();
        });
    }
    void continueClicked() override {
        guarded([this] { game_.continueClicked(); });
    }
    void analysisClicked() override {
        guarded([this] { game_.analysisClicked(); });
    }
    void analysisDoubleClicked() override {
        guarded([this] { game_.analysisDoubleClicked(); });
    }

  private:
    template <typename Gesture>
    void guarded(Gesture gesture) {
        // This is a copy, because `look` returns a reference into `looks_` that the gesture may
        // change.
        const FormLook before = window_.look(form_);
        try {
            gesture();
        } catch (const StateFileError& failure) {
            window_.showLook(form_, before);
            hooks_.gestureFailed(failure);
        }
    }

    EndgameEvents& game_;
    SessionWindow& window_;
    Form form_;
    const SessionWindow::Hooks& hooks_;
};

}  // namespace

SessionWindow::SessionWindow(FrontEnd& frontEnd, Hooks hooks)
    : frontEnd_(frontEnd), hooks_(std::move(hooks)) {}

// Asking for an unloaded form's look adds its fresh look to `looks_`.
const FormLook& SessionWindow::look(Form form) {
    const auto found = looks_.find(form);
    if (found != looks_.end()) {
        return found->second;
    }
    return looks_.emplace(form, freshLook(form)).first->second;
}

void SessionWindow::showLook(Form form, const FormLook& earlier) {
    looks_[form] = earlier;
    frontEnd_.showLook(form, earlier);
}

void SessionWindow::setBox(Form form, std::string_view box, std::string_view text) {
    // The session's copy is updated before the front end's. An unloaded form starts from its fresh
    // look.
    vekselgrad::setBox(looks_.try_emplace(form, freshLook(form)).first->second, box, text);
    frontEnd_.setBox(form, box, text);
}

void SessionWindow::print(Form form, std::string_view line) {
    vekselgrad::print(looks_.try_emplace(form, freshLook(form)).first->second, line);
    frontEnd_.print(form, line);
}

void SessionWindow::clearPrinted(Form form) {
    vekselgrad::clearPrinted(looks_.try_emplace(form, freshLook(form)).first->second);
    frontEnd_.clearPrinted(form);
}

// Message and input boxes are not part of any form's look, so nothing is recorded.
void SessionWindow::messageBox(std::string_view text, std::string_view caption, MessageIcon icon) {
    frontEnd_.messageBox(text, caption, icon);
}

std::optional<std::string> SessionWindow::inputBoxOrCancel(std::string_view body,
                                                           std::string_view caption) {
    return frontEnd_.inputBoxOrCancel(body, caption);
}

void SessionWindow::showModal(Form form, EndgameEvents& events) {
    GuardedEvents guarded(events, *this, form, hooks_);
    // The front end receives the guarded wrapper, so every gesture on this form is restored on
    // failure.
    frontEnd_.showModal(form, guarded);
}

// An unloaded form is loaded afresh when the game refers to it again.
void SessionWindow::unload(Form form) {
    // The look is dropped, so the next call on this form starts from its fresh look.
    looks_.erase(form);
    frontEnd_.unload(form);
}

}  // namespace vekselgrad
