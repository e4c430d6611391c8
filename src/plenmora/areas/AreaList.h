#pragma once
// The fill areas of one region of the outline fill, with the settings the
// area walk needs for the contour section being stitched. The list owns its
// areas and its visit records; the rows and curves it points at belong to
// the fill.
//
// The member operations are spread by topic: lookups and corner operations
// (AreaList.cpp), the row hand-over, direction presets and ring checks
// (AreaDirections.cpp); the area walk that orders the areas into visits
// lives one layer up, in plenmora/areawalk, because it reports its dead end
// through the fill parameter.

#include <cstdint>
#include <vector>

#include "geometry/TypedObList.h"
#include "plenmora/areas/AreaElement.h"
#include "plenmora/scanrows/HashList.h"

class CAreaVisit;
class CCurveElement;
class CCurveList;
class CFlaechenParameter;
class CHashElement;
class CHashZeile;
class CRasterZeilenRing;
class CSFloatVectArray;
class CSpline;

class CAreaList : public CTypedObList<CAreaElement> {
    DECLARE_DYNAMIC(CAreaList)

public:
    explicit CAreaList(INT_PTR blockSize = 10) : CTypedObList(blockSize) {}
    // Deletes every area (from the tail), then every visit (from the head).
    ~CAreaList() override;
    CAreaList(const CAreaList&) = delete;
    CAreaList& operator=(const CAreaList&) = delete;

    // Deletes the area at pos and removes its node.
    void RemoveAndDelete(POSITION pos);

    // ---- Lookups (AreaList.cpp); each walks the list from the head ----
    // The area with that id; the last area when none has it; null when empty.
    CAreaElement* FindById(int32_t id) const;
    // The first area not yet entered (flag 0x040 clear) with contour at one of
    // its corners, and its lowest such corner; null when none.
    CAreaElement* FindByCornerContour(int16_t& corner, uint32_t contour) const;
    // Among the areas whose corner-0 contour (sideMask bit 1) or corner-1
    // contour (bit 2) is contour: the one with the largest last row (topEnd)
    // or the smallest first row; the first found wins a tie.
    CAreaElement* FindEndArea(bool topEnd, uint8_t contour, int32_t sideMask) const;
    // The area that continues the side neighbours a (at corner c) and b (at
    // d = c ^ 1) across the row beyond their end row, and its two corners in
    // the order of a's and b's positions along the row. False when b is not
    // a's side neighbour at c or no area of a's group spans both positions.
    bool FindBridgeArea(const CAreaElement& a, int c, const CAreaElement& b, int d,
                        CAreaElement*& area, int& cornerA, int& cornerB) const;
    // The last area that has crossing at a corner, with its lowest such
    // corner; null and corner -1 when none.
    CAreaElement* FindByCornerElement(const CHashElement* crossing, int16_t& corner) const;
    // The area and corner on curve's contour nearest along the contour (both
    // directions) to pos; null when no corner lies on it.
    CAreaElement* FindNearestCorner(const CCurveElement& curve, const CSplinePos& pos,
                                    int& corner) const;
    // The row at a position of m_pRows (its row number), null past the end.
    // The stitching asks for rows by number thousands of times, so the rows
    // are indexed once; the index is made anew whenever m_pRows, its length
    // or its ends differ from those it was made of (the rows are built
    // before the areas and never reordered while the areas are walked).
    // Inline: the test that the index still holds is most of each call.
    CHashZeile* IndexedRow(int row) const {
        if (m_pRows == nullptr || row < 0) {
            return nullptr;
        }
        const CHashList& rows = *m_pRows;
        if (m_pIndexedRows != &rows || m_RowIndex.size() != size_t(rows.GetCount()) ||
            m_IndexedHead != rows.GetHeadPosition() || m_IndexedTail != rows.GetTailPosition()) {
            IndexRows();
        }
        return size_t(row) < m_RowIndex.size() ? m_RowIndex[size_t(row)] : nullptr;
    }
    // The crossings that bound area's piece of row number row: on the
    // corner-0 contour the ordinal falls and on the corner-1 contour it rises
    // by one per row above the first. False unless the row and both exist.
    bool GetRowCrossings(const CAreaElement& area, int row, CHashElement*& left,
                         CHashElement*& right) const;
    // GetRowCrossings with the row numbered row already found. Inline: the
    // row walk asks once a row, and most rows hold only a few crossings.
    static bool GetRowCrossingsIn(const CHashZeile& hashRow, const CAreaElement& area, int row,
                                  CHashElement*& left, CHashElement*& right) {
        const int k = row - area.m_nFirstRow;
        const uint32_t leftContour = area.m_nContour[0];
        const uint32_t rightContour = area.m_nContour[1];
        const int leftOrdinal = area.m_nOrdinal[0] - k;
        const int rightOrdinal = area.m_nOrdinal[1] + k;
        // One walk finds both, each the first crossing that matches (CrossingOf).
        // The ordinal tells most crossings apart, so it is looked at first.
        left = nullptr;
        right = nullptr;
        for (POSITION pos = hashRow.m_Elemente.GetHeadPosition(); pos != nullptr;) {
            CHashElement* crossing = hashRow.m_Elemente.GetNext(pos);
            const int ordinal = crossing->m_nWert;
            if (ordinal != leftOrdinal && ordinal != rightOrdinal) {
                continue;
            }
            const uint32_t contour = uint32_t(uint16_t(crossing->m_nKurve));
            if (left == nullptr && ordinal == leftOrdinal && contour == leftContour) {
                left = crossing;
            }
            if (right == nullptr && ordinal == rightOrdinal && contour == rightContour) {
                right = crossing;
            }
            if (left != nullptr && right != nullptr) {
                return true;
            }
        }
        return false;
    }
    // The crossing of row on contour with that ordinal, or null.
    static CHashElement* CrossingOf(const CHashZeile& row, uint32_t contour, int ordinal);
    // The distance of point from area's piece of row number row: to the row
    // line where the point's foot lies between the two crossings, else to
    // the crossing beyond which it lies; side tells whether the point lies
    // right of the row. -1.0 when GetRowCrossings fails. rowDirection is the
    // fill direction along which straight rows run.
    double DistanceToRowSpan(const CFloatVect& point, int row, const CAreaElement& area,
                             const CFloatVect& rowDirection, uint8_t& side) const;
    // Writes every curve's kind bits (0-6) into the side kinds of the areas
    // whose corner-0 (kind 0) or corner-1 (kind 1) contour it is.
    void SetSideKinds(const CCurveList& curves);

    // ---- Corner operations (AreaList.cpp) ----
    // The neighbour at corner; corner becomes the far end of the neighbour's
    // touching side (touching corner ^ 3), so that repeated hops walk
    // through a column. Null, corner unchanged, without a neighbour.
    static CAreaElement* HopCorner(const CAreaElement& area, int& corner);
    // The corner at which stitching the area begins, from the row parity.
    int GetStartCorner(const CAreaElement& area) const;
    // Length along curve's contour (first or second rail) from a to b. mode
    // bit 1: forward, bit 2: backward; with both the shorter, forward on a
    // tie only when strictly shorter. mode becomes 1 (forward) or -1.
    static double CurveDistance(const CCurveElement& curve, const CSplinePos& a,
                                const CSplinePos& b, int& mode, bool firstRail);
    // The cost of continuing from current (left at currentCorner) into
    // candidate at its corner; -1 when the candidate's fixed direction
    // forbids entering there, otherwise at least 0.
    int EntryCost(const CAreaElement& current, const CAreaElement& candidate, int corner,
                  int currentCorner, bool fixedDirectionBonus) const;

    // ---- Row hand-over, direction presets, rings (AreaDirections.cpp) ----
    // Moves the end row on the corner side of area's two neighbours at
    // corner and corner ^ 1 into area; a neighbour left without rows leaves
    // the neighbour graph. Whether it did.
    bool GrowIntoNeighbours(CAreaElement& area, int corner);
    // Whether a row running straight from a's crossing at corner c to b's at
    // corner d, both on one contour, would cut farther into the outside
    // than kMaxZeilenSchnitt; false when that is not known.
    bool CutsAcrossBetween(const CAreaElement& a, int c, const CAreaElement& b, int d) const;
    // Fixes the direction of the column of areas reached through the side
    // corner of corner. False only when the walk ran out of its bound (a
    // ring round a hole never reaching a stop).
    bool PresetColumnDirection(CAreaElement& area, int corner);
    // Walks the ring of areas that starts at area's neighbour at corner,
    // marking directions; true when it comes back to area leaving at corner,
    // false at a missing link or when the walk runs out of its bound.
    bool MarkRingDirections(CAreaElement& area, int corner);
    // Whether b can be reached from a by hopping through columns of areas:
    // bit 0 for the walk that starts at an even corner, bit 1 for the one
    // that starts at an odd corner (c itself, or c ^ 3 when that has the
    // wanted parity; such a start is not taken from an entered area). a = b
    // counts for the odd walk.
    int IsSideReachable(const CAreaElement& a, const CAreaElement& b, int corner) const;
    // Clears provisional marks and walks the ring of every contour from its
    // section start area; false when one ring does not close.
    bool CheckContourRings(const CTypedObList<CCurveElement>& curves);

    // ---- Fill directions of a block (AreaDirectionRules.cpp) ----
    // The direction codes of the flags' direction bits.
    static constexpr int kCodeUp = 2;    // FixedUp >> 2
    static constexpr int kCodeDown = 3;  // FixedDown >> 2
    // Gives every area but the current start area a fixed direction, from
    // the rules below applied round after round: RegelEnden, RegelLage,
    // RegelEndkette, RegelUebergang and RegelGegenueber while they change
    // something, then RegelNaechsterBereich, which fixes one more area and
    // starts the rounds afresh. Its default direction is upwards when more
    // areas begin below the reference row than end above it.
    void SetzeRichtungen();
    // Each rule looks at area, whose direction is not fixed, and fixes it
    // (and with it some neighbours) when its neighbourhood decides; true
    // when a direction changed.
    // An area without neighbours at one end row starts there.
    bool RegelEnden(CAreaElement& area);
    // A fixed area beyond a row of side-by-side areas at one end decides.
    bool RegelLage(CAreaElement& area);
    // An end row whose neighbour chains all run one way takes that way.
    bool RegelEndkette(CAreaElement& area);
    // Between two fixed side neighbours of different ways, the way of the
    // far one.
    bool RegelUebergang(CAreaElement& area);
    // Two fixed end neighbours of different ways at one end row.
    bool RegelGegenueber(CAreaElement& area);
    // Fixes the lowest (code kCodeUp) or highest (kCodeDown) area whose
    // column neighbour is fixed, and the columns along holes beside it.
    bool RegelNaechsterBereich(uint8_t defaultCode);
    // Fixes, down along the holes' sides from area's corner c (c < 2) or up
    // (c >= 2), the areas of the column until the contour's lowest or
    // highest area; already fixed areas keep their direction.
    void FolgeSpalte(CAreaElement& area, int corner);

    // ---- The start ring of a block (StartRing.cpp) ----
    // Walks the ring of areas along contour from its section start area
    // (the curve names area and corner) and marks their directions; true
    // when the walk comes back to the start area, which then fixes its
    // neighbours across the contour. False at a missing link, when the
    // contour leaves the ring's corners or after the walk's bound.
    bool LaufeUmStartKontur(const CCurveElement& contour);

    // ---- Area walk (areawalk/AreaWalk.cpp, areawalk/AreaChainSearch.cpp,
    //      areawalk/OverlapRuns.cpp) ----
    // The visit list of the current section (emptied first), walking from
    // startArea: each step decides where to leave the area, whether to leave
    // its last row for a later return and how the next area runs. A dead end
    // sets status -4 on parameter and keeps the visits made so far; an area
    // entered for the fourth time ends the walk. Afterwards every area has its
    // rows, ordinals and links back; walk counters and directions stay.
    // hasMacro is accepted for the block filling's call and not read.
    void BuildVisits(CFlaechenParameter& parameter, CAreaElement* startArea, bool hasMacro);
    // The neighbour bits of area seen from its stitching order (bits 0-3:
    // the start and end corners of the first and last stitched rows have a
    // neighbour; 4-7: that neighbour lies beside on the same row; 8-15: the
    // direction code of fixed neighbours), and the corner at which the last
    // stitched row ends.
    void GetExitCode(uint32_t& code, const CAreaElement& area, int32_t& exitCorner) const;
    // One step of the walk from area (code and corner from GetExitCode):
    // appends area's visit and returns the next area, corner becoming the
    // corner the visit leaves by. Null when the walk ends: at the closing
    // visit of the start area, when no chain goes on from it, or at a dead end
    // (status -4). current becomes the area of a closing visit.
    CAreaElement* WalkStep(CFlaechenParameter& parameter, uint32_t code, CAreaElement*& current,
                           CAreaElement& area, int& corner);
    // Sets to -1 the id of the neighbours' links back to area at the corners of
    // the row area starts at (corner ^ 2, corner ^ 3) and, unless the last row
    // is left, at those of the row it ends at, so that no step comes back.
    void UnlinkVisitedCorners(bool leaveLastRow, CAreaElement& area, int corner);
    // Every link that has an area gets that area's id again.
    void RelinkAll();
    // With overlapRows above 0: inserts the bridge visits, then plans the
    // overlap runs of every visit, same-corner runs first, other-corner runs
    // in a second pass. maxDistance bounds the gap a partner run crosses.
    void PlanOverlapRuns(uint16_t overlapRows, double maxDistance);
    // A placeholder bridge visit for a one-row area that joins a visit's
    // entry end to the area beyond it, inserted before the next visit, where
    // the area beyond was visited in the other direction before.
    void InsertBridgeVisits();
    // The overlap run of one visit (nothing when it has one): kind 1 in the
    // first pass, kind 2 in the second, else a partner run (kind 8 or 4) on a
    // later visit beyond the visit's far row.
    void PlanVisitOverlap(CAreaVisit& visit, int overlapRows, double maxDistance, bool firstPass);
    // Hands overlapRows chain rows out along the chain that starts at first,
    // into visit's chain (with visit's area and direction as reference).
    void AssignChainRows(CAreaVisit& visit, CAreaElement& first, int overlapRows);
    // Hands overlapRows (one less with lessOne) chain rows out from first on,
    // area by area through the end neighbours in direction, while the next
    // area is visited after reference, runs the other way and is free of
    // chains; each area joins chain and gets its chain barrier. An odd total
    // is cut by one row from the end, so the run ends on its own side.
    void AssignChainRowsFrom(CAreaElement& first, int32_t direction, const CAreaElement& reference,
                             bool lessOne, int overlapRows, CTypedObList<CAreaElement>& chain);
    // The start corners of the rows at the reference parity: corner 0 or 3
    // with flip bit 0, corner 1 or 2 with flip bit 1.
    bool IsStartEcke(int corner) const;
    // The look-ahead of the walk from corner startCorner of start along the
    // chain of neighbouring areas: the best free end area of the chain
    // (weighed by EntryCost, nearer ones preferred) with the corner to enter
    // it by, the section's start area where the chain reaches it at a start
    // corner first, or null when the chain offers no continuation. mode 0, 1
    // or 2 as the walk passes it.
    CAreaElement* SucheInKette(CAreaElement& start, int startCorner, int& corner, int mode) const;

    // How far the straight way between the contour points pa (at position a)
    // and pb (at b) lies outside the area beyond the contour piece between
    // them (the shorter way round): no farther than that piece bulges from
    // the way, nor than half the way's length, as every point of the way
    // lies that near pa or pb.
    static double CutBeyondContour(const CSpline& contour, const CSplinePos& a,
                                   const CSplinePos& b, const CFloatVect& pa, const CFloatVect& pb);
    // How far a stitch that runs straight across a gap between two crossings
    // of one contour may cut into the outside of the area (a hole, or beyond
    // the outer contour): 0.05 mm.
    static constexpr double kMaxAussenSchnitt = 0.5;
    // How far a row piece may: its needle positions fall where they fall,
    // in the gap too, and none may lie outside the area. This is the
    // contour's own unevenness, a straight side along the row.
    static constexpr double kMaxZeilenSchnitt = 0.05;

    // ---- Stitching the visits (areawalk/VisitStitching.cpp, areawalk/RowWalk.cpp,
    //      areawalk/Travel.cpp, areawalk/ChainRuns.cpp, areawalk/GapJoin.cpp) ----
    // Hands the rows of visit to ring (one row fewer when it leaves its last
    // row), connected to previous when that visit continues directly into it
    // and neither noLinkA nor noLinkB is set; then shrinks the area to its
    // left-over row and marks it done and entered. Nothing when the area has
    // no more rows than the visit leaves.
    void StitchVisitRows(CAreaVisit& visit, bool noLinkA, bool noLinkB, const CAreaVisit* previous,
                         CFlaechenParameter& parameter, CRasterZeilenRing& ring);
    // The row walk: area's rows from..to (by -1 when downward), each a row
    // record between the area's two crossings, running by the row parity,
    // fed to ring. The first record breaks the run (0x01) unless connect.
    // A clamp point moves the first (last) row's start (end) to its foot when
    // that lies inside the row piece. outPos/outRow receive the start of the
    // latest row. Ends early, keeping what it fed, at a missing crossing or
    // row. The ring is closed afterwards when closeAtEnd. Returns the number
    // of rows fed. Row link records are not part of the scan rows, so
    // useRowLinks and lookAhead have nothing to act on yet.
    int StitchRows(CAreaElement& area, int from, int to, bool downward, bool connect,
                   bool closeAtEnd, CFlaechenParameter& parameter, CRasterZeilenRing& ring,
                   CAreaVisit* visit, bool useRowLinks, bool lookAhead,
                   const CFloatVect* clampStart, const CFloatVect* clampEnd, CSplinePos* outPos,
                   int32_t* outRow);
    // StitchRows for the single row through a scratch ring of 10 records,
    // closed at the end: the row's stitches land in the parameter's working
    // stitches. Returns the number of rows fed (0 or 1).
    int StitchRowsCaptured(CAreaElement& area, int row, bool downward, const CFloatVect* clampStart,
                           const CFloatVect* clampEnd, CFlaechenParameter& parameter);
    // visit's first row follows previous's last row in previous's direction
    // and visit's area is the end neighbour of previous's area at its entry
    // corner. False when previous is null or either has no rows.
    static bool IsDirectContinuation(const CAreaVisit* previous, const CAreaVisit& visit);
    // The crossings of the row after (before) row in stitching order: within
    // visit when row is not its last (first) row, else in the visit after
    // (before) it when that one has rows, runs the same way, starts there
    // and its area continues visit's area at its entry corner. False,
    // outputs unchanged, otherwise.
    bool NextRowAcrossVisits(const CAreaVisit& visit, int row, CAreaVisit*& outVisit, int& outRow,
                             CHashElement*& left, CHashElement*& right) const;
    bool PrevRowAcrossVisits(const CAreaVisit& visit, int row, CAreaVisit*& outVisit, int& outRow,
                             CHashElement*& left, CHashElement*& right) const;
    // The points where a travel from a to b joins area's piece of row: the
    // feet of a and b on the row; a clamped foot nearer than minDistance to
    // its point moves along the row to keep minDistance + 0.5, falling back
    // to the crossing it would pass. Unless allowBehind, a' must lie on b's
    // side. False when the row is not one of the area's initial rows, a
    // crossing is missing, or a clamped foot stays too near.
    bool GetRowApproachPoints(const CFloatVect& a, const CFloatVect& b, bool clampA, bool clampB,
                              const CAreaElement& area, int row, double minDistance,
                              bool allowBehind, CFloatVect& outA, CFloatVect& outB) const;
    // The travel from the last working stitch to target along area's row:
    // the row stitched once with edge kind 3 (the kind is restored on every
    // exit), and of its stitches the stretch between the approach points.
    // The points go into output when given, else into the working stitches.
    // Returns whether more than the target itself was placed.
    bool TravelTo(const CFloatVect& target, CAreaElement& area, int row, bool downward,
                  CFlaechenParameter& parameter, CSFloatVectArray* output);
    // Joins the side neighbour N of visit's area A at its entry corner c
    // (touching corner c ^ 1, both corners' crossings on one row) to A when
    // the gap between them is narrow: their crossings less than 1.5 row
    // spacings apart, or the contour between them bulging less than 0.6 row
    // spacings from the row (on a curved row, at the spacing of the direction
    // lines there), and the row piece between them lying no deeper outside
    // the area than kMaxZeilenSchnitt. N keeps its corner in a pending update and takes A's
    // corner. Otherwise (or with skipMerge), unless the edge kind is simple,
    // the fill travels round the gap along the row beyond the pair's end row,
    // in the area that spans both corners there, when both corners reach that
    // row: the travel ends at N's corner, visit goes on from N and A is marked
    // CornerConnected. Nothing (false) in an underlay course, with a macro, or
    // without such a neighbour. target is the area the caller's run aims at;
    // the join is decided by A's link.
    bool ConnectAcrossGap(CFlaechenParameter& parameter, CAreaVisit& visit, CAreaElement* target,
                          bool skipMerge);

    // Where the contour through pos (on curve's first rail) meets row on
    // the travel rail: of the row's hits with the second rail that lie behind
    // pos along the contour, the nearest to pos's point. On a curved row a
    // nearer such hit with the first rail clears the result (the row would
    // carry the position across the contour). With run distance 0, pos.
    // Whether a position was found.
    bool NearestRowCrossingPos(const CFlaechenParameter& parameter, const CCurveElement& curve,
                               const CSplinePos& pos, const CHashZeile& row, CSplinePos& out) const;
    // Makes area's corner take the crossing of its neighbour's touching
    // corner, in area's end row at corner (one row further in with stepIn,
    // both ordinals stepping along the contour). A neighbour with more than
    // one row left needs a finished area (AllRowsDone) within twice the run
    // distance of rows below (lookBelow) or above area whose row end spans
    // one of the two corner positions. Whether the corner moved.
    bool SnapCornerToNeighbour(CAreaElement& area, bool stepIn, bool lookBelow, int corner);

    // The overlap run planned for visit (chain kinds 1, 2, 4, 8); whether
    // anything was stitched. Nothing without overlap rows or a chain.
    bool RunChain(CAreaVisit& visit, CFlaechenParameter& parameter, CRasterZeilenRing& ring);
    // The chain rows of every area of visit's chain, fed in order; visit
    // then stands in the last of them.
    void RunChainAreas(CAreaVisit& visit, bool connect, CFlaechenParameter& parameter,
                       CRasterZeilenRing& ring);

    // ---- Area sides on the travel rail (AreaSides.cpp) ----
    // Whether pos, on the travel rail of area's contour at corner, lies on the side of area
    // (between its corner positions m_CurvePos), on the contour piece closing a one-row end,
    // or on an area that continues that side along the contour, walking from corner and from
    // corner ^ 3. A place on an area with flag RunDone does not count (on a gap between two
    // areas only when both have it). False for a corner outside 0-3.
    bool IstPosAnBereichsSeite(const CSplinePos& pos, const CCurveList& curves,
                               const CAreaElement& area, int corner) const;

    // Every bounded walk round a ring of areas gives up after this many
    // steps per area: a ring round a hole would otherwise circle forever.
    static constexpr int kWalkStepsPerArea = 4;

    // ---- Fields ----
    CHashList* m_pRows = nullptr;
    CCurveList* m_pCurves = nullptr;
    CAreaElement* m_pStartArea = nullptr;
    // 1 when the start mark lies on the start area's corner-1 crossing only.
    int16_t m_nStartSide = -1;
    // The area at which the current contour section is entered.
    int32_t m_nCurrentStartId = 0;
    int32_t m_nFlipBit = 0;
    int32_t m_nReferenceRow = 0;
    // Owned visit records of the area walk.
    CObList m_Visits{10};
    // Rows of the current section below and above the reference row.
    int32_t m_nRowsBefore = 0;
    int32_t m_nRowsAfter = 0;
    int16_t m_nRunDistance = 0;
    int16_t m_nRunMin = 0;
    int16_t m_nRunMax = 0;
    // Set while an underlay course is computed: no row hand-over.
    int32_t m_nUnderlayMode = 0;

private:
    // The working values of one walk step and of one chain search.
    struct WalkState;
    struct ChainSearch;
    // The steps of WalkStep: the exit preferred by the decision table (after
    // taking over a row from the neighbours beyond), the way out with the
    // area entered there (false at a dead end, status -4), whether the last
    // row is left (may turn the exit to the other corner), the visit, and the
    // return to the section's start area.
    void ChooseExit(WalkState& w);
    bool FindWayOut(CFlaechenParameter& parameter, WalkState& w);
    int DecideLeave(WalkState& w) const;
    void AppendVisit(WalkState& w);
    CAreaElement* CloseAtStartArea(WalkState& w, CAreaElement*& current, int& corner);
    // The steps of SucheInKette: into the next area of the chain, the
    // candidate value of a free end, a pair of side neighbours that carries
    // the chain across, and the end of the chain; the last two say whether
    // the search has its result.
    void StepIntoNext(ChainSearch& s) const;
    void WeighCandidate(ChainSearch& s) const;
    bool FollowSideChain(ChainSearch& s) const;
    bool ChainEnds(ChainSearch& s) const;
    // The corner at which the first (upperEnd false) or the last row of area
    // starts by the row parity, whatever the area's direction.
    int RowStartCorner(const CAreaElement& area, bool upperEnd) const;
    // The decision table's index for code, with ownCode the walking area's
    // direction code (3 when it leaves at its first row, else 2).
    static int DecisionIndex(uint32_t code, uint32_t ownCode);
    // The bound of a walk round the areas.
    int WalkBound() const { return kWalkStepsPerArea * int(GetCount()); }
    // The start ring closed: the start area's direction is cleared and its
    // neighbours across the contour fixed (LaufeUmStartKontur).
    void CloseStartRing(const CCurveElement& contour);
    // The outputs of NextRowAcrossVisits for row of visit; false, outputs
    // unchanged, when the row has no crossings of the visit's area.
    bool TakeRow(CAreaVisit& visit, int row, CAreaVisit*& outVisit, int& outRow,
                 CHashElement*& left, CHashElement*& right) const;
    // The two ways of ConnectAcrossGap: the corners made one, and the travel
    // round the gap.
    static bool MergeAcrossGap(const CFlaechenParameter& parameter, const CHashZeile& row,
                               const CCurveElement& curve, CAreaElement& a, int c, CAreaElement& n);
    bool TravelAroundGap(CFlaechenParameter& parameter, CAreaVisit& visit, CAreaElement& n);
    // SnapCornerToNeighbour's test for a finished area near area's end row.
    bool HasFinishedAreaNear(const CAreaElement& area, const CAreaElement& n, int d, int corner,
                             bool lookBelow) const;
    // One walk of IsSideReachable from a's corner.
    bool WalkColumnsTo(const CAreaElement& a, const CAreaElement& b, int corner) const;
    // Unlinks an area left without rows: its neighbours at the two corner
    // pairs are joined past it, and the area beyond it at corner joins area.
    static void Bypass(CAreaElement& area, int corner, CAreaElement& emptied, int acrossA,
                       int acrossB);

    // IndexedRow's index made anew from m_pRows.
    void IndexRows() const;

    mutable std::vector<CHashZeile*> m_RowIndex;
    mutable const CHashList* m_pIndexedRows = nullptr;
    mutable POSITION m_IndexedHead = nullptr;
    mutable POSITION m_IndexedTail = nullptr;
};
