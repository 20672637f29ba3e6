// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "session/form4_clicks.h"

#include <array>

#include "actions/bank_deposit.h"
#include "actions/trading_buttons.h"
#include "newgame/new_game.h"

namespace vekselgrad {
namespace {

struct Form4Click {
    GestureKind gesture;
    void (*play)(GameStore&, Ports&);
};

// Each button appears once, so a gesture plays at most one action. A new button needs an entry
// here and a function taking the store and the ports.
constexpr std::array<Form4Click, 5> form4Clicks{{
    {GestureKind::sell, sellClick},
    {GestureKind::buy, buyClick},
    {GestureKind::skip, skipClick},
    {GestureKind::bank, bankDeposit},
    {GestureKind::newGame, startNewGame},
}};

}  // namespace

// The first match plays and returns true. Anything its action throws passes straight to the caller
// without the true.
bool playForm4Click(GestureKind gesture, GameStore& store, Ports& ports) {
    for (const auto& click : form4Clicks) {
        if (click.gesture == gesture) {
            click.play(store, ports);
            return true;
        }
    }
    return false;
}

}  // namespace vekselgrad
