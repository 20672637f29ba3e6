// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "ui/number_text.h"

#include <algorithm>

#include "state/decimal_text.h"

namespace vekselgrad {
namespace {

// The position only moves forward through peek and take; rewind is the one way back. Because every
// peek first skips blanks, tabs and line feeds, any of them may stand between the characters that
// are read.
class AnswerScanner {
  public:
    explicit AnswerScanner(std::string_view text) : text_(text) {}

    // The next character that is not a blank, tab or line feed, without taking it.
    char peek() {
        // When only blanks remain, find_first_not_of gives npos. The min clamps that to the end,
        // and the end then reads as '\0', which every digit function rejects.
        pos_ = std::min(text_.find_first_not_of(" \t\n", pos_), text_.size());
        return pos_ == text_.size() ? '\0' : text_[pos_];
    }
    // Callers take only after peek has returned a character they accept, so the position never
    // passes the end.
    void take() { ++pos_; }
    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }

    // Digits, each of which `digitValue` accepts (it returns -1 for any other character).
    template <typename DigitValue>
    std::string digits(DigitValue digitValue) {
        std::string out;
        // This loop stops at the end of the text, because '\0' is -1 for every digit function.
        while (digitValue(peek()) >= 0) {
            out += peek();
            take();
        }
        return out;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int decimalDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}
int octalDigit(char c) {
    return c >= '0' && c <= '7' ? c - '0' : -1;
}
// Anything that is not a hexadecimal letter falls back to the decimal value, so this function also
// gives the value of octal digits.
int hexDigit(char c) {
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return decimalDigit(c);
}

// &H and &O: the following digits as an unsigned value.
std::optional<double> radixNumber(AnswerScanner& scan) {
    // No sign is allowed after '&'. "&-1" returns nothing here, and readNumber then gives 0.
    const char radixLetter = scan.peek();
    const bool hexadecimal = radixLetter == 'H' || radixLetter == 'h';
    if (!hexadecimal && radixLetter != 'O' && radixLetter != 'o') {
        return std::nullopt;
    }
    const int base = hexadecimal ? 16 : 8;
    scan.take();
    // Octal digits stop at 8 or 9, so "&O19" reads as 1.
    const std::string digits = scan.digits(base == 16 ? hexDigit : octalDigit);
    if (digits.empty()) {
        return std::nullopt;
    }
    double value = 0.0;
    for (char c : digits) {
        // This works for both bases because octal digits have the same value in hexDigit. For
        // "&H1F": 0*16+1 = 1, then 1*16+15 = 31.
        value = value * base + hexDigit(c);
    }
    return value;
}

// The exponent part "E-5" of a number, or "" when no digit follows the letter.
std::string exponentPart(AnswerScanner& scan) {
    // The start is saved before the letter is taken, so that a letter without digits can be handed
    // back.
    const std::size_t start = scan.position();
    const char letter = scan.peek();
    if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') {
        return {};
    }
    scan.take();
    // D and E both become "E" in the text passed on, so both exponent letters are read the same
    // way.
    std::string part = "E";
    if (scan.peek() == '+' || scan.peek() == '-') {
        part += scan.peek();
        scan.take();
    }
    const std::string digits = scan.digits(decimalDigit);
    if (digits.empty()) {
        // Here "5E" or "5E+" reads as 5: the letter and the sign are given back as if they had not
        // been seen.
        scan.rewind(start);
        return {};
    }
    return part + digits;
}

}  // namespace

std::string plainText(double value, char decimalSeparator) {
    std::string text = decimalTextWithLeadingZero(value);
    for (char& c : text) {
        if (c == '.') {
            c = decimalSeparator;
        }
    }
    return text;
}

std::string signedText(double value) {
    std::string text = decimalText(value);
    return text[0] == '-' ? text : " " + text;
}

std::optional<double> readNumberIfAny(std::string_view text) {
    AnswerScanner scan(text);
    // A sign before '&' is not handled on this path. "-&H10" takes the sign, then finds no digit
    // and returns nothing.
    if (scan.peek() == '&') {
        scan.take();
        return radixNumber(scan);
    }
    // The sign is kept apart and applied to the value at the end, so the mantissa text is always
    // unsigned.
    const bool negative = scan.peek() == '-';
    if (scan.peek() == '+' || scan.peek() == '-') {
        scan.take();
    }
    std::string mantissa = scan.digits(decimalDigit);
    if (scan.peek() == '.') {
        scan.take();
        mantissa += '.' + scan.digits(decimalDigit);
    }
    // An empty mantissa or a lone "." fails here, while "5." and ".5" both pass. An exponent is
    // looked for only after a mantissa that holds a digit.
    if (mantissa.find_first_of("0123456789") == std::string::npos) {
        return std::nullopt;
    }
    const std::string number = mantissa + exponentPart(scan);
    const double value = readPointDecimal(number);
    return negative ? -value : value;
}

double readNumber(std::string_view text) {
    // Text with nothing to read becomes 0.0.
    return readNumberIfAny(text).value_or(0.0);
}

}  // namespace vekselgrad
