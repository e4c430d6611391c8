// Cuts of a curve with straight lines: all hits, hits on a ray or a segment,
// the nearest hits, true crossings and the rectangle test.

#include "geometry/SplineIntersect.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "geometry/DoubleArray.h"
#include "geometry/FloatLine.h"
#include "geometry/GeoConstants.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// Start of the nearest-hit search of a ray: farther than any design coordinate.
constexpr double kNoRayDistance = 1e8;
// A wrong-side hit must be this much nearer to clear a side's candidate.
constexpr double kSideSlack = 0.0001;
// Probes per segment of the side test of GetCrossings: t and ten steps.
constexpr int kSideProbes = 11;
// A ray from a curve point ignores the hits this near its start.
constexpr double kRayStartDistance = 1.0;

double SignedCubeRoot(double x) {
    const double r = std::pow(std::fabs(x), 1.0 / 3.0);
    return x < 0.0 ? -r : r;
}

// Bounds of what SignedCubeRoot returns, found without a call into the maths
// library or a division; false when none are found (the caller then takes the
// cube root). The start value (the exponent divided by three, with fdlibm's
// bias) lies within 3.3 % of the cube root; the bounds lie kCubeRootBracket to
// either side of it and are checked by cubing. pow(y, 1/3 rounded) differs
// from the true cube root by less than 2e-14 relative (|ln y| < 745 times the
// exponent's error of 2e-17) and by its own rounding, which kPowMargin covers.
constexpr double kCubeRootBracket = 0.04;
constexpr double kCubeMargin = 1e-14;
constexpr double kPowMargin = 1e-13;
bool SignedCubeRootBounds(double x, double& lo, double& hi) {
    const double y = std::fabs(x);
    if (y == 0.0) {
        lo = hi = 0.0;
        return true;
    }
    if (!std::isfinite(y)) {
        return false;
    }
    const uint64_t high = std::bit_cast<uint64_t>(y) >> 32;
    const double start = std::bit_cast<double>((high / 3 + 715094163u) << 32);
    const double below = start * (1.0 - kCubeRootBracket);
    const double above = start * (1.0 + kCubeRootBracket);
    if (!(below * below * below * (1.0 + kCubeMargin) < y &&
          above * above * above * (1.0 - kCubeMargin) > y)) {
        return false;
    }
    lo = below * (1.0 - kPowMargin);
    hi = above * (1.0 + kPowMargin);
    if (x < 0.0) {
        std::swap(lo, hi);
        lo = -lo;
        hi = -hi;
    }
    return true;
}

// Whether l + SignedCubeRoot(u) + SignedCubeRoot(w), summed in that order,
// surely lies outside [0, limit). Rounding is monotonic, so the sums of the
// bounds bound the rounded sum.
bool IsCubeRootSumOutside(double l, double u, double w, double limit) {
    double uLo, uHi, wLo, wHi;
    return SignedCubeRootBounds(u, uLo, uHi) && SignedCubeRootBounds(w, wLo, wHi) &&
           ((l + uHi) + wHi < 0.0 || (l + uLo) + wLo >= limit);
}

// The cosines of the cubic's three real roots lie, for the angles their
// rounded arguments can take, in [1/2, 1], [1/2, 1] and [-1/2, 1/2] but for
// about 1e-9 (the third of pi is rounded in the angles): these halves hold
// a far wider slack.
constexpr double kCubicCosineHalfBelow = 0.5 - 1e-6;
constexpr double kCubicCosineHalfAbove = 0.5 + 1e-6;

// Whether a curve's tangent turns towards v on the side that sideMode asks.
bool IsOnSide(const CFloatVect& tangent, const CFloatVect& v, int sideMode) {
    if (sideMode > 0) {
        return tangent.Cross(v) > 0.0;
    }
    if (sideMode < 0) {
        return tangent.Cross(v) < 0.0;
    }
    return false;
}

void Clear(CXSplineLineArray& array) {
    array.RemoveAt(0, array.GetSize());
}

}  // namespace

void SolveQuadratic(double a, double b, double c, double limit, uint32_t* count, double* roots,
                    CDoubleArray* allRoots) {
    if (allRoots != nullptr) {
        allRoots->RemoveAll();
    }
    if (count == nullptr || roots == nullptr) {
        return;
    }
    uint32_t found = 0;
    auto report = [&](double r) {
        if (allRoots != nullptr) {
            allRoots->Add(r);
        }
        if (r >= 0.0 && r < limit) {
            roots[found++] = r;
        }
    };
    if (a != 0.0) {
        const double disc = b * b - 4.0 * a * c;
        if (disc > 0.0) {
            // The two roots of the textbook formula, each taken from the form
            // that does not subtract nearly equal values: with a tiny a the
            // root near -c/b would otherwise lose most of its digits.
            const double root = std::sqrt(disc);
            const double q = b >= 0.0 ? -(b + root) / 2.0 : (root - b) / 2.0;
            const double plus = b >= 0.0 ? c / q : q / a;   // (sqrt(disc) - b) / 2a
            const double minus = b >= 0.0 ? q / a : c / q;  // (-b - sqrt(disc)) / 2a
            report(plus);
            report(minus);
        }
    } else if (b != 0.0) {
        report(-c / b);
    }
    *count = found;
}

void SolveCubic(double a, double b, double c, double d, double limit, int32_t* count,
                double* roots) {
    if (count == nullptr || roots == nullptr) {
        return;
    }
    int32_t found = 0;
    auto keep = [&](double r) {
        if (r >= 0.0 && r < limit) {
            roots[found++] = r;
        }
    };
    if (a != 0.0) {
        const double h = b / a;
        const double g = c / a;
        const double l = h * -0.3333333333333333;
        const double p = g + l * (3.0 * l + 2.0 * h);
        const double q = l * (l * (l + h) + g) + d / a;
        const double p3 = p / 3.0;
        const double q2 = q / 2.0;
        const double disc = p3 * p3 * p3 + q2 * q2;
        // Most segments of a long curve lie far from the line: their roots
        // surely fall outside [0, limit), which is told before the costly
        // cube roots and cosines are taken.
        if (disc > 0.0) {
            const double root = std::sqrt(disc);
            if (IsCubeRootSumOutside(l, root - q2, -q2 - root, limit)) {
                *count = 0;
                return;
            }
            keep(l + SignedCubeRoot(root - q2) + SignedCubeRoot(-q2 - root));
        } else {
            const double absP = std::fabs(p);
            const double v = 2.0 * std::sqrt(absP / 3.0);
            // Each root is l plus or minus v times a cosine, so it lies in
            // [l - v, l + v] also after rounding.
            if (l + v < 0.0 || l - v >= limit) {
                *count = 0;
                return;
            }
            // Each cosine's angle keeps it in a range of its own, and so its
            // root: l + v [1/2, 1], l - v [1/2, 1] and l - v [-1/2, 1/2]. A
            // root whose range lies outside [0, limit) is not taken; the
            // rounded sums and products are monotonic in the cosine, so the
            // bounds below bound the rounded roots too.
            const double below = v * kCubicCosineHalfBelow;
            const double above = v * kCubicCosineHalfAbove;
            const bool firstOutside = l + v < 0.0 || l + below >= limit;
            const bool secondOutside = l - below < 0.0 || l - v >= limit;
            const bool thirdOutside = l + above < 0.0 || l - above >= limit;
            if (firstOutside && secondOutside && thirdOutside) {
                *count = 0;
                return;
            }
            const double radius = std::sqrt(absP * absP * absP * 0.037037037037037035);
            // Rounding can carry the cosine a hair past +-1 at a double root;
            // p = 0 here is the triple root l, for which any angle serves.
            double phi = 0.0;
            if (radius > 0.0) {
                const double cosine = -q2 / radius;
                phi = std::isnan(cosine) ? cosine : std::acos(std::clamp(cosine, -1.0, 1.0));
            }
            if (!firstOutside) {
                keep(l + v * std::cos(phi / 3.0));
            }
            if (!secondOutside) {
                keep(l - v * std::cos(phi / 3.0 - 1.04719755));
            }
            if (!thirdOutside) {
                keep(l - v * std::cos(phi / 3.0 + 1.04719755));
            }
        }
    }
    *count = found;
}

void CSpline::GetLineCubic(int i, const CFloatLine& working, double dx, double dy, double& e3,
                           double& e2, double& e1, double& e0) const {
    const Cubic& x = m_pX[i];
    const Cubic& y = m_pY[i];
    const double px = working.A.x;
    const double py = working.A.y;
    if (dx == 0.0) {
        e3 = x.c3;
        e2 = x.c2;
        e1 = x.c1;
        e0 = x.c0 - px;
    } else if (dy == 0.0) {
        e3 = y.c3;
        e2 = y.c2;
        e1 = y.c1;
        e0 = y.c0 - py;
    } else {
        e3 = y.c3 / dy - x.c3 / dx;
        e2 = y.c2 / dy - x.c2 / dx;
        e1 = y.c1 / dy - x.c1 / dx;
        e0 = (y.c0 - py) / dy - (x.c0 - px) / dx;
    }
}

int CSpline::IntersectLineBetween(const CFloatLine& line, int mode, CXSplineLineArray& out,
                                  int segA, int segB, double tA, double tB) const {
    out.RemoveAll();
    CXSplineLineArray hits;
    if (IntersectLine(line, mode, hits, -1, -1) < 0) {
        return -1;
    }
    const CSplinePos from(tA, segA);
    const CSplinePos to(tB, segB);
    for (int k = 0; k < hits.GetSize(); ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        if (IsPosBetween(hit.GetPos(), from, to) && out.Add(hit) < 0) {
            out.RemoveAll();
            return -1;
        }
    }
    return out.GetSize();
}

int CSpline::GetSideOfHit(const CFloatLine& line, const CXSplineLine& hit, double tolerance,
                          bool after) const {
    const int n = m_nSegments;
    const int segment = hit.segment;
    if (segment < 0 || segment >= n) {
        return 0;
    }
    const CFloatVect d = line.B - line.A;
    int side = 0;
    auto probe = [&](int k, double t) {
        const CFloatVect p = EvalPoint(k, t);
        const CFloatVect foot = line.GetFoot(p);
        if ((foot - p).GetLength() > tolerance) {
            side = d.Cross(foot - p) >= 0.0 ? 1 : -1;
            return true;
        }
        return false;
    };
    const double length = m_pLengths[segment];
    const double t = std::clamp(hit.t, 0.0, length);
    const double step = after ? (length - t) / 10.0 : t / 10.0;
    for (int k = 0; k < kSideProbes; ++k) {
        if (probe(segment, after ? t + k * step : t - k * step)) {
            return side;
        }
    }
    for (int k = after ? NextSegment(segment) : PrevSegment(segment); k != segment;
         k = after ? NextSegment(k) : PrevSegment(k)) {
        const double l = m_pLengths[k];
        for (int j = 0; j < kSideProbes; ++j) {
            if (probe(k, after ? j * l / 10.0 : l - j * l / 10.0)) {
                return side;
            }
        }
    }
    return 0;
}

int CSpline::GetCrossings(const CFloatLine& line, int mode, double tolerance,
                          CXSplineLineArray& out, int first, int last, double tFrom,
                          double tTo) const {
    out.RemoveAll();
    CXSplineLineArray hits;
    if (IntersectLine(line, mode, hits, first, last) < 0) {
        return -1;
    }
    const int n = m_nSegments;
    const bool limited = tFrom >= 0.0 && tTo >= 0.0;
    const CSplinePos from(tFrom, std::max(first, 0));
    const CSplinePos to(tTo, last < 0 || last >= n ? n - 1 : last);
    for (int k = 0; k < hits.GetSize(); ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        if (limited && !IsPosBetween(hit.GetPos(), from, to)) {
            continue;
        }
        const int before = GetSideOfHit(line, hit, tolerance, false);
        const int after = GetSideOfHit(line, hit, tolerance, true);
        if (before != 0 && after != 0 && before != after && out.Add(hit) < 0) {
            out.RemoveAll();
            return -1;
        }
    }
    return out.GetSize();
}

bool CSpline::FindNearestHitsBothSides(CFloatVect point, CFloatVect direction, CXSplineLine* behind,
                                       CXSplineLine* ahead, int sideMode, bool sideRequired) const {
    if (IsArc()) {
        return false;
    }
    if (behind != nullptr) {
        *behind = CXSplineLine();
    }
    if (ahead != nullptr) {
        *ahead = CXSplineLine();
    }
    CXSplineLineArray hits;
    if (IntersectLine(CFloatLine(point, point + direction), LineCut::ModeAll, hits, -1, -1) < 0) {
        return false;
    }
    struct Side {
        bool found = false;
        double best = kFarAway;
        CXSplineLine hit;
    };
    Side sides[2];  // behind, ahead
    for (int k = 0; k < hits.GetSize(); ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        const CFloatVect v = hit.point - point;
        const double dist = v.GetLength();
        const bool marked = IsOnSide(GetTangent(hit.t, hit.segment), v, sideMode);
        Side& side = sides[direction.Dot(v) <= 0.0 ? 0 : 1];
        if (dist <= side.best && (!sideRequired || marked)) {
            side.found = true;
            side.best = dist;
            side.hit = hit;
        } else if (dist < side.best - kSideSlack) {
            side.found = false;
            side.best = dist + kSideSlack;
        }
    }
    if (!sides[0].found || !sides[1].found) {
        return false;
    }
    if (behind != nullptr) {
        *behind = sides[0].hit;
    }
    if (ahead != nullptr) {
        *ahead = sides[1].hit;
    }
    return true;
}

bool CSpline::FindNearestHit(CFloatVect point, CFloatVect direction, CXSplineLine* out,
                             int sideMode, bool sideRequired, bool skipWrongSide, CSplinePos from,
                             CSplinePos to, double minDistance) const {
    double best = kNoRayDistance;
    if (IsArc()) {
        return false;
    }
    if (out != nullptr) {
        out->segment = -1;
    }
    if (sideRequired && sideMode == 0) {
        return false;
    }
    CXSplineLineArray hits;
    if (IntersectLine(CFloatLine(point, point + direction), LineCut::ModeRay, hits, -1, -1) < 0) {
        return false;
    }
    const bool limited = from.segment >= 0 && to.segment >= 0;
    bool found = false;
    CXSplineLine candidate;
    for (int k = 0; k < hits.GetSize(); ++k) {
        const CXSplineLine hit = hits.GetAt(k);
        if (limited && !IsPosBetween(hit.GetPos(), from, to)) {
            continue;
        }
        const bool marked = IsOnSide(GetTangent(hit.t, hit.segment), direction, sideMode);
        const double x = (hit.point - point).GetLength();
        if (minDistance < x && x < best) {
            if (!sideRequired || marked) {
                found = true;
                candidate = hit;
                best = x;
            } else if (!skipWrongSide) {
                found = false;
                best = x;
            }
        }
    }
    if (found && out != nullptr) {
        *out = candidate;
    }
    return found;
}

bool CSpline::FindNearestHitFromPos(CSplinePos pos, CFloatVect direction, CXSplineLine* out,
                                    int sideMode, bool sideRequired, bool skipWrongSide) const {
    const CSplinePos unlimited(0.0, -1);
    return FindNearestHit(GetPointAtPos(pos), direction, out, sideMode, sideRequired, skipWrongSide,
                          unlimited, unlimited, kRayStartDistance);
}

int CSpline::IntersectsRect(int left, int top, int right, int bottom) const {
    if (IsArc() || m_nSegments == 0) {
        return 0;
    }
    const CFloatVect leftBottom(left, bottom);
    const CFloatVect leftTop(left, top);
    const CFloatVect rightBottom(right, bottom);
    const CFloatVect rightTop(right, top);
    const CFloatLine edges[4] = {{leftBottom, leftTop},
                                 {rightBottom, rightTop},
                                 {leftBottom, rightBottom},
                                 {leftTop, rightTop}};
    CXSplineLineArray hits;
    bool unknown = false;
    for (const CFloatLine& edge : edges) {
        if (edge.A == edge.B) {
            continue;  // a flat rectangle has no edge there
        }
        Clear(hits);
        if (IntersectLine(edge, LineCut::ModeSegment, hits, -1, -1) < 0) {
            unknown = true;
            continue;
        }
        // Only hits on the edge itself; the ray beyond it is another place.
        if (hits.GetSize() > 0) {
            return 1;
        }
    }
    return unknown ? -1 : 0;
}
