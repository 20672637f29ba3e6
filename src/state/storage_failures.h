// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "state/state_storage.h"

// The player's messages for what goes wrong with the state files, each a StateFileError that
// names the file (the state file the player knows, not a helper file beside it).
namespace vekselgrad {

// The player's words for a failing system call.
std::string failureText(int error);

// The player's words for what stands in a file's place: "это папка, а не файл".
std::string notAFileText(EntryKind kind);

// "<what> файл «…»: нет доступа." for an operation such as "Не удалось прочитать".
[[noreturn]] void failedOn(const std::filesystem::path& file, std::string_view what, int error);

// "<what> файл «…»: это именованный канал, а не файл." for what stands in a state file's place.
[[noreturn]] void notAFile(const std::filesystem::path& file, std::string_view what,
                           EntryKind kind);

// "Файл «…» повреждён: <detail>."
[[noreturn]] void damagedFile(const std::filesystem::path& file, std::string_view detail);

// A leftover of an interrupted save that cannot be removed: the message says what to remove.
[[noreturn]] void leftoverInTheWay(const std::filesystem::path& leftover, std::string_view reason);

// A save refused because the folder or its disk takes no writing (error EROFS, EACCES, EPERM).
[[noreturn]] void folderReadOnly(const std::filesystem::path& folder, int error);

bool meansReadOnly(int error);

}  // namespace vekselgrad
