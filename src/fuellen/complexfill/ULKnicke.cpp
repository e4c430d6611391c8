// Kinks of the area-underlay rows: where a course bends sharply, the straight
// rows laid across it fan out on the outside of the bend and crowd or cross
// on the inside. A pair of neighbouring rows is a kink pair when the rows
// cross, when their lines meet within one of them, when they turn against
// each other, or when their distance at one end exceeds k times that at the
// other (k from "Sonderbehandlung bei Knick"); runs of kink pairs in one
// direction are the kinks.

#include <cmath>

#include "fuellen/parameters/CxOutlineParameter.h"
#include "fuellen/records/SubBlockOutl.h"
#include "fuellen/records/ULBahn.h"
#include "geometry/FloatLine.h"

namespace {

// k = kKnickZaehler / ULFlaecheEckenSonder - kKnickAbzug: 11 for the default
// 100 percent.
constexpr double kKnickZaehler = 1800.0;
constexpr double kKnickAbzug = 7.0;

// The distance of the two rows at one end: from cur's end to prev's line
// where its foot falls on prev, else from prev's end to cur's line.
double EndAbstand(const CFloatLine& lp, const CFloatLine& lc, const CFloatVect& endeCur,
                  const CFloatVect& endePrev) {
    return lp.IsFootOnSegment(endeCur) ? lp.GetDistanceToLine(endeCur)
                                       : lc.GetDistanceToLine(endePrev);
}

// Whether prev and cur form a kink pair, with its direction (+1 wider at the
// first ends, -1 at the second, 0 only crossing).
bool IstKnickPaar(const CSubBlockZeile& prev, const CSubBlockZeile& cur, double k, int& richtung) {
    const CFloatLine lp(prev.m_Punkt1, prev.m_Punkt2);
    const CFloatLine lc(cur.m_Punkt1, cur.m_Punkt2);
    richtung = 0;
    bool knick = lc.IntersectsSegment(lp.A, lp.B);
    bool gefunden = false;
    const CFloatVect X = lc.IntersectLines(lp.A, lp.B, &gefunden);
    if (gefunden) {
        auto auf = [&X](const CFloatLine& l) {
            return std::fabs((X - l.A).GetLength() + (X - l.B).GetLength() - l.GetLength()) < 1e-3;
        };
        if (auf(lc) || auf(lp)) {
            knick = true;
        }
        const bool c = (X - lc.B).GetLength() > (X - lc.A).GetLength();
        const bool p = (X - lp.B).GetLength() > (X - lp.A).GetLength();
        if (c != p) {
            knick = true;
        }
    }
    const double d1 = EndAbstand(lp, lc, cur.m_Punkt1, prev.m_Punkt1);
    const double d2 = EndAbstand(lp, lc, cur.m_Punkt2, prev.m_Punkt2);
    if (d1 > k * d2) {
        knick = true;
        richtung = 1;
    }
    if (d1 < d2 / k) {
        knick = true;
        richtung = -1;
    }
    return knick;
}

}  // namespace

void CCxOutlineParameter::SucheULKnickLaeufe(CSubBlockOutl* block, CULKnickListe& knicke) const {
    const double b = m_ULFlaecheEckenSonder;
    if (b == 0.0) {
        return;
    }
    const double k = kKnickZaehler / b - kKnickAbzug;
    if (k <= 0.0) {
        return;
    }
    CSubBlockZeilenListe& zeilen = block->m_Zeilen;
    POSITION pos = zeilen.GetHeadPosition();
    if (pos == nullptr) {
        return;
    }
    POSITION prevPos = pos;
    const CSubBlockZeile* prev = zeilen.GetNext(pos);
    bool offen = false;
    POSITION erste = nullptr;
    POSITION letzte = nullptr;
    int laufRichtung = 0;
    while (pos != nullptr) {
        const POSITION curPos = pos;
        const CSubBlockZeile* cur = zeilen.GetNext(pos);
        int richtung = 0;
        const bool knick = IstKnickPaar(*prev, *cur, k, richtung);
        if (offen && (!knick || richtung * laufRichtung < 0 || pos == nullptr)) {
            auto* kn = new CULKnick;
            kn->m_ErsteReihe = erste;
            kn->m_LetzteReihe = letzte;
            knicke.AddTail(kn);
            offen = false;
            laufRichtung = 0;
        }
        if (knick) {
            if (!offen) {
                offen = true;
                erste = prevPos;
            }
            letzte = curPos;
            if (richtung != 0) {
                laufRichtung = richtung;
            }
        }
        prev = cur;
        prevPos = curPos;
    }
}

void CCxOutlineParameter::BehandleULKnicke(CSubBlockOutl* block, CULReihenListe& /*arbeit*/,
                                           bool /*vorwaerts*/) {
    // The kinks are found; their corner analysis, overlap resolution and the
    // rebuilding as two fans are not built yet, so the rows stay as laid.
    CULKnickListe knicke;
    SucheULKnickLaeufe(block, knicke);
    knicke.DeleteAll();
}
