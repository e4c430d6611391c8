#pragma once
// The tracer: texts about unusually long lock holds and machine-link errors
// go to a tracer program of the same user if one runs. Its window (class
// "VuqTracer") is, on this system, an owner-only local packet socket of that
// name in the handshake's folder (QemSocketFolder); the message
// "VuqTracerMSG" is one packet per four characters of the text.
//
// Packet, 24 bytes little-endian: the message name NUL-padded to 16 bytes,
// wParam 0 as 32 bits, lParam as 32 bits holding the next four bytes of the
// text (the last packet carries the final one to four characters, then the
// terminating zero and zero bytes).
//
// The sender hardly waits: a tracer that does not keep up gets 30 ms per
// text, then misses the rest; one of another user gets nothing.
#include <sys/types.h>

#include <optional>
#include <string>

constexpr const char* kTracerFensterklasse = "VuqTracer";
constexpr const char* kTracerMessage = "VuqTracerMSG";
constexpr size_t kTracerPaketGroesse = 24;

// printf rules; the text may be of any length.
void TraceMessage(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

std::string TracerSocketPath();
// The four text bytes of a tracer packet, or nothing for a packet that is
// not "VuqTracerMSG" (the tracer's reader, and tests).
std::optional<std::string> TracerLesePaket(const unsigned char* data, size_t size);
// Tests: the user the tracer's credentials name (nothing: the real one).
void SetTracerPeerUidForTests(std::optional<uid_t> uid);
