// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/recording_random.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "text/c_locale.h"

namespace vekselgrad {
namespace {

// A single-precision number in [0, 1) has at most 149 decimal places.
constexpr int mostPlaces = 149;

}  // namespace

std::string randomNumberText(float number) {
    const InCLocale c;
    std::array<char, mostPlaces + 8> text{};
    for (int places = 1; places <= mostPlaces; ++places) {
        std::snprintf(text.data(), text.size(), "%.*f", places, double(number));
        if (std::strtof(text.data(), nullptr) == number) {
            break;
        }
    }
    std::string written(text.data());
    // Trims trailing zeros only while the text has a point and more than one character, so "0.0"
    // becomes "0." and then "0", while a zero before the point is never removed.
    while (written.size() > 1 && written.back() == '0' && written.find('.') != std::string::npos) {
        written.pop_back();
    }
    if (!written.empty() && written.back() == '.') {
        written.pop_back();
    }
    return written;
}

// Each number is written and flushed before the game gets it. intact_ stays false once any write
// has failed, so a single lost line marks the whole record.
float RecordingRandom::next() {
    const float number = drawn_->next();
    out_ << randomNumberText(number) << '\n';
    out_.flush();
    intact_ = intact_ && out_.good();
    return number;
}

}  // namespace vekselgrad
