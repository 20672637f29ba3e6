// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "script/script_player.h"

#include <utility>

namespace vekselgrad::script {

// window_ is declared before session_ in the class, so it is built first and is ready when the
// session takes it. Here the session never keeps the screen or the hall of fame.
ScriptPlayer::ScriptPlayer(std::filesystem::path folder, GestureSource& gestures,
                           Transcript& transcript, RandomSource& random, char decimalSeparator,
                           std::optional<MarketDate> marketDate)
    : gestures_(gestures),
      transcript_(transcript),
      window_(gestures, transcript),
      session_(std::move(folder), window_, random,
               {.decimalSeparator = decimalSeparator, .keepsScreenAndHallOfFame = false}),
      marketDate_(marketDate) {}

// The in-memory form passes the session only the separator, not the options used with a folder.
ScriptPlayer::ScriptPlayer(GameStore& store, GestureSource& gestures, Transcript& transcript,
                           RandomSource& random, char decimalSeparator,
                           std::optional<MarketDate> marketDate)
    : gestures_(gestures),
      transcript_(transcript),
      window_(gestures, transcript),
      session_(store, window_, random, decimalSeparator),
      marketDate_(marketDate) {}

// Gestures are asked for with the Form4 button prompt. When the source has none left, the play
// ends normally. Gestures that input boxes and the end-of-game forms need are taken inside press,
// through the window.
void ScriptPlayer::playToEnd() {
    while (const auto gesture = gestures_.next({GesturePlace::form4Button, {}, {}})) {
        pressButton(*gesture);
    }
}

// The gesture is checked before it is written, so a wrong gesture never reaches the transcript.
void ScriptPlayer::pressButton(const Gesture& gesture) {
    if (gesture.kind == GestureKind::unknown ||
        gestureSpec(gesture.kind).place != GesturePlace::form4Button) {
        rejectGesture(gesture, "Form4 with no window open (new, sell, buy, skip, bank or advice)");
    }
    transcript_.gesture(gesture.line);
    // With a market date, "new" starts that day's market instead of pressing newGame.
    if (gesture.kind == GestureKind::newGame && marketDate_) {
        session_.startMarketOfTheDay(*marketDate_);
        return;
    }
    session_.press(gesture.kind);
}

}  // namespace vekselgrad::script
