#pragma once
// The row record: one fill row ready for stitch placement, and the owning
// list of row records.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/NodeList.h"

class CHashZeile;
class CSpline;

// One fill row ready for stitch placement. A plain record: rings and arrays
// copy it whole.
struct CRasterZeile {
    // Bits of m_nFlags. The row placement uses further bits.
    static constexpr uint32_t FlagNoConnection = 0x01;  // does not join the previous row
    static constexpr uint32_t FlagRunEnd = 0x02;        // last row of a run
    static constexpr uint32_t FlagStartArea = 0x10;     // row of the start-marked area

    // Straight row: the line's points; curved row: the curve's points at the
    // start and end position.
    // Inline: the row placement asks for them many times a row, and most
    // rows are straight.
    CFloatVect GetStartPoint() const {
        return m_pCurve != nullptr ? GetCurvePointAt(m_dStartPos) : m_Line.A;
    }
    CFloatVect GetEndPoint() const {
        return m_pCurve != nullptr ? GetCurvePointAt(m_dEndPos) : m_Line.B;
    }
    // Unit direction of the row towards its end, at its start and at its end;
    // (0, 0) for a straight row of no length.
    CFloatVect GetStartDirection() const;
    CFloatVect GetEndDirection() const;

    CFloatLine m_Line;
    CFloatVect m_Vector;
    // Positions along the raster row (lengths along m_pCurve on a curved row).
    double m_dStartPos = 0.0;
    double m_dEndPos = 0.0;
    // Null for a straight row.
    CSpline* m_pCurve = nullptr;
    CHashZeile* m_pRow = nullptr;
    // On the contour at the two ends.
    CSplinePos m_StartCurvePos{0.0, -1, -1};
    CSplinePos m_EndCurvePos{0.0, -1, -1};
    // Set through CRasterZeilenRing::SetLink.
    intptr_t m_nLink = 0;
    uint32_t m_nFlags = 0;

private:
    // The row curve's point at that position.
    CFloatVect GetCurvePointAt(double position) const;
    CFloatVect GetDirectionAt(double position) const;
};

static_assert(std::is_trivially_copyable_v<CRasterZeile>);

// A list of row records that own them.
using CRasterZeilenList = CNodeList<CRasterZeile*, CRasterZeile*>;

// Removes and deletes the records from the head until the list is empty.
void DeleteAllRows(CRasterZeilenList& list);
