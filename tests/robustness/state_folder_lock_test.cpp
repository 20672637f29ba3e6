// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/state_folder_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "actions/trading_buttons.h"
#include "state_folder.h"

namespace vekselgrad::robustness {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Another program on the same state folder: a process that takes the folder's lock, tells the
// test so, and keeps it for `holdFor` (or until it is killed).
class OtherProgram {
  public:
    OtherProgram(const std::filesystem::path& folder, std::chrono::milliseconds holdFor) {
        int ready[2];
        if (::pipe(ready) != 0) {
            throw std::runtime_error("no pipe");
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::close(ready[0]);
            const StateFolderLock lock(folder);
            const char byte = 1;
            (void)!::write(ready[1], &byte, 1);
            std::this_thread::sleep_for(holdFor);
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte = 0;
        (void)!::read(ready[0], &byte, 1);
        ::close(ready[0]);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    ~OtherProgram() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }

  private:
    pid_t pid_ = -1;
};

// Whether a program other than this one could take the folder's lock now: a descriptor of its
// own on the folder stands for that program.
bool anotherProgramCouldLock(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool could = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return could;
}

// The descriptors this program has open: a lock that lets go of the folder closes its own.
std::size_t openDescriptors() {
    const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(fds, std::filesystem::directory_iterator()));
}

class StateFolderLockTest : public testing::Test {
  protected:
    TempFolder folder;
    const GameState state = newGameState(3, 21);

    void SetUp() override { saveState(folder.path(), state); }
};

TEST_F(StateFolderLockTest, BusyFolderIsReportedAfterTheWaitAndNothingIsWritten) {
    const NineFiles before = nineFiles(folder);
    const std::size_t descriptors = openDescriptors();
    {
        OtherProgram other(folder.path(), 60s);
        GameState changed = state;
        changed.cash = 1;
        GameState loaded;
        for (const auto& action :
             {std::function<void()>([&] { saveState(folder.path(), changed); }),
              std::function<void()>([&] { loadState(folder.path(), loaded); })}) {
            const auto start = Clock::now();
            try {
                action();
                FAIL() << "the busy folder was not reported";
            } catch (const StateFileError& error) {
                EXPECT_EQ(error.file(), folder.path());
                EXPECT_NE(std::string(error.what()).find("занята"), std::string::npos)
                    << error.what();
            }
            const auto waited = Clock::now() - start;
            EXPECT_GE(waited, stateFolderWait - 50ms);
            EXPECT_LT(waited, stateFolderWait + 2s);
        }
    }
    EXPECT_EQ(nineFiles(folder), before);
    EXPECT_EQ(entriesOf(folder.path()), justTheNine());
    // A wait given up stays in the system's queue until the other program lets go; then it
    // lets the lock go and closes its descriptor too.
    for (int look = 0; look < 200 && openDescriptors() != descriptors; ++look) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(openDescriptors(), descriptors);
    EXPECT_TRUE(anotherProgramCouldLock(folder.path()));
}

TEST_F(StateFolderLockTest, ClickWaitsWhileTheOtherProgramFinishes) {
    testing_ports::FakeWindow window;
    GameRandom random(3);
    Ports ports = testing_ports::portsOf(window, random, ',');
    const auto start = Clock::now();
    {
        OtherProgram other(folder.path(), 300ms);
        skipClick(folder.store(), ports);
    }
    EXPECT_GE(Clock::now() - start, 250ms);
    GameState loaded;
    loadState(folder.path(), loaded);
    EXPECT_EQ(loaded.firmOnOffer, 2);
}

TEST_F(StateFolderLockTest, KilledHolderLeavesTheFolderFree) {
    { OtherProgram other(folder.path(), 60s); }
    EXPECT_TRUE(anotherProgramCouldLock(folder.path()));
}

TEST_F(StateFolderLockTest, LocksOfOneProgramNestWithoutWaiting) {
    const std::size_t descriptors = openDescriptors();
    const auto start = Clock::now();
    {
        const StateFolderLock outer(folder.path());
        {
            const StateFolderLock inner(folder.path() / "." / "");
            GameState loaded;
            loadState(folder.path(), loaded);
            saveState(folder.path(), loaded);
        }
        EXPECT_FALSE(anotherProgramCouldLock(folder.path())) << "the inner lock let go";
    }
    EXPECT_LT(Clock::now() - start, 1s);
    EXPECT_TRUE(anotherProgramCouldLock(folder.path()));
    EXPECT_EQ(openDescriptors(), descriptors);
}

// A window that checks, at the click's question, that no other program could take the folder.
class CheckingWindow : public testing_ports::FakeWindow {
  public:
    std::filesystem::path folder;
    int lockedAtQuestion = 0;

    std::optional<std::string> inputBoxOrCancel(std::string_view body,
                                                std::string_view caption) override {
        if (!anotherProgramCouldLock(folder)) {
            ++lockedAtQuestion;
        }
        return FakeWindow::inputBoxOrCancel(body, caption);
    }
};

TEST_F(StateFolderLockTest, WholeClickHoldsTheFolderAndLetsGoAtItsEnd) {
    CheckingWindow window;
    window.folder = folder.path();
    window.answers = {"5"};
    GameRandom random(9);
    Ports ports = testing_ports::portsOf(window, random, ',');
    buyClick(folder.store(), ports);
    EXPECT_EQ(window.lockedAtQuestion, 1);
    EXPECT_TRUE(anotherProgramCouldLock(folder.path()));
}

// A program that plays `clicks` clicks' worth of file work on the folder as fast as it can: the
// folder's lock held over a load and a save, as a click holds it. It ends with the number of
// clicks refused as busy.
pid_t playingProgram(const std::filesystem::path& folder, int clicks) {
    const pid_t pid = ::fork();
    if (pid != 0) {
        return pid;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    int refused = 0;
    for (int i = 0; i < clicks; ++i) {
        try {
            const StateFolderLock lock(folder);
            GameState state;
            loadState(folder, state);
            state.cash = double(state.cash) + 1;
            saveState(folder, state);
        } catch (const StateFileError&) {
            ++refused;
        }
    }
    ::_exit(refused > 100 ? 100 : refused);
}

TEST_F(StateFolderLockTest, TwoProgramsPlayingAtOnceAreNeverRefused) {
    constexpr int clicksEach = 150;
    const pid_t first = playingProgram(folder.path(), clicksEach);
    const pid_t second = playingProgram(folder.path(), clicksEach);
    int refused = 0;
    for (const pid_t pid : {first, second}) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        refused += WEXITSTATUS(status);
    }
    EXPECT_EQ(refused, 0);
    GameState loaded;
    loadState(folder.path(), loaded);
    EXPECT_EQ(double(loaded.cash), double(state.cash) + 2 * clicksEach) << "a click was lost";
}

TEST_F(StateFolderLockTest, MissingFolderIsReportedByTheFileItNeeded) {
    GameState loaded;
    try {
        loadState(folder.path() / "missing", loaded);
        FAIL();
    } catch (const StateFileError& error) {
        EXPECT_EQ(error.file(), folder.path() / "missing" / "Data.txt");
    }
}

}  // namespace
}  // namespace vekselgrad::robustness
