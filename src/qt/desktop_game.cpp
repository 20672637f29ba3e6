// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/desktop_game.h"

#include <QLocale>
#include <utility>

#include "actions/form4_buttons.h"
#include "qt/state_file_errors.h"
#include "state/state_files.h"

namespace vekselgrad::desktop {

DesktopGame::DesktopGame(std::filesystem::path stateFolder, RandomSource& random,
                         char decimalSeparator,
                         const std::optional<std::filesystem::path>& recordingFolder)
    : stateFolder_(std::move(stateFolder)), ports_{window_, random, decimalSeparator} {
    if (recordingFolder) {
        recording_ = std::make_unique<GameRecording>(*recordingFolder, stateFolder_, window_,
                                                     random, decimalSeparator);
    }
    connect(&window_.tradingForm(), &FormWidget::buttonClicked, this, &DesktopGame::play);
}

void DesktopGame::show() {
    FormWidget& form = window_.tradingForm();
    form.centreOnScreen();
    form.show();
    form.centreOnScreen();
}

// A click whose files could not be read or written leaves the form as it was before the click,
// which is the game the files still hold.
void DesktopGame::play(const QString& button) {
    Ports& ports = recording_ ? recording_->ports() : ports_;
    FormWidget& form = window_.tradingForm();
    const std::string control = button.toStdString();
    if (isForm4Button(control)) {
        if (recording_) {
            recording_->form4Button(control);
        }
        const FormLook before = form.look();
        reportStateFileErrors(
            window_, [&] { playRecorded(control, ports); }, [&] { form.showLook(before); });
    }
    reportBrokenRecording();
    Q_EMIT clickFinished();
}

// The driver stops where a state file fails, and so does the replay of a recording.
void DesktopGame::playRecorded(const std::string& control, Ports& ports) {
    try {
        pressForm4Button(control, stateFolder_, ports);
    } catch (const StateFileError& failure) {
        if (recording_) {
            recording_->note(std::string("a state file failed here: ") + failure.what());
        }
        throw;
    }
}

// A recording that can no longer be written is reported once; the game goes on.
void DesktopGame::reportBrokenRecording() {
    if (recording_ && !recording_->intact() && !recordingReported_) {
        recordingReported_ = true;
        window_.messageBox("Запись игры в папку «" + recording_->folder().string() +
                               "» прервана: файл записи не удаётся дополнить.",
                           applicationTitle, MessageIcon::none);
    }
}

char userDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(",") ? ',' : '.';
}

}  // namespace vekselgrad::desktop
