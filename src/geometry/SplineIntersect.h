#pragma once
// The polynomial roots behind the line cuts of a curve: every segment cut
// with a line is a cubic (or quadratic) in the segment's parameter t.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"

class CDoubleArray;

// Real roots of a t^2 + b t + c in [0, limit), at most two, into roots; count
// receives their number. a != 0: (sqrt(disc) - b) / 2a first, then
// (-b - sqrt(disc)) / 2a; a discriminant <= 0 gives none (a double root is not
// reported). a = 0: -c / b, none for b = 0. allRoots, when given, is emptied
// and receives every root found before the range test.
void SolveQuadratic(double a, double b, double c, double limit, uint32_t* count, double* roots,
                    CDoubleArray* allRoots);

// Real roots of a t^3 + b t^2 + c t + d in [0, limit) by the closed formula,
// at most three, in the formula's order (not sorted); none for a = 0.
void SolveCubic(double a, double b, double c, double d, double limit, int32_t* count,
                double* roots);

// The rules of CSpline::IntersectLine that every build of it shares.
namespace LineCut {
// Its modes (see Spline.h).
inline constexpr int ModeAll = 0;
inline constexpr int ModeSegment = 1;
inline constexpr int ModeRay = 2;
inline constexpr int ModeNearestBoth = 3;
inline constexpr int ModeNearestAhead = 4;

// A root this close to either end of its segment is a node: the line is
// moved sideways and cut again, so that a hit on a node is neither lost nor
// reported once for each of the two segments meeting there.
inline constexpr double kNodeHitTolerance = 0.01;
// The sideways move of the line after a node hit.
inline constexpr double kLineShift = 0.01;
// Moves after which a line that keeps meeting nodes gives up.
inline constexpr int kMaxLineShifts = 51;
// Direction components below this count as 0: the cut then uses the
// axis-parallel form, which does not divide by them.
inline constexpr double kAxisComponent = 0.0001;
// Roots a little beyond the segment end still count (as node hits), so that
// rounding at the end of a segment cannot slip a node through.
inline constexpr double kRootLimitSlack = 0.005;
// Cubic coefficients at most this large make the cubic formula unreliable:
// the quadratic without the cubic term is solved as well.
inline constexpr double kNearlyQuadratic = 1e-10;
// The cubic's roots are kept while one of them lies this close to the line.
inline constexpr double kCubicRootOnLine = 0.01;

// One pass of a line cut over the segments: takes every hit as the mode says
// (appends it, counts it or keeps it as the nearest on its side) and appends
// the kept nearest hits at the end.
class HitCollector {
public:
    HitCollector(int mode, double lineLength) : m_mode(mode), m_lineLength(lineLength) {}

    // A hit at t on segment, at point, distance from the line's start,
    // forward when it lies ahead of the start. False when an append failed.
    bool Take(CXSplineLineArray& out, double t, int segment, const CFloatVect& point,
              double distance, bool forward) {
        switch (m_mode) {
            case ModeAll:
                return out.Add(CXSplineLine(t, segment, forward ? distance : -distance, point)) >=
                       0;
            case ModeSegment:
            case ModeRay:
                if (!forward) {
                    return true;
                }
                ++m_counter;
                if (m_mode == ModeSegment && distance > m_lineLength) {
                    return true;
                }
                return out.Add(CXSplineLine(t, segment, distance, point)) >= 0;
            case ModeNearestBoth:
            case ModeNearestAhead:
                // The first of equally near hits stays.
                if (forward) {
                    if (!m_haveAhead || distance < m_ahead.distance) {
                        m_haveAhead = true;
                        m_ahead = CXSplineLine(t, segment, distance, point);
                    }
                } else if (m_mode == ModeNearestBoth) {
                    if (!m_haveBehind || distance < -m_behind.distance) {
                        m_haveBehind = true;
                        m_behind = CXSplineLine(t, segment, -distance, point);
                    }
                }
                return true;
            default:
                return out.Add(CXSplineLine(t, segment, distance, point)) >= 0;
        }
    }
    // Appends the kept nearest hits, ahead first. False when an append failed.
    bool Finish(CXSplineLineArray& out) {
        bool ok = true;
        if (m_haveAhead) {
            ok = out.Add(m_ahead) >= 0;
        }
        if (m_haveBehind) {
            ok = out.Add(m_behind) >= 0 && ok;
        }
        return ok;
    }
    // The cut's result: the counted hits in modes 1 and 2, else 0.
    int Result() const { return m_mode == ModeSegment || m_mode == ModeRay ? m_counter : 0; }

private:
    int m_mode;
    double m_lineLength;
    int m_counter = 0;
    bool m_haveAhead = false;
    bool m_haveBehind = false;
    CXSplineLine m_ahead;
    CXSplineLine m_behind;
};
}  // namespace LineCut
