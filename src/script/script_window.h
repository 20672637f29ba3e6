// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <set>

#include "replay/gesture_source.h"
#include "replay/transcript.h"
#include "session/front_end.h"

// The window layer of the scripted driver: every write goes to the transcript, message boxes are
// answered at once, and input boxes and the end-of-game forms take the script's next gestures. A
// state file that fails stops the script there (StoppedAtFailure).
namespace vekselgrad::script {

// A state file failed: the driver prints the message and stops.
struct StoppedAtFailure {
    std::string message;
};

class ScriptWindow : public FrontEnd {
  public:
    ScriptWindow(GestureSource& gestures, Transcript& transcript)
        : gestures_(gestures), transcript_(transcript) {}

    void setBox(Form form, std::string_view box, std::string_view text) override;
    void print(Form form, std::string_view line) override;
    void clearPrinted(Form form) override;
    void messageBox(std::string_view text, std::string_view caption, MessageIcon icon) override;
    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override;
    void showModal(Form form, EndgameEvents& events) override;
    void unload(Form form) override;

    // The transcript shows every write, never a whole form again, no chart and no hall of fame
    // (the driver's session enters no game there).
    void showLook(Form, const FormLook&) override {}
    [[noreturn]] void reportFailure(std::string_view message) override;
    std::optional<std::string> askPlayerName(std::string_view, std::string_view) override {
        return std::nullopt;
    }
    void showAdvice(std::string_view advice) override { transcript_.advice(advice); }
    void showResultsChart(const SavedHistory&) override {}
    void savedGameChanged() override {}
    void showHallOfFame(const HallOfFame&, std::string_view) override {}
    void showResultCode(std::string_view code, MarketDate date) override {
        transcript_.resultCode(code, date.text());
    }

  private:
    Gesture nextGestureFor(const Prompt& prompt, std::string_view waitingWindow);
    void deliver(Form form, const Gesture& gesture, EndgameEvents& events);

    GestureSource& gestures_;
    Transcript& transcript_;
    std::set<Form> openForms_;
};

}  // namespace vekselgrad::script
