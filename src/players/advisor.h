// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <functional>
#include <string>

#include "players/market_memory.h"
#include "players/shown_boxes.h"
#include "replay/gestures.h"
#include "state/game_state.h"

// The advisor ("Совет"): what the strongest player would do with the offer on display and why.
// It reads only what the player has seen: the trading form after each click of the session, and
// of the game beside the form the level the player chose and the firms in the order the market
// offers them. It changes nothing of the game.
namespace vekselgrad {

// What the player knows of a game without reading it off the trading form.
struct KnownGame {
    int level = 1;
    // The firms' names as the form shows them, in the order the market offers the firms.
    std::array<std::string, firmCount> firms;
};

// The level and the firms of a game, and nothing else of it.
KnownGame knownGame(const GameState& state);

class Advisor {
  public:
    // A gesture of Form4 has been played; `formChanged` when the form shows something else after
    // it (a click that failed or a new game cancelled shows what it showed before).
    void played(GestureKind gesture, bool formChanged, const ShownBoxes& form4);
    // The form shows the screen kept with a game that is continued.
    void keptScreenShown(const ShownBoxes& form4);

    // The advice on what `form4` shows. `game` is asked only when the form shows an offer.
    std::string advice(const ShownBoxes& form4, const std::function<KnownGame()>& game,
                       char decimalSeparator);

  private:
    MarketMemory memory_;
    bool banked_ = false;  // the bank button was used since the offer came on display
};

}  // namespace vekselgrad
