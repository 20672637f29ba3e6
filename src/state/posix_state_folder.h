// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include "state/state_storage.h"

// The state files in a folder of the file system. Only regular files are read and replaced; a
// save's files are flushed to the disk (fdatasync) and so is the folder (fsync).
namespace vekselgrad {

class PosixStateFolder : public StateStorage {
  public:
    explicit PosixStateFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path folder() const override { return folder_; }
    Entry look(std::string_view name) override;
    FileRead read(std::string_view name, std::size_t limit) override;
    int writeFlushed(std::string_view name, std::string_view bytes,
                     std::optional<unsigned> permissions) override;
    int createEmpty(std::string_view name) override;
    int replace(std::string_view from, std::string_view to) override;
    int remove(std::string_view name) override;
    int flushFolder() override;

  private:
    std::filesystem::path folder_;
};

}  // namespace vekselgrad
