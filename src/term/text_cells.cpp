// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/text_cells.h"

#include <wchar.h>
#include <algorithm>
#include <optional>

namespace vekselgrad::term {
namespace {

// Stands for a byte that starts no character and for a character the terminal cannot show.
constexpr char32_t replacement = U'\uFFFD';

// The length of a UTF-8 sequence that starts with `lead`, or 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; a lead above 0xF4
    // would go past U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

// The character of a whole sequence; nothing for a broken one, an overlong form, a surrogate or
// one past U+10FFFF.
std::optional<char32_t> decoded(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    const auto length = sequence.size();
    // The lead byte's payload bits: the mask 0x7F >> length keeps 5 bits for 2 bytes, 4 for 3 and
    // 3 for 4.
    char32_t c = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(sequence[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // The least code point each length may carry. E0 80 80 decodes to 0, which is below 0x800, so
    // it is refused as overlong.
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return c;
}

bool isBlank(char32_t c) {
    return c == U' ';
}

struct BlankRun {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The run of blanks with the most blanks to spare (the first of equal ones); a run between two
// words spares all but one. Length 0 when no run can spare a blank.
BlankRun longestRun(const std::u32string& text) {
    BlankRun best;
    std::size_t bestSpare = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isBlank(text[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
        // A leading or trailing run spares all its blanks. In "  a   b" the first run spares 2 and
        // the middle one also spares 2, so the first is kept.
        const bool between = start > 0 && i < text.size();
        const std::size_t spare = i - start - (between ? 1 : 0);
        if (spare > bestSpare) {
            best = {start, i - start};
            bestSpare = spare;
        }
    }
    return best;
}

}  // namespace

std::u32string characters(std::string_view utf8) {
    std::u32string text;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto length =
            static_cast<std::size_t>(sequenceLength(static_cast<unsigned char>(utf8[i])));
        // A sequence cut short by the end of the text counts as broken too.
        const auto c = length == 0 || i + length > utf8.size() ? std::nullopt
                                                               : decoded(utf8.substr(i, length));
        // A broken sequence gives up its first byte alone; what follows is read again.
        text += c.value_or(replacement);
        i += c ? length : 1;
    }
    return text;
}

std::string utf8(std::u32string_view text) {
    std::string out;
    // One to four bytes, by the size of the code point: U+00E9 gives 0xC3 0xA9.
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

char32_t shownCharacter(char32_t c) {
    // wcwidth follows the locale's character classes and gives -1 for a character it finds
    // unprintable.
    return ::wcwidth(static_cast<wchar_t>(c)) < 0 ? replacement : c;
}

int columnsOf(char32_t c) {
    // A zero-width character (wcwidth 0) still counts one column here, as an unprintable one does.
    return ::wcwidth(static_cast<wchar_t>(c)) == 2 ? 2 : 1;
}

int columnsOf(std::u32string_view text) {
    int columns = 0;
    for (const char32_t c : text) {
        columns += columnsOf(c);
    }
    return columns;
}

std::u32string cutToColumns(std::u32string_view text, int columns) {
    std::u32string cut;
    int used = 0;
    for (const char32_t c : text) {
        used += columnsOf(c);
        // Stops at the first character past the edge: at 3 columns "a漢字" gives "a漢", and at 0 or
        // fewer columns it gives nothing.
        if (used > columns) {
            break;
        }
        cut += c;
    }
    return cut;
}

std::u32string dropColumns(std::u32string_view text, int columns) {
    std::size_t first = 0;
    int dropped = 0;
    while (first < text.size() && dropped < columns) {
        // The last character dropped may take a column past `columns`: dropping 1 from "漢a" leaves
        // "a".
        dropped += columnsOf(text[first]);
        ++first;
    }
    return std::u32string(text.substr(first));
}

std::vector<std::u32string> wrapToColumns(std::u32string_view text, int columns) {
    std::vector<std::u32string> lines;
    std::u32string line;
    std::size_t i = 0;
    auto endLine = [&] {
        lines.push_back(line);
        line.clear();
    };
    while (i < text.size()) {
        if (text[i] == U'\n') {
            endLine();
            ++i;
            continue;
        }
        if (text[i] == U'\r') {
            ++i;
            continue;
        }
        std::size_t end = i;
        // A piece is either a word, up to a blank or a line feed, or one blank alone.
        while (end < text.size() && !isBlank(text[end]) && text[end] != U'\n') {
            ++end;
        }
        const bool blank = end == i;
        std::u32string piece(text.substr(i, blank ? 1 : end - i));
        i += piece.size();
        // At least one column, so a width of 0 or less still moves on, one character per line.
        const int room = std::max(1, columns);
        // At 5 columns, "ab cd ef" puts "ab", a blank and "cd" on the first line, filling 5. It
        // drops the next blank and ends as ["ab cd", "ef"].
        if (columnsOf(line) + columnsOf(piece) <= room) {
            line += piece;
        } else if (blank) {
            endLine();  // the blank at the break is dropped
        } else {
            if (!line.empty()) {
                line.erase(line.find_last_not_of(U' ') + 1);  // the blanks at the break
                endLine();
            }
            while (columnsOf(piece) > room) {
                std::u32string head = cutToColumns(piece, room);
                // A wide character on a one-column line fits no cut, so it goes alone; this way
                // each pass shortens the piece.
                if (head.empty()) {
                    head = piece.substr(0, 1);
                }
                lines.push_back(head);
                piece.erase(0, head.size());
            }
            line = piece;
        }
    }
    // An empty text still gives one empty line, while a text ending in a line feed gets no empty
    // line after it.
    if (!line.empty() || lines.empty()) {
        lines.push_back(line);
    }
    return lines;
}

std::u32string fitToColumns(std::u32string_view text, int columns) {
    std::u32string fitted(text);
    while (columnsOf(fitted) > columns) {
        // Runs are sought again on each pass, because the last erase may change which run spares
        // most. "a    b" (6 columns) fitted into 4 loses two blanks and becomes "a  b".
        const BlankRun run = longestRun(fitted);
        if (run.length == 0) {
            break;
        }
        fitted.erase(run.start, 1);
    }
    // When no run spares a blank, the cut does the rest: "a b" fitted into 2 gives "a ".
    return cutToColumns(fitted, columns);
}

}  // namespace vekselgrad::term
