// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "replay/gestures.h"
#include "state/game_store.h"
#include "ui/ports.h"

namespace vekselgrad {

// Plays the click of a button of Form4 on the game of `store`: "Продажа" a sale, "Скупка" a
// purchase, "Неучастие" a skip, "Вложить в банк" a deposit, "Нажми, чтобы начать снова" a new
// game. Returns false, doing nothing, for a gesture that is no button of Form4.
bool playForm4Click(GestureKind gesture, GameStore& store, Ports& ports);

}  // namespace vekselgrad
