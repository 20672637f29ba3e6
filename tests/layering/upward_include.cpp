// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Built as a file of the state layer: the turn driver belongs to the engine, a layer above, and
// so this include must not be found.
#include "engine/turn_driver.h"
