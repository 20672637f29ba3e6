// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <locale.h>

// Numbers in the game's files are written and read with a full stop as the point, whatever
// locale the program runs in: the desktop program sets the process locale, and printf, strtod
// and strtof follow it.
namespace vekselgrad {

// The C locale, made once.
locale_t cLocale();

// Puts this thread in the C locale while it lives.
class InCLocale {
  public:
    InCLocale() : previous_(uselocale(cLocale())) {}
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;
    ~InCLocale() { uselocale(previous_); }

  private:
    locale_t previous_;
};

}  // namespace vekselgrad
