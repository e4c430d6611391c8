#include "QemTestPeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace {

constexpr int kTakt = 10;  // ms between looks at the stop flag

}  // namespace

QemTestPeer::QemTestPeer(const std::string& path, Antwort antwort)
    : m_path(path), m_antwort(antwort) {
    ::unlink(path.c_str());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (m_fd < 0 || path.size() >= sizeof addr.sun_path ||
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_fd, 8) != 0) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
        return;
    }
    m_thread = std::thread([this] { Laufe(); });
}

QemTestPeer::~QemTestPeer() {
    m_stop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_path.c_str());
    }
}

std::vector<uint16_t> QemTestPeer::Challenges() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_challenges;
}

void QemTestPeer::Laufe() {
    while (!m_stop) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, kTakt) <= 0) {
            continue;
        }
        const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client >= 0) {
            Bediene(client);
            ::close(client);
        }
    }
}

void QemTestPeer::Bediene(int client) {
    uint8_t anfrage[kQemAnfrageGroesse];
    size_t gelesen = 0;
    while (gelesen < sizeof anfrage && !m_stop) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, kTakt) <= 0) {
            continue;
        }
        const ssize_t n = ::recv(client, anfrage + gelesen, sizeof anfrage - gelesen, 0);
        if (n <= 0) {
            return;
        }
        gelesen += size_t(n);
    }
    const auto challenge = QemLeseAnfrage(anfrage, gelesen);
    if (!challenge) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_challenges.push_back(*challenge);
    }
    int32_t antwort = QemErwarteteAntwort(*challenge, GetQemGewichte());
    switch (m_antwort) {
    case Antwort::Richtig:
        break;
    case Antwort::Falsch:
        antwort += 1;
        break;
    case Antwort::Null:
        antwort = 0;
        break;
    case Antwort::Nie:
        // Holds the connection until the caller gives up and closes it.
        while (!m_stop) {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, kTakt) > 0) {
                char c;
                if (::recv(client, &c, 1, 0) <= 0) {
                    return;
                }
            }
        }
        return;
    }
    uint8_t bytes[4];
    for (int i = 0; i < 4; ++i) {
        bytes[i] = uint8_t(uint32_t(antwort) >> (8 * i));
    }
    ::send(client, bytes, sizeof bytes, MSG_NOSIGNAL);
}
