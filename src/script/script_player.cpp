// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "script/script_player.h"

#include <array>
#include <string_view>
#include <utility>

#include "actions/form4_buttons.h"

namespace vekselgrad::script {

ScriptPlayer::ScriptPlayer(std::filesystem::path folder, GestureQueue& gestures,
                           Transcript& transcript, RandomSource& random, char decimalSeparator)
    : folder_(std::move(folder)),
      gestures_(gestures),
      transcript_(transcript),
      window_(gestures, transcript),
      ports_{window_, random, decimalSeparator} {}

void ScriptPlayer::playToEnd() {
    while (const auto gesture = gestures_.next()) {
        pressButton(*gesture);
    }
}

void ScriptPlayer::pressButton(const Gesture& gesture) {
    static constexpr std::array<std::pair<GestureKind, std::string_view>, 5> form4Controls{{
        {GestureKind::newGame, "Command5"},
        {GestureKind::sell, "Command1"},
        {GestureKind::buy, "Command2"},
        {GestureKind::skip, "Command3"},
        {GestureKind::bank, "Command4"},
    }};
    for (const auto& [kind, control] : form4Controls) {
        if (gesture.kind == kind) {
            transcript_.gesture(gesture.line);
            pressForm4Button(control, folder_, ports_);
            return;
        }
    }
    rejectGesture(gesture, "Form4 with no window open (new, sell, buy, skip or bank)");
}

}  // namespace vekselgrad::script
