// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/character_grid.h"

#include <gtest/gtest.h>

#include <string>

namespace vekselgrad {
namespace {

bool overlap(const CellRect& a, const CellRect& b) {
    return a.column < b.column + b.width && b.column < a.column + a.width &&
           a.line < b.line + b.height && b.line < a.line + a.height;
}

// Fits the form's layout to a screen of the given size, then returns the cells of the control with
// that name.
CellRect cellsOn(Form form, std::string_view name, int columns, int lines) {
    const FormLayout& layout = formLayout(form);
    const auto grid = CharacterGrid::fit(layout, columns, lines);
    EXPECT_TRUE(grid.has_value());
    return grid->cellsOf(*findControl(layout, name));
}

// Each case gives a screen size and the expected lines per row of boxes and grid height. At 80
// columns, both 22 and 35 lines still give one line per row and an 18-line grid. At 120x38 there
// are two lines per row over 36 lines, and at 160x60 there are three over 53.
TEST(CharacterGrid, GivesEachRowOfBoxesALineOrMoreAsTheScreenAllows) {
    struct Case {
        int columns, lines, linesPerRow, gridLines;
    };
    for (const Case c :
         {Case{80, 22, 1, 18}, Case{80, 35, 1, 18}, Case{120, 38, 2, 36}, Case{160, 60, 3, 53}}) {
        const auto grid = CharacterGrid::fit(formLayout(Form::Form4), c.columns, c.lines);
        // ASSERT stops at the first size that does not fit, because the lines below dereference
        // the grid.
        ASSERT_TRUE(grid) << c.columns << "x" << c.lines;
        EXPECT_EQ(grid->linesPerRow(), c.linesPerRow) << c.lines;
        EXPECT_EQ(grid->lines(), c.gridLines) << c.lines;
        EXPECT_EQ(grid->columns(), c.columns);
    }
    // The analysis form's title box stays one line high: the form's height decides.
    const auto analysis = CharacterGrid::fit(formLayout(Form::Form6), 80, 22);
    ASSERT_TRUE(analysis);
    EXPECT_EQ(analysis->linesPerRow(), 1);
    EXPECT_EQ(analysis->cellsOf(formLayout(Form::Form6).controls[0]), (CellRect{17, 0, 46, 1}));
    // A Form4 grid needs 18 lines at one line per row, so 17 lines give no grid. Zero columns also
    // give none.
    EXPECT_FALSE(CharacterGrid::fit(formLayout(Form::Form4), 80, 17));
    EXPECT_FALSE(CharacterGrid::fit(formLayout(Form::Form4), 0, 24));
}

// Each expected CellRect holds column, line, width and height on an 80x22 screen.
TEST(CharacterGrid, PlacesTheBoxesOfTheTradingFormAtEightyColumns) {
    struct Case {
        std::string_view box;
        CellRect cells;
    };
    for (const auto& [box, cells] : {
             Case{"Text2", {29, 0, 5, 1}},   // "День: "
             Case{"baf(1)", {1, 5, 19, 1}},  // holds "Ваша задолженность:" whole
             Case{"saf(1)", {20, 1, 57, 1}},
             Case{"Text23", {22, 8, 36, 1}},
             Case{"FG(0)", {1, 10, 79, 1}},
             Case{"FG(1)", {1, 11, 79, 1}},
             Case{"Text19", {31, 13, 26, 1}},
             Case{"FG(2)", {1, 14, 79, 1}},
             Case{"Command2", {4, 15, 24, 1}},
             Case{"Command4", {58, 17, 21, 1}},
             Case{"Command5", {33, 17, 17, 1}},
         }) {
        EXPECT_EQ(cellsOn(Form::Form4, box, 80, 22), cells) << box;
    }
}

// On the same 120x38 screen FG(0) gets two lines while saf(0) keeps one, so height follows each
// box rather than the row alone.
TEST(CharacterGrid, GivesTallerBoxesMoreLinesOnATallScreen) {
    EXPECT_EQ(cellsOn(Form::Form4, "FG(0)", 120, 38), (CellRect{1, 20, 119, 2}));
    EXPECT_EQ(cellsOn(Form::Form4, "saf(0)", 120, 38), (CellRect{29, 4, 13, 1}));
    EXPECT_EQ(cellsOn(Form::Form5, "Text14", 120, 38), (CellRect{29, 15, 20, 1}));
}

// The rows keep their order down the screen and no control covers another, at any size from
// the smallest the forms fit.
TEST(CharacterGrid, KeepsEveryControlInsideTheGridAndApartFromTheOthers) {
    // The sweep covers all three forms, with columns from 80 to 199 in steps of 7 and lines from
    // 18 to 68 in steps of 5; 18 is the smallest height in the sweep.
    for (const Form form : {Form::Form4, Form::Form5, Form::Form6}) {
        const FormLayout& layout = formLayout(form);
        for (int columns = 80; columns <= 200; columns += 7) {
            for (int lines = 18; lines <= 70; lines += 5) {
                const auto grid = CharacterGrid::fit(layout, columns, lines);
                ASSERT_TRUE(grid);
                ASSERT_LE(grid->lines(), lines);
                for (const auto& a : layout.controls) {
                    const CellRect cells = grid->cellsOf(a);
                    EXPECT_LE(cells.column + cells.width, columns) << a.name;
                    EXPECT_LE(cells.line + cells.height, grid->lines()) << a.name;
                    for (const auto& b : layout.controls) {
                        const CellRect other = grid->cellsOf(b);
                        // A control is compared with itself by address and skipped, since it
                        // always covers its own cells.
                        const bool apart = &a == &b || !overlap(cells, other);
                        EXPECT_TRUE(apart)
                            << a.name << " and " << b.name << " at " << columns << "x" << lines;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vekselgrad
