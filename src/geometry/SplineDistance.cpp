// Nearest positions of a curve to a point: the refinement walk, the nearest
// position over the whole curve or an interval, all local nearest positions,
// the farthest point of a segment and the nearest points of two curves.
//
// Every query samples the curve coarsely first and then refines with
// RefineNearestPos. Searches for the nearest element start from kFar and
// replace the best only on a strictly smaller distance, so that the first of
// equal candidates wins.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/GeoMath.h"
#include "geometry/SplineDistance.h"
#include "geometry/SplineIntervalWalk.h"
#include "geometry/TypedArrays.h"

namespace {

// The "nothing found yet" distance of the nearest-element searches.
constexpr double kFar = kNoMinimum;
// Coarse samples lie at most this far apart along a segment ...
constexpr double kMaxSampleStep = 10.0;
// ... and, where a lower limit applies, at least this far.
constexpr double kMinSampleStep = 0.1;
// The refinement after a coarse search stops once a step gains less than a
// tenth of this.
constexpr double kRefineTolerance = 1.0;
// A refinement never gains less than this per step before it stops.
constexpr double kMaxRefineGain = 0.1;
// Each refinement step gains at least the stop gain in distance, so a walk
// from within any design ends long before this; the bound only ends a walk
// whose stop gain is not positive (a tolerance of 0 or below, or NaN).
constexpr int kMaxRefineSteps = 100000;
// With preferOutside, candidates this close in distance are ranked by side.
constexpr double kOutsidePreferenceBand = 1.0;
// A position within this of a segment end is read as lying on the next node.
constexpr double kNodeReach = 0.1;
// The node between two segments is a corner unless its turn stays within this
// cross product of the unit tangents.
constexpr double kCornerTolerance = 0.1;
// GetFarthestPosInSegment: sample step, and the shorter segments sampled
// in quarters instead.
constexpr double kFarthestStep = 10.0;
constexpr double kFarthestShortSegment = 40.0;
constexpr double kFarthestNone = 10000000000.0;
// GetMinDistance: refinement passes, and the gain below which they stop.
constexpr int kMaxMinDistancePasses = 100;
constexpr double kMinDistanceGain = 0.1;
constexpr int kMinDistanceSamples = 4;
// AreSamplesFartherThan: samples are rounded to float coordinates and their
// differences to the point again, each by a relative 6e-8 at most; the bound
// gives away far more than that ...
constexpr double kBoundSlack = 1e-5;
// ... and makes no claim where samples could leave the float range.
constexpr double kBoundMaxMagnitude = 1e30;

// One axis of a control-point box test: adds the axis's gap to the point to
// gapSquare. +1 when the box is now out of reach, -1 when no claim can be
// made (values near the float range's end), 0 to go on with the next axis.
int SplineBoxAxisReach(double low, double high, double coordinate, double magnitude,
                       double distance, double& gapSquare) {
    if (!(magnitude < kBoundMaxMagnitude)) {
        return -1;
    }
    const double gap = std::max({low - coordinate, coordinate - high, 0.0});
    gapSquare += gap * gap;
    const double reach = distance + kBoundSlack * (magnitude + 1.0);
    return gapSquare > reach * reach ? 1 : 0;
}
// One axis of the box of a segment's Bezier control points over [0, length],
// in which the cubic lies.
template <class Cubic>
void SegmentControlBox(const Cubic& c, double length, double& low, double& high) {
    const double a1 = c.c1 * length;
    if (c.c2 == 0.0 && c.c3 == 0.0) {
        // A straight piece: its two ends.
        std::tie(low, high) = std::minmax(c.c0, c.c0 + a1);
    } else {
        const double a2 = c.c2 * length * length;
        const double a3 = c.c3 * length * length * length;
        std::tie(low, high) = std::minmax(
            {c.c0, c.c0 + a1 / 3.0, c.c0 + (2.0 * a1 + a2) / 3.0, c.c0 + a1 + a2 + a3});
    }
}

// CSpline::AreSamplesFartherThan on a box taken before: low and high per
// axis, boxMagnitude the largest coordinate of its corners. The magnitude of
// both axes from the start only widens the slack, so the answer stays sound.
bool IsControlBoxFartherThan(const std::array<double, 2>& low, const std::array<double, 2>& high,
                             double boxMagnitude, const CFloatVect& point, double distance) {
    if (!(distance >= 0.0)) {
        return false;
    }
    const double magnitude =
        std::max({std::fabs(double(point.x)), std::fabs(double(point.y)), boxMagnitude});
    const double coordinates[2] = {point.x, point.y};
    double gapSquare = 0.0;
    for (int axis = 0; axis < 2; ++axis) {
        const int reach = SplineBoxAxisReach(low[size_t(axis)], high[size_t(axis)],
                                             coordinates[axis], magnitude, distance, gapSquare);
        if (reach != 0) {
            return reach > 0;
        }
    }
    return false;
}

// GetNearestPositionsBetween measures each sample against this many points
// at a time ...
constexpr int kMaxPointsAtOnce = 4;
// ... and tests whether a segment longer than this (more than three samples)
// can come nearer at all before it measures the segment's samples.
constexpr double kPassTestLength = 3.0 * kMaxSampleStep;

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength();
}

// Squares this far apart (relative) order the lengths whatever the rounding of
// the square and of the length (both far below 1e-15).
constexpr double kSquareBand = 1e-12;

// The square of a vector's length as the comparisons below take it.
double SquareOfFloatVect(const CFloatVect& v) {
    return double(v.x) * v.x + double(v.y) * v.y;
}

// a.GetLength() < b.GetLength(), decided on the squares unless the call is too
// close; float coordinates keep the squares exact and in the normal range.
// squareB is SquareOfFloatVect(b), taken once by the caller.
bool IsShorterThanSquared(const CFloatVect& a, const CFloatVect& b, double squareB) {
    const double squareA = SquareOfFloatVect(a);
    if (squareA < squareB * (1.0 - kSquareBand)) {
        return true;
    }
    if (squareA > squareB * (1.0 + kSquareBand)) {
        return false;
    }
    return a.GetLength() < b.GetLength();
}

// The length of a vector of float coordinates as GetLength gives it, taken
// only when asked for. Until then its close bound stands in: the squares of
// float coordinates are exact in double, so the root of their rounded sum lies
// within a relative 4e-16 of the length, and GetLength's own result (correct
// to an ulp) as near; decisions closer than kLazyBand to their limit take the
// exact length instead.
constexpr double kLazyBand = 1e-12;

class LazyLength {
public:
    explicit LazyLength(const CFloatVect& v)
        : m_v(v), m_close(std::sqrt(double(v.x) * v.x + double(v.y) * v.y)), m_hasVector(true) {}
    // A length known exactly.
    explicit LazyLength(double exact) : m_close(exact), m_exact(exact), m_known(true) {}

    double Close() const { return m_close; }
    bool IsKnown() const { return m_known; }
    // The vector measured, where the length was made from one.
    bool HasVector() const { return m_hasVector; }
    const CFloatVect& Vector() const { return m_v; }
    double Exact() {
        if (!m_known) {
            m_exact = m_v.GetLength();
            m_known = true;
        }
        return m_exact;
    }

private:
    CFloatVect m_v;
    double m_close;
    double m_exact = 0.0;
    bool m_known = false;
    bool m_hasVector = false;
};

// a.Exact() > b.Exact(), told on the close bounds where they are far enough
// apart (a NaN length is never greater).
bool IsGreater(LazyLength& a, LazyLength& b) {
    const double x = a.Close();
    const double y = b.Close();
    if (std::isfinite(x) && std::isfinite(y) && !(a.IsKnown() && b.IsKnown())) {
        if (x > y * (1.0 + kLazyBand)) {
            return true;
        }
        if (x < y * (1.0 - kLazyBand)) {
            return false;
        }
    }
    return a.Exact() > b.Exact();
}

// e.Exact() > best.Exact() || isnan(e.Exact()).
bool IsFarther(LazyLength& e, LazyLength& best) {
    const double a = e.Close();
    const double b = best.Close();
    if (std::isfinite(a) && std::isfinite(b) && !(e.IsKnown() && best.IsKnown())) {
        if (a > b * (1.0 + kLazyBand)) {
            return true;
        }
        if (a < b * (1.0 - kLazyBand)) {
            return false;
        }
    }
    const double exact = e.Exact();
    return exact > best.Exact() || std::isnan(exact);
}

// std::fabs(e.Exact() - best.Exact()) < gain.
bool IsWithinGain(LazyLength& e, LazyLength& best, double gain) {
    const double a = e.Close();
    const double b = best.Close();
    if (std::isfinite(a) && std::isfinite(b) && std::isfinite(gain) &&
        !(e.IsKnown() && best.IsKnown())) {
        const double gap = std::fabs(a - b);
        const double slack = kLazyBand * (a + b + std::fabs(gain));
        if (gap + slack < gain) {
            return true;
        }
        if (gap - slack >= gain) {
            return false;
        }
    }
    return std::fabs(e.Exact() - best.Exact()) < gain;
}

// L/3 limited to 10 and raised to at least 0.1.
double BoundedStep(double limit) {
    return std::max(kMinSampleStep, std::min(kMaxSampleStep, limit));
}

// The outputs of a nearest-position query: t and the segment when the caller
// asks for the segment, else the distance from the start; nothing without outT.
void StoreNearestPos(const CSpline& curve, double t, int segment, double* outT,
                     int16_t* outSegment) {
    if (outT == nullptr) {
        return;
    }
    if (outSegment != nullptr) {
        *outT = t;
        *outSegment = int16_t(segment);
    } else {
        *outT = curve.GetLengthAt(t, segment);
    }
}

// A position found by the coarse search of GetNearestPos.
struct Candidate {
    double t;
    int segment;
    double distance;
};

// Candidates of one search: a few in place, more on the heap only when a
// point is about equally near to many segments (the centre of a circle).
class CandidateList {
public:
    void Add(const Candidate& c) {
        if (m_count < int(m_local.size())) {
            m_local[size_t(m_count)] = c;
        } else {
            m_more.push_back(c);
        }
        ++m_count;
    }
    int Count() const { return m_count; }
    Candidate& operator[](int i) {
        return i < int(m_local.size()) ? m_local[size_t(i)] : m_more[size_t(i) - m_local.size()];
    }
    // Keeps the candidates for which keep() holds, in their order.
    template <class Keep>
    void Filter(Keep keep) {
        int kept = 0;
        for (int i = 0; i < m_count; ++i) {
            const Candidate c = (*this)[i];
            if (keep(c)) {
                (*this)[kept++] = c;
            }
        }
        m_count = kept;
        if (kept <= int(m_local.size())) {
            m_more.clear();
        } else {
            m_more.resize(size_t(kept) - m_local.size());
        }
    }

private:
    std::array<Candidate, 16> m_local{};
    std::vector<Candidate> m_more;
    int m_count = 0;
};

// Whether every double within a relative 1e-12 of q rounds to the same float
// as q: rounding is monotone, so the two ends of that band decide.
bool RoundsToOneFloat(double q) {
    constexpr double kBand = 1e-12;
    const float f = float(q);
    return float(q * (1.0 + kBand)) == f && float(q * (1.0 - kBand)) == f;
}

// Einheit(v) bit for bit. Einheit divides by std::hypot, which lies within an
// ulp of the length; the root of the sum of the squares (exact for float
// coordinates, rounded once) lies within an ulp as well, so both quotients
// lie within a relative 1e-15 of each other. Where that band rounds to one
// float the root gives the same coordinates; elsewhere Einheit decides.
CFloatVect UnitOfFloatVect(const CFloatVect& v) {
    const double square = double(v.x) * v.x + double(v.y) * v.y;
    if (std::isnormal(square) && std::isfinite(square)) {
        const double factor = 1.0 / std::sqrt(square);
        const double qx = v.x * factor;
        const double qy = v.y * factor;
        if (RoundsToOneFloat(qx) && RoundsToOneFloat(qy)) {
            return CFloatVect(float(qx), float(qy));
        }
    }
    return Einheit(v);
}

// The coarse step of FindKeptSamples on a segment of the given length: a
// third of it, on A's and B's segments of the part inside the interval.
double KeptSampleStep(const SplineInterval& in, double length, bool onA, bool onB) {
    double limit = length / 3.0;
    if (onA) {
        limit = (length - in.tA) / 3.0;
    }
    if (onB) {
        limit = onA ? std::min(limit, in.tB / 3.0) : in.tB / 3.0;
    }
    return BoundedStep(limit);
}

// The samples WalkInterval gives FindKeptSamples on one segment of an
// interval that does not pass the seam, in its order: from tA on A's segment
// (else from 0), up to tB inclusive on B's (else below the segment's end).
// length is the segment's own.
template <class Sample>
void WalkKeptSegmentSamples(const SplineInterval& in, double length, bool onA, bool onB,
                            Sample sample) {
    const double end = onB ? in.tB : length;
    double t = onA ? in.tA : 0.0;
    double step = BoundedSampleStep(KeptSampleStep(in, length, onA, onB), t, end);
    if (!(step > 0.0) || !std::isfinite(step)) {
        step = length;
    }
    while (onB ? t <= end : t < end) {
        sample(t);
        const double next = t + step;
        if (!(next > t)) {
            break;
        }
        t = next;
    }
}

// The nearest sample of one point so far, by FindKeptSamples' rule: a square
// clearly shorter replaces it, one too close to call is decided on the
// lengths, the same vector again never. Until a sample comes nearer it is
// exactly kFar away at A.
struct KeptSampleNearest {
    CFloatVect vector{kFar, 0.0};
    double square = SquareOfFloatVect(CFloatVect(kFar, 0.0));
    double t = 0.0;
    int segment = 0;

    // Whether v (of square vSquare), measured at (st, sSegment), replaced it.
    bool Offer(const CFloatVect& v, double vSquare, double st, int sSegment) {
        if (!(vSquare < square * (1.0 - kSquareBand))) {
            if (vSquare > square * (1.0 + kSquareBand) || (v.x == vector.x && v.y == vector.y) ||
                !(v.GetLength() < vector.GetLength())) {
                return false;
            }
        }
        vector = v;
        square = vSquare;
        t = st;
        segment = sSegment;
        return true;
    }
};

// The segments of a kept sample's stretch (see CSpline::GetKeptStretch) and
// the node between them.
struct KeptStretchNodes {
    int before;
    int after;
    int node;
};

// CSpline::PrevSegment and NextSegment of a curve of n segments, here where
// the walks step from segment to segment.
int SplineDistancePrevSegment(int i, int n) {
    return i - 1 < 0 ? n - 1 : i - 1;
}
int SplineDistanceNextSegment(int i, int n) {
    return i + 1 >= n ? i + 1 - n : i + 1;
}

// lengths are the curve's segment lengths, n its segment count.
KeptStretchNodes KeptStretchNodesOf(const double* lengths, int n, const SplineInterval& in,
                                    const CSplinePos& kept) {
    const int segment = kept.segment;
    KeptStretchNodes nodes{segment, segment, segment};
    if (kept.t == 0.0 && segment != in.segA) {
        nodes.before = SplineDistancePrevSegment(segment, n);
    }
    if (lengths[segment] - kept.t < kNodeReach && segment != in.segB) {
        nodes.after = SplineDistanceNextSegment(segment, n);
    }
    nodes.node = nodes.before != segment ? segment : nodes.after;
    return nodes;
}

// Whether every position that a clamp to the interval would move, on the
// segments first, last and start of a refinement walk, lies farther than the
// reach that fartherThan(k, t0, t1) tests the piece [t0, t1] of segment k
// against: an answer within reach is then the walk's own. lengthB is the
// length of B's segment.
template <class FartherThan>
bool ClampsNothingWithin(const SplineInterval& in, int first, int last, int start, double lengthB,
                         FartherThan fartherThan) {
    const auto inStretch = [&](int s) { return s == first || s == last || s == start; };
    if (in.segA == in.segB && in.tA > in.tB) {
        return false;
    }
    if (inStretch(in.segA) && in.tA > 0.0 && !fartherThan(in.segA, 0.0, in.tA)) {
        return false;
    }
    return !(inStretch(in.segB) && in.tB < lengthB && !fartherThan(in.segB, in.tB, lengthB));
}

// The margins of the memo's proofs of a nearest sample. A difference of two
// float points, rounded to float, and its length lie within a relative 2e-7
// of the true distance; the slack gives away far more, so that a proven
// sample is shorter than every other beyond any band its comparisons use.
constexpr double kMemoSlack = 1e-6;
// The distance a point moved, taken from float coordinates in double, lies
// far within this (relative) of the true one.
constexpr double kMemoMoveBand = 1e-12;

}  // namespace

CFloatVect SplineUnitTangent(const CFloatVect& raw) {
    constexpr int kSlotBits = 6;
    struct Memo {
        std::array<uint64_t, 1u << kSlotBits> keys{};
        std::array<CFloatVect, 1u << kSlotBits> units{};
        std::array<bool, 1u << kSlotBits> filled{};
    };
    thread_local Memo memo;
    const uint64_t bits = std::bit_cast<uint64_t>(raw);
    const size_t slot = size_t((bits * 0x9E3779B97F4A7C15ull) >> (64 - kSlotBits));
    if (memo.filled[slot] && memo.keys[slot] == bits) {
        return memo.units[slot];
    }
    const CFloatVect unit = UnitOfFloatVect(raw);
    memo.keys[slot] = bits;
    memo.units[slot] = unit;
    memo.filled[slot] = true;
    return unit;
}

void ClampPosToInterval(int16_t* segment, double* t, int segA, double tA, int segB, double tB,
                        bool wrapped) {
    if (segA != segB || tA <= tB) {
        if (*segment == segA && *t < tA) {
            *t = tA;
        }
        if (*segment == segB && *t > tB) {
            *t = tB;
        }
        return;
    }
    if (*segment != segA) {
        return;
    }
    if (!wrapped) {
        if (*t < tA) {
            *t = tA;
        }
    } else if (*t > tB) {
        *t = tB;
    }
}

namespace {

// Whether the segment of cubics x and y bends: its tangent then changes with
// every position, so SplineUnitTangent's memo of recent tangents (which
// serves the straight segments) would only miss on it.
template <class Cubic>
bool IsSplineDistanceSegmentCurved(const Cubic& x, const Cubic& y) {
    return x.c2 != 0.0 || x.c3 != 0.0 || y.c2 != 0.0 || y.c3 != 0.0;
}

// SplineUnitTangent(raw), taken directly on a curved segment: the memo only
// ever holds that same unit.
CFloatVect SplineSegmentUnitTangent(const CFloatVect& raw, bool curved) {
    return curved ? UnitOfFloatVect(raw) : SplineUnitTangent(raw);
}

// The unit tangent that tangentAt() gives, through SplineSegmentUnitTangent
// (curved() telling whether the segment bends); where a slot is given, taken
// from it once it is known, without asking either.
template <class Curved, class TangentAt>
CFloatVect SplineStartTangent(CSplineTangentSlot* slot, Curved curved, TangentAt tangentAt) {
    if (slot == nullptr) {
        return SplineSegmentUnitTangent(tangentAt(), curved());
    }
    if (!slot->known) {
        const CFloatVect unit = SplineSegmentUnitTangent(tangentAt(), curved());
        *slot = {true, unit.x, unit.y};
    }
    return CFloatVect(slot->x, slot->y);
}

// ClampInterval on a curve of n segments whose lengths lengthOf(i) gives.
template <class LengthOf>
SplineInterval ClampIntervalOver(int n, LengthOf lengthOf, int segA, double tA, int segB,
                                 double tB) {
    const int last = n - 1;
    SplineInterval interval;
    interval.segA = std::clamp(segA, 0, last);
    interval.segB = segB < 0 || segB > last ? last : segB;
    const double lengthA = lengthOf(interval.segA);
    const double lengthB = lengthOf(interval.segB);
    interval.tA = std::isnan(tA) || tA < 0.0 ? 0.0 : std::min(tA, lengthA);
    interval.tB = std::isnan(tB) || tB < 0.0 ? lengthB : std::min(tB, lengthB);
    interval.wraps = interval.End() < interval.Start();
    return interval;
}

}  // namespace

SplineInterval ClampInterval(const CSpline& curve, int segA, double tA, int segB, double tB) {
    return ClampIntervalOver(
        curve.GetSegmentCount(), [&](int i) { return curve.GetSegmentLength(i); }, segA, tA, segB,
        tB);
}

bool CSpline::AreSamplesFartherThan(int k, const CFloatVect& point, double distance) const {
    if (!(distance >= 0.0)) {
        return false;
    }
    // The cubic on [0, L] lies in the box of its Bezier control points; one
    // axis alone may already put it out of reach.
    const double length = m_pLengths[k];
    double magnitude = std::max(std::fabs(double(point.x)), std::fabs(double(point.y)));
    double gapSquare = 0.0;
    const Cubic* cubics[2] = {&m_pX[k], &m_pY[k]};
    const double coordinates[2] = {point.x, point.y};
    for (int axis = 0; axis < 2; ++axis) {
        double low;
        double high;
        SegmentControlBox(*cubics[axis], length, low, high);
        magnitude = std::max({magnitude, std::fabs(low), std::fabs(high)});
        // Samples beyond the float range saturate towards the point: no claim.
        const int reach =
            SplineBoxAxisReach(low, high, coordinates[axis], magnitude, distance, gapSquare);
        if (reach != 0) {
            return reach > 0;
        }
    }
    return false;
}

// Out of line: the deviation query inlines what it calls, and needs this only
// at corners.
[[gnu::noinline]] double CSpline::RefineNearestPos(int16_t* segment, double* t, const CFloatVect& point, int first,
                                 int last, double tolerance, bool wantDistance) const {
    return RefineWalk(segment, t, point, first, last, tolerance, wantDistance, nullptr, -1.0,
                      nullptr, nullptr, nullptr, nullptr);
}

namespace {

// One axis of the box of the Bezier control points of a segment's cubic c on
// [t0, t1] (the cubic written over s in [0, 1] lies in it), and the largest
// magnitude of the terms it was made from.
template <class Cubic>
void PieceAxisBox(const Cubic& c, double t0, double t1, double& low, double& high,
                  double& magnitude) {
    const double h = t1 - t0;
    const double a0 = ((c.c3 * t0 + c.c2) * t0 + c.c1) * t0 + c.c0;
    const double a1 = (c.c1 + (2.0 * c.c2 + 3.0 * c.c3 * t0) * t0) * h;
    const double a2 = (c.c2 + 3.0 * c.c3 * t0) * h * h;
    const double a3 = c.c3 * h * h * h;
    std::tie(low, high) =
        std::minmax({a0, a0 + a1 / 3.0, a0 + (2.0 * a1 + a2) / 3.0, a0 + a1 + a2 + a3});
    // The slack covers the rounding of these terms as well as that of the
    // points evaluated, whose terms are largest at the piece's far end.
    magnitude = std::max({std::fabs(low), std::fabs(high), std::fabs(c.c0), std::fabs(c.c1 * t1),
                          std::fabs(c.c2 * t1 * t1), std::fabs(c.c3 * t1 * t1 * t1),
                          std::fabs(a1), std::fabs(a2), std::fabs(a3)});
}

// Whether every point of the piece whose box is given lies farther than
// distance from point; one axis alone may already put it out of reach.
bool IsPieceBoxFartherThan(const CSplinePieceBox& box, const CFloatVect& point, double distance) {
    if (!(distance >= 0.0)) {
        return false;
    }
    double magnitude = std::max(std::fabs(double(point.x)), std::fabs(double(point.y)));
    double gapSquare = 0.0;
    const double coordinates[2] = {point.x, point.y};
    for (size_t axis = 0; axis < 2; ++axis) {
        magnitude = std::max(magnitude, box.magnitude[axis]);
        const int reach = SplineBoxAxisReach(box.low[axis], box.high[axis], coordinates[axis],
                                             magnitude, distance, gapSquare);
        if (reach != 0) {
            return reach > 0;
        }
    }
    return false;
}

}  // namespace

// Out of line: the deviation query inlines what it calls, and asks this only
// for the pieces a clamp would move.
[[gnu::noinline]] bool CSpline::IsPieceFartherThan(int k, double t0, double t1, const CFloatVect& point,
                                 double distance) const {
    if (!(distance >= 0.0) || !(t0 <= t1)) {
        return false;
    }
    // Each axis's box is made only when the other cannot tell.
    double magnitude = std::max(std::fabs(double(point.x)), std::fabs(double(point.y)));
    double gapSquare = 0.0;
    const Cubic* cubics[2] = {&m_pX[k], &m_pY[k]};
    const double coordinates[2] = {point.x, point.y};
    for (int axis = 0; axis < 2; ++axis) {
        double low;
        double high;
        double terms;
        PieceAxisBox(*cubics[axis], t0, t1, low, high, terms);
        magnitude = std::max(magnitude, terms);
        const int reach =
            SplineBoxAxisReach(low, high, coordinates[axis], magnitude, distance, gapSquare);
        if (reach != 0) {
            return reach > 0;
        }
    }
    return false;
}

namespace {

// A landing is looked up at once only this many segments (of the curve's
// mean length) or more away: nearer ones are walked to.
constexpr double kFarLandingSegments = 32.0;
// The starts are sums of up to n lengths in walking order, and a walk
// subtracts one length per segment it crosses: each rounding is within this
// much (relative) of the largest length involved, far beyond a double's.
constexpr double kLandingRounding = 1e-15;
// A landing's distance is measured at float coordinates from double
// evaluations: within this much (relative to the coordinates' size) of the
// exact one, far beyond both roundings.
constexpr double kLandingPointRounding = 1e-6;

// Whether a step of RefineWalk from segment k that left it to u (below 0 or
// beyond its length) over the whole curve of n segments (starts, lengths and
// cubics xs, ys as the curve holds them) lands on a position whose distance
// from point is clearly farther than best's: proven on the segments' starts,
// without crossing them one by one. false where no proof holds.
template <class Cubic>
bool IsFarLandingFarther(const double* starts, const double* lengths, const Cubic* xs,
                         const Cubic* ys, int n, int k, double u, const CFloatVect& point,
                         int first, int last, LazyLength& best) {
    // The whole curve only: its walk never passes the seam.
    if (first != 0 || last != n - 1 || n < 2) {
        return false;
    }
    const double total = starts[n];
    const double mean = total / n;
    const double way = u < 0.0 ? -u : u - lengths[k];
    if (!(way > kFarLandingSegments * mean) || !std::isfinite(total) || !(mean > 0.0)) {
        return false;
    }
    const double s = starts[k] + u;
    if (!(s > 0.0) || !(s < total)) {
        return false;
    }
    // The segment the walk lands on: the last whose start lies below s.
    const int landing = int(std::upper_bound(starts, starts + n, s) - starts) - 1;
    if (landing < 0 || landing >= n) {
        return false;
    }
    // The walk's own sums lie within slack of s - starts[landing]; a landing
    // that near a node might be the neighbour's.
    const double magnitude = std::max(total, std::fabs(u)) + 1.0;
    const double crossed = double(std::abs(landing - k)) + double(n) + 4.0;
    const double slack = 2.0 * crossed * kLandingRounding * magnitude;
    const double at = s - starts[landing];
    const double length = lengths[landing];
    if (!(at > slack) || !(at < length - slack)) {
        return false;
    }
    const Cubic& x = xs[landing];
    const Cubic& y = ys[landing];
    // The speed |P'| on the segment is at most this.
    const double speedX =
        std::fabs(x.c1) + 2.0 * std::fabs(x.c2) * length + 3.0 * std::fabs(x.c3) * length * length;
    const double speedY =
        std::fabs(y.c1) + 2.0 * std::fabs(y.c2) * length + 3.0 * std::fabs(y.c3) * length * length;
    const double speed = std::sqrt(speedX * speedX + speedY * speedY);
    const CFloatVect landed(SplineCoordinate(((x.c3 * at + x.c2) * at + x.c1) * at + x.c0),
                            SplineCoordinate(((y.c3 * at + y.c2) * at + y.c1) * at + y.c0));
    const double dx = double(landed.x) - point.x;
    const double dy = double(landed.y) - point.y;
    // The evaluation in double rounds within the size of its terms.
    const auto terms = [&](const Cubic& c) {
        return std::fabs(c.c0) + std::fabs(c.c1) * length + std::fabs(c.c2) * length * length +
               std::fabs(c.c3) * length * length * length;
    };
    const double size = std::max({std::fabs(double(landed.x)), std::fabs(double(landed.y)),
                                  std::fabs(double(point.x)), std::fabs(double(point.y))}) +
                        terms(x) + terms(y) + speed * slack + 1.0;
    const double below =
        std::sqrt(dx * dx + dy * dy) - speed * slack - kLandingPointRounding * size;
    if (!std::isfinite(below) || !std::isfinite(size)) {
        return false;
    }
    return below * (1.0 - kLandingPointRounding) > best.Exact() * (1.0 + kLandingPointRounding);
}

}  // namespace

double CSpline::RefineWalk(int16_t* segment, double* t, const CFloatVect& point, int first,
                           int last, double tolerance, bool wantDistance,
                           const CFloatVect* firstVector, double belowSquare,
                           const SplineInterval* in, bool* isBelow, CFloatVect* outVector,
                           bool* vectorKnown, CSplineTangentSlot* firstTangent) const {
    const int n = m_nSegments;
    if (IsArc() || n == 0 || !IsFinite(point)) {
        return kFar;
    }
    if (last >= n) {
        last = n - 1;
    }
    if (first < 0) {
        first = 0;
    }
    if (last < 0) {
        last = first;
    }
    first = std::min(first, n - 1);

    int k = std::clamp(int(*segment), 0, n - 1);
    double u = std::isfinite(*t) ? std::clamp(*t, 0.0, m_pLengths[k]) : 0.0;
    // The position the best distance was measured at; a step that gets
    // farther returns there. Until the first measurement it is the caller's.
    int bestK = *segment;
    double bestU = *t;
    const double stopGain = std::min(0.1 * tolerance, kMaxRefineGain);
    // The distances as GetLength gives them, each taken only when a decision
    // is too close to call on its close bound (or its value is returned).
    LazyLength best(kFar);

    const auto finish = [&](int kEnd, double uEnd, LazyLength& distance) {
        *segment = int16_t(kEnd);
        *t = uEnd;
        if (outVector != nullptr) {
            *vectorKnown = distance.HasVector();
            *outVector = distance.Vector();
        }
        return wantDistance ? distance.Exact() : 0.0;
    };
    // The early stop serves a walk over the start segment and at most its
    // two neighbours, which reaches no other segment.
    const int start = k;
    const bool shortStretch = belowSquare > 0.0 &&
                              (first == start || SplineDistancePrevSegment(start, n) == first) &&
                              (last == start || SplineDistanceNextSegment(start, n) == last);
    const auto clampsNothingWithin = [&](double reach) {
        return ClampsNothingWithin(*in, first, last, start, m_pLengths[in->segB],
                                   [&](int k, double t0, double t1) {
                                       return IsPieceFartherThan(k, t0, t1, point, reach);
                                   });
    };

    for (int step = 0; step < kMaxRefineSteps; ++step) {
        const double uEval = std::clamp(u, 0.0, m_pLengths[k]);
        const CFloatVect v =
            step == 0 && firstVector != nullptr ? *firstVector : EvalPoint(k, uEval) - point;
        LazyLength e(v);
        // The first distance is compared with kFar only: a length far within
        // it is neither farther nor within any gain of it (the gain is at
        // most kMaxRefineGain).
        const bool farWithin = step == 0 && e.Close() < 0.5 * kFar;
        if (!farWithin && IsFarther(e, best)) {
            return finish(bestK, bestU, best);
        }
        if (!farWithin && IsWithinGain(e, best, stopGain)) {
            return finish(k, u, e);
        }
        best = e;
        bestK = k;
        bestU = u;
        // The walk only comes nearer from here.
        if (shortStretch &&
            SquareOfFloatVect(v) < belowSquare * (1.0 - kSquareBand) &&
            clampsNothingWithin(std::sqrt(SquareOfFloatVect(v)) * (1.0 + kSquareBand))) {
            *isBelow = true;
            return finish(bestK, bestU, best);
        }
        const CFloatVect tangent =
            SplineStartTangent(step == 0 ? firstTangent : nullptr,
                               [&]() { return IsSplineDistanceSegmentCurved(m_pX[k], m_pY[k]); },
                               [&]() { return EvalTangent(k, uEval); });
        u -= v.Dot(tangent);
        // A step that leaves its segment far behind crosses segment after
        // segment; where the position it lands on, found at once from the
        // segments' starts, lies clearly farther than best, the walk's next
        // measurement would return to best: so it does here.
        if ((u < 0.0 || u > m_pLengths[k]) &&
            IsFarLandingFarther(m_pStarts.get(), m_pLengths.get(), m_pX.get(), m_pY.get(), n, k, u,
                                point, first, last, best)) {
            return finish(bestK, bestU, best);
        }
        // Past the start of a segment the walk continues on the previous one,
        // but not beyond first (nor past the end of last); it stops on that
        // end unless a step that overshot made the end farther than best.
        const auto stopAtEnd = [&](double uEnd) {
            LazyLength atEnd(EvalPoint(k, uEnd) - point);
            return IsGreater(atEnd, best) ? finish(bestK, bestU, best) : finish(k, uEnd, atEnd);
        };
        while (u < 0.0) {
            if (k == first) {
                return stopAtEnd(0.0);
            }
            k = SplineDistancePrevSegment(k, n);
            u += m_pLengths[k];
        }
        while (u > m_pLengths[k]) {
            if (k == last) {
                return stopAtEnd(m_pLengths[k]);
            }
            u -= m_pLengths[k];
            k = SplineDistanceNextSegment(k, n);
        }
    }
    return finish(bestK, bestU, best);
}

namespace {

// The minimum tracker's comparison (see CompareDistanceToLimit) on lazy
// lengths: where d.Exact() lies against limit(ref.Exact()), -1 below, 0 equal, +1
// above, 2 unordered (a NaN). limit scales by a factor; the close bounds (and
// their limit) lie within a relative 1e-15 of the exact values, so a gap of
// kLazyBand between them decides without the lengths. A NaN fails both gap
// tests; an infinite bound passes one only where the lengths agree, and a
// negative limit (a negative factor) only the upper one, which every length
// passes as well. Every comparison is the one on the lengths GetLength gives,
// so the tracker's minima, their order and its end state are those of exact
// lengths.
template <class Limit>
int CompareDistanceToLimit(LazyLength& d, LazyLength& ref, Limit limit) {
    const double a = d.Close();
    const double b = limit(ref.Close());
    if (a > b * (1.0 + kLazyBand)) {
        return 1;
    }
    if (a < b * (1.0 - kLazyBand)) {
        return -1;
    }
    const double x = d.Exact();
    const double y = limit(ref.Exact());
    if (x < y) {
        return -1;
    }
    if (x > y) {
        return 1;
    }
    return x == y ? 0 : 2;
}
double DistanceValue(LazyLength& d) { return d.Exact(); }

// GetNearestPos on a straight segment: a distance measured at the float
// coordinates of a sample lies below the true one by at most this much,
// relative to the largest coordinate and to the distance (the roundings of
// the point and of its difference to the query point give 1.3e-7) ...
constexpr double kNearestStraightSlack = 1e-6;
// ... and within this magnitude the projection of the query point is known
// far within the least sample step.
constexpr double kNearestStraightMaxMagnitude = 1e9;
// A straight segment parametrised by length has a unit direction; a much
// shorter one would make the projection imprecise.
constexpr double kNearestStraightMinSquare = 0.25;

// A straight segment (c2 and c3 zero on both axes) as FindNearPositions
// proves rises and falls of the distance on it: the line from the segment's
// start at x.c0, y.c0 (a, relative to the query point) along x.c1, y.c1 (u),
// the query point's foot, and the size of the coordinates. A distance
// measured at the float coordinates of a sample lies within a third of Slack
// of the line's own at that t.
struct NearPositionsLine {
    double ax = 0.0;
    double ay = 0.0;
    double ux = 0.0;
    double uy = 0.0;
    double square = 0.0;  // of u
    double foot = 0.0;
    double footSlack = 0.0;  // how far the foot's rounding may move it
    double magnitude = 0.0;  // of the point and the segment's ends

    // False for a curved segment and where the bounds do not hold.
    template <class Cubic>
    bool Set(const Cubic& x, const Cubic& y, double length, double t, double minStep,
             const CFloatVect& point) {
        if (IsSplineDistanceSegmentCurved(x, y)) {
            return false;
        }
        ux = x.c1;
        uy = y.c1;
        ax = x.c0 - double(point.x);
        ay = y.c0 - double(point.y);
        square = ux * ux + uy * uy;
        if (!(square >= kNearestStraightMinSquare) || !std::isfinite(square) ||
            !(minStep > 0.0) || !std::isfinite(length) || !std::isfinite(ax) ||
            !std::isfinite(ay) || !(t >= 0.0) || !(t <= length)) {
            return false;
        }
        foot = -(ax * ux + ay * uy) / square;
        footSlack =
            1e-9 * (std::fabs(foot) +
                    (std::fabs(ax) + std::fabs(ay)) * (std::fabs(ux) + std::fabs(uy)) / square +
                    1.0);
        magnitude = std::max({std::fabs(double(point.x)), std::fabs(double(point.y)),
                              std::fabs(x.c0), std::fabs(y.c0), std::fabs(x.c0 + ux * length),
                              std::fabs(y.c0 + uy * length)});
        return magnitude <= kNearestStraightMaxMagnitude;
    }
    // The distance of the line at t, within a relative 1e-15 of the true one.
    double Distance(double t) const {
        const double dx = ax + ux * t;
        const double dy = ay + uy * t;
        return std::sqrt(dx * dx + dy * dy);
    }
    // An upper bound of the true distance, from one computed.
    static double Above(double distance) { return distance * (1.0 + 1e-9) + 1e-9; }
    double Slack(double farthest) const {
        return kNearestStraightSlack * (magnitude + farthest + 1.0);
    }
    // For samples r < s at least gap apart on the same side of the foot, no
    // farther than farthest, with every sample at least beyond from the foot:
    // how much the distance differs between them at the least. D(s)^2 -
    // D(r)^2 is square (s - r) (s + r - 2 foot), D(s) + D(r) at most 2
    // farthest.
    double LeastChange(double gap, double beyond, double farthest) const {
        return square * gap * (gap + 2.0 * beyond) / (2.0 * farthest);
    }
};

// FindNearPositions on a straight segment of the given length: whether the
// distances of the samples the walk takes after the one at t (at least
// minStep apart, none beyond the length) rise strictly, each above the one
// before, and stay far below the tracker's "nothing found" distance. A rise
// above four times the slack of a measured distance is a rise of the measured
// distances as well.
template <class Cubic>
bool NearPositionsRiseToEnd(const Cubic& x, const Cubic& y, double length, double t,
                            double minStep, const CFloatVect& point) {
    NearPositionsLine line;
    if (!line.Set(x, y, length, t, minStep, point)) {
        return false;
    }
    const double beyond = t - line.foot - line.footSlack;
    if (!(beyond >= 0.0)) {
        return false;
    }
    // The distance is convex along the line: its largest on [t, length] is
    // at one of the ends.
    const double farthest =
        NearPositionsLine::Above(std::max(line.Distance(t), line.Distance(length)));
    if (!(farthest < 0.5 * kNoMinimum)) {
        return false;
    }
    return line.LeastChange(0.5 * minStep, beyond, farthest) > 4.0 * line.Slack(farthest);
}

// FindNearPositions on a straight segment where the distance falls: from the
// sample at t on, up to tLimit (short of the query point's foot), the
// measured distances fall strictly, each below the one before (the bound of
// NearPositionsRiseToEnd, mirrored). Such a sample only moves the minimum on,
// which the next sample measured moves again; it matters only where it
// re-arms the tracker (falls below its highest value divided by the factor)
// or ends the fall. PassesBy tells the others from the line's own distance,
// without measuring them.
struct NearPositionsFall {
    bool active = false;
    int segment = 0;
    bool seam = false;
    double tLimit = 0.0;
    NearPositionsLine line;
    double slack = 0.0;      // beyond the rounding of a measured distance
    double threshold = 0.0;  // no re-arming above it

    template <class Cubic>
    bool Begin(const Cubic& x, const Cubic& y, double length, double t, double minStep,
               const CFloatVect& point) {
        active = false;
        if (!line.Set(x, y, length, t, minStep, point)) {
            return false;
        }
        const double before = line.foot - line.footSlack;  // at most the true foot
        if (!(t < before)) {
            return false;
        }
        // Falling on [t, tLimit], the distance is largest at t.
        const double farthest = NearPositionsLine::Above(line.Distance(t));
        if (!std::isfinite(farthest)) {
            return false;
        }
        slack = line.Slack(farthest);
        // A margin short of the foot makes the least fall above four times
        // the slack.
        const double gap = 0.5 * minStep;
        const double margin =
            std::max(0.0, (8.0 * slack * farthest / (line.square * gap) - gap) / 2.0) *
                (1.0 + 1e-6) +
            1e-9;
        tLimit = std::min(length, before - margin);
        if (!(t < tLimit) || !(line.LeastChange(gap, before - tLimit, farthest) > 4.0 * slack)) {
            return false;
        }
        active = true;
        return true;
    }
    // After each sample measured: the tracker's highest value (a length
    // within a relative 1e-15 of its close bound) divided by the factor,
    // which scale (the factor's inverse, raised by 1e-12) gives with room.
    template <class Distance>
    void Rearm(const Distance& highest, double scale) {
        threshold = highest.Close() * scale;
    }
    // Whether the sample at t, with the next at next, is one of the fall
    // that neither re-arms the tracker nor ends the fall.
    bool PassesBy(double t, int sampleSegment, bool sampleSeam, double next) const {
        if (sampleSegment != segment || sampleSeam != seam || !(next <= tLimit)) {
            return false;
        }
        return line.Distance(t) - slack > threshold;
    }
};

// The coarse sampling of GetNearestPos over a straight segment (c2 and c3
// zero on both axes) of the given length: the samples t = 0, step, ... below
// length, each handed to offer(t) as the full sampling would, but only those
// within a step of the query point's projection. The distance along a line
// is convex in t, so every sample before that window lies farther than the
// window's start and every one after it farther than its end; best() gives
// the nearest distance offered. Returns whether both bounds, less the
// rounding slack, prove every skipped sample strictly farther than best():
// the nearest sample, first of equals, is then one offered. Where it returns
// false the caller samples the whole segment again.
template <class Cubic, class Offer, class Best>
bool OfferStraightSamplesNearPoint(const Cubic& x, const Cubic& y, double length, double step,
                                   const CFloatVect& point, Offer offer, Best best) {
    if (x.c2 != 0.0 || x.c3 != 0.0 || y.c2 != 0.0 || y.c3 != 0.0) {
        return false;
    }
    const double px = point.x;
    const double py = point.y;
    const double ux = x.c1;
    const double uy = y.c1;
    const double square = ux * ux + uy * uy;
    if (!(square >= kNearestStraightMinSquare) || !std::isfinite(square) ||
        !(step >= kMinSampleStep) || !std::isfinite(length) || !std::isfinite(px) ||
        !std::isfinite(py)) {
        return false;
    }
    const double projected = ((px - x.c0) * ux + (py - y.c0) * uy) / square;
    const double centre = std::clamp(projected, 0.0, length);
    const double lo = centre - step;
    const double hi = centre + step;
    const double magnitude = std::max(
        {std::fabs(px), std::fabs(py), std::fabs(x.c0), std::fabs(y.c0),
         std::fabs(x.c0 + ux * length), std::fabs(y.c0 + uy * length), std::fabs(x.c0 + ux * lo),
         std::fabs(y.c0 + uy * lo), std::fabs(x.c0 + ux * hi), std::fabs(y.c0 + uy * hi)});
    if (!(magnitude <= kNearestStraightMaxMagnitude)) {
        return false;
    }
    // The same sums as the full sampling, so the samples offered keep their t.
    bool skippedBefore = false;
    bool skippedAfter = false;
    for (double t = 0.0; t < length; t += step) {
        if (t < lo) {
            skippedBefore = true;
            continue;
        }
        if (t > hi) {
            skippedAfter = true;
            break;
        }
        offer(t);
    }
    const double nearest = best();
    const auto provenFarther = [&](double t) {
        const double onLine = std::hypot(x.c0 + ux * t - px, y.c0 + uy * t - py);
        const double lowest =
            (onLine - kNearestStraightSlack * (magnitude + 1.0)) / (1.0 + kNearestStraightSlack);
        return lowest > nearest;
    };
    return (!skippedBefore || provenFarther(lo)) && (!skippedAfter || provenFarther(hi));
}

}  // namespace

double CSpline::GetNearestPos(const CFloatVect& point, double* outT, int16_t* outSegment,
                              bool preferOutside, bool reversed, int orientation) const {
    if (IsArc()) {
        const CFloatVect d = point - m_arcCentre;
        if (outSegment != nullptr) {
            *outSegment = 0;
        }
        if (outT != nullptr) {
            const double a =
                WrapIntoRange(std::atan2(double(d.y), double(d.x)) - m_dArcStartAngle, 0.0, kTwoPiRounded);
            *outT = (kTwoPiRounded - a) * m_dArcRadius;
        }
        return std::fabs(d.GetLength() - m_dArcRadius);
    }

    const int n = m_nSegments;
    // The nearest coarse sample of segment k.
    const auto sampleSegment = [&](int k, double& segmentT) {
        const double length = m_pLengths[k];
        const double step = BoundedSampleStep(BoundedStep(length / 3.0), 0.0, length);
        // The distances as Distance gives them, each taken only where a
        // comparison is too close to call on its close bound, and for the
        // nearest sample in the end.
        LazyLength segmentBest(kFar);
        segmentT = 0.0;
        const auto offer = [&](double t) {
            LazyLength d(EvalPoint(k, t) - point);
            if (CompareDistanceToLimit(segmentBest, d, [](double v) { return v; }) == 1) {
                segmentBest = d;
                segmentT = t;
            }
        };
        if (!OfferStraightSamplesNearPoint(m_pX[k], m_pY[k], length, step, point, offer,
                                           [&]() { return segmentBest.Exact(); })) {
            segmentBest = LazyLength(kFar);
            segmentT = 0.0;
            for (double t = 0.0; t < length; t += step) {
                offer(t);
            }
        }
        if (k == n - 1) {
            offer(length);
        }
        return segmentBest.Exact();
    };
    // A segment whose samples all lie farther than twice some sample of the
    // curve is never a candidate and never the nearest: it is left out. The
    // segment starting at the nearest node gives that sample.
    int nearestNode = 0;
    double nearestSquare = kFar * kFar;
    for (int k = 0; k < n; ++k) {
        const double dx = m_pX[k].c0 - point.x;
        const double dy = m_pY[k].c0 - point.y;
        if (dx * dx + dy * dy < nearestSquare) {
            nearestSquare = dx * dx + dy * dy;
            nearestNode = k;
        }
    }
    double unusedT;
    const double farEnough = n > 0 ? 2.0 * sampleSegment(nearestNode, unusedT) : kFar;

    // Coarse search: the nearest sample of every segment is a candidate when
    // it comes within twice the nearest distance seen before it.
    CandidateList candidates;
    double smallest = kFar;
    for (int k = 0; k < n; ++k) {
        // A segment whose samples all lie farther than twice the nearest so
        // far neither becomes a candidate nor lowers the nearest. While the
        // nearest is still about kFar, a sampling that finds nothing nearer
        // returns kFar itself, which would be a candidate: only farEnough
        // rules out then.
        const double reach =
            smallest <= 0.5 * kFar ? std::min(farEnough, 2.0 * smallest) : farEnough;
        // The control box holds the segment's start node: where that lies
        // within reach, the box does too, and its test is not needed.
        const double dx = m_pX[k].c0 - point.x;
        const double dy = m_pY[k].c0 - point.y;
        if (!(dx * dx + dy * dy <= reach * reach) && AreSamplesFartherThan(k, point, reach)) {
            continue;
        }
        double segmentT;
        const double segmentBest = sampleSegment(k, segmentT);
        if (segmentBest < 2.0 * smallest) {
            candidates.Add(Candidate{segmentT, k, segmentBest});
        }
        if (segmentBest < smallest) {
            smallest = segmentBest;
        }
    }
    candidates.Filter([&](const Candidate& c) { return c.distance <= 2.0 * smallest; });

    // The orientation that IsDirectionOutside would compute for 0, once for
    // all candidates; a curve without one has no outside direction.
    if (preferOutside && orientation == 0 && candidates.Count() > 0) {
        orientation = GetOrientation(nullptr, nullptr, nullptr, nullptr);
    }
    double bestDistance = kFar;
    double bestT = 0.0;
    int bestSegment = 0;
    bool bestOutside = false;
    for (int i = 0; i < candidates.Count(); ++i) {
        int16_t segment = int16_t(candidates[i].segment);
        double t = candidates[i].t;
        const double d = RefineNearestPos(&segment, &t, point, 0, n - 1, kRefineTolerance);
        bool wins = d < bestDistance;
        bool outside = false;
        if (preferOutside) {
            const CSplinePos pos(t, segment);
            outside = orientation != 0 && IsDirectionOutside(pos, GetPointAtPos(pos) - point,
                                                             reversed, int16_t(orientation));
            // Within the band an outside candidate beats an inside one.
            if (std::fabs(d - bestDistance) < kOutsidePreferenceBand) {
                wins = (outside == bestOutside && d < bestDistance) || (outside && !bestOutside);
            }
        }
        if (wins) {
            bestDistance = d;
            bestT = t;
            bestSegment = segment;
            bestOutside = outside;
        }
    }

    StoreNearestPos(*this, bestT, bestSegment, outT, outSegment);
    return bestDistance;
}

double CSpline::GetNearestPosBetween(const CFloatVect& point, double* outT, int16_t* outSegment,
                                     int segA, int segB, double tA, double tB) const {
    double distance;
    GetNearestPositionsBetween(&point, 1, &distance, outT, outSegment, segA, segB, tA, tB);
    return distance;
}

// Out of line: the deviation query inlines what it calls, and needs this only
// where its memo cannot serve.
[[gnu::noinline]] void CSpline::FindKeptSamples(const CFloatVect* group, int n, const SplineInterval& in,
                              CSplinePos* kept, bool* keptPassedSeam,
                              CFloatVect* keptVector) const {
    // The walk for a group of N points, each sample measured against all of
    // them; the seam flag tells the clamp on which side of a seam inside one
    // segment a position was found.
    const auto walk = [&]<int N>() {
        // The vector from each point to its kept sample is at first exactly
        // kFar long. With it its square and the band around that square
        // within which IsShorterThanSquared takes the lengths themselves.
        std::array<CFloatVect, N> nearest;
        std::array<double, N> nearestSquare;
        std::array<double, N> clearlyShorter;
        std::array<double, N> clearlyLonger;
        std::array<double, N> keptT;
        std::array<int, N> keptSegment;
        std::array<bool, N> keptSeam{};
        for (int i = 0; i < N; ++i) {
            nearest[size_t(i)] = CFloatVect(kFar, 0.0);
            nearestSquare[size_t(i)] = SquareOfFloatVect(nearest[size_t(i)]);
            clearlyShorter[size_t(i)] = nearestSquare[size_t(i)] * (1.0 - kSquareBand);
            clearlyLonger[size_t(i)] = nearestSquare[size_t(i)] * (1.0 + kSquareBand);
            keptT[size_t(i)] = in.tA;
            keptSegment[size_t(i)] = in.segA;
        }
        // A segment whose samples all lie farther from every point of the
        // group than its nearest sample so far cannot give a nearer one: its
        // samples are passed by unmeasured. The nearest only come closer, so
        // the decision on entering a segment holds for all of its samples.
        int decidedSegment = -1;
        bool passSegment = false;
        const double farSquare = nearestSquare[0];
        const auto measure = [&](double t, int segment, bool passedSeam) {
            if (segment != decidedSegment) {
                decidedSegment = segment;
                // Segments of a few samples are measured without the test.
                // Nor is it asked while a point has no sample yet (the
                // interval's first segment): a segment it could pass lies
                // beyond kFar, and none of its samples would be kept anyway.
                passSegment = m_pLengths[segment] > kPassTestLength;
                for (int i = 0; i < N && passSegment; ++i) {
                    const double reach =
                        std::sqrt(nearestSquare[size_t(i)]) * (1.0 + kSquareBand);
                    passSegment = nearestSquare[size_t(i)] < farSquare &&
                                  AreSamplesFartherThan(segment, group[i], reach);
                }
            }
            if (passSegment) {
                return;
            }
            const CFloatVect sample = EvalPoint(segment, t);
            const auto keep = [&](int i, const CFloatVect& v, double square) {
                nearest[size_t(i)] = v;
                nearestSquare[size_t(i)] = square;
                clearlyShorter[size_t(i)] = square * (1.0 - kSquareBand);
                clearlyLonger[size_t(i)] = square * (1.0 + kSquareBand);
                keptT[size_t(i)] = t;
                keptSegment[size_t(i)] = segment;
                keptSeam[size_t(i)] = passedSeam;
            };
            // IsShorterThanSquared(v, nearest, nearestSquare), its squares
            // first for every point; the lengths are taken afterwards, for the
            // points too close to call, so that the common case calls nothing.
            std::array<bool, N> tooClose{};
            bool anyTooClose = false;
            for (int i = 0; i < N; ++i) {
                const CFloatVect v = sample - group[i];
                const double square = SquareOfFloatVect(v);
                if (square < clearlyShorter[size_t(i)]) {
                    keep(i, v, square);
                } else if (!(square > clearlyLonger[size_t(i)])) {
                    tooClose[size_t(i)] = true;
                    anyTooClose = true;
                }
            }
            if (!anyTooClose) {
                return;
            }
            for (int i = 0; i < N; ++i) {
                if (!tooClose[size_t(i)]) {
                    continue;
                }
                const CFloatVect v = sample - group[i];
                // The same vector again (the end of the interval is measured
                // twice) is not shorter, whatever its length.
                if (!(v.x == nearest[size_t(i)].x && v.y == nearest[size_t(i)].y) &&
                    v.GetLength() < nearest[size_t(i)].GetLength()) {
                    keep(i, v, SquareOfFloatVect(v));
                }
            }
        };
        WalkInterval(
            *this, in,
            [&](double length, bool onA, bool onB) {
                return KeptSampleStep(in, length, onA, onB);
            },
            measure);
        // B lies after the seam of an interval that passes it.
        measure(in.tB, in.segB, in.wraps);
        for (int i = 0; i < N; ++i) {
            kept[i] = CSplinePos(keptT[size_t(i)], keptSegment[size_t(i)]);
            keptPassedSeam[i] = keptSeam[size_t(i)];
            if (keptVector != nullptr) {
                keptVector[i] = nearest[size_t(i)];
            }
        }
    };
    switch (n) {
    case 1:
        walk.template operator()<1>();
        break;
    case 2:
        walk.template operator()<2>();
        break;
    case 3:
        walk.template operator()<3>();
        break;
    default:
        walk.template operator()<kMaxPointsAtOnce>();
        break;
    }
}

bool CSpline::FindKeptSamplesShared(const CFloatVect* group, int n, const SplineInterval& in,
                                    CSplineSampleMemo& memo, bool fixedIsA, CSplinePos* kept,
                                    bool* keptPassedSeam, CFloatVect* keptVector,
                                    int* keptFixed) const {
    // The walk's samples split into the fixed stretch (the fixed end's segment
    // and those between) and the moving end's segment. Over the fixed stretch
    // each point's nearest sample is the first of the shortest; every other
    // sample there is farther from it, so the walk's answer is that of the
    // fixed stretch's nearest sample followed (or, with the fixed end at B,
    // preceded) by the moving segment's samples.
    if (in.wraps || !(in.segA < in.segB) || n > CSplineSampleMemo::kMaxPoints) {
        return false;
    }
    const int fixedSegment = fixedIsA ? in.segA : in.segB;
    const double fixedT = fixedIsA ? in.tA : in.tB;
    const int movingSegment = fixedIsA ? in.segB : in.segA;
    const bool reusable =
        memo.m_curve == this && memo.m_fixedIsA == fixedIsA &&
        memo.m_fixedSegment == fixedSegment && memo.m_fixedT == fixedT &&
        (fixedIsA ? movingSegment <= memo.m_movingSegment : movingSegment >= memo.m_movingSegment);
    if (!reusable) {
        TakeFixedSamples(in, memo, fixedIsA);
    }
    // A fixed stretch of more samples than the memo holds is searched as usual.
    if (memo.m_count < 0) {
        return false;
    }
    // The bounds of the last query cover its stretch, which holds this one's;
    // the next one may only shrink it further.
    memo.m_movingSegment = movingSegment;

    // The samples of the fixed stretch that lie within this interval: those
    // the last query left out lie beyond this one's moving end as well.
    int lo = memo.m_inLo;
    int hi = memo.m_inHi;
    if (fixedIsA) {
        while (hi > lo && memo.m_samples[size_t(hi - 1)].segment >= in.segB) {
            --hi;
        }
    } else {
        while (lo < hi && memo.m_samples[size_t(lo)].segment <= in.segA) {
            ++lo;
        }
    }
    memo.m_inLo = lo;
    memo.m_inHi = hi;

    // A point to which every sample of the moving segment lies farther than
    // its nearest fixed sample takes none of them: that sample stays in the
    // walk and is nearer. The segment's box is taken once.
    if (memo.m_boxSegment != movingSegment) {
        memo.m_boxSegment = movingSegment;
        const double length = m_pLengths[movingSegment];
        SegmentControlBox(m_pX[movingSegment], length, memo.m_boxLow[0], memo.m_boxHigh[0]);
        SegmentControlBox(m_pY[movingSegment], length, memo.m_boxLow[1], memo.m_boxHigh[1]);
        memo.m_boxMagnitude =
            std::max({std::fabs(memo.m_boxLow[0]), std::fabs(memo.m_boxHigh[0]),
                      std::fabs(memo.m_boxLow[1]), std::fabs(memo.m_boxHigh[1])});
    }

    // Each point's nearest fixed sample, and whether the moving segment's
    // samples can come nearer; with the fixed end at A that sample is offered
    // first, with it at B after the moving segment's samples.
    std::array<int, CSplineSampleMemo::kMaxPoints> fixedNearest;
    std::array<CFloatVect, CSplineSampleMemo::kMaxPoints> toFixed;
    std::array<double, CSplineSampleMemo::kMaxPoints> fixedSquare;
    std::array<KeptSampleNearest, CSplineSampleMemo::kMaxPoints> nearest;
    std::array<int, CSplineSampleMemo::kMaxPoints> nearestFixed;
    const auto offerFixed = [&](int i) {
        const int index = fixedNearest[size_t(i)];
        if (index >= 0) {
            const CSplineSampleMemo::Sample& sample = memo.m_samples[size_t(index)];
            if (nearest[size_t(i)].Offer(toFixed[size_t(i)], fixedSquare[size_t(i)], sample.t,
                                         sample.segment)) {
                nearestFixed[size_t(i)] = index;
            }
        }
    };
    // The points that take the moving segment's samples (mostly one).
    std::array<int, CSplineSampleMemo::kMaxPoints> movingPoints;
    int movingCount = 0;
    for (int i = 0; i < n; ++i) {
        const int index = NearestFixedSample(group[i], memo, i, lo, hi, &fixedSquare[size_t(i)]);
        fixedNearest[size_t(i)] = index;
        bool passMoving = false;
        if (index >= 0) {
            toFixed[size_t(i)] = memo.m_samples[size_t(index)].Point() - group[i];
            passMoving = IsControlBoxFartherThan(
                memo.m_boxLow, memo.m_boxHigh, memo.m_boxMagnitude, group[i],
                std::sqrt(fixedSquare[size_t(i)]) * (1.0 + kSquareBand));
        }
        if (!passMoving) {
            movingPoints[size_t(movingCount++)] = i;
        }
        nearest[size_t(i)].t = in.tA;
        nearest[size_t(i)].segment = in.segA;
        nearestFixed[size_t(i)] = -1;
        if (fixedIsA) {
            offerFixed(i);
        }
    }
    // The moving segment's start node is sampled by every walk over it from
    // its start: its point is kept.
    const auto offerMoving = [&](int segment) {
        return [&, segment](double t) {
            CFloatVect sample;
            if (t == 0.0 && segment == memo.m_startNodeSegment) {
                sample = memo.m_startNode;
            } else {
                sample = EvalPoint(segment, t);
                if (t == 0.0) {
                    memo.m_startNodeSegment = segment;
                    memo.m_startNode = sample;
                    memo.m_startNodeTangent.known = false;
                }
            }
            for (int j = 0; j < movingCount; ++j) {
                const int i = movingPoints[size_t(j)];
                const CFloatVect v = sample - group[i];
                if (nearest[size_t(i)].Offer(v, SquareOfFloatVect(v), t, segment)) {
                    nearestFixed[size_t(i)] = -1;
                }
            }
        };
    };
    if (fixedIsA) {
        if (movingCount > 0) {
            // B is measured after the walk, unless the walk's last sample was
            // B itself: the same vector again never replaces the nearest.
            double lastT = -1.0;
            const auto offerB = offerMoving(in.segB);
            WalkKeptSegmentSamples(in, m_pLengths[in.segB], false, true, [&](double t) {
                lastT = t;
                offerB(t);
            });
            if (!(lastT == in.tB)) {
                offerB(in.tB);
            }
        }
    } else {
        if (movingCount > 0) {
            WalkKeptSegmentSamples(in, m_pLengths[in.segA], true, false, offerMoving(in.segA));
        }
        for (int i = 0; i < n; ++i) {
            offerFixed(i);
        }
    }
    for (int i = 0; i < n; ++i) {
        kept[i] = CSplinePos(nearest[size_t(i)].t, nearest[size_t(i)].segment);
        // An interval that does not pass the seam has no sample after it.
        keptPassedSeam[i] = false;
        if (keptVector != nullptr) {
            keptVector[i] = nearest[size_t(i)].vector;
        }
        keptFixed[i] = nearestFixed[size_t(i)];
    }
    return true;
}

void CSpline::TakeFixedSamples(const SplineInterval& in, CSplineSampleMemo& memo,
                               bool fixedIsA) const {
    memo.m_curve = this;
    memo.m_fixedIsA = fixedIsA;
    memo.m_fixedSegment = fixedIsA ? in.segA : in.segB;
    memo.m_fixedT = fixedIsA ? in.tA : in.tB;
    memo.m_movingSegment = fixedIsA ? in.segB : in.segA;
    memo.m_count = 0;
    memo.m_nearest = {};
    memo.m_boxSegment = -1;
    memo.m_startNodeSegment = -1;
    const auto add = [&](int segment) {
        return [&, segment](double t) {
            if (memo.m_count < 0) {
                return;
            }
            if (memo.m_count == CSplineSampleMemo::kMaxSamples) {
                memo.m_count = -1;
                return;
            }
            const CFloatVect point = EvalPoint(segment, t);
            memo.m_samples[size_t(memo.m_count++)] = {
                t, segment, point.x, point.y, {false, 0.0f, 0.0f}, false, false, 0, 0};
        };
    };
    if (fixedIsA) {
        for (int segment = in.segA; segment < in.segB; ++segment) {
            WalkKeptSegmentSamples(in, m_pLengths[segment], segment == in.segA, false, add(segment));
        }
    } else {
        for (int segment = in.segA + 1; segment <= in.segB; ++segment) {
            WalkKeptSegmentSamples(in, m_pLengths[segment], false, segment == in.segB, add(segment));
        }
        // B itself, measured after the walk.
        add(in.segB)(in.tB);
    }
    memo.m_inLo = 0;
    memo.m_inHi = std::max(memo.m_count, 0);
    // The piece of the fixed end's segment off which a clamp to the interval
    // moves positions.
    memo.m_pieceSegment = memo.m_fixedSegment;
    memo.m_pieceT0 = fixedIsA ? 0.0 : in.tB;
    memo.m_pieceT1 = fixedIsA ? in.tA : m_pLengths[in.segB];
    memo.m_pieceKnown = memo.m_pieceT0 <= memo.m_pieceT1;
    if (memo.m_pieceKnown) {
        const int k = memo.m_pieceSegment;
        CSplinePieceBox& box = memo.m_piece;
        PieceAxisBox(m_pX[k], memo.m_pieceT0, memo.m_pieceT1, box.low[0], box.high[0],
                     box.magnitude[0]);
        PieceAxisBox(m_pY[k], memo.m_pieceT0, memo.m_pieceT1, box.low[1], box.high[1],
                     box.magnitude[1]);
    }
}

namespace {

// IsLargestNearestDistanceWithin: the float coordinates of the segment's node
// and direction, the chord points, the samples, the walk's vectors and their
// dot products each lie within a relative 6e-8 of their exact values; every
// rounding of the proof is taken as this much of the coordinates' size, far
// more than all of them together.
constexpr double kStraightProofRounding = 1e-6;
// ... and no claim is made for coordinates so large that this would matter.
constexpr double kStraightProofMaxRounding = 0.01;

}  // namespace

bool IsLargestNearestDistanceWithin(const CSpline& curve, const CFloatVect* points, int count,
                                    int segA, int segB, double tA, double tB, double limit) {
    // One piece of one straight segment, which the query's clamp leaves as it
    // is: its samples, kept sample and walk stay on that segment.
    if (segA != segB || count <= 0 || curve.IsArc() || !curve.IsSegmentStraight(segA) ||
        !(tA >= 0.0) || !(tA < tB)) {
        return false;
    }
    const double length = curve.GetSegmentLength(segA);
    if (!(tB <= length)) {
        return false;
    }
    // The segment is node + direction * t, as EvalPoint takes it in double
    // and rounds to float; node and direction as floats.
    const CFloatVect node = curve.GetPointInSegment(0.0, segA);
    const CFloatVect direction = curve.GetTangent(0.0, segA);
    const double dx = direction.x;
    const double dy = direction.y;
    // The root of the squares lies within an ulp of the length.
    const double speed = std::sqrt(dx * dx + dy * dy);
    // The vector from a chord point to any sample of the piece (or to a
    // position of the walk) is at most this long.
    const double reach = speed * length + 1.0;
    double magnitude = std::max({std::fabs(double(node.x)), std::fabs(double(node.y)),
                                 std::fabs(double(node.x) + dx * length),
                                 std::fabs(double(node.y) + dy * length)});
    for (int i = 0; i < count; ++i) {
        magnitude = std::max({magnitude, std::fabs(double(points[i].x)),
                              std::fabs(double(points[i].y))});
    }
    const double rounding = kStraightProofRounding * (magnitude + reach + 1.0);
    if (!(speed > 0.0) || !std::isfinite(reach) || !(rounding < kStraightProofMaxRounding)) {
        return false;
    }
    // A speed off 1 leaves the first step short or long of the foot by that
    // share of the way to it.
    const double speedSlip = (std::fabs(1.0 - speed) + kStraightProofRounding) * reach;
    // From a sample at u0 the walk steps to u1 = u0 - v.t (v the vector from
    // the point to the sample, t the unit tangent): onto the point's foot but
    // for the speed's slip and the roundings. The distance there is at most
    // the point's own distance from the line plus those; the walk's answer is
    // never farther than a position it measured. Below the walk's stop gain
    // its next step ends it, moving by at most that distance again.
    const double stopGain = std::min(0.1 * kRefineTolerance, kMaxRefineGain);
    const double within = std::min(limit, stopGain);
    // A point's distance from the line and the parameter of its foot.
    const auto offLine = [&](const CFloatVect& p) {
        return std::fabs((double(p.x) - node.x) * dy - (double(p.y) - node.y) * dx) / speed;
    };
    const auto foot = [&](const CFloatVect& p) {
        return ((double(p.x) - node.x) * dx + (double(p.y) - node.y) * dy) / (speed * speed);
    };
    double farthest = 0.0;
    for (int i = 0; i < count; ++i) {
        farthest = std::max(farthest, offLine(points[i]));
    }
    const double bound = farthest + speedSlip + 8.0 * rounding;
    if (!(bound < within * (1.0 - 1e-9))) {
        return false;
    }
    // Every position the walk measures lies within this of the foot, which
    // keeps it inside the piece: no clamp moves it.
    const double drift = 1.1 * (speedSlip + bound) + 4.0 * rounding;
    for (int i = 0; i < count; ++i) {
        const double u = foot(points[i]);
        if (!(u - drift > tA) || !(u + drift < tB)) {
            return false;
        }
    }
    return true;
}

int CSpline::NearestFixedSample(const CFloatVect& point, CSplineSampleMemo& memo, int i, int lo,
                                int hi, double* square) const {
    CSplineSampleMemo::Nearest& known = memo.m_nearest[size_t(i)];
    // The sample found for the point's last position is still the nearest
    // when it lies nearer than the bound on all others, less the way the
    // point moved: each of them lies at most that much nearer now.
    if (known.known && known.index >= lo && known.index < hi) {
        const double dx = double(point.x) - known.from.x;
        const double dy = double(point.y) - known.from.y;
        const double moved = std::sqrt(dx * dx + dy * dy) * (1.0 + kMemoMoveBand);
        const double bound = known.othersBound - moved;
        const CFloatVect v = memo.m_samples[size_t(known.index)].Point() - point;
        const double knownSquare = SquareOfFloatVect(v);
        const double length = std::sqrt(knownSquare);
        if (std::isfinite(length) && std::isfinite(moved)) {
            if (bound * (1.0 - kMemoSlack) > length * (1.0 + kMemoSlack)) {
                known.from = point;
                known.othersBound = bound;
                known.restBound -= moved;
                *square = knownSquare;
                return known.index;
            }
            // The point moves along the stitch, so the nearest sample mostly
            // passes to the runner-up: measured, the nearer of the two is the
            // nearest when it also lies nearer than the bound on the rest.
            if (known.second >= lo && known.second < hi) {
                const double rest = known.restBound - moved;
                const CFloatVect w = memo.m_samples[size_t(known.second)].Point() - point;
                const double secondSquare = SquareOfFloatVect(w);
                const double secondLength = std::sqrt(secondSquare);
                if (std::isfinite(secondLength)) {
                    const double knownBound =
                        std::min(rest, secondLength * (1.0 - kMemoSlack));
                    if (knownBound * (1.0 - kMemoSlack) > length * (1.0 + kMemoSlack)) {
                        known.from = point;
                        known.othersBound = knownBound;
                        known.restBound = rest;
                        *square = knownSquare;
                        return known.index;
                    }
                    const double secondBound = std::min(rest, length * (1.0 - kMemoSlack));
                    if (secondBound * (1.0 - kMemoSlack) > secondLength * (1.0 + kMemoSlack)) {
                        std::swap(known.index, known.second);
                        known.from = point;
                        known.othersBound = secondBound;
                        known.restBound = rest;
                        *square = secondSquare;
                        return known.index;
                    }
                }
            }
        }
    }
    // Measured over the stretch, with the bounds for the next query: the
    // smallest square of the samples not kept (the runner-up's), and the
    // smallest but that one.
    KeptSampleNearest scan;
    int index = -1;
    double others = std::numeric_limits<double>::infinity();
    int runnerUp = -1;
    double rest = std::numeric_limits<double>::infinity();
    const auto notKept = [&](double sampleSquare, int j) {
        if (sampleSquare < others) {
            rest = others;
            others = sampleSquare;
            runnerUp = j;
        } else if (sampleSquare < rest) {
            rest = sampleSquare;
        }
    };
    bool finite = true;
    for (int j = lo; j < hi; ++j) {
        const CFloatVect v = memo.m_samples[size_t(j)].Point() - point;
        const double sampleSquare = SquareOfFloatVect(v);
        finite = finite && std::isfinite(sampleSquare);
        const double before = scan.square;
        if (scan.Offer(v, sampleSquare, 0.0, j)) {
            if (index >= 0) {
                notKept(before, index);
            }
            index = j;
        } else {
            notKept(sampleSquare, j);
        }
    }
    *square = scan.square;
    known.known = finite && index >= 0;
    known.from = point;
    known.index = index;
    known.othersBound = std::sqrt(others) * (1.0 - kMemoSlack);
    known.second = runnerUp;
    known.restBound = std::sqrt(rest) * (1.0 - kMemoSlack);
    return index;
}

void CSpline::GetNearestPositionsBetween(const CFloatVect* points, int count, double* distances,
                                         double* outT, int16_t* outSegment, int segA, int segB,
                                         double tA, double tB) const {
    if (IsArc() || m_nSegments == 0) {
        std::fill(distances, distances + std::max(count, 0), 0.0);
        return;
    }
    const SplineInterval in = ClampInterval(*this, segA, tA, segB, tB);
    const double noSampleSquare = SquareOfFloatVect(CFloatVect(kFar, 0.0));
    for (int first = 0; first < count; first += kMaxPointsAtOnce) {
        const int n = std::min(count - first, kMaxPointsAtOnce);
        const CFloatVect* group = points + first;
        std::array<CSplinePos, kMaxPointsAtOnce> kept;
        std::array<bool, kMaxPointsAtOnce> keptPassedSeam{};
        std::array<CFloatVect, kMaxPointsAtOnce> keptVector;
        FindKeptSamples(group, n, in, kept.data(), keptPassedSeam.data(), keptVector.data());
        for (int i = 0; i < n; ++i) {
            const int k = first + i;
            // The search starts from the kept sample, measured already.
            const bool sampleKept = SquareOfFloatVect(keptVector[size_t(i)]) < noSampleSquare;
            distances[k] =
                RefineKeptSampleVector(group[i], in, kept[size_t(i)], keptPassedSeam[size_t(i)],
                                       GetKeptStretch(in, kept[size_t(i)]),
                                       sampleKept ? &keptVector[size_t(i)] : nullptr, -1.0,
                                       nullptr, outT != nullptr ? &outT[k] : nullptr,
                                       outSegment != nullptr ? &outSegment[k] : nullptr)
                    .GetLength();
        }
    }
}

template <class ClampsNothingNear>
bool CSpline::IsSecondWalkPositionBelow(const CFloatVect& point, const CSplinePos& kept,
                                        const CFloatVect& keptVector,
                                        CSplineTangentSlot* keptTangent, double limit,
                                        ClampsNothingNear clampsNothingNear) const {
    // RefineWalk's first step from the kept sample, as it takes it: along the
    // unit tangent there, by the vector's share along it. A step that leaves
    // the segment is left to the walk.
    // The position is packed: its t is read into a local first.
    const int k = std::clamp(int(kept.segment), 0, m_nSegments - 1);
    const double t = kept.t;
    const double u0 = std::isfinite(t) ? std::clamp(t, 0.0, m_pLengths[k]) : 0.0;
    const CFloatVect tangent =
        SplineStartTangent(keptTangent,
                           [&]() { return IsSplineDistanceSegmentCurved(m_pX[k], m_pY[k]); },
                           [&]() { return EvalTangent(k, u0); });
    const double u1 = u0 - keptVector.Dot(tangent);
    if (!(u1 >= 0.0 && u1 <= m_pLengths[k])) {
        return false;
    }
    // The walk measures that position next; nearer or not than the sample,
    // its answer is at most as far as the nearer of the two.
    const double square = SquareOfFloatVect(EvalPoint(k, u1) - point);
    return square < limit && clampsNothingNear(square);
}

// The stitch lengths ask this many times per stitch, each time for a walk or
// two of a step or three: the calls into the walk and the sample search cost
// about as much as their work, so everything they call here is inlined.
[[gnu::flatten]] double CSpline::GetLargestNearestDistanceBetween(const CFloatVect* points, int count, int segA,
                                                 int segB, double tA, double tB,
                                                 CSplineSampleMemo* memo, bool fixedIsA) const {
    double largest = 0.0;
    if (IsArc() || m_nSegments == 0) {
        return largest;
    }
    // The curve has segments and is no arc: its lengths are read in place.
    const SplineInterval in = ClampIntervalOver(
        m_nSegments, [&](int k) { return m_pLengths[size_t(k)]; }, segA, tA, segB, tB);
    const double noSampleSquare = SquareOfFloatVect(CFloatVect(kFar, 0.0));
    // GetKeptStretch, with the corner turns of the nodes remembered in the
    // memo: they depend on the curve alone.
    if (memo != nullptr && memo->m_turnCurve != this) {
        memo->m_turnCurve = this;
        memo->m_turnCount = 0;
    }
    const auto keptStretch = [&](const CSplinePos& k) {
        if (memo == nullptr) {
            return GetKeptStretch(in, k);
        }
        const KeptStretchNodes nodes = KeptStretchNodesOf(m_pLengths.get(), m_nSegments, in, k);
        if (nodes.before == nodes.after) {
            return KeptStretch{nodes.before, nodes.after, false};
        }
        int turn = 0;
        int j = 0;
        while (j < memo->m_turnCount && memo->m_turnNode[size_t(j)] != nodes.node) {
            ++j;
        }
        if (j < memo->m_turnCount) {
            turn = memo->m_turn[size_t(j)];
        } else {
            turn = GetCornerTurn(nodes.node, kCornerTolerance);
            // A full list starts again.
            if (memo->m_turnCount == CSplineSampleMemo::kMaxTurns) {
                memo->m_turnCount = 0;
            }
            memo->m_turnNode[size_t(memo->m_turnCount)] = nodes.node;
            memo->m_turn[size_t(memo->m_turnCount)] = int16_t(turn);
            ++memo->m_turnCount;
        }
        return KeptStretch{nodes.before, nodes.after, turn != 0};
    };
    for (int first = 0; first < count; first += kMaxPointsAtOnce) {
        const int n = std::min(count - first, kMaxPointsAtOnce);
        const CFloatVect* group = points + first;
        std::array<CSplinePos, kMaxPointsAtOnce> kept;
        std::array<bool, kMaxPointsAtOnce> keptPassedSeam{};
        std::array<CFloatVect, kMaxPointsAtOnce> keptVector;
        // The memo's sample each kept sample is, where it is one.
        std::array<int, kMaxPointsAtOnce> keptFixed;
        // The memo serves the points of the first group.
        if (memo == nullptr || first != 0 ||
            !FindKeptSamplesShared(group, n, in, *memo, fixedIsA, kept.data(),
                                   keptPassedSeam.data(), keptVector.data(), keptFixed.data())) {
            FindKeptSamples(group, n, in, kept.data(), keptPassedSeam.data(), keptVector.data());
            keptFixed.fill(-1);
        }
        // The vectors to the nearest positions; their lengths are the
        // distances GetNearestPositionsBetween returns. A search that can only
        // end nearer than the largest distance so far is left unfinished: its
        // distance cannot be the largest.
        std::array<CFloatVect, kMaxPointsAtOnce> toNearest;
        std::array<double, kMaxPointsAtOnce> squares;
        std::array<bool, kMaxPointsAtOnce> below{};
        double largestSquare = 0.0;
        bool allFinite = true;
        for (int i = 0; i < n; ++i) {
            // A kept sample of the memo's has its stretch taken once: the
            // interval's moving end stays beyond the sample's segment, its
            // fixed end where it was.
            KeptStretch stretch;
            if (keptFixed[size_t(i)] >= 0) {
                CSplineSampleMemo::Sample& sample = memo->m_samples[size_t(keptFixed[size_t(i)])];
                if (sample.stretchKnown) {
                    stretch = KeptStretch{sample.before, sample.after, sample.corner};
                } else {
                    stretch = keptStretch(kept[size_t(i)]);
                    sample.stretchKnown = true;
                    sample.before = int16_t(stretch.before);
                    sample.after = int16_t(stretch.after);
                    sample.corner = stretch.corner;
                }
            } else {
                stretch = keptStretch(kept[size_t(i)]);
            }
            // Only the plain search from a kept sample starts at that sample.
            const double keptSquare = SquareOfFloatVect(keptVector[size_t(i)]);
            const bool sampleKept = keptSquare < noSampleSquare;
            const bool mayStop = allFinite && !stretch.corner && sampleKept;
            // The moving segment's start node keeps its tangent as well;
            // any other sample keeps it for this point's first-step test and
            // walk, which start from the same position.
            CSplineTangentSlot pointTangent{false, 0.0f, 0.0f};
            CSplineTangentSlot* keptTangent =
                keptFixed[size_t(i)] >= 0
                    ? &memo->m_samples[size_t(keptFixed[size_t(i)])].tangent
                    : (memo != nullptr && memo->m_curve == this && kept[size_t(i)].t == 0.0 &&
                               kept[size_t(i)].segment == memo->m_startNodeSegment
                           ? &memo->m_startNodeTangent
                           : &pointTangent);
            // The walk from the kept sample stops early once a position it
            // measured lies clearly nearer than the largest distance so far
            // and no clamp moves a position that near (see RefineWalk): its
            // answer can only be nearer still. Its first two positions are
            // told here without the walk; the sample lies far within kFar,
            // so that the walk does not end on its first step.
            if (mayStop && largestSquare > 0.0 && IsFinite(group[i]) &&
                keptSquare < 0.25 * noSampleSquare) {
                const CFloatVect& point = group[i];
                const int segment = kept[size_t(i)].segment;
                const auto clampsNothingNear = [&](double square) {
                    const double reach = std::sqrt(square) * (1.0 + kSquareBand);
                    return ClampsNothingWithin(
                        in, stretch.before, stretch.after, segment, m_pLengths[in.segB],
                        [&](int k, double t0, double t1) {
                            // The fixed end's piece is the same for every query
                            // of the stitch: its box is kept.
                            if (memo != nullptr && memo->m_curve == this && memo->m_pieceKnown &&
                                k == memo->m_pieceSegment && t0 == memo->m_pieceT0 &&
                                t1 == memo->m_pieceT1) {
                                return IsPieceBoxFartherThan(memo->m_piece, point, reach);
                            }
                            return IsPieceFartherThan(k, t0, t1, point, reach);
                        });
                };
                const double limit = largestSquare * (1.0 - kSquareBand);
                if (keptSquare < limit && clampsNothingNear(keptSquare)) {
                    below[size_t(i)] = true;
                    continue;
                }
                if (IsSecondWalkPositionBelow(point, kept[size_t(i)], keptVector[size_t(i)],
                                              keptTangent, limit, clampsNothingNear)) {
                    below[size_t(i)] = true;
                    continue;
                }
            }
            toNearest[size_t(i)] = RefineKeptSampleVector(
                group[i], in, kept[size_t(i)], keptPassedSeam[size_t(i)], stretch,
                sampleKept ? &keptVector[size_t(i)] : nullptr, mayStop ? largestSquare : -1.0,
                &below[size_t(i)], nullptr, nullptr, keptTangent);
            if (below[size_t(i)]) {
                continue;
            }
            squares[size_t(i)] = SquareOfFloatVect(toNearest[size_t(i)]);
            allFinite = allFinite && std::isfinite(squares[size_t(i)]);
            largestSquare = std::max(largestSquare, squares[size_t(i)]);
        }
        // A square clearly below the largest one belongs to a shorter length,
        // which cannot be the largest: only the lengths too close to call are
        // taken. Without finite squares every length is taken.
        for (int i = 0; i < n; ++i) {
            if (below[size_t(i)] ||
                (allFinite && squares[size_t(i)] < largestSquare * (1.0 - kSquareBand))) {
                continue;
            }
            largest = std::max(largest, toNearest[size_t(i)].GetLength());
        }
    }
    return largest;
}

double CSpline::RefineKeptSample(const CFloatVect& point, const SplineInterval& in,
                                 const CSplinePos& kept, bool keptPassedSeam, double* outT,
                                 int16_t* outSegment) const {
    return RefineKeptSampleVector(point, in, kept, keptPassedSeam, GetKeptStretch(in, kept),
                                  nullptr, -1.0, nullptr, outT, outSegment)
        .GetLength();
}

CSpline::KeptStretch CSpline::GetKeptStretch(const SplineInterval& in,
                                             const CSplinePos& kept) const {
    const KeptStretchNodes nodes = KeptStretchNodesOf(m_pLengths.get(), m_nSegments, in, kept);
    return KeptStretch{nodes.before, nodes.after,
                       nodes.before != nodes.after &&
                           GetCornerTurn(nodes.node, kCornerTolerance) != 0};
}

CFloatVect CSpline::RefineKeptSampleVector(const CFloatVect& point, const SplineInterval& in,
                                           const CSplinePos& kept, bool keptPassedSeam,
                                           const KeptStretch& stretch,
                                           const CFloatVect* keptVector, double belowSquare,
                                           bool* isBelow, double* outT, int16_t* outSegment,
                                           CSplineTangentSlot* keptTangent) const {
    const int segment = kept.segment;
    const int before = stretch.before;
    const int after = stretch.after;

    int16_t resultSegment;
    double resultT;
    CFloatVect result;
    if (!stretch.corner) {
        resultSegment = int16_t(segment);
        resultT = kept.t;
        CFloatVect walked;
        bool walkedKnown = false;
        RefineWalk(&resultSegment, &resultT, point, before, after, kRefineTolerance, false,
                   keptVector, belowSquare, &in, isBelow, &walked, &walkedKnown, keptTangent);
        if (isBelow != nullptr && *isBelow) {
            return CFloatVect(0.0, 0.0);
        }
        const double walkedT = resultT;
        ClampPosToInterval(&resultSegment, &resultT, in.segA, in.tA, in.segB, in.tB,
                           keptPassedSeam);
        // A position the clamp left alone was measured by the walk, on its
        // segment and within it, as GetPoint would measure it again.
        result = walkedKnown && resultT == walkedT ? walked
                                                   : GetPoint(resultT, resultSegment) - point;
    } else {
        // At a corner the nearest point of each side is searched on its own
        // segment; the side after the corner wins a tie.
        int16_t segBefore = int16_t(before);
        double tBefore = m_pLengths[before];
        RefineNearestPos(&segBefore, &tBefore, point, before, before, kRefineTolerance, false);
        ClampPosToInterval(&segBefore, &tBefore, in.segA, in.tA, in.segB, in.tB, false);
        const CFloatVect toBefore = GetPoint(tBefore, segBefore) - point;

        int16_t segAfter = int16_t(after);
        double tAfter = 0.0;
        RefineNearestPos(&segAfter, &tAfter, point, after, after, kRefineTolerance, false);
        ClampPosToInterval(&segAfter, &tAfter, in.segA, in.tA, in.segB, in.tB, false);
        const CFloatVect toAfter = GetPoint(tAfter, segAfter) - point;

        if (IsShorterThanSquared(toBefore, toAfter, SquareOfFloatVect(toAfter))) {
            resultSegment = segBefore;
            resultT = tBefore;
            result = toBefore;
        } else {
            resultSegment = segAfter;
            resultT = tAfter;
            result = toAfter;
        }
    }

    StoreNearestPos(*this, resultT, resultSegment, outT, outSegment);
    return result;
}

double CSpline::GetNearestPosBetweenLengths(const CFloatVect& point, double* outT,
                                            int16_t* outSegment, double sA, double sB,
                                            bool keepOrder) const {
    double distance;
    GetNearestPositionsBetweenLengths(&point, 1, &distance, outT, outSegment, sA, sB, keepOrder);
    return distance;
}

void CSpline::GetNearestPositionsBetweenLengths(const CFloatVect* points, int count,
                                                double* distances, double* outT,
                                                int16_t* outSegment, double sA, double sB,
                                                bool keepOrder) const {
    if (sA < 0.0) {
        sA = 0.0;
    }
    if (sB < 0.0) {
        sB = m_dLength;
    }
    if (!keepOrder && sA >= sB) {
        std::swap(sA, sB);
    }
    int16_t segA;
    int16_t segB;
    const double tA = SplitLength(sA, segA);
    const double tB = SplitLength(sB, segB);
    GetNearestPositionsBetween(points, count, distances, outT, outSegment, segA, segB, tA, tB);
}

void CSpline::FindNearPositions(const CFloatVect& point, CSPArray& out, int segA, double tA,
                                int segB, double tB, double factor) const {
    out.RemoveAll();
    if (IsArc() || m_nSegments == 0) {
        return;
    }
    const SplineInterval in = ClampInterval(*this, segA, tA, segB, tB);

    // A minimum is refined on its own segment and kept inside the interval.
    const auto refined = [&](const CSplinePos& pos, bool passedSeam) {
        int16_t segment = pos.segment;
        double t = pos.t;
        RefineNearestPos(&segment, &t, point, segment, segment, kRefineTolerance);
        ClampPosToInterval(&segment, &t, in.segA, in.tA, in.segB, in.tB, in.wraps && passedSeam);
        return CSplinePos(t, segment);
    };

    BasicMinimumTracker<LazyLength> tracker(factor);
    tracker.SetStart(in.Start());
    const auto stepFor = [](double length) { return std::min(length / 3.0, kMaxSampleStep); };
    // On straight segments part of the samples are passed by unmeasured: past
    // a minimum, where the distance rises to the end of the segment, each
    // sample only raises the tracker's highest value again (MaximumIsLatest),
    // so the last sample of the rise stands for all of it; and where it falls
    // (NearPositionsFall) only the samples that re-arm the tracker and the
    // last one count. A curve without straight segments walks without asking.
    NearPositionsFall fall;
    const double rearmScale = (1.0 + 1e-12) / factor;
    const auto walk = [&](auto mayPassBy) {
        WalkInterval(
            *this, in, [&](double length, bool, bool) { return stepFor(length); },
            [&](double t, int segment, bool seam, double next) {
                if constexpr (decltype(mayPassBy)::value) {
                    if (fall.active) {
                        if (fall.PassesBy(t, segment, seam, next)) {
                            return false;
                        }
                        fall.active = segment == fall.segment && seam == fall.seam &&
                                      next <= fall.tLimit;
                    }
                }
                tracker.Sample(
                    LazyLength(EvalPoint(segment, t) - point), CSplinePos(t, segment), seam,
                    [&](const CSplinePos& pos, bool posSeam) { out.Add(refined(pos, posSeam)); });
                if constexpr (decltype(mayPassBy)::value) {
                    if (fall.active) {
                        fall.Rearm(tracker.Highest(), rearmScale);
                        return false;
                    }
                    if (IsSplineDistanceSegmentCurved(m_pX[segment], m_pY[segment])) {
                        return false;
                    }
                    const double length = m_pLengths[segment];
                    if (tracker.IsEmitted() && tracker.MaximumIsLatest()) {
                        return NearPositionsRiseToEnd(m_pX[segment], m_pY[segment], length, t,
                                                      stepFor(length), point);
                    }
                    // The fall starts where the minimum is this sample or
                    // lies above every distance to come.
                    if ((tracker.IsEmitted() ||
                         (tracker.Pos().segment == segment && tracker.Pos().t == t)) &&
                        fall.Begin(m_pX[segment], m_pY[segment], length, t, stepFor(length),
                                   point)) {
                        fall.segment = segment;
                        fall.seam = seam;
                        fall.Rearm(tracker.Highest(), rearmScale);
                    }
                }
                return false;
            });
    };
    bool anyStraight = false;
    for (int k = 0; k < m_nSegments && !anyStraight; ++k) {
        anyStraight = !IsSplineDistanceSegmentCurved(m_pX[k], m_pY[k]);
    }
    if (anyStraight && factor >= 1.0) {
        walk(std::true_type());
    } else {
        walk(std::false_type());
    }
    tracker.SampleLast(LazyLength(EvalPoint(in.segB, in.tB) - point), in.End(), in.wraps);

    FinishMinima(*this, in, tracker, out, refined);
}

double CSpline::GetFarthestPosInSegment(double* outT, const CFloatVect& point, int segment,
                                        double t0, double t1) const {
    if (outT != nullptr) {
        *outT = -1.0;
    }
    if (IsArc() || m_nSegments == 0 || segment < 0 || segment >= m_nSegments) {
        return kFarthestNone;
    }
    const double length = m_pLengths[segment];
    if (std::isnan(t0) || t0 < 0.0) {
        t0 = 0.0;
    }
    if (std::isnan(t1) || t1 < 0.0 || t1 > length) {
        t1 = length;
    }
    if (t0 > t1) {
        t0 = t1;
    }
    const double step = BoundedSampleStep(
        length < kFarthestShortSegment ? length / 4.0 : kFarthestStep, t0, t1);

    // Equal distances move the best to the later sample.
    double best = -1.0;
    double bestT = t0;
    for (double t = t0; t <= t1; t += step) {
        const double d = Distance(EvalPoint(segment, t), point);
        if (d >= best) {
            best = d;
            bestT = t;
        }
        // A segment of length 0 gives a step that never moves.
        if (!(t + step > t)) {
            break;
        }
    }
    const double atEnd = Distance(EvalPoint(segment, t1), point);
    if (atEnd < best) {
        if (outT != nullptr) {
            *outT = bestT;
        }
        return best;
    }
    if (outT != nullptr) {
        *outT = t1;
    }
    return atEnd;
}

namespace {

// The boxes of coarse samples of GetMinDistance, per axis; empty at first.
constexpr double kNoSample = std::numeric_limits<double>::infinity();
struct MinDistanceBox {
    std::array<double, 2> low = {kNoSample, kNoSample};
    std::array<double, 2> high = {-kNoSample, -kNoSample};

    void Add(const CFloatVect& p) {
        low = {std::min(low[0], double(p.x)), std::min(low[1], double(p.y))};
        high = {std::max(high[0], double(p.x)), std::max(high[1], double(p.y))};
    }
};

// Whether every sample in box a lies so far from every sample in box b that
// the square of their distance (as a difference of floats, rounded to float,
// gives it) exceeds bestSquare beyond the band the comparisons use. The float
// differences are at least a relative 6e-8 short of the gaps; the margin
// gives away far more. Only for boxes of finite samples.
bool AreMinDistanceBoxesOutOfReach(const MinDistanceBox& a, const MinDistanceBox& b,
                                   double bestSquare) {
    const double gapX = std::max({b.low[0] - a.high[0], a.low[0] - b.high[0], 0.0});
    const double gapY = std::max({b.low[1] - a.high[1], a.low[1] - b.high[1], 0.0});
    const double gapSquare = gapX * gapX + gapY * gapY;
    return std::isfinite(gapSquare) && gapSquare * (1.0 - 1e-6) > bestSquare * (1.0 + kSquareBand);
}

}  // namespace

double CSpline::GetMinDistance(const CSpline& other, int16_t* segA, int16_t* segB, double* tA,
                               double* tB) const {
    int16_t bestSegA = 0;
    int16_t bestSegB = 0;
    double bestTA = 0.0;
    double bestTB = 0.0;
    const auto write = [&](double distance) {
        if (segA != nullptr) {
            *segA = bestSegA;
        }
        if (segB != nullptr) {
            *segB = bestSegB;
        }
        if (tA != nullptr) {
            *tA = bestTA;
        }
        if (tB != nullptr) {
            *tB = bestTB;
        }
        return distance;
    };
    if (IsArc() || other.IsArc()) {
        return write(0.0);
    }

    // Coarse: four samples per segment on both curves, every pair compared.
    // The pairs are compared through the squares of their distances, and only
    // calls too close for the squares take the length. Pairs that lie so far
    // apart that no two samples of their boxes can come nearer than the best
    // so far are passed over: each sample by the box of all samples of the
    // other curve, each pair of segments by the boxes of their samples. A pair
    // out of reach stays so, since the best distance only shrinks.
    const int n = m_nSegments;
    const int m = other.m_nSegments;
    std::vector<CFloatVect> otherSamples(size_t(m) * kMinDistanceSamples);
    std::vector<MinDistanceBox> otherBoxes(static_cast<size_t>(m));
    MinDistanceBox otherBox;
    bool boxed = true;
    for (int j = 0; j < m; ++j) {
        for (int b = 0; b < kMinDistanceSamples; ++b) {
            const CFloatVect sample =
                other.EvalPoint(j, b * other.m_pLengths[j] / kMinDistanceSamples);
            otherSamples[size_t(j) * kMinDistanceSamples + size_t(b)] = sample;
            boxed = boxed && std::isfinite(sample.x) && std::isfinite(sample.y);
            otherBoxes[size_t(j)].Add(sample);
            otherBox.Add(sample);
        }
    }
    double best = kFar;
    double bestSquare = best * best;
    for (int i = 0; i < n; ++i) {
        std::array<CFloatVect, kMinDistanceSamples> samples;
        MinDistanceBox box;
        bool boxedI = boxed;
        for (int a = 0; a < kMinDistanceSamples; ++a) {
            samples[size_t(a)] = EvalPoint(i, a * m_pLengths[i] / kMinDistanceSamples);
            boxedI = boxedI && std::isfinite(samples[size_t(a)].x) &&
                     std::isfinite(samples[size_t(a)].y);
            box.Add(samples[size_t(a)]);
        }
        std::array<bool, kMinDistanceSamples> inReach;
        bool anyInReach = false;
        for (int a = 0; a < kMinDistanceSamples; ++a) {
            MinDistanceBox one;
            one.Add(samples[size_t(a)]);
            inReach[size_t(a)] =
                !(boxedI && m > 0 && AreMinDistanceBoxesOutOfReach(one, otherBox, bestSquare));
            anyInReach = anyInReach || inReach[size_t(a)];
        }
        if (!anyInReach) {
            continue;
        }
        for (int j = 0; j < m; ++j) {
            if (boxedI && AreMinDistanceBoxesOutOfReach(box, otherBoxes[size_t(j)], bestSquare)) {
                continue;
            }
            for (int a = 0; a < kMinDistanceSamples; ++a) {
                if (!inReach[size_t(a)]) {
                    continue;
                }
                const CFloatVect& sample = samples[size_t(a)];
                for (int b = 0; b < kMinDistanceSamples; ++b) {
                    const CFloatVect v =
                        sample - otherSamples[size_t(j) * kMinDistanceSamples + size_t(b)];
                    const double square = SquareOfFloatVect(v);
                    if (square > bestSquare * (1.0 + kSquareBand)) {
                        continue;
                    }
                    const double d = v.GetLength();
                    if (d < best) {
                        best = d;
                        bestSquare = square;
                        bestSegA = int16_t(i);
                        bestSegB = int16_t(j);
                        bestTA = a * m_pLengths[i] / kMinDistanceSamples;
                        bestTB = b * other.m_pLengths[j] / kMinDistanceSamples;
                    }
                }
            }
        }
    }

    // Refinement: project each nearest point onto the other curve in turn.
    for (int pass = 0; pass < kMaxMinDistancePasses; ++pass) {
        const double before = best;
        double t;
        int16_t segment;
        double d = other.GetNearestPos(GetPoint(bestTA, bestSegA), &t, &segment);
        if (d < best) {
            best = d;
            bestTB = t;
            bestSegB = segment;
        }
        d = GetNearestPos(other.GetPoint(bestTB, bestSegB), &t, &segment);
        if (d < best) {
            best = d;
            bestTA = t;
            bestSegA = segment;
        }
        if (!(before - best >= kMinDistanceGain)) {
            break;
        }
    }
    return write(best);
}
