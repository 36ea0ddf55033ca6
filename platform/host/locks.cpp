#include "platform/host/locks.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/time.h>

#include <cerrno>

namespace host {
namespace {

// The host's wait for a lock has no time limit, so a timer breaks it. The timer repeats, because
// its signal may come just before the wait begins.
class Alarm {
public:
    Alarm() {
        struct sigaction action = {};
        action.sa_handler = [](int) {};
        sigaction(SIGALRM, &action, &old_action_);

        const itimerval repeating = {.it_interval = period, .it_value = period};
        setitimer(ITIMER_REAL, &repeating, &old_timer_);
    }

    ~Alarm() {
        setitimer(ITIMER_REAL, &old_timer_, nullptr);
        sigaction(SIGALRM, &old_action_, nullptr);
    }

private:
    static constexpr timeval period = {.tv_sec = 0, .tv_usec = 100'000};

    struct sigaction old_action_;
    itimerval old_timer_;
};

short lock_type(LockKind kind) {
    if (kind == LockKind::none) return F_UNLCK;
    return kind == LockKind::shared ? F_RDLCK : F_WRLCK;
}

struct flock request_for(std::int64_t offset, std::int64_t length, LockKind kind) {
    struct flock request = {};
    request.l_type = lock_type(kind);
    request.l_whence = SEEK_SET;
    request.l_start = offset;
    request.l_len = length;
    return request;
}

bool wait_for_lock(int descriptor, const struct flock& request,
                   std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const Alarm alarm;
    while (std::chrono::steady_clock::now() < deadline) {
        if (fcntl(descriptor, F_OFD_SETLKW, &request) == 0) return true;
        if (errno != EINTR) return false;
    }
    errno = EAGAIN;
    return false;
}

}  // namespace

bool set_lock(int descriptor, std::int64_t offset, std::int64_t length, LockKind kind,
              std::chrono::milliseconds patience) {
    const struct flock request = request_for(offset, length, kind);
    if (fcntl(descriptor, F_OFD_SETLK, &request) == 0) return true;
    if (errno == EACCES) errno = EAGAIN;  // either may mean a conflict
    return errno == EAGAIN && patience.count() > 0 && wait_for_lock(descriptor, request, patience);
}

bool is_locked_exclusively(int descriptor, std::int64_t offset, std::int64_t length) {
    struct flock request = request_for(offset, length, LockKind::shared);
    return fcntl(descriptor, F_OFD_GETLK, &request) == 0 && request.l_type != F_UNLCK;
}

}  // namespace host
