// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_file_commit.h"

#include <cerrno>
#include <optional>
#include <string>

#include "state/state_files.h"
#include "state/storage_failures.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

constexpr std::string_view commitRecord = "Data.commit";
constexpr std::string_view newSuffix = ".new";

using PerFile = std::array<bool, stateFileSet.size()>;

std::string newNameOf(const StateFileSpec& file) {
    return std::string(file.name) + std::string(newSuffix);
}

std::string readFile(StateStorage& storage, std::string_view name) {
    const auto path = storage.pathOf(name);
    FileRead file = storage.read(name, stateFileSizeLimit);
    if (file.error != 0) {
        failedOn(path, cannotRead, file.error);
    }
    if (file.kind != EntryKind::file) {
        notAFile(path, cannotRead, file.kind);
    }
    if (file.tooLarge) {
        // TRANSLATORS: "больше 1 байта, больше 2 байт, больше 65536 байт"; %1$s is the limit.
        damagedFile(
            path, fill(trn("в нём больше %1$s байта", "в нём больше %1$s байт", stateFileSizeLimit),
                       {std::to_string(stateFileSizeLimit)}));
    }
    return std::move(file.bytes);
}

// Whether a leftover of an interrupted save is there; one that is not a file is in the way.
bool leftoverPresent(StateStorage& storage, std::string_view name) {
    const Entry entry = storage.look(name);
    if (entry.error != 0) {
        failedOn(storage.pathOf(stateFileSet[0].name), cannotRead, entry.error);
    }
    if (entry.kind != EntryKind::missing && entry.kind != EntryKind::file) {
        leftoverInTheWay(storage.pathOf(name), notAFileText(entry.kind));
    }
    return entry.kind == EntryKind::file;
}

void removeLeftover(StateStorage& storage, std::string_view name) {
    const int error = storage.remove(name);
    if (error != 0 && error != ENOENT) {
        leftoverInTheWay(storage.pathOf(name), failureText(error));
    }
}

// The record goes first: new files without it are an uncommitted save, never rolled forward.
void dropNewFiles(StateStorage& storage, bool committed, const PerFile& fresh) {
    if (committed) {
        removeLeftover(storage, commitRecord);
    }
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        if (fresh[i]) {
            removeLeftover(storage, newNameOf(stateFileSet[i]));
        }
    }
}

// What keeps the committed set from loading, if anything: the set is the new file where it is
// still there, else the target it replaced, every file checked as a load checks it.
std::optional<StateFileError> committedSetFault(StateStorage& storage, const PerFile& fresh) {
    StateFileTexts texts;
    StateFilePaths paths;
    try {
        for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
            const auto& file = stateFileSet[i];
            const std::string name = fresh[i] ? newNameOf(file) : std::string(file.name);
            texts[i] = readFile(storage, name);
            paths[i] = storage.pathOf(name);
        }
        parseStateFiles(texts, paths, Data8Values::totalsIfPresent);
    } catch (const StateFileError& fault) {
        return fault;
    }
    return std::nullopt;
}

void flushFolder(StateStorage& storage) {
    if (const int error = storage.flushFolder(); error != 0) {
        failedOn(storage.pathOf(stateFileSet[0].name), cannotWrite, error);
    }
}

void replaceTargets(StateStorage& storage, const PerFile& fresh) {
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        const auto& file = stateFileSet[i];
        if (!fresh[i]) {
            continue;
        }
        if (const int error = storage.replace(newNameOf(file), file.name); error != 0) {
            failedOn(storage.pathOf(file.name), cannotReplace, error);
        }
    }
    flushFolder(storage);
    removeLeftover(storage, commitRecord);
}

// The permissions of each target, after checking that every one of them can be replaced: a
// target found unreplaceable halfway would leave a mixed set.
std::array<std::optional<unsigned>, stateFileSet.size()> replaceableTargets(StateStorage& storage) {
    std::array<std::optional<unsigned>, stateFileSet.size()> permissions;
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        const auto path = storage.pathOf(stateFileSet[i].name);
        const Entry target = storage.look(stateFileSet[i].name);
        if (target.error != 0) {
            failedOn(path, cannotReplace, target.error);
        }
        if (target.kind != EntryKind::missing && target.kind != EntryKind::file) {
            notAFile(path, cannotReplace, target.kind);
        }
        if (target.locked) {
            failedOn(path, cannotReplace, EPERM);
        }
        if (target.kind == EntryKind::file) {
            permissions[i] = target.permissions;
        }
    }
    return permissions;
}

[[noreturn]] void writeFailed(StateStorage& storage, std::string_view target, int error) {
    if (meansReadOnly(error)) {
        folderReadOnly(storage.folder(), error);
    }
    failedOn(storage.pathOf(target), cannotWrite, error);
}

// Writes and flushes the nine new files, then makes the commit record; on a failure removes what
// it wrote and reports it.
void writeCommittedNewSet(StateStorage& storage, const StateFileTexts& texts) {
    const auto permissions = replaceableTargets(storage);
    PerFile written{};
    auto giveUp = [&](std::string_view target, int error) {
        try {
            dropNewFiles(storage, false, written);
        } catch (const StateFileError&) {
            // The failure that stopped the save is the one to report; a leftover that stays
            // is dropped by the next load.
        }
        writeFailed(storage, target, error);
    };
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        const auto& file = stateFileSet[i];
        if (const int error = storage.writeFlushed(newNameOf(file), texts[i], permissions[i])) {
            giveUp(file.name, error);
        }
        written[i] = true;
    }
    if (const int error = storage.createEmpty(commitRecord)) {
        giveUp(stateFileSet[0].name, error);
    }
}

}  // namespace

StateFilePaths stateFilePaths(const StateStorage& storage) {
    StateFilePaths paths;
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        paths[i] = storage.pathOf(stateFileSet[i].name);
    }
    return paths;
}

StateFileTexts readStateFiles(StateStorage& storage) {
    StateFileTexts texts;
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        texts[i] = readFile(storage, stateFileSet[i].name);
    }
    return texts;
}

void settleInterruptedSave(StateStorage& storage) {
    const bool committed = leftoverPresent(storage, commitRecord);
    PerFile fresh{};
    bool allFresh = true;
    for (std::size_t i = 0; i < stateFileSet.size(); ++i) {
        fresh[i] = leftoverPresent(storage, newNameOf(stateFileSet[i]));
        allFresh = allFresh && fresh[i];
    }
    if (!committed) {
        dropNewFiles(storage, false, fresh);
        return;
    }
    const auto fault = committedSetFault(storage, fresh);
    if (!fault) {
        replaceTargets(storage, fresh);
        return;
    }
    if (allFresh) {
        dropNewFiles(storage, true, fresh);
        return;
    }
    // Some targets hold the new set already and a new file still waiting fails its checks: no
    // whole set is left to fall back on, so nothing is touched and the failure is reported.
    throw *fault;
}

void commitStateFiles(StateStorage& storage, const StateFileTexts& texts) {
    writeCommittedNewSet(storage, texts);
    PerFile all;
    all.fill(true);
    replaceTargets(storage, all);
}

}  // namespace vekselgrad
