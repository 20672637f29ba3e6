// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "state/posix_state_folder.h"

// A real state folder one of whose kinds of file operation fails with a given system error,
// from its n-th call on: the writing of a file (a new file with its data, or an empty one), the
// replacement of a file, or the flush of the folder.
namespace vekselgrad::testing_storage {

class FaultyFolder : public PosixStateFolder {
  public:
    enum class Operation { write, replace, flush };

    FaultyFolder(std::filesystem::path folder, Operation failing, int error, int fromCall = 1)
        : PosixStateFolder(std::move(folder)),
          failing_(failing),
          error_(error),
          fromCall_(fromCall) {}

    int writeFlushed(std::string_view name, std::string_view bytes,
                     std::optional<unsigned> permissions) override {
        return fails(Operation::write) ? error_
                                       : PosixStateFolder::writeFlushed(name, bytes, permissions);
    }
    int createEmpty(std::string_view name) override {
        return fails(Operation::write) ? error_ : PosixStateFolder::createEmpty(name);
    }
    int replace(std::string_view from, std::string_view to) override {
        return fails(Operation::replace) ? error_ : PosixStateFolder::replace(from, to);
    }
    int flushFolder() override {
        return fails(Operation::flush) ? error_ : PosixStateFolder::flushFolder();
    }

  private:
    bool fails(Operation operation) { return operation == failing_ && ++calls_ >= fromCall_; }

    Operation failing_;
    int error_;
    int fromCall_;
    int calls_ = 0;
};

}  // namespace vekselgrad::testing_storage
