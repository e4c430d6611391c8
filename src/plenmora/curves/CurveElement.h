#pragma once
// The curve element: one curve a fill works with (an outer contour or hole of
// an outline fill, the rails of a satin segment, a stitch-direction curve of
// the complex fill), together with the bookkeeping the fill steps keep on it.
//
// The element carries its curve as the first rail and a second spline that
// follows it (the other rail of a satin segment, or a shifted copy). Every
// curve operation goes through m_pFirstRail and m_pSecondRail, which point at
// the element's own splines after construction and after CopyFrom.
//
// The steps of the satin, complex and outline fills add members of their own;
// they are declared in the topic sections below and defined in files named
// after their topic (CurveElementSatin.cpp ...), not in CurveElement.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"
#include "geometry/TypedBasisArray.h"
#include "platform/core/Object.h"

#pragma pack(push, 2)

// A node along a curve: a place where the row spacing is given. Both lengths
// are lengths along the first rail, one for each direction the rows of the
// complex fill are counted in. Stored raw in a CCurveNodeArray (30 bytes).
//
// In the complex fill a node is one stitch-direction chord across the area:
// m_dForward is its B end (sB), m_dBackward its A end (sA).
struct CCurveNode {
    double m_dForward = 0.0;
    double m_dBackward = 0.0;
    // Row spacing in design units is this value x 0.005.
    int16_t m_nRowDistance = 400;
    // The chord's kind: 1 a boundary line the rows follow, 2 and 3 kept as
    // given, anything else 0.
    int32_t m_nArt = 0;
    // Low two bits: the side on which rows must end (0 none, 1 side 1,
    // 2 side 0, 3 computed).
    int16_t m_nSeitenWort = 0;
    int16_t m_nReserve = 0;
    // The signed side offset of a row fan's guide curve.
    int16_t m_nFaecherWort = 0;
    int16_t m_nEinzugWort = 0;

    // Row spacing of the node: density x 0.005, neither scaled nor limited.
    double GetZeilenAbstand() const { return double(m_nRowDistance) * 0.005; }
};

#pragma pack(pop)

static_assert(sizeof(CCurveNode) == 30 && std::is_trivially_copyable_v<CCurveNode>);
static_assert(offsetof(CCurveNode, m_nRowDistance) == 16 && offsetof(CCurveNode, m_nArt) == 18 &&
              offsetof(CCurveNode, m_nSeitenWort) == 22 &&
              offsetof(CCurveNode, m_nFaecherWort) == 26 && offsetof(CCurveNode, m_nEinzugWort) == 28);

// Nodes read outside the array are the default node (density 400), so that a
// missing neighbour chord still has a usable spacing.
struct CDefaultNodeOutside {
    static CCurveNode Value() { return CCurveNode{}; }
};

class CCurveNodeArray : public CTypedBasisArray<CCurveNode, CDefaultNodeOutside> {
public:
    CCurveNodeArray() = default;
    ~CCurveNodeArray() override = default;

    using CTypedBasisArray::Add;
    using CTypedBasisArray::ElementAt;
    using CTypedBasisArray::GetAt;
    using CTypedBasisArray::InsertAt;
    using CTypedBasisArray::SetAt;
    using CTypedBasisArray::SetAtGrow;
};

class CCurveElement;

// What one end of a curve is joined to.
struct CCurveEndLink {
    CCurveElement* m_pElement = nullptr;
    uint8_t m_nByte1 = 0;
    uint8_t m_nByte2 = 0;
};

// A place on one of the curves of a curve list.
class CCurvePosition : public CObject {
    DECLARE_DYNAMIC(CCurvePosition)

public:
    CCurvePosition() = default;
    CCurvePosition(const CCurvePosition& other);
    ~CCurvePosition() override = default;
    CCurvePosition& operator=(const CCurvePosition&) = delete;

    void Assign(const CCurvePosition& other);
    // The position's tag carries the curve number.
    void SetFromSplinePos(const CSplinePos& pos);
    // (parameter, segment, tag = the curve number).
    CSplinePos GetSplinePos() const { return CSplinePos(m_dT, m_nSegment, m_nCurve); }

    int16_t m_nCurve = 0;
    int16_t m_nSegment = 0;
    double m_dT = 0.0;
};

class CCurveElement : public CObject {
    DECLARE_DYNAMIC(CCurveElement)

public:
    // Kinds in the low four bits of m_nKind.
    static constexpr uint8_t KindMask = 0x0F;
    static constexpr uint8_t KindHole = 1;
    // A curve whose direction is its spline's orientation.
    static constexpr uint8_t KindOriented = 5;
    // Set once the satin sub-block step has prepared the curve.
    static constexpr uint8_t KindPreparedMark = 0x40;

    CCurveElement();
    // Deletes the source arrays when it owns them and both end-link records.
    ~CCurveElement() override;
    CCurveElement(const CCurveElement&) = delete;
    CCurveElement& operator=(const CCurveElement&) = delete;

    // ---- Source arrays and copies (CurveElement.cpp) ----
    // Creates empty owned source arrays unless the element owns some already.
    void CreateSourceArrays();
    // Deletes the owned source arrays; nothing when it owns none.
    void DeleteSourceArrays();
    // Takes over number, source points and values (into arrays this element
    // already has), nodes, both rails, link B and the values after it, and the
    // first, last and reference row. Kind, link A, crossing counts and curve
    // positions stay as they are. A rail of other without segments leaves
    // this element's rail empty.
    void CopyFrom(const CCurveElement& other);
    // Crossing count 0, first and last row -1; returns -1.
    int ResetRowInfo();

    // ---- Rails (CurveElement.cpp) ----
    // The same segment with the parameter scaled by the ratio of the two
    // rails' segment lengths; parameter 0 when the source segment has no
    // length or a rail is missing.
    CSplinePos MapToSecondRail(const CSplinePos& pos) const;
    CSplinePos MapToFirstRail(const CSplinePos& pos) const;
    // The place on the second rail that belongs to a length along the first.
    CSplinePos PosOnSecondRail(double length) const;
    double LengthOnSecondRail(double length) const;

    // ---- Nodes (CurveElement.cpp) ----
    // The two nodes whose lengths bracket x: backward lengths are tried from
    // the end first, then forward lengths from the start. node is the lower
    // node of the pair, nearest the nearer of the two; backward tells which
    // lengths matched. False, with both nodes -1, when none bracket x (always
    // for fewer than two nodes).
    bool FindNodeAt(double x, int& node, int& nearest, bool& backward) const;
    // The node for x: the nearest node when its length is within tolerance
    // of x along the first rail, else a node inserted for x (InsertLageAmPunkt,
    // complexfill/LagenInterpolation.cpp) when that succeeds, else the nearest
    // node. True when a node results.
    bool FindNodeForLength(double x, double tolerance, int& node);
    // Sets destination to a copy of this element's nodes.
    void CopyNodes(CCurveNodeArray& destination) const;
    // Copies node into an index inside the array; nothing for a null array
    // or an index outside it.
    static void SetNode(CCurveNodeArray* nodes, int index, const CCurveNode& node);

    // ---- Kind and direction (CurveElement.cpp) ----
    uint8_t GetKind() const { return uint8_t(m_nKind & KindMask); }
    bool IsKind0Or2() const { return GetKind() == 0 || GetKind() == 2; }
    bool IsHole() const { return GetKind() == KindHole; }
    bool IsKind5() const { return GetKind() == KindOriented; }
    // Kind 5: the first rail's orientation (0 without a first rail);
    // otherwise -1 for a hole and 1 for any other kind.
    int GetRichtung() const;

    // ---- End links (CurveElement.cpp) ----
    // The record of the start end (startEnd set) or of the other end. True
    // when it exists and names an element; false with the outputs cleared.
    bool GetEndLink(bool startEnd, CCurveElement*& element, uint8_t& byte1, uint8_t& byte2) const;
    void SetEndLink(bool startEnd, CCurveElement* element, uint8_t byte1, uint8_t byte2);
    void ClearEndLink(bool startEnd);

    // ---- Fields ----
    // Owned only while m_bOwnsSourceArrays is set.
    CSFloatVectArray* m_pSourcePoints = nullptr;
    void* m_pSecondPointer = nullptr;
    CCurveNodeArray m_Nodes;
    // Per-point values of the satin segment fill; never owned.
    CShortArray* m_pPointValues = nullptr;
    // Owned together with the source points.
    CShortArray* m_pSourceValues = nullptr;
    uint8_t m_bOwnsSourceArrays = 0;
    CSpline m_FirstRail;
    CSpline m_SecondRail;
    CSpline* m_pFirstRail = nullptr;
    CSpline* m_pSecondRail = nullptr;
    int32_t m_nValueAfterRails = -1;
    // Set: the satin travel of the element starts from corner 3, not 1.
    uint8_t m_bStartCorner = 0;
    int16_t m_nLastSource = -1;
    // The key of the element in its list and the contour number of rows,
    // crossings and areas.
    uint16_t m_nNr = 0xFFFF;
    int32_t m_nLinkA = -1;
    // Copied by the areas as their group.
    int32_t m_nLinkB = -1;
    int16_t m_nValueAfterLinks = -1;
    uint8_t m_nKind = 0;
    uint8_t m_nKindByte2 = 0;
    int32_t m_nValueAfterKind = 0;

    // Bookkeeping of the raster rows that cross the curve.
    int16_t m_nFirstCrossing = -1;
    int16_t m_nCrossingCount = 0;
    int16_t m_nFirstRow = -1;
    int16_t m_nLastRow = -1;
    int16_t m_nReferenceRow = -1;
    // Number of the next element of the section chain; negative ends it.
    int16_t m_nNextInSection = -1;
    // The corner whose corner run record is reset when the section starts.
    int16_t m_nResetCorner = -1;
    CSplinePos m_SectionStart{0.0, -1, 0};
    int16_t m_nSectionStartArea = -1;
    int16_t m_nSectionStartCorner = -1;
    CSplinePos m_SecondPos{0.0, -1, -1};

    std::unique_ptr<CCurveEndLink> m_pStartLink;
    std::unique_ptr<CCurveEndLink> m_pEndLink;
    CSpline m_ThirdSpline;

    // Used instead of the crossing count and the first and last row while an
    // underlay course is computed.
    int16_t m_nCrossingCount2 = 0;
    int16_t m_nFirstRow2 = -1;
    int16_t m_nLastRow2 = -1;

    // ---- Contour records of the outline fill (outline/ContourCurves.cpp) ----
    // The outline fill's names for the fields it keeps in link A, link B, the
    // value after the links and the value after the kind.
    static constexpr int32_t KeinElternteil = -1;
    // The number of the curve that directly encloses this one.
    int32_t GetElternNr() const { return m_nLinkA; }
    void SetElternNr(int32_t nr) { m_nLinkA = nr; }
    // The number of the nearest enclosing fill curve (kind 0 or 2).
    int32_t GetFuellKurveNr() const { return m_nLinkB; }
    void SetFuellKurveNr(int32_t nr) { m_nLinkB = nr; }
    // The points were reversed against the caller's order.
    bool IsUmgekehrt() const { return m_nValueAfterKind != 0; }
    // A segment index of the first rail in the caller's point order, which a
    // reversed element runs against.
    int ImAufruferSinn(int segment) const {
        return IsUmgekehrt() ? m_pFirstRail->GetSegmentCount() - 1 - segment : segment;
    }
    void SetUmgekehrt(bool reversed) { m_nValueAfterKind = reversed ? 1 : 0; }
    int16_t GetGruppenIndex() const { return m_nValueAfterLinks; }
    void SetGruppenIndex(int16_t index) { m_nValueAfterLinks = index; }
    // Replaces the kind bits, keeping the marks above them.
    void SetKind(uint8_t kind) { m_nKind = uint8_t((m_nKind & ~KindMask) | (kind & KindMask)); }

    // ---- Contour elements of the complex fill (complexfill/*.cpp) ----
    // The nodes are the element's stitch-direction chords, ordered along the
    // contour; the first rail is the contour curve. A chord is given by its A
    // end and its B end (contour lengths).
    //
    // The area number of the sub-blocks on this element (link B).
    int32_t GetGebiet() const { return m_nLinkB; }
    void SetGebiet(int32_t gebiet) { m_nLinkB = gebiet; }
    // Whether any chord is a boundary line (kind 1).
    bool HasLageTyp1() const;
    // Adds a chord before the first and after the last one where the contour
    // cap beyond them is curved (complexfill/EndLagen.cpp).
    void AddEndLagen(int minStichlaenge);
    // The chord through contour length s between chord 1 (a1, b1) and chord 2
    // (a2, b2): its A end and B end (-1.0 when none) and its fraction of the
    // way from chord 1 to chord 2 (complexfill/LagenInterpolation.cpp). The
    // fan construction first, the length-ratio construction when it fails.
    // Kinds k1, k2 of 1 move the other chord out of the boundary line's
    // blocked stretch for a row spacing w first.
    bool InterpoliereLage(double s, double a1, double b1, double a2, double b2, bool pruefen,
                          double w, int32_t k1, int32_t k2, double& aEnde, double& bEnde,
                          double* anteil) const;
    bool InterpoliereLageFaecher(double s, double a1, double b1, double a2, double b2,
                                 bool pruefen, double& aEnde, double& bEnde,
                                 double& anteil) const;
    bool InterpoliereLageLaenge(double s, double a1, double b1, double a2, double b2,
                                bool pruefen, double& aEnde, double& bEnde, double& anteil) const;
    // Inserts the chord through s between nodes i and i + 1 with the density
    // interpolated at its fraction; false, nodes unchanged, when none results.
    bool InsertLageAmPunkt(double s, int i, bool pruefen);
    // The chord through s between the node pair that holds it, with the pair's
    // lower index and the side byte of the search (1: found on the A side).
    bool GetLageAmPunkt(double s, bool pruefen, double w, double& aEnde, double& bEnde,
                        int& index, uint8_t& seite) const;
    // The density-weighted distance from node a to node b on each interval's
    // reference side.
    double GetLagenSumme(int a, int b) const;
    // The rows of spacing w between two chords on one side (1: B side, from
    // von's B end forward to bis's B end; 0: A side, from bis's A end forward
    // to von's A end); 0 for a spacing that is not positive.
    double GetReihenZahl(const CCurveNode& von, const CCurveNode& bis, double w,
                         int seite) const;
    // The reference side of the interval between two chords (1: B side): the
    // side farther from where the chords' lines meet; B for parallel chords.
    bool IsReferenzSeiteEins(const CCurveNode& von, const CCurveNode& bis) const;

    // ---- Blocked stretches beside boundary lines (complexfill/Sperre.cpp) ----
    // s moved out of the stretch that the rows beside a boundary line leave
    // free: mode 1 to the boundary line's end, 0 to the stretch's other end,
    // 2 to the nearer of the two. False, result s, when no rule applies.
    bool VerschiebeAusSperre(double s, int modus, double& ergebnis) const;
    bool IsInSperre(const CSplinePos& pos) const;
    // The ends (aEnde, bEnde) of a chord one spacing w beside the boundary
    // chord (kind 1) towards the ordinary chord; false when none is found.
    bool PasseSperrLageAn(double aNormal, double bNormal, double aSperr, double bSperr, double w,
                          double& aEnde, double& bEnde) const;
    // The contour length on the stretch from von to bis (forward) where the
    // line meets it; the middle of the stretch when it does not.
    double SucheSperrKreuzung(const CFloatLine& linie, double von, double bis) const;
    // Beside a boundary chord from its fan end (contour length fan) to its
    // far end, facing the chord from andereFan to andereFern: the position on
    // the fan side, from fan towards andereFan (direction richtung), where
    // the ordinary rows may begin, at spacing w. False when there is no
    // stretch between the two chords on that side.
    bool SucheSperrKreuzung(double fan, double fern, double andereFan, double andereFern, double w,
                            int richtung, double& ergebnis) const;

    // The value of the contour record, a visited byte of the route search and
    // a done flag of the area underlay.
    int16_t m_nKonturWert = 0;
    uint8_t m_bBesucht = 0;
    uint32_t m_nErledigt = 0;
    int16_t m_nKonturWort = 1;

    // ---- Satin pieces (satin/CurveElementSatin.cpp) ----
    // A satin piece: the source points are its first rail, the second pointer
    // holds the second rail's points, the point values are its "Stichdichte"
    // and the source values its "Verkuerzung" values; the start-corner byte
    // is its orientation byte and m_nValueAfterRails its direction value (0
    // or 1). Kind bit 0x40 marks a piece whose underlay has been laid.
    CSFloatVectArray* GetSchiene1() const { return m_pSourcePoints; }
    CSFloatVectArray* GetSchiene2() const { return static_cast<CSFloatVectArray*>(m_pSecondPointer); }
    int32_t GetRichtungsWert() const { return m_nValueAfterRails; }
    // Builds both rail splines over the whole rails; false when one fails.
    bool BaueSchienen();
    // Corner 1: the side byte is set; corner 3: it is clear; else false.
    bool IsRailZweite(int16_t corner) const;
    // The side a spline (0 first rail, 1 second) forms: 1 or 3.
    int16_t GetStartSeite(int spline) const;
    // The spline on side 1 or 3 (0 or 1); 0 for the end sides.
    int16_t GetSeitenIndex(int side) const;
    // Side 1: the second-rail spline; any other side: the first-rail spline.
    CSpline* GetSeitenSpline(int side) const;
    // t x (segment length on the other rail / on spline); t when either is 0.
    double UmrechnenAufSchiene(int spline, int segment, double t) const;
    // True when point lies closer than maxDistance to a rail; pos gets the
    // nearer rail's position, its tag the spline (the second on a tie).
    bool NaechsterSchienenpunkt(const CFloatVect& point, double maxDistance, CSplinePos& pos) const;
    // Row-count estimates between two rows across the rails (A, B on one
    // rail, C, D on the other; lengths within `segment` or, with full, along
    // the rails); the rows at spacing s.
    double RowsBetween(double A, double B, double C, double D, double s, int segment, bool keepOrder,
                       bool full) const;
    double RowsBetweenOrdered(double a1, double a2, double b1, double b2, double s) const;
    // -1 for a second-rail span below 1.
    static double RowsOnSegment(const CSpline& railX, const CSpline& railY, double A, double B,
                                double C, double D, double s, int segment, bool swap);
    static bool RowsDiverge(const CSpline& rail, double p1, double p2, double p3, double p4,
                            bool check);

private:
    std::unique_ptr<CCurveEndLink>& EndLinkSlot(bool startEnd) {
        return startEnd ? m_pStartLink : m_pEndLink;
    }
};
