// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/result_code.h"

#include <array>
#include <stdexcept>

namespace vekselgrad {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Written as the first byte; decodeResultCode compares it after the check to report otherFormat.
constexpr std::uint8_t format = 1;
constexpr std::size_t headerBytes = 4;  // format, day number, level
constexpr std::size_t checkBytes = 4;
// Ten 7-bit groups are enough for 64 bits; readRating gives up after this many bytes.
constexpr std::size_t longestRating = 10;  // the bytes of a 64-bit varint

// The half-bytes of the gestures.
constexpr std::uint8_t typeMark = 5;
// A run of n skips is the mark 6 + n - 2, so the longest run of ten is 14, just below endMark.
constexpr std::uint8_t firstSkipRun = 6;  // two skips
constexpr int longestSkipRun = 10;
constexpr std::uint8_t endMark = 15;
// A gesture's half-byte is its index here, 0 sell to 4 cancel; singleMark and readGestures both
// rely on this order.
constexpr std::array<GestureKind, 5> singleGestures{
    GestureKind::sell, GestureKind::buy, GestureKind::skip, GestureKind::bank, GestureKind::cancel};
// The half-bytes of an answer's characters.
constexpr std::string_view answerCharacters = "0123456789.,- ";
// answerCharacters has 14 characters (half-bytes 0 to 13), so the escape takes the next value, and
// 15 is the end.
constexpr std::uint8_t escapeMark = 14;

// A 6-bit value is its index in these 64 characters.
constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Reflected CRC-32 with polynomial 0xEDB88320, starting from all ones and inverted at the end,
// over only the first `count` bytes, so decoding can leave out the four check bytes. `0u - (crc &
// 1u)` is all ones when the low bit is set, so the polynomial is XORed in only then.
std::uint32_t crc32(const Bytes& bytes, std::size_t count) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// Packs half-bytes high half first. The first put always opens a new byte, so back() is only used
// after a push; an odd count leaves the last low half zero, which is the padding.
class HalfByteWriter {
  public:
    explicit HalfByteWriter(Bytes& bytes) : bytes_(bytes) {}
    void put(std::uint8_t half) {
        if (high_) {
            bytes_.push_back(static_cast<std::uint8_t>(half << 4));
        } else {
            bytes_.back() = static_cast<std::uint8_t>(bytes_.back() | half);
        }
        high_ = !high_;
    }

  private:
    Bytes& bytes_;
    bool high_ = true;
};

class HalfByteReader {
  public:
    // Positions count half-bytes, so the byte range [begin, end) becomes [2*begin, 2*end).
    HalfByteReader(const Bytes& bytes, std::size_t begin, std::size_t end)
        : bytes_(bytes), position_(begin * 2), end_(end * 2) {}
    // The next half-byte, or nothing past the end.
    std::optional<std::uint8_t> next() {
        if (position_ >= end_) {
            return std::nullopt;
        }
        const std::uint8_t byte = bytes_[position_ / 2];
        const bool high = position_ % 2 == 0;
        ++position_;
        return static_cast<std::uint8_t>(high ? byte >> 4 : byte & 0x0F);
    }
    // What is left is the zero half-byte that pads the last byte, or nothing.
    bool onlyPaddingLeft() const {
        // Example: sell, buy, end give half-bytes 0, 1, 15 in bytes 0x01 0xF0. After the end mark
        // one low half remains and it is zero, so this is true; sell then end fill 0x0F exactly.
        return position_ == end_ || (position_ + 1 == end_ && (bytes_[position_ / 2] & 0x0F) == 0);
    }

  private:
    const Bytes& bytes_;
    std::size_t position_;
    std::size_t end_;
};

// A character of answerCharacters costs one half-byte and any other costs three. "1,5" is 1, 11,
// 5, 15, and 'x' (0x78) is 14, 7, 8.
void putAnswer(HalfByteWriter& out, std::string_view answer) {
    for (const char c : answer) {
        if (const auto at = answerCharacters.find(c); at != std::string_view::npos) {
            out.put(static_cast<std::uint8_t>(at));
            continue;
        }
        const auto byte = static_cast<std::uint8_t>(c);
        out.put(escapeMark);
        out.put(static_cast<std::uint8_t>(byte >> 4));
        out.put(static_cast<std::uint8_t>(byte & 0x0F));
    }
    out.put(endMark);
}

// The `type` gesture is written by putGestures itself and never reaches here; any other kind
// outside the list throws.
std::uint8_t singleMark(GestureKind kind) {
    for (std::size_t i = 0; i < singleGestures.size(); ++i) {
        if (singleGestures[i] == kind) {
            return static_cast<std::uint8_t>(i);
        }
    }
    throw std::invalid_argument("a result code holds no such gesture");
}

// The number of skips that start at `from`, no more than one mark holds.
int skipRun(const std::vector<CodedGesture>& gestures, std::size_t from) {
    // Capped at longestSkipRun so that one mark holds the run: thirteen skips become mark 14 (ten)
    // and then mark 7 (three).
    std::size_t run = 0;
    while (from + run < gestures.size() && run < static_cast<std::size_t>(longestSkipRun) &&
           gestures[from + run].kind == GestureKind::skip) {
        ++run;
    }
    return static_cast<int>(run);
}

void putGestures(Bytes& bytes, const std::vector<CodedGesture>& gestures) {
    HalfByteWriter out(bytes);
    for (std::size_t i = 0; i < gestures.size();) {
        const CodedGesture& gesture = gestures[i];
        if (!codable(gesture)) {
            throw std::invalid_argument("a result code holds no such gesture");
        }
        // A lone skip gives a run of 1 and falls through to the single mark 2, since run marks
        // start at two.
        if (const int run = skipRun(gestures, i); run >= 2) {
            out.put(static_cast<std::uint8_t>(firstSkipRun + run - 2));
            i += static_cast<std::size_t>(run);
            continue;
        }
        if (gesture.kind == GestureKind::type) {
            out.put(typeMark);
            putAnswer(out, gesture.typed);
        } else {
            out.put(singleMark(gesture.kind));
        }
        ++i;
    }
    out.put(endMark);  // a last byte with the end mark in its high half is padded with zero
}

// Zigzag maps 0, -1, 1, -2 to 0, 1, 2, 3, so small ratings of either sign stay short. The result
// is written in 7-bit groups, low group first, with the high bit set on all but the last byte: -3
// becomes 5, one byte 0x05; 100 becomes 200, bytes 0xC8 0x01.
void putRating(Bytes& bytes, std::int64_t rating) {
    auto zigzag =
        (static_cast<std::uint64_t>(rating) << 1) ^ static_cast<std::uint64_t>(rating < 0 ? -1 : 0);
    while (zigzag >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(zigzag | 0x80));
        zigzag >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(zigzag));
}

// Emits six bits whenever six are held; a remainder is shifted up and filled with zero bits, and
// no '=' is added. One byte gives two characters, and the second one carries four zero bits.
std::string base64url(const Bytes& bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += alphabet[(bits >> held) & 0x3F];
        }
    }
    if (held > 0) {
        text += alphabet[(bits << (6 - held)) & 0x3F];
    }
    return text;
}

// The bytes of a base64url text without padding, or nothing for a character outside the
// alphabet, a length no bytes have, or set bits after the last byte.
std::optional<Bytes> bytesOfBase64url(std::string_view text) {
    Bytes bytes;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : text) {
        const auto value = alphabet.find(c);
        if (value == std::string_view::npos) {
            return std::nullopt;
        }
        // Twelve bits are kept, more than the at most eleven that are ever held here.
        bits = ((bits << 6) | static_cast<std::uint32_t>(value)) & 0xFFF;
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> held));
        }
    }
    // One character left over (six bits, as in a text of length 1, 5, 9 and so on) has no byte
    // length, and any set bit left past the last byte is refused, so each byte string has exactly
    // one text.
    if (held >= 6 || (bits & ((1u << held) - 1)) != 0) {
        return std::nullopt;
    }
    return bytes;
}

std::string withoutBlanks(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            kept += c;
        }
    }
    return kept;
}

// Reads the contents of a code whose check matched.
class CodeReader {
  public:
    // decodeResultCode passes at least ten bytes, so taking the four check bytes off cannot go
    // below zero.
    explicit CodeReader(const Bytes& bytes) : bytes_(bytes), end_(bytes.size() - checkBytes) {}

    std::optional<ResultCode> read() {
        // The two bytes give 0 to 65535, and day 65535 is 2179-06-06, the last day of MarketDate's
        // range, so the date is dereferenced without a check.
        const auto date = MarketDate::ofDayNumber(bytes_[1] << 8 | bytes_[2]);
        ResultCode code{.date = *date, .level = bytes_[3], .rating = 0, .gestures = {}};
        position_ = headerBytes;
        const auto rating = readRating();
        if (code.level < 1 || code.level > 3 || !rating) {
            return std::nullopt;
        }
        code.rating = *rating;
        HalfByteReader halves(bytes_, position_, end_);
        // Anything after the end mark other than the zero padding half also makes the code
        // damaged.
        if (!readGestures(halves, code.gestures) || !halves.onlyPaddingLeft()) {
            return std::nullopt;
        }
        return code;
    }

  private:
    std::optional<std::int64_t> readRating() {
        std::uint64_t zigzag = 0;
        // Stops at end_ or after ten bytes; a varint still continuing then is refused.
        for (std::size_t i = 0; i < longestRating && position_ < end_; ++i) {
            const std::uint8_t byte = bytes_[position_++];
            zigzag |= static_cast<std::uint64_t>(byte & 0x7F) << (7 * i);
            if ((byte & 0x80) == 0) {
                const auto rating =
                    static_cast<std::int64_t>(zigzag >> 1) ^ -static_cast<std::int64_t>(zigzag & 1);
                // The same bounds encodeResultCode enforces, so any rating read could have been
                // written.
                if (rating > highestCodedRating || rating < -highestCodedRating) {
                    return std::nullopt;
                }
                return rating;
            }
        }
        return std::nullopt;
    }

    static bool readGestures(HalfByteReader& halves, std::vector<CodedGesture>& gestures) {
        while (const auto mark = halves.next()) {
            if (*mark == endMark) {
                return true;
            }
            // Marks 6 to 14 become 2 to 10 skips; 15 was handled above.
            if (*mark >= firstSkipRun) {
                gestures.insert(gestures.end(), *mark - firstSkipRun + 2,
                                CodedGesture{GestureKind::skip, {}});
            } else if (*mark == typeMark) {
                auto answer = readAnswer(halves);
                if (!answer) {
                    return false;
                }
                gestures.push_back({GestureKind::type, std::move(*answer)});
            } else {
                // Only marks 0 to 4 are left here, all indexes of singleGestures.
                gestures.push_back({singleGestures[*mark], {}});
            }
        }
        // Running out of half-bytes before the end mark leaves the code unfinished.
        return false;
    }

    static std::optional<std::string> readAnswer(HalfByteReader& halves) {
        std::string answer;
        while (const auto half = halves.next()) {
            if (*half == endMark) {
                return answer;
            }
            // Checked before each character is added, so an answer reaching 64 bytes must end
            // next, as codable allows.
            if (answer.size() == longestCodedAnswer) {
                return std::nullopt;
            }
            if (*half < escapeMark) {
                answer += answerCharacters[*half];
                continue;
            }
            const auto high = halves.next();
            const auto low = halves.next();
            if (!high || !low) {
                return std::nullopt;
            }
            answer += static_cast<char>(*high << 4 | *low);
        }
        return std::nullopt;
    }

    const Bytes& bytes_;
    std::size_t end_;
    std::size_t position_ = 0;
};

}  // namespace

// A `type` must have an answer no longer than longestCodedAnswer; the five single gestures must
// have no text; any other kind is refused.
bool codable(const CodedGesture& gesture) {
    if (gesture.kind == GestureKind::type) {
        return gesture.typed.size() <= longestCodedAnswer;
    }
    for (const GestureKind kind : singleGestures) {
        if (kind == gesture.kind) {
            return gesture.typed.empty();
        }
    }
    return false;
}

std::string encodeResultCode(const ResultCode& code) {
    // The same bounds CodeReader checks, so every text written here decodes back.
    if (code.level < 1 || code.level > 3 || code.rating > highestCodedRating ||
        code.rating < -highestCodedRating) {
        throw std::invalid_argument("a result code holds levels 1 to 3 and ratings in range");
    }
    const std::uint16_t day = code.date.dayNumber();
    Bytes bytes{format, static_cast<std::uint8_t>(day >> 8), static_cast<std::uint8_t>(day & 0xFF),
                static_cast<std::uint8_t>(code.level)};
    putRating(bytes, code.rating);
    putGestures(bytes, code.gestures);
    // The CRC covers the header, rating and gestures and is appended high byte first, the order
    // decodeResultCode reads it in.
    const std::uint32_t check = crc32(bytes, bytes.size());
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(check >> shift));
    }
    return base64url(bytes);
}

DecodedCode decodeResultCode(std::string_view text) {
    // Bounds the work before blanks are stripped: a text over twice longestCode is refused even if
    // it is mostly blanks.
    if (text.size() > 2 * longestCode) {
        return {};
    }
    const std::string kept = withoutBlanks(text);
    if (kept.size() > longestCode) {
        return {};
    }
    const auto bytes = bytesOfBase64url(kept);
    // The shortest code is a 4-byte header, one rating byte, one gesture byte and 4 check bytes,
    // ten in all.
    if (!bytes || bytes->size() < headerBytes + 2 + checkBytes) {
        return {};
    }
    const std::size_t end = bytes->size() - checkBytes;
    std::uint32_t check = 0;
    for (std::size_t i = end; i < bytes->size(); ++i) {
        check = check << 8 | (*bytes)[i];
    }
    // The check is compared first, so any damage it catches is reported as wrongCheck before the
    // format or contents are read.
    if (check != crc32(*bytes, end)) {
        return {.code = std::nullopt, .fault = CodeFault::wrongCheck};
    }
    if ((*bytes)[0] != format) {
        return {.code = std::nullopt, .fault = CodeFault::otherFormat};
    }
    auto code = CodeReader(*bytes).read();
    if (!code) {
        return {.code = std::nullopt, .fault = CodeFault::damaged};
    }
    return {.code = std::move(code)};
}

}  // namespace vekselgrad
