#include "platform/core/Prozess.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

bool StarteProgramm(const char* programm, const char* argument, const char* ordner) {
    if (programm == nullptr || *programm == '\0') {
        return false;
    }
    posix_spawn_file_actions_t aktionen;
    if (posix_spawn_file_actions_init(&aktionen) != 0) {
        return false;
    }
    if (ordner != nullptr && *ordner != '\0') {
        posix_spawn_file_actions_addchdir_np(&aktionen, ordner);
    }
    std::string datei = programm;
    std::string arg = argument != nullptr ? argument : "";
    char* argv[] = {datei.data(), arg.data(), nullptr};
    pid_t pid = 0;
    const int fehler = posix_spawn(&pid, programm, &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    return fehler == 0;
}
