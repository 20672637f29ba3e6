// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/market_date.h"
#include "replay/result_code.h"

namespace vekselgrad {
namespace {

// Turns a date text the tests treat as valid into a MarketDate.
MarketDate dateOf(std::string_view text) {
    return marketDateOfText(text).value();
}

// The seeds are fixed per date, so any change to marketSeed changes every day's market and fails
// here. The two neighbouring days show that consecutive dates get different seeds. text() must
// also write each date back exactly as it was read.
TEST(MarketDate, TheSeedOfADateIsFixedForEveryoneAndDiffersFromTheNextDay) {
    struct Case {
        std::string_view date;
        std::int64_t seed;
    };
    for (const auto& [date, seed] : std::vector<Case>{
             {"2000-01-01", -2379967192185584807},
             {"2026-03-14", -7153414826832467658},
             {"2026-03-15", 2890901169344060551},
             {"2179-06-06", 6683856324147897615},
         }) {
        EXPECT_EQ(marketSeed(dateOf(date)), seed) << date;
        EXPECT_EQ(dateOf(date).text(), date);
    }
}

TEST(MarketDate, OnlyACalendarDateInRangeWrittenYyyyMmDdIsADate) {
    // Day numbers count from 2000-01-01 as 0. For 2026-03-14: 26 years of 365 days plus 7 leap
    // days (2000 through 2024) reach 2026-01-01 at 9497, and 31 + 28 + 13 more days give 9569. The
    // last date, 2179-06-06, is 65535.
    EXPECT_EQ(dateOf("2000-01-01").dayNumber(), 0);
    EXPECT_EQ(dateOf("2026-03-14").dayNumber(), 9569);
    EXPECT_EQ(dateOf("2179-06-06").dayNumber(), 65535);
    EXPECT_EQ(dateOf("2024-02-29").text(), "2024-02-29");
    // Each text breaks one rule: exact YYYY-MM-DD with ASCII digits and hyphens and no blanks; a
    // real calendar day (2026 has no 29 February, April no 31st); and a day number in 0..65535,
    // which 1999-12-31 and 2179-06-07 miss by one day.
    for (const std::string_view text :
         {"", "2026-3-14", "20260314", "2026-03-14 ", " 2026-03-14", "2026/03/14", "2026-02-29",
          "2026-13-01", "2026-00-10", "2026-04-31", "1999-12-31", "2179-06-07", "9999-12-31",
          "2026-03-1x", "+026-03-14", "２０２６-03-14"}) {
        EXPECT_FALSE(marketDateOfText(text)) << text;
    }
    // The same range holds when building a date from a number: -1 and 65536 are the first values
    // outside 0..65535.
    EXPECT_FALSE(MarketDate::ofDayNumber(-1));
    EXPECT_FALSE(MarketDate::ofDayNumber(65536));
}

// A run of count skip gestures, none carrying text.
std::vector<CodedGesture> skips(int count) {
    return std::vector<CodedGesture>(static_cast<std::size_t>(count), {GestureKind::skip, {}});
}

// Concatenates the parts, in order, into one gesture list.
std::vector<CodedGesture> joined(std::vector<std::vector<CodedGesture>> parts) {
    std::vector<CodedGesture> all;
    for (auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A reference game that mixes gesture kinds with answer texts a player may type: an empty answer,
// a comma decimal, a leading blank and Cyrillic text, each of which must read back unchanged.
const ResultCode aGame{
    .date = dateOf("2026-03-14"),
    .level = 2,
    .rating = 57,
    .gestures = joined({{{GestureKind::type, "0"}, {GestureKind::type, "2"}},
                        skips(3),
                        {{GestureKind::buy, {}}, {GestureKind::type, "114 шт"}},
                        {{GestureKind::sell, {}}, {GestureKind::cancel, {}}},
                        {{GestureKind::type, ""}, {GestureKind::type, "-3,5"}},
                        {{GestureKind::bank, {}}, {GestureKind::type, " 1000.25"}},
                        skips(40)}),
};

TEST(ResultCode, EveryGameReadsBackAsWritten) {
    std::vector<ResultCode> games{aGame};
    // Copies the reference game and replaces its gestures, rating and level, so each variant
    // differs from it only there.
    const auto with = [](std::vector<CodedGesture> gestures, std::int64_t rating, int level) {
        ResultCode code = aGame;
        code.gestures = std::move(gestures);
        code.rating = rating;
        code.level = level;
        return code;
    };
    // The variants cover no gestures at all, a single skip with a negative rating, runs of skips
    // of several lengths, the longest allowed answer at the top rating, an answer with bytes that
    // are not plain text at the lowest rating, and the last valid date.
    games.push_back(with({}, 0, 1));
    games.push_back(with(skips(1), -1, 3));
    for (const int run : {2, 9, 10, 11, 12, 20, 21, 90}) {
        games.push_back(with(skips(run), run * 100, 1));
    }
    games.push_back(
        with({{GestureKind::type, std::string(longestCodedAnswer, '9')}}, highestCodedRating, 2));
    games.push_back(with({{GestureKind::type, "\xff\x01Жёлтый\t"}}, -highestCodedRating, 3));
    ResultCode lastDay = aGame;
    lastDay.date = dateOf("2179-06-06");
    games.push_back(lastDay);
    for (const ResultCode& game : games) {
        const std::string text = encodeResultCode(game);
        const DecodedCode decoded = decodeResultCode(text);
        ASSERT_TRUE(decoded.code) << text;
        EXPECT_EQ(*decoded.code, game) << text;
        // Every code may use only the base64url alphabet, with no padding and no other characters.
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                         "0123456789-_"),
                  std::string::npos);
    }
}

// A first answer followed by 90 skips must fit in 32 characters, which puts a bound on how much a
// long run of skips may add to a code.
TEST(ResultCode, AWholeGameOfSkipsIsShort) {
    ResultCode game = aGame;
    game.gestures = joined({{{GestureKind::type, "1"}}, skips(90)});
    EXPECT_LE(encodeResultCode(game).size(), 32U);
}

// Each game breaks one rule that no code can hold: a level outside 1..3, a rating above
// highestCodedRating, a newGame or achievements gesture, a sell carrying text, or a 65-character
// answer. Encoding throws std::invalid_argument instead of writing a code.
TEST(ResultCode, WhatNoCodeHoldsIsNotWritten) {
    for (const ResultCode& game : {
             ResultCode{aGame.date, 0, 0, {}},
             ResultCode{aGame.date, 4, 0, {}},
             ResultCode{aGame.date, 1, highestCodedRating + 1, {}},
             ResultCode{aGame.date, 1, 0, {{GestureKind::newGame, {}}}},
             ResultCode{aGame.date, 1, 0, {{GestureKind::achievements, {}}}},
             ResultCode{aGame.date, 1, 0, {{GestureKind::sell, "5"}}},
             ResultCode{aGame.date, 1, 0, {{GestureKind::type, std::string(65, '1')}}},
         }) {
        EXPECT_THROW(encodeResultCode(game), std::invalid_argument);
    }
}

TEST(ResultCode, ACodeBrokenOverLinesOrWithBlanksAroundStillReads) {
    const std::string text = encodeResultCode(aGame);
    // Splits the code after 10 and 17 characters, once with CR LF and once with a blank and a tab,
    // and adds blanks before it and a newline after it; decoding must ignore all of them.
    const std::string broken =
        "  " + text.substr(0, 10) + "\r\n" + text.substr(10, 7) + " \t" + text.substr(17) + "\n";
    EXPECT_EQ(decodeResultCode(broken).code, aGame);
}

// Every character of a code changed into every other one of the alphabet: no change gives a
// code, and all but those that leave a length or last character no code has are told by the
// check.
TEST(ResultCode, EveryCharacterChangedIsRefused) {
    const std::string text = encodeResultCode(aGame);
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    int toldByCheck = 0;
    // Tries all 63 other alphabet characters at every position; no change may yield a code.
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const char c : alphabet) {
            if (c == text[at]) {
                continue;
            }
            std::string changed = text;
            changed[at] = c;
            const DecodedCode decoded = decodeResultCode(changed);
            ASSERT_FALSE(decoded.code) << changed;
            toldByCheck += decoded.fault == CodeFault::wrongCheck ? 1 : 0;
        }
    }
    // With n characters there are 63n changes, and at least 63(n-1) must be caught by the check.
    // At most 63 may be refused for another reason, such as a last character that leaves set bits
    // no code has.
    EXPECT_GE(toldByCheck, static_cast<int>((text.size() - 1) * (alphabet.size() - 1)));
}

// A small CRC-32 and base64url of the test's own, to seal bytes that no game writes.
std::string sealed(std::vector<std::uint8_t> bytes) {
    // Reflected CRC-32 with an all-ones start and a final inversion, computed bit by bit with the
    // 0xEDB88320 polynomial.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
        }
    }
    crc = ~crc;
    // The four check bytes go after the payload, high byte first.
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(crc >> shift));
    }
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string text;
    // Each group of up to 3 bytes gives held + 1 characters with no padding: 3 bytes give 4, 2
    // give 3, 1 gives 2. Six payload bytes plus 4 check bytes make 10 bytes, so 4 + 4 + 4 + 2 = 14
    // characters.
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        const std::size_t held = std::min<std::size_t>(3, bytes.size() - i);
        if (held > 1)
            group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (held > 2)
            group |= bytes[i + 2];
        // Takes characters from the top of the 24-bit group down, 6 bits each; bits past the last
        // byte stay zero.
        for (std::size_t k = 0; k <= held; ++k) {
            text += alphabet[(group >> (18 - 6 * k)) & 0x3F];
        }
    }
    return text;
}

TEST(ResultCode, HostileTextsAreRefusedWithTheirReason) {
    struct Case {
        std::string what;
        std::string text;
        CodeFault fault;
    };
    // The faults are told apart: text that is no code at all, a code whose check fails, a sealed
    // code of a later format, and a sealed code whose content breaks a rule. The sealed cases pass
    // the check, so their fault comes from the bytes inside. Appending "B" to a 14-character
    // sealed text makes a final 3-character group whose spare low bits are not zero. "The check of
    // another code" keeps a real code's first 8 characters and replaces the rest.
    const std::vector<Case> cases{
        {"empty", "", CodeFault::notACode},
        {"blanks only", " \n\t ", CodeFault::notACode},
        {"one character", "A", CodeFault::notACode},
        {"padding", "AAAA====", CodeFault::notACode},
        {"Cyrillic", "КодКодКод", CodeFault::notACode},
        {"a NUL", std::string("AQJ\0AAAA", 8), CodeFault::notACode},
        {"standard base64", "AQJ+/AAAAAAA", CodeFault::notACode},
        {"too long", std::string(longestCode + 4, 'A'), CodeFault::notACode},
        {"far too long", std::string(100000, ' '), CodeFault::notACode},
        {"too short to hold a check", sealed({1, 0, 0}), CodeFault::notACode},
        {"set bits after the last byte", sealed({1, 37, 97, 2, 0, 0xF0}).substr(0, 14) + "B",
         CodeFault::notACode},
        {"the check of another code", encodeResultCode(aGame).substr(0, 8) + "AAAAAAAA",
         CodeFault::wrongCheck},
        {"a later format", sealed({2, 37, 97, 2, 0, 0xF0}), CodeFault::otherFormat},
        {"level 0", sealed({1, 37, 97, 0, 0, 0xF0}), CodeFault::damaged},
        {"level 4", sealed({1, 37, 97, 4, 0, 0xF0}), CodeFault::damaged},
        {"a rating that never ends", sealed({1, 37, 97, 2, 0x80, 0x80, 0x80}), CodeFault::damaged},
        {"a rating of eleven bytes",
         sealed({1, 37, 97, 2, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0x01,
                 0xF0}),
         CodeFault::damaged},
        {"a rating out of range",
         sealed({1, 37, 97, 2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xF0}),
         CodeFault::damaged},
        {"no end mark", sealed({1, 37, 97, 2, 0, 0x22}), CodeFault::damaged},
        {"no room for gestures", sealed({1, 37, 97, 2, 0}), CodeFault::notACode},
        {"an answer without its end", sealed({1, 37, 97, 2, 0, 0x51, 0x23}), CodeFault::damaged},
        {"an escape cut short", sealed({1, 37, 97, 2, 0, 0x5E, 0x4F}), CodeFault::damaged},
        {"an answer too long",
         sealed({1,    37,   97,   2,    0,    0x51, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0xFF}),
         CodeFault::damaged},
        {"padding that is not zero", sealed({1, 37, 97, 2, 0, 0xF3}), CodeFault::damaged},
        {"bytes after the end", sealed({1, 37, 97, 2, 0, 0xF0, 0x22}), CodeFault::damaged},
    };
    // Each case must give no code and exactly the fault listed for it.
    for (const auto& [what, text, fault] : cases) {
        const DecodedCode decoded = decodeResultCode(text);
        EXPECT_FALSE(decoded.code) << what;
        EXPECT_EQ(decoded.fault, fault) << what;
    }
    // The smallest sealed sequence used above is accepted, so each case built from it is refused
    // for what it changes.
    EXPECT_TRUE(decodeResultCode(sealed({1, 37, 97, 2, 0, 0xF0})).code) << "the smallest code";
}

}  // namespace
}  // namespace vekselgrad
