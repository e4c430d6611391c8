// The centre line of a contour for the layer search: computed, handed in by
// the caller, shortened to clean end ribs, and its ribs and crossings.

#include <algorithm>

#include "geometry/ContourAnalysis.h"
#include "geometry/FloatLine.h"
#include "vaskort/konturen/Kontur.h"

namespace {

// A given centre line gets a point every kVerdichtSchritt along segments that
// are longer than kVerdichtGrenze, so that the layer search finds enough
// places along it.
constexpr double kVerdichtGrenze = 200.0;
constexpr double kVerdichtSchritt = 100.0;

}  // namespace

void CKontur::MittelLinieVorgeben(const CSFloatVectArray& punkte) {
    MittelLinienDatenLoeschen();
    punkte.CopyTo(m_MittelLinie);
    // A centre line is no closed contour, whatever the caller's points say.
    SetPointKinds(m_MittelLinie, 0, PointKind::Closed);
    auto kurve = std::make_unique<CSpline>();
    kurve->Create(m_MittelLinie, 0, -1, -1);

    int eingefuegt = 0;  // points inserted in front of the current segment's start
    for (int i = 0; i < kurve->GetSegmentCount(); ++i) {
        const int start = i + eingefuegt;
        const uint16_t kind = uint16_t(m_MittelLinie.GetAt(start).kind & PointKind::SegmentBits);
        const double laenge = kurve->GetSegmentLength(i);
        int hier = 0;
        for (double s = 0.0; laenge - s > kVerdichtGrenze;) {
            s += kVerdichtSchritt;
            ++hier;
            m_MittelLinie.InsertAt(start + hier, CSFloatVect(kurve->GetPoint(s, i), kind));
        }
        eingefuegt += hier;
    }
    kurve->Create(m_MittelLinie, 0, -1, -1);
    m_MittelLinienKurve = std::move(kurve);
    ZerlegeInElemente(*m_MittelLinienKurve, m_MittelLinienElemente);
    MittelLinienStueckeBilden();
}

namespace {

// An end rib may cross the centre line near its own point by this share of
// its length, and by at least kRippeMindestToleranz.
constexpr double kRippeToleranzAnteil = 0.02;
constexpr double kRippeMindestToleranz = 1.0;
// A convex figure is too compact for a centre-line search when a centre-line
// point lies farther from the contour than this share of the line's reach.
constexpr double kKompaktAnteil = 0.3;
// Crossings of a chord with the centre line this close count once.
constexpr double kKreuzungNaehe = 0.5;

double RippenToleranz(CFloatVect a, CFloatVect b) {
    return std::max(kRippeMindestToleranz, kRippeToleranzAnteil * (b - a).GetLength());
}

}  // namespace

bool CKontur::MittelLinieBerechnen() {
    MittelLinieLoeschen();
    m_MittelLinienObjekt = std::make_unique<CMittelLinie>(*m_Punkte);
    if (!MittelLinieAufbauen()) {
        m_MittelLinienObjekt.reset();
        return false;
    }
    return true;
}

bool CKontur::MittelLinieAufbauen() {
    MittelLinienDatenLoeschen();
    if (!m_MittelLinienObjekt || !m_MittelLinienObjekt->GetMittelLinie(m_MittelLinie)) {
        return false;
    }
    m_MittelLinienKurve = std::make_unique<CSpline>();
    m_MittelLinienKurve->Create(m_MittelLinie, 0, -1, -1);
    MittelLinieEndeKuerzen(true);
    MittelLinieEndeKuerzen(false);
    ZerlegeInElemente(*m_MittelLinienKurve, m_MittelLinienElemente);
    MittelLinienStueckeBilden();
    return true;
}

bool CKontur::MittelLinieEndeKuerzen(bool amStart) {
    bool ok = false;
    while (m_MittelLinie.GetSize() >= 2) {
        CSplinePos erster, zweiter;
        if (amStart) {
            ok = StartRippe(zweiter, erster);
        } else {
            ok = EndRippe(erster, zweiter);
        }
        if (ok) {
            return true;
        }
        m_MittelLinie.RemoveAt(amStart ? 0 : m_MittelLinie.GetUpperBound());
        m_MittelLinienKurve->Create(m_MittelLinie, 0, -1, -1);
    }
    return ok;
}

// The rib at one end of the centre line, accepted when the centre line
// crosses it only near the centre-line point there.
static bool SaubereEndRippe(const CKontur& kontur, bool amStart, CSplinePos& erster,
                            CSplinePos& zweiter) {
    const CSpline* mitte = kontur.MittelLinienKurve();
    if (mitte == nullptr) {
        return false;
    }
    const double s = amStart ? 0.0 : mitte->GetLength();
    if (!kontur.MittelLinieRippeBeiLaenge(*mitte, s, erster, zweiter)) {
        return false;
    }
    const CFloatVect m = mitte->GetPoint(s, -1);
    const CFloatVect a = kontur.Kurve().GetPointAtPos(zweiter);
    const CFloatVect b = kontur.Kurve().GetPointAtPos(erster);
    const double tol = RippenToleranz(a, b);
    CXSplineLineArray treffer;
    mitte->IntersectLine(CFloatLine(a, b), 1, treffer, -1, -1);
    for (int i = 0; i < treffer.GetSize(); ++i) {
        if (!treffer.GetAt(i).point.IsNear(m, tol)) {
            return false;
        }
    }
    return true;
}

bool CKontur::StartRippe(CSplinePos& zweiter, CSplinePos& erster) const {
    return SaubereEndRippe(*this, true, erster, zweiter);
}

bool CKontur::EndRippe(CSplinePos& erster, CSplinePos& zweiter) const {
    return SaubereEndRippe(*this, false, erster, zweiter);
}

bool CKontur::MittelLinieUnbrauchbar() const {
    CSPArray konkav;
    EckenPositionenMinus(konkav, true);
    if (!m_MittelLinienObjekt || konkav.GetSize() > 0 || !m_MittelLinienKurve) {
        return false;
    }
    const int n = m_MittelLinie.GetSize();
    if (n == 0) {
        return false;
    }
    auto abstand = [&](int i) {
        return m_Kurve->GetNearestPos(m_MittelLinie.GetAt(i), nullptr, nullptr);
    };
    const double reichweite = m_MittelLinienKurve->GetLength() + abstand(0) + abstand(n - 1);
    for (int i = 0; i < n; ++i) {
        if (abstand(i) > kKompaktAnteil * reichweite) {
            return true;
        }
    }
    return false;
}

bool CKontur::MittelLinieRippe(const CSpline& spline, double t, int16_t segment, CSplinePos& pos1,
                               CSplinePos& pos2) const {
    const CFloatVect p = spline.GetPoint(t, segment);
    const CFloatVect normale = spline.GetTangent(t, segment).GetNormal();
    CXSplineLine hinter, vor;
    if (spline.GetSegmentCount() == 0 ||
        !m_Kurve->FindNearestHitsBothSides(p, normale, &hinter, &vor, 1, true)) {
        pos1 = CSplinePos(0.0, -1);
        pos2 = CSplinePos(0.0, -1);
        return false;
    }
    pos1 = hinter.GetPos();
    pos2 = vor.GetPos();
    return true;
}

bool CKontur::MittelLinieRippeBeiLaenge(const CSpline& spline, double laenge, CSplinePos& pos1,
                                        CSplinePos& pos2) const {
    int16_t segment = 0;
    const double t = spline.SplitLength(laenge, segment);
    return MittelLinieRippe(spline, t, segment, pos1, pos2);
}

CSplinePos CKontur::MittelLinieKreuzung(const CSplinePos& a, const CSplinePos& b) const {
    CSplinePos ergebnis(0.0, -1);
    if (!m_MittelLinienKurve) {
        return ergebnis;
    }
    const CFloatVect pa = m_Kurve->GetPointAtPos(a);
    const CFloatVect pb = m_Kurve->GetPointAtPos(b);
    // The two tangents at a chord end: a hit on the outer side of both lies
    // outside the contour there.
    auto ausserhalb = [&](const CSplinePos& pos, CFloatVect ende, CFloatVect h) {
        CFloatVect t1;
        if (pos.t == 0.0) {
            EinlaufTangente(t1, pos.segment);
        } else {
            t1 = m_Kurve->GetTangentAtPos(pos);
        }
        const CFloatVect t2 = m_Kurve->GetTangentAtPos(pos);
        return t1.Cross(h - ende) > 0.0 && t2.Cross(h - ende) > 0.0;
    };
    CXSplineLineArray treffer;
    m_MittelLinienKurve->IntersectLine(CFloatLine(pb, pa), 1, treffer, -1, -1);
    for (int i = 0; i < treffer.GetSize(); ++i) {
        const CXSplineLine& h = treffer.GetAt(i);
        if (ausserhalb(b, pb, h.point) || ausserhalb(a, pa, h.point)) {
            continue;
        }
        ergebnis = h.GetPos();
    }
    return ergebnis;
}

int16_t CKontur::ZaehleKreuzungen(const CSplinePos& a, const CSplinePos& b) const {
    if (!m_MittelLinienKurve) {
        return 0;
    }
    CXSplineLineArray treffer;
    m_MittelLinienKurve->IntersectLine(
        CFloatLine(m_Kurve->GetPointAtPos(a), m_Kurve->GetPointAtPos(b)), 1, treffer, -1, -1);
    int16_t anzahl = 0;
    for (int i = 0; i < treffer.GetSize(); ++i) {
        if (i == 0 || !treffer.GetAt(i).point.IsNear(treffer.GetAt(i - 1).point, kKreuzungNaehe)) {
            ++anzahl;
        }
    }
    return anzahl;
}

int16_t CKontur::ZaehleKreuzungenDerLage(const CLage& lage) const {
    return ZaehleKreuzungen(lage.m_Pos1, lage.m_Pos2);
}
