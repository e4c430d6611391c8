#include "document/maschine/TraceMessage.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/Tick.h"
#include "shell/handshake/QemHandshake.h"

namespace {

constexpr size_t kTracerNamensFeld = 16;
constexpr size_t kTracerStueck = 4;
constexpr DWORD kTracerGnadeMs = 30;

std::optional<uid_t> s_tracerPeerUidForTests;

bool TracerIstUnserNutzer(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0 || len != sizeof cred) {
        return false;
    }
    return s_tracerPeerUidForTests.value_or(cred.uid) == ::geteuid();
}

// A connected socket to a tracer of ours, or -1 when none listens.
int TracerVerbinde() {
    const std::string path = TracerSocketPath();
    sockaddr_un addr{};
    if (path.empty() || path.size() >= sizeof addr.sun_path) {
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        !TracerIstUnserNutzer(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool TracerSende(int fd, const unsigned char* paket, size_t size, DWORD ende) {
    for (;;) {
        if (::send(fd, paket, size, MSG_DONTWAIT | MSG_NOSIGNAL) == ssize_t(size)) {
            return true;
        }
        const int rest = int(ende - GetTickCount());
        if ((errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) || rest <= 0) {
            return false;
        }
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, rest);
    }
}

std::string TracerFormatiere(const char* fmt, va_list args) {
    va_list probe;
    va_copy(probe, args);
    const int length = std::vsnprintf(nullptr, 0, fmt, probe);
    va_end(probe);
    if (length <= 0) {
        return {};
    }
    std::vector<char> buffer(size_t(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), size_t(length));
}

}  // namespace

std::string TracerSocketPath() {
    const std::string folder = QemSocketFolder();
    return folder.empty() ? std::string() : folder + "/" + kTracerFensterklasse;
}

std::optional<std::string> TracerLesePaket(const unsigned char* data, size_t size) {
    if (data == nullptr || size != kTracerPaketGroesse) {
        return std::nullopt;
    }
    char name[kTracerNamensFeld + 1] = {};
    std::memcpy(name, data, kTracerNamensFeld);
    if (std::strcmp(name, kTracerMessage) != 0) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(data) + kTracerNamensFeld + 4, kTracerStueck);
}

void SetTracerPeerUidForTests(std::optional<uid_t> uid) {
    s_tracerPeerUidForTests = uid;
}

void TraceMessage(const char* fmt, ...) {
    if (fmt == nullptr) {
        return;
    }
    va_list args;
    va_start(args, fmt);
    const std::string text = TracerFormatiere(fmt, args);
    va_end(args);
    if (text.empty()) {
        return;
    }
    const int fd = TracerVerbinde();
    if (fd < 0) {
        return;
    }
    // A tracer that reads slowly gets a short grace; one that does not read
    // at all costs each text this much at most.
    const DWORD ende = GetTickCount() + kTracerGnadeMs;
    for (size_t offset = 0; offset < text.size(); offset += kTracerStueck) {
        unsigned char paket[kTracerPaketGroesse] = {};
        std::memcpy(paket, kTracerMessage, std::strlen(kTracerMessage));
        // wParam stays 0; lParam carries the next piece, the terminator after the last.
        const size_t n = std::min(kTracerStueck, text.size() - offset);
        std::memcpy(paket + kTracerNamensFeld + 4, text.data() + offset, n);
        if (!TracerSende(fd, paket, sizeof paket, ende)) {
            break;  // a full or vanished tracer misses the rest
        }
    }
    ::close(fd);
}
