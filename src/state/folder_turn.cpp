// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Vekselgrad developers
#include "state/folder_turn.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace vekselgrad {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds lookAgain{1};

// A waiting program says so with a shared lock on one byte of the folder, on a descriptor of
// the folder that the lock then belongs to. Systems without such locks (the browser's) have
// programs wait in the queue only.
#ifdef F_OFD_SETLK
constexpr off_t waitingByte = 1;

struct flock waitingMark(short type) {
    struct flock mark {};
    mark.l_type = type;
    mark.l_whence = SEEK_SET;
    mark.l_start = waitingByte;
    mark.l_len = 1;
    return mark;
}

void sayWaiting(int descriptor, bool waiting) {
    struct flock mark = waitingMark(waiting ? F_RDLCK : F_UNLCK);
    ::fcntl(descriptor, F_OFD_SETLK, &mark);
}

bool anotherWaits(int descriptor) {
    struct flock mark = waitingMark(F_WRLCK);
    return ::fcntl(descriptor, F_OFD_GETLK, &mark) == 0 && mark.l_type != F_UNLCK;
}
#else
void sayWaiting(int, bool) {}
bool anotherWaits(int) {
    return false;
}
#endif

// Waits in the system's queue for the lock: 0 once it is taken, else the system's error. A signal
// that interrupts the wait does not end it.
int lockWaiting(int descriptor) {
    for (;;) {
        if (::flock(descriptor, LOCK_EX) == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return errno;
        }
    }
}

// A wait in the system's queue of programs waiting for the folder, on a thread of its own so
// that it can be given up: the lock passes to this program as soon as the holder lets go. The
// thread waits on its own copy of the descriptor; the lock it gets belongs to the descriptor
// both share. Should the program stop waiting first and close its descriptor, the thread lets
// the lock go as soon as it has it.
class QueuedWait {
  public:
    static TurnOutcome lockWithin(int descriptor, Clock::time_point deadline) {
        const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
        if (own < 0) {
            return TurnOutcome::unsupported;
        }
        auto shared = std::make_shared<QueuedWait>();
        try {
            std::thread([shared, own] { shared->waitForLock(own); }).detach();
        } catch (const std::system_error&) {
            // No thread to wait on: the folder stays the other program's for now.
            ::close(own);
            return TurnOutcome::busy;
        }
        std::unique_lock<std::mutex> guard(shared->mutex_);
        if (!shared->answered_.wait_until(guard, deadline, [&] { return shared->done_; })) {
            return TurnOutcome::busy;
        }
        return shared->error_ == 0 ? TurnOutcome::locked : TurnOutcome::unsupported;
    }

  private:
    void waitForLock(int own) {
        const int error = lockWaiting(own);
        ::close(own);
        const std::lock_guard<std::mutex> guard(mutex_);
        done_ = true;
        error_ = error;
        answered_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable answered_;
    bool done_ = false;
    int error_ = 0;
};

// Lets the programs already waiting go first: until none says it waits, or the wait is over.
bool waitedForOthers(int descriptor, Clock::time_point deadline) {
    while (anotherWaits(descriptor)) {
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(lookAgain);
    }
    return true;
}

// 0 when the lock is taken at once, else the system's error: EWOULDBLOCK while another program
// holds it. A lock that does not wait is never interrupted by a signal.
int lockAtOnce(int descriptor) {
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
}

}  // namespace

TurnOutcome lockInTurn(int descriptor, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    if (!waitedForOthers(descriptor, deadline)) {
        return TurnOutcome::busy;
    }
    const int error = lockAtOnce(descriptor);
    if (error == 0) {
        return TurnOutcome::locked;
    }
    if (error != EWOULDBLOCK) {
        return TurnOutcome::unsupported;
    }
    sayWaiting(descriptor, true);
    const TurnOutcome outcome = QueuedWait::lockWithin(descriptor, deadline);
    sayWaiting(descriptor, false);
    return outcome;
}

}  // namespace vekselgrad
