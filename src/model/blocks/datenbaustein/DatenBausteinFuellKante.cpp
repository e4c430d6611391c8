// Where a move towards a data block reaches the edge of one of its complex
// fills: the block list measures the gap to a fill up to its edge, so that a
// fill whose first stitch lies deep inside is still joined to a neighbour
// that ends next to it.

#include "geometry/Spline.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/datenbaustein/KonturNaehe.h"
#include "model/outline/OutlineObject.h"

bool CDatenBaustein::ClipStartToFill(const CFloatVect& start, CFloatVect& end) const {
    const CFloatVect direction = end - start;
    const double length = direction.GetLength();
    if (length <= 0.0) {
        return false;
    }
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        CDataObject* object = m_Objects.GetNext(pos);
        auto* fill = object->GetTyp() == kObjektOutline ? dynamic_cast<COutlineObject*>(object)
                                                        : nullptr;
        if (fill == nullptr) {
            continue;
        }
        const CSFloatVectArray* outline = fill->GetKontur(0, 0, 0, 0, 0);
        if (outline == nullptr || outline->GetSize() < 2) {
            continue;
        }
        // The contour is held relative to the object's start in the block.
        const CFloatVect bezug = m_Origin + fill->GetStartpunkt();
        const CSpline spline(*outline, true);
        CFloatVect hit;
        double splinePos = 0.0;
        if (SplineRayHit(spline, start - bezug, direction, hit, splinePos) < 0.0) {
            continue;
        }
        const CFloatVect crossing = hit + bezug;
        if ((crossing - start).GetLength() <= length) {
            end = crossing;
            return true;
        }
    }
    return false;
}
