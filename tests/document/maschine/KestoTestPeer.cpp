#include "KestoTestPeer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "document/maschine/LockedIniFile.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "document/maschine/TraceMessage.h"
#include "platform/core/Profile.h"

KestoTestPeer::KestoTestPeer(std::string iniPath, std::string ringFolder, Antwort antwort)
    : m_ini(std::move(iniPath)), m_ring(std::move(ringFolder)), m_antwort(antwort) {
    m_thread = std::thread([this] { Laufe(); });
}

KestoTestPeer::~KestoTestPeer() {
    m_stop = true;
    m_thread.join();
}

std::vector<std::string> KestoTestPeer::Anfragen(size_t count, int millis) const {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_anfragen.size() >= count || std::chrono::steady_clock::now() >= ende) {
                return m_anfragen;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void KestoTestPeer::Laufe() {
    while (!m_stop) {
        Bediene();
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
}

void KestoTestPeer::Bediene() {
    LockedIniFile lock(nullptr);
    if (!lock.TryLock(m_ini.c_str(), "peer", 0)) {
        return;
    }
    char anfrage[16] = {};
    GetPrivateProfileString(kMaschinenSektion, kMiRingEnq, "0", anfrage, sizeof anfrage, m_ini.c_str());
    if (m_letzte == anfrage) {
        return;
    }
    m_letzte = anfrage;
    {
        std::lock_guard guard(m_mutex);
        m_anfragen.push_back(anfrage);
    }
    if (m_antwort == Antwort::Nie) {
        return;
    }
    if (m_letzte == "1") {
        WritePrivateProfileString(kMaschinenSektion, kMiRingAck, "1", m_ini.c_str());
    } else if (m_letzte == "0") {
        WritePrivateProfileString(kMaschinenSektion, kMiRingAck, "0", m_ini.c_str());
    } else if (m_letzte == "2") {
        // The machine removes the slot it would read next.
        const int n = CRingbufVerwaltung::SlotCount(
            int(GetPrivateProfileInt(kMaschinenSektion, kMiRingBuf, 0, m_ini.c_str())));
        const int rn = int(GetPrivateProfileInt(kMaschinenSektion, kMiRingRn, -1, m_ini.c_str()));
        if (rn >= 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/ZAVI1_%02d.K00", rn);
            std::error_code error;
            std::filesystem::remove(m_ring + name, error);
            WritePrivateProfileString(kMaschinenSektion, kMiRingRn, std::to_string((rn + 1) % n).c_str(),
                                      m_ini.c_str());
        }
        WritePrivateProfileString(kMaschinenSektion, kMiRingAck, "0", m_ini.c_str());
    }
}

TracerTestEmpfaenger::TracerTestEmpfaenger(bool liest) : m_liest(liest) {
    const std::string path = TracerSocketPath();
    sockaddr_un addr{};
    if (path.empty() || path.size() >= sizeof addr.sun_path) {
        return;
    }
    ::unlink(path.c_str());
    m_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_fd, 8) != 0) {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
        return;
    }
    m_thread = std::thread([this] { Laufe(); });
}

TracerTestEmpfaenger::~TracerTestEmpfaenger() {
    m_stop = true;
    if (m_thread.joinable()) {
        m_thread.join();
    }
    for (int c : m_clients) {
        ::close(c);
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(TracerSocketPath().c_str());
    }
}

void TracerTestEmpfaenger::Laufe() {
    while (!m_stop) {
        std::vector<pollfd> fds{{m_fd, POLLIN, 0}};
        for (int c : m_clients) {
            fds.push_back({c, short(m_liest ? POLLIN : 0), 0});
        }
        if (::poll(fds.data(), fds.size(), 20) <= 0) {
            continue;
        }
        if ((fds[0].revents & POLLIN) != 0) {
            const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) {
                m_clients.push_back(c);
            }
        }
        for (size_t i = 1; i < fds.size(); ++i) {
            if ((fds[i].revents & POLLIN) == 0) {
                continue;
            }
            unsigned char paket[64];
            const ssize_t n = ::recv(fds[i].fd, paket, sizeof paket, 0);
            if (n <= 0) {
                continue;
            }
            if (auto stueck = TracerLesePaket(paket, size_t(n))) {
                std::lock_guard lock(m_mutex);
                m_stuecke.push_back(*stueck);
            }
        }
    }
}

std::vector<std::string> TracerTestEmpfaenger::Stuecke(size_t count, int millis) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
    for (;;) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stuecke.size() >= count || std::chrono::steady_clock::now() >= ende) {
                return m_stuecke;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

std::string TracerTestEmpfaenger::Text(size_t count, int millis) {
    std::string text;
    for (const std::string& s : Stuecke(count, millis)) {
        text += std::string(s.c_str());
    }
    return text;
}
