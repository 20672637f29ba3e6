// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/gestures.h"

#include <array>

namespace vekselgrad {
namespace {

using enum GestureKind;
using enum GesturePlace;

// The rows must follow GestureKind's order, because gestureSpec indexes by the kind. unknown has
// no row, so gestureSpec(unknown) throws std::out_of_range from at(). Form4 and Form5 both have a
// Command1 and a Command2; the place tells them apart.
constexpr std::array<GestureSpec, 12> gestures{{
    {sell, "sell", form4Button, "Command1", "П", "G"},
    {buy, "buy", form4Button, "Command2", "С", "C"},
    {skip, "skip", form4Button, "Command3", "Н", "Y"},
    {bank, "bank", form4Button, "Command4", "В", "D"},
    {newGame, "new", form4Button, "Command5", "Ч", "X"},
    {type, "type", inputBox, "", "", ""},
    {cancel, "cancel", inputBox, "", "", ""},
    {continueOn, "continue", form5Button, "Command1", "П", "G"},
    {achievements, "achievements", form5Button, "Command2", "И", "B"},
    {click, "click", form6Surface, "", "", ""},
    {doubleClick, "dblclick", form6Surface, "", "", ""},
    {advice, "advice", form4Button, "", "", ""},
}};

// Checked at compile time, so adding a kind without a row in the same position stops the build.
constexpr bool inOrderOfKind() {
    for (std::size_t i = 0; i < gestures.size(); ++i) {
        if (static_cast<std::size_t>(gestures[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(inOrderOfKind());

GesturePlace buttonPlace(Form form) {
    // Every form other than Form5 maps to Form4's buttons; buttonGesture turns Form6 away before
    // calling this.
    return form == Form::Form5 ? form5Button : form4Button;
}

}  // namespace

std::span<const GestureSpec> gestureTable() {
    return gestures;
}

const GestureSpec& gestureSpec(GestureKind kind) {
    return gestures.at(static_cast<std::size_t>(kind));
}

// Linear search, exact and case-sensitive. The words in the table are all distinct, so the first
// match is the only one.
const GestureSpec* gestureOfWord(std::string_view word) {
    for (const auto& gesture : gestures) {
        if (gesture.word == word) {
            return &gesture;
        }
    }
    return nullptr;
}

// The same control gives different gestures by form: Command1 is sell on Form4 and continue on
// Form5.
const GestureSpec* buttonGesture(Form form, std::string_view control) {
    if (form == Form::Form6) {
        return nullptr;
    }
    for (const auto& gesture : gestures) {
        if (gesture.place == buttonPlace(form) && gesture.control == control) {
            return &gesture;
        }
    }
    return nullptr;
}

// Input-box gestures give false for every form.
bool isOnForm(const GestureSpec& gesture, Form form) {
    switch (gesture.place) {
        case form4Button:
            return form == Form::Form4;
        case form5Button:
            return form == Form::Form5;
        case form6Surface:
            return form == Form::Form6;
        case inputBox:
            break;
    }
    return false;
}

}  // namespace vekselgrad
