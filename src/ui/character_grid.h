// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>

#include "ui/form_layouts.h"

// A form on a grid of character cells, as a text screen shows it. The boxes of every form stand
// in rows 480 twips apart, so a line of text for each 480 twips gives each row a line of its own,
// and a screen with room for it gives each row two lines, or three. Across, the form's surface
// (its window less the frame on either side) fills the columns given.
namespace vekselgrad {

// The distance between two rows of boxes on the forms.
inline constexpr int boxRowPitch = 480;
// The window frame on either side of a form's surface: its layout's width includes both.
inline constexpr int formFrameTwips = 60;

// Cells of the grid: the column and line of the top left one, and how many across and down.
struct CellRect {
    int column = 0;
    int line = 0;
    int width = 0;
    int height = 0;

    bool contains(int atColumn, int atLine) const {
        return atColumn >= column && atColumn < column + width && atLine >= line &&
               atLine < line + height;
    }
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

class CharacterGrid {
  public:
    // The grid of the form on at most `columns` x `lines` cells, with as many lines a row as the
    // whole form's height allows; nothing when not even one line a row leaves room for all its
    // controls.
    static std::optional<CharacterGrid> fit(const FormLayout& layout, int columns, int lines);

    int columns() const { return columns_; }
    // The lines down to the bottom of the lowest control.
    int lines() const { return lines_; }
    int linesPerRow() const { return linesPerRow_; }

    // The cells a control covers: at least one each way, all within the grid's columns.
    CellRect cellsOf(const ControlLayout& control) const;

  private:
    CharacterGrid(const FormLayout& layout, int columns, int linesPerRow);
    int columnAt(int twipsAcross) const;
    int lineAt(int twipsDown) const;

    int surfaceWidth_;
    int columns_;
    int linesPerRow_;
    int lines_;
};

}  // namespace vekselgrad
