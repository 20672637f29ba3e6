// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "ui/character_grid.h"
#include "ui/ports.h"

// Where things stand on the terminal: the title line at the top, the line of keys at the bottom,
// and between them the form on top, in the middle of the screen.
namespace vekselgrad::term {

inline constexpr int smallestColumns = 80;
inline constexpr int smallestLines = 24;
// A form grows with the screen up to this many columns.
inline constexpr int widestForm = 160;

bool screenTooSmall(int columns, int lines);

struct FormPlace {
    CharacterGrid grid;
    // The cells where the form shows: its controls and the lines printed on it. The analysis
    // form takes all the lines between the title and the keys, for its printed lines.
    CellRect view;

    // The cells of a control on the screen, with the printed surface scrolled by `down` lines
    // and `across` columns.
    CellRect cellsOf(const ControlLayout& control, int down = 0, int across = 0) const;
};

// Where the chart of the finished game stands on the results form: in its empty right half.
CellRect resultsChartCells(const FormPlace& place);

// The columns a box's text may take: its own, and the surface to its right up to the next control
// (or the results form's chart) on its line, or the form's edge. A text that the designed face
// fits in its box may be wider in characters.
int textRoom(const FormPlace& place, Form form, const ControlLayout& box);

// The place of a form on a screen that is not too small.
FormPlace placeForm(Form form, int columns, int lines);

}  // namespace vekselgrad::term
