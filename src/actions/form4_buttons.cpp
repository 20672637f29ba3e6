// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "actions/form4_buttons.h"

#include <array>

#include "actions/bank_deposit.h"
#include "actions/trading_buttons.h"
#include "newgame/new_game.h"

namespace vekselgrad {
namespace {

// Each button pairs the name of a Form4 control with the function its click runs. The lookup below
// compares names exactly, so a name differing in case or spacing matches no button.
struct Form4Button {
    std::string_view control;
    void (*click)(const std::filesystem::path&, Ports&);
};

constexpr std::array<Form4Button, 5> form4Buttons{{
    {"Command1", sellClick},
    {"Command2", buyClick},
    {"Command3", skipClick},
    {"Command4", bankDeposit},
    {"Command5", startNewGame},
}};

// Walks the five entries in order and returns the first whose control name matches, or null. Both
// public functions depend on that null result for an unknown name.
const Form4Button* buttonNamed(std::string_view control) {
    for (const auto& button : form4Buttons) {
        if (button.control == control) {
            return &button;
        }
    }
    return nullptr;
}

}  // namespace

bool isForm4Button(std::string_view control) {
    return buttonNamed(control) != nullptr;
}

// Looks the name up once; an unknown name runs nothing and returns false.
bool pressForm4Button(std::string_view control, const std::filesystem::path& folder, Ports& ports) {
    const Form4Button* button = buttonNamed(control);
    if (button) {
        button->click(folder, ports);
    }
    return button != nullptr;
}

}  // namespace vekselgrad
