// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "endgame/hall_of_fame_file.h"

#include <cerrno>

#include "state/posix_state_folder.h"
#include "state/state_files.h"
#include "state/state_folder_lock.h"
#include "state/storage_failures.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

constexpr int setAsideLimit = 1000;
// Thirty rows of a name, four figures and a date stay far below this; a larger file is damaged
// and is never read whole.
constexpr std::size_t largestTable = 64 * 1024;

const std::string tableName(hallOfFameFileName);
const std::string freshName = tableName + ".new";

bool present(StateStorage& storage, const std::string& name) {
    const Entry entry = storage.look(name);
    if (entry.error != 0) {
        failedOn(storage.pathOf(name), cannotOpen, entry.error);
    }
    return entry.kind != EntryKind::missing;
}

std::string setAsideName(StateStorage& storage) {
    const std::string prefix(setAsideHallOfFamePrefix);
    std::string aside = prefix + ".txt";
    for (int copy = 2; present(storage, aside) && copy <= setAsideLimit; ++copy) {
        aside = prefix + "-" + std::to_string(copy) + ".txt";
    }
    return aside;
}

std::string readTable(StateStorage& storage) {
    FileRead file = storage.read(tableName, largestTable);
    if (file.error != 0) {
        failedOn(storage.pathOf(tableName), cannotRead, file.error);
    }
    if (file.kind != EntryKind::file) {
        notAFile(storage.pathOf(tableName), cannotRead, file.kind);
    }
    if (file.tooLarge) {
        throw DamagedHallOfFame(fill(trn("в ней больше %1$s байта", "в ней больше %1$s байт",
                                         static_cast<long long>(largestTable)),
                                     {std::to_string(largestTable)}));
    }
    return std::move(file.bytes);
}

// A new table left by a save that was cut off is dropped: the table it would have replaced is
// still whole.
void dropFreshTable(StateStorage& storage) {
    if (const int error = storage.remove(freshName); error != 0 && error != ENOENT) {
        leftoverInTheWay(storage.pathOf(freshName), failureText(error));
    }
}

// Removes the new table, if any, and reports why the save could not be made; the old table stays.
[[noreturn]] void saveFailed(StateStorage& storage, int error) {
    dropFreshTable(storage);
    if (meansReadOnly(error)) {
        folderReadOnly(storage.folder(), error);
    }
    failedOn(storage.pathOf(tableName), cannotWrite, error);
}

LoadedHallOfFame setAside(StateStorage& storage, const DamagedHallOfFame& damage) {
    const std::string aside = setAsideName(storage);
    if (const int error = storage.replace(tableName, aside); error != 0) {
        failedOn(storage.pathOf(tableName), cannotRename, error);
    }
    return {
        {},
        // TRANSLATORS: %1$s is the table's file, %2$s what is wrong in it, %3$s the name it
        // is kept under.
        fill(tr("Таблица рекордов «%1$s» повреждена (%2$s). Она сохранена как «%3$s», начата "
                "новая таблица."),
             {storage.pathOf(tableName).string(), damage.what(), storage.pathOf(aside).string()})};
}

}  // namespace

LoadedHallOfFame loadHallOfFame(const std::filesystem::path& folder) {
    const StateFolderLock lock(folder);
    PosixStateFolder storage(folder);
    return loadHallOfFame(storage);
}

LoadedHallOfFame loadHallOfFame(StateStorage& storage) {
    if (!present(storage, tableName)) {
        return {};
    }
    try {
        return {HallOfFame::fromText(readTable(storage)), {}};
    } catch (const DamagedHallOfFame& damage) {
        return setAside(storage, damage);
    }
}

void saveHallOfFame(const std::filesystem::path& folder, const HallOfFame& table) {
    const StateFolderLock lock(folder);
    PosixStateFolder storage(folder);
    saveHallOfFame(storage, table);
}

void saveHallOfFame(StateStorage& storage, const HallOfFame& table) {
    const Entry target = storage.look(tableName);
    if (target.error != 0) {
        failedOn(storage.pathOf(tableName), cannotWrite, target.error);
    }
    if (target.kind != EntryKind::missing && target.kind != EntryKind::file) {
        notAFile(storage.pathOf(tableName), cannotWrite, target.kind);
    }
    dropFreshTable(storage);
    const auto permissions =
        target.kind == EntryKind::file ? std::optional(target.permissions) : std::nullopt;
    if (const int error = storage.writeFlushed(freshName, table.text(), permissions); error != 0) {
        saveFailed(storage, error);
    }
    if (const int error = storage.replace(freshName, tableName); error != 0) {
        saveFailed(storage, error);
    }
    if (const int error = storage.flushFolder(); error != 0) {
        failedOn(storage.pathOf(tableName), cannotWrite, error);
    }
}

LoadedHallOfFame admitToHallOfFame(const std::filesystem::path& folder, HallOfFameEntry entry) {
    const StateFolderLock lock(folder);
    LoadedHallOfFame loaded = loadHallOfFame(folder);
    if (loaded.table.admissionOf(entry) == Admission::enters) {
        loaded.table.admit(std::move(entry));
        saveHallOfFame(folder, loaded.table);
    }
    return loaded;
}

}  // namespace vekselgrad
