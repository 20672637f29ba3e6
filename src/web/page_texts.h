// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string_view>

#include "text/words.h"

// The browser edition's own texts that its module writes into the page (the page's scripts and
// index.html hold the others).
namespace vekselgrad::web {

// On each button of the trading form while the page waits for the game module.
inline constexpr std::string_view loadingCaption = N_("Загрузка…");

}  // namespace vekselgrad::web
