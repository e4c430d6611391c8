#pragma once
// The machine-control program's side of the handshake as a thread of the
// test: it listens on the socket, records every challenge and answers
// rightly, wrongly, with 0 or never.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shell/handshake/QemHandshake.h"

class QemTestPeer {
public:
    enum class Antwort { Richtig, Falsch, Null, Nie };

    QemTestPeer(const std::string& path, Antwort antwort);
    ~QemTestPeer();
    QemTestPeer(const QemTestPeer&) = delete;
    QemTestPeer& operator=(const QemTestPeer&) = delete;

    bool Lauscht() const { return m_fd >= 0; }
    std::vector<uint16_t> Challenges() const;

private:
    void Laufe();
    void Bediene(int client);

    std::string m_path;
    Antwort m_antwort;
    int m_fd = -1;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<uint16_t> m_challenges;
    std::thread m_thread;
};
