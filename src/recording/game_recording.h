// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "recording/gesture_log.h"
#include "recording/recording_random.h"
#include "recording/recording_window.h"
#include "ui/ports.h"

// A game recorded into a folder of its own, a complete report of what the player did:
//   start/       the state files as they stood when the recording began
//   script.txt   the player's gestures, in the scripted driver's script form
//   random.txt   every random number the game drew, in the driver's --random form
//   replay.sh    replays the game with the driver from a copy of start/
namespace vekselgrad {

class RecordingFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameRecording {
  public:
    // Makes the folder (it may exist, but must not hold a recording yet) and copies the state
    // files of `stateFolder` into its start/ folder. Throws RecordingFailed.
    GameRecording(const std::filesystem::path& folder, const std::filesystem::path& stateFolder,
                  Window& shown, RandomSource& drawn, char decimalSeparator);

    // The ports that the recorded game plays through.
    Ports& ports() { return ports_; }
    // Called when the player presses a button of Form4, before its action runs.
    void form4Button(std::string_view control) { gestures_.form4Button(control); }
    // A moment the driver cannot replay past, such as a state file that failed.
    void note(std::string_view text) { gestures_.note(text); }
    // False once a gesture or a number could not be written.
    bool intact() const {
        return script_.is_open() && numbers_.is_open() && gestures_.intact() && random_.intact();
    }
    const std::filesystem::path& folder() const { return folder_; }

  private:
    std::filesystem::path folder_;
    std::ofstream script_;
    std::ofstream numbers_;
    GestureLog gestures_;
    RecordingWindow window_;
    RecordingRandom random_;
    Ports ports_;
};

}  // namespace vekselgrad
