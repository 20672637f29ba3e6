// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>

#include "state_folder.h"

// Whatever stands in the state folder under the names of the game's files, a load or a save
// answers at once with a message naming it, and writes nothing.
namespace vekselgrad::robustness {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The saved game already has a regular file under this name, and mkfifo fails on an existing path,
// so it is removed first.
void makePipe(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
}

void makeSocket(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    // Binding creates the socket's entry in the folder; closing the descriptor leaves that entry
    // behind with nobody listening on it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address is zero-filled, so copying only the path's characters leaves the terminating
    // zero in place; this check keeps room for it.
    ASSERT_LT(path.native().size(), sizeof address.sun_path);
    path.native().copy(address.sun_path, path.native().size());
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

void makeFolder(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    // The keep file makes the folder non-empty.
    std::ofstream(path / "keep") << "x";
}

void linkTo(const std::filesystem::path& path, const std::filesystem::path& target) {
    std::filesystem::remove(path);
    // The link replaces the saved file, so opening this name reaches whatever the link points at.
    std::filesystem::create_symlink(target, path);
}

// A file of `size` bytes that takes no room on the disk.
void makeHuge(const std::filesystem::path& path, off_t size) {
    // Without O_CREAT the file must already exist, as the saved game provides; ftruncate then
    // extends it with a hole that reads as zeros.
    const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
}

// The regular files in the folder and their bytes; nothing else is opened.
std::map<std::string, std::string> regularFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Pipes, sockets, folders, links and anything of 100000 bytes or more are skipped, so
        // taking this snapshot never blocks on a pipe and never reads the 100 MB file.
        if (entry.is_regular_file() && !entry.is_symlink() && entry.file_size() < 100000) {
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return files;
}

enum class Action { load, save };

struct HostileCase {
    const char* what;
    Action action;
    const char* name;  // the file named in the message
    std::function<void(const std::filesystem::path& folder)> make;
    // Each %F is replaced by withFolder with the test's folder path, so "«%F/Data3.txt»" in the
    // folder /tmp/a becomes "«/tmp/a/Data3.txt»".
    const char* message;  // with %F for the folder
};

std::string withFolder(std::string text, const std::filesystem::path& folder) {
    // The search starts again from the beginning after each replacement, so every %F in the
    // message is replaced.
    for (auto at = text.find("%F"); at != std::string::npos; at = text.find("%F")) {
        text.replace(at, 2, folder.string());
    }
    return text;
}

TEST(HostileFiles, AreAnsweredAtOnceWithTheFileNamedAndNothingWritten) {
    // An empty commit record makes a load treat the folder as holding an interrupted save, which
    // is why these cases expect the message about removing a leftover file instead of one about
    // reading.
    const auto commit = [](const std::filesystem::path& f) { std::ofstream(f / "Data.commit"); };
    // Each case gives a label for the trace, the action to run, the entry to build, and the file
    // name and full message the error must carry.
    const std::vector<HostileCase> cases{
        {"a pipe as a state file", Action::load, "Data3.txt",
         [](const auto& f) { makePipe(f / "Data3.txt"); },
         "Не удалось прочитать файл «%F/Data3.txt»: это именованный канал, а не файл."},
        {"a pipe as a committed new file", Action::load, "Data3.txt.new",
         [&](const auto& f) {
             makePipe(f / "Data3.txt.new");
             commit(f);
         },
         "Не удалось убрать «%F/Data3.txt.new», оставшийся от прерванного сохранения: это "
         "именованный канал, а не файл. Удалите «%F/Data3.txt.new» и повторите ход."},
        {"a link to a device", Action::load, "Data.txt",
         [](const auto& f) { linkTo(f / "Data.txt", "/dev/zero"); },
         "Не удалось прочитать файл «%F/Data.txt»: это устройство, а не файл."},
        {"a socket", Action::load, "Data5.txt", [](const auto& f) { makeSocket(f / "Data5.txt"); },
         "Не удалось прочитать файл «%F/Data5.txt»: это сокет, а не файл."},
        {"a folder", Action::load, "Data2.txt", [](const auto& f) { makeFolder(f / "Data2.txt"); },
         "Не удалось прочитать файл «%F/Data2.txt»: это папка, а не файл."},
        {"a file of 100 MB", Action::load, "Data4.txt",
         [](const auto& f) { makeHuge(f / "Data4.txt", 100 << 20); },
         "Файл «%F/Data4.txt» повреждён: в нём больше 65536 байт."},
        {"a folder as the commit record", Action::load, "Data.commit",
         [](const auto& f) { makeFolder(f / "Data.commit"); },
         "Не удалось убрать «%F/Data.commit», оставшийся от прерванного сохранения: это папка, "
         "а не файл. Удалите «%F/Data.commit» и повторите ход."},
        {"a folder as a new file", Action::save, "Data6.txt.new",
         [](const auto& f) { makeFolder(f / "Data6.txt.new"); },
         "Не удалось убрать «%F/Data6.txt.new», оставшийся от прерванного сохранения: это папка, "
         "а не файл. Удалите «%F/Data6.txt.new» и повторите ход."},
        {"a pipe as the target of a save", Action::save, "Data7.txt",
         [](const auto& f) { makePipe(f / "Data7.txt"); },
         "Не удалось заменить файл «%F/Data7.txt»: это именованный канал, а не файл."},
        {"a link to a device as the target of a save", Action::save, "Data8.txt",
         [](const auto& f) { linkTo(f / "Data8.txt", "/dev/null"); },
         "Не удалось заменить файл «%F/Data8.txt»: это устройство, а не файл."},
    };
    const GameState state = newGameState(1, 3);
    GameState changed = state;
    // The changed cash gives a save new bytes to write, so a save that went ahead would change the
    // regular files.
    changed.cash = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // Each case gets a fresh folder with a whole saved game, so the case's entry is the only
        // oddity in it.
        saveState(folder.path(), state);
        c.make(folder.path());
        // Taken after the hostile entry is made, so only what the load or save itself does is
        // compared.
        const auto before = regularFiles(folder.path());
        // Opening a pipe with no writer, or reading /dev/zero, could wait or run on; the
        // five-second bound below catches an answer that came only after such a wait.
        const auto start = Clock::now();
        try {
            GameState loaded;
            c.action == Action::load ? loadState(folder.path(), loaded)
                                     : saveState(folder.path(), changed);
            // Reached only when the action returned without throwing.
            ADD_FAILURE() << "not reported";
        } catch (const StateFileError& error) {
            EXPECT_EQ(error.what(), withFolder(c.message, folder.path()));
            EXPECT_EQ(error.file(), folder.path() / c.name);
        }
        EXPECT_LT(Clock::now() - start, 5s) << "answered only after a wait";
        // No regular file may be created, changed or removed, whether a state file, a .new file or
        // the commit record.
        EXPECT_EQ(regularFiles(folder.path()), before);
    }
}

// A file of the right size whose one text fills it: it loads, and it is no reason to abort.
TEST(HostileFiles, LongestTextAStateFileMayHoldLoads) {
    TempFolder folder;
    saveState(folder.path(), newGameState(1, 3));
    const std::string line = folder.read("Data4.txt");
    const auto quote = line.find('"');
    ASSERT_NE(quote, std::string::npos);
    std::string longer = line;
    // Filling the first quoted text with x brings the file to exactly 65536 bytes; a 40-byte line,
    // for example, gets 65496 of them.
    longer.insert(quote + 1, std::string(65536 - line.size(), 'x'));
    folder.write("Data4.txt", longer);
    GameState loaded;
    EXPECT_NO_THROW(loadState(folder.path(), loaded));
    // insert changes longer in place, so this writes 65537 bytes, one past the limit, and the load
    // must now refuse it.
    folder.write("Data4.txt", longer.insert(quote + 1, "x"));
    EXPECT_THROW(loadState(folder.path(), loaded), StateFileError);
}

}  // namespace
}  // namespace vekselgrad::robustness
