#pragma once
// One visit of the area walk: which area to fill, in which direction and
// from which corner, and the overlap run planned after it. The visit list of
// CAreaList owns the records; a record's chain list names areas it does not
// own.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "geometry/TypedObList.h"
#include "plenmora/areas/AreaElement.h"

class CAreaVisit : public CObject {
public:
    // The stored direction values.
    enum Direction : int32_t {
        Unset = -1,
        Upwards = 0,    // from the first row to the last
        Downwards = 1,  // from the last row to the first
    };
    // The stored overlap run kinds.
    enum ChainKind : int32_t {
        NoChain = 0,
        SameCorner = 1,   // the run goes on beyond the far end at the same side
        OtherCorner = 2,  // the run goes on beyond the far end at the other side
        Partner = 4,      // the run crosses a gap to a partner visited opposite
        PartnerNear = 8,  // as Partner, the two crossings within the run distance
    };

    CAreaVisit() = default;
    // A visit of area from corner: entry and exit corner, current area and the
    // entry position (the corner's crossing, aux = its contour number) from
    // the arguments, the start row from the direction.
    CAreaVisit(CAreaElement* area, int32_t direction, bool leaveLastRow, int32_t corner);
    // Empties the chain list; the areas in it belong to the area list.
    ~CAreaVisit() override;
    CAreaVisit(const CAreaVisit&) = delete;
    CAreaVisit& operator=(const CAreaVisit&) = delete;

    // The area keeps only its left-over row: row count 1 when the last row is
    // left, else 0. The first visit to shrink an area keeps its ordinals for
    // RestoreArea (flag StateSaved), later ones leave it as it is.
    void ShrinkArea();
    // Undoes ShrinkArea when this visit saved the area: rows from the initial
    // range, ordinals back, Entered and StateSaved cleared.
    void RestoreArea();
    // The rows this visit hands to the row ring: 0 for a placeholder, 1 for a
    // single-row visit, the area's initial row range otherwise, one less when
    // the last row is left.
    int RowCount() const;
    // The first and the last row the visit stitches, in stitching order;
    // -1 for a placeholder, and LastRow -1 when leaving the only row of an
    // area leaves nothing.
    int FirstRow() const;
    int LastRow() const;
    bool HasChain() const { return m_nChainKind != NoChain; }
    bool IsPartnerChain() const { return m_nChainKind == Partner || m_nChainKind == PartnerNear; }
    bool IsDownwards() const { return m_nDirection == Downwards; }

    CAreaElement* m_pArea = nullptr;
    int32_t m_nDirection = Unset;
    uint8_t m_bLeaveLastRow = 0;
    // Fills only the row an earlier visit of the area left over.
    uint8_t m_bSingleRow = 0;
    int32_t m_nEntryCorner = -1;
    // Where the visit stands; the overlap runs move it.
    CAreaElement* m_pCurrentArea = nullptr;
    int32_t m_nExitCorner = -1;
    // The entry corner's crossing; segment -1 while unset.
    CSplinePos m_EntryPos{0.0, -1, 0};
    int32_t m_nStartRow = -1;
    // The stitching does not connect from the previous visit.
    uint8_t m_bNoConnection = 0;
    // Stitches one row even when the area has none left: the walk's return to
    // the section's start area.
    uint8_t m_bReopen = 0;
    // Has no rows of its own.
    uint8_t m_bPlaceholder = 0;
    // Inserted for a one-row area between two visits.
    uint8_t m_bBridge = 0;
    int32_t m_nSavedOrdinals[4] = {-1, -1, -1, -1};
    // Set while the saved ordinals are to be restored.
    uint8_t m_bSaved = 0;
    int32_t m_nChainKind = NoChain;
    // The areas the overlap run passes, in order.
    CTypedObList<CAreaElement> m_Chain{10};
    // The area a partner run (kinds 4 and 8) aims at.
    CAreaElement* m_pPartner = nullptr;
};

// The visit list of an area list (CAreaList::m_Visits), read as visits.
using CAreaVisitList = CObList;

// The first visit of area, or null.
CAreaVisit* FindVisitOfArea(const CAreaVisitList& visits, const CAreaElement* area);
// Walks the list: visitP becomes the latest visit of p seen, and at the first
// visit of q visitQ becomes it and the result tells whether a visit of p came
// before it. False, visitQ null, when q has no visit.
bool FindVisitPair(const CAreaElement* p, const CAreaElement* q, const CAreaVisitList& visits,
                   CAreaVisit*& visitP, CAreaVisit*& visitQ);
// Both have visits and p's first visit comes before q's first.
bool IsVisitedBefore(const CAreaElement* p, const CAreaElement* q, const CAreaVisitList& visits);
// A visit of p comes before q's first visit, q may join a chain (no barrier),
// and the two visits run in set, different directions.
bool IsOppositeLater(const CAreaElement* p, const CAreaElement* q, const CAreaVisitList& visits);

// The visit at pos of a visit list.
inline CAreaVisit* VisitAt(const CAreaVisitList& visits, POSITION pos) {
    return static_cast<CAreaVisit*>(visits.GetAt(pos));
}
inline CAreaVisit* NextVisit(const CAreaVisitList& visits, POSITION& pos) {
    return static_cast<CAreaVisit*>(visits.GetNext(pos));
}
