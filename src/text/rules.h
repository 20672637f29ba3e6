// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rules of the game ("Правила игры"), from src/text/rules.txt: what F1 shows on the desktop,
// the help button in the browser, the driver's --rules and the man page's section, all from
// that one source.
namespace vekselgrad {

struct RulesBlock {
    enum class Kind { title, heading, item, paragraph };
    Kind kind;
    std::string_view text;
};

// The rules as written, in Russian (compiled from rules.txt by po/rules.py).
std::span<const RulesBlock> rulesSource();

// The rules in the language spoken.
std::vector<RulesBlock> rulesOfTheGame();

// The rules as plain text, wrapped at `width` characters: the title, the topics underlined,
// items after a dash.
std::string rulesAsText(std::size_t width);

}  // namespace vekselgrad
