// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "term/terminal_colours.h"

#include <algorithm>
#include <array>

namespace vekselgrad::term {
namespace {

// The six levels a channel can take in the 256-colour cube; the cube colour for level indices r,
// g, b is 16 + 36r + 6g + b.
constexpr std::array<int, 6> cubeLevels{0, 95, 135, 175, 215, 255};

// Squared distance, which is enough for comparing and needs no root.
int distance(Rgb a, int red, int green, int blue) {
    const int r = a.red - red;
    const int g = a.green - green;
    const int b = a.blue - blue;
    return r * r + g * g + b * b;
}

int nearestLevel(int channel) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(cubeLevels.size()); ++i) {
        // The comparison is strict, so a channel halfway between two levels keeps the lower one:
        // 115, between 95 and 135, gives index 1.
        if (std::abs(cubeLevels[static_cast<std::size_t>(i)] - channel) <
            std::abs(cubeLevels[static_cast<std::size_t>(best)] - channel)) {
            best = i;
        }
    }
    return best;
}

int level(int index) {
    return cubeLevels[static_cast<std::size_t>(index)];
}

int colourOf256(Rgb rgb) {
    const int r = nearestLevel(rgb.red);
    const int g = nearestLevel(rgb.green);
    const int b = nearestLevel(rgb.blue);
    const int cube = 16 + 36 * r + 6 * g + b;
    // The step on the grey ramp (232 upwards) whose value 8 + 10 × step is nearest the average.
    // For (128,128,128) the average 128 gives step 12 and value 128, at distance 0. The cube's
    // nearest, (135,135,135), is at distance 147, so 244 is chosen.
    const int grey = std::clamp((rgb.red + rgb.green + rgb.blue) / 3 - 8 + 5, 0, 239) / 10;
    const int greyValue = 8 + 10 * grey;
    const bool greyIsNearer = distance(rgb, greyValue, greyValue, greyValue) <
                              distance(rgb, level(r), level(g), level(b));
    return greyIsNearer ? 232 + std::min(grey, 23) : cube;
}

// The eight colours by their channels, red 1, green 2, blue 4 (the terminal's own numbering).
int colourOf16(Rgb rgb, bool bright) {
    const int strongest = std::max({rgb.red, rgb.green, rgb.blue});
    if (strongest < 64) {
        return 0;
    }
    // A channel stands out from three quarters of the strongest: (200,160,40) gives 150, so red
    // and green stand out, giving colour 3.
    const int standsOut = strongest * 3 / 4;
    const int colour = (rgb.red >= standsOut ? 1 : 0) | (rgb.green >= standsOut ? 2 : 0) |
                       (rgb.blue >= standsOut ? 4 : 0);
    return bright && strongest >= 224 ? colour + 8 : colour;
}

}  // namespace

int terminalColour(Rgb rgb, int colours) {
    if (colours >= 256) {
        return colourOf256(rgb);
    }
    if (colours >= 8) {
        return colourOf16(rgb, colours >= 16);
    }
    return -1;
}

}  // namespace vekselgrad::term
