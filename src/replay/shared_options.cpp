// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/shared_options.h"

#include <clocale>
#include <stdexcept>
#include <string>

#include "text/words.h"

namespace vekselgrad {

// stoll skips leading whitespace, takes a sign and throws when there are no digits or on overflow.
// The `used` test refuses any trailing character, so "12x" and "12 " fail, while " 12" gives 12.
std::optional<std::int64_t> seedOfText(std::string_view text) {
    const std::string digits(text);
    std::size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(digits, &used);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (used == 0 || used != digits.size()) {
        return std::nullopt;
    }
    return value;
}

// Returns the matching entry's own code, not the given text.
std::optional<std::string_view> languageOfText(std::string_view text) {
    for (const LanguageChoice& language : spokenLanguages()) {
        if (language.code == text) {
            return language.code;
        }
    }
    return std::nullopt;
}

std::optional<char> separatorOfText(std::string_view text) {
    if (text != "." && text != ",") {
        return std::nullopt;
    }
    return text[0];
}

// Reads the separator of the user's LC_NUMERIC and then sets the C locale back. Anything other
// than a comma is reported as a point.
char localeDecimalSeparator() {
    std::setlocale(LC_NUMERIC, "");
    const char separator = *std::localeconv()->decimal_point;
    std::setlocale(LC_NUMERIC, "C");
    return separator == ',' ? ',' : '.';
}

}  // namespace vekselgrad
