// The side on which the rows beside a chord of a sub-block must end: read
// from the chord's side word, or computed from its neighbouring chords.

#include <cmath>

#include "geometry/Spline.h"
#include "plenmora/complexfill/KonturPunkte.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// Side word values (low two bits).
constexpr int16_t kSeiteEins = 1;
constexpr int16_t kSeiteNull = 2;
constexpr int16_t kSeiteBerechnet = 3;

CFloatLine Sehne(const CSpline& kontur, const CCurveNode& n) {
    return CFloatLine(kontur.GetPoint(n.m_dForward, -1), kontur.GetPoint(n.m_dBackward, -1));
}

}  // namespace

int16_t CSubBlockOutl::GetKurvenSeite(int i) const {
    const CSpline* kontur = GetKurve();
    if (kontur == nullptr || i <= 0 || i >= m_pKurve->m_Nodes.GetUpperBound()) {
        return -1;
    }
    const CCurveNode vor = m_pKurve->m_Nodes.GetAt(i - 1);
    const CCurveNode hier = m_pKurve->m_Nodes.GetAt(i);
    const CCurveNode nach = m_pKurve->m_Nodes.GetAt(i + 1);
    if (hier.m_nArt == 1) {
        const int r = VergleicheLinien(Sehne(*kontur, vor), Sehne(*kontur, hier));
        return r == 1 ? 1 : (r == 2 ? 0 : -1);
    }
    // Which side of chord i its neighbours' chords turn to.
    const CFloatLine h = Sehne(*kontur, hier);
    const CFloatVect d = h.GetDirection();
    const CFloatVect dVor = Sehne(*kontur, vor).GetDirection();
    const CFloatVect dNach = Sehne(*kontur, nach).GetDirection();
    const double kVor = d.Cross(dVor);
    const double kNach = d.Cross(dNach);
    if ((kVor > 0.0) == (kNach > 0.0)) {
        return kVor > 0.0 ? 1 : 0;
    }
    // They disagree: the neighbour at the larger angle decides.
    const double wVor = std::abs(d.GetAngleTo(dVor));
    const double wNach = std::abs(d.GetAngleTo(dNach));
    return (wVor >= wNach ? kVor : kNach) > 0.0 ? 1 : 0;
}

// A sub-block spans the chords from its first curve index to its last curve
// index + 1: the last index names the start of its last strip.
int CSubBlockOutl::GetEndKurvenIndex() const {
    return m_ZeilenRichtung < 0 ? m_ErsteKurve : m_LetzteKurve + 1;
}

int CSubBlockOutl::GetStartKurvenIndex() const {
    return m_ZeilenRichtung < 0 ? m_LetzteKurve + 1 : m_ErsteKurve;
}

int16_t CSubBlockOutl::GetEndKurvenSeite(bool& berechnet) const {
    berechnet = false;
    if (m_pKurve == nullptr) {
        return -1;
    }
    const int i = GetEndKurvenIndex();
    const CCurveNode n = m_pKurve->m_Nodes.GetAt(i);
    const int16_t wort = int16_t(n.m_nSeitenWort & 3);
    if (n.m_nArt == 1 || wort == kSeiteBerechnet) {
        berechnet = true;
        return GetKurvenSeite(i);
    }
    if (wort == kSeiteEins) {
        return 1;
    }
    if (wort == kSeiteNull) {
        return 0;
    }
    return -1;
}

bool CSubBlockOutl::IsStartKurveTyp1() const {
    return m_pKurve != nullptr && m_pKurve->m_Nodes.GetAt(GetStartKurvenIndex()).m_nArt == 1;
}

bool CSubBlockOutl::IsEndKurveTyp1() const {
    return m_pKurve != nullptr && m_pKurve->m_Nodes.GetAt(GetEndKurvenIndex()).m_nArt == 1;
}
