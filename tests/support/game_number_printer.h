// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <ostream>

#include "state/num.h"

namespace vekselgrad {

// How a test's failure message shows a game number: its value, or "(empty)" for a slot that has
// never been given one.
inline void PrintTo(const Num& number, std::ostream* out) {
    if (number.empty()) {
        *out << "(empty)";
    } else {
        *out << double(number);
    }
}

}  // namespace vekselgrad
