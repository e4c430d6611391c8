#pragma once
// The job request mode's message "RequestMessage". On this system it is an
// owner-only local socket of that name in the user's private runtime
// folder: a request carries the path of a job request file (a 16-bit
// little-endian length, at most 255, then the bytes), which becomes a
// global atom in the second parameter of the frame's registered message;
// the 32-bit little-endian answer is the message result (the job's result
// code). Peers of another user are refused before they are read.

#include <memory>
#include <string>

#include "platform/core/Types.h"

class CWnd;
class QSocketNotifier;

constexpr const char* kAuftragsNachricht = "RequestMessage";
constexpr size_t kAuftragsMaxPfad = 255;

class CAuftragsServer {
public:
    CAuftragsServer() = default;
    ~CAuftragsServer();
    CAuftragsServer(const CAuftragsServer&) = delete;
    CAuftragsServer& operator=(const CAuftragsServer&) = delete;

    // Listens for the frame's message; false when the socket cannot open.
    bool Oeffne(CWnd* frame, UINT message);
    void Schliesse();
    bool IsOffen() const { return m_fd >= 0; }
    static std::string SocketPfad();

    // The client's side: the result code of a request, or -1 when no
    // program answers.
    static int Sende(const std::string& jobFile, int timeoutMs);

private:
    void Bediene();

    CWnd* m_pFrame = nullptr;
    UINT m_message = 0;
    int m_fd = -1;
    std::string m_pfad;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
