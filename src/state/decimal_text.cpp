// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/decimal_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/c_locale.h"

namespace vekselgrad {
namespace {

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

}  // namespace

std::string decimalTextWithLeadingZero(double value) {
    value = writableValue(value);
    if (value == 0.0) {
        return "0";  // minus zero included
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
