// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "lab/distribution.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vekselgrad::lab {

Distribution distributionOf(std::vector<double> values) {
    Distribution spread;
    if (values.empty()) {
        return spread;
    }
    std::sort(values.begin(), values.end());
    // Whole numbers added in order, the same sum on every machine.
    spread.mean =
        std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
    spread.worst = values.front();
    spread.best = values.back();
    const auto count = static_cast<double>(values.size());
    for (std::size_t p = 0; p <= 100; ++p) {
        // The rank ceil(p / 100 x n) counted from 1; rank 0 is the worst.
        const double rank = std::ceil(static_cast<double>(p) * count / 100);
        const auto index = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
        spread.percentiles[p] = values[index];
    }
    return spread;
}

}  // namespace vekselgrad::lab
