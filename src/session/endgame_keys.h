// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <span>

#include "replay/gestures.h"
#include "ui/ports.h"

// What the player's keys do on the end-of-game forms, the same in every front end.
namespace vekselgrad {

enum class FormKey { enter, space, escape, up, down, pageUp, pageDown, home, end, left, right };

// The gestures a key makes on the analysis form Form6: Enter and Space are a click on the form,
// Escape a click and the double click that closes it (and with it the results form). Empty for
// a key that makes none, and on every other form.
std::span<const GestureKind> endgameKeyGestures(Form form, FormKey key);

// How a key scrolls the analysis when it is longer or wider than the form: the arrows by a line,
// Page Up and Page Down by a page, Home and End to the start and the end.
enum class ScrollAxis { down, across };
enum class ScrollStep { line, page, whole };
struct AnalysisScroll {
    ScrollAxis axis;
    ScrollStep step;
    int direction;  // +1 down or right, -1 up or left
};
std::optional<AnalysisScroll> analysisScroll(FormKey key);

// Delivers a gesture on a shown end-of-game form to the game: a button of Form5, a click on
// Form6, or the second click of a double click on Form6 (its first is delivered as a click).
// Returns false for a gesture that is none of these.
bool deliverEndgameGesture(GestureKind gesture, EndgameEvents& events);

}  // namespace vekselgrad
