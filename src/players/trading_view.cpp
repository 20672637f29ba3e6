// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "players/trading_view.h"

#include <array>
#include <cmath>

#include "state/decimal_text.h"

namespace vekselgrad {
namespace {

// Only ASCII digits count, so Cyrillic letters and other signs around a number are never taken as
// part of it.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number that starts at `pos` (a sign, digits with a point, or a comma where it stands for
// one, an exponent), and the position after it.
std::optional<double> numberAt(std::string_view text, std::size_t& pos, bool commaIsPoint) {
    // The characters handed to parseDecimal, with the separator always written as '.', whichever
    // one the text used.
    std::array<char, 48> digits{};
    std::size_t length = 0;
    auto put = [&](char c) {
        if (length < digits.size()) {
            digits[length++] = c;
        }
    };
    // pos must lie inside text. A leading minus is taken without checking what follows it.
    if (text[pos] == '-') {
        put('-');
        ++pos;
    }
    bool point = false;
    auto isPoint = [commaIsPoint](char c) { return c == '.' || (commaIsPoint && c == ','); };
    // Reads digits and at most one point; a second point ends the number, so "1.2.3" reads as 1.2
    // and leaves pos at the second point.
    while (pos < text.size() && (isDigit(text[pos]) || (!point && isPoint(text[pos])))) {
        point = point || !isDigit(text[pos]);
        put(isDigit(text[pos]) ? text[pos] : '.');
        ++pos;
    }
    // An exponent is read only after an uppercase E that is followed by a digit or a sign: "5E3"
    // keeps it, while "5e3" or "5E" stop before the letter.
    if (pos + 1 < text.size() && text[pos] == 'E' &&
        (isDigit(text[pos + 1]) || text[pos + 1] == '+' || text[pos + 1] == '-')) {
        put('E');
        ++pos;
        while (pos < text.size() && (isDigit(text[pos]) || text[pos] == '+' || text[pos] == '-')) {
            put(text[pos++]);
        }
    }
    // Conversion is left to parseDecimal. pos already stands after everything read, whether or not
    // a number comes of it.
    return parseDecimal(std::string_view(digits.data(), length));
}

// Only an empty box gives `none`. Any other text goes through shownNumber and is rounded half away
// from zero: "2,5" gives 3, and a box with no digits gives 0.
int shownWhole(std::string_view text, int none) {
    const double value = shownNumber(text);
    return text.empty() ? none : static_cast<int>(std::lround(value));
}

// Trims spaces only. An empty or all-blank text becomes empty, which readTradingView takes to mean
// there is no purchase price.
std::string_view withoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

double shownNumber(std::string_view text) {
    // Most boxes show a whole number: read it digit by digit.
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = text.substr(negative ? 1 : 0);
    // Every integer of up to 15 digits is exact in a double, so building it digit by digit loses
    // nothing: "-1234" gives -1234 on this path.
    if (!digits.empty() && digits.size() <= 15 &&
        digits.find_first_not_of("0123456789") == std::string_view::npos) {
        double value = 0;
        for (const char digit : digits) {
            value = value * 10 + (digit - '0');
        }
        return negative ? -value : value;
    }
    // Otherwise the number starts at the first sign, digit or separator, and a comma counts as the
    // point: "  12,5 руб." gives 12.5.
    const auto start = text.find_first_of("-0123456789.,");
    if (start == std::string_view::npos) {
        // A text with no such character reads as 0, like an empty box.
        return 0;
    }
    std::size_t pos = start;
    return numberAt(text, pos, true).value_or(0);
}

std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (std::size_t pos = 0; pos < text.size();) {
        // A minus or a point starts a number only when a digit follows. So "12-3" yields 12 and
        // -3, and the point in "руб." is skipped. Commas are not points here, so "1,5" yields 1
        // and 5.
        const bool startsNumber =
            isDigit(text[pos]) || ((text[pos] == '-' || text[pos] == '.') &&
                                   pos + 1 < text.size() && isDigit(text[pos + 1]));
        if (!startsNumber) {
            ++pos;
            continue;
        }
        // numberAt has already moved pos past what it read. When it gives no number, one more step
        // keeps the scan moving.
        if (const auto number = numberAt(text, pos, false)) {
            numbers.push_back(*number);
        } else {
            ++pos;
        }
    }
    return numbers;
}

TradingView readTradingView(const ShownBoxes& boxes) {
    TradingView view;
    view.day = shownWhole(boxes.text("Б(0)"), 0);
    view.part = shownWhole(boxes.text("Б(1)"), 0);
    view.firm = withoutBlanks(boxes.text("saf(1)"));
    view.sharesHeld = shownNumber(boxes.text("saf(0)"));
    view.price = shownNumber(boxes.text("baf(7)"));
    view.cash = shownNumber(boxes.text("baf(0)"));
    view.bankMoney = shownNumber(boxes.text("Text5"));
    // -1 only when the box is empty, so a trend box showing text without digits reads as 0.
    view.marketState = shownWhole(boxes.text("Text17"), -1);
    // A blank box leaves purchasePrice empty instead of 0, which keeps "nothing shown" apart from
    // a shown price of 0.
    const std::string_view paid = withoutBlanks(boxes.text("Text25"));
    if (!paid.empty()) {
        view.purchasePrice = shownNumber(paid);
    }
    view.stockIndex = shownNumber(boxes.text("Text18"));
    view.totalResult = shownNumber(boxes.text("Text12"));
    return view;
}

}  // namespace vekselgrad
