// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/form_view.h"

#include <algorithm>

#include "replay/gestures.h"
#include "term/text_cells.h"
#include "ui/reading_order.h"

namespace vekselgrad::term {
namespace {

// Columns moved by one step of horizontal scrolling.
constexpr int columnsAcrossAStep = 8;
// The distance from a Cyrillic capital to its small letter, for the letters from А to Я.
constexpr char32_t lowerCaseOffset = U'а' - U'А';

// Lowers only the Cyrillic capitals А to Я and the Latin capitals A to Z. Every other character
// comes back unchanged.
char32_t lowerCase(char32_t c) {
    if (c >= U'А' && c <= U'Я') {
        return c + lowerCaseOffset;
    }
    return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c;
}

// Where the key's letter stands in a caption: at the start of the first word that begins with
// it, else its first place; npos when the caption has none.
std::size_t keyLetterPlace(std::u32string_view caption, std::string_view key) {
    // The key must decode to exactly one character, or nothing is marked. Example: in "Продать
    // акции" with key "а", the "а" at place 4 does not start a word, so it is only remembered. The
    // one at 8 follows a space and is returned.
    const std::u32string letter = characters(key);
    if (letter.size() != 1) {
        return std::u32string::npos;
    }
    const char32_t wanted = lowerCase(letter[0]);
    std::size_t first = std::u32string::npos;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (lowerCase(caption[i]) != wanted) {
            continue;
        }
        if (i == 0 || caption[i - 1] == U' ') {
            return i;
        }
        first = std::min(first, i);
    }
    return first;
}

// Null when the form has no key for this button, and then no key is shown or underlined.
const GestureSpec* pressedBy(Form form, const ControlLayout& button) {
    return buttonGesture(form, button.name);
}

// Text is black only when the layout has a background colour; otherwise neither colour is given.
chtype surfaceColours(Screen& screen, const FormLayout& layout) {
    return screen.paint(layout.background ? std::optional(Rgb{0, 0, 0}) : std::nullopt,
                        layout.background);
}

// Printed line i goes to the view's line i - down. Lines scrolled out above or below the view are
// skipped. From each line drawn, the first `across` columns are dropped and the rest is clipped to
// the view's width.
void drawPrinted(Screen& screen, const FormPlace& place, const FormLook& look,
                 const FormState& state, chtype colours) {
    for (std::size_t i = 0; i < look.printed.size(); ++i) {
        const int line = place.view.line + static_cast<int>(i) - state.down;
        if (line < place.view.line || line >= place.view.line + place.view.height) {
            continue;
        }
        screen.put(place.view.column, line, dropColumns(characters(look.printed[i]), state.across),
                   colours, place.view.width);
    }
}

// The part of a control's cells within the form's view.
CellRect withinView(const CellRect& cells, const CellRect& view) {
    // The intersection of the two rectangles. When they do not overlap, the width or height comes
    // out 0, so nothing is drawn.
    const int left = std::max(cells.column, view.column);
    const int top = std::max(cells.line, view.line);
    const int right = std::min(cells.column + cells.width, view.column + view.width);
    const int bottom = std::min(cells.line + cells.height, view.line + view.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Counts the characters that are not blanks. It tells whether fitting dropped letters or only
// spaces.
std::size_t wordCharacters(std::u32string_view text) {
    return text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), U' '));
}

// The box with its text: blanks give way first; a text that still does not fit runs on over the
// free surface to its right, as far as there is room.
void drawBox(Screen& screen, Form form, const FormPlace& place, const ControlLayout& box,
             std::string_view text, const FormState& state) {
    // The text is first fitted to the box's own cells. Only when that loses letters is it refitted
    // to the room textRoom gives. The cells then widen to the new text and never shrink.
    const std::u32string whole = characters(text);
    CellRect cells = place.cellsOf(box, state.down, state.across);
    std::u32string shown = fitToColumns(whole, cells.width);
    if (wordCharacters(shown) < wordCharacters(whole)) {
        shown = fitToColumns(whole, textRoom(place, form, box));
        cells.width = std::max(cells.width, columnsOf(shown));
    }
    const CellRect visible = withinView(cells, place.view);
    const chtype colours = screen.paint(box.text, box.background);
    screen.fill(visible, colours);
    // The middle line of the box, the upper one of two for an even height: a height of 4 gives the
    // box's second line.
    const int line = cells.line + (cells.height - 1) / 2;
    if (line >= visible.line && line < visible.line + visible.height) {
        // The columns of the text hidden left of the view are dropped, so what shows lines up with
        // the visible part.
        screen.put(visible.column, line, dropColumns(shown, visible.column - cells.column), colours,
                   visible.width);
    }
}

void drawButton(Screen& screen, Form form, const FormPlace& place, const ControlLayout& button,
                bool focused) {
    // In monochrome the button is reversed so that it stands apart from the surface.
    const CellRect cells = buttonCells(place, form, button);
    const chtype colours =
        screen.paint(button.text, button.background) | (screen.inColour() ? 0 : A_REVERSE);
    const chtype look = colours | (focused ? A_BOLD : 0);
    screen.fill(cells, look);
    // Two columns are kept for the focus marks at the button's edges.
    const std::u32string label = fitToColumns(buttonLabel(form, button), cells.width - 2);
    const int line = cells.line + (cells.height - 1) / 2;
    // Centred in the button's cells.
    const int column = cells.column + (cells.width - columnsOf(label)) / 2;
    screen.put(column, line, label, look);
    // The letter of the Russian-layout key is underlined. Its column is the width of the label
    // before it, so wide characters are counted.
    if (const GestureSpec* gesture = pressedBy(form, button)) {
        const std::size_t letter = keyLetterPlace(label, gesture->russianKey);
        if (letter != std::u32string::npos) {
            screen.put(column + columnsOf(std::u32string_view(label).substr(0, letter)), line,
                       label.substr(letter, 1), look | A_UNDERLINE);
        }
    }
    // The marks overwrite the button's first and last columns on the label's line.
    if (focused) {
        screen.put(cells.column, line, U">", look);
        screen.put(cells.column + cells.width - 1, line, U"<", look);
    }
}

int printedWidth(const FormLook& look) {
    int widest = 0;
    for (const auto& line : look.printed) {
        widest = std::max(widest, columnsOf(characters(line)));
    }
    return widest;
}

// A whole step moves by direction times extent, so the clamp lands on 0 or on the extent. Other
// steps move from the current place by direction times step. Example: at 5, with step 1 and
// direction -1, the result is 4. The result always stays within 0 to extent.
int scrolled(int at, const AnalysisScroll& scroll, int step, int extent) {
    const int moved =
        scroll.step == ScrollStep::whole ? scroll.direction * extent : at + scroll.direction * step;
    return std::clamp(moved, 0, extent);
}

}  // namespace

// The shown caption, followed by the Latin-layout key in brackets when the form has one for this
// button.
std::u32string buttonLabel(Form form, const ControlLayout& button) {
    std::u32string label = characters(shownCaption(button));
    if (const GestureSpec* gesture = pressedBy(form, button)) {
        label += U" [" + characters(gesture->latinKey) + U"]";
    }
    return label;
}

// A button too narrow for its label plus two columns grows around its middle, no wider than the
// view, and is kept inside it. Example: cells at column 10, 6 wide, wanting 12: the middle is 13,
// so the button becomes 12 wide from column 7.
CellRect buttonCells(const FormPlace& place, Form form, const ControlLayout& button) {
    CellRect cells = place.cellsOf(button);
    const int wanted = columnsOf(buttonLabel(form, button)) + 2;
    if (cells.width < wanted) {
        const int middle = cells.column + cells.width / 2;
        cells.width = std::min(wanted, place.view.width);
        cells.column = std::clamp(middle - cells.width / 2, place.view.column,
                                  place.view.column + place.view.width - cells.width);
    }
    return cells;
}

void drawForm(Screen& screen, Form form, const FormLook& look, const FormState& state) {
    // Placement depends on the current screen size, so it is worked out again on each draw.
    const FormPlace place = placeForm(form, screen.columns(), screen.lines());
    const FormLayout& layout = formLayout(form);
    // Drawn in order: the surface, the printed lines, the boxes over them, and the buttons last.
    // state.focus is compared with a button's index in Tab order.
    const chtype surface = surfaceColours(screen, layout);
    screen.fill(place.view, surface);
    drawPrinted(screen, place, look, state, surface);
    for (const auto& control : layout.controls) {
        if (control.kind == ControlKind::textBox) {
            const auto text = look.boxes.find(control.name);
            // A box the session gives no text for is drawn empty.
            drawBox(screen, form, place, control, text == look.boxes.end() ? "" : text->second,
                    state);
        }
    }
    const auto buttons = tabOrder(layout);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        drawButton(screen, form, place, *buttons[i], i == state.focus);
    }
}

// Uses the same grown cells that drawButton draws, so a click matches what is shown. Where two
// buttons overlap, the first in Tab order wins.
const ControlLayout* buttonAt(Form form, const FormPlace& place, int column, int line) {
    for (const ControlLayout* button : tabOrder(formLayout(form))) {
        if (buttonCells(place, form, *button).contains(column, line)) {
            return button;
        }
    }
    return nullptr;
}

void scrollPrinted(FormState& state, const AnalysisScroll& scroll, const FormPlace& place,
                   const FormLook& look) {
    if (scroll.axis == ScrollAxis::down) {
        // The extent is how many printed lines reach past the view: 30 lines in a view 20 high can
        // scroll 10. A page moves by the view's height.
        const int extent = std::max(0, static_cast<int>(look.printed.size()) - place.view.height);
        const int step = scroll.step == ScrollStep::page ? place.view.height : 1;
        state.down = scrolled(state.down, scroll, step, extent);
    } else {
        // Across, the extent is how far the widest printed line reaches past the view's width.
        // Each step moves 8 columns.
        const int extent = std::max(0, printedWidth(look) - place.view.width);
        state.across = scrolled(state.across, scroll, columnsAcrossAStep, extent);
    }
}

}  // namespace vekselgrad::term
