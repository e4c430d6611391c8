// Corner geometry of a sub-block: its corners are contour lengths on its
// contour element, its edges the chords and contour sides between them.

#include <algorithm>

#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Numbers outside 1 to 3 read corner 0, so a "no corner" value of -1 still indexes inside the
// four-element arrays.
int16_t EckeOderNull(int16_t ecke) {
    return ecke >= 1 && ecke <= 3 ? ecke : 0;
}

// Sides shorter than twice this take their direction at the middle.
constexpr double kSeitenRichtungsAbstand = 2.0;

}  // namespace

// Null without an element, and also when the element has no first rail, so methods that measure on
// the contour test this result and not m_pKurve.
CSpline* CSubBlockOutl::GetKurve() const {
    return m_pKurve == nullptr ? nullptr : m_pKurve->m_pFirstRail;
}

int CSubBlockOutl::GetKurvenNr() const {
    return m_pKurve == nullptr ? -1 : int(m_pKurve->m_nNr);
}

int32_t CSubBlockOutl::GetGebiet() const {
    return m_pKurve == nullptr ? -1 : m_pKurve->GetGebiet();
}

// The corner points are derived from m_EckLaenge and must be computed again once the lengths
// change, as TeileAnKonturPos does for both halves. Without a contour the old points stay.
void CSubBlockOutl::BerechneEckpunkte() {
    const CSpline* kurve = GetKurve();
    if (kurve == nullptr) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        m_EckPunkt[i] = kurve->GetPoint(m_EckLaenge[i], -1);
    }
}

CFloatVect CSubBlockOutl::GetEckPunkt(int16_t ecke) const {
    return m_EckPunkt[EckeOderNull(ecke)];
}

void CSubBlockOutl::GetEckPunkte(CFloatVect punkte[4]) const {
    for (int i = 0; i < 4; ++i) {
        punkte[i] = m_EckPunkt[i];
    }
}

double CSubBlockOutl::GetEckLaenge(int16_t ecke, CFloatVect* punkt) const {
    const int16_t c = EckeOderNull(ecke);
    if (punkt != nullptr) {
        *punkt = m_EckPunkt[c];
    }
    return m_EckLaenge[c];
}

// The point is written before the contour is looked up, so it is filled even when the result
// carries segment -1.
CSplinePos CSubBlockOutl::GetEckPos(int16_t ecke, CFloatVect* punkt) const {
    const int16_t c = EckeOderNull(ecke);
    if (punkt != nullptr) {
        *punkt = m_EckPunkt[c];
    }
    const CSpline* kurve = GetKurve();
    if (kurve == nullptr) {
        return CSplinePos(0.0, -1, 0);
    }
    CSplinePos pos = kurve->GetPos(m_EckLaenge[c]);
    const double laenge = kurve->GetSegmentLength(pos.segment);
    // The offset into the segment becomes a fraction of it: 3 on a segment of 12 gives 0.25. A
    // segment without length gives 0 instead of a division by zero.
    pos.t = laenge > 0.0 ? pos.t / laenge : 0.0;
    return pos;
}

// Opposite edges point the same way: both chords from side 1 towards side 3, both sides from
// corners 0, 1 towards corners 2, 3. Directions of opposite edges can therefore be compared
// without a sign change.
CFloatVect CSubBlockOutl::GetKantenVektor(int16_t kante) const {
    const CFloatVect* p = m_EckPunkt;
    switch (kante) {
        case 0:
            return p[2] - p[3];
        case 1:
            return p[3] - p[1];
        case 2:
            return p[0] - p[1];
        case 3:
            return p[2] - p[0];
        default:
            return CFloatVect(0.0, 0.0);
    }
}

// Here the ends follow the closed contour, 1 to 3 to 2 to 0 and back to 1, so edges 2 and 3 run
// against their GetKantenVektor.
CFloatLine CSubBlockOutl::GetKante(int16_t kante) const {
    const CFloatVect* p = m_EckPunkt;
    switch (kante) {
        case 0:
            return CFloatLine(p[3], p[2]);
        case 1:
            return CFloatLine(p[1], p[3]);
        case 2:
            return CFloatLine(p[0], p[1]);
        case 3:
            return CFloatLine(p[2], p[0]);
        default:
            return CFloatLine();
    }
}

// Side 1 runs forward from corner 1 to 3, side 3 forward from corner 2 to 0; swapped corners would
// measure the rest of the contour. Chords give 0 here.
double CSubBlockOutl::GetSeitenLaenge(int16_t kante) const {
    const CSpline* kurve = GetKurve();
    if (kurve == nullptr) {
        return 0.0;
    }
    if (kante == 1) {
        return kurve->GetDistanceBetween(m_EckLaenge[1], m_EckLaenge[3], 1);
    }
    if (kante == 3) {
        return kurve->GetDistanceBetween(m_EckLaenge[2], m_EckLaenge[0], 1);
    }
    return 0.0;
}

double CSubBlockOutl::GetKantenLaenge(int16_t kante) const {
    if (IsUngeradeKante(kante)) {
        return GetSeitenLaenge(kante);
    }
    return GetKantenVektor(kante).GetLength();
}

// Goes the given fraction of the way from the corner to the other end of its contour side (c ^ 2).
// With corner 3 at 30, corner 1 at 10 and a fraction of 0.25, the way is 20 backward and the
// result 25. The wrap is needed for sides that run over the contour's start.
double CSubBlockOutl::GetPosZwischenEcken(int16_t ecke, double anteil) const {
    const int16_t c = EckeOderNull(ecke);
    const CSpline* kurve = GetKurve();
    if (kurve == nullptr) {
        return m_EckLaenge[c];
    }
    const int richtung = (c == 1 || c == 2) ? 1 : -1;
    const double weg = kurve->GetDistanceBetween(m_EckLaenge[c], m_EckLaenge[c ^ 2], richtung);
    return kurve->WrapLength(m_EckLaenge[c] + richtung * anteil * weg);
}

CFloatVect CSubBlockOutl::GetSeitenRichtung(int16_t ecke) const {
    const int16_t c = EckeOderNull(ecke);
    const CSpline* kurve = GetKurve();
    if (kurve == nullptr) {
        return CFloatVect(0.0, 0.0);
    }
    // A side of 10 is read 2 from the corner, a side of 3 at 1.5, so the sample never passes the
    // middle.
    const double d = std::min(kSeitenRichtungsAbstand, GetSeitenLaenge(GetQuerKante(c)) / 2.0);
    const bool rueckwaerts = c == 0 || c == 3;
    const double s = kurve->AddLength(m_EckLaenge[c], rueckwaerts ? -d : d);
    CFloatVect t = kurve->GetTangent(s, -1);
    t.SetLength(1.0);
    // Corners 0 and 3 lie at the forward ends of their sides; turning the tangent round makes the
    // result point from the corner into the side.
    return rueckwaerts ? t.Negate() : t;
}

int16_t CSubBlockOutl::GetNaechsteEcke(double s) const {
    const CSpline* kurve = GetKurve();
    int16_t best = 0;
    double bestAbstand = 0.0;
    for (int16_t i = 0; i < 4; ++i) {
        // On the closed contour 98 and 1 are 3 apart when its length is 100; without a contour the
        // plain difference of 97 counts.
        const double d = kurve != nullptr ? kurve->GetShortestDistance(s, m_EckLaenge[i])
                                          : std::abs(s - m_EckLaenge[i]);
        // On equal distances the lower corner number stays.
        if (i == 0 || d < bestAbstand) {
            best = i;
            bestAbstand = d;
        }
    }
    return best;
}

double CSubBlockOutl::GetLagenSumme() const {
    if (m_pKurve == nullptr) {
        return 0.0;
    }
    return m_pKurve->GetLagenSumme(m_ErsteKurve, m_LetzteKurve + 1);
}
