/*
 * Encodes transactions and answers as byte frames, decodes them again, and opens and drives the
 * local sockets that carry them. The rest-length functions let a receiver read a header first,
 * learn how many bytes follow, and then pass header and rest together to the matching parser,
 * which checks the header again. Sockets made here are non-blocking, so reads and writes wait with
 * poll. Two process-wide settings are shared: the folder, which must be set before a service has a
 * path, and an optional override of the peer's user id.
 */
#include "platform/ui/dde/DDETransport.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace {

constexpr char kDDETransportMagic[4] = {'Q', 'D', 'D', 'E'};
constexpr char kDDETransportAntwortMagic[4] = {'Q', 'D', 'D', 'A'};

std::string& DDETransportOrdner() {
    static std::string folder;
    return folder;
}

std::optional<unsigned>& DDETransportPeerUid() {
    static std::optional<unsigned> uid;
    return uid;
}

void DDETransportPut16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void DDETransportPut32(std::vector<uint8_t>& out, uint32_t v) {
    DDETransportPut16(out, v & 0xFFFF);
    DDETransportPut16(out, v >> 16);
}

uint32_t DDETransportGet16(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8;
}

uint32_t DDETransportGet32(const uint8_t* p) {
    return DDETransportGet16(p) | DDETransportGet16(p + 2) << 16;
}

// The path must leave room for its terminating zero, hence >= and the copy of size() + 1 bytes. An
// empty or overlong path is refused rather than cut, since a cut path would name another socket.
bool DDETransportAdresse(sockaddr_un& address, const std::string& path) {
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool DDETransportWarte(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int r = 0;
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    // A time-out, a poll error, or an error or hang-up reported without the wanted event all count
    // as not ready.
    return r > 0 && (p.revents & events) != 0;
}

}  // namespace

// Each length is clamped once and used both in the header and for the copy, so the two agree and
// the frame passes the bounds in DDERestlaenge. A 300-byte topic is cut to 255 bytes. Topic
// "System", item "Topics" and no data give 16 + 6 + 6 = 28 bytes.
std::vector<uint8_t> DDESchreibeTransaktion(const DDETransaktion& t) {
    std::vector<uint8_t> out(kDDETransportMagic, kDDETransportMagic + 4);
    const size_t topic = std::min(t.topic.size(), kDDEMaxName);
    const size_t item = std::min(t.item.size(), kDDEMaxName);
    const size_t data = std::min(t.daten.size(), kDDEMaxData);
    DDETransportPut16(out, t.typ);
    DDETransportPut16(out, t.format);
    DDETransportPut16(out, uint32_t(topic));
    DDETransportPut16(out, uint32_t(item));
    DDETransportPut32(out, uint32_t(data));
    out.insert(out.end(), t.topic.begin(), t.topic.begin() + long(topic));
    out.insert(out.end(), t.item.begin(), t.item.begin() + long(item));
    out.insert(out.end(), t.daten.begin(), t.daten.begin() + long(data));
    return out;
}

std::vector<uint8_t> DDESchreibeAntwort(const DDEAntwort& a) {
    std::vector<uint8_t> out(kDDETransportAntwortMagic, kDDETransportAntwortMagic + 4);
    const size_t data = std::min(a.daten.size(), kDDEMaxData);
    DDETransportPut32(out, a.ergebnis);
    DDETransportPut32(out, uint32_t(data));
    out.insert(out.end(), a.daten.begin(), a.daten.begin() + long(data));
    return out;
}

// Needs only the header, so a receiver can size its buffer before the rest arrives. The sum is at
// most 255 + 255 + 65536 = 66046, which bounds what a peer can make it allocate.
std::optional<size_t> DDERestlaenge(const uint8_t* kopf, size_t size) {
    if (kopf == nullptr || size < kDDEKopfGroesse ||
        std::memcmp(kopf, kDDETransportMagic, 4) != 0) {
        return std::nullopt;
    }
    const size_t topic = DDETransportGet16(kopf + 8);
    const size_t item = DDETransportGet16(kopf + 10);
    const size_t data = DDETransportGet32(kopf + 12);
    if (topic > kDDEMaxName || item > kDDEMaxName || data > kDDEMaxData) {
        return std::nullopt;
    }
    return topic + item + data;
}

std::optional<DDETransaktion> DDELeseTransaktion(const uint8_t* data, size_t size) {
    const std::optional<size_t> rest = DDERestlaenge(data, size);
    // The exact match refuses short frames and trailing bytes alike, and it keeps the unchecked
    // pointer arithmetic below inside the buffer.
    if (!rest || size != kDDEKopfGroesse + *rest) {
        return std::nullopt;
    }
    DDETransaktion t;
    t.typ = DDETransportGet16(data + 4);
    t.format = DDETransportGet16(data + 6);
    const size_t topic = DDETransportGet16(data + 8);
    const size_t item = DDETransportGet16(data + 10);
    const uint8_t* p = data + kDDEKopfGroesse;
    t.topic.assign(reinterpret_cast<const char*>(p), topic);
    t.item.assign(reinterpret_cast<const char*>(p + topic), item);
    t.daten.assign(p + topic + item, data + size);
    return t;
}

std::optional<size_t> DDEAntwortRestlaenge(const uint8_t* kopf, size_t size) {
    if (kopf == nullptr || size < kDDEAntwortKopf ||
        std::memcmp(kopf, kDDETransportAntwortMagic, 4) != 0) {
        return std::nullopt;
    }
    // The length follows the 4-byte magic and the 4-byte result.
    const size_t data = DDETransportGet32(kopf + 8);
    if (data > kDDEMaxData) {
        return std::nullopt;
    }
    return data;
}

std::optional<DDEAntwort> DDELeseAntwort(const uint8_t* data, size_t size) {
    const std::optional<size_t> rest = DDEAntwortRestlaenge(data, size);
    if (!rest || size != kDDEAntwortKopf + *rest) {
        return std::nullopt;
    }
    DDEAntwort a;
    a.ergebnis = DDETransportGet32(data + 4);
    a.daten.assign(data + kDDEAntwortKopf, data + size);
    return a;
}

// The six bytes "abc", zero, "xy" give "abc"; without a zero all size bytes are taken.
std::string DDETextAusDaten(const uint8_t* data, size_t size) {
    if (data == nullptr) {
        return {};
    }
    const void* zero = std::memchr(data, 0, size);
    const size_t length = zero != nullptr ? size_t(static_cast<const uint8_t*>(zero) - data) : size;
    return std::string(reinterpret_cast<const char*>(data), length);
}

// Refusing '/' keeps the name a single path component. The plain ASCII comparisons make the
// outcome independent of the locale.
bool DDEIstDienstname(const std::string& name) {
    if (name.empty() || name.size() > 64 || name[0] == '.') {
        return false;
    }
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

void DDESetzeOrdner(const std::string& folder) {
    DDETransportOrdner() = folder;
}

const std::string& DDEOrdner() {
    return DDETransportOrdner();
}

// Folder "/run/x" and service "Foo" give "/run/x/DDE-Foo". The total length is not checked here;
// DDETransportAdresse refuses a path that does not fit.
std::string DDEDienstPfad(const std::string& service) {
    if (DDEOrdner().empty() || !DDEIstDienstname(service)) {
        return {};
    }
    return DDEOrdner() + "/DDE-" + service;
}

namespace dde {

void SetPeerUidForTests(std::optional<unsigned> uid) {
    DDETransportPeerUid() = uid;
}

bool IstEigenerPeer(int fd) {
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    // Credentials that cannot be read count as a foreign peer.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0 ||
        length != sizeof(credentials)) {
        return false;
    }
    const unsigned uid = DDETransportPeerUid() ? *DDETransportPeerUid() : unsigned(credentials.uid);
    return uid == unsigned(::getuid());
}

// The deadline is fixed once, so a peer sending byte by byte cannot prolong it. Zero bytes succeed
// at once. After a failure, bytes already received are gone from the stream and out may be partly
// filled, so the connection is no longer at a frame boundary.
bool LeseGenau(int fd, uint8_t* out, size_t n, int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    size_t done = 0;
    while (done < n) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              ende - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0 || !DDETransportWarte(fd, POLLIN, int(left))) {
            return false;
        }
        const ssize_t r = ::recv(fd, out + done, n - done, 0);
        if (r < 0 && (errno == EINTR || errno == EAGAIN)) {
            continue;
        }
        // Zero means the peer closed the connection before n bytes came.
        if (r <= 0) {
            return false;
        }
        done += size_t(r);
    }
    return true;
}

// MSG_NOSIGNAL turns a vanished peer into an error return instead of a SIGPIPE that would end the
// process. The time limit applies to each wait for buffer space, not to the whole write.
bool SchreibeGanz(int fd, const uint8_t* data, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t r = ::send(fd, data + done, n - done, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR) {
            continue;
        }
        if (r < 0 && errno == EAGAIN) {
            if (!DDETransportWarte(fd, POLLOUT, kDDEFrameZeitMs)) {
                return false;
            }
            continue;
        }
        if (r <= 0) {
            return false;
        }
        done += size_t(r);
    }
    return true;
}

// The caller owns the returned descriptor and must close it; failure paths close it here.
int Verbinde(const std::string& path, int ms) {
    sockaddr_un address{};
    if (!DDETransportAdresse(address, path)) {
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return -1;
    }
    int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    // A pending connect becomes writable when it ends, even when it failed, so SO_ERROR has to
    // tell the two apart.
    if (r < 0 && errno == EINPROGRESS) {
        int fehler = 0;
        socklen_t len = sizeof(fehler);
        r = DDETransportWarte(fd, POLLOUT, ms) &&
                    ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &fehler, &len) == 0 && fehler == 0
                ? 0
                : -1;
    }
    // The peer is checked before the descriptor is handed out, so nothing is sent to another
    // user's socket.
    if (r != 0 || !IstEigenerPeer(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// bind fails on an existing path, so a leftover socket file has to go first. The caller owns the
// descriptor.
int Lausche(const std::string& path) {
    sockaddr_un address{};
    if (!DDETransportAdresse(address, path)) {
        return -1;
    }
    ::unlink(path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // bind creates the socket file under the umask; 0077 strips group and other rights from the
    // moment it exists, which a later chmod would not. The mask belongs to the whole process, so
    // it is put back straight after.
    const mode_t before = ::umask(0077);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
        ::listen(fd, 8) == 0;
    ::umask(before);
    if (!bound) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

}  // namespace dde
