// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "replay/gestures.h"
#include "replay/market_date.h"

// The result code of a market of the day: the date, the level, the rating the player reached and
// every gesture of the game from the level's question to the click that ended the fifth day,
// the answers typed into the input boxes included. It is short text (base64url) that a player
// can paste into a message; a check (CRC-32) refuses a code damaged on its way. A code is taken
// as it is pasted, from anyone, so reading it is bounded and never trusts what it holds.
//
// The bytes: format 1; the day number (two bytes, big-endian); the level; the rating as a
// zigzag varint; the gestures, four bits each, ending with the end mark and padded with a zero
// half-byte to a whole byte; the CRC-32 of all before it (four bytes, big-endian).
// Gestures: 0 sell, 1 buy, 2 skip, 3 bank, 4 cancel, 5 type followed by its answer, 6..14 two
// to ten skips, 15 the end. An answer's characters: 0..9 the digits, 10 '.', 11 ',', 12 '-',
// 13 ' ', 14 then two half-bytes of any other byte, 15 the end of the answer.
namespace vekselgrad {

// A gesture of the trading form or an input box: sell, buy, skip, bank, type or cancel.
struct CodedGesture {
    GestureKind kind;
    std::string typed;  // the answer of a `type`

    friend bool operator==(const CodedGesture&, const CodedGesture&) = default;
};

struct ResultCode {
    MarketDate date;
    int level = 1;
    std::int64_t rating = 0;
    std::vector<CodedGesture> gestures;

    friend bool operator==(const ResultCode&, const ResultCode&) = default;
};

// The longest answer a code holds, in bytes, and the longest code.
inline constexpr std::size_t longestCodedAnswer = 64;
inline constexpr std::size_t longestCode = 6000;
// The ratings a code holds.
inline constexpr std::int64_t highestCodedRating = std::int64_t{1} << 50;

// Why a text is not a result code.
enum class CodeFault {
    notACode,     // characters or a length that no code has
    wrongCheck,   // the check does not match: a character changed, left out or added
    otherFormat,  // a code of a format this edition does not know
    damaged,      // the check matches but the contents do not make sense
};

// Whether a code can hold this gesture: one of the six of the trading form and the input box,
// with an answer no longer than longestCodedAnswer.
bool codable(const CodedGesture& gesture);

// The code's text. Throws std::invalid_argument for a level, rating or gesture a code cannot
// hold (never for a game that was played).
std::string encodeResultCode(const ResultCode& code);

struct DecodedCode {
    std::optional<ResultCode> code;
    CodeFault fault = CodeFault::notACode;  // when there is no code
};

// The code a text holds; blanks and line breaks in it (a code broken over lines) are ignored.
DecodedCode decodeResultCode(std::string_view text);

}  // namespace vekselgrad
