#pragma once
// Reading an area's span of a scan row: the helpers the row walk and the
// travels along rows share.

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "plenmora/scanrows/HashElement.h"
#include "plenmora/scanrows/HashList.h"

namespace areawalk {

// A row end that no longer sits on the contour.
inline const CSplinePos kOffContour{0.0, -1, -1};

// The contour position of a crossing, aux the contour number.
inline CSplinePos CrossingCurvePos(const CHashElement& crossing) {
    return CSplinePos(crossing.m_fT, crossing.m_nSegment, crossing.m_nKurve);
}

// The direction in which distances along a straight row grow, read from two
// of its crossings; (0, 0) when they coincide.
inline CFloatVect RowDirection(const CHashElement& a, const CHashElement& b) {
    CFloatVect d = b.m_Punkt - a.m_Punkt;
    if (b.m_fAbstand < a.m_fAbstand) {
        d = d * -1.0;
    }
    return d.GetLength() > 0.0 ? Einheit(d) : CFloatVect();
}

}  // namespace areawalk
