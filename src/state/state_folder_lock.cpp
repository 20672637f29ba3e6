// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <vector>

#include "state/descriptor.h"
#include "state/folder_turn.h"
#include "state/state_files.h"
#include "text/words.h"

namespace vekselgrad {
namespace {

// A folder this program holds: the descriptor that carries the lock and how many locks of the
// program share it. The path as the outermost lock named it lets the locks inside a click,
// which name the same path, nest without a look at the file system.
struct HeldFolder {
    std::filesystem::path path;
    unsigned long long device;
    unsigned long long inode;
    int descriptor;
    int depth;
};

std::vector<HeldFolder>& heldFolders() {
    static std::vector<HeldFolder> held;
    return held;
}

HeldFolder* findHeld(const std::filesystem::path& path) {
    auto& held = heldFolders();
    const auto it = std::find_if(held.begin(), held.end(), [&](const HeldFolder& h) {
        return h.path.native() == path.native();
    });
    return it == held.end() ? nullptr : &*it;
}

HeldFolder* findHeld(unsigned long long device, unsigned long long inode) {
    auto& held = heldFolders();
    const auto it = std::find_if(held.begin(), held.end(), [&](const HeldFolder& h) {
        return h.device == device && h.inode == inode;
    });
    return it == held.end() ? nullptr : &*it;
}

[[noreturn]] void reportBusy(const std::filesystem::path& folder) {
    throw StateFileError(folder, fill(tr("Папка «%1$s» занята: с этой игрой сейчас работает "
                                         "другая программа. Повторите ход, когда она закончит."),
                                      {folder.string()}));
}

// The folder's entry among those this program holds, its lock taken first when no lock of the
// program holds it yet; nothing when the folder cannot be opened or locked.
HeldFolder* lockFolder(const std::filesystem::path& folder) {
    Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (descriptor.get() < 0 || ::fstat(descriptor.get(), &info) != 0) {
        return nullptr;
    }
    if (HeldFolder* held = findHeld(info.st_dev, info.st_ino)) {
        return held;
    }
    const TurnOutcome outcome = lockInTurn(descriptor.get(), stateFolderWait);
    if (outcome == TurnOutcome::busy) {
        reportBusy(folder);
    }
    if (outcome != TurnOutcome::locked) {
        return nullptr;
    }
    heldFolders().push_back(HeldFolder{folder, info.st_dev, info.st_ino, descriptor.release(), 0});
    return &heldFolders().back();
}

}  // namespace

StateFolderLock::StateFolderLock(const std::filesystem::path& folder) {
    HeldFolder* held = findHeld(folder);
    if (held == nullptr) {
        held = lockFolder(folder);
    }
    if (held == nullptr) {
        return;
    }
    ++held->depth;
    device_ = held->device;
    inode_ = held->inode;
    held_ = true;
}

StateFolderLock::~StateFolderLock() {
    if (!held_) {
        return;
    }
    HeldFolder* held = findHeld(device_, inode_);
    if (--held->depth > 0) {
        return;
    }
    ::close(held->descriptor);
    auto& all = heldFolders();
    all.erase(all.begin() + (held - all.data()));
}

}  // namespace vekselgrad
