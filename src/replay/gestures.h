// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <span>
#include <string_view>

#include "ui/ports.h"

// Everything the player can do in the game, once for every front end, the script of the driver
// and the recording: Form4's five buttons, the input box's OK and Cancel, Form5's two buttons,
// Form6's click and double click, and the advice asked for on Form4.
namespace vekselgrad {

enum class GestureKind {
    sell,          // Command1 on Form4, "Продажа"
    buy,           // Command2 "Скупка"
    skip,          // Command3 "Неучастие"
    bank,          // Command4 "Вложить в банк"
    newGame,       // Command5 "Нажми, чтобы начать снова"
    type,          // an answer typed into the open input box and OK
    cancel,        // Cancel in the open input box
    continueOn,    // Command1 on Form5, "Продолжение"
    achievements,  // Command2 on Form5
    click,         // a click on Form6's surface
    doubleClick,   // a double click on Form6's surface (delivered after its click)
    advice,        // "Совет" on Form4: what the strongest player would do with the offer shown
    unknown,       // a script line that is no gesture: never in the table
};

// Where a gesture is made.
enum class GesturePlace { form4Button, inputBox, form5Button, form6Surface };

struct GestureSpec {
    GestureKind kind;
    std::string_view word;  // as a script writes it: "new", "sell", "type", "dblclick"
    GesturePlace place;
    // The button's name in its form's layout; empty for the others (the advice is asked for on
    // Form4 by a menu, a key or a button of the front end's own, and plays no click).
    std::string_view control;
    // The key that presses the button with Alt: a letter of its caption, and the key in the
    // same place of the Latin layout. Empty for the gestures that are no button.
    std::string_view russianKey;
    std::string_view latinKey;
};

// Every gesture but unknown, in the order of GestureKind.
std::span<const GestureSpec> gestureTable();

// The entry of a gesture; unknown has none (std::out_of_range).
const GestureSpec& gestureSpec(GestureKind kind);
// The gesture a script's word names, or null.
const GestureSpec* gestureOfWord(std::string_view word);
// The gesture of a button of Form4 or Form5 by its control's name, or null.
const GestureSpec* buttonGesture(Form form, std::string_view control);

// The form a gesture's place belongs to; an input box belongs to none.
bool isOnForm(const GestureSpec& gesture, Form form);

}  // namespace vekselgrad
