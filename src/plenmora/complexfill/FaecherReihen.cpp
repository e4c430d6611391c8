// The fans of rows beside a boundary start line and a boundary end line.

#include "plenmora/complexfill/Faecher.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// The guide end of the first fan row lies this far along a long guide curve,
// halfway along one of at most kKurzeLeitkurve.
constexpr double kErsteReiheLeitPunkt = 18.0;
constexpr double kKurzeLeitkurve = 30.0;
// Scan rows farther than this many fan widths behind the target turn the
// parallel fan.
constexpr double kParallelFaktor = 100.0;
constexpr double kFaecherToleranz = 0.01;

// A fan row: the contour end at s and the guide-curve end; the side flag puts
// the contour end first (1) or second (0).
CSubBlockZeile* NeueReihe(const CSpline& contour, int16_t elementNr, double s,
                          const CFloatVect& leitPunkt, uint8_t seite) {
    auto* zeile = new CSubBlockZeile;
    CSplinePos pos = contour.GetPos(s);
    pos.tag = elementNr;
    const CFloatVect konturPunkt = FaecherPunkt(contour, s);
    const CSplinePos leer(0.0, -1, -1);
    if (seite == 1) {
        zeile->m_Punkt1 = konturPunkt;
        zeile->m_Pos1 = pos;
        zeile->m_Punkt2 = leitPunkt;
        zeile->m_Pos2 = leer;
    } else {
        zeile->m_Punkt1 = leitPunkt;
        zeile->m_Pos1 = leer;
        zeile->m_Punkt2 = konturPunkt;
        zeile->m_Pos2 = pos;
    }
    zeile->m_Flag2 = 1;
    return zeile;
}

// The mode of a fan: turning about x (fan) or moving parallel (x far behind).
struct FaecherModus {
    bool faecher = false;
    CFloatVect x;
};

FaecherModus BestimmeModus(const CFloatLine& erste, const CFloatLine& zweite,
                           const CFloatVect& pO, const CFloatVect& pP,
                           const CFloatVect& parallelBasis) {
    FaecherModus modus;
    bool parallel = false;
    CFloatVect x;
    if (IstFaecher(erste, zweite, x, parallel, kFaecherToleranz) && !parallel &&
        (x - pO).GetLength() <= (x - pP).GetLength()) {
        modus.faecher = true;
        modus.x = x;
    } else {
        modus.x = parallelBasis - (pO - pP) * kParallelFaktor;
    }
    return modus;
}

// One step of a fan walk: the row line moves one spacing e towards ziel
// (turning about its first point, or parallel), is cut with the contour and
// ends on the first crossing between von and bis. False when the step found
// no crossing there; q then holds the position to go on from. A step that
// cannot move (the target on the row line) ends the walk: fertig is set.
bool FaecherSchritt(const CSpline& contour, CFloatLine& linie, const FaecherModus& modus,
                    const CFloatVect& ziel, double e, double von, double bis, int32_t richtung,
                    bool plainSum, CXSplineLineArray& treffer, double& q, bool& fertig) {
    CFloatVect v = ziel - linie.GetFoot(ziel);
    if (v.x == 0.0f && v.y == 0.0f) {
        fertig = true;
        return false;
    }
    v.SetLength(e);
    linie.B += v;
    if (!modus.faecher) {
        linie.A += v;
    }
    treffer.RemoveAll();
    contour.IntersectLine(linie, 0, treffer, -1, -1);
    if (treffer.GetSize() == 0) {
        q = plainSum ? q + richtung * e : contour.AddLength(q, richtung * e);
        return false;
    }
    linie.B = treffer.GetAt(0).point;
    q = contour.GetLengthAtPos(treffer.GetAt(0).GetPos());
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const double s = contour.GetLengthAtPos(treffer.GetAt(i).GetPos());
        if (contour.IsLengthBetweenDirected(s, von, bis, richtung)) {
            linie.B = treffer.GetAt(i).point;
            q = s;
            return true;
        }
    }
    return false;
}

// The first crossing of the row line with the guide curve.
bool LeitKreuzung(const CSpline& leitkurve, const CFloatLine& linie, CXSplineLineArray& treffer,
                  CFloatVect& punkt) {
    treffer.RemoveAll();
    if (leitkurve.IntersectLine(linie, 0, treffer, -1, -1) < 0 || treffer.GetSize() == 0) {
        return false;
    }
    punkt = treffer.GetAt(0).point;
    return true;
}

}  // namespace

bool CCxOutlineParameter::LegeStartFaecher(const CSpline& contour, int16_t elementNr, double sF,
                                           double& p, double sO, double e1, double e2, double w,
                                           uint8_t seite, int32_t richtung,
                                           CSubBlockZeilenListe& list) {
    list.DeleteAll();
    const double m = (e1 + e2) / 2.0;
    if (!(e1 > 0.0) || !(m > 0.0)) {
        return false;
    }
    const CFloatVect pO = FaecherPunkt(contour, sO);
    const CFloatVect pP = FaecherPunkt(contour, p);
    CSpline leitkurve;
    CFaecherLeitkurve(contour, sF, pO, richtung * w).BildeKurve(leitkurve);

    const CFloatLine g = BildeFaecherLeitlinie(contour, sF, sO, e1, richtung);
    const CFloatLine l0(pP, pO);
    const double s = contour.WrapLength(sF + richtung * e1);
    const FaecherModus modus = BestimmeModus(g, l0, pO, pP, g.A);
    const int32_t n = modus.faecher ? ZaehleFaecherReihen(contour, modus.x, s, p, m, richtung)
                                    : ZaehleParallelReihen(contour, pO - pP, s, p, m);
    if (n < 2) {
        return false;
    }
    const double schritt = (e2 - e1) / n;
    double e = e1;

    CFloatLine linie(modus.x, FaecherPunkt(contour, s));
    const double leitLaenge = leitkurve.GetLength();
    const CFloatVect ersteLeit = leitkurve.GetPoint(
        leitLaenge <= kKurzeLeitkurve ? leitLaenge / 2.0 : kErsteReiheLeitPunkt, -1);
    CSubBlockZeile* erste = NeueReihe(contour, elementNr, s, ersteLeit, seite);
    erste->m_Flag1 = 1;
    erste->m_Flag3 = 1;
    list.AddTail(erste);

    const bool ueberStart = richtung * p < richtung * s;
    double q = s;
    double letzte = s;
    CXSplineLineArray treffer;
    for (int i = 0; i < kMaxFaecherSchritte; ++i) {
        const double vorher = q;
        bool fertig = false;
        if (FaecherSchritt(contour, linie, modus, pP, e, s, p, richtung, false, treffer, q,
                           fertig)) {
            CFloatVect leit;
            if (LeitKreuzung(leitkurve, linie, treffer, leit)) {
                list.AddTail(NeueReihe(contour, elementNr, q, leit, seite));
                letzte = q;
                e += schritt;
            }
        }
        if (fertig || (richtung * q < richtung * vorher && !ueberStart) ||
            !contour.IsLengthBetweenDirected(q, s, p, richtung)) {
            break;
        }
    }
    // The last row gives way to the ordinary rows, which begin there.
    delete list.RemoveTail();
    p = letzte;
    return true;
}

bool CCxOutlineParameter::LegeEndFaecher(const CSpline& contour, int16_t elementNr, double p,
                                         double sF, double sO, double e1, double e2, double w,
                                         uint8_t seite, int32_t richtung,
                                         CSubBlockZeilenListe& list) {
    list.DeleteAll();
    const double m = (e1 + e2) / 2.0;
    if (!(e1 > 0.0) || !(e2 > 0.0)) {
        return false;
    }
    const CFloatVect pO = FaecherPunkt(contour, sO);
    const CFloatVect pP = FaecherPunkt(contour, p);
    CSpline leitkurve;
    CFaecherLeitkurve(contour, sF, pO, -richtung * w).BildeKurve(leitkurve);

    const CFloatLine l0(pP, pO);
    const CFloatLine g = BildeFaecherLeitlinie(contour, sF, sO, e2, -richtung);
    const double h = contour.WrapLength(sF - richtung * e2 / 2.0);
    const double s = contour.WrapLength(sF - richtung * e2);
    const FaecherModus modus = BestimmeModus(l0, g, pO, pP, pP);
    const int32_t n = modus.faecher ? ZaehleFaecherReihen(contour, modus.x, p, s, m, richtung)
                                    : ZaehleParallelReihen(contour, pO - pP, p, s, m);
    if (n == 0) {
        return false;
    }
    const double schritt = (e2 - e1) / n;
    double e = e1;
    CFloatLine linie(modus.x, pP);
    const CFloatVect ziel = FaecherPunkt(contour, s);
    const bool ueberStart = richtung * s < richtung * p;
    double q = p;
    CXSplineLineArray treffer;
    for (int i = 0; i < kMaxFaecherSchritte; ++i) {
        const double vorher = q;
        bool fertig = false;
        if (FaecherSchritt(contour, linie, modus, ziel, e, p, h, richtung, true, treffer, q,
                           fertig)) {
            CFloatVect leit;
            if (LeitKreuzung(leitkurve, linie, treffer, leit)) {
                list.AddTail(NeueReihe(contour, elementNr, q, leit, seite));
                e += schritt;
            }
        }
        if (fertig || (richtung * q < richtung * vorher && !ueberStart) ||
            !contour.IsLengthBetweenDirected(q, p, s, richtung) || list.GetCount() >= 2 * n) {
            break;
        }
    }
    return true;
}
