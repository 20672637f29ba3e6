// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "engine/click.h"
#include "engine/trend_step.h"
#include "state/game_store.h"
#include "ui/ports.h"

// The trading click: load, finish the offer just answered (first pass), the player's decision,
// move the offer on and present the next offer (second pass), save.
namespace vekselgrad {

// When the lines printed on Form4 are cleared.
enum class PrintedLines {
    clearedAtTheStart,   // as the click starts; moving the offer on blanks the purchase price
    clearedAsItMovesOn,  // as the offer moves on (sell, whose decision blanks the price itself)
};

// What sets the three trading buttons' clicks apart.
struct TradeAction {
    // The player's decision on the offer (sell, buy), taken after the first pass and again on
    // each trend step of the second pass; none for skip.
    void (*decide)(Click&) = nullptr;
    // What the second pass prints when it finds no firm to present (skip's bank offer); none for
    // sell and buy.
    void (*bankOffer)(Click&) = nullptr;
    PrintedLines printedLines = PrintedLines::clearedAtTheStart;
    // How the firm after a bankrupt firm on offer takes its trend step.
    TrendVariant trend = TrendVariant::afterDraw;
    // Whether the price of the offer presented takes a step first (skip).
    bool offerPriceSteps = false;
};

void tradingClick(GameStore& store, Ports& ports, const TradeAction& action);

// Loads firm k into the offer record (all nine values).
void loadOffer(Click& click, int k);

// Clamps the prices, recalculates, and copies the offer record (all but the name) back into the
// firm whose values it holds.
void storeOffer(Click& click);

// The first offer of a new game: firm 1 presented with the setup prices, nothing stored.
void presentFirstOffer(Click& click);

}  // namespace vekselgrad
