#include "document/maschinendatei/MaschinenDatei.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Records are handed to the (unbuffered) file in chunks of this size.
constexpr size_t kPufferGroesse = 64 * 1024;
constexpr int kSatzGroesse = 4;
// Percent scale of the slope of a split move.
constexpr int kProzent = 100;

// Written into every header at 2032: the writing program, padded with zeros.
constexpr char kKennung[] = "Quillet";

void PutLe16(BYTE* p, int value) {
    p[0] = BYTE(value & 0xFF);
    p[1] = BYTE((value >> 8) & 0xFF);
}

void PutLe32(BYTE* p, DWORD value) {
    for (int i = 0; i < 4; ++i) {
        p[i] = BYTE((value >> (8 * i)) & 0xFF);
    }
}

// The share of the longer axis that the shorter one needs, rounded up to
// the next percent unless it is exactly 100 (0 for no share).
int Steigung(int kurz, int lang) {
    const int e = kurz * kProzent / lang;
    return (kurz == 0 || e == kProzent) ? e : e + 1;
}

int MitVorzeichen(int betrag, int vorbild) {
    return vorbild < 0 ? -betrag : betrag;
}

}  // namespace

CMaschinenDatei::CMaschinenDatei() {
    m_puffer.reserve(kPufferGroesse);
}

CMaschinenDatei::CMaschinenDatei(CFile& ziel) : m_pZiel(&ziel) {
    m_puffer.reserve(kPufferGroesse);
}

CMaschinenDatei::~CMaschinenDatei() {
    if (m_pZiel == nullptr) {
        m_eigeneDatei.Abort();
    }
}

bool CMaschinenDatei::Open(const char* pfad) {
    m_puffer.clear();
    m_nAnzahl = 0;
    return m_eigeneDatei.Open(pfad, CFile::modeCreate | CFile::modeWrite);
}

void CMaschinenDatei::Close() {
    Leere();
    if (m_pZiel == nullptr) {
        m_eigeneDatei.Close();
    }
}

void CMaschinenDatei::Abort() {
    m_puffer.clear();
    if (m_pZiel == nullptr) {
        m_eigeneDatei.Abort();
    }
}

void CMaschinenDatei::SetMaxSchritt(int n) {
    if (n < 1) {
        return;
    }
    m_nMaxSchritt = std::min(n, m_nSchrittGrenze);
}

BOOL CMaschinenDatei::SchreibeSatz(int dx, int dy, WORD flags) {
    const BYTE satz[kSatzGroesse] = {BYTE(int8_t(dx)), BYTE(int8_t(-dy)), BYTE(flags & 0xFF),
                                     BYTE(flags >> 8)};
    m_puffer.insert(m_puffer.end(), satz, satz + kSatzGroesse);
    ++m_nAnzahl;
    if (m_puffer.size() >= kPufferGroesse) {
        Leere();
    }
    return TRUE;
}

int CMaschinenDatei::SchreibeSchritt(int dx, int dy, WORD flags) {
    const int c = m_nMaxSchritt;
    int geschrieben = 0;
    for (;;) {
        const int a = std::abs(dx);
        const int b = std::abs(dy);
        if (c >= a && c >= b) {
            break;
        }
        int teilA = 0;
        int teilB = 0;
        if (a < b) {
            const int e = Steigung(a, b);
            teilB = std::min(b, c);
            teilA = teilB * e / kProzent;
            if (a - teilA < 0) {
                teilA = 0;
            }
        } else {
            const int e = Steigung(b, a);
            teilA = std::min(a, c);
            teilB = teilA * e / kProzent;
            if (b - teilB < 0) {
                teilB = 0;
            }
        }
        teilA = MitVorzeichen(teilA, dx);
        teilB = MitVorzeichen(teilB, dy);
        SchreibeSatz(teilA, teilB, kSatzSprung);
        ++geschrieben;
        dx -= teilA;
        dy -= teilB;
    }
    SchreibeSatz(dx, dy, flags);
    return geschrieben + 1;
}

CMaschinenDatei::Kopf CMaschinenDatei::BaueKopf(int minX, int minY, int maxX, int maxY) {
    Kopf kopf{};
    PutLe16(&kopf[kKopfBreite], maxX - minX);
    PutLe16(&kopf[kKopfHoehe], maxY - minY);
    PutLe16(&kopf[kKopfMinX], minX);
    PutLe16(&kopf[kKopfMinusMaxY], -maxY);
    kopf[81] = 127;
    // Fixed marks that the machines expect in every file.
    for (int i : {256, 257, 258, 264, 269, 274, 278, 280, 281, 284}) {
        kopf[i] = '?';
    }
    kopf[277] = ':';
    for (int i : {286, 288, 289, 290, 296, 309, 310, 312, 313, 316, 318}) {
        kopf[i] = '*';
    }
    for (int i : {292, 293, 294}) {
        kopf[i] = 21;
    }
    kopf[301] = 31;
    kopf[306] = 31;
    for (int i = 0; i < 16; ++i) {
        kopf[320 + i] = BYTE(i);
    }
    kopf[336] = 15;
    static_assert(sizeof(kKennung) <= kKennungLaenge);
    std::memcpy(&kopf[kKopfKennung], kKennung, sizeof(kKennung) - 1);
    return kopf;
}

void CMaschinenDatei::SchreibeKopf(Kopf& kopf) {
    Leere();
    PutLe32(&kopf[kKopfAnzahl], DWORD(m_nAnzahl));
    CFile& datei = Datei();
    datei.SeekToBegin();
    datei.Write(kopf.data(), UINT(kopf.size()));
    datei.SeekToEnd();
}

void CMaschinenDatei::Leere() {
    if (m_puffer.empty()) {
        return;
    }
    Datei().Write(m_puffer.data(), UINT(m_puffer.size()));
    m_puffer.clear();
}
