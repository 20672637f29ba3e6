// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "state/state_storage.h"
#include "text/words.h"

// The player's messages for what goes wrong with the state files, each a StateFileError that
// names the file (the state file the player knows, not a helper file beside it).
namespace vekselgrad {

// The player's words for a failing system call.
std::string failureText(int error);

// The player's words for what stands in a file's place: "это папка, а не файл".
std::string notAFileText(EntryKind kind);

// The failure of an operation on a file, told by `what`, a text of the catalogue (N_) with the
// file at %1$s and the failure at %2$s, such as cannotRead: "Не удалось прочитать файл «…»: нет
// доступа."
[[noreturn]] void failedOn(const std::filesystem::path& file, std::string_view what, int error);

// What stands in a state file's place, told as failedOn tells it: "Не удалось прочитать файл
// «…»: это именованный канал, а не файл."
[[noreturn]] void notAFile(const std::filesystem::path& file, std::string_view what,
                           EntryKind kind);

// "Файл «…» повреждён: <detail>."
[[noreturn]] void damagedFile(const std::filesystem::path& file, std::string_view detail);

// A leftover of an interrupted save that cannot be removed: the message says what to remove.
[[noreturn]] void leftoverInTheWay(const std::filesystem::path& leftover, std::string_view reason);

// A save refused because the folder or its disk takes no writing (error EROFS, EACCES, EPERM).
[[noreturn]] void folderReadOnly(const std::filesystem::path& folder, int error);

bool meansReadOnly(int error);

// The operations failedOn and notAFile tell of.
inline constexpr std::string_view cannotOpen = N_("Не удалось открыть файл «%1$s»: %2$s.");
inline constexpr std::string_view cannotRead = N_("Не удалось прочитать файл «%1$s»: %2$s.");
inline constexpr std::string_view cannotWrite = N_("Не удалось записать файл «%1$s»: %2$s.");
inline constexpr std::string_view cannotReplace = N_("Не удалось заменить файл «%1$s»: %2$s.");
inline constexpr std::string_view cannotRename = N_("Не удалось переименовать файл «%1$s»: %2$s.");

}  // namespace vekselgrad
