// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/character_grid.h"

#include <algorithm>
#include <cmath>

namespace vekselgrad {
namespace {

int lowestBottom(const FormLayout& layout) {
    int bottom = 0;
    for (const auto& control : layout.controls) {
        bottom = std::max(bottom, control.top + control.height);
    }
    return bottom;
}

int linesDownTo(int twipsDown, int linesPerRow) {
    return static_cast<int>(std::ceil(double(twipsDown) * linesPerRow / boxRowPitch));
}

}  // namespace

CharacterGrid::CharacterGrid(const FormLayout& layout, int columns, int linesPerRow)
    : surfaceWidth_(std::max(1, layout.width - 2 * formFrameTwips)),
      columns_(columns),
      linesPerRow_(linesPerRow),
      lines_(linesDownTo(lowestBottom(layout), linesPerRow)) {}

std::optional<CharacterGrid> CharacterGrid::fit(const FormLayout& layout, int columns, int lines) {
    if (columns < 1 || linesDownTo(lowestBottom(layout), 1) > lines) {
        return std::nullopt;
    }
    // The whole form's height decides, so that a form with few controls (the analysis) does not
    // blow them up.
    int linesPerRow = 1;
    while (linesDownTo(layout.height, linesPerRow + 1) <= lines) {
        ++linesPerRow;
    }
    return CharacterGrid(layout, columns, linesPerRow);
}

int CharacterGrid::columnAt(int twipsAcross) const {
    const long column = std::lround(double(twipsAcross) * columns_ / surfaceWidth_);
    return static_cast<int>(std::clamp(column, 0L, long(columns_)));
}

int CharacterGrid::lineAt(int twipsDown) const {
    return static_cast<int>(std::lround(double(twipsDown) * linesPerRow_ / boxRowPitch));
}

CellRect CharacterGrid::cellsOf(const ControlLayout& control) const {
    const int left = std::min(columnAt(control.left), columns_ - 1);
    // Neighbouring controls overlap by a pixel, which their frames hide; on the grid a control
    // ends a pixel short, so that it leaves its neighbour's first column alone.
    const int right = columnAt(control.left + control.width - twipsPerPixel);
    const int height = control.height * linesPerRow_ / boxRowPitch;
    return {left, lineAt(control.top), std::max(1, right - left), std::max(1, height)};
}

}  // namespace vekselgrad
