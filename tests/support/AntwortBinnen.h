#pragma once
// A call that might block for ever (a reader on a pipe) or never end (a
// reader of a device), run in a child process so that a hang fails the test
// instead of stalling it.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>

namespace test_support {

// The child's answer to `work` (true or false) when it came within `grenze`;
// nothing when the child still ran then (it is killed) or died.
template <typename Work>
std::optional<bool> AntwortBinnen(Work work, std::chrono::milliseconds grenze) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(work() ? 1 : 0);
    }
    const auto ende = std::chrono::steady_clock::now() + grenze;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        ::usleep(5000);
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        return std::nullopt;
    }
    return WEXITSTATUS(status) == 1;
}

}  // namespace test_support
