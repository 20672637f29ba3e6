// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "endgame/hall_of_fame.h"
#include "state/state_storage.h"

// The hall of fame's file in the data folder, beside the nine state files and never one of them.
namespace vekselgrad {

inline constexpr std::string_view hallOfFameFileName = "HallOfFame.txt";
// How the names of damaged tables set aside begin: HallOfFame.damaged.txt, .damaged-2.txt, ...
inline constexpr std::string_view setAsideHallOfFamePrefix = "HallOfFame.damaged";

struct LoadedHallOfFame {
    HallOfFame table;
    // When the file was damaged: what the player is told (where the damaged file was put aside
    // and what was wrong with it); the table then starts afresh. Empty otherwise.
    std::string damageReport;
};

// The table of the folder; an empty one when it has no file yet. A damaged file is renamed to
// HallOfFame.damaged.txt (or .damaged-2.txt and so on, never over an earlier one) and reported,
// so that it never stands in the way of a game. A file that cannot be read at all is a
// StateFileError.
LoadedHallOfFame loadHallOfFame(const std::filesystem::path& folder);
// The same through the file operations of `storage`, whose folder the caller has locked.
LoadedHallOfFame loadHallOfFame(StateStorage& storage);

// Writes the table all or nothing and durably: a new file beside the old one, flushed to the
// disk, put in its place in one step, then the folder flushed. The file's permissions are kept.
void saveHallOfFame(const std::filesystem::path& folder, const HallOfFame& table);
// The same through the file operations of `storage`, whose folder the caller has locked.
void saveHallOfFame(StateStorage& storage, const HallOfFame& table);

// Puts a finished game's entry in the folder's table and saves it, when it enters; the whole
// under the folder's lock, so that two programs on one folder do not lose each other's entry.
// Returns the table as it now stands, with the report of a damaged file set aside.
LoadedHallOfFame admitToHallOfFame(const std::filesystem::path& folder, HallOfFameEntry entry);

}  // namespace vekselgrad
