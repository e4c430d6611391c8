/*
 * Lets a starting copy of the program find a running one, bring it forward and hand it files.
 * CStartSperre serialises starts, CInstanzServer answers for the running copy's frame, and
 * FindeLaufendeInstanz asks each socket in the shared folder through Frage. Each connection
 * carries one request and at most one answer byte. The two sides share the socket name prefix, the
 * request letters and the time limit, so these have to change together.
 */
#include "app/EinzelInstanz.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include <QSocketNotifier>

#include "app/QuilletApp.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "shell/handshake/QemHandshake.h"

namespace {

constexpr char kFrage = 'Q';
constexpr char kAktiviere = 'A';
constexpr char kOeffne = 'O';

std::string SocketPraefix() {
    return std::string(kRahmenKlasse) + "-";
}

bool SetzeAdresse(sockaddr_un& address, const std::string& path) {
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    // The terminating NUL must fit as well. On Linux sun_path has 108 bytes, so a path of 107
    // passes and one of 108 is refused.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The peer runs under our own user (the folder is private already; this
// keeps a socket planted by anyone else from being trusted).
bool IstEigenerPeer(int fd) {
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
           credentials.uid == ::getuid();
}

bool WarteAuf(int fd, short events, int ms) {
    pollfd p{fd, events, 0};
    int r = 0;
    // A signal restarts the wait with the full time, so the total can exceed ms.
    do {
        r = ::poll(&p, 1, ms);
    } while (r < 0 && errno == EINTR);
    return r > 0 && (p.revents & events) != 0;
}

// Weg stands for no usable answer, whether the copy has ended, is too slow or belongs to another
// user. Verborgen means a copy did answer, but not with '1'.
enum class Antwort { Sichtbar, Verborgen, Weg };

// The request byte, and for kOeffne the name with its NUL.
Antwort Frage(const std::string& path, char request, const std::string& datei = std::string()) {
    sockaddr_un address{};
    if (!SetzeAdresse(address, path)) {
        return Antwort::Weg;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return Antwort::Weg;
    }
    Antwort antwort = Antwort::Weg;
    int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    if (r < 0 && errno == EINPROGRESS) {
        r = WarteAuf(fd, POLLOUT, kInstanzZeitlimitMs) ? 0 : -1;
    }
    std::string nachricht(1, request);
    if (request == kOeffne) {
        nachricht += datei;
        nachricht += '\0';
    }
    char reply = 0;
    // The peer is checked before anything is sent, so a file name never reaches another user's
    // process. Any failed step leaves Weg. The socket file is deleted when connect is refused or
    // finds no file; after a timeout it stays, because the copy may merely be busy.
    if (r == 0 && IstEigenerPeer(fd) &&
        ::send(fd, nachricht.data(), nachricht.size(), MSG_NOSIGNAL) == ssize_t(nachricht.size()) &&
        WarteAuf(fd, POLLIN, kInstanzZeitlimitMs) && ::recv(fd, &reply, 1, 0) == 1) {
        antwort = reply == '1' ? Antwort::Sichtbar : Antwort::Verborgen;
    } else if (r < 0 && (errno == ECONNREFUSED || errno == ENOENT)) {
        ::unlink(path.c_str());  // the copy that opened it has gone
    }
    ::close(fd);
    return antwort;
}

// The file name after an open request, up to its NUL; empty when it is
// longer than a name the open-file message takes or does not arrive in time.
std::string LeseDateiname(int client) {
    std::string name;
    char puffer[kMaxOpenFileName + 2];
    // A stream may deliver the name in pieces, so they are collected until the NUL arrives. The
    // time limit applies to each piece, not to the whole name.
    while (WarteAuf(client, POLLIN, kInstanzZeitlimitMs)) {
        const ssize_t n = ::recv(client, puffer, sizeof(puffer), 0);
        if (n <= 0) {
            break;
        }
        name.append(puffer, size_t(n));
        const size_t ende = name.find('\0');
        if (ende != std::string::npos) {
            name.resize(ende);
            return name.size() <= kMaxOpenFileName ? name : std::string();
        }
        if (name.size() > kMaxOpenFileName) {
            break;
        }
    }
    return std::string();
}

}  // namespace

CStartSperre::CStartSperre() {
    const std::string folder = QemSocketFolder();
    if (folder.empty()) {
        return;
    }
    const std::string path = folder + "/" + kStartSperreName + ".lock";
    // The file is left in place on release: if it were deleted, one process could lock the old
    // file while another locked a new one. O_CLOEXEC keeps a started child program from inheriting
    // the descriptor and with it the lock.
    m_fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        return;
    }
    int r = 0;
    do {
        r = ::flock(m_fd, LOCK_EX);
    } while (r < 0 && errno == EINTR);
    if (r < 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

CStartSperre::~CStartSperre() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

CInstanzServer::CInstanzServer() = default;

CInstanzServer::~CInstanzServer() {
    Schliesse();
}

bool CInstanzServer::Oeffne(CWnd* frame, long kennung) {
    Schliesse();
    const std::string folder = QemSocketFolder();
    if (folder.empty() || frame == nullptr) {
        return false;
    }
    // With process id 4711 the name ends in "-4711". FindeLaufendeInstanz builds the same name to
    // skip its own socket.
    m_pfad = folder + "/" + SocketPraefix() + std::to_string(kennung >= 0 ? kennung : long(::getpid()));
    sockaddr_un address{};
    if (!SetzeAdresse(address, m_pfad)) {
        return false;
    }
    ::unlink(m_pfad.c_str());
    // Any leftover file of this name is removed beforehand, since bind fails on an existing path.
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The mask makes the socket file owner-only from the moment bind creates it. It applies to the
    // whole process, so it is put back right after.
    const mode_t before = ::umask(0077);
    const bool bound = m_fd >= 0 &&
                       ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::listen(m_fd, 4) == 0;
    ::umask(before);
    if (!bound) {
        Schliesse();
        return false;
    }
    m_pFrame = frame;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Bediene(); });
    return true;
}

void CInstanzServer::Schliesse() {
    // The notifier must go before its descriptor is closed.
    m_notifier.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_pfad.c_str());
    }
    m_pFrame = nullptr;
}

void CInstanzServer::Bediene() {
    const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) {
        return;
    }
    char request = 0;
    // This runs in the event loop, so a silent client can hold up the window for the time limit.
    // An unknown request gets no answer; its sender sees the connection close and counts the copy
    // as gone.
    if (IstEigenerPeer(client) && WarteAuf(client, POLLIN, kInstanzZeitlimitMs) &&
        ::recv(client, &request, 1, 0) == 1 &&
        (request == kFrage || request == kAktiviere || request == kOeffne)) {
        const std::string datei = request == kOeffne ? LeseDateiname(client) : std::string();
        // An open request whose name is empty or too long is answered '0' even if the frame is
        // visible, and the frame is not brought forward.
        const bool visible = m_pFrame != nullptr && m_pFrame->IsWindowVisible() &&
                             (request != kOeffne || !datei.empty());
        if (visible && request != kFrage) {
            HoleRahmenNachVorn(*m_pFrame);
        }
        // Opened from the frame's message loop, after this answer.
        if (visible && request == kOeffne) {
            PostOpenFileMessage(m_pFrame, datei.c_str());
        }
        const char reply = visible ? '1' : '0';
        ::send(client, &reply, 1, MSG_NOSIGNAL);
    }
    ::close(client);
}

bool FindeLaufendeInstanz(bool activate, const std::vector<std::string>& dateien) {
    const std::string folder = QemSocketFolder();
    if (folder.empty()) {
        return false;
    }
    const std::string own = SocketPraefix() + std::to_string(::getpid());
    // Paths are gathered before any copy is asked, because Frage may delete socket files and that
    // would disturb a running directory listing.
    std::vector<std::string> sockets;
    std::error_code error;
    // With the error argument an unreadable folder gives an empty listing instead of an exception,
    // and the search ends with false.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(SocketPraefix(), 0) == 0 && name != own) {
            sockets.push_back(entry.path().string());
        }
    }
    for (const std::string& path : sockets) {
        if (!activate || dateien.empty()) {
            if (Frage(path, activate ? kAktiviere : kFrage) == Antwort::Sichtbar) {
                return true;
            }
            continue;
        }
        bool sichtbar = false;
        for (const std::string& datei : dateien) {
            // Frage stands on the left so that it runs for every file; with the operands swapped,
            // the first success would skip the rest. One accepted file is enough to count the copy
            // as visible, and no further copy is then asked.
            sichtbar = Frage(path, kOeffne, datei) == Antwort::Sichtbar || sichtbar;
        }
        if (sichtbar) {
            return true;
        }
    }
    return false;
}

void HoleRahmenNachVorn(CWnd& frame) {
    CWnd* popup = frame.GetLastActivePopup();
    if (popup != nullptr) {
        popup->SetForegroundWindow();
        popup->SetActiveWindow();
    }
    // Each state needs its own command: SW_RESTORE would shrink a maximised window, and SW_SHOW
    // would leave a minimised one minimised.
    if (frame.IsZoomed()) {
        frame.ShowWindow(SW_SHOWMAXIMIZED);
    } else if (frame.IsIconic()) {
        frame.ShowWindow(SW_RESTORE);
    } else {
        frame.ShowWindow(SW_SHOW);
    }
}
