// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <string_view>

// In the browser the game's files live in folders of the module's own that the player never
// sees: a message names a file by the name the player knows ("Data3.txt"), without its folder.
namespace vekselgrad::web {

std::string withoutFolder(std::string_view message, std::string_view folder);

}  // namespace vekselgrad::web
