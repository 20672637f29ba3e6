// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "text/russian_plural.h"

namespace vekselgrad {

std::string_view nounAfter(long long count, const NounForms& noun) {
    // The last two digits without their sign. Negating the remainder, not the count, cannot
    // overflow, even for the least long long.
    const long long magnitude = count < 0 ? -(count % 100) : count % 100;
    // 11 to 14 take the many form though they end in 1 to 4: 111 takes many, 121 takes one.
    if (magnitude >= 11 && magnitude <= 14) {
        return noun.many;
    }
    switch (magnitude % 10) {
        case 1:
            return noun.one;
        case 2:
        case 3:
        case 4:
            return noun.few;
        default:
            return noun.many;
    }
}

std::string countedNoun(long long count, const NounForms& noun) {
    return std::to_string(count) + " " + std::string(nounAfter(count, noun));
}

}  // namespace vekselgrad
