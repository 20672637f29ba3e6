// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

// How playing a script or a click came out: the scripted driver's exit status, and what the
// browser's module tells its page.
namespace vekselgrad {

enum class PlayStatus {
    played = 0,           // played to its end (a failure the player was shown included)
    stateFileFailed = 1,  // a state file failed where the driver stops
    wrongScript = 2,      // the command line or the script is wrong
    numbersRanOut = 3,    // the given random numbers ran out: the action is abandoned unsaved
};

constexpr int exitStatus(PlayStatus status) {
    return static_cast<int>(status);
}

}  // namespace vekselgrad
