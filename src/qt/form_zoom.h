// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

// The sizes the player can zoom the forms to with Ctrl and plus, minus or 0: from the designed
// size (1) to three times it, in steps of a quarter.
namespace vekselgrad::desktop {

inline constexpr double designedZoom = 1;
inline constexpr double largestZoom = 3;

double zoomedIn(double zoom);
double zoomedOut(double zoom);
// The step nearest to `zoom` (a remembered value from elsewhere, or no number).
double nearestZoom(double zoom);

}  // namespace vekselgrad::desktop
