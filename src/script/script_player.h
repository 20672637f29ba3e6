// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <optional>

#include "replay/gesture_source.h"
#include "replay/transcript.h"
#include "script/script_window.h"
#include "session/game_session.h"

// Plays the gestures of a script on Form4's buttons, one action a gesture.
namespace vekselgrad::script {

class ScriptPlayer {
  public:
    // With a market date, the script's `new` starts the market of the day of that date.
    ScriptPlayer(std::filesystem::path folder, GestureSource& gestures, Transcript& transcript,
                 RandomSource& random, char decimalSeparator,
                 std::optional<MarketDate> marketDate = std::nullopt);
    // The same on a game kept in `store`.
    ScriptPlayer(GameStore& store, GestureSource& gestures, Transcript& transcript,
                 RandomSource& random, char decimalSeparator,
                 std::optional<MarketDate> marketDate = std::nullopt);

    // Plays every gesture; throws ScriptError, StoppedAtFailure or RandomExhausted where the
    // driver stops.
    void playToEnd();

    // What the trading form shows now.
    const FormLook& form4() { return session_.look(Form::Form4); }

  private:
    void pressButton(const Gesture& gesture);

    GestureSource& gestures_;
    Transcript& transcript_;
    ScriptWindow window_;
    GameSession session_;
    std::optional<MarketDate> marketDate_;
};

}  // namespace vekselgrad::script
