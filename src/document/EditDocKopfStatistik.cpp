// The header statistics a design file and a machine file carry: stops,
// used needles, the machine flags of the commands used, and the extents.

#include <algorithm>
#include <cstdint>

#include "document/EditDoc.h"
#include "document/KopfBytes.h"
#include "model/stichdaten/DatenArray.h"

namespace {

constexpr int kKopfGMinX = 6;
constexpr int kKopfGMinY = 8;
constexpr int kKopfGMaxX = 10;
constexpr int kKopfGMaxY = 12;
constexpr int kKopfGStartnadel = 36;
constexpr int kKopfKlStops = 0;
constexpr int kKopfKlNadeln1 = 4;    // needles 1-16, one bit each
constexpr int kKopfKlNadeln17 = 694; // needles 17-24
constexpr int kKopfKlNadeln25 = 776; // needles 25-104
constexpr int kNadelnMaske = 104;
constexpr int kTextFunktion = 1;     // group 16
// The parameter from which function 11 counts as its long form.
constexpr int kFunktion11Lang = 16;

// One command code and the place of its bit, as byte offset and bit number within KopfMa.
struct Flagge {
    int code;
    int byte;
    int bit;
};

// Group-1 codes and the KopfMa bit each sets; function 11 apart.
constexpr Flagge kFlaggen[] = {
    {5, 0, 0},   {5, 0, 1},   {3, 0, 2},   {133, 0, 3}, {130, 0, 4}, {7, 0, 5},
    {9, 0, 6},   {10, 0, 7},  {4, 1, 1},   {128, 1, 2}, {135, 1, 3}, {131, 1, 4},
    {12, 1, 5},  {136, 1, 6}, {129, 1, 7}, {132, 2, 0}, {141, 2, 7}, {140, 3, 0},
    {142, 3, 1}, {143, 3, 2}, {138, 3, 5}, {15, 4, 1},  {16, 4, 2},  {32, 4, 4},
    {33, 4, 4},  {34, 4, 4},
};
// Codes that set byte 4 bit 5 wherever they stand, the leading header too.
constexpr int kSammelCodes[] = {129, 130, 131, 132, 133, 135, 136, 137, 138, 140, 141, 142, 143};
constexpr int kSammelByte = 4;
constexpr int kSammelBit = 5;
constexpr int kTextByte = 2;
constexpr int kTextBit = 6;

void SetzeBit(BYTE* block, int byte, int bit) {
    block[byte] = BYTE(block[byte] | (1 << bit));
}

// Needle 10 sets bit 1 of byte 5, needle 18 bit 1 of byte 694, needle 30 bit 5 of byte 776.
// Numbers outside 1 to 104 have no bit and are dropped, which keeps the write inside the three
// ranges.
void SetzeNadel(BYTE* kopfKl, int nadel) {
    if (nadel < 1 || nadel > kNadelnMaske) {
        return;
    }
    if (nadel <= 16) {
        SetzeBit(kopfKl, kKopfKlNadeln1 + (nadel - 1) / 8, (nadel - 1) % 8);
    } else if (nadel <= 24) {
        SetzeBit(kopfKl, kKopfKlNadeln17, nadel - 17);
    } else {
        SetzeBit(kopfKl, kKopfKlNadeln25 + (nadel - 25) / 8, (nadel - 25) % 8);
    }
}

void SetzeFunktionsFlaggen(BYTE* kopfMa, const StichDaten& satz, bool imKopf) {
    const int code = satz.GetFunktion();
    if (std::find(std::begin(kSammelCodes), std::end(kSammelCodes), code) != std::end(kSammelCodes)) {
        SetzeBit(kopfMa, kSammelByte, kSammelBit);
    }
    // Records of the leading header count for the collective bit only; the bits of the single
    // commands come from the design proper.
    if (imKopf) {
        return;
    }
    if (satz.GetFunktion16() == kTextFunktion) {
        SetzeBit(kopfMa, kTextByte, kTextBit);
        SetzeBit(kopfMa, kSammelByte, kSammelBit);
    }
    if (code == 11) {
        if (satz.GetParameter() < kFunktion11Lang) {
            SetzeBit(kopfMa, 1, 0);
        } else {
            SetzeBit(kopfMa, 4, 3);
        }
    }
    // The search runs on after a match because a code may stand in the table more than once: 5
    // sets bits 0 and 1 of byte 0.
    for (const Flagge& f : kFlaggen) {
        if (f.code == code) {
            SetzeBit(kopfMa, f.byte, f.bit);
        }
    }
}

}  // namespace

// The flags and needle bits are cleared first, since the passes below only ever set bits and old
// ones would survive.
void CEdit_Doc::AktualisiereKopfStatistik(const CDatenArray& daten) {
    m_KopfMa.fill(0);
    BYTE* kl = m_KopfKl.data();
    SchreibeKopfU16(kl, kKopfKlNadeln1, 0);
    kl[kKopfKlNadeln17] = 0;
    std::fill_n(kl + kKopfKlNadeln25, (kNadelnMaske - 24) / 8, BYTE(0));

    const int n = daten.GetSize();
    // Without a record that ends the header, erster stays 0 and the whole array is treated as the
    // design.
    int erster = 0;
    for (int i = 0; i < n; ++i) {
        if (daten.GetAt(i).IsKopfEnde()) {
            erster = i + 1;
            break;
        }
    }
    for (int i = 0; i < erster; ++i) {
        SetzeFunktionsFlaggen(m_KopfMa.data(), daten.GetAt(i), true);
    }

    int stops = 0;
    int nadel = m_KopfG[kKopfGStartnadel] != 0 ? m_KopfG[kKopfGStartnadel] : 1;
    // Wide sums: a long run of moves may pass the range of int.
    int64_t x = 0, y = 0, minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = erster; i < n; ++i) {
        const StichDaten satz = daten.GetAt(i);
        // The extents start at 0, so the starting point always lies inside them. A needle is
        // recorded only here, when a stitch is made with it; one that is selected but never
        // stitches does not count.
        if (satz.IsStich()) {
            const StichVektor v(satz);
            x += v.dx;
            y += v.dy;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            SetzeNadel(kl, nadel);
            continue;
        }
        // Records behind the end command add nothing to the stops, flags or extents.
        if (satz.GetFunktion() == kFunktionEnde) {
            break;
        }
        if (satz.GetFunktion() == kFunktionStop) {
            ++stops;
        }
        if (satz.IsNadelwechsel()) {
            nadel = satz.GetParameter();
        }
        SetzeFunktionsFlaggen(m_KopfMa.data(), satz, false);
    }
    SchreibeKopfU16(kl, kKopfKlStops, stops);
    // The header fields have 16 bits: 40000 is capped at 32767 instead of wrapping to a negative
    // value, and -5 is stored as 0xFFFB.
    auto kappe = [](int64_t wert) {
        return int(std::clamp<int64_t>(wert, -32768, 32767)) & 0xFFFF;
    };
    SchreibeKopfU16(m_KopfG.data(), kKopfGMinX, kappe(minX));
    SchreibeKopfU16(m_KopfG.data(), kKopfGMinY, kappe(minY));
    SchreibeKopfU16(m_KopfG.data(), kKopfGMaxX, kappe(maxX));
    SchreibeKopfU16(m_KopfG.data(), kKopfGMaxY, kappe(maxY));
}
