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

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "geometry/FloatRect.h"
#include "geometry/FloatVect.h"
#include "geometry/SFloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Object.h"
#include "platform/core/Types.h"

class CDC;
class CDoubleArray;
class CSPArrayList;
class CXPointArray;
class CXSplineLineArray;
class CSplineSampleMemo;
struct CSplineTangentSlot;
class CFloatLine;
class CSFloatVectArray;
class CSPArray;
class CSVectArray;
struct SplineInterval;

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
    // Whether other holds the same curve bit for bit: segments, lengths, node
    // kinds and, for an arc, the same arc. What a copy made by CopySegments
    // of a cubic curve compares equal to.
    bool IsBitIdentical(const CSpline& other) const;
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
    // GetPoint(s, -1) for a walk in small steps: segment carries the segment
    // of one answer to the next call (start it at -1), where the search for s
    // begins.
    CFloatVect GetPointAlong(double s, int& segment) const;
    CFloatVect GetPointAtPos(const CSplinePos& pos) const;
    // GetPoint(t, segment) for a curve that is not an arc, a segment of it
    // and 0 <= t <= that segment's length, without resolving the position:
    // for scans that step over many positions already inside the curve.
    CFloatVect GetPointInSegment(double t, int segment) const { return EvalPoint(segment, t); }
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
    // Bounds of axis . p over every point p that segments first..last (last
    // < 0: the last segment) reach, a little beyond each segment's end as
    // the line cut reaches too: taken from the segments' control polygons,
    // so never narrower than the curve (wider where a segment bends). False,
    // bounds untouched, for a curve without segments or an empty range.
    bool GetHullRange(const CFloatVect& axis, double* low, double* high, int first = 0,
                      int last = -1) const;
    // GetHullRange of every segment alone in one pass: segment k's bounds
    // into low[k] and high[k], for as many segments as the curve has. False,
    // nothing written, for an arc or a curve without segments.
    bool GetSegmentHullRanges(const CFloatVect& axis, double* low, double* high) const;

    // ---- Line intersections and orientation (SplineIntersect.cpp,
    //      SplineOrientation.cpp) ----
    // Modes of IntersectLine:
    //   0  every hit, its distance from line.A negated behind line.A;
    //   1  hits ahead of line.A: all counted, those up to line.B appended;
    //   2  hits ahead of line.A (the ray): counted and appended;
    //   3  only the nearest hit ahead, then the nearest behind (negative);
    //   4  only the nearest hit ahead;
    //   other values: every hit with its unsigned distance.
    // Hits of segments first..last (first < 0 means 0, last < 0 the last
    // segment) with the infinite line through line.A and line.B are appended
    // to out in segment order, within a segment in the solver's root order;
    // the mode 3 and 4 hits come after all others. A line through a node is
    // moved sideways by 0.01 and the cut starts again, at most 51 times.
    // Result: the counted hits (modes 1, 2), 0 otherwise; an arc gives 0.
    // -1, with nothing appended, for a curve without segments, an empty range,
    // a zero-length line, or a line still meeting a node after 51 moves.
    int IntersectLine(const CFloatLine& line, int mode, CXSplineLineArray& out, int first,
                      int last) const;
    // IntersectLine over the whole curve for a caller that knows which
    // segments can meet the line: only segments[0..count), in ascending
    // order, are cut. Every other segment must be one whose cut would find
    // no root (as a hull clear of the line and of its sideways moves shows);
    // the result is then IntersectLine's over the whole curve.
    int IntersectLineSegments(const CFloatLine& line, int mode, CXSplineLineArray& out,
                              const int* segments, int count) const;
    // IntersectLineSegments in mode 0 for the many lines of one direction
    // that a fill's scan rows are: the same hits and result. Each segment
    // keeps the terms of its cut that only the lines' direction enters, made
    // once per direction instead of once per line; a line that meets a node
    // is cut by IntersectLineSegments itself. It belongs to the curve it was
    // made of and holds while that curve is unchanged.
    class ParallelLineCut {
    public:
        explicit ParallelLineCut(const CSpline& curve);
        int Cut(const CFloatLine& line, const int* segments, int count, CXSplineLineArray& out);
        // How exactly the hits' distances are made: as IntersectLineSegments
        // makes them, or only so far that their rounding to float is the
        // same (all a row's crossing keeps of them), which is cheaper.
        enum class Distances { Exact, Float };
        // Cut for a caller that takes the hits of one line straight on: they
        // go to buffer[0..capacity) instead of out while they all fit there,
        // and *buffered gets their count; otherwise they are appended to out
        // as Cut appends them and *buffered is -1. The result is Cut's.
        int CutInto(const CFloatLine& line, const int* segments, int count, CXSplineLine* buffer,
                    int capacity, CXSplineLineArray& out, int* buffered,
                    Distances distances = Distances::Exact);

    private:
        struct Segment {
            double x0, x1, y0, y1;  // the constant and linear terms of x and y
            double length;
            double limit;  // the roots' range, as the cut takes it
            double e3, e2, e1;  // the cut polynomial's terms for the direction made
            uint32_t made;  // the direction e3..e1 were made for (0: none)
            bool straight;
            // A straight segment's point at t is x1 t + x0, y1 t + y0, the
            // same bits as EvalPoint's cubic, unless a coordinate's both
            // terms are zeros (whose sign the cubic's zero terms may turn).
            bool linearPoint;
        };
        int CutAsEveryLine(const CFloatLine& line, const int* segments, int count,
                           CXSplineLineArray& out, int base) const;

        const CSpline* m_curve;
        std::vector<Segment> m_segments;
        // The lines' direction, as the cut derives it from the bits of B - A.
        uint64_t m_bits = 0;
        uint32_t m_direction = 0;
        bool m_usable = false;
        // Every segment straight: the cut takes its short loop.
        bool m_straight = false;
        CFloatVect m_u;
        double m_dx = 0.0;
        double m_dy = 0.0;
    };
    // The box of every segment's control points, made once for the many line
    // cuts of one curve: a cut passes by the segments whose box lies so far
    // from its line that their cut could find no root. A long curve also
    // has one box per run of kGroupSize segments, holding all of theirs, so
    // that a cut passes by the whole run at once, and a longer one a box per
    // kRunsPerSpan runs on top, so that a cut passes by a whole span of runs.
    // It belongs to the curve it was made of and holds while that curve is
    // unchanged.
    class LineCutBoxes {
    public:
        explicit LineCutBoxes(const CSpline& curve);

        static constexpr int kGroupSize = 8;
        // Below this many segments the run boxes cost more than they save.
        static constexpr int kGroupedFrom = 24;
        static constexpr int kRunsPerSpan = 8;
        static constexpr int kSpanSize = kGroupSize * kRunsPerSpan;
        // Below this many segments the span boxes cost more than they save.
        static constexpr int kSpannedFrom = 2 * kSpanSize;

    private:
        friend class CSpline;
        struct Box {
            double centreX;
            double centreY;
            double halfX;
            double halfY;
            double threshold;  // the least clearance, less the line's own share
        };
        std::vector<Box> m_boxes;
        std::vector<Box> m_groups;  // empty for short curves
        std::vector<Box> m_spans;   // one per kRunsPerSpan of m_groups, or none
    };
    // IntersectLine over the whole curve, passing by the segments the boxes
    // show clear of the line; the same result.
    int IntersectLine(const CFloatLine& line, int mode, CXSplineLineArray& out,
                      const LineCutBoxes& boxes) const;
    // The hits of the whole curve lying between (tA, segA) and (tB, segB)
    // (IsPosBetween), in out (emptied first). The record count, or -1 when the
    // line could not be cut.
    int IntersectLineBetween(const CFloatLine& line, int mode, CXSplineLineArray& out, int segA,
                             int segB, double tA, double tB) const;
    // The hits where the curve passes from one side of the line to the other:
    // the curve is probed before and after each hit until it is more than
    // tolerance away from the line. With tFrom and tTo both non-negative only
    // hits between (tFrom, first) and (tTo, last) count. out is emptied first.
    // The record count, or -1 when the line could not be cut.
    int GetCrossings(const CFloatLine& line, int mode, double tolerance, CXSplineLineArray& out,
                     int first, int last, double tFrom, double tTo) const;
    // The nearest hits of the line through point along direction behind and
    // ahead of point. sideMode > 0 (< 0) marks hits where the curve's tangent
    // turns left (right) towards the hit; with sideRequired only marked hits
    // are taken, and an unmarked hit nearer than the group's candidate clears
    // it. True when both sides have a hit. An arc leaves both outputs alone;
    // otherwise they are cleared first.
    bool FindNearestHitsBothSides(CFloatVect point, CFloatVect direction, CXSplineLine* behind,
                                  CXSplineLine* ahead, int sideMode, bool sideRequired) const;
    // The nearest hit of the ray from point along direction farther than
    // minDistance, between from and to when both have a segment >= 0. With
    // sideRequired a nearer hit on the wrong side drops the candidate unless
    // skipWrongSide. False (out's segment -1) when there is none.
    bool FindNearestHit(CFloatVect point, CFloatVect direction, CXSplineLine* out, int sideMode,
                        bool sideRequired, bool skipWrongSide, CSplinePos from, CSplinePos to,
                        double minDistance) const;
    // FindNearestHit from the point at pos, whole curve, farther than 1.0.
    bool FindNearestHitFromPos(CSplinePos pos, CFloatVect direction, CXSplineLine* out,
                               int sideMode, bool sideRequired, bool skipWrongSide) const;
    // 1 when the curve crosses one of the rectangle's four edges, else 0 (an
    // arc gives 0); -1 when no edge is crossed but an edge could not be cut.
    int IntersectsRect(int left, int top, int right, int bottom) const;
    // A sample position is left out of GetOrientation when this returns true.
    using SampleFilter = bool (*)(void* context1, CSplinePos position, void* context2);
    // The side of a closed curve's direction of travel on which its area lies:
    // 1 when the right-hand side (T.y, -T.x) holds for more than three quarters
    // of 50 sample positions, -1 when the left-hand side does, else 0. 0 also
    // for an open curve or one of at most 2 segments; 1 for an arc. The
    // samples are spread over the whole curve, or over the intervals (the
    // arrays of exactly two positions) of the list when one is given; the
    // filter is asked only when context2 is given too.
    int16_t GetOrientation(void* context1, SampleFilter filter, void* context2,
                           CSPArrayList* intervals) const;
    // Whether direction leaves pos towards the inside (outside) of the curve
    // of the given orientation (0: computed), read backwards when reversed.
    bool IsDirectionInside(CSplinePos pos, CFloatVect direction, bool reversed,
                           int16_t orientation) const;
    bool IsDirectionOutside(CSplinePos pos, CFloatVect direction, bool reversed,
                            int16_t orientation) const;

private:
    // The cubic e3 t^3 + e2 t^2 + e1 t + e0 whose roots are the points of
    // segment i on the working line of unit direction (dx, dy), a component
    // below the axis threshold given as 0.
    void GetLineCubic(int i, const CFloatLine& working, double dx, double dy, double& e3,
                      double& e2, double& e1, double& e0) const;
    // The roots in [0, L_i + 0.005) of segment i against the working line.
    int SolveSegmentLine(int i, const CFloatLine& working, double dx, double dy,
                         double roots[3]) const;
    // Its second half: the roots of the cut polynomial e3..e0 (GetLineCubic's)
    // once the control points have not ruled a root out.
    int SolveSegmentCubic(int i, const CFloatLine& working, double limit, double e3, double e2,
                          double e1, double e0, double roots[3]) const;
    // The cut of IntersectLine over segments first..last, or over
    // segments[0..count) when segments is not null.
    int CutLineOver(const CFloatLine& line, int mode, CXSplineLineArray& out, int first,
                    int last, const int* segments, int count,
                    const LineCutBoxes* boxes = nullptr) const;
    // +1 or -1: the side of the line on which the curve lies before (after)
    // the hit, the first probe farther than tolerance deciding; 0 for none.
    int GetSideOfHit(const CFloatLine& line, const CXSplineLine& hit, double tolerance,
                     bool after) const;
    // The parity of the hits of the right-hand ray at a sample: 1 odd, 0
    // even, -1 when the ray could not be cut.
    int GetSampleParity(const CSplinePos& pos, CXSplineLineArray& scratch,
                        const LineCutBoxes& boxes) const;

public:
    // ---- Distances and nearest positions (SplineDistance.cpp,
    //      SplineClearance.cpp) ----
    // Distances are Euclidean; positions use the chord-length measure. Where a
    // query has outT and outSegment it writes (t, segment) when outSegment is
    // given, the distance from the start into outT when only outT is given, and
    // nothing when outT is null. Interval queries run forward from A to B and
    // pass the seam when B lies before A; their indices are clamped into the
    // curve (a start segment beyond the curve means its last segment).

    // Walks from (t, segment) to the locally nearest point within segments
    // first..last (a range with first > last runs over the seam) and returns
    // its distance; the walk ends once a step gains less than a tenth of
    // tolerance (at most 0.1). A step leaving the range stops on its end, or
    // keeps the position before it when that end is farther. 1e6, with the
    // position unchanged, for an arc, a curve without segments or a
    // non-finite point. Without wantDistance only the position counts: the
    // walk is the same, and the distance returned is 0 unless it is 1e6.
    double RefineNearestPos(int16_t* segment, double* t, const CFloatVect& point, int first,
                            int last, double tolerance, bool wantDistance = true) const;
    // The nearest position of the whole curve; 1e6 without segments. With
    // preferOutside a candidate whose direction from the point leaves the
    // closed curve (IsDirectionOutside) wins over one less than 1.0 nearer.
    double GetNearestPos(const CFloatVect& point, double* outT, int16_t* outSegment,
                         bool preferOutside = false, bool reversed = false,
                         int orientation = 0) const;
    // The nearest position within the interval from (tA, segA) to (tB, segB);
    // 0, with no output, for an arc or a curve without segments.
    double GetNearestPosBetween(const CFloatVect& point, double* outT, int16_t* outSegment,
                                int segA, int segB, double tA, double tB) const;
    // The same for distances from the start: sA < 0 means 0, sB < 0 the total
    // length; without keepOrder the two are put in order.
    double GetNearestPosBetweenLengths(const CFloatVect& point, double* outT, int16_t* outSegment,
                                       double sA, double sB, bool keepOrder) const;
    // The two queries above for count points over one interval, with the
    // same results: distances[i] for points[i] and, where outT or outSegment
    // is given, its position in outT[i] and outSegment[i]. The coarse samples
    // are evaluated once for all points.
    void GetNearestPositionsBetween(const CFloatVect* points, int count, double* distances,
                                    double* outT, int16_t* outSegment, int segA, int segB,
                                    double tA, double tB) const;
    void GetNearestPositionsBetweenLengths(const CFloatVect* points, int count, double* distances,
                                           double* outT, int16_t* outSegment, double sA, double sB,
                                           bool keepOrder) const;
    // The largest of the distances GetNearestPositionsBetween gives for the
    // points over the interval, bit for bit, or 0 when none is larger (a NaN
    // distance is passed over). Only the lengths that can be the largest are
    // taken; the others are ruled out on their squares. A memo, when given,
    // carries the coarse samples from one query to the next where one end of
    // the interval stays (the A end with fixedIsA, else the B end) and the
    // other only moves towards it; the result stays the same.
    double GetLargestNearestDistanceBetween(const CFloatVect* points, int count, int segA, int segB,
                                            double tA, double tB, CSplineSampleMemo* memo = nullptr,
                                            bool fixedIsA = true) const;
    // Every local minimum of the distance to point within the interval: a
    // minimum is listed once the distance rises above factor times it.
    void FindNearPositions(const CFloatVect& point, CSPArray& out, int segA, double tA, int segB,
                           double tB, double factor) const;
    // The farthest sample of segment's stretch [t0, t1] (the later one of equal
    // samples) in outT; 1e10 and outT -1 for an arc, no segments or a segment
    // outside the curve.
    double GetFarthestPosInSegment(double* outT, const CFloatVect& point, int segment, double t0,
                                   double t1) const;
    // Local maxima of the distance to the infinite line within from..to.
    void FindDistancePeaks(CSPArray& out, const CFloatLine& line, const CSplinePos& from,
                           const CSplinePos& to, double factor) const;
    // The largest peak's distance from the line through a and b (0 without a
    // peak); outPos gets its position, or (0, -1) without a peak.
    double GetMaxDistanceFromLine(const CFloatVect& a, const CFloatVect& b, const CSplinePos& from,
                                  const CSplinePos& to, CSplinePos* outPos) const;
    // Local minima of the distance to the line (to the segment with
    // toSegment) within from..to, together with the crossings of the line,
    // which are valleys of distance 0.
    void FindDistanceValleys(CSPArray& out, const CFloatLine& line, const CSplinePos& from,
                             const CSplinePos& to, double factor, bool toSegment) const;
    // The smallest valley distance with its position; -1.0 and outPos (0, -1)
    // when there is no valley.
    double GetMinDistanceFromLine(const CFloatVect& a, const CFloatVect& b, const CSplinePos& from,
                                  const CSplinePos& to, CSplinePos* outPos, bool toSegment) const;
    // The same between distances from the start (sFrom < 0: the start, sTo < 0:
    // the end).
    double GetMinDistanceFromLineBetweenLengths(const CFloatVect& a, const CFloatVect& b,
                                                double sFrom, double sTo, CSplinePos* outPos,
                                                bool toSegment) const;
    // Nearest points of this curve (segA, tA) and other (segB, tB); 0 with
    // zero outputs when either curve is an arc. Outputs may be null.
    double GetMinDistance(const CSpline& other, int16_t* segA, int16_t* segB, double* tA,
                          double* tB) const;
    // Moves *s along the curve (by direction) until its point is at least
    // minDistance from point; true when it is. direction 0 only checks.
    bool FindPosAtDistanceFromPoint(double* s, const CFloatVect& point, double minDistance,
                                    int direction) const;
    // Shrinks [*sFrom, *sTo] so that its start keeps minDistance from pointA
    // and its end from pointB. False when an end cannot be cleared, or when the
    // ends cross and their middle is too near (unless allowEmpty).
    bool ClearEndsFromPoints(double* sFrom, double* sTo, const CFloatVect& pointA,
                             const CFloatVect& pointB, bool clearStart, bool clearEnd,
                             double minDistance, int direction, bool allowEmpty) const;
    // Cuts back or extends nodes, the list other was built from, so that other
    // ends at its contact with this curve at its nearer end. 0: the end was
    // moved, 1: the start was moved, -1: no contact; 0 and no change for an
    // arc. outPos (may be null) gets the contact on this curve.
    int TrimAtCurve(const CSpline& other, CSFloatVectArray& nodes, CSplinePos* outPos) const;

    // ---- Drawing (draw/SplineDraw.cpp) ----
    // Flags of Draw. The low two bits are the node marker size in pixels.
    static constexpr uint32_t DrawMarkerSizeMask = 0x03;
    static constexpr uint32_t DrawDirectionArrow = 0x08;
    static constexpr uint32_t DrawDashed = 0x10;        // dashes and gaps of one sampling step
    static constexpr uint32_t DrawArrowMarkers = 0x20;  // arrow heads instead of circles
    static constexpr uint32_t DrawClosed = 0x40;        // a polygon instead of a polyline
    // Draws segments first..last - 1 (first < 0 means 0; last -1 or above the
    // count means the count) with offset added to every point. Curved
    // segments, and every segment when dashed, are sampled every pixelStep
    // device pixels, but at least 5 and at most 10000 times over the whole
    // curve. It maps design units to device pixels itself with the mapping dc
    // has on entry and draws with its current pen and brush; the dc's state
    // is restored on return. Nothing is drawn for a null dc, a curve without
    // segments (an exact arc has none) or an empty range. Defined in the
    // drawing component (geometry/draw), which only the programs that draw
    // link.
    void Draw(CDC* dc, CFloatVect offset, int16_t first, int16_t last, uint32_t flags,
              int16_t pixelStep) const;

    // ---- Crossings and self-intersections (SplineCrossings.cpp,
    //      SplineSelfCrossings.cpp) ----
    // Appends the crossings of this curve's segments firstA..lastA with
    // other's segments firstB..lastB as (t and segment on this curve, t and
    // segment on other), in the order of this curve. Only contacts where one
    // curve passes to the other side of the other are reported; touches are
    // not. A negative last means the last segment; indices outside a curve
    // are brought into it. A range of this curve whose ends are within 0.5 is
    // walked over its seam. Nothing is appended for an arc, a curve without
    // segments or an empty range. A tolerance of 0 or
    // less (or NaN) is raised to MinCrossingTolerance, so that the marching
    // search always advances.
    void Intersect(const CSpline& other, CXPointArray& out, int firstA, int firstB, int lastA,
                   int lastB, double tolerance) const;
    // Empties out and lists the crossings of the curve with itself as (earlier
    // position, later position); the seam of a closed curve and places where
    // the curve only touches itself are not listed. True when out is not
    // empty; false for an arc or a curve without segments. Tolerances here
    // and in CheckSelfIntersection follow the rule of Intersect.
    bool FindSelfIntersections(double tolerance, CXPointArray& out) const;
    // For i = 0, 1, ... while i + 2 < the segment count: out emptied and
    // filled as Intersect(*this, out, i, i + 1, i, -1, tolerance) fills it,
    // then visit(i, out); stops at the first visit that returns false. The
    // curve's segments are indexed once for all of them. Where a bound shows
    // that all the search of segment i could list is the node it shares with
    // segment i + 1 (both straight, turning by less than a right angle, every
    // later segment beyond the tolerance; for the first segment the last one
    // may meet it at the seam, straight too and turning onto it by at most a
    // right angle), it is not run and out stays empty.
    void ForEachSegmentSelfCrossings(double tolerance, CXPointArray& out,
                                     const std::function<bool(int, CXPointArray&)>& visit) const;
    // The hull range along x (axis 0) and y (axis 1) of every segment of a
    // curve, as GetHullRange gives it for that segment alone; none for an
    // arc. Made once where a curve's segments are tested several times.
    struct SegmentHullRanges {
        explicit SegmentHullRanges(const CSpline& curve);
        std::vector<double> low[2];
        std::vector<double> high[2];
    };
    // The same with the curve's segment hull ranges made already; ranges of
    // another segment count are made anew.
    void ForEachSegmentSelfCrossings(double tolerance, CXPointArray& out,
                                     const std::function<bool(int, CXPointArray&)>& visit,
                                     const SegmentHullRanges& ranges) const;
    // Whether the two positions of a candidate are a true crossing of the
    // curve with itself (true) or only a touch or a stretch where two parts of
    // the curve run side by side up to an end (false).
    bool CheckSelfIntersection(const CXPoint& candidate, double tolerance) const;
    // Whether this curve lies inside the closed curve other: other closed
    // within 0.1, no crossing of the two within 0.2, and more than half of
    // ten samples of this curve inside by an even-odd ray count.
    bool IsInside(const CSpline& other) const;
    // The smallest tolerance the crossing search works with.
    static constexpr double MinCrossingTolerance = 0.01;
    // Intersect searches no curves whose hulls lie farther apart than the
    // tolerance and this.
    static constexpr double CrossingHullGapSlack = 0.01;

private:
    // x(t) = c0 + c1 t + c2 t^2 + c3 t^3, t measured from the segment's node.
    struct Cubic {
        double c0;
        double c1;
        double c2;
        double c3;
    };

    // Building (Spline.cpp, SplineSolve.cpp).
    // Blocks for n segments, their entries unset: every build writes each
    // one before it is read.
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
    // A hint (>= 0) is the segment where the search for a distance begins.
    bool ResolveParameter(double s, int segment, int& k, double& t, int hint = -1) const;
    CFloatVect EvalPoint(int k, double t) const;
    CFloatVect EvalTangent(int k, double t) const;
    CFloatVect EvalSecondDerivative(int k, double t) const;
    CFloatVect NodePoint(int k) const;
    // The nearest position to point within the interval, refined from the
    // coarse sample kept for it (SplineDistance.cpp).
    double RefineKeptSample(const CFloatVect& point, const SplineInterval& in,
                            const CSplinePos& kept, bool keptPassedSeam, double* outT,
                            int16_t* outSegment) const;
    // The segments the search from a kept sample refines over: across the
    // node when the sample lies on it, and whether that node is a corner,
    // where each side is searched on its own.
    struct KeptStretch {
        int before;
        int after;
        bool corner;
    };
    KeptStretch GetKeptStretch(const SplineInterval& in, const CSplinePos& kept) const;
    // The same search; returns the vector from point to the position found,
    // whose length is that distance. keptVector, when given, is the vector
    // from point to the kept sample as the coarse search measured it. With a
    // positive belowSquare a search that can only end nearer than its root
    // stops early and sets *isBelow; the vector returned is then not the
    // answer (see RefineWalk). keptTangent, when given, holds the unit
    // tangent at the kept sample (see RefineWalk).
    CFloatVect RefineKeptSampleVector(const CFloatVect& point, const SplineInterval& in,
                                      const CSplinePos& kept, bool keptPassedSeam,
                                      const KeptStretch& stretch, const CFloatVect* keptVector,
                                      double belowSquare, bool* isBelow, double* outT,
                                      int16_t* outSegment,
                                      CSplineTangentSlot* keptTangent = nullptr) const;
    // The coarse search of GetNearestPositionsBetween for n points (at most
    // four): the nearest sample of each within the interval, whether it was
    // found after the seam of an interval that passes it and, where asked
    // for, the vector from the point to it (exactly kFar long where no sample
    // was kept).
    void FindKeptSamples(const CFloatVect* group, int n, const SplineInterval& in,
                         CSplinePos* kept, bool* keptPassedSeam, CFloatVect* keptVector) const;
    // The same search for an interval whose fixed end the memo keeps the
    // samples of (SplineDistance.cpp); false, with nothing written, where the
    // memo cannot serve the interval. keptFixed gets the index of each kept
    // sample among the memo's samples, -1 for one of the moving end's segment.
    bool FindKeptSamplesShared(const CFloatVect* group, int n, const SplineInterval& in,
                               CSplineSampleMemo& memo, bool fixedIsA, CSplinePos* kept,
                               bool* keptPassedSeam, CFloatVect* keptVector,
                               int* keptFixed) const;
    // The samples of the memo's fixed stretch for the interval, taken anew.
    void TakeFixedSamples(const SplineInterval& in, CSplineSampleMemo& memo, bool fixedIsA) const;
    // The index of point i's nearest sample among the memo's samples lo .. hi-1
    // (-1 when none comes nearer than kFar), proven from the last one where
    // that can be done, else measured; *square gets the square of the vector
    // from point to it (SquareOfFloatVect).
    int NearestFixedSample(const CFloatVect& point, CSplineSampleMemo& memo, int i, int lo,
                           int hi, double* square) const;
    // RefineNearestPos with two shortcuts that leave its walk unchanged:
    // firstVector, when given, is the vector from point to the start position
    // as EvalPoint gives it; and with a positive belowSquare the walk stops
    // early, setting *isBelow, once its best distance lies clearly below the
    // root of belowSquare and no position of the stretch that a clamp to the
    // interval in would move comes that near (the walk's answer can then only
    // be nearer still). outVector, when given, gets the vector from point to
    // the position returned, as EvalPoint gives it, and *vectorKnown whether
    // the walk measured it. firstTangent, when given, holds the unit tangent
    // at the start position once it is known, and takes it the first time.
    double RefineWalk(int16_t* segment, double* t, const CFloatVect& point, int first, int last,
                      double tolerance, bool wantDistance, const CFloatVect* firstVector,
                      double belowSquare, const SplineInterval* in, bool* isBelow,
                      CFloatVect* outVector, bool* vectorKnown,
                      CSplineTangentSlot* firstTangent = nullptr) const;
    // Whether the second position RefineWalk measures from the kept sample
    // (the vector to which is keptVector; its unit tangent in keptTangent,
    // when given) lies within its start segment, has a square below limit,
    // and clampsNothingNear(square) holds for it: the walk's answer then lies
    // below the root of limit.
    template <class ClampsNothingNear>
    bool IsSecondWalkPositionBelow(const CFloatVect& point, const CSplinePos& kept,
                                   const CFloatVect& keptVector, CSplineTangentSlot* keptTangent,
                                   double limit, ClampsNothingNear clampsNothingNear) const;
    // Whether every point of segment k between t0 and t1 lies farther than
    // distance from point, told from the Bezier hull of that piece; false
    // where that cannot be told.
    bool IsPieceFartherThan(int k, double t0, double t1, const CFloatVect& point,
                            double distance) const;
    bool AreSamplesFartherThan(int k, const CFloatVect& point, double distance) const;
    double ArcAngle(double s) const;
    int FindSegment(double s, int hint = -1) const;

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

// The curve's points and tangents are evaluated in the hot loops of every
// distance and cut query, so they are inline. Each coordinate is rounded to
// float on the way out, as coordinates are stored; values beyond the float
// range saturate instead of overflowing the conversion.
// A finite float is the clamped value's own rounding (a value just beyond the
// range that rounds to FLT_MAX is clamped to it as well), so only an infinite
// or NaN rounding takes the clamp.
inline float SplineCoordinate(double v) {
    const float rounded = float(v);
    if (std::fabs(rounded) <= FLT_MAX) [[likely]] {
        return rounded;
    }
    if (std::isnan(v)) {
        return 0.0f;
    }
    return float(std::clamp(v, -double(FLT_MAX), double(FLT_MAX)));
}

inline CFloatVect CSpline::EvalPoint(int k, double t) const {
    const Cubic& x = m_pX[k];
    const Cubic& y = m_pY[k];
    CFloatVect v;
    v.x = SplineCoordinate(((x.c3 * t + x.c2) * t + x.c1) * t + x.c0);
    v.y = SplineCoordinate(((y.c3 * t + y.c2) * t + y.c1) * t + y.c0);
    return v;
}

inline CFloatVect CSpline::EvalTangent(int k, double t) const {
    const Cubic& x = m_pX[k];
    const Cubic& y = m_pY[k];
    CFloatVect v;
    v.x = SplineCoordinate(x.c1 + 2.0 * x.c2 * t + 3.0 * x.c3 * t * t);
    v.y = SplineCoordinate(y.c1 + 2.0 * y.c2 * t + 3.0 * y.c3 * t * t);
    return v;
}
