// Dragging a stitch-direction curve's end or the whole curve: one
// computation without side effects for the preview and the commit.
#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"

bool COutlineObject::MoveLageHandle(int, int, CFloatVect, int& outNumber) {
    outNumber = 0;
    return false;
}

bool COutlineObject::DragLageHandle(int, const CSpline&, int, CFloatVect, CSplinePos&,
                                    CSplinePos&, int& outNumber) {
    outNumber = 0;
    return false;
}

bool COutlineObject::DragLageEnd(int, const CSpline&, int, CFloatVect, CSplinePos&, CSplinePos&,
                                 int& outNumber) {
    outNumber = 0;
    return false;
}

bool COutlineObject::DragLageParallel(int, const CSpline&, CFloatVect, CSplinePos&, CSplinePos&,
                                      int& outNumber) {
    outNumber = 0;
    return false;
}
