// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "state/game_store.h"

// A state folder of its own for one test, removed afterwards.
class TempFolder {
  public:
    TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
    explicit TempFolder(const std::filesystem::path& under) {
        std::random_device seed;
        // Two draws of random_device go into the name, so tests running at once are unlikely to
        // share a folder.
        path_ = under / ("vekselgrad-test-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        store_.emplace(path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Owner permissions are added back first, so remove_all can enter a folder that a test left
    // unreadable or unwritable. Errors go to an ignored code, so the destructor does not throw.
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    // The game kept in the folder, for the actions.
    vekselgrad::GameStore& store() { return *store_; }

    std::string read(std::string_view name) const {
        // Binary mode returns the bytes exactly as stored, keeping "\r\n" line ends.
        std::ifstream in(path_ / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void write(std::string_view name, const std::string& bytes) const {
        // Binary mode writes "\r\n" unchanged, as the tests' state files need.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path path_;
    // This is optional so that the store can be built in the constructor body, only after the
    // folder exists.
    std::optional<vekselgrad::FolderStore> store_;
};
