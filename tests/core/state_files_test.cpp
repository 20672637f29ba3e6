// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "setup_state.h"
#include "state/load_game.h"
#include "state/posix_state_folder.h"
#include "state/text_encoding.h"
#include "temp_folder.h"

namespace vekselgrad {
namespace {

using testing_state::blanks;
using testing_state::firmName;
using testing_state::setupState;

// Wraps the text in double quotes after converting it from UTF-8 to CP1251, so the expected file
// contents below carry text fields the way the saved files hold them.
std::string quoted(const std::string& utf8) {
    return "\"" + utf8ToCp1251(utf8) + "\"";
}

TEST(StateFiles, NewGameSetupWritesTheKnownLines) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    // A fresh setup's Data.txt is one line of 20 comma-separated values ended by CR LF; the third
    // value, 9700, is the one that spare3 changes in the commit tests below.
    EXPECT_EQ(folder.read("Data.txt"), "15000,7,9700,9750,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0\r\n");
    // Texts are stored at fixed widths with blanks on both sides, for example 69 blanks, the
    // phrase and 10 blanks; empty fields between commas stay empty rather than quoted.
    const std::string data4 = "0,0,0,0," + quoted(blanks(69) + "Цены акций растут" + blanks(10)) +
                              ",0," + quoted(blanks(38)) + "," + quoted("Обанкротилась") + ",,," +
                              quoted("Нажмите любую клавишу") + "," + quoted(blanks(28)) +
                              ",,,0,0,0,0," + quoted(blanks(31) + "Руссо-балт." + blanks(4)) +
                              ",13\r\n";
    EXPECT_EQ(folder.read("Data4.txt"), data4);
    // Fifteen empty fields come before 15000, and six values follow from there, making 21 in all;
    // the results totals later add two more, for 23.
    EXPECT_EQ(folder.read("Data8.txt"),
              ",,,,,,,,,,,,,,,15000," + quoted("") + ",,0," + quoted("") + ",1\r\n");
}

// A folder holds no game only when none of the nine files is there: one left is a damaged set.
TEST(StateFiles, AFolderHoldsNoGameOnlyWithoutAnyOfTheNineFiles) {
    TempFolder folder;
    PosixStateFolder storage(folder.path());
    EXPECT_TRUE(holdsNoGame(storage));
    folder.write("Data8.txt", "");
    EXPECT_FALSE(holdsNoGame(storage));
    std::filesystem::remove(folder.path() / "Data8.txt");
    // HallOfFame.txt is not one of the nine state files, so with Data8.txt gone the folder again
    // counts as holding no game.
    folder.write("HallOfFame.txt", "");
    EXPECT_TRUE(holdsNoGame(storage));
    saveState(folder.path(), setupState());
    EXPECT_FALSE(holdsNoGame(storage));
    // When the folder path runs through a regular file, the nine files cannot be shown to be
    // absent, so holdsNoGame answers false rather than letting a new game be set up there.
    PosixStateFolder throughAFile(folder.path() / "Data.txt");
    EXPECT_FALSE(holdsNoGame(throughAFile)) << "a path through a file";
}

TEST(StateFiles, AFolderPathThroughAFileIsNamedOnLoadAndSave) {
    TempFolder folder;
    folder.write("Data.txt", "");
    const std::filesystem::path through = folder.path() / "Data.txt";
    // The message names the first file it tried, Data.txt inside the bad path, in guillemets.
    const std::string file = "«" + (through / "Data.txt").string() + "»";
    GameState s;
    try {
        loadState(through, s);
        ADD_FAILURE() << "loaded";
    } catch (const StateFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось прочитать файл " + file + ": путь не ведёт к папке.");
    }
    // Saving through the same path is expected to fail with the identical message text as loading.
    try {
        saveState(through, setupState());
        ADD_FAILURE() << "saved";
    } catch (const StateFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось прочитать файл " + file + ": путь не ведёт к папке.");
    }
}

TEST(StateFiles, LoadSaveCycleKeepsEveryValue) {
    TempFolder folder;
    GameState s = setupState();
    // The fractional values check that numbers survive a save and load without drifting.
    s.cash = -0.25;
    s.bankMoney = 0.5;
    s.totalAssets = 12.75;
    s.stockIndex = 1.0 / 3.0;
    saveState(folder.path(), s);
    const std::string before = folder.read("Data.txt") + folder.read("Data1.txt") +
                               folder.read("Data3.txt") + folder.read("Data6.txt");
    GameState loaded;
    loadState(folder.path(), loaded);
    // This firm name has a comma inside it and still loads whole, because texts are written
    // quoted.
    EXPECT_EQ(loaded.firm(4).name, firmName("Газовая к.,СПб."));
    EXPECT_EQ(loaded.firm(1).name, s.firm(1).name);
    EXPECT_EQ(loaded.pricesSteadyText, s.pricesSteadyText);
    EXPECT_EQ(loaded.cash, -0.25);
    // One third comes back with 15 significant digits. The file keeps only that precision, so the
    // second save writes the same text and the byte comparison below holds.
    EXPECT_EQ(loaded.stockIndex, 0.333333333333333);
    EXPECT_TRUE(loaded.firmOnOffer.empty());
    EXPECT_TRUE(loaded.indexHistory[15].empty());
    saveState(folder.path(), loaded);
    EXPECT_EQ(before, folder.read("Data.txt") + folder.read("Data1.txt") +
                          folder.read("Data3.txt") + folder.read("Data6.txt"));
    // The leading zero is dropped on writing: -0.25 is stored as -.25 and 0.5 as .5.
    EXPECT_NE(folder.read("Data1.txt").find(",-.25,"), std::string::npos);
    EXPECT_NE(folder.read("Data3.txt").find(".5,"), std::string::npos);
}

TEST(StateFiles, FixedTextsAreCutOrPaddedToNinetySix) {
    TempFolder folder;
    GameState s = setupState();
    s.pricesRiseText = "коротко";
    // The 120-character text is longer than the fixed width of 96 and must be cut, while the short
    // one is padded.
    s.pricesFallText = std::string(120, 'x');
    saveState(folder.path(), s);
    GameState loaded;
    loadState(folder.path(), loaded);
    // Whatever fitToLength makes of the short text is what a save and load must yield.
    EXPECT_EQ(loaded.pricesRiseText, fitToLength("коротко", 96));
    EXPECT_EQ(loaded.pricesFallText, std::string(96, 'x'));
}

TEST(StateFiles, LaterPositionOfADuplicatedValueDecides) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    std::string data1 = folder.read("Data1.txt");
    // Only this copy of cash in Data1.txt is changed; the value also stands at other positions in
    // the set.
    data1.replace(data1.find("15000"), 5, "123");
    folder.write("Data1.txt", data1);
    GameState loaded;
    loadState(folder.path(), loaded);
    // A copy of cash read at a later position overrides the edited one, so cash stays 15000.
    EXPECT_EQ(loaded.cash, 15000);
    saveState(folder.path(), loaded);
    // The next save writes the winning value back into Data1.txt, so the copies agree again.
    EXPECT_NE(folder.read("Data1.txt").find("15000"), std::string::npos);
}

TEST(StateFiles, ResultsTotalsMakeData8HoldTwentyThreeValues) {
    TempFolder folder;
    GameState s = setupState();
    s.errorCount = 3;
    s.rightDecisionCount = 7;
    saveState(folder.path(), s);
    // The two totals follow the 21 usual values, giving 23.
    EXPECT_TRUE(folder.read("Data8.txt").ends_with(",1,3,7\r\n"));
    GameState trading;
    loadState(folder.path(), trading);
    // A plain load ignores the totals even when they are in the file.
    EXPECT_FALSE(trading.errorCount.has_value());
    GameState analysis;
    // Only the totalsIfPresent mode takes the two extra values.
    loadState(folder.path(), analysis, Data8Values::totalsIfPresent);
    EXPECT_EQ(*analysis.errorCount, 3);
    saveState(folder.path(), trading);
    // A state loaded without totals saves Data8.txt back to 21 values, and a later totals load
    // finds none.
    EXPECT_TRUE(folder.read("Data8.txt").ends_with(",1\r\n"));
    loadState(folder.path(), analysis, Data8Values::totalsIfPresent);
    EXPECT_FALSE(analysis.rightDecisionCount.has_value());
}

TEST(StateFiles, ValuesSplitOverLinesAreReadOn) {
    for (const std::string lineEnd : {"\r\n", "\n", "\r"}) {
        TempFolder folder;
        saveState(folder.path(), setupState());
        // Twelve values, a line end, then eight more still make the 20 values the file needs,
        // whatever the line terminator.
        folder.write("Data.txt",
                     "15000,7,9700,9750,0,0,0,0,0,0,0,0" + lineEnd + "1,0,0,0,0,0,0,0" + lineEnd);
        GameState loaded;
        EXPECT_NO_THROW(loadState(folder.path(), loaded));
        EXPECT_FALSE(loaded.newsProcessorShown.empty());
        // The 13th value, the first one after the break, lands in newsProcessorShown.
        EXPECT_EQ(loaded.newsProcessorShown, 1);
    }
}

// One damage case: the file to overwrite, the bytes written into it, and words its error message
// must contain.
struct DamagedFile {
    const char* file;
    std::string bytes;
    const char* expectedWords;
};

class DamagedStateTest : public testing::TestWithParam<DamagedFile> {};

// After a complete save, one file is damaged; the load must fail and name that file.
TEST_P(DamagedStateTest, IsReportedWithTheFileAndWritesNothing) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    const auto& c = GetParam();
    folder.write(c.file, c.bytes);
    GameState loaded;
    try {
        loadState(folder.path(), loaded);
        FAIL() << "loaded a damaged state";
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.file(), folder.path() / c.file);
        EXPECT_NE(std::string(error.what()).find(c.expectedWords), std::string::npos)
            << error.what();
    }
    // The damaged file is left byte for byte as it was, so a failed load writes nothing back.
    EXPECT_EQ(folder.read(c.file), c.bytes);
}

// The cases cover a short file, an empty file, text where a number belongs, a wrong or empty value
// where 7 is required, a 2 where only a flag fits, a 4 where a level fits, and an unquoted number
// where text belongs.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStateTest,
    testing::Values(DamagedFile{"Data.txt", "15000,7,9700\r\n", "в нём 3 значения вместо 20"},
                    DamagedFile{"Data.txt", "", "в нём 0 значений вместо 20"},
                    DamagedFile{"Data1.txt",
                                "0,0,0,0,0,0,0,0,0,0,0,1,1,\"много\",0,1,0,175,0,11\r\n",
                                "значение 14 должно быть числом"},
                    DamagedFile{"Data.txt", "15000,8,9700,9750,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0\r\n",
                                "значение 2 должно быть числом 7"},
                    DamagedFile{"Data.txt", "15000,,9700,9750,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0\r\n",
                                "значение 2 должно быть числом 7"},
                    DamagedFile{"Data.txt", "15000,7,9700,9750,0,0,2,0,0,0,0,0,1,0,0,0,0,0,0,0\r\n",
                                "значение 7 должно быть флагом"},
                    DamagedFile{"Data1.txt", "0,0,0,0,0,0,0,0,0,0,0,1,1,15000,0,4,0,175,0,11\r\n",
                                "значение 16 должно быть уровнем"},
                    DamagedFile{"Data4.txt", "0,0,0,0,7,0,,,,,,,,,0,0,0,0,,13\r\n",
                                "значение 5 должно быть текстом"}));

// Data.txt, the first file of the set, is the one reported as missing.
TEST(StateFiles, MissingFileIsReportedAndNothingIsCreated) {
    TempFolder folder;
    GameState loaded;
    try {
        loadState(folder.path(), loaded);
        FAIL();
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.file(), folder.path() / "Data.txt");
        EXPECT_NE(std::string(error.what()).find("файл не найден"), std::string::npos);
    }
    // The failed load creates no default files in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// A folder this program may read but not write: to root every folder is writable, so root
// saves as the unprivileged user "nobody" in a child process, to whom a folder of root's is
// read-only. The message of the save's failure, or "" when the save went through.
std::string saveIntoAReadOnlyFolder(const std::filesystem::path& folder, const GameState& state) {
    // Without root, clearing the owner's write bit is enough to make the folder read-only.
    if (geteuid() != 0) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        std::string message;
        try {
            saveState(folder, state);
        } catch (const StateFileError& error) {
            message = error.what();
        }
        // The write bit is put back before returning, even after a failed save, so the temporary
        // folder can be removed later.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        return message;
    }
    constexpr uid_t nobody = 65534;
    // A pipe carries the child's message back, because the child's variables are not visible to
    // the parent.
    int channel[2];
    EXPECT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string message = "the child could not become nobody";
        // The group is dropped before the user, since once the user is nobody the process may no
        // longer change its group.
        if (setgid(nobody) == 0 && setuid(nobody) == 0) {
            message.clear();
            try {
                saveState(folder, state);
            } catch (const StateFileError& error) {
                message = error.what();
            }
        }
        const ssize_t written = write(channel[1], message.data(), message.size());
        // _exit leaves the forked copy without running the test framework's exit handlers; status
        // 1 marks a short write of the message.
        _exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    // The parent closes its write end so that read returns 0 once the child has finished.
    close(channel[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;) {
        message.append(buffer, static_cast<std::size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that failed to report its whole message, or that died, fails the test here.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return message;
}

TEST(StateFiles, FailedSaveLeavesTheOldFilesIntact) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    const std::string before = folder.read("Data.txt") + folder.read("Data8.txt");
    GameState changed = setupState();
    changed.cash = 1;
    EXPECT_EQ(
        saveIntoAReadOnlyFolder(folder.path(), changed),
        "Не удалось сохранить игру: папка «" + folder.path().string() + "» закрыта для записи.");
    EXPECT_EQ(before, folder.read("Data.txt") + folder.read("Data8.txt"));
}

TEST(StateFiles, SaveBlockedByOneTargetLeavesTheOldSet) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    const std::string before = folder.read("Data.txt");
    // A folder where Data5.txt's new file should go: that file cannot be written.
    std::filesystem::create_directory(folder.path() / "Data5.txt.new");
    GameState changed = setupState();
    changed.spare3 = 1;
    EXPECT_THROW(saveState(folder.path(), changed), StateFileError);
    EXPECT_EQ(before, folder.read("Data.txt"));
    // New files already written for earlier targets are removed when a later one cannot be
    // written.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data.txt.new"));
}

TEST(StateFiles, InterruptedSaveIsFinishedOrDroppedAtTheNextLoad) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    GameState changed = setupState();
    changed.spare3 = 1;
    TempFolder other;
    saveState(other.path(), changed);
    // New files beside the targets without a commit record: never committed, dropped.
    folder.write("Data.txt.new", other.read("Data.txt"));
    GameState loaded;
    loadState(folder.path(), loaded);
    // The old value 9700 stays, and the leftover ".new" file is deleted.
    EXPECT_EQ(loaded.spare3, 9700);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data.txt.new"));
    // With the commit record: the replacement is finished.
    folder.write("Data.txt.new", other.read("Data.txt"));
    // With Data.commit present, loading renames the ".new" file over its target and then deletes
    // the commit record.
    folder.write("Data.commit", "");
    loadState(folder.path(), loaded);
    EXPECT_EQ(loaded.spare3, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Data.commit"));
}

// A committed save whose new files did not all reach the disk whole is never rolled forward: while
// every target still holds the old set, the old set is kept and the leftovers go; once some
// targets hold the new set, nothing is touched and the damaged new file is reported.
TEST(StateFiles, CommittedSaveWithADamagedNewFileIsNotRolledForward) {
    TempFolder folder;
    saveState(folder.path(), setupState());
    GameState changed = setupState();
    changed.spare3 = 1;
    changed.cash = 5;
    TempFolder other;
    saveState(other.path(), changed);
    const std::vector<std::string> names{"Data.txt",  "Data1.txt", "Data2.txt",
                                         "Data3.txt", "Data4.txt", "Data5.txt",
                                         "Data6.txt", "Data7.txt", "Data8.txt"};
    for (const auto& name : names) {
        folder.write(name + ".new", other.read(name));
    }
    // Data4.txt.new is truncated to nothing, as if it never reached the disk whole.
    folder.write("Data4.txt.new", "");
    folder.write("Data.commit", "");
    GameState loaded;
    loadState(folder.path(), loaded);
    EXPECT_EQ(double(loaded.spare3), 9700);
    // Only ".txt" files remain, so every ".new" file and the commit record were deleted and the
    // old set was kept.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().extension(), ".txt") << entry.path();
    }

    // Data.txt .. Data2.txt replaced already; Data4.txt.new damaged since.
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first three targets already hold the new set; the other six are still waiting as
        // ".new" files.
        folder.write(i < 3 ? names[i] : names[i] + ".new", other.read(names[i]));
    }
    folder.write("Data4.txt.new", "0,0\r\n");
    folder.write("Data.commit", "");
    try {
        loadState(folder.path(), loaded);
        FAIL() << "loaded a mixed set";
    } catch (const StateFileError& error) {
        // The error names the damaged ".new" file, not its target.
        EXPECT_EQ(error.file(), folder.path() / "Data4.txt.new");
        EXPECT_NE(std::string(error.what()).find("в нём 2 значения вместо 20"), std::string::npos)
            << error.what();
    }
    // Nothing is cleaned up in this case: the commit record and the pending ".new" files are left
    // for inspection.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "Data.commit"));
    EXPECT_EQ(folder.read("Data4.txt.new"), "0,0\r\n");
    EXPECT_EQ(folder.read("Data5.txt.new"), other.read("Data5.txt"));
}

}  // namespace
}  // namespace vekselgrad
