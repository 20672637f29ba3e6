// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "text/russian_plural.h"

#include <gtest/gtest.h>

namespace vekselgrad {
namespace {

// The three forms, used for counts ending in 1, in 2 to 4, and in anything else.
constexpr NounForms values{"значение", "значения", "значений"};

// The form follows the last two digits: 11 to 14 take the third form; otherwise a last digit of 1
// takes the first and 2 to 4 the second. A minus sign changes nothing, so -23 takes the second
// form like 23.
TEST(RussianPlural, NounFollowsTheLastDigitsOfTheCount) {
    const struct {
        long long count;
        const char* text;
    } cases[] = {{0, "0 значений"},     {1, "1 значение"},       {2, "2 значения"},
                 {4, "4 значения"},     {5, "5 значений"},       {10, "10 значений"},
                 {11, "11 значений"},   {12, "12 значений"},     {14, "14 значений"},
                 {15, "15 значений"},   {20, "20 значений"},     {21, "21 значение"},
                 {22, "22 значения"},   {24, "24 значения"},     {25, "25 значений"},
                 {101, "101 значение"}, {111, "111 значений"},   {112, "112 значений"},
                 {122, "122 значения"}, {1000, "1000 значений"}, {-1, "-1 значение"},
                 {-12, "-12 значений"}, {-23, "-23 значения"},   {1001, "1001 значение"}};
    for (const auto& c : cases) {
        EXPECT_EQ(countedNoun(c.count, values), c.text);
    }
}

// The smallest long long has no positive counterpart, yet its digits must print in full, and its
// last digits 08 still pick the third form.
TEST(RussianPlural, LargestAndSmallestCountsKeepTheirDigits) {
    EXPECT_EQ(countedNoun(9223372036854775807LL, values), "9223372036854775807 значений");
    EXPECT_EQ(countedNoun(-9223372036854775807LL - 1, values), "-9223372036854775808 значений");
}

}  // namespace
}  // namespace vekselgrad
