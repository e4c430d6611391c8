/*
 * Passes job requests from other processes to the frame as a window message and returns the
 * message result. Oeffne ties the listening socket to a Qt notifier, so Bediene runs from the
 * event loop and serves one connection per call. Sende is the blocking counterpart for the
 * requesting process and needs no server object.
 */
#include "app/AuftragsServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include "platform/ui/Atoms.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/dde/DDETransport.h"

CAuftragsServer::~CAuftragsServer() {
    Schliesse();
}

std::string CAuftragsServer::SocketPfad() {
    return DDEOrdner().empty() ? std::string() : DDEOrdner() + "/" + kAuftragsNachricht;
}

bool CAuftragsServer::Oeffne(CWnd* frame, UINT message) {
    Schliesse();
    m_pfad = SocketPfad();
    // Checked before listening, because Bediene uses the frame without testing it.
    if (frame == nullptr || message == 0 || m_pfad.empty()) {
        return false;
    }
    m_fd = dde::Lausche(m_pfad);
    if (m_fd < 0) {
        return false;
    }
    m_pFrame = frame;
    m_message = message;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Bediene(); });
    return true;
}

void CAuftragsServer::Schliesse() {
    // The notifier goes first so that it never watches a closed descriptor. The socket file is
    // removed just when this object was listening, which makes repeated calls harmless.
    m_notifier.reset();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_pfad.c_str());
    }
    m_pFrame = nullptr;
}

void CAuftragsServer::Bediene() {
    const int client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0) {
        return;
    }
    uint8_t laenge[2] = {};
    // The extra zero byte terminates a path of the full 255 bytes.
    char pfad[kAuftragsMaxPfad + 1] = {};
    size_t n = 0;
    const bool gelesen =
        dde::IstEigenerPeer(client) && dde::LeseGenau(client, laenge, 2, kDDEFrameZeitMs) &&
        (n = size_t(laenge[0]) | size_t(laenge[1]) << 8) <= kAuftragsMaxPfad && n > 0 &&
        dde::LeseGenau(client, reinterpret_cast<uint8_t*>(pfad), n, kDDEFrameZeitMs);
    // GlobalAddAtom reads up to the first NUL, so a path with one inside would be cut short; it is
    // dropped without an answer.
    if (gelesen && std::string(pfad, n).find('\0') == std::string::npos) {
        // One request at a time: the job may run a nested message loop.
        m_notifier->setEnabled(false);
        const ATOM atom = GlobalAddAtom(pfad);
        const LRESULT result = atom != 0 ? m_pFrame->SendMessage(m_message, 0, LPARAM(atom)) : 0;
        if (atom != 0) {
            GlobalDeleteAtom(atom);
        }
        // The nested loop may have called Schliesse, which leaves no notifier to switch on again.
        if (m_notifier) {
            m_notifier->setEnabled(true);
        }
        const uint32_t code = uint32_t(int32_t(result));
        const uint8_t antwort[4] = {uint8_t(code), uint8_t(code >> 8), uint8_t(code >> 16),
                                    uint8_t(code >> 24)};
        dde::SchreibeGanz(client, antwort, 4);
    }
    ::close(client);
}

int CAuftragsServer::Sende(const std::string& jobFile, int timeoutMs) {
    if (jobFile.empty() || jobFile.size() > kAuftragsMaxPfad) {
        return -1;
    }
    const int fd = dde::Verbinde(SocketPfad(), kDDEFrameZeitMs);
    if (fd < 0) {
        return -1;
    }
    std::vector<uint8_t> anfrage = {uint8_t(jobFile.size()), uint8_t(jobFile.size() >> 8)};
    anfrage.insert(anfrage.end(), jobFile.begin(), jobFile.end());
    uint8_t antwort[4] = {};
    // The answer is sent after the job's message returns, so timeoutMs has to cover the whole job,
    // not just the transfer.
    const bool ok = dde::SchreibeGanz(fd, anfrage.data(), anfrage.size()) &&
                    dde::LeseGenau(fd, antwort, 4, timeoutMs);
    ::close(fd);
    if (!ok) {
        return -1;
    }
    return int32_t(uint32_t(antwort[0]) | uint32_t(antwort[1]) << 8 | uint32_t(antwort[2]) << 16 |
                   uint32_t(antwort[3]) << 24);
}
