// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "ui/ports.h"

// The hall of fame of the browser edition: the same table as the desktop program's file, kept as
// its text in the browser's storage (localStorage, which replaces a key's text whole or not at
// all).
namespace vekselgrad::web {

// After the achievements button: when the finished game in `folder` enters the table, asks the
// player's name (offering the last one used) and stores the table; the page shows it when the
// click is over. A damaged table is reported, kept aside in the storage and started afresh.
void enterFinishedGame(const std::filesystem::path& folder, Window& window);

// The table of a stored text for the page: {"levels": [[{"name", "rating", "profit",
// "totalAssets", "date", "key"}, ...], [...], [...]], "damaged": the report or ""}.
std::string hallOfFameJson(std::string_view storedText);

}  // namespace vekselgrad::web
