#include "plenmora/running/RunningPositions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "geometry/SFloatVect.h"
#include "geometry/Spline.h"
#include "geometry/SplineDistance.h"
#include "geometry/TypedArrays.h"
#include "platform/core/CrtRand.h"

namespace {

// A node kind bit that breaks a running line like a corner does.
constexpr uint16_t kBreakMark = 0x0010;
// Segments this short carry no direction worth comparing.
constexpr double kMinCornerSegmentLength = 0.0001;
// A turn sharper than 22.5 degrees between straight connections is a corner.
constexpr double kCornerAngle = 0.39269908169875;
// The walk along the curve advances by this much per probe.
constexpr double kWalkStep = 0.5;
// A stitch may leave the curve by at most 0.05 mm.
constexpr double kMaxDeviation = 0.5;
// Tries of pulling a stitch end back towards the curve.
constexpr int kMaxStraightenTries = 101;
// A stitch ending nearer than this to the previous position is dropped: it
// would only pierce the same hole again.
constexpr double kMinPositionGap = 1.5;
// Stitch lengths are whole design units; a step of 0 would never leave its
// start, so shorter requests are taken as one unit (0.1 mm).
constexpr double kMinStichLaenge = 1.0;
// Every step of the step list gains at least this much, so that the list of a
// piece is bounded by its length even where the pull-back could stall.
constexpr double kMinStepAdvance = 0.1;

int LastSegment(const CSpline& spline) {
    return spline.IsArc() ? 0 : int(spline.GetSegmentCount()) - 1;
}

bool HasSegments(const CSpline& spline) {
    return spline.IsArc() || spline.GetSegmentCount() > 0;
}

// The kind word of node i (0 .. segment count - 1): the node that starts
// segment i.
uint16_t NodeKind(const CSpline& spline, int node) {
    return spline.GetPointKind(0.0, node);
}

bool IsStraight(const CSpline& spline, int segment) {
    return (NodeKind(spline, segment) & PointKind::Straight) != 0;
}

bool IsCurved(const CSpline& spline, int segment) {
    return (NodeKind(spline, segment) & PointKind::Curved) != 0;
}

// Angle between two directions folded into [0, pi]; 0 when either is null.
double TurnAngle(const CFloatVect& a, const CFloatVect& b) {
    if ((a.x == 0.0f && a.y == 0.0f) || (b.x == 0.0f && b.y == 0.0f)) {
        return 0.0;
    }
    return std::atan2(std::fabs(a.Cross(b)), a.Dot(b));
}

// !(TurnAngle(a, b) <= kCornerAngle): a turn of NaN counts. Turns clearly
// below the corner angle by their tangent (relative 1e-9, far beyond the
// rounding of atan2) are told without the arc tangent; closer calls take it.
bool IsCornerTurn(const CFloatVect& a, const CFloatVect& b) {
    static const double tangent = std::tan(kCornerAngle);
    const double dot = a.Dot(b);
    if (dot > 0.0 && std::fabs(a.Cross(b)) < dot * tangent * (1.0 - 1e-9)) {
        return false;
    }
    return !(TurnAngle(a, b) <= kCornerAngle);
}

double Distance(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Squares of lengths this far apart (relative) order the lengths themselves
// whatever the rounding of the square and of std::hypot (both far below
// 1e-15); closer calls are decided on the exact Distance.
constexpr double kSquareBand = 1e-12;

// The chord from a to b as Distance gives it, compared through its square so
// that the walk takes std::hypot only for comparisons too close to call. The
// coordinates are floats, so the squares never leave the normal double range.
class Chord {
public:
    Chord() = default;
    Chord(const CFloatVect& a, const CFloatVect& b) : m_a(a), m_b(b) {
        const double dx = double(a.x) - b.x;
        const double dy = double(a.y) - b.y;
        m_square = dx * dx + dy * dy;
    }

    // A limit with the squares its comparisons are decided on, worked out
    // once for the many chords a walk compares with it.
    class Limit {
    public:
        explicit Limit(double limit)
            : m_limit(limit), m_banded(limit > 0.0 && std::isfinite(limit)) {
            if (m_banded) {
                const double square = limit * limit;
                m_low = square * (1.0 - kSquareBand);
                m_high = square * (1.0 + kSquareBand);
            }
        }

    private:
        friend class Chord;
        double m_limit;
        bool m_banded;
        double m_low = 0.0;
        double m_high = 0.0;
    };

    // Distance(a, b) < limit.
    bool IsBelow(const Limit& limit) const {
        if (limit.m_banded) {
            if (m_square < limit.m_low) {
                return true;
            }
            if (m_square > limit.m_high) {
                return false;
            }
        }
        return Length() < limit.m_limit;
    }

    // Distance(a, b) > limit.
    bool IsAbove(const Limit& limit) const {
        if (limit.m_banded) {
            if (m_square > limit.m_high) {
                return true;
            }
            if (m_square < limit.m_low) {
                return false;
            }
        }
        return Length() > limit.m_limit;
    }

    // Distance of this chord < Distance of other.
    bool IsShorterThan(const Chord& other) const {
        if (m_square < other.m_square * (1.0 - kSquareBand)) {
            return true;
        }
        if (m_square > other.m_square * (1.0 + kSquareBand)) {
            return false;
        }
        return Length() < other.Length();
    }

private:
    double Length() const { return Distance(m_a, m_b); }

    CFloatVect m_a;
    CFloatVect m_b;
    double m_square = 0.0;
};

// Probes nearer than this to a node of a straight segment are not skipped:
// the node may belong to the neighbouring segment.
constexpr double kStraightNodeMargin = 0.01;
// The float coordinates of curve points (and their evaluation in double) lie
// far within this much, relative to the coordinates' size, of the exact line.
constexpr double kStraightRounding = 1e-6;
// A chord bound must stay this far (relative) below the step it is told
// against, far beyond the band of the squares the walk compares.
constexpr double kStraightStepBand = 1e-9;

// What StraightProbeReach reads of one segment, kept for the stitches that
// follow along it: only the segment's own coefficients decide it.
struct RunningStraightSegment {
    int segment = -1;
    bool straight = false;
    double length = 0.0;
    CFloatVect node;
    double rawSpeed = 0.0;
};

const RunningStraightSegment& StraightSegmentFacts(const CSpline& spline, int segment,
                                                   RunningStraightSegment& kept) {
    if (kept.segment == segment) {
        return kept;
    }
    kept.segment = segment;
    kept.length = spline.GetSegmentLength(segment);
    kept.straight = spline.IsSegmentStraight(segment);
    if (kept.straight) {
        kept.node = spline.GetPoint(0.0, segment);
        const CFloatVect direction = spline.GetTangent(0.0, segment);
        kept.rawSpeed = std::hypot(double(direction.x), double(direction.y));
    }
    return kept;
}

// How far from current (in length, along the walk) the probes of the walk in
// half units cannot end it, when current lies inside a straight segment: the
// chord from current to a probe on that segment grows with the probe's
// distance and stays below that distance times the segment's speed (plus
// rounding), so until it reaches step the walk neither stops nor sees the
// curve turn back. 0 where no probe can be passed over so.
// The reach along the straight segment of facts for a walk with room
// (length along the segment) ahead: the probes' chords from current stay
// below the way along times the speed plus the roundings, and extra more,
// where current's point is off the segment's own line or start. 0 where
// no probe can be passed over so.
double StraightChordReach(const RunningStraightSegment& facts, double speedTimesAlong,
                          double offset, double room, double step) {
    const double rawSpeed = facts.rawSpeed;
    // The exact coefficient lies within a float's rounding of its stored form.
    const double speed = rawSpeed * (1.0 + kStraightRounding);
    const double magnitude = std::max(std::fabs(double(facts.node.x)), std::fabs(double(facts.node.y))) +
                             speed * facts.length + 1.0;
    double rounding = kStraightRounding * magnitude;
    if (offset > 0.0 || speedTimesAlong > 0.0) {
        rounding += offset * (1.0 + kStraightRounding) + speedTimesAlong * (1.0 + kStraightRounding);
    }
    // Each half unit must lengthen the chord by more than the rounding of
    // its two ends can take away.
    if (!(0.25 * rawSpeed > 4.0 * rounding) || !std::isfinite(magnitude) ||
        !std::isfinite(rounding)) {
        return 0.0;
    }
    const double chordReach = (step * (1.0 - kStraightStepBand) - rounding) / speed;
    return std::max(0.0, std::min(room, chordReach) * (1.0 - kStraightStepBand));
}

// current comes split as CSpline::SplitLength gives it (segment, t).
double StraightProbeReach(const CSpline& spline, int segment, double t, double step, int g,
                          RunningStraightSegment& kept) {
    const RunningStraightSegment& facts = StraightSegmentFacts(spline, segment, kept);
    const double length = facts.length;
    // Walking back from the segment's end node (where a length at a node
    // splits) the probes and current's point all lie on this segment.
    const bool inside = g == 1 ? t < length - kStraightNodeMargin : t <= length;
    if (!facts.straight || !(t > kStraightNodeMargin) || !inside) {
        return 0.0;
    }
    const double room = (g == 1 ? length - t : t) - kStraightNodeMargin;
    return StraightChordReach(facts, 0.0, 0.0, room, step);
}

// StraightProbeReach for a walk forwards from the end node of segment: the
// probes lie on the straight segment after it, and current's point p0 (the
// end of segment's cubic) lies within its measured distance from the next
// segment's start point. That distance and current's way past the next
// segment's start add to the chord's bound like a rounding.
double StraightProbeReachAfterNode(const CSpline& spline, int segment, double current,
                                   const CFloatVect& p0, double step,
                                   RunningStraightSegment& kept) {
    const int next = segment + 1;
    if (spline.IsArc() || next >= int(spline.GetSegmentCount())) {
        return 0.0;
    }
    // Every probe lies past current and so past the next segment's start:
    // the next segment is the first whose end reaches it.
    const double along = current - spline.GetLengthAt(0.0, next);
    if (!(along >= 0.0) || !(along < kStraightNodeMargin)) {
        return 0.0;
    }
    const RunningStraightSegment& facts = StraightSegmentFacts(spline, next, kept);
    if (!facts.straight) {
        return 0.0;
    }
    const CFloatVect& node = facts.node;
    const double offset = std::hypot(double(p0.x) - node.x, double(p0.y) - node.y);
    const double room = facts.length - along - kStraightNodeMargin;
    return StraightChordReach(facts, facts.rawSpeed * (1.0 + kStraightRounding) * along, offset,
                              room, step);
}

// CurvedProbeReach looks at most this many segments ahead ...
constexpr int kCurvedReachSegments = 8;
// ... and gives up once the tangent may have turned this far (radians) over
// them: the chord then grows at least by the cosine of it per unit.
constexpr double kCurvedReachMaxTurn = 1.0;
// The float tangents and second derivatives lie within this much (relative)
// of the exact ones, far beyond a float's rounding.
constexpr double kCurvedReachRounding = 1e-6;

// A little more than a right angle: an angle is at most this times its sine
// (for angles up to a right angle, a sine below 1).
constexpr double kRightAngleAbove = 1.5707963267948968;

double RunningVectorLength(const CFloatVect& v) {
    return std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
}

// What CurvedProbeReach reads of one segment: only the segment's own
// coefficients decide it, so the stitches along a stretch share it. A few
// segments kept by their index's last bits, as the walk's window slides on.
struct RunningCurvedSegment {
    int segment = -1;
    double length = 0.0;
    CFloatVect d0;
    CFloatVect d1;
    double bend = 0.0;
    double low = 0.0;
    double high = 0.0;
    // The segment's two end points, as the curve evaluates them.
    CFloatVect start;
    CFloatVect end;
};

struct RunningCurvedSegments {
    static constexpr int kSize = 16;
    RunningCurvedSegment kept[kSize];

    const RunningCurvedSegment& Facts(const CSpline& spline, int k) {
        RunningCurvedSegment& f = kept[k & (kSize - 1)];
        if (f.segment == k) {
            return f;
        }
        f.segment = k;
        const double length = spline.GetSegmentLength(k);
        f.length = length;
        f.d0 = spline.GetTangent(0.0, k);
        f.d1 = spline.GetTangent(length, k);
        const CFloatVect second0 = spline.GetSecondDerivative(0.0, k);
        const CFloatVect second1 = spline.GetSecondDerivative(length, k);
        const double a0 = RunningVectorLength(second0);
        const double a1 = RunningVectorLength(second1);
        f.bend = std::max(a0, a1) * (1.0 + kCurvedReachRounding) * length;
        const double speed = RunningVectorLength(f.d0);
        f.low = speed * (1.0 - kCurvedReachRounding) - f.bend;
        // P' is the straight blend of its two ends but for 3 c3 t (t - L),
        // at most |P''(L) - P''(0)| L / 8 long: the blend is no longer than
        // the longer end.
        const double cubicPart =
            (RunningVectorLength(second1 - second0) + kCurvedReachRounding * (a0 + a1)) * length /
            8.0;
        f.high = std::max(speed, RunningVectorLength(f.d1)) * (1.0 + kCurvedReachRounding) +
                 cubicPart;
        // P' written over [0, L] is a quadratic Bezier curve with the control
        // points P'(0), P'(0) + P''(0) L / 2 and P'(L), and stays within their
        // hull: the longest of the three bounds it as well, mostly closer.
        const double mx = double(f.d0.x) + double(second0.x) * length * 0.5;
        const double my = double(f.d0.y) + double(second0.y) * length * 0.5;
        const double hull =
            std::max({speed, RunningVectorLength(f.d1), std::sqrt(mx * mx + my * my)}) *
                (1.0 + kCurvedReachRounding) +
            kCurvedReachRounding * (speed + a0 * length);
        f.high = std::min(f.high, hull);
        f.start = spline.GetPointInSegment(0.0, k);
        f.end = spline.GetPointInSegment(length, k);
        return f;
    }
};

// StraightProbeReach for a stretch of curved (or mixed) segments: how far
// from current the probes of the walk in half units cannot end it. Over the
// segments ahead the speed |P'| lies between vmin and vmax (P' moves by at
// most the largest |P''| of a segment, which is linear in t, times its
// length) and the tangent turns by at most turn (within a segment by its
// change of P' against vmin, at a node by the angle between the two
// tangents). With the turn below a right angle the chord from current grows
// with every probe, by at least half a unit times vmin times its cosine, so
// it never looks shorter than the one before; and it stays below vmax times
// the way along, so until that reaches step the walk does not stop. 0 where
// no probe can be passed over so.
double CurvedProbeReach(const CSpline& spline, double current, double step, int g,
                        RunningCurvedSegments& segments) {
    const int n = spline.IsArc() ? 0 : int(spline.GetSegmentCount());
    if (n == 0 || !(current >= 0.0) || !(current <= spline.GetLength()) || !(step > 0.0) ||
        !std::isfinite(step)) {
        return 0.0;
    }
    int16_t first;
    const double t = spline.SplitLength(current, first);
    const CFloatVect start = spline.GetPoint(current, -1);
    double vmin = std::numeric_limits<double>::infinity();
    double vmax = 0.0;
    double turn = 0.0;
    double covered = 0.0;
    double magnitude = std::max(std::fabs(double(start.x)), std::fabs(double(start.y)));
    CFloatVect previousEnd;
    // The reach that the segments taken so far prove.
    double reach = 0.0;
    for (int i = 0; i < kCurvedReachSegments; ++i) {
        const int k = int(first) + i * g;
        if (k < 0 || k >= n) {
            break;
        }
        const RunningCurvedSegment& facts = segments.Facts(spline, k);
        const double length = facts.length;
        const CFloatVect& d0 = facts.d0;
        const CFloatVect& d1 = facts.d1;
        const double bend = facts.bend;
        const double low = facts.low;
        const double high = facts.high;
        if (!(low > 0.0) || !std::isfinite(high) || !(bend < low)) {
            break;
        }
        double segmentTurn = kRightAngleAbove * bend / low;
        // The node between this segment and the one before it in the walk.
        if (i > 0) {
            const CFloatVect& before = previousEnd;
            const CFloatVect& after = g == 1 ? d0 : d1;
            const double dot = before.Dot(after);
            const double sizes = RunningVectorLength(before) * RunningVectorLength(after);
            if (!(dot > 0.0) || !(sizes > 0.0)) {
                break;
            }
            segmentTurn +=
                kRightAngleAbove * (std::fabs(before.Cross(after)) / sizes + 4.0 * kCurvedReachRounding);
        }
        if (!(turn + segmentTurn < kCurvedReachMaxTurn)) {
            break;
        }
        turn += segmentTurn;
        vmin = std::min(vmin, low);
        vmax = std::max(vmax, high);
        previousEnd = g == 1 ? d1 : d0;
        // The part of the segment the walk passes: from current on in the
        // first, all of it after.
        covered += i == 0 ? (g == 1 ? length - t : t) : length;
        magnitude += high * length;
        // The float points of the probes and of current lie within this of
        // the exact ones.
        const double rounding = kStraightRounding * (magnitude + 1.0);
        const double growth = kWalkStep * vmin * std::cos(turn);
        if (!(growth > 8.0 * rounding) || !std::isfinite(magnitude)) {
            break;
        }
        const double chordReach = (step * (1.0 - kStraightStepBand) - 4.0 * rounding) / vmax;
        reach = std::max(0.0, std::min(covered, chordReach) * (1.0 - kStraightStepBand));
        if (!(covered < chordReach)) {
            break;
        }
    }
    return reach;
}

// NearProbeReach looks at most this many segments ahead.
constexpr int kNearReachSegments = 8;

// How far from current the probes of the walk in half units cannot end it
// however the curve bends, for a walk whose chord must reach step and whose
// turning back counts only past the shortened length verkuerzt: a chord is
// never longer than the way along the curve, at most the largest speed |P'|
// of the segments passed times the length walked (plus the gaps between
// their ends and the rounding of the points), so until that reaches the
// smaller of the two no probe is long enough to end the walk, nor long
// enough for the next one to count as turning back. p0 is current's point.
// 0 where no probe can be passed over so.
double NearProbeReach(const CSpline& spline, double current, const CFloatVect& p0, double step,
                      double verkuerzt, int g, RunningCurvedSegments& segments) {
    const double limit = std::min(step, verkuerzt);
    const int n = spline.IsArc() ? 0 : int(spline.GetSegmentCount());
    if (n == 0 || !(current >= 0.0) || !(current <= spline.GetLength()) || !(limit > 0.0) ||
        !std::isfinite(limit) || !IsFinite(p0)) {
        return 0.0;
    }
    int16_t first;
    const double t = spline.SplitLength(current, first);
    double vmax = 0.0;
    double covered = 0.0;
    double gaps = 0.0;
    double magnitude = std::max(std::fabs(double(p0.x)), std::fabs(double(p0.y)));
    CFloatVect previousEnd;
    double reach = 0.0;
    for (int i = 0; i < kNearReachSegments; ++i) {
        const int k = int(first) + i * g;
        if (k < 0 || k >= n) {
            break;
        }
        const RunningCurvedSegment& facts = segments.Facts(spline, k);
        const double length = facts.length;
        if (!(facts.high >= 0.0) || !std::isfinite(facts.high) || !(length >= 0.0) ||
            !std::isfinite(length)) {
            break;
        }
        // Where the walk passes from the segment before into this one, their
        // ends may lie apart: the chord may grow by that at once.
        if (i > 0) {
            const CFloatVect& from = previousEnd;
            const CFloatVect& to = g == 1 ? facts.start : facts.end;
            gaps += std::hypot(double(from.x) - to.x, double(from.y) - to.y) *
                    (1.0 + kStraightRounding);
        }
        previousEnd = g == 1 ? facts.end : facts.start;
        vmax = std::max(vmax, facts.high);
        covered += i == 0 ? (g == 1 ? length - t : t) : length;
        magnitude += facts.high * length;
        // The float points of the probes, of current and of the segment ends
        // lie within this of the exact ones.
        const double rounding = kStraightRounding * (magnitude + 1.0);
        if (!(vmax > 0.0) || !std::isfinite(magnitude) || !std::isfinite(gaps)) {
            break;
        }
        const double chordReach =
            (limit * (1.0 - kStraightStepBand) - 8.0 * rounding - gaps) / vmax;
        reach = std::max(0.0, std::min(covered, chordReach) * (1.0 - kStraightStepBand));
        if (!(covered < chordReach)) {
            break;
        }
    }
    return reach;
}

// Whether length s has reached the end length m in the walking direction.
bool Reached(double s, double m, int g) {
    return g == 1 ? s >= m : s <= m;
}

// The last probe that the walk in half units from current passes over within
// the straight reach, found at once where the walk's sums are exact: when
// every length from current to the probe after the last one passed is a
// multiple of the same power of two, no larger than a half unit, that the
// largest of them can hold, probe i is current + i half units, and the test
// of the reach sees (i + 1) half units. current where none is passed over,
// where the sums might round, or where a passed probe would reach the end
// length (the walk itself ends there).
double LastPassedStraightProbe(double current, double reach, double endLength, int g) {
    if (!(reach > 2.0 * kWalkStep) || !std::isfinite(current) || !(reach < 1e9)) {
        return current;
    }
    // The largest count k with (k + 1) half units within the reach.
    double k = std::ceil(reach / kWalkStep) - 2.0;
    while (k >= 1.0 && !((k + 1.0) * kWalkStep < reach)) {
        k -= 1.0;
    }
    while ((k + 2.0) * kWalkStep < reach) {
        k += 1.0;
    }
    if (k < 1.0) {
        return current;
    }
    const double h = kWalkStep * g;
    const double last = current + k * h;
    const double beyond = current + (k + 1.0) * h;
    const double magnitude = std::max(std::fabs(current), std::fabs(beyond));
    if (!(magnitude > 0.0) || !std::isfinite(magnitude)) {
        return current;
    }
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    // The spacing of doubles at the largest length: every multiple of it up to
    // that length is a double.
    const double spacing = std::ldexp(1.0, exponent - 53);
    const double units = current / spacing;
    if (!(spacing <= kWalkStep) || std::trunc(units) != units || Reached(last, endLength, g)) {
        return current;
    }
    return last;
}

// CSpline::SplitLength(s, segment), looked for at the segment hint and the
// one after it first: a pull-back moves only a little. A length inside the
// curve belongs to the first segment whose end reaches it, the one
// SplitLength's search finds; elsewhere SplitLength itself answers.
double SplitLengthNear(const CSpline& spline, double s, int hint, int16_t& segment) {
    const int n = spline.IsArc() ? 0 : int(spline.GetSegmentCount());
    if (s >= 0.0 && s < spline.GetLength() && hint >= 0 && hint < n) {
        for (int k = hint; k <= hint + 1 && k < n; ++k) {
            const double start = spline.GetLengthAt(0.0, k);
            if (spline.GetLengthAt(0.0, k + 1) >= s && (k == 0 || start < s)) {
                segment = int16_t(k);
                return s - start;
            }
        }
    }
    return spline.SplitLength(s, segment);
}

// CSpline::GetPointAlong for a walk that moves a little at a time, with the
// bounds of the segment last found kept: a length on that segment, the first
// whose end reaches it, is evaluated there without the search, at the same
// parameter (the length less the segment's start) GetPointAlong takes.
class RunningWalkCursor {
public:
    RunningWalkCursor(const CSpline& spline, int segment)
        : m_spline(spline), m_count(spline.IsArc() ? 0 : int(spline.GetSegmentCount())) {
        Keep(segment);
    }

    CFloatVect PointAt(double s) {
        // Before the curve's start the first cubic is extended with limits
        // of its own: that is left to GetPointAlong.
        if (m_segment >= 0 && s <= m_end && (m_segment == 0 ? s >= 0.0 : s > m_start)) {
            return m_spline.GetPointInSegment(s - m_start, m_segment);
        }
        int segment = m_segment;
        const CFloatVect p = m_spline.GetPointAlong(s, segment);
        Keep(segment);
        return p;
    }

    // The segment of the last point; -1 before the first or on an arc.
    int Segment() const { return m_segment; }

    // CSpline::SplitLength(s, segment) where s lies inside the curve on the
    // kept segment, the first whose end reaches it; false elsewhere.
    bool SplitOnKept(double s, int16_t& segment, double& t) const {
        if (m_segment < 0 || !(s >= 0.0) || !(s < m_spline.GetLength()) || !(s <= m_end) ||
            (m_segment > 0 && !(s > m_start))) {
            return false;
        }
        segment = int16_t(m_segment);
        t = s - m_start;
        return true;
    }

private:
    void Keep(int segment) {
        if (segment < 0 || segment >= m_count) {
            m_segment = -1;
            return;
        }
        m_segment = segment;
        m_start = m_spline.GetLengthAt(0.0, segment);
        m_end = m_spline.GetLengthAt(0.0, segment + 1);
    }

    const CSpline& m_spline;
    int m_count;
    int m_segment = -1;
    double m_start = 0.0;
    double m_end = 0.0;
};

int NormalDirection(int direction) {
    return direction == 1 ? 1 : -1;
}

// The interval's ends with the natural ends filled in for the walking
// direction; indices and parameters brought into the curve.
struct Interval {
    int c;
    int d;
    double e;
    double f;
};

Interval ResolveEnds(const CSpline& spline, int c, int d, double e, double f, int g) {
    const int last = LastSegment(spline);
    // A parameter that is not finite is unusable; it counts as unset.
    if (!std::isfinite(e)) {
        e = -1.0;
    }
    if (!std::isfinite(f)) {
        f = -1.0;
    }
    c = std::min(c, last);
    d = std::min(d, last);
    if (g == 1) {
        if (c < 0) {
            c = 0;
        }
        if (e < 0.0) {
            e = 0.0;
        }
        if (d < 0) {
            d = last;
        }
        if (f < 0.0) {
            f = spline.GetSegmentLength(d);
        }
    } else {
        if (c < 0) {
            c = last;
        }
        if (e < 0.0) {
            e = spline.GetSegmentLength(c);
        }
        if (d < 0) {
            d = 0;
        }
        if (f < 0.0) {
            f = 0.0;
        }
    }
    // A t beyond its segment names no point of it.
    e = std::min(e, spline.GetSegmentLength(c));
    f = std::min(f, spline.GetSegmentLength(d));
    return Interval{c, d, e, f};
}

// The length of one stitch: the nominal length, or with irregular lengths a
// draw between the shortened and the nominal length.
double DrawStep(int stichLaenge, int verkuerzt, bool irregular) {
    int64_t step = stichLaenge;
    if (irregular) {
        const int64_t r = CrtRand();
        step = verkuerzt + r * (int64_t(stichLaenge) - verkuerzt) / CRT_RAND_MAX;
    }
    return std::max(double(step), kMinStichLaenge);
}

// Spreads the stitches of one corner-to-corner piece evenly: a short last
// stitch either takes its share of the difference to the average, or is
// dropped and its length shared out over the others. The last entry becomes
// the piece's end.
void SpreadEvenly(std::vector<double>& steps, double v, double m, int g) {
    if (steps.size() <= 1) {
        return;
    }
    const size_t n = steps.size() - 1;
    const double lastGap = std::fabs(steps[n] - steps[n - 1]);
    double sum = std::fabs(steps[0] - v);
    for (size_t i = 1; i < n; ++i) {
        sum += std::fabs(steps[i] - steps[i - 1]);
    }
    const double average = sum / double(n);
    const double diff = average - lastGap;
    if (std::fabs(diff) <= 0.5 * average) {
        const double p = diff / double(n + 1) * g;
        for (size_t i = 0; i <= n; ++i) {
            steps[i] -= double(i + 1) * p;
        }
    } else {
        steps.pop_back();
        const double p = (m - steps.back()) / double(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            steps[i] += double(i + 1) * p;
        }
    }
    steps.back() = m;
}

// The corner-search bound: the first segment from u on (stepping by g) whose
// walk ends on a corner node, at most d.
int NextCornerSegment(const CSpline& spline, int u, int d, int g) {
    int l = u;
    while ((l - d) * g < 0 && !IsEckKnoten(spline, l, g)) {
        l += g;
    }
    return (l - d) * g < 0 ? l : d;
}

}  // namespace

bool IsEckKnoten(const CSpline& spline, int a, int direction) {
    const int last = LastSegment(spline);
    if (last < 0 || a < 0 || a > last) {
        return false;
    }
    const bool openCurve = (NodeKind(spline, 0) & PointKind::Closed) == 0;
    const auto longEnough = [&](int segment) {
        return spline.GetSegmentLength(segment) > kMinCornerSegmentLength;
    };

    if (NormalDirection(direction) == 1) {
        const int n = a == last ? 0 : a + 1;
        const int prev = a == 0 ? last : a - 1;
        // The segment after n, when it needs no wrap past the curve's end.
        const int nn = n + 1;
        if (a == last && openCurve) {
            return true;
        }
        if (NodeKind(spline, n) & (PointKind::Corner | kBreakMark)) {
            return true;
        }
        if (!longEnough(a) || !longEnough(n)) {
            return false;
        }
        if (!IsCornerTurn(spline.GetTangent(0.0, a), spline.GetTangent(0.0, n))) {
            return false;
        }
        return (IsStraight(spline, a) && IsStraight(spline, n)) ||
               (IsCurved(spline, a) && IsStraight(spline, n) && a == 0) ||
               (IsStraight(spline, n) && IsCurved(spline, a) && IsStraight(spline, prev)) ||
               (IsStraight(spline, a) && IsCurved(spline, n) && nn <= last &&
                IsStraight(spline, nn));
    }

    // Against the curve: the node at the start of a, with the previous
    // segment in the role of the next one.
    const int p = a == 0 ? last : a - 1;
    const int next = a == last ? 0 : a + 1;
    const int pp = p - 1;
    if (a == 0 && openCurve) {
        return true;
    }
    if (NodeKind(spline, a) & (PointKind::Corner | kBreakMark)) {
        return true;
    }
    if (!longEnough(a) || !longEnough(p)) {
        return false;
    }
    if (!IsCornerTurn(spline.GetTangent(spline.GetSegmentLength(p), p),
                      spline.GetTangent(0.0, a))) {
        return false;
    }
    return (IsStraight(spline, a) && IsStraight(spline, p)) ||
           (IsCurved(spline, a) && IsStraight(spline, p) && a == last) ||
           (IsStraight(spline, p) && IsCurved(spline, a) && IsStraight(spline, next)) ||
           (IsStraight(spline, a) && IsCurved(spline, p) && pp >= 0 && IsStraight(spline, pp));
}

namespace {

// What the end length did to one NextStichLaenge: whether the walk ran into
// it (the result is then the end length itself, or follows from it), and
// otherwise the farthest probe it compared with it. Nothing else of the walk
// or the pull-back reads the end length.
struct StichLaengenSpur {
    bool endReached = false;
    bool probed = false;
    double lastProbe = 0.0;
};

double NextStichLaengeMitSpur(const CSpline& spline, double endLength, double& current, double step,
                              double verkuerzt, int direction, StichLaengenSpur& spur,
                              RunningStraightSegment& straightSegment,
                              RunningCurvedSegments& curvedSegments) {
    const int g = NormalDirection(direction);
    // current split once for the point, the straight reach and the query.
    int16_t currentSegment;
    const double currentT = spline.SplitLength(current, currentSegment);
    // Inside the curve GetPoint resolves a length to that same split.
    const bool currentInside = !spline.IsArc() && spline.GetSegmentCount() > 0 &&
                               current >= 0.0 && current < spline.GetLength();
    const CFloatVect p0 = currentInside ? spline.GetPointInSegment(currentT, currentSegment)
                                        : spline.GetPoint(current, -1);
    double candidate = current;
    // The point at candidate once the walk has evaluated it: GetPointAlong
    // resolves a length to the same segment and parameter as GetPoint(s, -1),
    // so it is the point the pull-back would compute again.
    CFloatVect candidatePoint = p0;
    bool candidatePointKnown = false;
    // The probes' points, each found from the segment of the one before.
    RunningWalkCursor probes(spline, -1);
    const Chord::Limit shortestLimit(verkuerzt);

    // Walk in half units until the chord is long enough; each probe moves
    // towards the end length, so the walk ends there at the latest.
    if (step > 0.0) {
        Chord previousChord;  // of length 0
        CFloatVect previousPoint = p0;
        // Along a straight segment a probe whose successor still lies within
        // the straight reach is passed over: it cannot end the walk, and the
        // chord of the probe after it is measured against a shorter one either
        // way.
        double straightReach =
            StraightProbeReach(spline, currentSegment, currentT, step, g, straightSegment);
        // Lines of short straight pieces gain too little from the near reach
        // to pay for reading each piece's facts.
        const bool straightHere =
            straightSegment.segment == currentSegment && straightSegment.straight;
        // From a node on into a straight segment (a corner of the rail).
        if (!(straightReach > 0.0) && g == 1 && currentInside &&
            currentT == spline.GetSegmentLength(currentSegment)) {
            straightReach =
                StraightProbeReachAfterNode(spline, currentSegment, current, p0, step, straightSegment);
        }
        // Along curves the chord grows as well, where the tangent turns little.
        if (!(straightReach > 0.0)) {
            straightReach = CurvedProbeReach(spline, current, step, g, curvedSegments);
        }
        // However tight the bends, the probes nearer than the chord can reach.
        if (!straightHere) {
            straightReach = std::max(straightReach, NearProbeReach(spline, current, p0, step,
                                                                   verkuerzt, g, curvedSegments));
        }
        const double lastPassed = LastPassedStraightProbe(current, straightReach, endLength, g);
        if (lastPassed != current) {
            spur.probed = true;
            spur.lastProbe = lastPassed;
            candidate = lastPassed;
        }
        const Chord::Limit stepLimit(step);
        for (;;) {
            const double probe = candidate + kWalkStep * g;
            spur.probed = true;
            spur.lastProbe = probe;
            if (Reached(probe, endLength, g) || probe == candidate) {
                spur.endReached = true;
                candidate = endLength;
                candidatePointKnown = false;
                break;
            }
            // The reach is never negative nor NaN: at 0 no probe is passed.
            if (straightReach > 0.0 && std::fabs(probe + kWalkStep * g - current) < straightReach) {
                candidate = probe;
                continue;
            }
            const CFloatVect probePoint = probes.PointAt(probe);
            const Chord chord(probePoint, p0);
            // The curve turns back towards the stitch's start.
            if (chord.IsShorterThan(previousChord) && previousChord.IsAbove(shortestLimit)) {
                candidatePoint = previousPoint;
                break;
            }
            previousChord = chord;
            previousPoint = probePoint;
            candidate = probe;
            candidatePoint = probePoint;
            candidatePointKnown = true;
            if (!chord.IsBelow(stepLimit)) {
                break;
            }
        }
    }

    // Pull the end back while the chord strays from the curve, but not so far
    // that the stitch becomes shorter than the shortened length.
    // The interval of the deviation query runs between current and
    // candidate, in the order GetNearestPositionsBetweenLengths gives them;
    // current's end is split once for all tries.
    const double fromLength = std::max(current, 0.0);
    int16_t fromSegment = currentSegment;
    // Where current is not negative fromLength is current itself.
    const double fromT =
        current >= 0.0 ? currentT : spline.SplitLength(fromLength, fromSegment);
    // Each pull-back moves a little: the search for its segment starts at the
    // one before, first the walk's last.
    RunningWalkCursor pulled(spline, candidatePointKnown ? probes.Segment() : -1);
    // The segment of the last end split, where the next one is looked for:
    // the walk's last probe's segment when the end is that probe.
    int toHint = candidatePointKnown ? probes.Segment() : fromSegment;
    // The tries share the coarse samples between current and the end.
    CSplineSampleMemo samples;
    for (int tries = 0; tries < kMaxStraightenTries; ++tries) {
        const CFloatVect p = candidatePointKnown ? candidatePoint : spline.GetPoint(candidate, -1);
        const double dx = double(p.x) - p0.x;
        const double dy = double(p.y) - p0.y;
        const double fractions[] = {0.5, 0.75, 0.25};
        CFloatVect onChord[3];
        for (int i = 0; i < 3; ++i) {
            onChord[i] = CFloatVect(p0.x + dx * fractions[i], p0.y + dy * fractions[i]);
        }
        // A negative length would read as "the curve's end" to the query.
        const double toLength = std::max(candidate, 0.0);
        int16_t toSegment;
        double toT;
        // The end's point was just found on its segment: the split is known.
        if (!pulled.SplitOnKept(toLength, toSegment, toT) &&
            !probes.SplitOnKept(toLength, toSegment, toT)) {
            toT = SplitLengthNear(spline, toLength, toHint, toSegment);
        }
        toHint = toSegment;
        // Along a straight piece the chord provably keeps to the curve: the
        // end stays, as the query would have it. (Only an interval on one
        // segment can be told so; the others are not asked.)
        if (fromSegment == toSegment &&
            (fromLength >= toLength
                ? IsLargestNearestDistanceWithin(spline, onChord, 3, toSegment, fromSegment, toT,
                                                 fromT, kMaxDeviation)
                : IsLargestNearestDistanceWithin(spline, onChord, 3, fromSegment, toSegment,
                                                 fromT, toT, kMaxDeviation))) {
            break;
        }
        // The largest of the three distances: only that one decides.
        const double deviation =
            fromLength >= toLength
                ? spline.GetLargestNearestDistanceBetween(onChord, 3, toSegment, fromSegment, toT,
                                                          fromT, &samples, false)
                : spline.GetLargestNearestDistanceBetween(onChord, 3, fromSegment, toSegment, fromT,
                                                          toT, &samples, true);
        if (deviation <= kMaxDeviation) {
            break;
        }
        const double shorter = candidate - g * deviation * 0.5;
        const CFloatVect shorterPoint = pulled.PointAt(shorter);
        if (Chord(shorterPoint, p0).IsBelow(shortestLimit)) {
            break;
        }
        candidate = shorter;
        // The next split looks for the end where its point was found.
        toHint = pulled.Segment();
        candidatePoint = shorterPoint;
        candidatePointKnown = true;
    }

    current = candidate;
    return candidate;
}

// The per-thread memo of CStichLaengenMemoScope. The stitch ends are kept
// along a private copy of each curve walked; a curve of the same content, bit
// for bit, shares them, whatever object holds it. They are kept as the chains
// the walks of the pieces made: a walk from the same start length, with the
// same shortened length and direction, follows the chain as long as its own
// stitches start where the chain's did with the same length and run the same
// course, and replaces the rest of the chain with its own where it leaves it.
class StichLaengenMemo {
public:
    // One NextStichLaenge of a chain.
    struct Glied {
        double start;
        double step;
        double endLength;
        StichLaengenSpur spur;
        double result;
    };
    struct KettenSchluessel {
        uint64_t start;
        uint64_t verkuerzt;
        int g;
        bool operator==(const KettenSchluessel&) const = default;
    };
    struct KettenHash {
        size_t operator()(const KettenSchluessel& k) const {
            const uint64_t h = (k.start * 0x9E3779B97F4A7C15ull) ^
                               (k.verkuerzt * 0xC2B2AE3D27D4EB4Full) ^ uint64_t(k.g + 1);
            return size_t(h ^ (h >> 29));
        }
    };
    using Kette = std::vector<Glied>;
    struct Kurve {
        CSpline copy;
        std::unordered_map<KettenSchluessel, Kette, KettenHash> ketten;
        size_t glieder = 0;
    };

    // Curves beyond this many in one scope are walked without the memo: a
    // fill walks a few contours and their rails.
    static constexpr size_t kMaxKurven = 256;
    // Stitch ends per curve beyond this many are not kept.
    static constexpr size_t kMaxGlieder = size_t(1) << 16;

    int m_depth = 0;
    std::vector<std::unique_ptr<Kurve>> m_kurven;

    // The memo's curve of spline's content; null outside a scope, for an arc
    // (a copy of an arc is no arc), for a single segment (the straight lines
    // of the travels, each made for one run: a copy would cost more than it
    // could save) and when the memo is full.
    Kurve* Find(const CSpline& spline) {
        if (m_depth <= 0 || spline.IsArc() || spline.GetSegmentCount() < 2) {
            return nullptr;
        }
        for (const auto& kurve : m_kurven) {
            if (kurve->copy.IsBitIdentical(spline)) {
                return kurve.get();
            }
        }
        if (m_kurven.size() >= kMaxKurven) {
            return nullptr;
        }
        auto kurve = std::make_unique<Kurve>();
        if (kurve->copy.CopySegments(spline, 0, -1) != 1 || !kurve->copy.IsBitIdentical(spline)) {
            return nullptr;
        }
        m_kurven.push_back(std::move(kurve));
        return m_kurven.back().get();
    }
};

StichLaengenMemo& TheStichLaengenMemo() {
    thread_local StichLaengenMemo memo;
    return memo;
}

uint64_t StichLaengenBits(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof(bits));
    return bits;
}

bool SameStichLaengenBits(double a, double b) {
    return StichLaengenBits(a) == StichLaengenBits(b);
}

// NextStichLaenge along a chain of the memo (none: nothing kept). The chain's
// link `index` answers where it started at current with the same step and
// ran the same course as this call would: it did not meet its end length and
// never compared a probe that has reached this end length (the probes only
// move towards it), or it met an end length of the same bits. Otherwise the
// length is found anew and becomes that link, the links after it dropped.
class StichLaengenKettenLauf {
public:
    StichLaengenKettenLauf(StichLaengenMemo::Kurve* kurve, double v, double verkuerzt, int g) {
        if (kurve != nullptr) {
            m_kurve = kurve;
            m_kette = &kurve->ketten[StichLaengenMemo::KettenSchluessel{
                StichLaengenBits(v), StichLaengenBits(verkuerzt), g}];
        }
    }

    double Next(const CSpline& spline, double endLength, double& current, double step,
                double verkuerzt, int g) {
        if (m_kette != nullptr && m_index < m_kette->size()) {
            const StichLaengenMemo::Glied& glied = (*m_kette)[m_index];
            const bool sameCourse =
                glied.spur.endReached
                    ? SameStichLaengenBits(glied.endLength, endLength)
                    : !glied.spur.probed || !Reached(glied.spur.lastProbe, endLength, g);
            if (sameCourse && SameStichLaengenBits(glied.start, current) &&
                SameStichLaengenBits(glied.step, step)) {
                ++m_index;
                current = glied.result;
                return glied.result;
            }
            m_kurve->glieder -= m_kette->size() - m_index;
            m_kette->resize(m_index);
        }
        const double start = current;
        StichLaengenSpur spur;
        const double result =
            NextStichLaengeMitSpur(spline, endLength, current, step, verkuerzt, g, spur, m_straight,
                                   m_curved);
        if (m_kette != nullptr && m_kurve->glieder < StichLaengenMemo::kMaxGlieder) {
            m_kette->push_back(StichLaengenMemo::Glied{start, step, endLength, spur, result});
            ++m_kurve->glieder;
            ++m_index;
        } else {
            // A chain with a gap could not be followed past it.
            m_kette = nullptr;
        }
        return result;
    }

private:
    StichLaengenMemo::Kurve* m_kurve = nullptr;
    StichLaengenMemo::Kette* m_kette = nullptr;
    size_t m_index = 0;
    // The straight segment last read, along the one curve this walks.
    RunningStraightSegment m_straight;
    RunningCurvedSegments m_curved;
};

}  // namespace

CStichLaengenMemoScope::CStichLaengenMemoScope() {
    ++TheStichLaengenMemo().m_depth;
}

CStichLaengenMemoScope::~CStichLaengenMemoScope() {
    StichLaengenMemo& memo = TheStichLaengenMemo();
    if (--memo.m_depth <= 0) {
        memo.m_depth = 0;
        memo.m_kurven.clear();
    }
}

double NextStichLaenge(const CSpline& spline, double /*pieceStart*/, double endLength,
                       double& current, double step, double verkuerzt, int direction) {
    StichLaengenSpur spur;
    RunningStraightSegment straightSegment;
    RunningCurvedSegments curvedSegments;
    return NextStichLaengeMitSpur(spline, endLength, current, step, verkuerzt, direction, spur,
                                  straightSegment, curvedSegments);
}

namespace {

// The step list of one piece from length v to the end length m, into steps.
void WalkPiece(const CSpline& spline, StichLaengenMemo::Kurve* memo, int stichLaenge, int verkuerzt,
               double v, double m, int g, bool irregular, std::vector<double>& steps) {
    steps.clear();
    StichLaengenKettenLauf lauf(memo, v, double(verkuerzt), g);
    double current = v;
    do {
        const double step = DrawStep(stichLaenge, verkuerzt, irregular);
        const double previous = current;
        lauf.Next(spline, m, current, step, verkuerzt, g);
        if (!Reached(current, m, g) && (current - previous) * g < kMinStepAdvance) {
            current = previous + kMinStepAdvance * g;
            // No progress left in floating point: the piece ends here.
            if (Reached(current, m, g) || current == previous) {
                current = m;
            }
        }
        steps.push_back(current);
    } while (!Reached(current, m, g));
}

}  // namespace

void CalcStichPositionenStueck(const CSpline& spline, int stichLaenge, int verkuerzt,
                               CSPArray& positions, int fromSegment, int toSegment, double fromT,
                               double toT, int direction, bool irregular) {
    if (!HasSegments(spline)) {
        return;
    }
    const int g = NormalDirection(direction);
    Interval in = ResolveEnds(spline, fromSegment, toSegment, fromT, toT, g);
    // Walking back from the joint of the curve starts at its end.
    if (g == -1 && in.c == 0 && in.e == 0.0 && (in.d > 0 || in.f > 0.0)) {
        in.c = LastSegment(spline);
        in.e = spline.GetSegmentLength(in.c);
    }

    if (positions.GetSize() == 0) {
        positions.Add(CSplinePos(in.e, in.c));
    }

    bool appended = false;
    StichLaengenMemo::Kurve* memo = TheStichLaengenMemo().Find(spline);
    std::vector<double> steps;
    int u = in.c;
    for (;;) {
        const int l = NextCornerSegment(spline, u, in.d, g);
        double m;
        if (l == in.d) {
            m = spline.GetLengthAt(in.f, in.d);
        } else {
            m = spline.GetLengthAt(g == 1 ? spline.GetSegmentLength(l) : 0.0, l);
        }
        double v;
        if (u == in.c) {
            v = spline.GetLengthAt(in.e, in.c);
        } else {
            v = spline.GetLengthAt(g == 1 ? 0.0 : spline.GetSegmentLength(u), u);
        }

        WalkPiece(spline, memo, stichLaenge, verkuerzt, v, m, g, irregular, steps);
        SpreadEvenly(steps, v, m, g);

        for (const double s : steps) {
            const int count = positions.GetSize();
            if (count > 0 && std::fabs(s - spline.GetLengthAtPos(positions.GetAt(count - 1))) <
                                 kMinPositionGap) {
                continue;
            }
            positions.Add(spline.GetPos(s));
            appended = true;
        }

        if (l == in.d) {
            break;
        }
        u = l + g;
    }

    if (appended) {
        positions.SetAt(positions.GetSize() - 1, CSplinePos(in.f, in.d));
    }
}

void CalcStichPositionen(const CSpline& spline, int stichLaenge, int verkuerzt, CSPArray& positions,
                         int fromSegment, int toSegment, double fromT, double toT, int direction,
                         bool irregular) {
    if (!HasSegments(spline)) {
        return;
    }
    const int g = NormalDirection(direction);
    // Unset ends are settled for the walking direction before the wrap test:
    // an unset start walking backwards is the curve's end, not a wrap.
    const Interval in = ResolveEnds(spline, fromSegment, toSegment, fromT, toT, g);
    const bool wraps = g == 1 ? (in.c == in.d && in.e > in.f) || in.d < in.c
                              : (in.c == in.d && in.e < in.f) || in.c < in.d;
    if (!wraps) {
        CalcStichPositionenStueck(spline, stichLaenge, verkuerzt, positions, in.c, in.d, in.e, in.f,
                                  g, irregular);
        return;
    }
    CalcStichPositionenStueck(spline, stichLaenge, verkuerzt, positions, in.c, -1, in.e, -1.0, g,
                              irregular);
    CalcStichPositionenStueck(spline, stichLaenge, verkuerzt, positions, -1, in.d, -1.0, in.f, g,
                              irregular);
}

void SammleKurvenStueck(const CSpline* spline, int16_t maxLaenge, int16_t minLaenge,
                        CSPArray& positions, int16_t fromSegment, int16_t toSegment, double fromT,
                        double toT, int16_t direction, int32_t flag) {
    if (spline == nullptr) {
        return;
    }
    CalcStichPositionen(*spline, maxLaenge, minLaenge, positions, fromSegment, toSegment, fromT,
                        toT, direction, flag != 0);
}
