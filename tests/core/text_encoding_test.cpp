// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace vekselgrad {
namespace {

TEST(TextEncoding, EveryByteOfAStateFileSurvivesTheRoundTrip) {
    std::string everyByte;
    for (int byte = 0; byte < 256; ++byte) {
        everyByte.push_back(static_cast<char>(byte));
    }
    const std::string text = cp1251ToUtf8(everyByte);
    EXPECT_EQ(characterCount(text), 256U);
    EXPECT_EQ(utf8ToCp1251(text), everyByte);
}

// Bytes of the code page and the characters they stand for, both ways.
struct CodePageCharacter {
    unsigned char byte;
    std::string utf8;
};

class CodePageTest : public ::testing::TestWithParam<CodePageCharacter> {};

TEST_P(CodePageTest, ByteAndCharacterStandForEachOther) {
    const std::string byte(1, static_cast<char>(GetParam().byte));
    EXPECT_EQ(cp1251ToUtf8(byte), GetParam().utf8);
    EXPECT_EQ(utf8ToCp1251(GetParam().utf8), byte);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CodePageTest,
    ::testing::Values(CodePageCharacter{0x00, std::string(1, '\0')}, CodePageCharacter{0x41, "A"},
                      CodePageCharacter{0x7F, "\x7f"}, CodePageCharacter{0x80, "Ђ"},
                      CodePageCharacter{0x88, "€"}, CodePageCharacter{0x98, "\u0098"},
                      CodePageCharacter{0xA0, "\u00a0"}, CodePageCharacter{0xA8, "Ё"},
                      CodePageCharacter{0xB8, "ё"}, CodePageCharacter{0xB9, "№"},
                      CodePageCharacter{0xBF, "ї"}, CodePageCharacter{0xC0, "А"},
                      CodePageCharacter{0xDF, "Я"}, CodePageCharacter{0xE0, "а"},
                      CodePageCharacter{0xFF, "я"}));

TEST(TextEncoding, CharactersTheCodePageCannotHoldBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1251("中\U0001F600\u00e9"), "???");
    // A lead byte cut off at the end, or a stray continuation byte, is one character.
    EXPECT_EQ(utf8ToCp1251("Я\xd0"), "\xdf?");
    EXPECT_EQ(utf8ToCp1251("\x80z"), "?z");
}

TEST(TextEncoding, LengthsCountCharactersAndPaddingUsesBlanks) {
    EXPECT_EQ(characterCount(""), 0U);
    EXPECT_EQ(characterCount("Ёлка"), 4U);
    EXPECT_EQ(characterCount("a\u20ac\U0001F600"), 3U);
    EXPECT_EQ(characterCount("a\xd0"), 2U);
    // the first and last characters of two, three and four bytes
    EXPECT_EQ(characterCount("\u0080\u07ff\u0800\uffff\U00010000\U0010ffff"), 6U);
    EXPECT_EQ(fitToLength("Ёлка", 6), "Ёлка  ");
    EXPECT_EQ(fitToLength("Ёлка", 4), "Ёлка");
    EXPECT_EQ(fitToLength("Ёлка", 2), "Ёл");
    EXPECT_EQ(fitToLength("€\U0001F600x", 2), "€\U0001F600");
    EXPECT_EQ(fitToLength("", 3), "   ");
}

}  // namespace
}  // namespace vekselgrad
