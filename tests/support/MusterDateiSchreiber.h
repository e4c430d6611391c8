#pragma once
// A small writer of layout-1 design files for the display library's tests
// and benchmarks: the stitch records, an archive section whose header
// section goes through the shared header-section writer, and the trailer.
// What follows the header section in a real design (the document's own
// records) is stood in for by `rest`, which readers carry byte for byte.

#include <cstdint>
#include <string>
#include <vector>

#include "common/kopfabschnitt/DateiPruefsumme.h"
#include "common/kopfabschnitt/KopfAbschnitt.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"

namespace muster_datei {

using Bytes = std::vector<BYTE>;

struct Satz {
    uint16_t w0 = 0;
    uint16_t w1 = 0;
};

inline Satz Stich(int dx, int dy) {
    return Satz{uint16_t(dx & 0x7FFF), uint16_t(dy & 0x7FFF)};
}
// A group-1 command: code, parameter byte, flags A and B.
inline Satz Befehl(int code, int parameter = 0, bool a = false, bool b = false) {
    return Satz{uint16_t(parameter & 0xFFFF),
                uint16_t(0x8000 | (b ? 0x4000 : 0) | (a ? 0x2000 : 0) | 0x0100 | (code & 0xFF))};
}
inline Satz Nadelwechsel(int nadel) {
    return Befehl(3, nadel);
}
inline Satz NadelAus() {
    return Befehl(2, 0);
}
inline Satz NadelEin() {
    return Befehl(2, 1);
}
inline Satz Ende() {
    return Satz{0, 0xE106};
}
inline Satz KopfEnde() {
    return Satz{0, 0xFF00};
}

struct Inhalt {
    std::vector<Satz> saetze;
    KopfG kopfG{};
    KopfKl kopfKl{};
    KopfMa kopfMa{};
    KopfFarbe kopfFarbe{};
    KopfFarbeEx kopfFarbeEx{};
    std::vector<KopfSelektion> kopfSelektionen;
    WORD layout = kopfabschnitt::kDateiLayout;
    Bytes rest = {'R', 'E', 'S', 'T'};
};

inline void HaengeU32An(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(BYTE(v >> (8 * i)));
    }
}

inline Bytes Archivabschnitt(Inhalt& inhalt) {
    using namespace kopfabschnitt;
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        ar.Write(kArchivKennung, UINT(kArchivKennungLaenge));
        ar << inhalt.layout << WORD(0) << BYTE(1) << BYTE(0);
        std::vector<BYTE> zweiter(kZweiterMaschinenblockGroesse, 0);
        std::vector<BYTE> kurz(kKurzblockGroesse, 0);
        std::vector<BYTE> schablone(kSchablonenBlockKurz, 0);
        SerialisiereBlock(ar, inhalt.kopfG.data(), kKopfGGroesse);
        SerialisiereBlock(ar, inhalt.kopfKl.data(), kKopfKlGroesse);
        SerialisiereBlock(ar, zweiter.data(), kZweiterMaschinenblockGroesse);
        SerialisiereBlock(ar, inhalt.kopfMa.data(), kKopfMaGroesse);
        SerialisiereBlock(ar, kurz.data(), kKurzblockGroesse);
        SerialisiereBlock(ar, nullptr, kZusatzblockGroesse);
        SerialisiereBlock(ar, inhalt.kopfFarbe.data(), kKopfFarbeGroesse);
        SerialisiereBlock(ar, schablone.data(), kSchablonenBlockKurz);
        CKopfSelektionArray selektionen;
        for (const KopfSelektion& s : inhalt.kopfSelektionen) {
            selektionen.Add(s);
        }
        SerialisiereKopfSelektionen(ar, selektionen);
        SerialisiereBlock(ar, inhalt.kopfFarbeEx.data(), kKopfFarbeExGroesse);
        ar.Write(inhalt.rest.data(), UINT(inhalt.rest.size()));
        ar.Close();
    }
    return datei.GetBytes();
}

// The records, then the archive section and the trailer.
inline Bytes Schreibe(Inhalt& inhalt) {
    Bytes b;
    b.reserve(inhalt.saetze.size() * 4 + 12000);
    for (const Satz& s : inhalt.saetze) {
        b.push_back(BYTE(s.w0));
        b.push_back(BYTE(s.w0 >> 8));
        b.push_back(BYTE(s.w1));
        b.push_back(BYTE(s.w1 >> 8));
    }
    const auto offset = uint32_t(b.size());
    const Bytes archiv = Archivabschnitt(inhalt);
    b.insert(b.end(), archiv.begin(), archiv.end());
    HaengeU32An(b, offset);
    HaengeU32An(b, uint32_t(archiv.size()));
    HaengeU32An(b, DateiPruefsumme(b.data(), b.size()));
    b.insert(b.end(), {'Q', 'N', 'C', '1'});
    return b;
}

inline void SchreibeDatei(const std::string& pfad, const Bytes& bytes) {
    CFile datei;
    if (datei.Open(pfad.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        datei.Write(bytes.data(), UINT(bytes.size()));
        datei.Close();
    }
}

}  // namespace muster_datei
