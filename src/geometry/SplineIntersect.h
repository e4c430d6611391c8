#pragma once
// The polynomial roots behind the line cuts of a curve: every segment cut
// with a line is a cubic (or quadratic) in the segment's parameter t.

#include <cstdint>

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
}  // namespace LineCut
