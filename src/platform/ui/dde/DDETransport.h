#pragma once
// The wire of our DDE stand-in. This system has no DDE management library:
// a server's instance is an owner-only local socket named after its service
// in the user's private runtime folder, and every DDE transaction is one
// frame on a connection, answered by one frame. A connection is one
// conversation.
//
// Frame, little-endian: magic "QDDE", transaction type (u16), clipboard
// format (u16), topic length (u16), item length (u16), data length (u32),
// then the topic, item and data bytes. Names are at most kDDEMaxName bytes,
// data at most kDDEMaxData; a frame beyond either is refused whole. The
// answer frame carries the result in the format field's place widened to
// 32 bits: magic "QDDA", result (u32), data length (u32), data. Advise data
// comes unasked as a request-shaped frame of type XTYP_ADVDATA.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Types.h"

// Transaction types (the DDE management library's numbers).
constexpr UINT XTYP_ADVDATA = 0x4010;
constexpr UINT XTYP_ADVREQ = 0x2022;
constexpr UINT XTYP_ADVSTART = 0x1030;
constexpr UINT XTYP_ADVSTOP = 0x8040;
constexpr UINT XTYP_EXECUTE = 0x4050;
constexpr UINT XTYP_CONNECT = 0x1062;
constexpr UINT XTYP_CONNECT_CONFIRM = 0x8072;
constexpr UINT XTYP_POKE = 0x4090;
constexpr UINT XTYP_REQUEST = 0x20B0;
constexpr UINT XTYP_DISCONNECT = 0x80C2;
constexpr UINT XTYP_WILDCONNECT = 0x20E2;
constexpr UINT DDE_FACK = 0x8000;

constexpr size_t kDDEMaxName = 255;
constexpr size_t kDDEMaxData = 64 * 1024;
constexpr size_t kDDEKopfGroesse = 16;
constexpr size_t kDDEAntwortKopf = 12;
// A peer that stops in the middle of a frame is dropped after this long.
constexpr int kDDEFrameZeitMs = 2000;

struct DDETransaktion {
    UINT typ = 0;
    UINT format = 0;
    std::string topic;
    std::string item;
    std::vector<uint8_t> daten;
};

struct DDEAntwort {
    uint32_t ergebnis = 0;
    std::vector<uint8_t> daten;
};

std::vector<uint8_t> DDESchreibeTransaktion(const DDETransaktion& t);
std::vector<uint8_t> DDESchreibeAntwort(const DDEAntwort& a);
// The data length a transaction header announces, or nothing for a header
// that is not ours or announces more than the bounds allow.
std::optional<size_t> DDERestlaenge(const uint8_t* kopf, size_t size);
// A whole frame (header and the announced rest); nothing for a frame that
// is malformed or whose size differs from what its header announces.
std::optional<DDETransaktion> DDELeseTransaktion(const uint8_t* data, size_t size);
std::optional<size_t> DDEAntwortRestlaenge(const uint8_t* kopf, size_t size);
std::optional<DDEAntwort> DDELeseAntwort(const uint8_t* data, size_t size);

// CF_TEXT data as a text: read within its length, up to its first zero.
std::string DDETextAusDaten(const uint8_t* data, size_t size);

// Whether a service name can name a socket: letters, digits, '_', '-',
// '.', not starting with '.', at most 64 characters.
bool DDEIstDienstname(const std::string& name);
// The socket of a service in the runtime folder; empty without a folder or
// for a name that is not a service name.
std::string DDEDienstPfad(const std::string& service);
// The runtime folder the sockets lie in (set by the application; tests).
void DDESetzeOrdner(const std::string& folder);
const std::string& DDEOrdner();

// Socket helpers shared by the server and its clients.
namespace dde {
// Whether the peer of a connected socket runs under our own user.
bool IstEigenerPeer(int fd);
// Tests: the user the peer's credentials name (nothing: the real one).
void SetPeerUidForTests(std::optional<unsigned> uid);
// Reads exactly n bytes within the time limit.
bool LeseGenau(int fd, uint8_t* out, size_t n, int ms);
bool SchreibeGanz(int fd, const uint8_t* data, size_t n);
// A connected socket to a path, or -1.
int Verbinde(const std::string& path, int ms);
// A listening owner-only socket at a path (an old one removed), or -1.
int Lausche(const std::string& path);
}  // namespace dde
