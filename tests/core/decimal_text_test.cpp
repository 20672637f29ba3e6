// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/decimal_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>

namespace vekselgrad {
namespace {

// text drops the zero before the point and withZero keeps it. Minus zero prints as "0". 1/3 gets
// 15 significant digits. 123456789012345 still prints in plain form, and 1e15 switches to exponent
// form with a signed two-digit exponent. An infinite product prints as the largest 15-digit value.
TEST(DecimalText, WritesTheStateFilesForms) {
    const struct {
        double value;
        const char* text;
        const char* withZero;
    } cases[] = {{0.5, ".5", "0.5"},
                 {-0.25, "-.25", "-0.25"},
                 {0.0, "0", "0"},
                 {-0.0, "0", "0"},
                 {15000, "15000", "15000"},
                 {1.0 / 3, ".333333333333333", "0.333333333333333"},
                 {123456789012345, "123456789012345", "123456789012345"},
                 {1e15, "1E+15", "1E+15"},
                 {1e-5, "1E-05", "1E-05"},
                 {-2.5e-7, "-2.5E-07", "-2.5E-07"},
                 {1e300 * 1e300, "1.79769313486231E+308", "1.79769313486231E+308"}};
    for (const auto& c : cases) {
        EXPECT_EQ(decimalText(c.value), c.text) << c.text;
        EXPECT_EQ(decimalTextWithLeadingZero(c.value), c.withZero) << c.text;
    }
}

// The 15 significant digits in the form std::to_chars gives them, exponent letter in capitals:
// the form the state files have always held.
std::string toCharsForm(double value) {
    // 40 characters is room for 15 digits, a sign, a point and an exponent.
    char buffer[40];
    // General format at precision 15 picks plain or exponent form by the value's magnitude and
    // rounds to 15 significant digits; ptr marks where the text ends.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    for (char& c : text) {
        c = c == 'e' ? 'E' : c;
    }
    return text;
}

TEST(DecimalText, MatchesTheFifteenDigitFormOfEveryMagnitude) {
    // Seed 15 is fixed so every run draws the same values.
    std::mt19937_64 rng(15);
    std::uniform_int_distribution<std::uint64_t> bits;
    int compared = 0;
    while (compared < 20000) {
        // Random 64-bit patterns copied into a double spread over every exponent, tiny and huge
        // alike. memcpy is used to reinterpret the bits without breaking aliasing rules.
        const std::uint64_t b = bits(rng);
        double value = 0;
        std::memcpy(&value, &b, sizeof value);
        // NaN, infinities and magnitudes above the largest 15-digit value are not compared; the
        // first test covers the infinite case.
        if (!std::isfinite(value) || std::fabs(value) > 1.79769313486231e308) {
            continue;
        }
        // ASSERT stops at the first mismatch rather than reporting thousands of failures.
        ASSERT_EQ(decimalTextWithLeadingZero(value), toCharsForm(value));
        ++compared;
    }
    // Hand-picked values sit on rounding edges, such as 2.675 and 9999.995, and near the switch
    // between plain and exponent form.
    for (double value : {0.1, 2.675, 9999.995, 1e14 - 0.5, 999999999999999.0, 1e-4, 99.5}) {
        EXPECT_EQ(decimalTextWithLeadingZero(value), toCharsForm(value)) << value;
    }
}

// Whole numbers and tenths, most of the game's, have a quick way of their own.
TEST(DecimalText, MatchesTheFifteenDigitFormOfWholeNumbersAndTenths) {
    std::mt19937_64 rng(16);
    // The range runs about 100 past 1e15 either way, so both sides of the 15-digit limit are hit.
    std::uniform_int_distribution<long long> wholes(-1'000'000'000'000'100, 1'000'000'000'000'100);
    for (int i = 0; i < 40000; ++i) {
        // Shifting right by 0 to 49 bits spreads the values from near 1e15 down to single digits.
        // Odd i then divide by 10 to make tenths.
        const auto whole = static_cast<double>(wholes(rng) >> (i % 50));
        const double value = i % 2 == 0 ? whole : std::floor(whole) / 10;
        ASSERT_EQ(decimalTextWithLeadingZero(value), toCharsForm(value)) << value;
    }
    // The list includes ±99999999999999.9 and ±999999999999999, each 15 digits, and values just
    // past 1e15 up to 1e20. It also has 2^53 and tenths such as 0.05 and 1.05 that have no exact
    // binary form.
    for (double value : {1.0,
                         -1.0,
                         10.0,
                         0.1,
                         -0.1,
                         0.5,
                         -0.5,
                         12.3,
                         -12.3,
                         99999999999999.9,
                         -99999999999999.9,
                         999999999999999.0,
                         -999999999999999.0,
                         1e15,
                         -1e15,
                         1e15 + 2,
                         9007199254740992.0,
                         1e16,
                         1e20,
                         0.05,
                         0.15,
                         0.25,
                         1.05}) {
        EXPECT_EQ(decimalTextWithLeadingZero(value), toCharsForm(value)) << value;
    }
}

// The first comma-decimal locale that setlocale accepts is used.
TEST(DecimalText, KeepsTheFullStopUnderAProgramLocale) {
    const char* locales[] = {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : locales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    // With no such locale installed the test fails rather than passing unchecked.
    ASSERT_NE(chosen, nullptr) << "no locale with a decimal comma is installed: `make deps` "
                                  "generates ru_RU.UTF-8";
    // Writing and parsing must keep the full stop even though the program locale uses a comma.
    EXPECT_EQ(decimalText(-0.25), "-.25");
    EXPECT_EQ(decimalText(1234.5), "1234.5");
    EXPECT_EQ(parseDecimal("1234.5"), 1234.5);
    // The "C" locale is restored so later tests format numbers as usual; EXPECT failures above do
    // not skip this line.
    std::setlocale(LC_NUMERIC, "C");
}

// An empty value means the text must be refused.
struct StateValue {
    const char* text;
    std::optional<double> value;
};

class StateValueTest : public testing::TestWithParam<StateValue> {};

TEST_P(StateValueTest, ReadsOnlyAWholeDecimalNumber) {
    const auto& c = GetParam();
    EXPECT_EQ(parseDecimal(c.text), c.value) << "value '" << c.text << "'";
}

// Accepted: an optional sign, a leading or trailing point, and an exponent with E or D in either
// case, with or without its own sign. Refused: a sign or point alone, an exponent without digits,
// trailing characters, empty text, and "1E999", which is beyond a double's range.
INSTANTIATE_TEST_SUITE_P(
    Values, StateValueTest,
    testing::Values(StateValue{"12", 12}, StateValue{"-.25", -0.25}, StateValue{"+7", 7},
                    StateValue{"1E+3", 1000}, StateValue{"25D-1", 2.5}, StateValue{"5.", 5},
                    StateValue{"-1.5E3", -1500}, StateValue{"+2d2", 200},
                    StateValue{"-", std::nullopt}, StateValue{"+.", std::nullopt},
                    StateValue{"1E", std::nullopt}, StateValue{"1E+", std::nullopt},
                    StateValue{"12x", std::nullopt}, StateValue{"", std::nullopt},
                    StateValue{"1E999", std::nullopt}));

}  // namespace
}  // namespace vekselgrad
