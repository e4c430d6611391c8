// The two questions every user of a packed DIB asks: how long its colour
// table is, and where its rows begin. The header is taken as 40 bytes
// whatever its size field says.

#include "kalvo/Kalvo.h"
#include "kalvo/frame/KalvoApp.h"
#include "platform/gdi/DibSection.h"

namespace {

constexpr int kKopfGroesse = 40;
// A colour table longer than an 8-bit picture's is no table this library
// reads.
constexpr DWORD kMaxFarben = 256;

}  // namespace

int DIBAnzahlFarben(const BITMAPINFOHEADER* header) {
    KALVO_MODUL;
    if (header == nullptr || header->biClrUsed > kMaxFarben) {
        return 0;
    }
    if (header->biClrUsed != 0) {
        return int(header->biClrUsed);
    }
    // 16- and 32-bit pictures have masks or nothing, never a colour table.
    if (header->biBitCount > 8) {
        return 0;
    }
    return 1 << header->biBitCount;
}

void* DIBBits(const BITMAPINFOHEADER* header) {
    KALVO_MODUL;
    if (header == nullptr || header->biClrUsed > kMaxFarben) {
        return nullptr;
    }
    const auto* anfang = reinterpret_cast<const BYTE*>(header);
    return const_cast<BYTE*>(anfang + kKopfGroesse + 4 * DIBAnzahlFarben(header));
}
