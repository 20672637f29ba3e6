// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace vekselgrad {

// The pick list of the random draw. It belongs to the click, not to one draw: it starts empty at
// the start of every click, and positions a draw does not write keep what an earlier draw of the
// same click left there (an empty position counts as 0). The table a draw fills lives here too,
// so that a click's draws reuse its room.
class DrawLists {
  public:
    // Position 1.. of the pick list; positions never written read as 0.
    double pick(std::size_t position) const { return position < size_ ? at(position) : 0.0; }
    void setPick(std::size_t position, double value) {
        grow(position);
        at(position) = value;
    }
    void swapPicks(std::size_t a, std::size_t b) {
        grow(a > b ? a : b);
        std::swap(at(a), at(b));
    }

    // The table of a draw, `cells` long, read row by row.
    std::span<double> table(std::size_t cells) {
        if (cells <= smallTable_.size()) {
            return std::span<double>(smallTable_).first(cells);
        }
        largeTable_.resize(cells);
        return largeTable_;
    }

  private:
    // The draws of the game need at most 16 x 16 cells and 4 x 64 picks; the list keeps that
    // much in place and grows past it only for a larger draw.
    static constexpr std::size_t inPlace = 16 * 16 + 2;

    double& at(std::size_t position) {
        return position < inPlace ? small_[position] : large_[position - inPlace];
    }
    double at(std::size_t position) const {
        return position < inPlace ? small_[position] : large_[position - inPlace];
    }
    // Makes room up to `position`; the positions between the old end and it read as 0.
    void grow(std::size_t position) {
        if (position < size_) {
            return;
        }
        if (position >= inPlace) {
            large_.resize(position + 1 - inPlace, 0.0);
        }
        for (std::size_t p = size_; p < inPlace && p <= position; ++p) {
            small_[p] = 0.0;
        }
        size_ = position + 1;
    }

    // Only the positions below size_ are ever read; element 0 is not a position.
    std::array<double, inPlace> small_;
    std::vector<double> large_;
    std::size_t size_ = 0;
    std::array<double, 16 * 16> smallTable_;  // written whole before a draw reads it
    std::vector<double> largeTable_;
};

}  // namespace vekselgrad
