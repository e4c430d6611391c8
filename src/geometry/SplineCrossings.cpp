// Crossings of two curves, and whether one curve lies inside a closed one.
//
// The crossing search marches along curve A; for every position it scans
// curve B for the nearest point. Where the two come within the tolerance
// there is a contact, which is then examined by three walks: back along A to
// see from which side of B it came, to the best crossing point, and forward
// along A to see on which side of B it leaves. Only a change of side is a
// crossing; touches are dropped.
//
// A scan of B ends as soon as no segment left ahead of it (nor, on a straight
// segment, the rest of that segment) can come nearer than the smallest
// distance already met (nor within the tolerance): what it would still
// measure could change neither its minimum nor find a contact, so the scan
// returns what walking on to B's end would have returned.

#include "geometry/SplineCrossingSearch.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/SegmentReach.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"

namespace {

// Marching steps are this fraction of the distance just measured: a point
// nearer than that cannot be stepped over.
constexpr double kMarchFactor = 0.6;
// The smallest distance of a scan starts here.
constexpr double kFarDistance = 1000000.0;
// A range of A whose ends are nearer than this is walked over its seam.
constexpr double kClosedRangeGap = 0.5;
// Positions on B are refined to this convergence unless a contact asks for
// its own tolerance.
constexpr double kRefineConvergence = 1.0;
// A contact this near is a crossing point as it stands.
constexpr double kCrossingAccuracy = 0.1;
// The least step forward that decides whether A leaves B at A's start.
constexpr double kMinStartProbe = 0.01;
// Bounds of the secant step along A and its step when the distance stays.
constexpr double kMaxSecantStep = 10.0;
constexpr double kFlatSecantStep = 0.1;
// The secant search ends by itself (it moves forward, then only backward, in
// steps that cannot stay below this for long); the bound on its steps is a
// guard against rounding, far above what a range of A can need.
constexpr double kSecantGuardStep = 0.01;
constexpr int kSecantGuardExtra = 1000;

// The inside test: other must be closed within this, the two curves must not
// cross within this tolerance, and this many samples vote.
constexpr double kInsideClosedTolerance = 0.1;
constexpr double kInsideCrossingTolerance = 0.2;
constexpr int kInsideSamples = 10;
constexpr double kInsideSampleShare = 0.1;
// IntersectLine mode: hits on the ray from the line's start.
constexpr int kRayMode = 2;

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return (a - b).GetLength();
}

// A marching step for the distance d: never below the tolerance's, so that
// the march always advances (also for a distance that is not a number).
double MarchStep(double d, double tolerance) {
    return kMarchFactor * (d > tolerance ? d : tolerance);
}

// One run of Intersect: A = this curve over firstA..lastA, B = other over
// firstB..lastB. Positions of A move by plain t arithmetic; positions of B
// come from its nearest-point refinement. lengthsA and lengthsB are the
// segment lengths of the two curves (neither an arc), read directly in the
// scans, which step over every segment of B for every position of A; reachB
// indexes B's segments (at least firstB..lastB).
class CCrossingSearch {
public:
    CCrossingSearch(const CSpline& a, const CSpline& b, const double* lengthsA,
                    const double* lengthsB, const CSegmentReach& reachB, int firstA, int lastA,
                    int firstB, int lastB, double tolerance, CXPointArray& out)
        : m_a(a),
          m_b(b),
          m_lengthsA(lengthsA),
          m_lengthsB(lengthsB),
          m_reachB(reachB),
          m_firstA(firstA),
          m_lastA(lastA),
          m_firstB(firstB),
          m_lastB(lastB),
          m_tolerance(tolerance),
          m_bSelf(&a == &b),
          m_out(out) {
        const CFloatVect start = a.GetPoint(0.0, firstA);
        const CFloatVect end = a.GetPoint(a.GetSegmentLength(lastA), lastA);
        m_bClosedA = Distance(start, end) < kClosedRangeGap;
        double rangeLength = 0.0;
        for (int k = firstA; k <= lastA; ++k) {
            rangeLength += a.GetSegmentLength(k);
        }
        m_nSecantGuard = kSecantGuardExtra + int(std::min(rangeLength / kSecantGuardStep, 1e8));
    }

    void Run();

private:
    // The state of one contact while its three walks run.
    struct Contact {
        CSplinePos p;  // where the scan found it on A
        CSplinePos q;  // the current position on B
        double smallest = kFarDistance;
        bool noCrossing = false;
        bool entryOverSeam = false;
        bool exitPassedEnd = false;
        bool exitApart = false;  // the exit walk ended a tolerance away from B
        CSplinePos crossingA;
        CSplinePos crossingB;
        CSplinePos exitA;
    };

    // Scans B for the point nearest to pa; true on a contact within the
    // tolerance, with its position on B in q. m is the smallest distance met.
    bool ScanB(const CFloatVect& pa, CSplinePos& q, double& m, double& found) const {
        return m_reachB.HasStraight() ? ScanBAlong<true>(pa, q, m, found)
                                      : ScanBAlong<false>(pa, q, m, found);
    }
    // ScanB, with the stop on a straight segment where B has one (kept out
    // of the scan of a curved B, the hot loop of the search).
    template <bool kStraight>
    bool ScanBAlong(const CFloatVect& pa, CSplinePos& q, double& m, double& found) const;
    // The three walks of a contact and its record.
    void HandleContact(Contact& c);
    // Side of B at q on which A's point at a lies: 1 left of B's direction.
    int Side(const CSplinePos& a, const CSplinePos& q) const;
    void WalkEntry(Contact& c, CSplinePos& a);
    void FindCrossingPoint(Contact& c);
    void WalkExit(Contact& c);

    // Segments stay within firstA..lastA (A) and firstB..lastB (B).
    double Length(int segment) const { return m_lengthsA[segment]; }
    CFloatVect PointA(const CSplinePos& a) const { return m_a.GetPoint(a.t, a.segment); }
    // Refines q towards the point of A at a.
    double Refine(CSplinePos& q, const CSplinePos& a,
                  double convergence = kRefineConvergence) const {
        return RefineTowards(q, PointA(a), convergence);
    }
    double RefineTowards(CSplinePos& q, const CFloatVect& point, double convergence) const {
        int16_t segment = q.segment;
        double t = q.t;
        const double d = m_b.RefineNearestPos(&segment, &t, point, m_firstB, m_lastB, convergence);
        q = CSplinePos(t, segment);
        return d;
    }

    const CSpline& m_a;
    const CSpline& m_b;
    const double* const m_lengthsA;
    const double* const m_lengthsB;
    const CSegmentReach& m_reachB;
    const int m_firstA;
    const int m_lastA;
    const int m_firstB;
    const int m_lastB;
    const double m_tolerance;
    const bool m_bSelf;
    bool m_bClosedA = false;
    int m_nSecantGuard = 0;
    // Where the previous contact's exit walk ended a tolerance away from B;
    // the next contact's entry walk does not go back behind it.
    bool m_bHaveExit = false;
    CSplinePos m_previousExit;
    CXPointArray& m_out;
};

void CCrossingSearch::Run() {
    CSplinePos a(0.0, m_firstA);
    bool lastContactNoCrossing = false;
    bool atEnd = false;
    for (;;) {
        CSplinePos q;
        double m = kFarDistance;
        double found = kFarDistance;
        // a lies inside its segment here: the march and the exit walk bring
        // it back into one whenever it steps past a segment's end.
        if (ScanB(m_a.GetPointInSegment(a.t, a.segment), q, m, found)) {
            Contact c;
            c.p = a;
            c.q = q;
            c.smallest = std::min(m, found);
            HandleContact(c);
            lastContactNoCrossing = c.noCrossing;
            if (c.exitPassedEnd || atEnd) {
                return;
            }
            a = c.exitA;
            m_bHaveExit = c.exitApart;
            m_previousExit = a;
            continue;
        }
        if (atEnd) {
            return;
        }
        // Distances below the tolerance are contacts, so the step is at least
        // this large whenever the scan works as intended.
        a.t += MarchStep(m, m_tolerance);
        if (a.t > Length(a.segment)) {
            if (a.segment < m_lastA) {
                a = CSplinePos(0.0, a.segment + 1);
            } else {
                if (lastContactNoCrossing) {
                    return;
                }
                a = CSplinePos(Length(m_lastA), m_lastA);
                atEnd = true;
            }
        }
    }
}

template <bool kStraight>
bool CCrossingSearch::ScanBAlong(const CFloatVect& pa, CSplinePos& q, double& m,
                                 double& found) const {
    CSplinePos b(0.0, m_firstB);
    CSplinePos nearest = b;
    bool previousWasNearest = false;
    m = kFarDistance;
    // Segments up to this one may hold a point within reach (assumed of the
    // first, before anything is measured); the reach of the rest is asked
    // again once the scan has passed it.
    int reachable = m_firstB;
    // The end point of a straight segment the scan is on, as evaluated.
    int endSegment = -1;
    CFloatVect end;
    for (;;) {
        if (!previousWasNearest && b.segment > reachable) {
            // Only a distance below the minimum or the tolerance changes the
            // outcome (a rise after a new minimum is refined first).
            reachable = m_reachB.ReachableUpTo(pa, std::max(m, m_tolerance), b.segment, m_lastB);
            if (reachable < 0) {
                return false;
            }
        }
        // b stays inside its segment (0 <= t <= length; the loop below steps
        // it over every segment it passes), so the point needs no resolving.
        const CFloatVect here = m_b.GetPointInSegment(b.t, b.segment);
        const double d = Distance(pa, here);
        if (kStraight && !previousWasNearest && m_reachB.IsStraight(b.segment) &&
            d > std::max(m, m_tolerance) && reachable <= m_reachB.GroupEndOf(b.segment)) {
            // On a long straight segment the scan may stay in one group of
            // the index for many steps after its nearest point: it ends here
            // too once the rest of the segment, and all that follows it, lies
            // out of reach, for the same reason as the index's own stop (no
            // minimum is waiting to be refined). Asked only where the index
            // told of no reachable group beyond this segment's, or was not
            // asked yet.
            if (endSegment != b.segment) {
                endSegment = b.segment;
                end = m_b.GetPointInSegment(m_lengthsB[b.segment], b.segment);
            }
            if (m_reachB.IsStraightRestOutOfReach(pa, std::max(m, m_tolerance), b.segment, here,
                                                  end, m_lastB)) {
                return false;
            }
        }
        if (previousWasNearest && d > m) {
            // A minimum was passed: refine it, but do not let the refinement
            // slide back to a part of B that lies further behind.
            CSplinePos r = nearest;
            const double dr = RefineTowards(r, pa, m_tolerance);
            if (dr < m && m_b.GetDistanceBetweenPos(r, nearest, 1) < m) {
                m = dr;
                nearest = r;
                if (dr < m_tolerance) {
                    q = r;
                    found = dr;
                    return true;
                }
            }
        }
        if (d < m_tolerance) {
            CSplinePos r = b;
            const double dr = RefineTowards(r, pa, kRefineConvergence);
            if (dr < m_tolerance) {
                q = r;
                found = dr;
                return true;
            }
        }
        previousWasNearest = false;
        if (d < m) {
            m = d;
            nearest = b;
            previousWasNearest = true;
        }
        b.t += MarchStep(d, m_tolerance);
        // A far step passes many segments: this loop is the hot spot of the
        // search, so it keeps the segment in a register.
        int segment = b.segment;
        double t = b.t;
        while (t > m_lengthsB[segment]) {
            if (segment >= m_lastB) {
                const CSplinePos end(m_lengthsB[m_lastB], m_lastB);
                const double de = Distance(pa, m_b.GetPointAtPos(end));
                if (de <= m_tolerance) {
                    q = end;
                    found = de;
                    return true;
                }
                m = std::min(m, de);
                return false;
            }
            t -= m_lengthsB[segment];
            ++segment;
        }
        b.t = t;
        b.segment = int16_t(segment);
    }
}

int CCrossingSearch::Side(const CSplinePos& a, const CSplinePos& q) const {
    const CFloatVect tangent = m_b.GetTangentAtPos(q);
    const CFloatVect normal(-tangent.y, tangent.x);
    return normal.Dot(m_b.GetPointAtPos(q) - PointA(a)) > 0.0 ? 1 : 0;
}

void CCrossingSearch::HandleContact(Contact& c) {
    CSplinePos a = c.p;
    WalkEntry(c, a);
    const int entrySide = Side(a, c.q);
    FindCrossingPoint(c);
    WalkExit(c);
    const int exitSide = Side(c.exitA, c.q);
    if (!c.noCrossing && entrySide != exitSide) {
        m_out.Add(CXPoint(c.crossingA.segment, c.crossingA.t, c.crossingB.segment, c.crossingB.t));
    }
}

// Back along A until it is the tolerance away from B. Walking into the start
// of the range means the contact began there: not a crossing, unless a closed
// range lets the walk continue over its seam once.
void CCrossingSearch::WalkEntry(Contact& c, CSplinePos& a) {
    if (c.p.t == 0.0 && c.p.segment == m_firstA) {
        const double d0 = Refine(c.q, a);
        a.t += d0 > kMinStartProbe ? d0 : kMinStartProbe;
        const double d1 = Refine(c.q, a);
        if (d1 > d0) {
            // The curves only move apart from A's start.
            c.noCrossing = true;
            return;
        }
    }
    for (;;) {
        a.t -= m_tolerance;
        if (a.t < 0.0) {
            if (a.segment > m_firstA) {
                a.segment = int16_t(a.segment - 1);
                a.t = Length(a.segment);
            } else if (m_bClosedA && m_firstA == 0 && !c.entryOverSeam) {
                c.entryOverSeam = true;
                a = CSplinePos(Length(m_lastA), m_lastA);
            } else if (c.entryOverSeam) {
                a.t = 0.0;
                Refine(c.q, a);
                return;
            } else {
                a.t = 0.0;
                c.noCrossing = true;
                return;
            }
        }
        if (m_bSelf && a.segment == c.q.segment) {
            c.noCrossing = true;
            return;
        }
        // The stretch behind the previous contact's exit was seen by that
        // contact. The scan resumes there and may measure the distance a
        // little below the tolerance where the exit walk measured it a little
        // above; walking on back would report that crossing a second time.
        // (This bound leaves every other contact as it is: its walk back ends
        // a tolerance away from B, which the previous exit already is.)
        if (m_bHaveExit && !c.entryOverSeam && a < m_previousExit) {
            a = m_previousExit;
            Refine(c.q, a);
            return;
        }
        if (Refine(c.q, a) >= m_tolerance) {
            return;
        }
    }
}

// A secant search along A for the point where the distance to B vanishes;
// the contact's position is kept where it is already near enough.
void CCrossingSearch::FindCrossingPoint(Contact& c) {
    CSplinePos a = c.p;
    double d = Refine(c.q, a);
    c.smallest = std::min(c.smallest, d);
    c.crossingA = a;
    c.crossingB = c.q;
    if (c.noCrossing || d <= kCrossingAccuracy) {
        return;
    }
    CSplinePos bestA = a;
    CSplinePos bestB = c.q;
    double best = d;
    double s = d;
    double previousStep = 0.0;
    bool havePreviousStep = false;
    bool steppedBack = false;
    auto endOnBest = [&] {
        c.crossingA = bestA;
        c.crossingB = bestB;
    };
    for (int guard = 0; guard < m_nSecantGuard; ++guard) {
        const double dPrevious = d;
        bool rangeEnd = false;
        a.t += kMarchFactor * s;
        if (s > 0.0 && a.t > Length(a.segment)) {
            if (a.segment < m_lastA) {
                a = CSplinePos(0.0, a.segment + 1);
                s = dPrevious - Refine(c.q, a);
            } else {
                a.t = Length(m_lastA);
                rangeEnd = true;
            }
        } else if (s < 0.0 && a.t < 0.0) {
            if (a.segment > m_firstA) {
                a.segment = int16_t(a.segment - 1);
                a.t = Length(a.segment);
            } else {
                a.t = 0.0;
                c.noCrossing = true;
            }
        }
        d = Refine(c.q, a);
        if (d < best) {
            best = d;
            bestA = a;
            bestB = c.q;
            c.smallest = std::min(c.smallest, d);
        }
        if (rangeEnd) {
            // The end of the range decides by its own distance. After the entry
            // walk went over the seam, a contact there is the one at the start.
            if (d <= m_tolerance && (c.entryOverSeam || d > kCrossingAccuracy)) {
                c.noCrossing = true;
            } else if (d <= kCrossingAccuracy) {
                c.crossingA = a;
                c.crossingB = c.q;
            } else {
                endOnBest();
            }
            return;
        }
        if (d > m_tolerance || (havePreviousStep && std::fabs(s) > previousStep)) {
            endOnBest();
            return;
        }
        if (d < kCrossingAccuracy) {
            c.crossingA = a;
            c.crossingB = c.q;
            return;
        }
        if (d == dPrevious) {
            s = steppedBack ? -kFlatSecantStep : kFlatSecantStep;
        } else {
            s = s * d / (dPrevious - d);
        }
        if (!std::isfinite(s)) {
            endOnBest();
            return;
        }
        previousStep = std::fabs(s);
        havePreviousStep = true;
        if (s > kMaxSecantStep) {
            s = kMaxSecantStep;
        }
        if (s < 0.0) {
            s = std::max(s, -kMaxSecantStep) / 2.0;
            steppedBack = true;
        } else if (steppedBack) {
            endOnBest();
            return;
        }
        if (c.noCrossing) {
            return;
        }
    }
    endOnBest();
}

// Forward along A from the contact until it is the tolerance away from B; a
// closed range may be followed once over its seam.
void CCrossingSearch::WalkExit(Contact& c) {
    CSplinePos a = c.p;
    double previous = Refine(c.q, a);
    for (;;) {
        a.t += m_tolerance;
        double d;
        if (a.t > Length(a.segment) && a.segment < m_lastA) {
            a = CSplinePos(0.0, a.segment + 1);
            d = Refine(c.q, a);
        } else if (a.t > Length(a.segment)) {
            const double excess = a.t - Length(m_lastA);
            a = CSplinePos(Length(m_lastA), m_lastA);
            if (c.exitPassedEnd) {
                break;
            }
            c.exitPassedEnd = true;
            if (c.smallest > kCrossingAccuracy) {
                // The curves never really met: a near touch at the range end.
                c.noCrossing = true;
                break;
            }
            const double dEnd = Refine(c.q, a);
            if (dEnd > m_tolerance || !m_bClosedA) {
                break;
            }
            if (c.entryOverSeam) {
                c.noCrossing = true;
                break;
            }
            a = CSplinePos(std::min(excess, Length(m_firstA)), m_firstA);
            d = Refine(c.q, a);
            if (d < dEnd) {
                c.noCrossing = true;
                break;
            }
        } else {
            d = Refine(c.q, a);
        }
        if (d >= m_tolerance) {
            c.exitApart = true;
            break;
        }
        if (c.noCrossing && d < previous) {
            break;
        }
        previous = d;
    }
    c.exitA = a;
}

// True when the control hulls of A's and B's ranges lie farther apart than
// the tolerance (with room to spare) along x or along y.
bool HullsApart(const CSpline& a, int firstA, int lastA, const CSpline& b, int firstB, int lastB,
                double tolerance) {
    const double gap = tolerance + CSpline::CrossingHullGapSlack;
    for (const CFloatVect axis : {CFloatVect(1.0, 0.0), CFloatVect(0.0, 1.0)}) {
        double lowA = 0.0;
        double highA = 0.0;
        double lowB = 0.0;
        double highB = 0.0;
        if (!a.GetHullRange(axis, &lowA, &highA, firstA, lastA) ||
            !b.GetHullRange(axis, &lowB, &highB, firstB, lastB)) {
            return false;
        }
        if (lowB - highA > gap || lowA - highB > gap) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SearchCrossings(const CSpline& a, const CSpline& b, const double* lengthsA,
                     const double* lengthsB, const CSegmentReach& reachB, int firstA, int lastA,
                     int firstB, int lastB, double tolerance, CXPointArray& out) {
    CCrossingSearch(a, b, lengthsA, lengthsB, reachB, firstA, lastA, firstB, lastB, tolerance, out)
        .Run();
}

void CSpline::Intersect(const CSpline& other, CXPointArray& out, int firstA, int firstB, int lastA,
                        int lastB, double tolerance) const {
    const int countA = m_nSegments;
    const int countB = other.m_nSegments;
    if (IsArc() || other.IsArc() || countA == 0 || countB == 0) {
        return;
    }
    // Indices outside the curves are brought into them; a negative last is
    // the last segment.
    if (lastA < 0 || lastA >= countA) {
        lastA = countA - 1;
    }
    if (lastB < 0 || lastB >= countB) {
        lastB = countB - 1;
    }
    firstA = std::max(firstA, 0);
    firstB = std::max(firstB, 0);
    if (firstA > lastA || firstB > lastB) {
        return;
    }
    if (!(tolerance >= MinCrossingTolerance)) {
        tolerance = MinCrossingTolerance;
    }
    if (HullsApart(*this, firstA, lastA, other, firstB, lastB, tolerance)) {
        // No point of one comes within the tolerance of the other, so the
        // search could only march along A without a single contact.
        return;
    }
    const CSegmentReach reachB =
        MakeSegmentReach(other.m_pX.get(), other.m_pY.get(), other.m_pLengths.get(), firstB, lastB);
    SearchCrossings(*this, other, m_pLengths.get(), other.m_pLengths.get(), reachB, firstA, lastA,
                    firstB, lastB, tolerance, out);
}

bool CSpline::IsInside(const CSpline& other) const {
    if (!other.IsClosed(kInsideClosedTolerance)) {
        return false;
    }
    CXPointArray crossings;
    Intersect(other, crossings, 0, 0, -1, -1, kInsideCrossingTolerance);
    if (crossings.GetSize() > 0) {
        return false;
    }
    CXSplineLineArray hits;
    int inside = 0;
    for (int k = 0; k < kInsideSamples; ++k) {
        const double s = k * (kInsideSampleShare * GetLength());
        const CFloatVect p = GetPoint(s, -1);
        const CFloatVect tangent = GetTangent(s, -1);
        const CFloatVect normal(-tangent.y, tangent.x);
        hits.RemoveAll();
        other.IntersectLine(CFloatLine(p, p + normal), kRayMode, hits, 0, -1);
        if (hits.GetSize() % 2 == 1) {
            ++inside;
        }
    }
    return inside > kInsideSamples - inside;
}
