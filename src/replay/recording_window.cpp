// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/recording_window.h"

namespace vekselgrad {
namespace {

// The player's gestures on Form5 and Form6, written down before the game acts on them. The
// desktop delivers a double click as a click and then the double click, which the driver's
// `dblclick` stands for together; so a click is written only once the next gesture shows that
// it was not the start of a double click.
class RecordingEvents : public EndgameEvents {
  public:
    RecordingEvents(EndgameEvents& game, GestureLog& log) : game_(game), log_(log) {}
    RecordingEvents(const RecordingEvents&) = delete;
    RecordingEvents& operator=(const RecordingEvents&) = delete;
    ~RecordingEvents() override { writePendingClick(); }

    void achievementsClicked() override {
        writePendingClick();
        log_.gesture(GestureKind::achievements);
        game_.achievementsClicked();
    }
    void continueClicked() override {
        writePendingClick();
        log_.gesture(GestureKind::continueOn);
        continued = true;
        game_.continueClicked();
    }
    void analysisClicked() override {
        writePendingClick();
        clickPending_ = true;
        game_.analysisClicked();
    }
    void analysisDoubleClicked() override {
        clickPending_ = false;
        log_.gesture(GestureKind::doubleClick);
        closedByDoubleClick = true;
        game_.analysisDoubleClicked();
    }

    void writePendingClick() {
        if (clickPending_) {
            clickPending_ = false;
            log_.gesture(GestureKind::click);
        }
    }

    bool continued = false;
    bool closedByDoubleClick = false;

  private:
    EndgameEvents& game_;
    GestureLog& log_;
    bool clickPending_ = false;
};

}  // namespace

std::optional<std::string> RecordingWindow::inputBoxOrCancel(std::string_view body,
                                                             std::string_view caption) {
    // The game gets exactly what the shown window answers; only the log tells a cancel.
    std::optional<std::string> answer = shown_.inputBoxOrCancel(body, caption);
    if (!answer) {
        log_.gesture(GestureKind::cancel);
    } else {
        log_.typed(*answer);
    }
    return answer;
}

void RecordingWindow::showModal(Form form, EndgameEvents& events) {
    RecordingEvents recording(events, log_);
    shown_.showModal(form, recording);
    recording.writePendingClick();
    if (form == Form::Form5 && !recording.continued) {
        log_.note(
            "Form5 was closed by its window's close button: the driver has no gesture for it");
    }
    if (form == Form::Form6 && !recording.closedByDoubleClick) {
        log_.note(
            "Form6 was closed by its window's close button: the driver has no gesture for it");
    }
}

}  // namespace vekselgrad
