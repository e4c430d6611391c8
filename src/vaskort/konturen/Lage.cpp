/*
 * Derives direction, angle, length and chord of a CLage from its two curve positions, evaluated on
 * the curve passed in, which must be the one they refer to.
 */
#include "vaskort/konturen/Lage.h"

#include <utility>

#include "geometry/Spline.h"

CFloatVect CLage::Richtung(const CSpline& kurve) const {
    return kurve.GetPointAtPos(m_Pos1) - kurve.GetPointAtPos(m_Pos2);
}

double CLage::Winkel(const CSpline& kurve) const {
    const double winkel = Richtung(kurve).GetAngle();
    // Negative angles move up one turn: -90 becomes 270.
    return winkel < 0.0 ? winkel + 360.0 : winkel;
}

double CLage::Laenge(const CSpline& kurve) const {
    return Richtung(kurve).GetLength();
}

CFloatLine CLage::Linie(const CSpline& kurve) const {
    return CFloatLine(kurve.GetPointAtPos(m_Pos1), kurve.GetPointAtPos(m_Pos2));
}

bool CLage::Schneidet(const CLage& andere, const CSpline& kurve) const {
    const CFloatLine other = andere.Linie(kurve);
    return Linie(kurve).IntersectsSegment(other.A, other.B);
}

void CLage::Umdrehen() {
    std::swap(m_Pos1, m_Pos2);
}
