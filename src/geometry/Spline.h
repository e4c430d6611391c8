#pragma once
// The curve object: the outer contour and holes of a fill area, stitch-direction
// curves, running lines, satin rails and cut lines are all one CSpline.
//
// A curve is built from a point list whose point kinds say which nodes are
// straight points, curve points and corners. It is kept as a chain of cubic
// segments, one per pair of neighbouring nodes, segment k parameterised by a
// distance t from 0 to its chord length L_k; or it is an exact circular arc.
//
// Every length along a curve is a sum of these chord-length parameters, not
// the true arc length of the cubics: "distance s from the start", "length" and
// the t of a CSplinePos all use this one measure.
//
// Queries taking (double s, int segment) read segment -1 as "s is a distance
// from the start of the curve" and any other index as "s is t within that
// segment". Curves on which the wrap-around queries act are closed: moving
// past the end continues at the start.

#include <cstdint>
#include <memory>

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/SFloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

class CDoubleArray;
class CSFloatVectArray;
class CSVectArray;

// x brought into the period [0, p] (p > 0) or [p, 0] (p < 0) by whole periods;
// p = 0, a non-finite x or a non-finite p return x unchanged.
double WrapPeriodic(double x, double p);

class CSpline : public CObject {
public:
    // Options of Create. Bits 0 to 7 are the solver's initial condition word
    // (every caller passes 0 there).
    static constexpr int OptionPolyline = 0x100;  // every segment straight
    static constexpr int OptionClosed = 0x200;    // close the point list first

    // The largest segment count a curve takes: segment indices travel as
    // 16-bit values in every CSplinePos.
    static constexpr int MaxSegments = 0x7FFF;

    // ---- Construction and copies (Spline.cpp, SplineSolve.cpp) ----
    CSpline();
    // Create(points, closed ? OptionClosed : 0, -1, -1).
    CSpline(const CSFloatVectArray& points, bool closed);
    ~CSpline() override;
    // A curve is copied with CopySegments or rebuilt from GetPoints.
    CSpline(const CSpline&) = delete;
    CSpline& operator=(const CSpline&) = delete;
    CSpline(CSpline&& other) noexcept;
    CSpline& operator=(CSpline&& other) noexcept;

    // Builds the curve through nodes first..last (first -1 means 0; a last not
    // above first or beyond the list means the last point). 1 on success; 0
    // for an empty list, a range without segments, a first outside the list,
    // more than MaxSegments segments, a node that is not finite or a failed
    // allocation. A failed build leaves a curve without segments.
    int Create(const CSFloatVectArray& points, int options, int first, int last);
    // The same for the older integer point lists.
    int CreateFromSVect(const CSVectArray& points, int options, int first, int last);
    // One straight segment from a to b.
    int CreateLine(const CFloatVect& a, const CFloatVect& b);
    // A copy of the source's segments first..last (first < 0 means 0; last < 0
    // or beyond the source means its last segment; first > last copies only
    // last). 0, with this curve unchanged, when the source has no segments.
    int CopySegments(const CSpline& source, int first, int last);
    // The n + 1 nodes with their kind words; one point (0, 0) of kind 0 for a
    // curve without segments.
    void GetPoints(CSFloatVectArray& out) const;
    // Translate the curve by d (the two are the same operation).
    void Move(const CFloatVect& d);
    void Offset(const CFloatVect& d);

    // ---- Arcs (SplineArc.cpp) ----
    // Makes the curve the exact arc around centre from angleB down to angleA
    // (radians). 0, leaving an empty curve, for a zero or non-finite radius or
    // non-finite angles.
    int CreateArc(const CFloatVect& centre, double radius, double angleA, double angleB);
    // The same arc as a cubic curve through nodes sampled on it; equal angles
    // give a closed full circle.
    int CreateArcPolyline(const CFloatVect& centre, double radius, double angleA, double angleB);

    // ---- B-splines (BSpline.cpp) ----
    // Converts a cubic B-spline (knot count = control count + 4) into a curve.
    // False for fewer than 2 control points, a knot vector of the wrong size,
    // non-finite knots, or when no curve results (2 or 3 control points).
    bool CreateFromBSpline(const CSFloatVectArray& control, const CDoubleArray& knots,
                           bool closeGap, bool closedCurve);

    // ---- Accessors (Spline.cpp) ----
    bool IsArc() const { return m_dArcRadius != 0.0; }
    double GetLength() const { return m_dLength; }
    uint16_t GetSegmentCount() const { return m_nSegments; }
    // Arc: total length; no segments or a negative index: 0; an index at or
    // beyond the count: the last segment's length.
    double GetSegmentLength(int i) const;
    // (L of the last segment, count - 1); (total length, 0) for an arc and
    // (0, 0) for an empty curve, as SplitLength(GetLength()) gives them.
    CSplinePos GetEndPos() const;
    int PrevSegment(int i) const;
    int NextSegment(int i) const;

    // ---- Lengths and positions (SplinePositions.cpp) ----
    // Sum of the lengths of segments min(a, b)..max(a, b); arc: total length.
    double GetLengthBetween(int a, int b) const;
    // Distance from the start of a position; GetLengthAt for separate parts;
    // GetLengthAtRelPos for a position whose t is a fraction of its segment.
    double GetLengthAtPos(const CSplinePos& pos) const;
    double GetLengthAt(double t, int segment) const;
    double GetLengthAtRelPos(const CSplinePos& pos) const;
    // The (t, segment) of distance s; a distance on a node belongs to the end
    // of the earlier segment. Allocates nothing.
    double SplitLength(double s, int16_t& segment) const;
    CSplinePos GetPos(double s) const;
    double WrapLength(double s) const;
    // s + ds brought into [0, total length].
    double AddLength(double s, double ds) const;
    // pos moved by ds along the closed curve, segment by segment; keeps the tag.
    CSplinePos MovePos(const CSplinePos& pos, double ds) const;
    void MovePosBy(CSplinePos& pos, double ds) const;
    // The middle of the forward way from a to b (over the seam when b < a).
    double GetMidLength(double a, double b) const;
    CSplinePos GetMidPos(const CSplinePos& a, const CSplinePos& b) const;
    // a and b swapped when direction < 1.
    CSplinePos GetMidPosDirected(const CSplinePos& a, const CSplinePos& b, int direction) const;

    // ---- Evaluation (SplineEval.cpp) ----
    // A negative s from the start extends the first cubic backwards; beyond
    // the total length gives the end point; an explicit segment clamps t to
    // [0, L] and a segment at or beyond the count means the end point.
    CFloatVect GetPoint(double s, int segment) const;
    CFloatVect GetPointAtPos(const CSplinePos& pos) const;
    CFloatVect GetPointWrapped(double s) const;
    // First derivative by the chord-length parameter (a unit vector on
    // straight segments and arcs); (0, 0) without segments.
    CFloatVect GetTangent(double s, int segment) const;
    CFloatVect GetTangentAtPos(const CSplinePos& pos) const;
    CFloatVect GetTangentWrapped(double s) const;
    // Tangent at the end of segment node - 1 (node <= 0: the last segment).
    CFloatVect GetSegmentEndTangent(int node) const;
    // Tangent at the start of segment i (i at or beyond the count: segment 0).
    CFloatVect GetSegmentStartTangent(int i) const;
    // At a node the incoming (Before) or outgoing (After) direction.
    CFloatVect GetTangentBeforePos(const CSplinePos& pos) const;
    CFloatVect GetTangentAfterPos(const CSplinePos& pos) const;
    CFloatVect GetTangentBefore(double s) const;
    CFloatVect GetTangentAfter(double s) const;
    CFloatVect GetSecondDerivative(double s, int segment) const;
    double GetCurvature(double s, int segment) const;
    double GetCurvatureAtPos(const CSplinePos& pos) const;

    // ---- Point kinds and shape (SplineEval.cpp) ----
    // Kind of the node within 0.01 of the position; inside a segment the start
    // node's kind without its corner bits; 6 on an arc; 9 outside the curve.
    uint16_t GetPointKind(double s, int segment) const;
    uint16_t GetPointKindAtPos(const CSplinePos& pos) const;
    uint16_t GetSegmentStartKind(const CSplinePos& pos) const;
    uint16_t GetSegmentEndKind(const CSplinePos& pos) const;
    bool IsSegmentStraight(int i) const;
    // Start and end point within tolerance of each other (both coordinates).
    bool IsClosed(double tolerance) const;
    // -1 (left turn), 0 (straight within tolerance of the unit cross product)
    // or 1 at node i; a turn of more than 90 degrees is never 0.
    int16_t GetCornerTurn(int i, double tolerance) const;
    // Magnitude in degrees of the turn at node i.
    double GetCornerAngle(int i) const;

    // ---- Comparisons on a closed curve (SplinePositions.cpp) ----
    // from > to is an interval over the seam.
    bool IsLengthBetween(double s, double from, double to) const;
    // from and to swapped when direction <= 0.
    bool IsLengthBetweenDirected(double s, double from, double to, int direction) const;
    bool IsPosBetween(const CSplinePos& pos, const CSplinePos& from, const CSplinePos& to) const;
    // direction 1: from -> to; -1: to -> from; other values: false.
    bool IsPosBetweenDirected(const CSplinePos& pos, const CSplinePos& from, const CSplinePos& to,
                              int direction) const;

    // ---- Distances along the curve (SplinePositions.cpp) ----
    // From A to B along the closed curve: forward (direction > 0) or backward.
    // Forward from a position to itself is 0, backward the total length.
    double GetLengthBetween(int segA, int segB, double tA, double tB, int direction) const;
    double GetDistanceBetweenPos(const CSplinePos& a, const CSplinePos& b, int direction) const;
    double GetDistanceBetween(double a, double b, int direction) const;
    double GetShortestDistanceBetweenPos(const CSplinePos& a, const CSplinePos& b) const;
    double GetShortestDistance(double a, double b) const;
    double GetShortestDistancePosLength(const CSplinePos& a, double b) const;
    double GetShortestDistanceLengthPos(double a, const CSplinePos& b) const;
    // Polyline length of segment's stretch [t0, t1] sampled at L / steps.
    double GetChordLength(int segment, double t0, double t1, int steps) const;
    // The same walked forward from a to b, once around when b lies behind a
    // in the same segment.
    double GetChordLengthBetween(const CSplinePos& a, const CSplinePos& b, int steps) const;

    // ---- Edits and boxes (SplineEval.cpp) ----
    // Adds a straight piece of the given length at one end and rebuilds the
    // curve; nothing for an arc, an empty curve or a non-finite distance.
    void ExtendEnd(bool atStart, double distance);
    // Cuts the nodes (the list the curve was built from) at (t, segment) on
    // the side of the shorter end and rebuilds: 1 start cut, 2 end cut, 0 for
    // an arc or an empty curve.
    int TrimShorterEnd(CSFloatVectArray& nodes, int segment, double t);
    // Boxes of segments first..last - 1 (first < 0 means 0; a last outside
    // 0..count means count).
    RECT GetBoundingRect(int first, int last) const;
    CFloatRect GetFloatBoundingRect(int first, int last) const;

    // ---- Line intersections and orientation (SplineIntersect.cpp) ----

    // ---- Distances and nearest positions (SplineDistance.cpp) ----

    // ---- Drawing (SplineDraw.cpp) ----

    // ---- Crossings and self-intersections (SplineCrossings.cpp) ----

    // ---- Contour analysis (SplineContour.cpp) ----

private:
    // x(t) = c0 + c1 t + c2 t^2 + c3 t^3, t measured from the segment's node.
    struct Cubic {
        double c0;
        double c1;
        double c2;
        double c3;
    };

    // Building (Spline.cpp, SplineSolve.cpp).
    bool AllocateBlocks(int n);
    void FreeBlocks();
    void FillStarts();
    // Builds from the already resolved node range; options as in Create.
    int BuildFromNodes(const CSFloatVect* nodes, int count, int options);
    // The segments of a curved run touching the seam of a periodic curve,
    // from a temporary open curve across the seam.
    void SolveSeamAtStart(const CSFloatVect* nodes, int n, int i);
    void SolveSeamAtEnd(const CSFloatVect* nodes, int n, int j);
    // End conditions and the two solves of the curved run j..i.
    int SolveRun(const CSFloatVect* nodes, const double* xs, const double* ys, int n, int j, int i,
                 int options);
    // The cubic solve of one coordinate over nodes j..i: second-derivative
    // form with natural (M = 0), clamped (bits 0x10 / 0x20 with mode 1) or
    // periodic (mode 2) ends. 0 when a work array cannot be allocated.
    int SolveCoordinate(Cubic* block, const double* values, int j, int i, int condition,
                        double startDerivative, double endDerivative);
    void SetStraightSegment(int k, const CSFloatVect& a, const CSFloatVect& b);

    // Evaluation on the blocks (SplineEval.cpp).
    // Resolves (s, segment) by the rules of GetPoint; false without segments.
    bool ResolveParameter(double s, int segment, int& k, double& t) const;
    CFloatVect EvalPoint(int k, double t) const;
    CFloatVect EvalTangent(int k, double t) const;
    CFloatVect EvalSecondDerivative(int k, double t) const;
    CFloatVect NodePoint(int k) const;
    double ArcAngle(double s) const;
    int FindSegment(double s) const;

    uint16_t m_nSegments = 0;
    int16_t m_nReserved = 0;  // always 0; copied by CopySegments, read by nothing
    std::unique_ptr<Cubic[]> m_pX;
    std::unique_ptr<Cubic[]> m_pY;
    std::unique_ptr<double[]> m_pLengths;
    std::unique_ptr<uint16_t[]> m_pKinds;  // n + 1 node kinds
    // Distance from the start of every node (n + 1), summed in walking order,
    // so that position lookups need no walk and give the walk's results.
    std::unique_ptr<double[]> m_pStarts;
    double m_dLength = 0.0;
    CFloatVect m_arcCentre{0.0, 0.0};
    double m_dArcRadius = 0.0;      // absolute; non-zero makes the curve an arc
    double m_dArcStartAngle = 0.0;  // radians, the point at distance 0
    double m_dArcEndAngle = 0.0;    // below the start angle
};
