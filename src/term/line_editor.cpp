// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/line_editor.h"

#include <utility>

#include "term/text_cells.h"

namespace vekselgrad::term {

// The cursor starts after the offered text. The text stands selected only when something was
// offered.
LineEditor::LineEditor(std::u32string offered)
    : text_(std::move(offered)), cursor_(text_.size()), selected_(!text_.empty()) {}

// The selection always covers the whole text, so dropping it empties the line.
void LineEditor::dropSelection() {
    if (selected_) {
        text_.clear();
        cursor_ = 0;
        selected_ = false;
    }
}

// A key typed over the selection replaces the whole text with that one character.
void LineEditor::type(char32_t c) {
    dropSelection();
    text_.insert(cursor_, 1, c);
    ++cursor_;
}

// With the text selected, Backspace and Delete clear all of it rather than one character.
void LineEditor::backspace() {
    if (selected_) {
        dropSelection();
    } else if (cursor_ > 0) {
        text_.erase(--cursor_, 1);
    }
}

void LineEditor::erase() {
    if (selected_) {
        dropSelection();
    } else if (cursor_ < text_.size()) {
        text_.erase(cursor_, 1);
    }
}

// Moving the cursor keeps the offered text and only ends the selection.
void LineEditor::left() {
    selected_ = false;
    cursor_ = cursor_ > 0 ? cursor_ - 1 : 0;
}

void LineEditor::right() {
    selected_ = false;
    cursor_ = cursor_ < text_.size() ? cursor_ + 1 : cursor_;
}

void LineEditor::home() {
    selected_ = false;
    cursor_ = 0;
}

void LineEditor::end() {
    selected_ = false;
    cursor_ = text_.size();
}

// Advances the first shown character until the columns before the cursor are fewer than the
// field's width, so the cursor's column is always inside the field. Example: ten one-column
// characters, the cursor at the end and 6 columns give a first of 5 and a cursor column of 5.
LineEditor::Shown LineEditor::shownIn(int columns) const {
    std::size_t first = 0;
    const auto beforeCursor = [&] {
        return columnsOf(std::u32string_view(text_).substr(first, cursor_ - first));
    };
    while (first < cursor_ && beforeCursor() >= columns) {
        ++first;
    }
    return {cutToColumns(std::u32string_view(text_).substr(first), columns), beforeCursor()};
}

}  // namespace vekselgrad::term
