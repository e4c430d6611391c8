#include "shell/handshake/QemHandshake.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "platform/core/Profile.h"
#include "platform/ui/Atoms.h"

namespace {

constexpr size_t kNamensFeld = 16;
constexpr int kChallengeMax = 32767;

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::optional<uid_t> s_peerUidForTests;

void SchreibeU32(uint8_t* out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out[i] = uint8_t(v >> (8 * i));
    }
}

uint32_t LeseU32(const uint8_t* in) {
    return uint32_t(in[0]) | uint32_t(in[1]) << 8 | uint32_t(in[2]) << 16 | uint32_t(in[3]) << 24;
}

// A folder of ours, a real folder (no link), that no one else may enter.
bool IstPrivaterOrdner(const std::string& folder) {
    struct stat st {};
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

using Uhr = std::chrono::steady_clock;

int RestMs(Uhr::time_point ende) {
    const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now());
    return rest.count() > 0 ? int(rest.count()) : 0;
}

// Waits for the events until the deadline; false when they did not come.
bool Warte(int fd, short events, Uhr::time_point ende) {
    for (;;) {
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, RestMs(ende));
        if (n > 0) {
            return (p.revents & events) != 0;
        }
        if (n == 0 || errno != EINTR) {
            return false;
        }
    }
}

bool PeerIstUnserNutzer(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) {
        return false;
    }
    const uid_t uid = s_peerUidForTests.value_or(cred.uid);
    return uid == ::geteuid();
}

class Verbindung {
public:
    Verbindung() : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {}
    ~Verbindung() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    Verbindung(const Verbindung&) = delete;
    Verbindung& operator=(const Verbindung&) = delete;

    bool Verbinde(const std::string& path, Uhr::time_point ende) {
        sockaddr_un addr{};
        if (m_fd < 0 || path.empty() || path.size() >= sizeof addr.sun_path) {
            return false;
        }
        addr.sun_family = AF_UNIX;
        std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
        if (::connect(m_fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
            return true;
        }
        if (errno != EINPROGRESS && errno != EAGAIN) {
            return false;
        }
        int fehler = 0;
        socklen_t len = sizeof fehler;
        return Warte(m_fd, POLLOUT, ende) &&
               ::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &fehler, &len) == 0 && fehler == 0;
    }

    bool Sende(const uint8_t* data, size_t size, Uhr::time_point ende) {
        while (size > 0) {
            if (!Warte(m_fd, POLLOUT, ende)) {
                return false;
            }
            const ssize_t n = ::send(m_fd, data, size, MSG_NOSIGNAL);
            if (n < 0 && errno != EAGAIN && errno != EINTR) {
                return false;
            }
            if (n > 0) {
                data += n;
                size -= size_t(n);
            }
        }
        return true;
    }

    bool Empfange(uint8_t* data, size_t size, Uhr::time_point ende) {
        while (size > 0) {
            if (!Warte(m_fd, POLLIN, ende)) {
                return false;
            }
            const ssize_t n = ::recv(m_fd, data, size, 0);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                return false;
            }
            if (n > 0) {
                data += n;
                size -= size_t(n);
            }
        }
        return true;
    }

    int Fd() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

QemGewichte GetQemGewichte() {
    const std::string text = GetProfileString("Pelmark", "QemGewichte", "");
    QemGewichte g{};
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d %d %d %d %c", &g[0], &g[1], &g[2], &g[3], &rest) == 4) {
        return g;
    }
    return kQemGewichteVorgabe;
}

int32_t QemErwarteteAntwort(uint16_t challenge, const QemGewichte& gewichte) {
    // Wrapping 32-bit sum, as the message result carries it.
    uint32_t summe = 0;
    for (int i = 0; i < 4; ++i) {
        summe += uint32_t((challenge >> (4 * i)) & 0xF) * uint32_t(gewichte[size_t(i)]);
    }
    return int32_t(summe);
}

std::array<uint8_t, kQemAnfrageGroesse> QemAnfrage(uint16_t challenge) {
    std::array<uint8_t, kQemAnfrageGroesse> anfrage{};
    std::memcpy(anfrage.data(), kQemTestMessage, std::strlen(kQemTestMessage));
    SchreibeU32(anfrage.data() + kNamensFeld, challenge);
    SchreibeU32(anfrage.data() + kNamensFeld + 4, 0);
    return anfrage;
}

std::optional<uint16_t> QemLeseAnfrage(const uint8_t* data, size_t size) {
    if (data == nullptr || size != kQemAnfrageGroesse) {
        return std::nullopt;
    }
    const auto erwartet = QemAnfrage(0);
    const uint32_t wparam = LeseU32(data + kNamensFeld);
    if (std::memcmp(data, erwartet.data(), kNamensFeld) != 0 || wparam > 0xFFFF ||
        LeseU32(data + kNamensFeld + 4) != 0) {
        return std::nullopt;
    }
    return uint16_t(wparam);
}

std::string QemSocketFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && IstPrivaterOrdner(runtime)) {
        return runtime;
    }
    const char* tmp = std::getenv("TMPDIR");
    const std::string basis = tmp != nullptr && tmp[0] == '/' ? tmp : "/tmp";
    const std::string folder = basis + "/quillet-" + std::to_string(::geteuid());
    ::mkdir(folder.c_str(), S_IRWXU);
    // An existing folder counts only when it is ours and private.
    return IstPrivaterOrdner(folder) ? folder : std::string();
}

std::string QemSocketPath() {
    const std::string folder = QemSocketFolder();
    return folder.empty() ? folder : folder + "/" + kQemFensterklasse;
}

bool QemHandshake() {
    const auto ende = Uhr::now() + std::chrono::milliseconds(kQemZeitlimitMs);
    Verbindung verbindung;
    if (!verbindung.Verbinde(QemSocketPath(), ende)) {
        return false;
    }
    if (RegisterWindowMessage(kQemTestMessage) == 0 || !PeerIstUnserNutzer(verbindung.Fd())) {
        return false;
    }
    const uint16_t challenge = QemNaechsteChallenge();
    const auto anfrage = QemAnfrage(challenge);
    uint8_t antwort[kQemAntwortGroesse] = {};
    if (!verbindung.Sende(anfrage.data(), anfrage.size(), ende) ||
        !verbindung.Empfange(antwort, sizeof antwort, ende)) {
        return false;
    }
    return int32_t(LeseU32(antwort)) == QemErwarteteAntwort(challenge, GetQemGewichte());
}

uint16_t QemNaechsteChallenge() {
    return uint16_t(std::uniform_int_distribution<int>(0, kChallengeMax)(Generator()));
}

void ResetQemGenerator() {
    Generator().seed(std::random_device{}());
}

void SetQemPeerUidForTests(std::optional<uid_t> uid) {
    s_peerUidForTests = uid;
}
