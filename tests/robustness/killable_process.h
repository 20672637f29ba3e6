#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>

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

}  // namespace vekselgrad::robustness
