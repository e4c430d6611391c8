#include "shell/automation/DirUpdateNotifier.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/ui/Wnd.h"
#include "shell/handshake/QemHandshake.h"

namespace {

int s_dirUpdateFd = -1;
int s_dirUpdateUsers = 0;
std::string s_dirUpdatePath;
constexpr size_t kDirUpdateMaxComputer = 300;

CString& DirUpdateComputer() {
    static CString name;
    return name;
}

std::string DirUpdatePrefix() {
    return std::string(kDirUpdateSlot) + "-";
}

bool DirUpdateAddress(sockaddr_un& address, const std::string& path) {
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool DirUpdateSendTo(const std::string& path, const char* data, size_t size) {
    sockaddr_un address{};
    if (s_dirUpdateFd < 0 || !DirUpdateAddress(address, path)) {
        return false;
    }
    return ::sendto(s_dirUpdateFd, data, size, MSG_DONTWAIT | MSG_NOSIGNAL,
                    reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == ssize_t(size);
}

// Opens this instance's slot; false when it cannot be made.
bool DirUpdateOpen() {
    const std::string folder = QemSocketFolder();
    if (folder.empty()) {
        return false;
    }
    const std::string path = folder + "/" + DirUpdatePrefix() + std::to_string(::getpid());
    sockaddr_un address{};
    if (!DirUpdateAddress(address, path)) {
        return false;
    }
    ::unlink(path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const mode_t before = ::umask(0077);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::umask(before);
    if (!bound) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    s_dirUpdateFd = fd;
    s_dirUpdatePath = path;
    char host[kDirUpdateMaxComputer + 1] = {};
    if (::gethostname(host, kDirUpdateMaxComputer) == 0) {
        DirUpdateComputer() = host;
    }
    return true;
}

void DirUpdateClose() {
    if (s_dirUpdateFd >= 0) {
        ::close(s_dirUpdateFd);
        s_dirUpdateFd = -1;
        ::unlink(s_dirUpdatePath.c_str());
        s_dirUpdatePath.clear();
    }
}

// The next waiting message: its bytes (empty: none), or false on failure.
// A message above the notice size is taken off the slot and refused.
bool DirUpdateReceive(std::string& message, bool& refused) {
    message.clear();
    refused = false;
    char buffer[kDirUpdateSlotGroesse + 1];
    const ssize_t r = ::recv(s_dirUpdateFd, buffer, sizeof(buffer), MSG_DONTWAIT | MSG_TRUNC);
    if (r < 0) {
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
    if (size_t(r) > kDirUpdateMaxNachricht) {
        refused = true;
        return true;
    }
    // Parsed within its length, up to its zero.
    message.assign(buffer, size_t(r));
    const size_t zero = message.find('\0');
    if (zero != std::string::npos) {
        message.resize(zero);
    }
    return true;
}

}  // namespace

CDirUpdateNotifier::~CDirUpdateNotifier() {
    Stop();
}

const CString& CDirUpdateNotifier::GetComputerName() {
    return DirUpdateComputer();
}

std::string CDirUpdateNotifier::GetSlotPath() {
    return s_dirUpdatePath;
}

BOOL CDirUpdateNotifier::Start(CWnd* window, int notificationId) {
    if (s_dirUpdateFd < 0 && !DirUpdateOpen()) {
        return FALSE;
    }
    ++s_dirUpdateUsers;
    m_pWnd = window;
    m_nNotificationId = notificationId;
    if (m_nTimerId == 0) {
        m_nTimerId =
            window != nullptr ? window->SetTimer(UINT_PTR(notificationId), kDirUpdateTimerMs) : 0;
        if (m_nTimerId == 0) {
            return FALSE;
        }
    }
    m_bArmed = 1;
    return TRUE;
}

void CDirUpdateNotifier::Stop() {
    if (m_nTimerId != 0 && m_pWnd != nullptr && m_pWnd->m_hWnd != nullptr) {
        m_pWnd->KillTimer(m_nTimerId);
    }
    const bool started = m_nTimerId != 0 || m_pWnd != nullptr;
    m_nTimerId = 0;
    m_pWnd = nullptr;
    if (started && s_dirUpdateUsers > 0 && --s_dirUpdateUsers == 0) {
        DirUpdateClose();
    }
}

CString CDirUpdateNotifier::BuildMessage(const char* computer, const char* share,
                                         const char* folder, WORD value) {
    CString message;
    message.Format("%s UpdateDir %s:%s:%x", computer, share, folder, unsigned(value));
    return message;
}

BOOL CDirUpdateNotifier::SendUpdate(int drive, const char* folder, WORD value) {
    if (s_dirUpdateFd < 0) {
        return FALSE;
    }
    CString share;
    if (!GetDriveShareName(drive, share)) {
        share.Empty();
    }
    const CString message =
        BuildMessage(DirUpdateComputer(), share, folder != nullptr ? folder : "", value);
    // With its zero it must fit the receivers' buffer.
    const size_t size = size_t(message.GetLength()) + 1;
    if (size > kDirUpdateMaxNachricht) {
        return FALSE;
    }
    const std::string folderPath = QemSocketFolder();
    std::error_code error;
    bool sent = false;
    for (const auto& entry : std::filesystem::directory_iterator(folderPath, error)) {
        if (entry.path().filename().string().rfind(DirUpdatePrefix(), 0) == 0) {
            sent = DirUpdateSendTo(entry.path().string(), message, size) || sent;
        }
    }
    return sent ? TRUE : FALSE;
}

BOOL CDirUpdateNotifier::GetUpdate(int drive, CString* folder, WORD* value) const {
    CString share;
    if (!GetDriveShareName(drive, share) || share.IsEmpty() ||
        share.CompareNoCase(m_strShare) != 0) {
        return FALSE;
    }
    if (folder != nullptr) {
        *folder = m_strFolder;
    }
    if (value != nullptr) {
        *value = m_wValue;
    }
    return TRUE;
}

BOOL CDirUpdateNotifier::ReadText(CString& text) {
    if (s_dirUpdateFd < 0) {
        return FALSE;
    }
    std::string message;
    bool refused = false;
    if (!DirUpdateReceive(message, refused)) {
        return FALSE;
    }
    if (!message.empty()) {
        text = message.c_str();
    }
    return TRUE;
}

bool CDirUpdateNotifier::Parse(const CString& message) {
    const int at = message.Find(" UpdateDir ");
    if (at < 1) {
        return false;
    }
    if (message.Left(at).CompareNoCase(DirUpdateComputer()) == 0) {
        return false;  // our own notice
    }
    const CString rest = message.Mid(at + int(std::strlen(" UpdateDir ")));
    const int first = rest.Find(':');
    const int last = rest.ReverseFind(':');
    m_strShare = first >= 0 ? rest.Left(first) : rest;
    m_strFolder.Empty();
    m_wValue = 0;
    if (first >= 1 && last != 0 && last != first + 1) {
        if (last > first + 1) {
            m_strFolder = rest.Mid(first + 1, last - first - 1);
        }
        m_wValue = WORD(std::strtoul(rest.Mid(last + 1), nullptr, 16));
    }
    return true;
}

void CDirUpdateNotifier::Poll(UINT timerId) {
    if (m_bArmed == 0 || s_dirUpdateFd < 0 ||
        (timerId != m_nTimerId && timerId != 0 && timerId != kDirUpdateSofort)) {
        return;
    }
    std::string first;
    bool refused = false;
    // Messages too long for the notice buffer are dropped unread.
    do {
        if (!DirUpdateReceive(first, refused)) {
            return;
        }
    } while (refused);
    if (first.empty()) {
        return;
    }
    const bool notice = Parse(first.c_str());
    // Copies of the first are dropped; the first that differs goes back to
    // this instance's own slot for a later poll.
    for (;;) {
        std::string next;
        if (!DirUpdateReceive(next, refused)) {
            break;
        }
        if (refused) {
            continue;
        }
        if (next.empty()) {
            break;
        }
        if (CString(next.c_str()).CompareNoCase(first.c_str()) != 0) {
            DirUpdateSendTo(s_dirUpdatePath, next.c_str(), next.size() + 1);
            break;
        }
    }
    if (notice && m_pWnd != nullptr) {
        m_bArmed = 0;
        if (timerId == kDirUpdateSofort) {
            m_pWnd->SendMessage(UINT(m_nNotificationId), 0, 0);
        } else {
            m_pWnd->PostMessage(UINT(m_nNotificationId), 0, 0);
        }
    }
}

BOOL GetDriveShareName(int drive, CString& name) {
    name.Empty();
    if (drive <= 0) {
        return FALSE;
    }
    // No drive is a network connection or a shared root here.
    return FindShareName("", name, 99);
}

BOOL FindShareName(const char*, CString& shareName, int) {
    shareName.Empty();
    return FALSE;
}

int GetWindowsFamily() {
    return 1;
}

BOOL IsDriveShared(int drive) {
    CString name;
    return drive > 0 && GetDriveShareName(drive, name);
}
