// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/game_recording.h"

#include <fstream>

#include "state/state_files.h"
#include "state/state_folder_lock.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

namespace fs = std::filesystem;

// The script runs under sh and copies start/ into the chosen folder. The test before cp skips the
// unexpanded pattern itself when start/ is empty. writeReplayScript replaces only the first '@' in
// this text with the decimal separator, so no '@' may come before the one after
// --decimal-separator.
constexpr std::string_view replayScript = R"sh(#!/bin/sh
# Replays this recorded game of Vekselgrad with the scripted driver: copies the state files it
# started from (start/) into FOLDER (by default a new temporary folder) and plays script.txt
# with the random numbers of random.txt. The driver prints what the player saw.
#   ./replay.sh [FOLDER]
set -e
here=$(cd "$(dirname "$0")" && pwd)
folder=${1:-$(mktemp -d)}
mkdir -p "$folder"
for file in "$here"/start/*; do
    [ -e "$file" ] && cp "$file" "$folder"/
done
echo "state folder: $folder" >&2
PATH=${PATH:+$PATH:}/usr/games  # where the package puts the driver, off root's PATH on Debian
exec "${VEKSELGRAD_SCRIPT:-vekselgrad-script}" --state-dir "$folder" \
    --random "$here/random.txt" --decimal-separator '@' "$here/script.txt"
)sh";

// Runs from the member initialiser of RecordingFiles, before script.txt and random.txt are opened
// with trunc. The check therefore sees an earlier recording's script before truncation could empty
// it. create_directories also accepts a folder and start/ that already exist.
fs::path prepared(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder / "start", error);
    if (error) {
        throw RecordingFailed("cannot make the recording folder " + folder.string() + ": " +
                              error.message());
    }
    // A script.txt is what marks a folder as holding a recording; a folder left with only start/
    // from an earlier failed attempt is reused.
    if (fs::exists(folder / "script.txt")) {
        throw RecordingFailed(folder.string() + " already holds a recording");
    }
    return folder;
}

// The state files and whatever an unfinished save left beside them (Data*.txt.new, the commit
// record), so that the replay's first load finds the folder as the game's did.
void copyStartingFiles(const fs::path& stateFolder, const fs::path& start) {
    // A StateFileError thrown here or while copying reaches FolderRecording's constructor, which
    // turns it into RecordingFailed.
    const StateFolderLock lock(stateFolder);
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(stateFolder, error)) {
        const std::string name = entry.path().filename().string();
        // Only regular files named Data…: both Data1.txt and Data1.txt.new pass, and a subfolder
        // whose name starts with Data does not.
        if (name.starts_with("Data") && entry.is_regular_file()) {
            // Files may be overwritten because start/ may already hold copies from an earlier
            // attempt that prepared let through.
            fs::copy_file(entry.path(), start / name, fs::copy_options::overwrite_existing, error);
            if (error) {
                throw RecordingFailed("cannot copy " + entry.path().string() + ": " +
                                      error.message());
            }
        }
    }
}

// Written in binary so the line ends stay LF for sh. The execute bits are added to the existing
// permissions; if that fails, the failure is ignored and the script can still be run with sh
// replay.sh.
void writeReplayScript(const fs::path& folder, char decimalSeparator) {
    std::string text(replayScript);
    text.replace(text.find('@'), 1, 1, decimalSeparator);
    const auto file = folder / "replay.sh";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    std::error_code ignored;
    fs::permissions(file, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ignored);
}

}  // namespace

namespace recording_detail {

// Members start in declaration order: folder first, through prepared, then the two streams. A
// stream that fails to open throws nothing here; FolderRecording::intact reports it instead.
RecordingFiles::RecordingFiles(const fs::path& chosen)
    : folder(prepared(chosen)),
      script(folder / "script.txt", std::ios::binary | std::ios::trunc),
      numbers(folder / "random.txt", std::ios::binary | std::ios::trunc) {}

}  // namespace recording_detail

// RecordingFiles is listed as the first base, so its streams exist before GameRecording binds the
// gesture log and the random record to them. Swapping the bases would hand GameRecording streams
// not yet constructed.
FolderRecording::FolderRecording(const fs::path& folder, const fs::path& stateFolder,
                                 RandomSource& drawn, char decimalSeparator)
    : RecordingFiles(folder), GameRecording(script, numbers, drawn) {
    try {
        copyStartingFiles(stateFolder, this->folder() / "start");
    } catch (const StateFileError& busy) {
        // Keeps the lock's message and gives callers a single exception type to catch.
        throw RecordingFailed(busy.what());
    }
    writeReplayScript(this->folder(), decimalSeparator);
    // The note becomes the first line of script.txt; the driver skips it as a line starting with
    // '#'.
    note("Vekselgrad: a recorded game. Replay it with replay.sh beside this file.");
    // Catches a stream that did not open as well as a note that could not be written.
    if (!intact()) {
        throw RecordingFailed("cannot write the recording in " + this->folder().string());
    }
}

std::string FolderRecording::brokenReport() const {
    // The folder's path is passed as the one argument for the %1$s in the message.
    return fill(tr("Запись игры в папку «%1$s» прервана: файл записи не удаётся дополнить."),
                {folder().string()});
}

// RecordingTexts comes first as a base for the same reason as in FolderRecording: the string
// streams must exist before GameRecording writes to them. With no files, only
// GameRecording::intact applies.
MemoryRecording::MemoryRecording(RandomSource& drawn)
    : GameRecording(RecordingTexts::script, RecordingTexts::numbers, drawn) {}

std::string MemoryRecording::brokenReport() const {
    return std::string(tr("Запись игры прервана: её не удаётся дополнить."));
}

}  // namespace vekselgrad
