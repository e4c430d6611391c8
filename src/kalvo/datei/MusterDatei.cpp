#include "kalvo/datei/MusterDatei.h"

#include <cstring>
#include <limits>

#include "common/kopfabschnitt/DateiPruefsumme.h"
#include "kalvo/datei/StichSatz.h"
#include "platform/core/Archive.h"
#include "platform/core/Exceptions.h"
#include "platform/core/File.h"

namespace {

using namespace kopfabschnitt;

constexpr size_t kSatzBytes = 4;

uint32_t LeseU32(const std::vector<BYTE>& b, size_t o) {
    return uint32_t(b[o]) | uint32_t(b[o + 1]) << 8 | uint32_t(b[o + 2]) << 16 |
           uint32_t(b[o + 3]) << 24;
}

uint16_t LeseU16(const std::vector<BYTE>& b, size_t o) {
    return uint16_t(b[o] | b[o + 1] << 8);
}

void HaengeU32An(std::vector<BYTE>& b, uint32_t wert) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(BYTE(wert >> (8 * i)));
    }
}

// The trailer and the frame of the sections: both fill the file exactly and
// the stitch section holds whole records ending with the end record.
bool PruefeRahmen(const std::vector<BYTE>& datei, MusterDateiAufbau& aufbau) {
    const size_t n = datei.size();
    if (n < kTrailerGroesse + kSatzBytes ||
        std::memcmp(datei.data() + n - kSignaturLaenge, kSignatur, kSignaturLaenge) != 0) {
        return false;
    }
    const size_t trailer = n - kTrailerGroesse;
    aufbau.archivOffset = LeseU32(datei, trailer);
    aufbau.archivLaenge = LeseU32(datei, trailer + 4);
    if (DateiPruefsumme(datei.data(), trailer + 8) != LeseU32(datei, trailer + 8)) {
        return false;
    }
    const uint32_t offset = aufbau.archivOffset;
    if (uint64_t(offset) + aufbau.archivLaenge != trailer || offset < kSatzBytes ||
        offset % kSatzBytes != 0) {
        return false;
    }
    const StichSatz letzter{LeseU16(datei, offset - 4), LeseU16(datei, offset - 2)};
    return letzter.IsEnde() && aufbau.archivLaenge >= kKennungGroesse &&
           std::memcmp(datei.data() + offset, kArchivKennung, kArchivKennungLaenge) == 0 &&
           LeseU16(datei, offset + kArchivKennungLaenge) == kDateiLayout;
}

// The header section, through the document's reader; the written-back
// blocks' places are noted on the way.
void LeseKopfAbschnitt(CArchive& ar, size_t laenge, MusterKopf& kopf, MusterDateiAufbau& aufbau) {
    const auto ort = [&] { return laenge - size_t(ar.GetRemaining()); };
    const auto block = [&](KopfBlockIndex index, BYTE* puffer, int groesse) {
        aufbau.beginn[index] = ort();
        SerialisiereBlock(ar, puffer, groesse);
        aufbau.ende[index] = ort();
    };
    BYTE kennung[kKennungGroesse] = {};
    ar.ReadExact(kennung, sizeof(kennung));
    block(kBlockKopfG, kopf.kopfG.data(), kKopfGGroesse);
    block(kBlockKopfKl, kopf.kopfKl.data(), kKopfKlGroesse);
    std::array<BYTE, kZweiterMaschinenblockGroesse> zweiter{};
    SerialisiereBlock(ar, zweiter.data(), kZweiterMaschinenblockGroesse);
    block(kBlockKopfMa, kopf.kopfMa.data(), kKopfMaGroesse);
    std::array<BYTE, kKurzblockGroesse> kurz{};
    SerialisiereBlock(ar, kurz.data(), kKurzblockGroesse);
    std::array<BYTE, kZusatzblockGroesse> zusatz{};
    SerialisiereBlock(ar, zusatz.data(), kZusatzblockGroesse);
    block(kBlockKopfFarbe, kopf.kopfFarbe.data(), kKopfFarbeGroesse);
    std::array<BYTE, kSchablonenBlockGroesse> schablone{};
    SerialisiereBlock(ar, schablone.data(), kSchablonenBlockGroesse);
    SerialisiereKopfSelektionen(ar, kopf.kopfSelektionen);
    block(kBlockKopfFarbeEx, kopf.kopfFarbeEx.data(), kKopfFarbeExGroesse);
}

void LeereKopf(MusterKopf& kopf) {
    kopf.kopfG.fill(0);
    kopf.kopfKl.fill(0);
    kopf.kopfMa.fill(0);
    kopf.kopfFarbe.fill(0);
    kopf.kopfFarbeEx.fill(0);
    kopf.kopfSelektionen.RemoveAll();
}

bool LeseRahmenUndKopf(const std::vector<BYTE>& datei, MusterKopf& kopf,
                       MusterDateiAufbau& aufbau) {
    if (!PruefeRahmen(datei, aufbau)) {
        return false;
    }
    try {
        CMemFile abschnitt(const_cast<BYTE*>(datei.data()) + aufbau.archivOffset,
                           UINT(aufbau.archivLaenge));
        CArchive ar(&abschnitt, CArchive::load);
        try {
            LeseKopfAbschnitt(ar, aufbau.archivLaenge, kopf, aufbau);
        } catch (...) {
            ar.Abort();
            throw;
        }
        ar.Abort();
    } catch (const CException&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

}  // namespace

bool LeseMusterDatei(const std::vector<BYTE>& datei, MusterKopf& kopf, MusterDateiAufbau& aufbau) {
    if (!LeseRahmenUndKopf(datei, kopf, aufbau)) {
        LeereKopf(kopf);
        return false;
    }
    return true;
}

bool SchreibeMusterKopf(const std::vector<BYTE>& datei, const MusterKopf& kopf,
                        std::vector<BYTE>& neu) {
    MusterKopf alt;
    MusterDateiAufbau aufbau;
    if (!LeseMusterDatei(datei, alt, aufbau)) {
        return false;
    }
    const std::array<std::pair<const BYTE*, int>, kKopfBloecke> bloecke = {{
        {kopf.kopfG.data(), kKopfGGroesse},
        {kopf.kopfKl.data(), kKopfKlGroesse},
        {kopf.kopfMa.data(), kKopfMaGroesse},
        {kopf.kopfFarbe.data(), kKopfFarbeGroesse},
        {kopf.kopfFarbeEx.data(), kKopfFarbeExGroesse},
    }};
    const BYTE* archiv = datei.data() + aufbau.archivOffset;
    neu.assign(datei.begin(), datei.begin() + aufbau.archivOffset);
    size_t bis = 0;
    try {
        for (int i = 0; i < kKopfBloecke; ++i) {
            neu.insert(neu.end(), archiv + bis, archiv + aufbau.beginn[size_t(i)]);
            CMemFile block;
            {
                CArchive ar(&block, CArchive::store);
                SerialisiereBlock(ar, const_cast<BYTE*>(bloecke[size_t(i)].first),
                                  bloecke[size_t(i)].second);
                ar.Close();
            }
            const std::vector<BYTE> bytes = block.GetBytes();
            neu.insert(neu.end(), bytes.begin(), bytes.end());
            bis = aufbau.ende[size_t(i)];
        }
    } catch (const CException&) {
        return false;
    }
    neu.insert(neu.end(), archiv + bis, archiv + aufbau.archivLaenge);
    const size_t laenge = neu.size() - aufbau.archivOffset;
    if (neu.size() + kTrailerGroesse > std::numeric_limits<uint32_t>::max()) {
        return false;
    }
    HaengeU32An(neu, aufbau.archivOffset);
    HaengeU32An(neu, uint32_t(laenge));
    HaengeU32An(neu, DateiPruefsumme(neu.data(), neu.size()));
    neu.insert(neu.end(), kSignatur, kSignatur + kSignaturLaenge);
    return true;
}
