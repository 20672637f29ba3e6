// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <memory>
#include <optional>

#include "players/market_memory.h"
#include "players/shown_boxes.h"
#include "players/strategy.h"
#include "replay/gesture_source.h"

// A computer player at the game: it makes the gestures a player makes, one at a time as the game
// asks for them, looking only at what the game shows. It plays one whole game: the new game at
// its level, every offer of the week, then the results (their figures, then on) and the analysis
// (a click, then the double click that closes it); after that it has no more gestures.
namespace vekselgrad {

class ComputerPlayer {
  public:
    ComputerPlayer(std::unique_ptr<Strategy> strategy, int level);

    // The gesture for what waits, with Form4's boxes as they show now; nothing once the game
    // is over.
    std::optional<Gesture> next(const Prompt& prompt, const ShownBoxes& form4);

  private:
    Gesture onTradingForm(const ShownBoxes& form4);
    Gesture answer(const Prompt& prompt, const ShownBoxes& form4);
    Gesture press(GestureKind button);

    std::unique_ptr<Strategy> strategy_;
    int level_;
    MarketMemory memory_;
    bool started_ = false;
    bool over_ = false;
    // The trading button to press after the deposit made first.
    std::optional<GestureKind> afterDeposit_;
    // The button whose question is open, and whether it has been answered once: a question
    // asked again is answered with the amount every question takes.
    GestureKind asking_ = GestureKind::newGame;
    bool answered_ = false;
    bool figuresDrawnUp_ = false;
    bool analysisShown_ = false;
};

// A gesture as a script writes it.
Gesture scriptGesture(GestureKind kind, std::string typed = {});

}  // namespace vekselgrad
