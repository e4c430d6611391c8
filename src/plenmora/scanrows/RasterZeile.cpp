/*
 * Works out points and unit directions of a row record, on its line or along its curve, and
 * empties the owning record lists.
 */
#include "plenmora/scanrows/RasterZeile.h"

#include "geometry/Spline.h"

CFloatVect CRasterZeile::GetCurvePointAt(double position) const {
    return m_pCurve->GetPoint(position, -1);
}

CFloatVect CRasterZeile::GetDirectionAt(double position) const {
    CFloatVect direction;
    if (m_pCurve == nullptr) {
        direction = m_Line.B - m_Line.A;
    } else {
        // The tangent follows the curve, not the row: a row from position 12 to 5 needs it
        // negated. Equal positions are treated like a backward row.
        direction = m_pCurve->GetTangent(position, -1);
        // The row may run against the curve.
        if (!(m_dStartPos < m_dEndPos)) {
            direction = direction.Negate();
        }
    }
    direction.SetLength(1.0);
    return direction;
}

CFloatVect CRasterZeile::GetStartDirection() const {
    return GetDirectionAt(m_dStartPos);
}

CFloatVect CRasterZeile::GetEndDirection() const {
    return GetDirectionAt(m_dEndPos);
}

void DeleteAllRows(CRasterZeilenList& list) {
    while (!list.IsEmpty()) {
        delete list.RemoveHead();
    }
}
