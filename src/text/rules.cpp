// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "text/rules.h"

#include "text/words.h"

namespace vekselgrad {
namespace {

// The words of a text in lines of at most `width` characters (a longer word stands alone),
// the first line after `first`, the others after `rest`.
std::string wrapped(std::string_view text, std::size_t width, std::string_view first,
                    std::string_view rest) {
    std::string out(first);
    // Columns count characters (UTF-8 code points), not bytes, so a Cyrillic word is measured by
    // its letters.
    std::size_t column = charactersOf(first);
    bool lineEmpty = true;
    while (!text.empty()) {
        // Runs of blanks collapse, so words are joined by exactly one blank.
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        text.remove_prefix(start);
        const std::string_view word = text.substr(0, text.find(' '));
        text.remove_prefix(word.size());
        const std::size_t length = charactersOf(word);
        // A break happens only after a word is on the line, so a word longer than `width` stands
        // alone on its line.
        if (!lineEmpty && column + 1 + length > width) {
            out += '\n';
            out += rest;
            column = charactersOf(rest);
            lineEmpty = true;
        }
        if (!lineEmpty) {
            out += ' ';
            ++column;
        }
        out += word;
        column += length;
        lineEmpty = false;
    }
    // A text with no words still ends a line: `first` followed by a line feed.
    return out + '\n';
}

}  // namespace

std::vector<RulesBlock> rulesOfTheGame() {
    std::vector<RulesBlock> blocks;
    for (const RulesBlock& block : rulesSource()) {
        blocks.push_back({block.kind, tr(block.text)});
    }
    return blocks;
}

std::string rulesAsText(std::size_t width) {
    std::string out;
    // Starting as if after the title means a text that opens with a paragraph gets no blank line
    // first.
    auto previous = RulesBlock::Kind::title;
    for (const RulesBlock& block : rulesOfTheGame()) {
        // A blank line parts a paragraph from an item or another paragraph, but not from the
        // heading or title above it.
        if (block.kind == RulesBlock::Kind::paragraph && previous != RulesBlock::Kind::heading &&
            previous != RulesBlock::Kind::title) {
            out += '\n';
        }
        previous = block.kind;
        switch (block.kind) {
            case RulesBlock::Kind::title:
            case RulesBlock::Kind::heading:
                out += (out.empty() ? "" : "\n") + std::string(block.text) + '\n';
                out += std::string(charactersOf(block.text),
                                   block.kind == RulesBlock::Kind::title ? '=' : '-') +
                       '\n';
                break;
            case RulesBlock::Kind::item:
                // The dash's prefix and the indent of the following lines are both four
                // characters, so an item's lines line up.
                out += wrapped(block.text, width, "  - ", "    ");
                break;
            case RulesBlock::Kind::paragraph:
                out += wrapped(block.text, width, "", "");
                break;
        }
    }
    return out;
}

}  // namespace vekselgrad
