// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <vector>

#include "term/line_editor.h"
#include "term/screen.h"

// A message box or an input box: a box in the middle of the screen with its caption on the top
// of its frame (a caption longer than the frame goes on inside, under it), its text wrapped in
// it, the line an input box is typed into, and its buttons. Nothing is cut.
namespace vekselgrad::term {

struct DialogContent {
    std::u32string caption;
    std::u32string text;
    bool information = false;  // the information icon before the text
    bool field = false;        // an input box's line
    std::vector<std::u32string> buttons;
};

struct DialogLayout {
    CellRect frame;
    std::vector<std::u32string> captionLines;
    std::vector<std::u32string> textLines;
    int textColumn = 0;
    int textLine = 0;
    CellRect field;  // nothing wide when the box has no line to type into
    std::vector<CellRect> buttons;
};

DialogLayout layOutDialog(const DialogContent& content, int columns, int lines);
void drawDialog(Screen& screen, const DialogContent& content, const DialogLayout& layout,
                const LineEditor* editor);
// The button under a cell of the screen, or -1.
int dialogButtonAt(const DialogLayout& layout, int column, int line);

}  // namespace vekselgrad::term
