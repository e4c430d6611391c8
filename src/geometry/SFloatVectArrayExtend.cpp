// Extension of an open point list along the curve through its points.

#include <cmath>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

void CSFloatVectArray::ExtendEnds(BYTE which, double length) {
    const bool atEnd = which == ExtendEnd || which == ExtendBoth;
    const bool atStart = which == ExtendStart || which == ExtendBoth;
    // A length the curve cannot extend by would only repeat the end points.
    if (GetTypedCount() < 2 || !std::isfinite(length) || !(atEnd || atStart)) {
        return;
    }
    CSpline curve;
    if (!curve.Create(*this, 0, -1, -1)) {
        return;
    }
    if (atEnd) {
        curve.ExtendEnd(false, length);
        CSFloatVect& oldLast = ElementAtLast();
        oldLast.kind = uint16_t((oldLast.kind & ~PointKind::SegmentBits) | PointKind::Straight |
                                PointKind::Corner);
        Add(CSFloatVect(curve.GetPoint(curve.GetLength(), -1), 0));
    }
    if (atStart) {
        curve.ExtendEnd(true, length);
        ElementAt(0).kind |= PointKind::Corner;
        InsertAt(0, CSFloatVect(curve.GetPoint(0.0, -1), curve.GetPointKind(0.0, -1)));
    }
}
