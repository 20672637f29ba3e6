// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/shared_options.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>

namespace vekselgrad {
namespace {

TEST(SharedOptions, ReadsASeedAndASeparatorOrNothing) {
    EXPECT_EQ(seedOfText("101"), 101);
    EXPECT_EQ(seedOfText("-7"), -7);
    EXPECT_EQ(seedOfText("9223372036854775807"), INT64_MAX);
    for (const char* wrong : {"", "seven", "7x", "1.5", "9223372036854775808"}) {
        EXPECT_FALSE(seedOfText(wrong)) << wrong;
    }
    EXPECT_EQ(separatorOfText("."), '.');
    EXPECT_EQ(separatorOfText(","), ',');
    for (const char* wrong : {"", ";", ",,", "comma"}) {
        EXPECT_FALSE(separatorOfText(wrong)) << wrong;
    }
}

// The separator of a locale with a decimal comma, where the machine has one; the numbers of the
// process are left in the C locale either way.
TEST(SharedOptions, TakesTheLocalesSeparatorAndLeavesNumbersInTheCLocale) {
    unsetenv("LC_ALL");
    const bool russian = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") != nullptr;
    std::setlocale(LC_NUMERIC, "C");
    if (russian) {
        setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
        EXPECT_EQ(localeDecimalSeparator(), ',');
    }
    setenv("LC_NUMERIC", "C", 1);
    EXPECT_EQ(localeDecimalSeparator(), '.');
    unsetenv("LC_NUMERIC");
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
}  // namespace vekselgrad
