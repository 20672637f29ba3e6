// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
// Script lines that are not UTF-8 become valid UTF-8 with U+FFFD for each broken sequence.
#include <gtest/gtest.h>

#include "replay/utf8_repair.h"

namespace vekselgrad::script {
namespace {

struct Repair {
    const char* bytes;
    const char* text;
};

TEST(Utf8Repair, BrokenSequencesBecomeReplacementCharacters) {
    const Repair cases[] = {
        {"type 2", "type 2"},
        {"Отмена", "Отмена"},
        {"\xC0\xC1", "\uFFFD\uFFFD"},  // leads that never start a character
        {"2\xFF", "2\uFFFD"},
        {"\xD0", "\uFFFD"},      // cut off at the end
        {"\xE2\x82", "\uFFFD"},  // one U+FFFD for the cut-off start
        {"\xE2\x82"
         "a",
         "\uFFFD"
         "a"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xE0\x80\x80", "\uFFFD\uFFFD\uFFFD"},            // an overlong form
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF0\x9F\x98\x80", "\U0001F600"},
        {"\x80\xD0\x9F", "\uFFFDП"},  // a stray continuation byte
    };
    for (const Repair& repair : cases) {
        EXPECT_EQ(validUtf8(repair.bytes), repair.text) << repair.bytes;
    }
}

}  // namespace
}  // namespace vekselgrad::script
