// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A question the page puts to the player in a dialog while the click waits (Asyncify).
namespace vekselgrad::web {

// Calls Module.page[question](first, second) and waits for its answer: the typed text, or nothing
// when the player cancelled or closed the dialog.
std::optional<std::string> askPage(std::string_view question, std::string_view first,
                                   std::string_view second);

}  // namespace vekselgrad::web
