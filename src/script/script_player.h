// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <optional>

#include "replay/gesture_script.h"
#include "replay/transcript.h"
#include "script/script_window.h"
#include "session/game_session.h"

// Plays the gestures of a script on Form4's buttons, one action a gesture.
namespace vekselgrad::script {

class ScriptPlayer {
  public:
    // With a market date, the script's `new` starts the market of the day of that date.
    ScriptPlayer(std::filesystem::path folder, GestureQueue& gestures, Transcript& transcript,
                 RandomSource& random, char decimalSeparator,
                 std::optional<MarketDate> marketDate = std::nullopt);

    // Plays every gesture; throws ScriptError, StoppedAtFailure or RandomExhausted where the
    // driver stops.
    void playToEnd();

  private:
    void pressButton(const Gesture& gesture);

    GestureQueue& gestures_;
    Transcript& transcript_;
    ScriptWindow window_;
    GameSession session_;
    std::optional<MarketDate> marketDate_;
};

}  // namespace vekselgrad::script
