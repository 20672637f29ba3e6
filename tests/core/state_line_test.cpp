// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/decimal_text.h"

namespace vekselgrad {
namespace {

// A value as a short text: 12, "a,b" for a quoted text, a,b for a plain one, () for empty.
std::string shown(const LineValue& value) {
    switch (value.kind) {
        case LineValue::Kind::number:
            return decimalText(value.number);
        case LineValue::Kind::text:
            return value.quoted ? "\"" + value.text + "\"" : value.text;
        case LineValue::Kind::empty:
            break;
    }
    return "()";
}

struct ReadLine {
    std::string bytes;
    std::vector<std::string> values;
};

class StateLineReaderTest : public ::testing::TestWithParam<ReadLine> {};

TEST_P(StateLineReaderTest, ReadsEachValueToItsDelimiter) {
    StateLineReader reader(GetParam().bytes);
    std::vector<std::string> values;
    while (const auto value = reader.next()) {
        values.push_back(shown(*value));
    }
    EXPECT_EQ(values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StateLineReaderTest,
    ::testing::Values(
        ReadLine{"", {}}, ReadLine{"12\r\n", {"12"}},
        // blanks and tabs around a plain value are dropped, inside a quoted text they stay
        ReadLine{" \t12 \t,\" a, b \",7", {"12", "\" a, b \"", "7"}},
        ReadLine{"1,,2,", {"1", "()", "2"}}, ReadLine{"1, \t ,2", {"1", "()", "2"}},
        // after the closing quote, the rest of the value is dropped
        ReadLine{"\"ab\"cd,3", {"\"ab\"", "3"}},
        // an unclosed quote ends at its line's end; CR, LF and CR LF each end a line
        ReadLine{"\"open text\r\n5", {"\"open text\"", "5"}},
        ReadLine{"1\r2\n3\r\n4", {"1", "2", "3", "4"}}, ReadLine{"abc\n\r", {"abc", "()"}},
        ReadLine{"x1,-.5E1,2.25", {"x1", "-5", "2.25"}},
        // Windows-1251 bytes become UTF-8
        ReadLine{"\"\xc0\xe1\xe2\",\xdf", {"\"Абв\"", "Я"}}));

}  // namespace
}  // namespace vekselgrad
