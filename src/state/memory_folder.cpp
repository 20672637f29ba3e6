// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/memory_folder.h"

#include <cerrno>

namespace vekselgrad {

// Only a name held in the map is reported, as a file with its stored permissions. An unknown name
// gets the default Entry back unchanged, with no error set. PosixStateFolder::look does the same,
// since it turns ENOENT into no error.
Entry MemoryFolder::look(std::string_view name) {
    const auto found = files_.find(name);
    Entry entry;
    if (found != files_.end()) {
        entry.kind = EntryKind::file;
        entry.permissions = found->second.permissions;
    }
    return entry;
}

// The stored bytes are never changed. For example, 10 stored bytes with a limit of 4 give tooLarge
// true and the first 4 bytes, while the folder version clears the bytes instead.
FileRead MemoryFolder::read(std::string_view name, std::size_t limit) {
    const auto found = files_.find(name);
    FileRead read;
    if (found == files_.end()) {
        read.error = ENOENT;
        return read;
    }
    const std::string& bytes = found->second.bytes;
    read.tooLarge = bytes.size() > limit;
    read.bytes = bytes.substr(0, limit);
    return read;
}

// An existing name fails with EEXIST and is left untouched, as an exclusive create would. Without
// `permissions` the file is stored as 0644.
int MemoryFolder::writeFlushed(std::string_view name, std::string_view bytes,
                               std::optional<unsigned> permissions) {
    if (files_.contains(name)) {
        return EEXIST;
    }
    files_.emplace(std::string(name), File{std::string(bytes), permissions.value_or(0644)});
    return 0;
}

int MemoryFolder::createEmpty(std::string_view name) {
    return writeFlushed(name, {}, std::nullopt);
}

int MemoryFolder::replace(std::string_view from, std::string_view to) {
    const auto found = files_.find(from);
    if (found == files_.end()) {
        return ENOENT;
    }
    // The file is moved out before erase because erase invalidates `found`. insert_or_assign then
    // overwrites any file already named `to`, as rename does.
    File moved = std::move(found->second);
    files_.erase(found);
    files_.insert_or_assign(std::string(to), std::move(moved));
    return 0;
}

int MemoryFolder::remove(std::string_view name) {
    const auto found = files_.find(name);
    if (found == files_.end()) {
        return ENOENT;
    }
    files_.erase(found);
    return 0;
}

}  // namespace vekselgrad
