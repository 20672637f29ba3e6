// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/game_store.h"
#include "ui/ports.h"

// The three trading buttons of Form4; each runs one whole trading click.
namespace vekselgrad {

void sellClick(GameStore& store, Ports& ports);  // Command1 "Продажа"
void buyClick(GameStore& store, Ports& ports);   // Command2 "Скупка"
void skipClick(GameStore& store, Ports& ports);  // Command3 "Неучастие"

}  // namespace vekselgrad
