// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "engine/game_random.h"

#include <chrono>

namespace vekselgrad {
namespace {

// Every update of the state is masked to its low 24 bits, so the state stays in 0..16777215 and
// the sequence repeats after at most 2^24 steps.
constexpr std::uint32_t modulusMask = 0xFFFFFF;  // 2^24 - 1
constexpr std::uint32_t multiplier = 0xFD43FD;
constexpr std::uint32_t increment = 0xC39EC3;

}  // namespace

GameRandom::GameRandom() : seeding_(Seeding::fromClock) {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    seed(static_cast<std::uint64_t>(ticks));
}

GameRandom::GameRandom(std::int64_t seedValue) : seeding_(Seeding::fixed) {
    seed(static_cast<std::uint64_t>(seedValue));
}

void GameRandom::seed(std::uint64_t value) {
    // Fold all bits of the seed into the 24 bits of the sequence.
    std::uint64_t folded = value ^ (value >> 24) ^ (value >> 48);
    // Negative seeds wrap to large unsigned values first. For example, a seed of 2^24 folds to
    // 0x1000000 ^ 0x1 ^ 0 = 0x1000001, which masks to 1.
    state_ = static_cast<std::uint32_t>(folded) & modulusMask;
}

float GameRandom::next() {
    // The product of two 24-bit values can exceed 32 bits. Unsigned wraparound keeps the low 32
    // bits, and the mask then keeps the low 24, which are the exact result mod 2^24.
    state_ = (state_ * multiplier + increment) & modulusMask;
    // Any 24-bit integer fits a float's significand exactly. Dividing by 2^24 therefore gives an
    // exact value in [0, 1), at most 16777215/16777216.
    return static_cast<float>(state_) / 16777216.0f;
}

void GameRandom::seedFromClock() {
    // A fixed-seed generator keeps its current state here, so its sequence just runs on.
    if (seeding_ == Seeding::fromClock) {
        const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
        seed(static_cast<std::uint64_t>(ticks));
    }
}

}  // namespace vekselgrad
