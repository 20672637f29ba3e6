// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

// A second process that repeats one step (a save, say) as fast as it can until the test kills
// it, so that the kill falls at a random moment of the step.
namespace vekselgrad::robustness {

class KillableProcess {
  public:
    explicit KillableProcess(const std::function<void()>& step) : pid_(::fork()) {
        if (pid_ != 0) {
            return;
        }
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        try {
            for (;;) {
                step();
            }
        } catch (...) {
            ::_exit(1);
        }
    }
    KillableProcess(const KillableProcess&) = delete;
    KillableProcess& operator=(const KillableProcess&) = delete;
    ~KillableProcess() { kill(); }

    // True when the process was still at work (not ended by a failure of its own).
    bool kill() {
        if (pid_ <= 0) {
            return false;
        }
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

  private:
    pid_t pid_;
};

// How long to let the process work before a kill: up to twice the time one round of its step
// takes here, measured once in this process, so that the kills spread over whole saves however
// slow the disk, the build (sanitizers) or the machine's load make them.
inline std::chrono::microseconds killWindow(const std::function<void()>& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto round = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    return 2 * round + std::chrono::microseconds(1000);
}

// Kills a process that repeats `step` at random moments (drawn from `seed`), up to `kills` times
// or until `timeLimit` is over or a check has failed, and calls `afterKill` with the kill's
// number after each kill. Returns how many kills were made.
inline int killAtRandomMoments(const std::function<void()>& step, unsigned seed, int kills,
                               std::chrono::seconds timeLimit,
                               const std::function<void(int)>& afterKill) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<long> moment(0, killWindow(step).count());
    const auto end = std::chrono::steady_clock::now() + timeLimit;
    int made = 0;
    for (; made < kills && std::chrono::steady_clock::now() < end &&
           !::testing::Test::HasFatalFailure();
         ++made) {
        KillableProcess process(step);
        std::this_thread::sleep_for(std::chrono::microseconds(moment(rng)));
        if (!process.kill()) {
            ADD_FAILURE() << "the process failed on its own";
            return made;
        }
        afterKill(made);
    }
    return made;
}

}  // namespace vekselgrad::robustness
