// Record delivery: the design handed out in calls of at most n records,
// transformed, framed by the move from the machine's start point and the
// return sequence. Records made but not yet delivered wait in a queue for
// the next call, so nothing is lost, repeated or written past n. The file is
// opened once for the pass, not once per call.

#include <algorithm>
#include <memory>
#include <vector>

#include "kalvo/darst/Messen.h"
#include "kalvo/datei/StichDateiLeser.h"
#include "kalvo/frame/KalvoApp.h"

namespace {

constexpr int kDatenArtNormal = 1;
constexpr int kDatenArtMaschine = 10;
constexpr uint8_t kEndCodeMaske = 0x0F;
constexpr uint8_t kEndErsteNadel = 0x80;
constexpr int kEndCodeWieStart = 10;
// The file is read ahead in blocks of at most this many records.
constexpr int kLeseBlock = 1024;

const StichSatz kNadelAus{0x0100, 0xE102};
const StichSatz kNadelEin{0x0001, 0xE102};
const StichSatz kSchnittDrei{0x0003, 0xE105};
const StichSatz kEnde{0x0000, 0xE106};

class CLieferung {
public:
    explicit CLieferung(MusterDarstDaten& d) : m_d(d) {}

    // One file record turned into the records it is delivered as; false
    // for the end record (the return sequence is queued instead).
    bool Verarbeite(StichSatz satz) {
        if (satz.IsEnde()) {
            StelleRueckwegAn();
            return false;
        }
        if (satz.IsStich()) {
            if (m_d.nachKopf) {
                StelleStartwegAn();
                m_d.nachKopf = false;
            }
            m_d.absolut.x += satz.Dx();
            m_d.absolut.y += satz.Dy();
            m_d.transformiert = TransformierePunkt(m_d, m_d.absolut.x, m_d.absolut.y);
            Bewegung(int64_t(m_d.transformiert.x) - m_d.geliefert.x,
                     int64_t(m_d.transformiert.y) - m_d.geliefert.y);
            m_d.geliefert = m_d.transformiert;
            return true;
        }
        if (satz.IsGruppe1(StichSatz::kNadelWechsel)) {
            m_d.aktuelleNadel = uint8_t(satz.Parameter());
            if (m_d.ersteNadel == 0) {
                m_d.ersteNadel = uint8_t(satz.Parameter());
            }
        } else if (satz.IsGruppe1(StichSatz::kNadelStatus)) {
            m_d.nadelAus = satz.Parameter() == 0;
        } else if (satz.IsKopfEnde()) {
            m_d.nachKopf = true;
        }
        m_d.wartend.push_back(satz);
        return true;
    }

private:
    void Bewegung(int64_t dx, int64_t dy) {
        TeileBewegung(dx, dy, [this](StichSatz s) { m_d.wartend.push_back(s); });
    }

    // Before the first stitch after the machine header: the move from the
    // start point, not transformed, with the needle off.
    void StelleStartwegAn() {
        const CPoint& s = m_d.startPunkt;
        if (m_d.startCode == 0 || (s.x == 0 && s.y == 0)) {
            return;
        }
        const bool umschalten = !m_d.nadelAus;
        if (umschalten) {
            m_d.wartend.push_back(kNadelAus);
        }
        Bewegung(-int64_t(s.x), -int64_t(s.y));
        if (umschalten) {
            m_d.wartend.push_back(kNadelEin);
        }
    }

    // In place of the end record: needle off, trim, back to the first
    // needle, the move to the end point, and the end.
    void StelleRueckwegAn() {
        const uint8_t flags = m_d.endFlags;
        const bool zumEnde = (flags & kEndCodeMaske) != 0 && m_d.endPunkt != m_d.transformiert;
        const bool zurNadel = (flags & kEndErsteNadel) != 0 && m_d.ersteNadel != m_d.aktuelleNadel;
        const StichSatz wechsel{uint16_t(m_d.ersteNadel | m_d.aktuelleNadel << 8), 0};
        if ((flags & (kEndErsteNadel | kEndCodeMaske)) != 0 && m_d.endPunkt != m_d.transformiert) {
            m_d.wartend.push_back(kNadelAus);
        }
        if (zumEnde) {
            m_d.wartend.push_back(kSchnittDrei);
        }
        if (zurNadel) {
            m_d.wartend.push_back(StichSatz{wechsel.w0, 0xA103});
        }
        if (zumEnde) {
            Bewegung(int64_t(m_d.endPunkt.x) - m_d.transformiert.x,
                     int64_t(m_d.endPunkt.y) - m_d.transformiert.y);
        } else if (zurNadel) {
            m_d.wartend.push_back(StichSatz{0, 0});
        }
        if (zurNadel) {
            m_d.wartend.push_back(StichSatz{wechsel.w0, 0xC103});
        }
        m_d.wartend.push_back(kEnde);
        m_d.phase = LieferPhase::kRueckweg;
    }

    MusterDarstDaten& m_d;
};

void SchreibeSatz(BYTE* ziel, const StichSatz& s) {
    ziel[0] = BYTE(s.w0);
    ziel[1] = BYTE(s.w0 >> 8);
    ziel[2] = BYTE(s.w1);
    ziel[3] = BYTE(s.w1 >> 8);
}

}  // namespace

void CMusterDarst::GetDataInit() {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    d.naechsterSatz = 0;
    d.phase = LieferPhase::kLesen;
    const CRect rechteck = MusterRechteck(d);
    d.startPunkt = Referenzpunkt(rechteck, d.startCode);
    const int endCode = d.endFlags & kEndCodeMaske;
    d.endPunkt = endCode < kEndCodeWieStart ? Referenzpunkt(rechteck, endCode) : d.startPunkt;
    d.ersteNadel = 0;
    d.aktuelleNadel = 0;
    d.absolut = d.geliefert = d.transformiert = CPoint(0, 0);
    d.nadelAus = false;
    d.nachKopf = false;
    d.wartend.clear();
    d.lieferLeser.reset();
}

int CMusterDarst::GetData(void* puffer, int n) {
    KALVO_MODUL;
    MusterDarstDaten& d = *m_p;
    const int art = d.zeichenZustand.datenArt;
    if (art > kDatenArtNormal && art != kDatenArtMaschine) {
        return -1;
    }
    if (puffer == nullptr || n <= 0 || d.phase == LieferPhase::kFertig) {
        return 0;
    }
    auto* ziel = static_cast<BYTE*>(puffer);
    int geliefert = 0;
    const auto liefereWartende = [&] {
        while (geliefert < n && !d.wartend.empty()) {
            SchreibeSatz(ziel + 4 * geliefert++, d.wartend.front());
            d.wartend.pop_front();
        }
    };
    liefereWartende();
    if (d.phase == LieferPhase::kLesen && geliefert < n) {
        if (d.lieferLeser == nullptr) {
            d.lieferLeser = std::make_unique<CStichDateiLeser>(d.designPfad, d.stichBytes);
        }
        CStichDateiLeser& leser = *d.lieferLeser;
        if (!leser.IsOffen()) {
            // The next call tries the file again.
            d.lieferLeser.reset();
            return geliefert > 0 ? geliefert : -1;
        }
        CLieferung lieferung(d);
        std::vector<StichSatz> block;
        while (geliefert < n && d.phase == LieferPhase::kLesen) {
            const int anzahl = std::min(n - geliefert, kLeseBlock);
            if (!leser.Lies(uint32_t(d.naechsterSatz), anzahl, block)) {
                d.lieferLeser.reset();
                return geliefert > 0 ? geliefert : -1;
            }
            if (block.empty()) {
                break;  // no end record: nothing further to deliver
            }
            for (const StichSatz& satz : block) {
                ++d.naechsterSatz;
                const bool weiter = lieferung.Verarbeite(satz);
                liefereWartende();
                if (!weiter || geliefert >= n) {
                    break;
                }
            }
        }
    }
    if (d.phase != LieferPhase::kLesen) {
        d.lieferLeser.reset();  // every record is read
    }
    if (d.phase == LieferPhase::kRueckweg && d.wartend.empty()) {
        d.phase = LieferPhase::kFertig;
    }
    return geliefert;
}
