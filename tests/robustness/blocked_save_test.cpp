// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "state_folder.h"

namespace vekselgrad::robustness {
namespace {

// Sets or clears the immutable mark of a file; false where the file system or the user's
// rights do not allow it.
bool markImmutable(const std::filesystem::path& file, bool immutable) {
    // Any failure, whether opening the file, reading its flags or writing them back, ends in
    // false, which the test turns into a skip rather than a failure.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Only the immutable bit changes; the other flags just read are written back as they were.
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
}

// Keeps a file immutable while it lives, so that a failing test still leaves a folder that can
// be removed.
class ImmutableMark {
  public:
    // set_ records whether the mark really took hold; when it did not, lift and the destructor
    // leave the file alone.
    explicit ImmutableMark(std::filesystem::path file)
        : file_(std::move(file)), set_(markImmutable(file_, true)) {}
    ImmutableMark(const ImmutableMark&) = delete;
    ImmutableMark& operator=(const ImmutableMark&) = delete;
    ~ImmutableMark() { lift(); }
    bool set() const { return set_; }
    void lift() {
        if (set_) {
            // If clearing the mark fails, set_ stays true, so the destructor tries again and the
            // test's check of set() can see it.
            set_ = !markImmutable(file_, false);
        }
    }

  private:
    std::filesystem::path file_;
    bool set_;
};

// Each test starts from a folder holding the old game, while newState differs in cash and in firm
// 6's price, so saving it must change files.
class BlockedSaveTest : public testing::Test {
  protected:
    TempFolder folder;
    // oldState is declared before newState, so it is already built when newState is copied from
    // it; swapping the two declarations would copy an unbuilt object.
    const GameState oldState = newGameState(1, 5);
    GameState newState = oldState;

    void SetUp() override {
        newState.cash = 123;
        newState.firm(6).price = 77;
        // Saved before any test blocks a file, so the nine files on the disk hold the old game.
        saveState(folder.path(), oldState);
    }

    // The save must throw StateFileError naming exactly `name` with the wording for a failed
    // replacement; a save that returns normally fails the test.
    void expectRefusalNaming(const std::string& name) {
        try {
            saveState(folder.path(), newState);
            FAIL() << "the save went through";
        } catch (const StateFileError& error) {
            EXPECT_EQ(error.file(), folder.path() / name);
            EXPECT_NE(std::string(error.what()).find("Не удалось заменить"), std::string::npos)
                << error.what();
        }
    }
};

TEST_F(BlockedSaveTest, ImmutableStateFileLeavesTheOldNineFiles) {
    // Taken before the mark is set, so the later comparison is against the old game's bytes.
    const NineFiles before = nineFiles(folder);
    ImmutableMark mark(folder.path() / "Data5.txt");
    if (!mark.set()) {
        GTEST_SKIP() << "files cannot be marked immutable here (needs root and a file system "
                        "that keeps the mark)";
    }
    expectRefusalNaming("Data5.txt");
    // The mark must be gone before the retry, or the final save would be refused again; the
    // assertion stops the test there if clearing failed.
    mark.lift();
    ASSERT_FALSE(mark.set());
    EXPECT_EQ(nineFiles(folder), before);
    // No temporary or commit file may be left beside the nine after the refused save.
    EXPECT_EQ(entriesOf(folder.path()), justTheNine());
    // Once the file can be replaced again, the same save goes through whole.
    saveState(folder.path(), newState);
    EXPECT_EQ(nineFiles(folder), savedFiles(newState));
}

TEST_F(BlockedSaveTest, FolderInPlaceOfAStateFileLeavesTheOtherFilesUntouched) {
    const NineFiles before = nineFiles(folder);
    const auto target = folder.path() / "Data5.txt";
    // The keep file written below makes this folder non-empty, so it cannot be removed or renamed
    // over like an empty one.
    std::filesystem::remove(target);
    std::filesystem::create_directory(target);
    folder.write("Data5.txt/keep", "x");
    expectRefusalNaming("Data5.txt");
    // before is indexed like stateFileNames, so each surviving file is compared with its own old
    // bytes.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (stateFileNames[i] != "Data5.txt") {
            EXPECT_EQ(folder.read(stateFileNames[i]), before[i]) << stateFileNames[i];
        }
    }
    // The refused save must not have removed or replaced the folder.
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_EQ(entriesOf(folder.path()), justTheNine());
}

}  // namespace
}  // namespace vekselgrad::robustness
