#pragma once
// The network of a running object: its main line and further curves joined
// into one connected figure. Every curve is attached to a curve already in
// the network (at a crossing, an end lying near a curve, or the closest
// approach) and cut at that connection into up to two pieces. The network is
// an array of point lists: each list is one piece of one curve and holds, in
// curve order, the places at which other pieces hang on it. List 0 is the
// main line from its start to its end.
//
// The route (RunningRoute.h) turns the network into the order of stitching.
// CRunningParameter::BuildNetz builds a network and
// CRunningParameter::InsertStartEnde marks the route's start and end in it.

#include <cstdint>

#include "geometry/SplinePos.h"
#include "platform/core/Array.h"

class CSpline;
class CSplineList;
class CSFloatVectArray;

// One connection point of the network (or, in a route, one point of the
// route with the branch that starts there).
class CNetzPunkt {
public:
    // The place on a curve; its tag is the curve's index in the curve list.
    CSplinePos m_Pos;
    // The graph node of the point, 0 until the route numbers the points.
    int32_t m_nKnoten = 0;
    // Network: the list whose first point lies here. Route: the branch list
    // entered here. -1 for none.
    int32_t m_nAnschluss = -1;
    uint8_t m_bStart = 0;  // the route starts here
    uint8_t m_bEnde = 0;   // the route ends here

    CNetzPunkt() = default;
    CNetzPunkt(const CSplinePos& pos, int32_t anschluss, bool start, bool ende)
        : m_Pos(pos), m_nAnschluss(anschluss), m_bStart(start ? 1 : 0), m_bEnde(ende ? 1 : 0) {}

    int GetKurve() const { return m_Pos.tag; }
    bool HasAnschluss() const { return m_nAnschluss >= 0; }
    // The same place: same curve, same segment, t within the position
    // tolerance.
    bool IsSamePos(const CNetzPunkt& other) const { return m_Pos.IsEqual(other.m_Pos); }

    // Whether two points are one connection: the same place, at most one of
    // them with a link, not both start marks and not both end marks.
    bool CanMergeWith(const CNetzPunkt& other) const {
        return IsSamePos(other) && !(HasAnschluss() && other.HasAnschluss()) &&
               !(m_bStart && other.m_bStart) && !(m_bEnde && other.m_bEnde);
    }
    // Takes the other point's link when this one has none, and its marks.
    void MergeFrom(const CNetzPunkt& other) {
        if (!HasAnschluss()) {
            m_nAnschluss = other.m_nAnschluss;
        }
        m_bStart = uint8_t(m_bStart | other.m_bStart);
        m_bEnde = uint8_t(m_bEnde | other.m_bEnde);
    }
};

// One piece of one curve: its end points first and last, the connection
// points between them in curve order. A list runs along its curve
// (ascending) or against it (descending); fewer than two points count as
// ascending.
class CNetzPunktArray : public CArray<CNetzPunkt> {
public:
    CNetzPunktArray() = default;
    CNetzPunktArray(const CNetzPunktArray& other) { Copy(other); }
    CNetzPunktArray& operator=(const CNetzPunktArray& other) {
        Copy(other);
        return *this;
    }
    CNetzPunktArray(CNetzPunktArray&& other) noexcept { Swap(other); }
    CNetzPunktArray& operator=(CNetzPunktArray&& other) noexcept {
        Swap(other);
        return *this;
    }

    int GetSize() const { return int(CArray::GetSize()); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsAscending() const;

    // Inserts the point at its place in the list's order, or merges it into
    // an equal point when at most one of the two has a link and they are not
    // both start marks nor both end marks (the merged point gains the link
    // and the marks). A point that finds no later point is appended.
    void InsertSorted(const CNetzPunkt& point);

    // The index of the last point that does not lie beyond pos in the list's
    // direction; -1 for an empty list or a pos before the first point.
    int FindPosIndex(const CSplinePos& pos) const;

private:
    void Swap(CNetzPunktArray& other) noexcept;
};

// The pieces of a network, or the lists of a route.
class CNetzArray : public CArray<CNetzPunktArray> {
public:
    CNetzArray() = default;
    CNetzArray(const CNetzArray& other) { Copy(other); }
    CNetzArray& operator=(const CNetzArray& other) {
        Copy(other);
        return *this;
    }
    CNetzArray(CNetzArray&& other) noexcept { Swap(other); }
    CNetzArray& operator=(CNetzArray&& other) noexcept {
        Swap(other);
        return *this;
    }

    int GetSize() const { return int(CArray::GetSize()); }
    // Appends an empty list; returns its index.
    int AddListe() { return int(Add(CNetzPunktArray())); }

private:
    void Swap(CNetzArray& other) noexcept;
};

// The list of the network that holds p's place: the first list with two
// neighbouring points on p's curve between which p lies. When no list holds
// it, p is moved to the nearest end of the stretch its curve covers and the
// search is repeated, up to five tries; after that the list of the first
// pair on p's curve. -1 when no list lies on p's curve.
int FindNetzListe(const CNetzArray& network, CNetzPunkt& p);

// Snaps p onto the nearer of the two list points around it when that one
// lies less than tolerance along the curve from it (a tie goes to the later
// point): p takes the point's t and segment and keeps its curve. Returns a
// copy of the point snapped to, or a default point (no link) when none.
CNetzPunkt SnapNetzPunkt(const CNetzPunktArray& list, const CSpline& spline, CNetzPunkt& p,
                         double tolerance);

// Where the end of a curve is carried onto another curve: the kind of
// connection asks for the moving curve's start (kinds 5 and 3), its end
// (kinds 6 and 4) or either end (kind 0).
struct ProjektionsErgebnis {
    CSplinePos m_Pos;      // on the target curve
    bool m_bStart = true;  // the moving curve's start (else its end) was carried
};

// Carries the chosen end of the moving curve onto the target: along the
// curve's own direction beyond that end when the line meets the target within
// 1.5 stitch lengths (not for a closed moving curve), else to the target's
// nearest point. When the line hit lies nearer than one stitch length and
// the moving curve's points are given, the curve is lengthened by a straight
// piece to the hit and rebuilt from them.
ProjektionsErgebnis ProjectEnde(const CSpline& target, CSpline& moving, CSFloatVectArray* points,
                                int kind, double runLaenge);
