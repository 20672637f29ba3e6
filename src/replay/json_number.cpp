// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "replay/json_number.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace vekselgrad {

// %.17g writes enough significant digits to read back the same double, e.g. 0.1 gives
// 0.10000000000000001. NaN and infinities become null.
std::string jsonNumber(double value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.17g", value);
    return text.data();
}

}  // namespace vekselgrad
