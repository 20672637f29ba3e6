// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/utf8_repair.h"

namespace vekselgrad {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

struct SequenceRule {
    std::size_t length;       // bytes of the whole sequence, 0 for a byte that cannot lead one
    unsigned char secondLow;  // the second byte's range, narrower after some leads
    unsigned char secondHigh;
};

// Leads and second bytes as UTF-8 allows them: no overlong forms, no surrogates, nothing above
// U+10FFFF.
SequenceRule ruleFor(unsigned char lead) {
    if (lead < 0x80) {
        return {1, 0, 0};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (lead == 0xE0) {
        return {3, 0xA0, 0xBF};
    }
    if (lead == 0xED) {
        return {3, 0x80, 0x9F};
    }
    if (lead >= 0xE1 && lead <= 0xEF) {
        return {3, 0x80, 0xBF};
    }
    if (lead == 0xF0) {
        return {4, 0x90, 0xBF};
    }
    if (lead >= 0xF1 && lead <= 0xF3) {
        return {4, 0x80, 0xBF};
    }
    if (lead == 0xF4) {
        return {4, 0x80, 0x8F};
    }
    return {0, 0, 0};
}

// How many bytes from `at` form a valid character; 0 when they do not. `*broken` is set to the
// bytes that one U+FFFD replaces.
std::size_t validLength(std::string_view bytes, std::size_t at, std::size_t* broken) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const SequenceRule rule = ruleFor(byte(at));
    *broken = 1;
    if (rule.length == 0) {
        return 0;
    }
    for (std::size_t i = 1; i < rule.length; ++i) {
        if (at + i >= bytes.size()) {
            return 0;
        }
        const unsigned char low = i == 1 ? rule.secondLow : 0x80;
        const unsigned char high = i == 1 ? rule.secondHigh : 0xBF;
        if (byte(at + i) < low || byte(at + i) > high) {
            return 0;
        }
        *broken = i + 1;
    }
    return rule.length;
}

}  // namespace

std::string validUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t broken = 1;
        const std::size_t length = validLength(bytes, at, &broken);
        if (length > 0) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            text.append(replacementCharacter);
            at += broken;
        }
    }
    return text;
}

}  // namespace vekselgrad
