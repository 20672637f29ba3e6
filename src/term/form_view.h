// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstddef>
#include <string>

#include "session/endgame_keys.h"
#include "term/screen.h"
#include "term/screen_plan.h"
#include "ui/form_look.h"

// A form of the game drawn on the terminal from its layout and what the session says it shows:
// the surface in the form's colour with the printed lines from its top left, the boxes over them,
// and the buttons with the keys that press them.
namespace vekselgrad::term {

// What the player has done to the view of a form: the button with the focus (in Tab order) and
// how far the printed lines are scrolled.
struct FormState {
    std::size_t focus = 0;
    int down = 0;
    int across = 0;
};

void drawForm(Screen& screen, Form form, const FormLook& look, const FormState& state);

// The caption a button shows: its own, then the key of the Latin layout that presses it.
std::u32string buttonLabel(Form form, const ControlLayout& button);
// Where a button stands: its cells, grown around its middle where its label needs more.
CellRect buttonCells(const FormPlace& place, Form form, const ControlLayout& button);

// The button of the form under a cell of the screen, or null.
const ControlLayout* buttonAt(Form form, const FormPlace& place, int column, int line);

// Scrolls the printed lines of a form, as far as they reach past its view.
void scrollPrinted(FormState& state, const AnalysisScroll& scroll, const FormPlace& place,
                   const FormLook& look);

}  // namespace vekselgrad::term
