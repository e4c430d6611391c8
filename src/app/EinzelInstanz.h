#pragma once
// One copy of the program at a time. The named mutex "Ved_Azuruvu8Rurudir"
// is, on this system, an exclusive lock on a file of that name in the
// user's private runtime folder (the handshake's socket folder); the
// search for a top-level window of the frame's class asks every running
// copy over an owner-only local socket that its main frame opens there,
// named after the class and the copy's process id.
//
// Requests and answers are one byte: 'Q' asks whether the frame is visible,
// 'A' asks the same and, when it is, brings it forward (its last active
// popup activated; maximised stays maximised, minimised is restored, else
// shown). The answer is '1' (visible) or '0'. 'O' with a file name after
// it (code page 1252, NUL-terminated, at most 259 bytes) does what 'A' does
// and, when the frame is visible, posts the open-file message for the name
// to it, so that a second start's file opens in the running copy.

#include <memory>
#include <string>
#include <vector>

class CWnd;
class QSocketNotifier;

constexpr const char* kStartSperreName = "Ved_Azuruvu8Rurudir";
constexpr const char* kRahmenKlasse = "Ved_Azuruvu8Rurudir";
// A copy that does not answer within this time counts as gone. The copy
// answers from its event loop, which a long step or a loaded machine can
// keep busy for a few seconds; one that answers late is still running, and
// a second copy must not start beside it.
constexpr int kInstanzZeitlimitMs = 5000;

// The start lock, held from construction (waiting without limit) until
// destruction. Without a runtime folder or a lock file nothing is held.
class CStartSperre {
public:
    CStartSperre();
    ~CStartSperre();
    CStartSperre(const CStartSperre&) = delete;
    CStartSperre& operator=(const CStartSperre&) = delete;
    bool IsGehalten() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// The running copy's side: answers the requests about its frame.
class CInstanzServer {
public:
    CInstanzServer();
    ~CInstanzServer();
    CInstanzServer(const CInstanzServer&) = delete;
    CInstanzServer& operator=(const CInstanzServer&) = delete;

    // Listens for the frame; false when the socket cannot be opened. The
    // socket is named after the copy (its process id; tests name others).
    bool Oeffne(CWnd* frame, long kennung = -1);
    void Schliesse();
    bool IsOffen() const { return m_fd >= 0; }
    const std::string& GetPfad() const { return m_pfad; }

private:
    void Bediene();

    CWnd* m_pFrame = nullptr;
    int m_fd = -1;
    std::string m_pfad;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Whether another copy's frame is visible; with activate it is brought
// forward, and the files named (if any) are handed to it to open. Sockets of
// copies that have gone are removed.
bool FindeLaufendeInstanz(bool activate, const std::vector<std::string>& dateien = {});

// Brings a visible frame forward as the running copy does for 'A'.
void HoleRahmenNachVorn(CWnd& frame);
