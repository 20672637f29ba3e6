// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/line_editor.h"

#include <gtest/gtest.h>

#include <clocale>

namespace vekselgrad::term {
namespace {

// Feeds each character through type(), so it lands wherever the cursor stands, as a keystroke
// would.
void typeText(LineEditor& editor, std::u32string_view text) {
    for (const char32_t c : text) {
        editor.type(c);
    }
}

TEST(LineEditor, EditsAtTheCursor) {
    LineEditor editor;
    typeText(editor, U"1500");
    // After "1500" the cursor is at 4; two lefts put it at 2, so backspace drops the first '5' and
    // '9' goes in at 1.
    editor.left();
    editor.left();
    editor.backspace();
    editor.type(U'9');
    EXPECT_EQ(editor.text(), U"1900");
    editor.home();
    // erase removes the character under the cursor, here the leading '1', leaving "900".
    editor.erase();
    editor.end();
    editor.type(U'7');
    EXPECT_EQ(editor.text(), U"9007");
    EXPECT_EQ(editor.cursor(), 4u);
    // At the end of the text right does not move and erase removes nothing; at 0 backspace and
    // left change nothing either.
    editor.right();
    editor.erase();
    EXPECT_EQ(editor.text(), U"9007");
    editor.home();
    editor.backspace();
    editor.left();
    EXPECT_EQ(editor.cursor(), 0u);
}

// The offered name: Enter keeps it, a typed key replaces it, an arrow keeps it to be edited.
TEST(LineEditor, ReplacesTheOfferedTextWhileItStandsSelected) {
    // Text given to the constructor starts selected.
    LineEditor kept(U"Вера");
    EXPECT_TRUE(kept.selected());
    EXPECT_EQ(kept.text(), U"Вера");

    LineEditor replaced(U"Вера");
    replaced.type(U'А');
    EXPECT_EQ(replaced.text(), U"А");
    EXPECT_FALSE(replaced.selected());

    LineEditor cleared(U"Вера");
    cleared.backspace();
    EXPECT_EQ(cleared.text(), U"");

    LineEditor edited(U"Вера");
    // end drops the selection and moves past the last letter, so '!' is appended.
    edited.end();
    edited.type(U'!');
    EXPECT_EQ(edited.text(), U"Вера!");

    EXPECT_FALSE(LineEditor().selected());
}

TEST(LineEditor, ShowsTheCursorsPartOfALongLine) {
    // Sets a UTF-8 character-type locale before columns are counted.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    LineEditor editor;
    typeText(editor, U"0123456789");
    // With the cursor after all ten digits, five columns hold the last four digits plus the
    // cursor's own cell at column 4.
    auto shown = editor.shownIn(5);
    EXPECT_EQ(shown.text, U"6789");
    EXPECT_EQ(shown.cursorColumn, 4);
    editor.home();
    shown = editor.shownIn(5);
    EXPECT_EQ(shown.text, U"01234");
    EXPECT_EQ(shown.cursorColumn, 0);
}

}  // namespace
}  // namespace vekselgrad::term
