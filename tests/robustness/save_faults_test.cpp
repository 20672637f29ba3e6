// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "faulty_folder.h"
#include "state/posix_state_folder.h"
#include "state_folder.h"

// Saves that meet a disk which takes no more: a read-only folder or disk, a full disk. The
// player reads what happened, and the old set stays whole with no leftovers. And a save keeps
// the permissions the player gave the files.
namespace vekselgrad::robustness {
namespace {

using testing_storage::FaultyFolder;

TEST(SaveFaults, FailingDiskIsReportedAndLeavesTheOldSetAlone) {
    const struct {
        const char* what;
        int error;
        int failAt;
        const char* named;  // empty: the folder
        const char* message;
    } cases[] = {
        {"read-only disk", EROFS, 1, "",
         "Не удалось сохранить игру: диск с папкой «%F» доступен только для чтения."},
        {"folder closed for writing", EACCES, 1, "",
         "Не удалось сохранить игру: папка «%F» закрыта для записи."},
        {"disk full at the fifth file", ENOSPC, 5, "Data4.txt",
         "Не удалось записать файл «%F/Data4.txt»: нет места на диске."},
        {"disk full at the commit record", ENOSPC, 10, "Data.txt",
         "Не удалось записать файл «%F/Data.txt»: нет места на диске."},
    };
    const GameState state = newGameState(2, 4);
    GameState changed = state;
    changed.cash = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        saveState(folder.path(), state);
        const NineFiles before = nineFiles(folder);
        FaultyFolder failing(folder.path(), FaultyFolder::Operation::write, c.error, c.failAt);
        try {
            saveState(failing, changed);
            ADD_FAILURE() << "not reported";
        } catch (const StateFileError& error) {
            std::string expected = c.message;
            expected.replace(expected.find("%F"), 2, folder.path().string());
            EXPECT_EQ(error.what(), expected);
            EXPECT_EQ(error.file(), *c.named ? folder.path() / c.named : folder.path());
        }
        EXPECT_EQ(nineFiles(folder), before);
        EXPECT_EQ(entriesOf(folder.path()), justTheNine());
    }
}

// The save names the file it could not replace or write, and the commit record it leaves makes
// the next load finish the new set.
TEST(SaveFaults, AFailureAfterTheCommitIsReportedAndTheNextLoadFinishesTheSave) {
    using Step = FaultyFolder::Operation;
    const struct {
        Step step;
        const char* what;
        const char* file;
    } cases[] = {{Step::replace, "Не удалось заменить", "Data2.txt"},
                 {Step::flush, "Не удалось записать", "Data.txt"}};
    const GameState state = newGameState(2, 4);
    GameState changed = state;
    changed.cash = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        saveState(folder.path(), state);
        // EIO at the third replacement, or at the flush of the folder after the replacements.
        FaultyFolder failing(folder.path(), c.step, EIO, c.step == Step::replace ? 3 : 1);
        try {
            saveState(failing, changed);
            ADD_FAILURE() << "not reported";
        } catch (const StateFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      std::string(c.what) + " файл «" + (folder.path() / c.file).string() +
                          "»: ошибка ввода-вывода (" + std::strerror(EIO) + ").");
            EXPECT_EQ(error.file(), folder.path() / c.file);
        }
        EXPECT_TRUE(std::filesystem::exists(folder.path() / "Data.commit"));
        GameState loaded;
        loadState(folder.path(), loaded);
        EXPECT_EQ(double(loaded.cash), 1);
        EXPECT_EQ(entriesOf(folder.path()), justTheNine());
    }
}

unsigned permissionsOf(const std::filesystem::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0);
    return info.st_mode & 07777;
}

TEST(SaveFaults, SaveKeepsThePermissionsOfEachFile) {
    TempFolder folder;
    const GameState state = newGameState(1, 8);
    saveState(folder.path(), state);
    const unsigned usual = permissionsOf(folder.path() / "Data.txt");
    EXPECT_EQ(usual & 0600, 0600u);
    ASSERT_EQ(::chmod((folder.path() / "Data3.txt").c_str(), 0600), 0);
    ASSERT_EQ(::chmod((folder.path() / "Data7.txt").c_str(), 0640), 0);
    GameState changed = state;
    changed.cash = 1;
    saveState(folder.path(), changed);
    GameState loaded;
    loadState(folder.path(), loaded);
    EXPECT_EQ(double(loaded.cash), 1);
    EXPECT_EQ(permissionsOf(folder.path() / "Data3.txt"), 0600u);
    EXPECT_EQ(permissionsOf(folder.path() / "Data7.txt"), 0640u);
    EXPECT_EQ(permissionsOf(folder.path() / "Data5.txt"), usual);
}

}  // namespace
}  // namespace vekselgrad::robustness
