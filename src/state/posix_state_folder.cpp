// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/posix_state_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "state/descriptor.h"

namespace vekselgrad {
namespace {

// Maps a stat mode to the kind the callers test. Any mode not matched here, such as a symbolic
// link seen by statx, falls to other.
EntryKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) {
        return EntryKind::file;
    }
    if (S_ISDIR(mode)) {
        return EntryKind::folder;
    }
    if (S_ISFIFO(mode)) {
        return EntryKind::pipe;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return EntryKind::device;
    }
    if (S_ISSOCK(mode)) {
        return EntryKind::socket;
    }
    return EntryKind::other;
}

// Whether the file carries the immutable or append-only mark, which forbids its replacement.
// Systems that do not report the marks (the browser's) have none.
bool markedUnreplaceable(const std::filesystem::path& file) {
#ifdef STATX_ATTR_IMMUTABLE
    // AT_SYMLINK_NOFOLLOW asks about the entry itself, not what a link points to. A failed statx
    // counts as unmarked.
    struct statx info {};
    return ::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, 0, &info) == 0 &&
           (info.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
#else
    (void)file;
    return false;
#endif
}

// One write may take only part of the bytes, so the loop goes on from where the last one stopped.
// EINTR is retried; any other failure returns its errno and leaves the rest unwritten.
int writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

// Reads to the end of the file, or one byte past `limit`.
int readUpTo(int fd, std::size_t limit, FileRead& result) {
    // Reads in 4096-byte pieces until end of file. For example, with a limit of 5000 the first
    // read gives 4096 and the second brings the total to 8192, which exceeds the limit. That sets
    // tooLarge and drops the bytes, which covers a file that grows after its size was checked.
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (got == 0) {
            return 0;
        }
        result.bytes.append(buffer, static_cast<std::size_t>(got));
        if (result.bytes.size() > limit) {
            result.tooLarge = true;
            result.bytes.clear();
            return 0;
        }
    }
}

}  // namespace

Entry PosixStateFolder::look(std::string_view name) {
    const auto path = pathOf(name);
    struct stat info {};
    Entry entry;
    // A missing name is not an error for look: it reports no error and the default kind. Any other
    // stat failure keeps its errno.
    if (::stat(path.c_str(), &info) != 0) {
        entry.error = errno == ENOENT ? 0 : errno;
        return entry;
    }
    entry.kind = kindOf(info.st_mode);
    // 07777 keeps the permission bits together with setuid, setgid and sticky, and drops the file
    // type bits.
    entry.permissions = info.st_mode & 07777;
    entry.locked = markedUnreplaceable(path);
    return entry;
}

FileRead PosixStateFolder::read(std::string_view name, std::size_t limit) {
    const auto path = pathOf(name);
    FileRead result;
    struct stat info {};
    // stat before open means a pipe, device or folder is never opened; the caller sees its kind
    // with no error and no bytes.
    if (::stat(path.c_str(), &info) != 0) {
        result.error = errno;
        return result;
    }
    result.kind = kindOf(info.st_mode);
    if (result.kind != EntryKind::file) {
        return result;
    }
    // Not blocking: should a pipe take the file's place meanwhile, the open still returns.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0) {
        result.error = errno;
        return result;
    }
    // The second check on the open descriptor catches an entry swapped in between the stat and the
    // open.
    result.kind = kindOf(info.st_mode);
    if (result.kind != EntryKind::file) {
        return result;
    }
    // A file already known to be too big is not read at all.
    if (static_cast<std::size_t>(info.st_size) > limit) {
        result.tooLarge = true;
        return result;
    }
    result.error = readUpTo(fd.get(), limit, result);
    return result;
}

int PosixStateFolder::writeFlushed(std::string_view name, std::string_view bytes,
                                   std::optional<unsigned> permissions) {
    const auto path = pathOf(name);
    // O_EXCL makes the call fail with EEXIST on an existing file. The mode given to open is cut by
    // the umask, which is why fchmod below sets the exact permissions when they are given.
    Descriptor fd(
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions.value_or(0644)));
    if (fd.get() < 0) {
        return errno;
    }
    int error = 0;
    if (permissions && ::fchmod(fd.get(), *permissions) != 0) {
        error = errno;
    }
    if (error == 0) {
        error = writeAll(fd.get(), bytes);
    }
    // fdatasync pushes the bytes to the disk before the file counts as written. A failing close is
    // reported as well.
    if (error == 0 && ::fdatasync(fd.get()) != 0) {
        error = errno;
    }
    if (::close(fd.release()) != 0 && error == 0) {
        error = errno;
    }
    // Any failure after the create removes the half-written file. A failed open returns earlier,
    // so a file that was already there is never unlinked here.
    if (error != 0) {
        ::unlink(path.c_str());
    }
    return error;
}

int PosixStateFolder::createEmpty(std::string_view name) {
    // Unlike writeFlushed, nothing is flushed here and the permissions are 0644 cut by the umask.
    Descriptor fd(::open(pathOf(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        return errno;
    }
    return ::close(fd.release()) == 0 ? 0 : errno;
}

int PosixStateFolder::replace(std::string_view from, std::string_view to) {
    // rename replaces an existing `to` in one step, so the name always refers to either the old
    // file or the new one.
    return ::rename(pathOf(from).c_str(), pathOf(to).c_str()) == 0 ? 0 : errno;
}

int PosixStateFolder::remove(std::string_view name) {
    return ::unlink(pathOf(name).c_str()) == 0 ? 0 : errno;
}

int PosixStateFolder::flushFolder() {
    // Flushing the folder itself makes the creates, renames and removals done in it reach the
    // disk.
    const Descriptor fd(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) {
        return errno;
    }
    // A file system that cannot flush a folder (EINVAL) keeps its folders in order by itself.
    return ::fsync(fd.get()) == 0 || errno == EINVAL ? 0 : errno;
}

}  // namespace vekselgrad
