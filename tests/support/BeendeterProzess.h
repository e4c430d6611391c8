#pragma once
// A process id that no process has: a child that has exited and been waited
// for. Tests of the clean-up of killed writers' temporary files name their
// writer with it.

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

inline pid_t BeendeterProzess() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return pid;
}

}  // namespace test_support
