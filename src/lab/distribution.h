// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <array>
#include <vector>

// How a figure of many games is spread: its mean, the worst and the best, and its percentiles.
namespace vekselgrad::lab {

struct Distribution {
    double mean = 0;
    double worst = 0;
    double best = 0;
    // Percentile p, 0..100: the least value at or below which p % of the games lie (the worst
    // for 0, the best for 100).
    std::array<double, 101> percentiles{};
};

Distribution distributionOf(std::vector<double> values);

}  // namespace vekselgrad::lab
