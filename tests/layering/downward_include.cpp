// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Built as a file of the engine layer: the state and the text helpers lie below it, so these
// includes are found.
#include "engine/turn_driver.h"
#include "state/game_state.h"
#include "text/c_locale.h"
