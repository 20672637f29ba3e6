// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>

#include "engine/draw_lists.h"
#include "state/game_state.h"
#include "state/game_store.h"
#include "ui/ports.h"

namespace vekselgrad {

// One click of the player: the store of its game, the state it loaded (or a new game built),
// the ports it talks through, and the work lists of the random draw, which live for this click
// only.
struct Click {
    GameStore& store;
    GameState state;
    Ports& ports;
    DrawLists draws;
    // The firm whose values the offer record holds: the firm last loaded into it in this click,
    // or before any load the firm on offer. The offer record is stored back into this firm.
    std::optional<int> offerHolder;

    Click(GameStore& gameStore, Ports& clickPorts) : store(gameStore), ports(clickPorts) {}

    double random() { return ports.random.next(); }
    Window& window() { return ports.window; }
};

}  // namespace vekselgrad
