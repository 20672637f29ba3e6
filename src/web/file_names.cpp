// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "web/file_names.h"

namespace vekselgrad::web {

std::string withoutFolder(std::string_view message, std::string_view folder) {
    const std::string prefix = std::string(folder) + "/";
    std::string text(message);
    // After an erase the next search starts at the same position, because the following text has
    // moved into it. Every occurrence of "folder/" is removed: ("saves/Data3.txt", "saves") gives
    // "Data3.txt".
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) {
        text.erase(at, prefix.size());
    }
    return text;
}

}  // namespace vekselgrad::web
