#pragma once
// Whether the machine-control program runs beside us: a handshake on every
// call, never cached. Its main window (class "QemHauptFensterklasse") is,
// on this system, an owner-only local socket of that name in the user's
// runtime folder; the message "WM_QEMTEST" is a request on it carrying a
// random challenge, answered by the weighted sum of the challenge's four
// 4-bit digits.
//
// Request, 24 bytes little-endian: the message name NUL-padded to 16
// bytes, the challenge as a 32-bit wParam, a 32-bit lParam of 0. Answer:
// the 32-bit message result.

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

constexpr const char* kQemFensterklasse = "QemHauptFensterklasse";
constexpr const char* kQemTestMessage = "WM_QEMTEST";
constexpr size_t kQemAnfrageGroesse = 24;
constexpr size_t kQemAntwortGroesse = 4;
// The main frame asks on every move: a hung peer must not freeze us.
constexpr int kQemZeitlimitMs = 300;

// The four digit weights shared with the machine-control program, from
// bits 0-3 up: the profile's "Pelmark"/"QemGewichte" (four numbers), the
// default when it does not hold four.
using QemGewichte = std::array<int32_t, 4>;
constexpr QemGewichte kQemGewichteVorgabe = {3, 7, 11, 13};
QemGewichte GetQemGewichte();

int32_t QemErwarteteAntwort(uint16_t challenge, const QemGewichte& gewichte);

std::array<uint8_t, kQemAnfrageGroesse> QemAnfrage(uint16_t challenge);
// The challenge of a request, or nothing for one that is not "WM_QEMTEST"
// with lParam 0.
std::optional<uint16_t> QemLeseAnfrage(const uint8_t* data, size_t size);

// The folder of the socket: XDG_RUNTIME_DIR when it is an absolute path of a
// folder of ours that no one else may enter, else a private folder of ours
// in the temporary folder (made with owner-only access). Empty when neither
// can be had.
std::string QemSocketFolder();
std::string QemSocketPath();

// True when the machine-control program answers the challenge rightly
// within the time limit. False when no program listens, the peer runs
// under another user, the message has no number, or the answer is wrong,
// late or missing.
bool QemHandshake();

// The handshake's own generator of challenges (0 to 32767), seeded from
// the system's random source; the C run time's generator stays untouched.
uint16_t QemNaechsteChallenge();
// A freshly seeded generator (tests).
void ResetQemGenerator();
// Tests: the user the peer's credentials name (nothing: the real one).
void SetQemPeerUidForTests(std::optional<uid_t> uid);
