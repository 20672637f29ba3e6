/*
 * Carries out the system's file calls for the state files and turns each failure into a
 * StateFileError whose message names the file and gives the cause in the player's words through
 * failureText. Reads and writes are retried when a signal interrupts them. Each descriptor sits in
 * a scope guard, so a thrown failure still closes it. ensureReplaceable, exists and
 * removeIfPresent act on a link itself, not on what it points to.
 */
#include "state/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <utility>

#include "state/state_files.h"

namespace vekselgrad::file_io {
namespace {

// Builds "<what> файл «path»: cause." and throws it, so the error carries the same path that the
// text names; being noreturn, callers need no code after it.
[[noreturn]] void fail(const std::filesystem::path& file, const char* what, int error) {
    throw StateFileError(
        file, std::string(what) + " файл «" + file.string() + "»: " + failureText(error) + ".");
}

// Closes the descriptor on leaving scope; a negative value, as a failed open returns, is never
// closed.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // writeWholeFile takes the descriptor out so that it can check the result of close, which the
    // destructor ignores.
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// Whether the file carries the immutable or append-only mark, which forbids its replacement.
// Systems that do not report the marks (the browser's) have none.
bool markedUnreplaceable(const std::filesystem::path& file) {
#ifdef STATX_ATTR_IMMUTABLE
    struct statx info {};
    // AT_SYMLINK_NOFOLLOW reads the marks of a link itself; a failed statx, as for a missing file,
    // counts as no mark.
    return ::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, 0, &info) == 0 &&
           (info.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
#else
    (void)file;
    return false;
#endif
}

}  // namespace

std::string failureText(int error) {
    switch (error) {
        case ENOENT:
            return "файл не найден";
        case EACCES:
        case EPERM:
            return "нет доступа";
        case ENOSPC:
        case EDQUOT:
            return "нет места на диске";
        case EROFS:
            return "диск только для чтения";
        case EISDIR:
            return "это папка, а не файл";
        case ENOTDIR:
            return "путь не ведёт к папке";
        default:
            return std::string("ошибка ввода-вывода (") + std::strerror(error) + ")";
    }
}

std::string readWholeFile(const std::filesystem::path& file) {
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        fail(file, "Не удалось прочитать", errno);
    }
    std::string bytes;
    char buffer[4096];
    for (;;) {
        // A read can return fewer bytes than asked for, so the loop keeps appending until read
        // returns 0.
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(file, "Не удалось прочитать", errno);
        }
        // End of file: an empty file gives an empty string.
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

void writeWholeFile(const std::filesystem::path& file, std::string_view bytes,
                    const std::filesystem::path& reportedAs) {
    // O_TRUNC empties a file that is already there; failures name reportedAs, not the path that
    // was opened.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        fail(reportedAs, "Не удалось записать", errno);
    }
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(reportedAs, "Не удалось записать", errno);
        }
        // A short write advances the view, so the loop writes the rest; for example, 5000 bytes
        // with 4096 written leaves 904.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Releasing first keeps the guard from closing a second time, and a failure that close reports
    // still counts as a failed write.
    if (::close(fd.release()) != 0) {
        fail(reportedAs, "Не удалось записать", errno);
    }
}

void replaceFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        fail(to, "Не удалось заменить", errno);
    }
}

void ensureReplaceable(const std::filesystem::path& to) {
    struct stat info {};
    // When lstat fails, for example because the target does not exist yet, there is nothing to
    // refuse.
    if (::lstat(to.c_str(), &info) != 0) {
        return;
    }
    if (S_ISDIR(info.st_mode)) {
        // EISDIR makes the message say "это папка, а не файл".
        fail(to, "Не удалось заменить", EISDIR);
    }
    if (markedUnreplaceable(to)) {
        fail(to, "Не удалось заменить", EPERM);
    }
}

bool exists(const std::filesystem::path& file) {
    struct stat info {};
    // A link whose target is gone still exists here, because lstat does not follow it.
    return ::lstat(file.c_str(), &info) == 0;
}

void removeIfPresent(const std::filesystem::path& file) {
    // ENOENT is not a failure, so removing a file that is already gone succeeds.
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) {
        fail(file, "Не удалось удалить", errno);
    }
}

}  // namespace vekselgrad::file_io
