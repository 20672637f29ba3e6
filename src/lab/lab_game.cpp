// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "lab/lab_game.h"

#include "endgame/results_form.h"
#include "engine/game_random.h"
#include "lab/lab_window.h"
#include "session/form4_clicks.h"
#include "state/memory_store.h"

namespace vekselgrad::lab {

// The game is kept in a fresh in-memory store that lasts only as long as this call.
GameOutcome playLabGame(const LabGame& game) {
    MemoryStore store;
    return playLabGame(game, store);
}

GameOutcome playLabGame(const LabGame& game, GameStore& store) {
    GameRandom random(game.seed);
    // The player's strategy is seeded with the same number as the game's random numbers, so a seed
    // fixes the whole game.
    ComputerPlayer player(
        makeStrategy(game.strategy, game.level, static_cast<std::uint64_t>(game.seed)), game.level);
    LabWindow window(player);
    Ports ports{window, random, resultsForm(), '.'};
    // Each gesture the player makes at the trading buttons is played as one Form4 click, until the
    // player has no more to make.
    while (const auto gesture = player.next({GesturePlace::form4Button, {}, {}}, window)) {
        playForm4Click(gesture->kind, store, ports);
    }
    GameOutcome outcome;
    const auto rating = window.rating();
    const auto profit = window.profit();
    // The results form's figures stay empty until it is drawn up, so a game that never got there
    // comes back unfinished with zero figures.
    if (!rating || !profit) {
        return outcome;
    }
    outcome.finished = true;
    outcome.rating = *rating;
    outcome.profit = *profit;
    const GameState final = store.load();
    // The history is counted from 1: parts 1..historyLength go to assets 0..historyLength-1, and
    // entry 0 of the history is not copied.
    for (int part = 1; part <= historyLength; ++part) {
        outcome.assets[static_cast<std::size_t>(part - 1)] =
            final.assetHistory[static_cast<std::size_t>(part)];
    }
    return outcome;
}

}  // namespace vekselgrad::lab
