// The real program started as a child process of a test: its own process
// group, its output in a log file, killed whole when the test ends first.

#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ProgrammUmgebung.h"

extern char** environ;

namespace progtest {

// How often a wait looks again.
constexpr int kAbfrageMs = 100;

// Waits (without running this process's event loop) until the condition
// holds or the time is up.
inline bool Warte(const std::function<bool()>& bedingung, int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!bedingung()) {
        if (std::chrono::steady_clock::now() > ende) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kAbfrageMs));
    }
    return true;
}

// The program as a child process in a process group of its own, which is
// killed whole when the test ends before the program did.
class Programmlauf {
public:
    ~Programmlauf() {
        if (m_pid > 0 && !m_status) {
            ::kill(-m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // Starts the program in its folder with this process's environment and
    // the given changes; its output goes to the log file.
    bool Starte(const std::string& programm, const std::string& ordner,
                const std::map<std::string, std::string>& umgebung, const std::string& log) {
        std::vector<std::string> eintraege;
        for (char** e = environ; *e != nullptr; ++e) {
            const std::string eintrag(*e);
            if (umgebung.count(eintrag.substr(0, eintrag.find('='))) == 0) {
                eintraege.push_back(eintrag);
            }
        }
        for (const auto& [name, wert] : umgebung) {
            eintraege.push_back(name + "=" + wert);
        }
        std::vector<char*> envp;
        for (std::string& eintrag : eintraege) {
            envp.push_back(eintrag.data());
        }
        envp.push_back(nullptr);
        std::string pfad = programm;
        char* argv[] = {pfad.data(), nullptr};
        m_log = log;
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            return false;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only async-signal-safe calls until the program runs; it dies
            // with the test rather than outliving it.
            ::setpgid(0, 0);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::chdir(ordner.c_str()) != 0 || ::dup2(fd, 1) < 0 || ::dup2(fd, 2) < 0) {
                ::_exit(126);
            }
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        ::close(fd);
        if (m_pid > 0) {
            ::setpgid(m_pid, m_pid);
        }
        return m_pid > 0;
    }

    pid_t GetPid() const { return m_pid; }
    bool Laeuft() {
        Pruefe();
        return m_pid > 0 && !m_status;
    }
    // The exit code once the program ended within the time (128 + the
    // signal when one ended it).
    std::optional<int> WarteAufEnde(int ms) {
        Warte([this] { return !Laeuft(); }, ms);
        return m_status;
    }
    std::string Ausgabe() const { return LeseDatei(m_log); }

private:
    void Pruefe() {
        int status = 0;
        if (m_pid > 0 && !m_status && ::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }

    pid_t m_pid = -1;
    std::optional<int> m_status;
    std::string m_log;
};

}  // namespace progtest
