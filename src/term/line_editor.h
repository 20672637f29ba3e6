// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstddef>
#include <string>

// The line of an input box as the player edits it: the typed text and the cursor in it. A text
// offered with the question stands selected, so that the first key typed replaces it and Enter
// keeps it.
namespace vekselgrad::term {

class LineEditor {
  public:
    explicit LineEditor(std::u32string offered = {});

    void type(char32_t c);
    void backspace();
    void erase();  // the character under the cursor (Delete)
    void left();
    void right();
    void home();
    void end();

    const std::u32string& text() const { return text_; }
    std::size_t cursor() const { return cursor_; }
    bool selected() const { return selected_; }

    // The part of the text a field `columns` wide shows, scrolled so that the cursor is in it,
    // and the cursor's column in the field.
    struct Shown {
        std::u32string text;
        int cursorColumn = 0;
    };
    Shown shownIn(int columns) const;

  private:
    void dropSelection();

    std::u32string text_;
    std::size_t cursor_ = 0;
    bool selected_ = false;
};

}  // namespace vekselgrad::term
