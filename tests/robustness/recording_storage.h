// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <string>
#include <vector>

#include "state/posix_state_folder.h"

// A state folder that writes down every operation that changes it, as the file system would
// carry it out: a file created, its data written, its data flushed, a replacement, a removal, the
// folder flushed. The operations themselves go to a real folder.
namespace vekselgrad::robustness {

struct FolderOperation {
    enum class Kind { create, write, flushData, replace, remove, flushFolder };
    Kind kind;
    std::string name;
    std::string to;     // of a replacement
    std::string bytes;  // of a write
};

std::string describe(const FolderOperation& operation);

class RecordingStorage : public PosixStateFolder {
  public:
    // Without `flushes`, the files and the folder are written down as never flushed: a save
    // that does not flush, for comparison.
    explicit RecordingStorage(std::filesystem::path folder, bool flushes = true)
        : PosixStateFolder(std::move(folder)), flushes_(flushes) {}

    const std::vector<FolderOperation>& operations() const { return operations_; }

    int writeFlushed(std::string_view name, std::string_view bytes,
                     std::optional<unsigned> permissions) override {
        const int error = PosixStateFolder::writeFlushed(name, bytes, permissions);
        if (error == 0) {
            add(FolderOperation::Kind::create, name);
            add(FolderOperation::Kind::write, name, {}, bytes);
            if (flushes_) {
                add(FolderOperation::Kind::flushData, name);
            }
        }
        return error;
    }
    int createEmpty(std::string_view name) override {
        return record(PosixStateFolder::createEmpty(name), FolderOperation::Kind::create, name);
    }
    int replace(std::string_view from, std::string_view to) override {
        return record(PosixStateFolder::replace(from, to), FolderOperation::Kind::replace, from,
                      to);
    }
    int remove(std::string_view name) override {
        return record(PosixStateFolder::remove(name), FolderOperation::Kind::remove, name);
    }
    int flushFolder() override {
        const int error = PosixStateFolder::flushFolder();
        return flushes_ ? record(error, FolderOperation::Kind::flushFolder, "") : error;
    }

  private:
    void add(FolderOperation::Kind kind, std::string_view name, std::string_view to = {},
             std::string_view bytes = {}) {
        operations_.push_back({kind, std::string(name), std::string(to), std::string(bytes)});
    }
    int record(int error, FolderOperation::Kind kind, std::string_view name,
               std::string_view to = {}) {
        if (error == 0) {
            add(kind, name, to);
        }
        return error;
    }

    bool flushes_;
    std::vector<FolderOperation> operations_;
};

inline std::string describe(const FolderOperation& operation) {
    switch (operation.kind) {
        case FolderOperation::Kind::create:
            return "create " + operation.name;
        case FolderOperation::Kind::write:
            return "write " + operation.name + " (" + std::to_string(operation.bytes.size()) +
                   " bytes)";
        case FolderOperation::Kind::flushData:
            return "flush " + operation.name;
        case FolderOperation::Kind::replace:
            return "replace " + operation.to + " with " + operation.name;
        case FolderOperation::Kind::remove:
            return "remove " + operation.name;
        case FolderOperation::Kind::flushFolder:
            return "flush the folder";
    }
    return {};
}

}  // namespace vekselgrad::robustness
