/*
 * Fills one change record per call: an insertion keeps only its position, a rotation also the new
 * spline, a deletion copies of both the old and new splines.
 */
#include "vaskort/loecher/KonturAenderung.h"

void CKonturAenderung::SetzeEinfuegung(const CSplinePos& pos) {
    m_Art = Einfuegung;
    m_Pos = pos;
}

void CKonturAenderung::SetzeLoeschung(int16_t index, const CSpline& alt, const CSpline& neu) {
    m_Art = Loeschung;
    m_Pos = CSplinePos(0.0, index);
    m_KurveAlt.CopySegments(alt, 0, -1);
    m_KurveNeu.CopySegments(neu, 0, -1);
}

void CKonturAenderung::SetzeRotation(int16_t start, const CSpline& neu) {
    m_Art = Rotation;
    m_Pos = CSplinePos(0.0, start);
    m_KurveNeu.CopySegments(neu, 0, -1);
}
