// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/dialog_box.h"

#include <algorithm>

#include "term/text_cells.h"

namespace vekselgrad::term {
namespace {

// Counted on each side of the text, inside the frame columns.
constexpr int margin = 2;            // columns between the frame and the text
// A cap on the text's share of the width only. The caption and the buttons may still make the box
// wider.
constexpr int readableColumns = 60;  // a longer text wraps at about this width
// The least width of the text area, so that short messages still make a box of some size.
constexpr int narrowestText = 24;
// Takes its own columns to the left of the text. The text is wrapped and placed after it.
constexpr std::u32string_view icon = U"(i) ";
constexpr Rgb dialogGround{192, 192, 192};
constexpr Rgb fieldGround{255, 255, 255};
constexpr Rgb black{0, 0, 0};

// Adds four columns to the label: "OK" becomes "[ OK ]", six columns.
std::u32string buttonText(std::u32string_view label) {
    return U"[ " + std::u32string(label) + U" ]";
}

// Each button counts two gap columns after it, so the sum carries one trailing gap of 2 that
// layOutDialog's centring makes up for.
int buttonsColumns(const DialogContent& content) {
    int columns = 0;
    for (const auto& label : content.buttons) {
        columns += columnsOf(buttonText(label)) + 2;
    }
    return columns;
}

// Wraps at 2^20 columns, so that no line is broken for width, and measures the widest of the lines
// that come back.
int longestLine(std::u32string_view text) {
    int longest = 0;
    for (const auto& line : wrapToColumns(text, 1 << 20)) {
        longest = std::max(longest, columnsOf(line));
    }
    return longest;
}

// The columns inside the frame for the text: wide enough for the caption and the buttons, a
// long text wrapped at a readable width, and never wider than the screen.
int textColumns(const DialogContent& content, int screenColumns) {
    const int iconColumns = content.information ? columnsOf(icon) : 0;
    const int wanted = std::max({columnsOf(content.caption),
                                 std::min(longestLine(content.text), readableColumns) + iconColumns,
                                 buttonsColumns(content), narrowestText});
    return std::max(1, std::min(wanted, screenColumns - 2 * margin - 2));
}

}  // namespace

DialogLayout layOutDialog(const DialogContent& content, int columns, int lines) {
    DialogLayout layout;
    // The caption wraps at the whole inside width, while the text wraps at that width less the
    // icon's columns.
    const int inside = textColumns(content, columns);
    const int iconColumns = content.information ? columnsOf(icon) : 0;
    layout.captionLines = wrapToColumns(content.caption, inside);
    layout.textLines = wrapToColumns(content.text, std::max(1, inside - iconColumns));
    // The first caption line sits on the top frame line, so only the lines after it take room
    // inside the box.
    const int captionInside = static_cast<int>(layout.captionLines.size()) - 1;
    const int textCount = static_cast<int>(layout.textLines.size());
    // From the top: the frame line with the caption, the further caption lines, a blank line, the
    // text, a blank line, the field and a blank line when there is one, the buttons, and the
    // bottom frame line. With one caption line, three text lines and no field this gives
    // 1+0+1+3+1+1+1 = 8.
    const int height = 1 + captionInside + 1 + textCount + 1 + (content.field ? 2 : 0) + 1 + 1;
    // The inside width, plus the margins on both sides, plus the two frame columns.
    const int width = inside + 2 * margin + 2;
    // Centred on the screen. The top line is held at 0 so that a box taller than the screen starts
    // on the first line.
    layout.frame = {(columns - width) / 2, std::max(0, (lines - height) / 2), width, height};
    // After the frame column, the margin and, with the information box, the icon.
    layout.textColumn = layout.frame.column + 1 + margin + iconColumns;
    layout.textLine = layout.frame.line + 1 + captionInside + 1;
    // One blank line is left between the text and whatever comes next.
    int next = layout.textLine + textCount + 1;
    if (content.field) {
        // The field starts at the margin and spans the full inside width, not indented by the
        // icon. The extra line covers the blank under it.
        layout.field = {layout.frame.column + 1 + margin, next, inside, 1};
        next += 2;
    }
    // The buttons take buttonsColumns - 2 columns once the trailing gap is dropped. Centring that
    // span gives (width - buttonsColumns + 2) / 2.
    int column = layout.frame.column + (width - buttonsColumns(content) + 2) / 2;
    for (const auto& label : content.buttons) {
        const int buttonWidth = columnsOf(buttonText(label));
        layout.buttons.push_back({column, next, buttonWidth, 1});
        column += buttonWidth + 2;
    }
    return layout;
}

void drawDialog(Screen& screen, const DialogContent& content, const DialogLayout& layout,
                const LineEditor* editor) {
    // The box is filled first and the frame drawn over its edge. The caption comes after both, so
    // it overwrites the top frame line.
    const chtype plain = screen.paint(black, dialogGround);
    screen.fill(layout.frame, plain);
    screen.frame(layout.frame, plain);
    const int captionColumn = layout.frame.column + 1 + margin;
    for (std::size_t i = 0; i < layout.captionLines.size(); ++i) {
        const int line = layout.frame.line + static_cast<int>(i);
        const std::u32string& text = layout.captionLines[i];
        // The first caption line is padded with a space on each side and drawn one column further
        // left, so its letters still start at captionColumn while the frame line breaks around it.
        // Later caption lines are drawn as they are.
        const std::u32string shown = i == 0 && !text.empty() ? U" " + text + U" " : text;
        screen.put(captionColumn - (i == 0 && !text.empty() ? 1 : 0), line, shown, plain | A_BOLD);
    }
    if (content.information) {
        screen.put(layout.textColumn - columnsOf(icon), layout.textLine, icon, plain | A_BOLD);
    }
    for (std::size_t i = 0; i < layout.textLines.size(); ++i) {
        screen.put(layout.textColumn, layout.textLine + static_cast<int>(i), layout.textLines[i],
                   plain);
    }
    // The field is drawn only when an editor is given and the layout has a field. One column of
    // the width is kept back so the cursor can stand after the last character.
    if (editor != nullptr && layout.field.width > 0) {
        // In monochrome the white ground cannot show, so an underline marks the field.
        const chtype field =
            screen.paint(black, fieldGround) | (screen.inColour() ? 0 : A_UNDERLINE);
        screen.fill(layout.field, field);
        const auto shown = editor->shownIn(layout.field.width - 1);
        // The offered text, while still selected, is shown reversed.
        screen.put(layout.field.column, layout.field.line, shown.text,
                   field | (editor->selected() ? A_REVERSE : 0));
        screen.showCursorAt(layout.field.column + shown.cursorColumn, layout.field.line);
    }
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const CellRect& button = layout.buttons[i];
        // Bold in colour, reversed in monochrome.
        screen.put(button.column, button.line, buttonText(content.buttons[i]),
                   plain | (screen.inColour() ? A_BOLD : A_REVERSE));
    }
}

// The index follows content.buttons, since layOutDialog pushes the button cells in that order.
int dialogButtonAt(const DialogLayout& layout, int column, int line) {
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        if (layout.buttons[i].contains(column, line)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace vekselgrad::term
