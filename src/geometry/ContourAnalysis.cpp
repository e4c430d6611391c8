#include "geometry/ContourAnalysis.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/GeoMath.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// Points closer than this count as one point for the corner test.
constexpr double kCornerNearDistance = 0.1;
// Shorter difference vectors have no direction worth comparing.
constexpr double kMinDirectionLength = 0.0001;
// A turn of more than about 70 degrees between two straight segments.
constexpr double kSharpCornerCosine = 0.34;
// Within about 3.6 degrees of the last kept direction a straight point adds
// nothing to the shape.
constexpr double kCollinearCosine = 0.998;
// Convergence of the nearest-point refinement that measures how far a dropped
// point lies from the curve through the kept ones.
constexpr double kDeviationPrecision = 1.0;
// Contours closer than this count as crossing for the nesting test.
constexpr double kNestingTolerance = 0.2;
// A loop is cut only when it is at most an eighth of the rest of the contour;
// anything larger is a lobe of the shape, not a fault of the outline.
constexpr double kSmallLoopRatio = 0.125;
// Ray mode of the line intersection: counts the hits ahead of the start.
constexpr int kRayMode = 2;
// Flags of the loop bookkeeping that a point rewritten by a cut loses.
constexpr uint16_t kLoopFlags = 0x4000 | 0x8000;

// Values of the kept-point table of ReducePointsBetweenCorners besides the
// index in the current level's curve.
constexpr int kNotKept = -1;
constexpr int kKeptThisLevel = -2;  // kept, but not yet part of the level's curve

bool IsSet(uint16_t kind, uint16_t bits) {
    return (kind & bits) != 0;
}

void SetAllKept(CByteArray& flags, int count) {
    flags.SetSize(count);
    std::fill_n(flags.GetData(), count, BYTE(1));
}

// The cosine of the angle between a and b; 0 when either has no length, so
// that such a pair never counts as running the same way.
double DirectionCosine(const CFloatVect& a, const CFloatVect& b) {
    const double lengths = a.GetLength() * b.GetLength();
    return lengths > 0.0 ? a.Dot(b) / lengths : 0.0;
}

// Makes the segment leaving p straight or curved.
void SetSegmentKind(CSFloatVect& p, bool straight) {
    if (straight) {
        p.kind = uint16_t((p.kind & ~PointKind::Curved) | PointKind::Straight);
    } else {
        p.kind = uint16_t((p.kind & ~PointKind::Straight) | PointKind::Curved);
    }
}

// Removes every point i for which kept(i) is false; the same list as removing
// them one by one from the highest index down.
template <class Kept>
void RemoveUnkeptPoints(CSFloatVectArray& points, Kept kept) {
    const int count = points.GetSize();
    int to = 0;
    for (int from = 0; from < count; ++from) {
        if (kept(from)) {
            if (to != from) {
                points.SetAt(to, points.GetAt(from));
            }
            ++to;
        }
    }
    points.SetSize(to);
}

// Marks a point rewritten by a loop cut as the corner at the crossing.
void MarkCutCorner(CSFloatVect& p) {
    p.kind = uint16_t((p.kind | PointKind::Corner) & ~kLoopFlags);
}

}  // namespace

CFloatRect GetContourBoundingRect(const CSFloatVectArray& points, int closed) {
    if (points.GetSize() > 2) {
        CSpline curve;
        if (curve.Create(points, closed != 0 ? CSpline::OptionClosed : 0, -1, -1)) {
            return curve.GetFloatBoundingRect(0, -1);
        }
    }
    return points.GetBoundingRect();
}

void SetPointKinds(CSFloatVectArray& points, WORD bits, WORD mask) {
    const int n = points.GetSize();
    for (int i = 0; i < n; ++i) {
        CSFloatVect& p = points.ElementAt(i);
        p.kind = WORD(bits | (p.kind & ~mask));
    }
}

bool CombineKeepFlags(CByteArray* overall, const CByteArray* pass) {
    if (overall == nullptr) {
        return false;
    }
    const INT_PTR size = overall->GetSize();
    const INT_PTR survivors =
        std::count_if(overall->GetData(), overall->GetData() + size, [](BYTE b) { return b != 0; });
    if (pass == nullptr || pass->GetSize() != survivors) {
        overall->RemoveAll();
        return false;
    }
    INT_PTR j = 0;
    for (INT_PTR i = 0; i < size; ++i) {
        BYTE& flag = overall->ElementAt(i);
        if (flag != 0) {
            if (pass->GetAt(j) == 0) {
                flag = 0;
            }
            ++j;
        }
    }
    return true;
}

bool MarkSharpCorners(CSFloatVectArray& points, CByteArray* keepFlags) {
    if (points.GetSize() < 2) {
        return false;
    }
    const bool removed = points.RemoveNearPoints(kCornerNearDistance, keepFlags);
    const int count = points.GetSize();
    for (int i = 1; i + 1 < count; ++i) {
        const CSFloatVect before = points.GetAt(i - 1);
        const CSFloatVect here = points.GetAt(i);
        if (!IsSet(here.kind, PointKind::Straight) || !IsSet(before.kind, PointKind::Straight)) {
            continue;
        }
        const CFloatVect in = here - before;
        const CFloatVect out = points.GetAt(i + 1) - here;
        const double inLength = in.GetLength();
        const double outLength = out.GetLength();
        if (inLength > kMinDirectionLength && outLength > kMinDirectionLength &&
            in.Dot(out) / (inLength * outLength) < kSharpCornerCosine) {
            points.ElementAt(i).kind |= PointKind::Corner;
        }
    }
    return removed;
}

bool RemoveCollinearPoints(CSFloatVectArray& points, CByteArray* keepFlags) {
    const int count = points.GetSize();
    std::vector<BYTE> keep(size_t(std::max(count, 0)), 1);
    if (keepFlags != nullptr) {
        keepFlags->RemoveAll();
    }
    if (count < 2) {
        return false;
    }

    bool removed = false;
    bool newRun = true;
    CFloatVect reference;
    for (int b = 0; b + 1 < count; ++b) {
        const CSFloatVect p = points.GetAt(b);
        if (!IsSet(p.kind, PointKind::Straight)) {
            newRun = true;
            continue;
        }
        const CFloatVect d = points.GetAt(b + 1) - p;
        if (newRun) {
            reference = d;
            newRun = false;
        } else if (IsSet(p.kind, PointKind::Corner)) {
            reference = d;
        } else if (DirectionCosine(reference, d) > kCollinearCosine && !p.HasStartEndMark()) {
            // The reference stays, so that a slow bend cannot creep away from
            // the last kept direction point by point.
            keep[size_t(b)] = 0;
            removed = true;
        } else {
            reference = d;
        }
    }

    if (removed) {
        RemoveUnkeptPoints(points, [&keep](int i) { return keep[size_t(i)] != 0; });
    }
    if (keepFlags != nullptr) {
        keepFlags->SetSize(count);
        std::copy(keep.begin(), keep.end(), keepFlags->GetData());
    }
    return removed;
}

bool HasLongStraightSegment(const CSFloatVectArray& points, int from, int to, double minLength) {
    from = std::max(from, 0);
    to = std::min(to, points.GetSize() - 1);
    const double limit = minLength * minLength;
    for (int r = from; r < to; ++r) {
        const CSFloatVect a = points.GetAt(r);
        if (!IsSet(a.kind, PointKind::Straight)) {
            continue;
        }
        const CSFloatVect b = points.GetAt(r + 1);
        const double dx = double(b.x) - double(a.x);
        const double dy = double(b.y) - double(a.y);
        if (dx * dx + dy * dy > limit) {
            return true;
        }
    }
    return false;
}

namespace {

// Whether the ray from p through q (q != p) meets curve an odd number of
// times. A ray without direction counts no hits.
bool RayHitsOdd(const CSFloatVect& p, const CSFloatVect& q, const CSpline& curve) {
    CXSplineLineArray hits;
    const int count = curve.IntersectLine(CFloatLine(p, q), kRayMode, hits, -1, -1);
    return count > 0 && IsOdd(count);
}

bool CurvesCross(const CSpline& a, const CSpline& b) {
    CXPointArray crossings;
    a.Intersect(b, crossings, 0, 0, -1, -1, kNestingTolerance);
    return crossings.GetSize() > 0;
}

// The refinement of one run d..e of ReducePointsBetweenCorners: levels of
// samples at halving spacing, each measured against the curve through the
// points kept before the level.
class CCornerRunReducer {
public:
    CCornerRunReducer(const CSFloatVectArray& points, std::vector<int>& place, double maxDeviation,
                      double minStraightLength)
        : m_points(points),
          m_place(place),
          m_maxDeviation(maxDeviation),
          m_minStraightLength(minStraightLength) {}

    void Reduce(int d, int e) {
        m_d = d;
        m_e = e;
        m_place[size_t(d)] = 0;
        m_place[size_t(e)] = 0;
        const long long n = e - d;
        bool exhaustiveDone = false;
        for (long long k = 2;; k *= 2) {
            BuildLevelCurve();
            if (k > n && !exhaustiveDone) {
                // Every point of the run once; the level after it re-checks
                // them against the curve that now holds the points kept here.
                for (long long j = 1; j < n; ++j) {
                    TestSample(int(d + j));
                }
                exhaustiveDone = true;
                continue;
            }
            const float step = float(n) / float(k);
            for (long long j = 1; j < k; ++j) {
                TestSample(d + RoundToInt(double(float(j) * step)));
            }
            if (exhaustiveDone) {
                break;
            }
        }
    }

private:
    // The curve through the kept points of the run; the kept points learn
    // their index in it, and a kept point that stands for dropped points
    // gets the segment kind of the stretch it replaces.
    void BuildLevelCurve() {
        m_nodes.RemoveAll();
        int previous = -1;
        for (int i = m_d; i <= m_e; ++i) {
            if (m_place[size_t(i)] == kNotKept) {
                continue;
            }
            if (previous >= 0 && previous != i - 1) {
                SetSegmentKind(m_nodes.ElementAt(m_place[size_t(previous)]),
                               HasLongStraightSegment(m_points, previous, i, m_minStraightLength));
            }
            m_place[size_t(i)] = m_nodes.Add(m_points.GetAt(i));
            previous = i;
        }
        m_curve.Create(m_nodes, 0, -1, -1);
    }

    // Keeps point o when the level's curve between its kept neighbours misses
    // it by more than the allowed deviation.
    void TestSample(int o) {
        if (o <= m_d || o >= m_e || m_place[size_t(o)] != kNotKept) {
            return;
        }
        // Neighbours are points of the level's curve: only those have segments.
        int before = o - 1;
        while (before > m_d && m_place[size_t(before)] < 0) {
            --before;
        }
        int after = o + 1;
        while (after < m_e && m_place[size_t(after)] < 0) {
            ++after;
        }
        const int first = m_place[size_t(before)];
        const int last = m_place[size_t(after)] - 1;
        int16_t segment = int16_t(first);
        double t = 0.0;
        const double distance = m_curve.RefineNearestPos(&segment, &t, m_points.GetAt(o), first,
                                                         last, kDeviationPrecision);
        if (distance > m_maxDeviation) {
            m_place[size_t(o)] = kKeptThisLevel;
        }
    }

    const CSFloatVectArray& m_points;
    std::vector<int>& m_place;
    const double m_maxDeviation;
    const double m_minStraightLength;
    int m_d = 0;
    int m_e = 0;
    CSFloatVectArray m_nodes;
    CSpline m_curve;
};

// Whether a node of the loop start+1 ... end (over the end of the list when
// start > end) carries a start or end mark.
bool LoopHasMark(const CSFloatVectArray& points, int start, int end) {
    const int count = points.GetSize();
    if (start < end) {
        for (int i = start + 1; i <= end; ++i) {
            if (points.HasStartEndMark(i)) {
                return true;
            }
        }
        return false;
    }
    for (int i = start + 1; i < count; ++i) {
        if (points.HasStartEndMark(i)) {
            return true;
        }
    }
    for (int i = 0; i <= end; ++i) {
        if (points.HasStartEndMark(i)) {
            return true;
        }
    }
    return false;
}

// Cuts the loop start+1 ... end-1 out and puts node end on the crossing.
void CutInnerLoop(CSFloatVectArray& points, int start, int end, const CFloatVect& crossing,
                  CByteArray& pass) {
    std::fill(pass.GetData() + start + 1, pass.GetData() + end, BYTE(0));
    points.RemoveAt(start + 1, end - start - 1);
    CSFloatVect& node = points.ElementAt(start + 1);
    node.AssignVect(crossing);
    MarkCutCorner(node);
}

// Cuts a loop that runs over the end of the list: keeps end ... start+1, puts
// the old node end (now the first) on the crossing and closes the list onto
// it with the old node start+1.
void CutLoopOverSeam(CSFloatVectArray& points, int start, int end, const CFloatVect& crossing,
                     CByteArray& pass) {
    const int count = points.GetSize();
    if (start + 2 < count) {
        std::fill(pass.GetData() + start + 2, pass.GetData() + count, BYTE(0));
        points.RemoveFrom(start + 2);
    }
    if (end > 0) {
        std::fill(pass.GetData(), pass.GetData() + end, BYTE(0));
        points.RemoveAt(0, end);
    }
    CSFloatVect first = points.GetAt(0);
    first.AssignVect(crossing);
    MarkCutCorner(first);
    CSFloatVect last = points.GetLast();
    if (!last.HasStartEndMark()) {
        last = first;
    } else if (!first.HasStartEndMark()) {
        first.AssignVect(last);
    }
    last.kind =
        uint16_t((last.kind & ~PointKind::SegmentBits) | (first.kind & PointKind::SegmentBits));
    MarkCutCorner(last);
    points.SetAt(0, first);
    points.SetAt(points.GetSize() - 1, last);
}

}  // namespace

int GetContourNesting(const CSFloatVectArray& a, const CSFloatVectArray& b) {
    if (a.GetSize() < 2 || b.GetSize() < 2) {
        return 0;
    }
    CSpline curveA;
    CSpline curveB;
    if (!curveA.Create(a, CSpline::OptionClosed, -1, -1) ||
        !curveB.Create(b, CSpline::OptionClosed, -1, -1)) {
        return 0;
    }
    if (RayHitsOdd(a.GetAt(0), a.GetAt(1), curveB)) {
        // Inside by the ray; a crossing makes it undecided, and the other
        // direction is not tried.
        return CurvesCross(curveB, curveA) ? 0 : -1;
    }
    if (RayHitsOdd(b.GetAt(0), b.GetAt(1), curveA) && !CurvesCross(curveB, curveA)) {
        return 1;
    }
    return 0;
}

bool SimplifyContour(CSFloatVectArray& points, double minDistance, double maxDeviation,
                     double minStraightLength, double loopTolerance, CByteArray* keepFlags) {
    if (keepFlags != nullptr) {
        SetAllKept(*keepFlags, points.GetSize());
    }
    bool changed = false;
    CByteArray pass;
    auto fold = [&](bool passChanged) {
        if (passChanged) {
            changed = true;
            CombineKeepFlags(keepFlags, &pass);
        }
    };
    fold(MarkSharpCorners(points, &pass));
    fold(points.RemoveNearPoints(minDistance, &pass));
    fold(MarkSharpCorners(points, &pass));
    fold(RemoveCollinearPoints(points, &pass));
    fold(ReducePointsBetweenCorners(points, maxDeviation, minStraightLength, &pass));
    if (loopTolerance > 0.0) {
        bool loopsCut = false;
        RemoveContourLoops(points, loopTolerance, &loopsCut, &pass);
        fold(loopsCut);
    }
    return changed;
}

bool ReducePointsBetweenCorners(CSFloatVectArray& points, double maxDeviation,
                                double minStraightLength, CByteArray* keepFlags) {
    if (keepFlags != nullptr) {
        keepFlags->RemoveAll();
    }
    const int count = points.GetSize();
    if (count < 2) {
        return false;
    }
    const int last = count - 1;
    // kNotKept, kKeptThisLevel, or the index in the current level's curve.
    std::vector<int> place(size_t(count), kNotKept);
    for (int i = 0; i < count; ++i) {
        if (points.HasStartEndMark(i)) {
            place[size_t(i)] = 0;
        }
    }

    CCornerRunReducer reducer(points, place, maxDeviation, minStraightLength);
    for (int d = 0; d < last;) {
        int e = d + 1;
        while (e < last && !IsSet(points.GetAt(e).kind, PointKind::Corner)) {
            ++e;
        }
        reducer.Reduce(d, e);
        d = e;
    }

    // Walking down, the stretch behind a kept point still has its original
    // kinds when that point's segment kind is decided.
    bool changed = false;
    int next = -1;
    for (int i = last; i >= 0; --i) {
        if (place[size_t(i)] == kNotKept) {
            continue;
        }
        if (i != last && next >= 0 && next != i + 1) {
            SetSegmentKind(points.ElementAt(i),
                           HasLongStraightSegment(points, i, next, minStraightLength));
            changed = true;
        }
        next = i;
    }

    if (std::find(place.begin(), place.end(), kNotKept) != place.end()) {
        RemoveUnkeptPoints(points, [&place](int i) { return place[size_t(i)] != kNotKept; });
        changed = true;
    }
    if (keepFlags != nullptr) {
        keepFlags->SetSize(count);
        for (int i = 0; i < count; ++i) {
            keepFlags->SetAt(i, place[size_t(i)] != kNotKept ? 1 : 0);
        }
    }
    return changed;
}

bool RemoveContourLoops(CSFloatVectArray& points, double tolerance, bool* changed,
                        CByteArray* keepFlags) {
    if (changed != nullptr) {
        *changed = false;
    }
    if (keepFlags != nullptr) {
        keepFlags->RemoveAll();
    }
    const int count = points.GetSize();
    if (count < 2) {
        return true;
    }

    CSpline curve;
    curve.Create(points, 0, -1, -1);
    CByteArray overall;
    SetAllKept(overall, count);
    CByteArray pass;
    CXPointArray crossings;
    // Every cut but one that moves a single node removes a node; the bound is
    // far above what a list of this size can need, and only ends a search that
    // keeps finding the same crossing.
    const int maxCuts = 2 * count + 16;
    bool result = true;
    for (int cuts = 0; curve.FindSelfIntersections(tolerance, crossings); ++cuts) {
        if (cuts >= maxCuts) {
            result = false;
            break;
        }
        CSplinePos p1 = crossings.GetAt(0).GetPos1();
        CSplinePos p2 = crossings.GetAt(0).GetPos2();
        if (p2 < p1) {
            std::swap(p1, p2);
        }
        if (p1.segment == p2.segment) {
            // Not a loop over nodes: nothing to cut.
            result = false;
            break;
        }
        const CFloatVect crossing = curve.GetPoint(p1.t, p1.segment);
        const double forward = curve.GetLengthBetween(p1.segment, p2.segment, p1.t, p2.t, 1);
        const double backward = curve.GetLengthBetween(p2.segment, p1.segment, p2.t, p1.t, 1);
        int start = p1.segment;
        int end = p2.segment;
        double shorter = forward;
        double longer = backward;
        if (!(forward < backward)) {
            std::swap(start, end);
            std::swap(shorter, longer);
        }
        if (longer * kSmallLoopRatio < shorter || LoopHasMark(points, start, end)) {
            result = false;
            break;
        }

        SetAllKept(pass, points.GetSize());
        if (start < end) {
            CutInnerLoop(points, start, end, crossing, pass);
        } else {
            CutLoopOverSeam(points, start, end, crossing, pass);
        }
        if (changed != nullptr) {
            *changed = true;
        }
        curve.Create(points, 0, -1, -1);
        CombineKeepFlags(&overall, &pass);
    }
    if (keepFlags != nullptr) {
        keepFlags->Copy(overall);
    }
    return result;
}
