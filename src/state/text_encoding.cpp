// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/text_encoding.h"

#include <array>
#include <cstdint>

namespace vekselgrad {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F. The one byte that the
// code page leaves unassigned, 0x98, maps to U+0098 so that every byte survives a round trip.
constexpr auto upperHalf = std::to_array<char32_t>(
    {0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
     0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
     0x2013, 0x2014, 0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
     0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
     0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
     0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457});
// The table needs exactly one entry for each byte from 0x80 to 0xBF, 64 in all. An entry too many
// or too few would shift every later mapping, so the build stops instead.
static_assert(upperHalf.size() == 0xC0 - 0x80);

// Bytes fall into three ranges: below 0x80 unchanged, 0x80..0xBF through the table, 0xC0..0xFF by
// offset. For example, 0xC1 gives 0x0410 + 1 = U+0411.
char32_t codePointOfByte(unsigned char byte) {
    if (byte < 0x80) {
        return byte;
    }
    if (byte < 0xC0) {
        return upperHalf[byte - 0x80u];
    }
    return 0x0410u + (byte - 0xC0u);
}

// Writes one, two or three UTF-8 bytes. No four-byte form is needed for what codePointOfByte
// yields, since every table entry and U+044F lie below U+10000. For example, U+0410 gives
// 0xC0|0x10 = 0xD0, then 0x80|0x10 = 0x90.
void appendUtf8(std::string& out, char32_t cp) {
    auto put = [&out](std::uint32_t v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

// Decodes one character at `pos` and moves past it; a malformed byte counts as one character.
char32_t nextCodePoint(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos]);
    // The lead byte alone fixes the length. A stray continuation byte (0x80..0xBF) as lead counts
    // as a one-byte character.
    std::size_t length = lead < 0x80    ? 1
                         : lead >= 0xF0 ? 4
                         : lead >= 0xE0 ? 3
                         : lead >= 0xC0 ? 2
                                        : 1;
    // A sequence cut short by the end of the text shrinks to its lead byte, so the loop below
    // never reads past the end.
    if (pos + length > s.size()) {
        length = 1;
    }
    // The mask keeps the lead's payload bits: 0x7F >> 2 = 0x1F for two bytes, 0x0F for three, 0x07
    // for four. For example, 0xD0 0x90 gives (0x10 << 6) | 0x10 = U+0410.
    char32_t cp = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        cp = (cp << 6) | (static_cast<unsigned char>(s[pos + i]) & 0x3Fu);
    }
    pos += length;
    return cp;
}

// The Cyrillic block maps back by arithmetic. Anything else is searched for among the 64 table
// entries, which gives 0x80 + its index, so U+0098 returns to 0x98.
char byteOfCodePoint(char32_t cp) {
    if (cp < 0x80) {
        return static_cast<char>(cp);
    }
    if (cp >= 0x0410 && cp <= 0x044F) {
        return static_cast<char>(0xC0 + (cp - 0x0410));
    }
    for (std::size_t i = 0; i < upperHalf.size(); ++i) {
        if (upperHalf[i] == cp) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

}  // namespace

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Twice the input covers the two-byte Cyrillic letters; three-byte characters from the table
    // just make the string grow.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        appendUtf8(out, codePointOfByte(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        // Each decoded character becomes exactly one byte, so the result never has more bytes than
        // the input.
        out.push_back(byteOfCodePoint(nextCodePoint(text, pos)));
    }
    return out;
}

// Counts the steps nextCodePoint takes, so a malformed byte counts as one character; an empty text
// gives 0.
std::size_t characterCount(std::string_view utf8) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < utf8.size(); ++count) {
        nextCodePoint(utf8, pos);
    }
    return count;
}

std::string fitToLength(std::string_view utf8, std::size_t length) {
    std::size_t pos = 0;
    std::size_t count = 0;
    // The loop stops at `length` characters, so length - count below cannot underflow. For
    // example, "абв" (6 bytes) cut to 2 keeps 4 bytes, and padded to 5 adds 2 blanks. A length of
    // 0 gives an empty string.
    while (pos < utf8.size() && count < length) {
        nextCodePoint(utf8, pos);
        ++count;
    }
    std::string out(utf8.substr(0, pos));
    out.append(length - count, ' ');
    return out;
}

}  // namespace vekselgrad
