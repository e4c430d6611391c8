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
struct CCurveNode {
    double m_dForward = 0.0;
    double m_dBackward = 0.0;
    // Row spacing in design units is this value x 0.005.
    int16_t m_nRowDistance = 400;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int16_t m_nValue3 = 0;
    int16_t m_nValue4 = 0;
};

#pragma pack(pop)

static_assert(sizeof(CCurveNode) == 30 && std::is_trivially_copyable_v<CCurveNode>);
static_assert(offsetof(CCurveNode, m_nRowDistance) == 16 && offsetof(CCurveNode, m_nValue1) == 18 &&
              offsetof(CCurveNode, m_nValue3) == 26);

class CCurveNodeArray : public CTypedBasisArray<CCurveNode, CZeroOutside<CCurveNode>> {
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
    // of x along the first rail, else a node inserted for x (InsertNode) when
    // that succeeds, else the nearest node. True when a node results.
    bool FindNodeForLength(double x, double tolerance, int& node);
    // Inserts after node i a node for x, which must lie between the forward
    // lengths (or the backward lengths) of nodes i and i + 1: the matched
    // length is x, the other is interpolated at the same fraction f of the
    // way, and the row distance is round(v_i + (v_{i+1} - v_i) x f), f
    // clamped to [0, 1]. False, with the nodes unchanged, when i + 1 is no
    // node, there is no first rail or x lies between neither pair.
    bool InsertNode(double x, int i);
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

private:
    std::unique_ptr<CCurveEndLink>& EndLinkSlot(bool startEnd) {
        return startEnd ? m_pStartLink : m_pEndLink;
    }
};
