// The cut set of a three-figure split at a sharp bend: a layer line across
// the bend (the corner layer), an apex on the inner side, two lines from the
// apex fanning out 40 degrees either side, and a cut line across the figure
// that both lines reach with enough of the figure's width on either side.
// Only positions are computed here; the contour is not changed.

#include <algorithm>
#include <cmath>

#include "geometry/ContourPaths.h"
#include "geometry/FloatLine.h"
#include "vaskort/konturen/Kontur.h"
#include "vaskort/loecher/KnickTeilung.h"

using namespace knick;

namespace {

constexpr double kLagenGrenze = 10.0;
// A corner layer end within this share of the layer's length of the next
// node (at most kFangHoechstens) is moved onto it.
constexpr double kFangAnteil = 0.05;
constexpr double kFangHoechstens = 2.0;
// The two lines from the apex leave it this far either side of the normal.
constexpr double kSeitenWinkel = 40.0;
// A candidate direction lies between two others also when it runs along
// one of them within this (as a sine).
constexpr double kFastParallel = 0.1;
// The cut line is moved along the longer side line by halving steps.
constexpr int kSchnittSchritte = 5;
constexpr double kSchnittStart = 0.5;
constexpr double kSchnittSchritt = 0.25;
// Both parts of the cut line beside the apex's lines are longer than this
// share of its length.
constexpr double kTeilAnteil = 0.6;
// The part the cut leaves to the contour must bulge from the cut line by at
// least this share of the cut's length.
constexpr double kFlachAnteil = 0.3;

// x lies between y and c (or runs along one of them).
bool Zwischen(CFloatVect x, CFloatVect y, CFloatVect c) {
    const double yx = y.Cross(x);
    const double xc = x.Cross(c);
    return std::fabs(yx) < kFastParallel || std::fabs(xc) < kFastParallel || yx * xc > 0.0;
}

}  // namespace

CFloatVect CKontur::SchnittRichtungWaehlen(const CSplinePos& lb, const CSplinePos& fb,
                                           const CSplinePos& la, const CSplinePos& fa,
                                           const CSplinePos& ecke1,
                                           const CSplinePos& ecke2) const {
    const CSpline& kurve = *m_Kurve;
    auto punkt = [&](const CSplinePos& p) { return kurve.GetPointAtPos(p); };
    const CFloatVect u = Einheit(punkt(lb) - punkt(fb));
    const CFloatVect a = Einheit(punkt(fa) - punkt(fb));
    const CFloatVect b = Einheit(punkt(lb) - punkt(la));
    const CFloatVect c = Einheit(punkt(ecke1) - punkt(ecke2));
    if (Zwischen(u, a, c) && Zwischen(u, b, c)) {
        return u;
    }
    if (Zwischen(a, b, c)) {
        return a;
    }
    if (Zwischen(b, a, c)) {
        return b;
    }
    return u;
}

bool CKontur::SucheSchnitteFuerEineLageInDreiFiguren(const CMittelLinienIntervall& intervall,
                                                     bool positiv, CDreiFigurenSchnitt& s) {
    s = CDreiFigurenSchnitt();
    if (!LagenEndenSuchen(*this, intervall, positiv, s.lb, s.fb, s.la, s.fa)) {
        return false;
    }
    const CSpline& kurve = *m_Kurve;
    auto punkt = [&](const CSplinePos& p) { return kurve.GetPointAtPos(p); };
    if (!FindContourCut(&s.ecke1, &s.ecke2, m_Punkte.get(), kurve, s.lb, s.fb, m_Abstand,
                        kLagenGrenze)) {
        return false;
    }
    Ecke2Fangen(s.ecke1, s.ecke2);
    const CFloatVect d = SchnittRichtungWaehlen(s.lb, s.fb, s.la, s.fa, s.ecke1, s.ecke2);
    bool ecke = false;
    SpitzeSuchen(d, s.la, s.fa, s.spitze, ecke);
    if (s.spitze.segment < 0) {
        return false;
    }

    // The two lines from the apex.
    const CFloatVect n = SeitenRichtung(kurve, punkt(s.lb) - punkt(s.fb), s.spitze, ecke);
    const CFloatVect a = punkt(s.spitze);
    const CSplinePos h1 = StrahlTreffer(kurve, a, Gedreht(n, -kSeitenWinkel));
    const CSplinePos h2 = StrahlTreffer(kurve, a, Gedreht(n, kSeitenWinkel));
    if (h1.segment < 0 || h2.segment < 0) {
        return false;
    }
    if (MittelLinieKreuzung(h2, s.spitze).segment < 0 ||
        MittelLinieKreuzung(h1, s.spitze).segment < 0) {
        return false;
    }
    const bool ersteLaenger = (punkt(h1) - a).GetLength() > (punkt(h2) - a).GetLength();
    if (!SchnittLinieHalbieren(a, ersteLaenger ? h1 : h2, ersteLaenger ? h2 : h1, ersteLaenger, d,
                               s)) {
        return false;
    }
    return !IstSchnittZuFlach(s.schnitt1, s.schnitt2);
}

bool CKontur::SchnittLinieHalbieren(CFloatVect a, const CSplinePos& laengere,
                                    const CSplinePos& kuerzere, bool ersteLaenger, CFloatVect d,
                                    CDreiFigurenSchnitt& s) const {
    const CSpline& kurve = *m_Kurve;
    const CFloatVect dm = kurve.GetPointAtPos(laengere) - a;
    const CFloatVect anderesEnde = kurve.GetPointAtPos(kuerzere);
    if (dm.Cross(d) < 0.0) {
        d = d * -1.0;
    }
    // Bisection along the longer line for a cut that leaves more than
    // kTeilAnteil of its length on either side of each line.
    double f = kSchnittStart;
    double schritt = kSchnittSchritt;
    bool erfolg = false;
    for (int i = 0; i < kSchnittSchritte; ++i) {
        const CFloatVect q = a + dm * f;
        CXSplineLine x1;
        CXSplineLine x2;
        if (!kurve.FindNearestHitsBothSides(q, d, &x1, &x2, 0, false)) {
            break;
        }
        const double w = (x2.point - x1.point).GetLength();
        const CFloatLine schnitt(x1.point, x2.point);
        const bool kreuzt = schnitt.IntersectsSegment(a, anderesEnde);
        const CFloatVect kreuzung = kreuzt ? schnitt.IntersectLines(a, anderesEnde) : CFloatVect();
        const double e1 = ersteLaenger ? (q - x1.point).GetLength()
                                       : (kreuzt ? (kreuzung - x1.point).GetLength() : w);
        const double e2 = ersteLaenger ? (kreuzt ? (kreuzung - x2.point).GetLength() : w)
                                       : (q - x2.point).GetLength();
        if (e1 > kTeilAnteil * w && e2 > kTeilAnteil * w) {
            erfolg = true;
            f -= schritt;
            s.schnitt1 = x1.GetPos();
            s.schnitt2 = x2.GetPos();
            const CXSplineLine amSchnitt(0.0, -1, 0.0, q);
            const CXSplineLine andere = kreuzt ? CXSplineLine(0.0, -1, 0.0, kreuzung)
                                               : CXSplineLine(kuerzere.t, kuerzere.segment,
                                                              0.0, anderesEnde);
            s.ende2 = ersteLaenger ? amSchnitt : andere;
            s.ende1 = ersteLaenger ? andere : amSchnitt;
        } else {
            f += schritt;
        }
        schritt *= 0.5;
    }
    return erfolg;
}

void CKontur::Ecke2Fangen(const CSplinePos& ecke1, CSplinePos& ecke2) const {
    const CSpline& kurve = *m_Kurve;
    const double fang = std::min(
        kFangAnteil * (kurve.GetPointAtPos(ecke1) - kurve.GetPointAtPos(ecke2)).GetLength(),
        kFangHoechstens);
    const int k = ecke2.segment + 1;
    if (ecke2.t != 0.0 && ecke2.segment >= 0 && k < m_Punkte->GetSize() &&
        kurve.GetPointAtPos(ecke2).IsNear(m_Punkte->GetAt(k), fang)) {
        ecke2 = CSplinePos(0.0, int16_t(k >= kurve.GetSegmentCount() ? 0 : k));
    }
}

bool CKontur::IstSchnittZuFlach(const CSplinePos& schnitt1, const CSplinePos& schnitt2) const {
    const CSpline& kurve = *m_Kurve;
    const CFloatVect c1 = kurve.GetPointAtPos(schnitt1);
    const CFloatVect c2 = kurve.GetPointAtPos(schnitt2);
    const double tiefe = kurve.GetMaxDistanceFromLine(c2, c1, schnitt2, schnitt1, nullptr);
    return kFlachAnteil * (c1 - c2).GetLength() > tiefe;
}
