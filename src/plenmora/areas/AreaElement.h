#pragma once
// One fill area of the outline fill: a band of consecutive scan rows whose
// pieces run between the same two contour sides, stitched in one go.
//
// Corners: 0 and 1 are the ends of the first row (the lower row number), 3 and
// 2 those of the last row; 0 and 3 lie on the side with the smaller position
// along the rows. So c ^ 1 is the other end of the same row, c ^ 3 the corner
// on the same side at the other end row, c ^ 2 the diagonal corner. Crossing
// ordinals fall by one per row along the corner-0 side and rise by one along
// the corner-1 side.

#include <cstdint>
#include <memory>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Object.h"

class CCurveElement;
class CHashElement;

// Corner arithmetic shared by every user of an area.
constexpr int EndCornerOf(int corner) {
    return corner ^ 3;
}
constexpr int SideCornerOf(int corner) {
    return corner > 3 ? 0 : corner ^ 1;
}
constexpr bool IsLowSideCorner(int corner) {
    return corner == 0 || corner == 3;
}
constexpr int OtherEndFirstCorner(int corner) {
    return corner < 2 ? 2 : corner < 4 ? 0 : -1;
}

class CAreaElement;

// The neighbour at one corner and the neighbour's corner that touches it.
// An id that is negative or the area's own id means "no neighbour".
struct CAreaLink {
    CAreaElement* m_pArea = nullptr;
    int32_t m_nId = -1;
    int32_t m_nCorner = 0;
};

// What the outline fill records for the contour run that leaves a corner;
// reset (positions cleared, count 0, number -1) when a contour section
// begins at that corner.
struct CCornerRun {
    CSplinePos m_Pos;
    int32_t m_nCount = 0;
    int16_t m_nNumber = -1;
    CSplinePos m_SecondPos;
};

// A corner move kept until the area is stitched.
struct CPendingCorner {
    int32_t m_nCorner = 0;
    float m_fPosition = 0.0f;
    double m_dT = 0.0;
    int16_t m_nSegment = 0;
    CFloatVect m_Point;
};

// The search for a corner's travel position, kept from the building of the
// areas until the position is first read: most corners are never asked, and
// each search cuts its row with a whole rail. It holds copies of what the
// search reads of the two crossings, so the answer is the one the building
// would have found, whatever the fill changes on the crossings since.
struct CCornerRailQuery {
    // The search itself; null once it has answered, or with none to make.
    using Search = bool (*)(const CCornerRailQuery& query, CSplinePos& out);
    Search m_pSearch = nullptr;
    const CCurveElement* m_pCurve = nullptr;
    double m_fRunDistance = 0.0;
    // The corner's own crossing [0] and the one at the other end of its row
    // piece [1]: row point and position along the row.
    CFloatVect m_Punkt[2];
    float m_fAbstand[2] = {};
    // The corner crossing's place on its contour.
    float m_fT = 0.0f;
    int16_t m_nSegment = 0;
};

class CAreaElement : public CObject {
    DECLARE_DYNAMIC(CAreaElement)

public:
    // Flag bits, with the values the fill steps store.
    enum Flag : uint32_t {
        AllRowsDone = 0x001,
        RunDone = 0x002,
        Downwards = 0x004,
        DirectionFixed = 0x008,
        StartMarked = 0x010,
        Excluded = 0x020,
        Entered = 0x040,
        EntryCountMask = 0x380,
        CornerConnected = 0x400,
        StateSaved = 0x800,
    };
    // The direction bits: 0 free, FixedUp, FixedDown; Downwards alone is a
    // provisional mark that the ring check resolves.
    static constexpr uint32_t DirectionMask = Downwards | DirectionFixed;
    static constexpr uint32_t FixedUp = DirectionFixed;
    static constexpr uint32_t FixedDown = Downwards | DirectionFixed;

    CAreaElement() = default;
    ~CAreaElement() override = default;
    CAreaElement(const CAreaElement&) = delete;
    CAreaElement& operator=(const CAreaElement&) = delete;

    // ---- Neighbours ----
    // Inline: the direction rules and the area walks ask them over and over.
    // The link at corner names another area (c above 3: false).
    bool HasNeighbour(int corner) const {
        if (corner < 0 || corner > 3) {
            return false;
        }
        const CAreaLink& link = m_Links[corner];
        return link.m_pArea != nullptr && link.m_nId >= 0 && link.m_nId != m_nId;
    }
    // The neighbour at corner that continues this area beyond its end row
    // (touching corner c ^ 3); null when there is none.
    CAreaElement* GetEndNeighbour(int corner) const {
        return NeighbourTouching(corner, corner ^ 3);
    }
    // The neighbour at corner beside this area on the same end row (touching
    // corner c ^ 1); null when there is none.
    CAreaElement* GetSideNeighbour(int corner) const {
        return NeighbourTouching(corner, corner ^ 1);
    }
    // No corner names a neighbour.
    bool IsIsolated() const {
        for (int corner = 0; corner < 4; ++corner) {
            if (HasNeighbour(corner)) {
                return false;
            }
        }
        return true;
    }
    void ClearLink(int corner) { m_Links[corner] = CAreaLink{}; }
    void SetLink(int corner, CAreaElement* area, int touchingCorner);

    // ---- Direction ----
    uint32_t GetDirection() const { return m_nFlags & DirectionMask; }
    bool IsDirectionFixed() const { return (m_nFlags & DirectionFixed) != 0; }
    bool IsFixedDown() const { return GetDirection() == FixedDown; }
    void SetDirection(uint32_t bits) { m_nFlags = (m_nFlags & ~DirectionMask) | bits; }

    // ---- Corner crossings ----
    // (spline parameter, segment, aux 0) of the crossing at corner.
    CSplinePos GetCornerCurvePos(int corner) const;
    // The travel position at corner (m_CurvePos), its pending search made
    // on the first asking.
    const CSplinePos& GetCornerRailPos(int corner) const {
        if (m_RailQuery[corner].m_pSearch != nullptr) {
            SucheCornerRailPos(corner);
        }
        return m_CurvePos[corner];
    }
    // The crossing point at corner; (0, 0) when the corner has no crossing.
    CFloatVect GetCornerPoint(int corner) const;
    // Keeps the crossing at corner as a pending update (needs a crossing).
    void SavePendingCorner(int corner);
    // Writes a pending update into the corner fields and its crossing and
    // drops it; nothing when none is pending.
    void ApplyPendingCorner();

    // ---- Fields ----
    // -1 until numbered, then the position in the list.
    int32_t m_nId = -1;
    uint32_t m_nFlags = 0;
    // The fill-curve number of the corner-0 contour; row-crossing searches
    // look only at areas of the same group.
    int32_t m_nGroup = -1;
    // Rows still to be stitched.
    int32_t m_nRowCount = 0;
    int32_t m_nFirstRow = 0;
    int32_t m_nLastRow = 0;
    // The row range as built; only the row hand-over changes it.
    int32_t m_nInitialFirstRow = 0;
    int32_t m_nInitialLastRow = 0;

    // Per corner: the crossing's position along its row, its ordinal along
    // its contour, a copy of the ordinal taken after building, the contour
    // number, the contour segment and spline parameter of the crossing.
    float m_fPosition[4] = {};
    int32_t m_nOrdinal[4] = {};
    int32_t m_nOrdinalCopy[4] = {};
    uint32_t m_nContour[4] = {};
    int32_t m_nSegment[4] = {};
    float m_fT[4] = {};
    // Per corner: the travel position; read it through GetCornerRailPos,
    // which first makes a search still pending in m_RailQuery.
    mutable CSplinePos m_CurvePos[4];
    mutable CCornerRailQuery m_RailQuery[4];
    CAreaLink m_Links[4];
    CCornerRun m_Runs[4];
    // Kind bits (0-6) of the contour at corner 0 and at corner 1.
    uint32_t m_nSideKind[2] = {};
    CHashElement* m_pCrossing[4] = {};
    std::unique_ptr<CPendingCorner> m_pPending;
    // Set: never taken into a chain of side-by-side areas.
    uint8_t m_bChainBarrier = 0;
    int32_t m_nChainRows = 0;

private:
    // The neighbour at corner when its link touches it at touching.
    CAreaElement* NeighbourTouching(int corner, int touching) const {
        if (!HasNeighbour(corner) || m_Links[corner].m_pArea == this ||
            m_Links[corner].m_nCorner != touching) {
            return nullptr;
        }
        return m_Links[corner].m_pArea;
    }
    // Makes the pending search of corner; its answer, when it finds one,
    // becomes the corner's travel position, keeping the position's tag.
    void SucheCornerRailPos(int corner) const;
};
