// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// What the options that the scripted driver and the terminal program take alike mean: --seed N,
// --decimal-separator SEP and --lang LANG. Each program words its own messages.
namespace vekselgrad {

// The whole number a --seed text is, or nothing for any other text.
std::optional<std::int64_t> seedOfText(std::string_view text);

// The separator a --decimal-separator text names ("." or ","), or nothing.
std::optional<char> separatorOfText(std::string_view text);

// The code of a language the game speaks that a --lang text names ("ru", "en"), or nothing.
std::optional<std::string_view> languageOfText(std::string_view text);

// The decimal separator of the user's regional settings (LC_NUMERIC), as the desktop program
// shows fractional numbers; the process is left in the C locale for numbers, in which the game
// reads and writes its files.
char localeDecimalSeparator();

}  // namespace vekselgrad
