#pragma once

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace vekselgrad::robustness
