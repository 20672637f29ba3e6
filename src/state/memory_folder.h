// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <map>
#include <string>

#include "state/state_storage.h"

// A state folder in memory: files by name, each written whole, nothing ever waiting for a disk.
// The loads and saves of the state files run on it exactly as on a folder of the file system.
namespace vekselgrad {

class MemoryFolder : public StateStorage {
  public:
    // `shownAs` is how the messages name the folder.
    explicit MemoryFolder(std::filesystem::path shownAs = {}) : shownAs_(std::move(shownAs)) {}

    std::filesystem::path folder() const override { return shownAs_; }
    Entry look(std::string_view name) override;
    FileRead read(std::string_view name, std::size_t limit) override;
    int writeFlushed(std::string_view name, std::string_view bytes,
                     std::optional<unsigned> permissions) override;
    int createEmpty(std::string_view name) override;
    int replace(std::string_view from, std::string_view to) override;
    int remove(std::string_view name) override;
    int flushFolder() override { return 0; }

  private:
    struct File {
        std::string bytes;
        unsigned permissions = 0644;
    };

    std::filesystem::path shownAs_;
    std::map<std::string, File, std::less<>> files_;
};

}  // namespace vekselgrad
