// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/terminal_colours.h"

#include <gtest/gtest.h>

#include <vector>

namespace vekselgrad::term {
namespace {

// The designed colours on terminals of 8, 16 and 256 colours: each keeps its hue, so that the
// buttons stay apart and the olive button of the results form does not turn black.
TEST(TerminalColours, KeepsTheHuesOfTheForms) {
    struct Case {
        Rgb rgb;
        int of8, of16, of256;
    };
    for (const Case& c : std::vector<Case>{
             {{0, 192, 0}, 2, 2, 34},        // the green forms
             {{0, 0, 0}, 0, 0, 16},          // the boxes
             {{255, 255, 255}, 7, 15, 231},  // their text
             {{192, 192, 0}, 3, 3, 142},     // "Скупка"
             {{0, 192, 192}, 6, 6, 37},      // "Продажа"
             {{192, 0, 192}, 5, 5, 127},     // "Неучастие"
             {{255, 128, 128}, 1, 9, 210},   // "Вложить в банк"
             {{128, 128, 255}, 4, 12, 105},  // "Нажми, чтобы начать снова"
             {{128, 128, 0}, 3, 3, 100},     // the results form's olive button
             {{160, 160, 160}, 7, 7, 247},   // a grey: the ramp is nearer than the cube
         }) {
        EXPECT_EQ(terminalColour(c.rgb, 8), c.of8);
        EXPECT_EQ(terminalColour(c.rgb, 16), c.of16);
        EXPECT_EQ(terminalColour(c.rgb, 256), c.of256);
    }
    EXPECT_EQ(terminalColour({0, 192, 0}, 2), -1);
}

}  // namespace
}  // namespace vekselgrad::term
