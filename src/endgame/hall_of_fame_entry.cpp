// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "endgame/hall_of_fame.h"
#include "endgame/results.h"
#include "state/decimal_text.h"

namespace vekselgrad {
namespace {

// The results form first opens inside the click that ends the fifteenth part, before that click
// saves: the state files then hold the history of the first fourteen parts. Those fourteen are in
// the files whenever the results form shows, and they never change again.
constexpr std::size_t partsKnownToResults = historyLength - 1;

bool playedToTheResults(const GameState& s) {
    const auto recorded = [](const auto& history) {
        return std::all_of(history.begin() + 1, history.begin() + 1 + partsKnownToResults,
                           [](const Num& value) { return !value.empty(); });
    };
    return recorded(s.assetHistory) && recorded(s.indexHistory);
}

// FNV-1a, 64 bits: a short fingerprint of a text that stays the same across programs and
// machines.
std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// A fingerprint as its 16 lower-case hexadecimal digits.
std::string hexDigits(std::uint64_t value) {
    std::string digits(16, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value >>= 4) {
        *digit = "0123456789abcdef"[value & 0xF];
    }
    return digits;
}

}  // namespace

std::string gameKey(const GameState& s) {
    std::string course = decimalText(s.level);
    for (const auto* history : {&s.indexHistory, &s.assetHistory}) {
        for (std::size_t element = 1; element <= partsKnownToResults; ++element) {
            const Num value = (*history)[element];
            course += "," + (value.empty() ? std::string() : decimalText(value));
        }
    }
    return hexDigits(fingerprint(course));
}

std::optional<HallOfFameEntry> finishedGameEntry(const GameState& s) {
    const double level = s.level;
    if (!playedToTheResults(s) || !(level == 1 || level == 2 || level == 3)) {
        return std::nullopt;
    }
    GameState drawnUp = s;
    const ResultFigures figures = computeResults(drawnUp);
    if (!std::isfinite(figures.rating) || !std::isfinite(figures.profit) ||
        !std::isfinite(figures.totalAssets)) {
        return std::nullopt;
    }
    HallOfFameEntry entry;
    entry.level = static_cast<int>(level);
    entry.rating = figures.rating;
    entry.profit = figures.profit;
    entry.totalAssets = figures.totalAssets;
    entry.gameKey = gameKey(s);
    return entry;
}

}  // namespace vekselgrad
