// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file operations the loads and saves of a state folder make, each on one name in the
// folder. The desktop program and the driver keep the files in a folder of the file system
// (state/posix_state_folder.h); a test records the operations behind the same calls, and another
// storage may sit behind them as well. A failure comes back as the system's error number (errno),
// 0 for none; the state layer turns it into the player's message.
namespace vekselgrad {

// What stands under a name.
enum class EntryKind { missing, file, folder, pipe, device, socket, other };

struct Entry {
    int error = 0;  // a failure to look (other than the name being absent)
    EntryKind kind = EntryKind::missing;
    unsigned permissions = 0;  // the file's permission bits
    bool locked = false;       // marked immutable or append-only: it cannot be replaced
};

struct FileRead {
    int error = 0;
    EntryKind kind = EntryKind::file;  // only a file is read
    bool tooLarge = false;             // longer than the limit: reading stopped there
    std::string bytes;
};

class StateStorage {
  public:
    virtual ~StateStorage() = default;

    // How the player knows the folder and a file in it, for the messages.
    virtual std::filesystem::path folder() const = 0;
    std::filesystem::path pathOf(std::string_view name) const { return folder() / name; }

    virtual Entry look(std::string_view name) = 0;
    // The bytes of a file, but nothing past `limit`, and nothing at all of a pipe, a device, a
    // socket or a folder: they are never opened in a way that could wait.
    virtual FileRead read(std::string_view name, std::size_t limit) = 0;
    // Creates `name`, which must not exist yet, with the given permission bits (or, without
    // them, read and write for the owner and read for the others, less what the program's file
    // creation mask takes away), writes the bytes and flushes them to the disk before it returns.
    virtual int writeFlushed(std::string_view name, std::string_view bytes,
                             std::optional<unsigned> permissions) = 0;
    // Creates an empty file `name`, which must not exist yet: its being there is all it says.
    virtual int createEmpty(std::string_view name) = 0;
    // Puts `from` in the place of `to` in one step.
    virtual int replace(std::string_view from, std::string_view to) = 0;
    virtual int remove(std::string_view name) = 0;
    // Makes the creations, replacements and removals so far survive a power cut.
    virtual int flushFolder() = 0;
};

}  // namespace vekselgrad
