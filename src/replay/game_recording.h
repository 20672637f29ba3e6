// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "replay/gesture_log.h"
#include "replay/recording_random.h"
#include "ui/ports.h"

// A recorded game, a complete report of what the player did: the player's gestures in the
// scripted driver's script form and every random number the game drew in its --random form. A
// recording in a folder of its own holds
//   start/       the state files as they stood when the recording began
//   script.txt   the gestures
//   random.txt   the random numbers
//   replay.sh    replays the game with the driver from a copy of start/
// and one in memory is offered by the browser as a download.
namespace vekselgrad {

class RecordingFailed : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class GameRecording {
  public:
    virtual ~GameRecording() = default;
    GameRecording(const GameRecording&) = delete;
    GameRecording& operator=(const GameRecording&) = delete;

    // Where the gestures are written; the window layer of the recorded game writes its answers.
    GestureLog& gestures() { return gestures_; }
    // The random source the recorded game draws from: the game's own, each number written down.
    RandomSource& random() { return random_; }
    // The numbers written down come from `drawn` from here on.
    void drawFrom(RandomSource& drawn) { random_.drawFrom(drawn); }
    // A moment the driver cannot replay past, such as a state file that failed.
    void note(std::string_view text) { gestures_.note(text); }
    // False once a gesture or a number could not be written.
    virtual bool intact() const { return gestures_.intact() && random_.intact(); }
    // What the player is told once the recording cannot be written any more.
    virtual std::string brokenReport() const = 0;

  protected:
    GameRecording(std::ostream& script, std::ostream& numbers, RandomSource& drawn)
        : gestures_(script), random_(drawn, numbers) {}

  private:
    GestureLog gestures_;
    RecordingRandom random_;
};

namespace recording_detail {
// The two files of a recording in a folder, opened before the recording writes to them.
struct RecordingFiles {
    RecordingFiles(const std::filesystem::path& folder);
    std::filesystem::path folder;
    std::ofstream script;
    std::ofstream numbers;
};
struct RecordingTexts {
    std::ostringstream script;
    std::ostringstream numbers;
};
}  // namespace recording_detail

class FolderRecording : private recording_detail::RecordingFiles, public GameRecording {
  public:
    // Makes the folder (it may exist, but must not hold a recording yet) and copies the state
    // files of `stateFolder` into its start/ folder. Throws RecordingFailed.
    FolderRecording(const std::filesystem::path& folder, const std::filesystem::path& stateFolder,
                    RandomSource& drawn, char decimalSeparator);

    bool intact() const override {
        return script.is_open() && numbers.is_open() && GameRecording::intact();
    }
    std::string brokenReport() const override;
    const std::filesystem::path& folder() const { return RecordingFiles::folder; }
};

class MemoryRecording : private recording_detail::RecordingTexts, public GameRecording {
  public:
    explicit MemoryRecording(RandomSource& drawn);

    std::string brokenReport() const override;
    std::string script() const { return RecordingTexts::script.str(); }
    std::string numbers() const { return RecordingTexts::numbers.str(); }
};

}  // namespace vekselgrad
