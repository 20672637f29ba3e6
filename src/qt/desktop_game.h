// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <QObject>
#include <filesystem>
#include <memory>
#include <optional>

#include "qt/qt_window.h"
#include "recording/game_recording.h"
#include "ui/ports.h"

namespace vekselgrad::desktop {

// The game as the desktop program plays it: the trading form whose five buttons start the
// actions on the state files of one folder, through the Qt window layer and a random source.
class DesktopGame : public QObject {
    Q_OBJECT

  public:
    // With a recording folder, the game is recorded there as it is played (GameRecording); a
    // folder that cannot take the recording throws RecordingFailed.
    DesktopGame(std::filesystem::path stateFolder, RandomSource& random, char decimalSeparator,
                const std::optional<std::filesystem::path>& recordingFolder = std::nullopt);

    QtWindow& window() { return window_; }
    // Shows Form4 in the middle of the screen. Nothing is read or written before a button is
    // pressed.
    void show();
    const std::filesystem::path& stateFolder() const { return stateFolder_; }

  Q_SIGNALS:
    // A button of Form4 has done its work (or reported why it could not).
    void clickFinished();

  private:
    void play(const QString& button);
    void playRecorded(const std::string& control, Ports& ports);
    void reportBrokenRecording();

    std::filesystem::path stateFolder_;
    QtWindow window_;
    Ports ports_;
    std::unique_ptr<GameRecording> recording_;
    bool recordingReported_ = false;
};

// The decimal separator of the user's regional settings, for the numbers in the boxes.
char userDecimalSeparator();

}  // namespace vekselgrad::desktop
