// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "qt/form_zoom.h"

#include <algorithm>
#include <cmath>

namespace vekselgrad::desktop {
namespace {

constexpr double step = 0.25;

}  // namespace

// Values that are not finite fall back to the designed size. For example, 1.2 rounds to 1.25 and 7
// clamps to 3.
double nearestZoom(double zoom) {
    if (!std::isfinite(zoom)) {
        return designedZoom;
    }
    return std::clamp(std::round(zoom / step) * step, designedZoom, largestZoom);
}

// Rounding first makes 1.1 zoom in to 1.25. At 3 it stays at 3.
double zoomedIn(double zoom) {
    return nearestZoom(nearestZoom(zoom) + step);
}

double zoomedOut(double zoom) {
    return nearestZoom(nearestZoom(zoom) - step);
}

}  // namespace vekselgrad::desktop
