// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/posix_state_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace vekselgrad {
namespace {

namespace fs = std::filesystem;

// Every test works on its own temporary folder, wrapped by the folder class under test.
class PosixStateFolderTest : public ::testing::Test {
  protected:
    TempFolder temp;
    PosixStateFolder folder{temp.path()};

    // Masking with 07777 keeps the permission bits plus setuid, setgid and sticky, and drops the
    // file-type bits. A failed stat is reported, but the zeroed mode is still returned.
    unsigned permissionsOf(const char* name) const {
        struct stat info {};
        EXPECT_EQ(::stat((temp.path() / name).c_str(), &info), 0);
        return info.st_mode & 07777;
    }
};

TEST_F(PosixStateFolderTest, LookTellsWhatStandsUnderAName) {
    temp.write("Data1.txt", "1");
    fs::permissions(temp.path() / "Data1.txt", fs::perms(0640));
    fs::create_directory(temp.path() / "Data2.txt");
    ASSERT_EQ(::mkfifo((temp.path() / "Data3.txt").c_str(), 0600), 0);

    const Entry file = folder.look("Data1.txt");
    EXPECT_EQ(file.error, 0);
    EXPECT_EQ(file.kind, EntryKind::file);
    EXPECT_EQ(file.permissions, 0640U);
    EXPECT_FALSE(file.locked);
    EXPECT_EQ(folder.look("Data2.txt").kind, EntryKind::folder);
    EXPECT_EQ(folder.look("Data3.txt").kind, EntryKind::pipe);
    // A missing name is not an error: error stays 0 and only kind tells that nothing is there.
    const Entry missing = folder.look("Data4.txt");
    EXPECT_EQ(missing.error, 0);
    EXPECT_EQ(missing.kind, EntryKind::missing);

    // A folder path that runs through a regular file makes the lookup fail with ENOTDIR, reported
    // with kind missing.
    PosixStateFolder underAFile(temp.path() / "Data1.txt");
    const Entry blocked = underAFile.look("Data1.txt");
    EXPECT_EQ(blocked.error, ENOTDIR);
    EXPECT_EQ(blocked.kind, EntryKind::missing);
}

TEST_F(PosixStateFolderTest, ReadTakesAWholeFileUpToTheLimitAndNothingPastIt) {
    const std::string bytes(5000, 'x');  // more than one read of the system
    temp.write("Data1.txt", bytes);
    const FileRead whole = folder.read("Data1.txt", 5000);
    EXPECT_EQ(whole.error, 0);
    EXPECT_FALSE(whole.tooLarge);
    EXPECT_EQ(whole.bytes, bytes);

    // One byte under the size makes the read report tooLarge and return no bytes, rather than a
    // cut-off part.
    const FileRead over = folder.read("Data1.txt", 4999);
    EXPECT_EQ(over.error, 0);
    EXPECT_TRUE(over.tooLarge);
    EXPECT_TRUE(over.bytes.empty());

    temp.write("Data2.txt", "");
    const FileRead empty = folder.read("Data2.txt", 0);
    EXPECT_FALSE(empty.tooLarge);
    EXPECT_TRUE(empty.bytes.empty());

    EXPECT_EQ(folder.read("Data3.txt", 10).error, ENOENT);
}

TEST_F(PosixStateFolderTest, ReadOpensNothingButARegularFile) {
    fs::create_directory(temp.path() / "Data1.txt");
    ASSERT_EQ(::mkfifo((temp.path() / "Data2.txt").c_str(), 0600), 0);
    for (const auto& [name, kind] :
         {std::pair{"Data1.txt", EntryKind::folder}, std::pair{"Data2.txt", EntryKind::pipe}}) {
        // The folder and the pipe are reported by kind, with error 0 and no bytes. Opening a FIFO
        // for reading would block until some writer opened it.
        const FileRead read = folder.read(name, 100);
        EXPECT_EQ(read.error, 0) << name;
        EXPECT_EQ(read.kind, kind) << name;
        EXPECT_TRUE(read.bytes.empty()) << name;
    }
}

// A file the system reports as empty that still holds more than the limit is cut off as it is
// read (the system's own status files are such files).
TEST_F(PosixStateFolderTest, ReadStopsOneBytePastTheLimitOfAFileThatGrows) {
    const fs::path status = "/proc/self/status";
    // Runs only where /proc/self/status exists and reports a size of 0, as it does on Linux;
    // elsewhere the test is skipped.
    if (!fs::exists(status) || fs::file_size(status) != 0) {
        GTEST_SKIP() << "no status file that reports a size of 0";
    }
    fs::create_symlink(status, temp.path() / "Data1.txt");
    // The reported size is 0, so the limit can only be enforced while reading. With a limit of 10
    // the content overflows and the read gives tooLarge with no bytes, while 65536 holds it whole.
    const FileRead cut = folder.read("Data1.txt", 10);
    EXPECT_EQ(cut.error, 0);
    EXPECT_TRUE(cut.tooLarge);
    EXPECT_TRUE(cut.bytes.empty());
    const FileRead whole = folder.read("Data1.txt", 65536);
    EXPECT_FALSE(whole.tooLarge);
    EXPECT_TRUE(whole.bytes.starts_with("Name:"));
}

TEST_F(PosixStateFolderTest, WriteCreatesANewFileWithItsPermissionsAndNeverOverwrites) {
    EXPECT_EQ(folder.writeFlushed("Data1.txt.new", "новое", 0600), 0);
    EXPECT_EQ(temp.read("Data1.txt.new"), "новое");
    EXPECT_EQ(permissionsOf("Data1.txt.new"), 0600U);

    // umask is process-wide, so it is set to 022 for these two writes and restored right after
    // them.
    const mode_t mask = ::umask(022);
    EXPECT_EQ(folder.writeFlushed("Data2.txt.new", "", 0666), 0);  // wider than the mask lets
    EXPECT_EQ(folder.writeFlushed("Data3.txt.new", "x", std::nullopt), 0);
    ::umask(mask);
    // An explicit mode is applied as given, so the file gets 0666 despite the 022 mask. With no
    // mode the mask applies, giving 0644.
    EXPECT_EQ(permissionsOf("Data2.txt.new"), 0666U);
    EXPECT_EQ(permissionsOf("Data3.txt.new"), 0644U);

    // An existing name fails with EEXIST and keeps the first content, so writeFlushed never
    // overwrites a file.
    EXPECT_EQ(folder.writeFlushed("Data1.txt.new", "другое", 0600), EEXIST);
    EXPECT_EQ(temp.read("Data1.txt.new"), "новое");
    PosixStateFolder missing(temp.path() / "nowhere");
    EXPECT_EQ(missing.writeFlushed("Data1.txt.new", "x", std::nullopt), ENOENT);
}

TEST_F(PosixStateFolderTest, CreateReplaceRemoveAndFlushReportTheSystemsError) {
    // createEmpty makes a zero-length file and, like writeFlushed, refuses a name that already
    // exists.
    EXPECT_EQ(folder.createEmpty("Data.commit"), 0);
    EXPECT_TRUE(fs::is_regular_file(temp.path() / "Data.commit"));
    EXPECT_EQ(fs::file_size(temp.path() / "Data.commit"), 0U);
    EXPECT_EQ(folder.createEmpty("Data.commit"), EEXIST);

    temp.write("Data1.txt.new", "new");
    temp.write("Data1.txt", "old");
    // replace moves the .new file over the old one, so the source name is gone and a second
    // replace finds nothing to move.
    EXPECT_EQ(folder.replace("Data1.txt.new", "Data1.txt"), 0);
    EXPECT_EQ(temp.read("Data1.txt"), "new");
    EXPECT_FALSE(fs::exists(temp.path() / "Data1.txt.new"));
    EXPECT_EQ(folder.replace("Data1.txt.new", "Data1.txt"), ENOENT);

    EXPECT_EQ(folder.remove("Data.commit"), 0);
    EXPECT_FALSE(fs::exists(temp.path() / "Data.commit"));
    EXPECT_EQ(folder.remove("Data.commit"), ENOENT);

    // Each call returns the system's errno as a number, with 0 for success. A folder that does not
    // exist gives ENOENT for both flushing and creating.
    EXPECT_EQ(folder.flushFolder(), 0);
    PosixStateFolder missing(temp.path() / "nowhere");
    EXPECT_EQ(missing.flushFolder(), ENOENT);
    EXPECT_EQ(missing.createEmpty("Data.commit"), ENOENT);
}

}  // namespace
}  // namespace vekselgrad
