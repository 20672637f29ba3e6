// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's texts (UTF-8) as cells of a terminal: characters with the columns each takes, lines
// wrapped to a width, and a text fitted into a box narrower than it.
namespace vekselgrad::term {

// The characters of a UTF-8 text; a byte that starts no character becomes U+FFFD.
std::u32string characters(std::string_view utf8);
std::string utf8(std::u32string_view text);

// The columns a character takes: 2 for a wide one, 1 for the others. A control character takes
// one column and shows as U+FFFD (see shownCharacter).
int columnsOf(char32_t c);
int columnsOf(std::u32string_view text);
char32_t shownCharacter(char32_t c);

// The text up to `columns` columns; a wide character that would stand across the edge is left
// out.
std::u32string cutToColumns(std::u32string_view text, int columns);

// The text without its first `columns` columns (a wide character across the edge goes too).
std::u32string dropColumns(std::u32string_view text, int columns);

// The text in lines of at most `columns` columns: broken at blanks (the blank at a break is
// dropped), a word longer than a line split, a line feed always breaking. Nothing is lost.
std::vector<std::u32string> wrapToColumns(std::u32string_view text, int columns);

// The text for a box of `columns` columns. In the designed face a blank is narrow and only
// indents, while here it takes a whole column: so a text wider than its box gives up blanks
// first, one at a time from its longest run of blanks (a run between two words keeps one), and
// only then is it cut at the right edge.
std::u32string fitToColumns(std::u32string_view text, int columns);

}  // namespace vekselgrad::term
