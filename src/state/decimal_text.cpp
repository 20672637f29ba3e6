// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/c_locale.h"

namespace vekselgrad {
namespace {

// Whole numbers below this magnitude have at most 15 digits.
constexpr double wholeWithAllDigits = 1e15;

// The largest magnitude whose 15-digit form still reads back as a finite number.
constexpr double largestWritable = 1.79769313486231e308;

double writableValue(double value) {
    if (std::isnan(value)) {
        return 0.0;
    }
    if (std::isinf(value) || std::fabs(value) > largestWritable) {
        return std::copysign(largestWritable, value);
    }
    return value;
}

// Whole numbers and tenths (the purchase price is cut to one decimal) of at most 15 digits, the
// most of the game's numbers, written the quick way into `digits`: all their digits are the 15
// significant digits of the form below, trailing zeros dropped, for the double nearest to them
// is nearer than the last of those digits can tell. Returns the end of the text, or null for
// any other number.
char* wholeOrTenthsText(double value, char (&digits)[24]) {
    if (!(std::fabs(value) < wholeWithAllDigits / 10)) {
        return nullptr;
    }
    // The nearest number of tenths: a guess that the test below confirms or turns down.
    const auto tenths = static_cast<long long>(value * 10 + (value < 0 ? -0.5 : 0.5));
    const bool whole = tenths % 10 == 0;
    if (whole ? static_cast<double>(tenths / 10) != value
              : static_cast<double>(tenths) / 10 != value) {
        return nullptr;
    }
    char* end = digits;
    if (tenths < 0) {
        *end++ = '-';
    }
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    end = std::to_chars(end, digits + sizeof digits, magnitude / 10).ptr;
    if (!whole) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + magnitude % 10);
    }
    return end;
}

}  // namespace

std::string decimalTextWithLeadingZero(double value) {
    value = writableValue(value);
    if (value == 0.0) {
        return "0";  // minus zero included
    }
    char digits[24];
    if (const char* end = wholeOrTenthsText(value, digits)) {
        return std::string(digits, static_cast<std::size_t>(end - digits));
    }
    // 15 significant digits, trailing zeros dropped, an exponent with at least two digits where
    // the plain form would need more places: a full stop as the point in every locale.
    char buffer[40];
    const InCLocale inC;
    const int length = std::snprintf(buffer, sizeof buffer, "%.15G", value);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::string decimalText(double value) {
    std::string text = decimalTextWithLeadingZero(value);
    const std::size_t zero = text[0] == '-' ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0) {
        text.erase(zero, 1);
    }
    return text;
}

std::optional<double> parseDecimal(std::string_view token) {
    std::size_t pos = 0;
    // Whether the character at `pos` is one of `chars`; past the end there is none.
    auto nextIsOneOf = [&token, &pos](std::string_view chars) {
        const std::string_view rest = token.substr(pos);
        return !rest.empty() && chars.find(rest.front()) != std::string_view::npos;
    };
    auto digitsFrom = [&]() {
        const std::size_t start = pos;
        while (nextIsOneOf("0123456789")) {
            ++pos;
        }
        return pos - start;
    };
    const bool negative = nextIsOneOf("-");
    if (nextIsOneOf("+-")) {
        ++pos;
    }
    const std::size_t mantissa = pos;
    std::size_t digits = digitsFrom();
    if (nextIsOneOf(".")) {
        ++pos;
        digits += digitsFrom();
    }
    if (digits == 0) {
        return std::nullopt;
    }
    std::string text(token.substr(mantissa, pos - mantissa));
    if (nextIsOneOf("eEdD")) {
        ++pos;
        text += 'E';
        if (nextIsOneOf("+-")) {
            text += token[pos++];
        }
        const std::size_t start = pos;
        if (digitsFrom() == 0) {
            return std::nullopt;
        }
        text += token.substr(start, pos - start);
    }
    if (pos != token.size()) {
        return std::nullopt;
    }
    // An overflow is no number, an underflow reads as the tiny value or 0 it stands for.
    const double value = readPointDecimal(text);
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

double readPointDecimal(const std::string& text) {
    return strtod_l(text.c_str(), nullptr, cLocale());
}

float readPointDecimalAsFloat(const std::string& text) {
    return strtof_l(text.c_str(), nullptr, cLocale());
}

}  // namespace vekselgrad
