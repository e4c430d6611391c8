// Feature lists, the pair search and the two entries of the contour cut.

#include "geometry/ContourPaths.h"

#include <cmath>

#include "geometry/ContourPathsSupport.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"

using namespace contour_paths;

namespace {

// Corners turning by more than about 20 degrees count as features.
constexpr double kFeatureCornerTolerance = 0.34;
// A bend whose low at one end is above half its peak is cut off by the end of
// the searched range; it is no feature.
constexpr double kEdgeBendRatio = 2.0;
// Pairs whose chord is farther off the stretch's chord are never cut.
constexpr double kMaxPairAngle = 50.0;
// Below this, a straight segment at the stretch accepts the pair at once.
constexpr double kStraightPairAngle = 15.0;
// A feature must turn by at least this many degrees.
constexpr double kMinFeatureTurn = 20.0;
// Angle steps of the allowed bend size at the farther feature, degrees.
constexpr double kBendAngleLow = 20.0;
constexpr double kBendAngleHigh = 40.0;
constexpr double kBendRatio = 0.3;
constexpr double kBendRatioSlope = 0.015;
// Rejection of a cut: its angle to the stretch's chord, and the near-parallel
// limit of the reference direction test.
constexpr double kMaxCutAngle = 20.0;
constexpr double kReferenceAngle = 3.0;
// The longest stretch between a pair must reach these fractions of the
// stretch's chord and of the pair's distance, and stay this flat.
constexpr double kMinStretchToSpan = 0.3;
constexpr double kMinStretchToPair = 0.6;
constexpr double kStretchFlatness = 0.2;
// A straight segment this long against the chord accepts a pair at once.
constexpr double kStraightToSpan = 0.4;
// Contour runs into and out of a leaning pair longer than this fraction of
// the stretch count against it.
constexpr double kSideRunToStretch = 0.3;

double FoldAngle(double degrees) {
    double d = std::fabs(degrees);
    if (d > 180.0) {
        d = 360.0 - d;
    }
    return d;
}

// The angle between two directions by their atan2 angles, 0 to 180 degrees.
double DirectionAngle(const CFloatVect& a, const CFloatVect& b) {
    return FoldAngle(a.GetAngle() - b.GetAngle());
}

double ForwardKey(const CSpline& curve, const CSplinePos& from, const CPathFeature* feature) {
    return curve.GetDistanceBetweenPos(from, feature->GetPos(), 1);
}

const CPathFeature* FeatureAt(const CObList& list, POSITION pos) {
    return static_cast<const CPathFeature*>(list.GetAt(pos));
}

// The turn in degrees at a feature: the corner's angle between its tangents,
// or the bend's turn.
double FeatureTurn(const CSpline& curve, const CPathFeature& feature) {
    if (feature.IsCorner()) {
        const int node = feature.m_nSegment;
        return curve.GetSegmentEndTangent(node).GetAngleTo(curve.GetSegmentStartTangent(node));
    }
    return static_cast<const CSectionFeature&>(feature).m_section.m_dTurn * kDegreesPerRadian;
}

// Both distances within a factor of two of each other.
bool WithinFactorTwo(double first, double second) {
    return second >= 0.5 * first && second <= 2.0 * first;
}

}  // namespace

namespace contour_paths {

bool IsOnCurve(const CSpline& curve, const CSplinePos& pos) {
    return pos.segment >= 0 && pos.segment < curve.GetSegmentCount() && std::isfinite(pos.t);
}

bool IsSamePlace(const CSpline& curve, const CSplinePos& a, const CSplinePos& b) {
    return curve.GetShortestDistanceBetweenPos(a, b) < kSamePlaceTolerance;
}

bool IsPosStrictlyBetween(const CSpline& curve, const CSplinePos& pos, const CSplinePos& from,
                          const CSplinePos& to) {
    return curve.IsPosBetween(pos, from, to) && !IsSamePlace(curve, pos, from) &&
           !IsSamePlace(curve, pos, to);
}

}  // namespace contour_paths

// ---- Feature lists ----

void DeletePathFeatures(CObList& list) {
    while (!list.IsEmpty()) {
        delete static_cast<CPathFeature*>(list.RemoveHead());
    }
}

void InsertFeatureSorted(const CSpline& curve, CObList& list, CPathFeature* feature,
                         const CSplinePos& from) {
    const double key = ForwardKey(curve, from, feature);
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        if (ForwardKey(curve, from, FeatureAt(list, pos)) > key) {
            list.InsertBefore(pos, feature);
            return;
        }
        list.GetNext(pos);
    }
    list.AddTail(feature);
}

int CollectCornerFeatures(const CSpline& curve, int a, int b, CObList& list) {
    DeletePathFeatures(list);
    const int count = curve.GetSegmentCount();
    if (count == 0) {
        return 0;
    }
    if (a < 0 || a >= count) {
        a = 0;
    }
    if (b < 0 || b >= count) {
        b = 0;
    }
    int found = 0;
    // At most one pass over the nodes, also when a > b wraps.
    for (int n = a, visited = 0; visited < count; n = curve.NextSegment(n), ++visited) {
        if (curve.GetCornerTurn(n, kFeatureCornerTolerance) > 0) {
            list.AddTail(new CPathFeature(n, 0.0));
            ++found;
        }
        if (n == b) {
            break;
        }
    }
    return found;
}

void RemoveFeaturesOutside(const CSpline& curve, CObList& list, const CSplinePos& from,
                           const CSplinePos& to) {
    POSITION pos = list.GetHeadPosition();
    while (pos != nullptr) {
        const POSITION current = pos;
        auto* feature = static_cast<CPathFeature*>(list.GetNext(pos));
        if (!IsPosStrictlyBetween(curve, feature->GetPos(), from, to)) {
            list.RemoveAt(current);
            delete feature;
        }
    }
}

void SortFeaturesAlongPath(const CSpline& curve, CObList& list, const CSplinePos& from) {
    const INT_PTR maxMoves = 2 * list.GetCount();
    for (INT_PTR moves = 0; moves < maxMoves; ++moves) {
        // The first feature that lies before its predecessor.
        POSITION pos = list.GetHeadPosition();
        POSITION misplaced = nullptr;
        double previous = -1.0;
        while (pos != nullptr) {
            const POSITION current = pos;
            const double key = ForwardKey(curve, from, FeatureAt(list, current));
            list.GetNext(pos);
            if (key < previous) {
                misplaced = current;
                break;
            }
            previous = key;
        }
        if (misplaced == nullptr) {
            return;
        }
        auto* feature = static_cast<CPathFeature*>(list.GetAt(misplaced));
        list.RemoveAt(misplaced);
        InsertFeatureSorted(curve, list, feature, from);
    }
}

int CollectPathFeatures(const CSpline& curve, const CSplinePos& from, const CSplinePos& to,
                        CObList& list) {
    DeletePathFeatures(list);
    const int count = curve.GetSegmentCount();
    if (count == 0 || from.segment < 0 || to.segment < 0 || IsSamePlace(curve, from, to)) {
        return 0;
    }
    int a = from.segment < count ? from.segment : 0;
    const int b = to.segment < count ? to.segment : 0;
    if (a == b && from.t > to.t) {
        a = curve.NextSegment(a);
    }

    CObList corners;
    CollectCornerFeatures(curve, a, b, corners);

    // Bends turning to the right become features; a bend cut off by an end of
    // the searched segments (its low at that end still above half its peak)
    // is only part of a bend and is left out.
    CObList sections;
    FindCurveSections(curve, sections, kSectionRatio, a, b);
    if (!sections.IsEmpty()) {
        auto* first = static_cast<CCurveSection*>(sections.GetHead());
        if (kEdgeBendRatio * std::fabs(first->m_dStartCurvature) >
            std::fabs(first->m_dPeakCurvature)) {
            delete static_cast<CCurveSection*>(sections.RemoveHead());
        }
    }
    if (!sections.IsEmpty()) {
        auto* last = static_cast<CCurveSection*>(sections.GetTail());
        if (kEdgeBendRatio * std::fabs(last->m_dEndCurvature) > std::fabs(last->m_dPeakCurvature)) {
            delete static_cast<CCurveSection*>(sections.RemoveTail());
        }
    }
    CObList bends;
    for (POSITION pos = sections.GetHeadPosition(); pos != nullptr;) {
        const auto* section = static_cast<const CCurveSection*>(sections.GetNext(pos));
        if (section->m_dTurn < 0.0) {
            bends.AddTail(new CSectionFeature(*section));
        }
    }
    DeleteCurveSections(sections);

    RemoveFeaturesOutside(curve, corners, from, to);
    RemoveFeaturesOutside(curve, bends, from, to);
    list.AddTail(&corners);
    list.AddTail(&bends);
    corners.RemoveAll();
    bends.RemoveAll();
    SortFeaturesAlongPath(curve, list, from);
    return int(list.GetCount());
}

// ---- Angles and tests ----

double GetChordAngle(const CSpline& curve, const CSplinePos& p1, const CSplinePos& p2,
                     const CSplinePos& p3, const CSplinePos& p4) {
    return DirectionAngle(Pt(curve, p1) - Pt(curve, p2), Pt(curve, p3) - Pt(curve, p4));
}

bool IsCutRejected(const CSpline& curve, const CSplinePos& a, const CSplinePos& b,
                   const CSplinePos& r1, const CSplinePos& r2, double e1, double e2) {
    const double chordAngle = GetChordAngle(curve, a, b, r1, r2);
    if (chordAngle > kMaxCutAngle) {
        return true;
    }
    const CFloatVect pa = Pt(curve, a);
    const CFloatVect pb = Pt(curve, b);
    const CFloatVect q1 = Pt(curve, r1);
    const CFloatVect q2 = Pt(curve, r2);
    // The cut and the stretch's chord must be roughly parallel: seen from
    // each, the other's ends lie at similar distances.
    const CFloatLine chord(q2, q1);
    if (!WithinFactorTwo(chord.GetDistanceToLine(pa), chord.GetDistanceToLine(pb))) {
        return true;
    }
    const CFloatLine cut(pb, pa);
    if (!WithinFactorTwo(cut.GetDistanceToLine(q1), cut.GetDistanceToLine(q2))) {
        return true;
    }
    if (e1 >= 0.0 && e2 >= 0.0) {
        const CFloatVect g =
            curve.GetPointAtPos(curve.GetPos(e1)) - curve.GetPointAtPos(curve.GetPos(e2));
        const CFloatVect k = q1 - q2;
        const CFloatVect m = pa - pb;
        if (g.Cross(k) * k.Cross(m) < 0.0 && std::fabs(g.GetAngleTo(k)) > kReferenceAngle &&
            chordAngle > kReferenceAngle) {
            return true;
        }
    }
    return false;
}

// ---- Cut search between features ----

bool CheckFeaturePair(const CSpline& curve, const CPathFeature& k, const CPathFeature& p,
                      const CPathFeature* before, const CPathFeature* after, const CSplinePos& from,
                      const CSplinePos& to, double diff, CSplinePos* sectionPos,
                      CSplinePos* sectionStart, CSplinePos* sectionEnd) {
    if (diff > kMaxPairAngle) {
        return false;
    }
    const CFloatVect fromPt = Pt(curve, from);
    const CFloatVect toPt = Pt(curve, to);
    const CFloatVect kPt = Pt(curve, k.GetPos());
    const CFloatVect pPt = Pt(curve, p.GetPos());
    const double span = (fromPt - toPt).GetLength();
    const double n = (pPt - kPt).GetLength();
    const CFloatLine chord(toPt, fromPt);
    const CPathFeature& farther =
        chord.GetDistanceToLine(kPt) > chord.GetDistanceToLine(pPt) ? k : p;

    CSplinePos g, h, l;
    const double q =
        FindLongestSectionStretch(curve, k.GetPos(), p.GetPos(), kSectionRatio, &g, &h, &l);
    // Without a stretch of positive length there is nothing to place a cut
    // along.
    if (!IsOnCurve(curve, g) || q < kMinStretchToSpan * span || q < kMinStretchToPair * n) {
        return false;
    }
    *sectionPos = g;
    *sectionStart = h;
    *sectionEnd = l;

    const CFloatVect hPt = Pt(curve, h);
    const CFloatVect lPt = Pt(curve, l);
    if (curve.GetMaxDistanceFromLine(hPt, lPt, h, l, nullptr) > kStretchFlatness * q) {
        return false;
    }
    if (curve.IsSegmentStraight(g.segment) &&
        curve.GetSegmentLength(g.segment) > kStraightToSpan * span &&
        std::fabs(diff) < kStraightPairAngle) {
        return true;
    }

    // A bend at the farther feature must be small against the stretch; the
    // more the pair leans, the smaller.
    if (!farther.IsCorner()) {
        CSplinePos bendStart, bendEnd;
        FindSectionExtent(curve, farther.GetPos(), kSectionRatio, bendStart, bendEnd);
        const double bend = curve.GetChordLengthBetween(bendStart, bendEnd, kChordSteps);
        const double a = std::fabs(diff);
        double ratio = 0.0;
        if (a < kBendAngleLow) {
            ratio = kBendRatio;
        } else if (a < kBendAngleHigh) {
            ratio = kBendRatio - (a - kBendAngleLow) * kBendRatioSlope;
        }
        if (bend > ratio * q) {
            return false;
        }
    }

    if (std::fabs(FeatureTurn(curve, k)) < kMinFeatureTurn ||
        std::fabs(FeatureTurn(curve, p)) < kMinFeatureTurn) {
        return false;
    }

    // A leaning pair with a bend: the contour leading into k and out of p must
    // not run askew to the chord over a long way.
    if (!(k.IsCorner() && p.IsCorner()) && diff > kBendAngleLow) {
        const CFloatVect y = kPt - (before != nullptr ? Pt(curve, before->GetPos()) : toPt);
        const CFloatVect w = (after != nullptr ? Pt(curve, after->GetPos()) : fromPt) - pPt;
        const CFloatVect ref = fromPt - toPt;
        const double aY = std::fabs(ref.GetAngleTo(y));
        const double aW = std::fabs(ref.GetAngleTo(w));
        const double limit = diff + kBendAngleLow;
        if (aY < limit && aY > kBendAngleLow && y.GetLength() > kSideRunToStretch * q) {
            return false;
        }
        if (aW < limit && aW > kBendAngleLow && w.GetLength() > kSideRunToStretch * q) {
            return false;
        }
    }
    return true;
}

bool FindBestFeatureCut(const CSpline& curve, double /*tolA*/, double tolB, bool cornersOnly,
                        bool refine, const CSplinePos& from, const CSplinePos& to,
                        const CObList& features, CSplinePos* cutStart, CSplinePos* cutEnd) {
    if (features.GetCount() < 2) {
        return false;
    }
    const CFloatVect ref = Pt(curve, from) - Pt(curve, to);
    double best = 180.0;
    bool found = false;
    const CPathFeature* before = nullptr;
    POSITION pos = features.GetHeadPosition();
    const CPathFeature* k = FeatureAt(features, pos);
    features.GetNext(pos);
    while (pos != nullptr) {
        const CPathFeature* p = FeatureAt(features, pos);
        features.GetNext(pos);
        const CPathFeature* after = pos != nullptr ? FeatureAt(features, pos) : nullptr;
        if (!cornersOnly || (k->IsCorner() && p->IsCorner())) {
            const double diff =
                DirectionAngle(Pt(curve, p->GetPos()) - Pt(curve, k->GetPos()), ref);
            CSplinePos g, h, l, c1, c2;
            if (diff < best &&
                CheckFeaturePair(curve, *k, *p, before, after, from, to, diff, &g, &h, &l) &&
                PlaceCut(curve, g, h, l, k->GetPos(), p->GetPos(), from, to, tolB, refine, &c1,
                         &c2)) {
                *cutStart = c1;
                *cutEnd = c2;
                best = diff;
                found = true;
            }
        }
        before = k;
        k = p;
    }
    return found;
}

// ---- Entries ----

namespace {

double AtLeastMinTolerance(double tolerance) {
    return tolerance >= kMinTolerance ? tolerance : kMinTolerance;
}

// The shared steps of both entries: features from p2 to p1, the best pair
// cut (checked by IsCutRejected when asked), else the fallback, and both
// ends inside the stretch.
bool FindCut(const CSpline& curve, const CSplinePos& p1, const CSplinePos& p2, bool lengths,
             double e1, double e2, double tolA, double tolB, CSplinePos* c1, CSplinePos* c2) {
    if (curve.GetSegmentCount() == 0 || !IsOnCurve(curve, p1) || !IsOnCurve(curve, p2)) {
        return false;
    }
    tolA = AtLeastMinTolerance(tolA);
    tolB = AtLeastMinTolerance(tolB);
    CObList features;
    CollectPathFeatures(curve, p2, p1, features);
    CSplinePos a, b;
    bool found = FindBestFeatureCut(curve, tolA, tolB, lengths, lengths, p1, p2, features, &a, &b);
    if (found && lengths && IsCutRejected(curve, a, b, p1, p2, e1, e2)) {
        found = false;
    }
    if (!found) {
        found = FindFallbackCut(curve, p1, p2, tolB, &a, &b);
    }
    DeletePathFeatures(features);
    if (!found || !curve.IsPosBetween(a, p2, p1) || !curve.IsPosBetween(b, p2, p1)) {
        return false;
    }
    *c1 = a;
    *c2 = b;
    return true;
}

}  // namespace

bool FindContourCutLengths(double* cutStart, double* cutEnd, const void* /*context*/,
                           const CSpline& curve, double d1, double d2, double e1, double e2,
                           double tolA, double tolB) {
    *cutStart = -1.0;
    *cutEnd = -1.0;
    if (!std::isfinite(d1) || !std::isfinite(d2)) {
        return false;
    }
    const CSplinePos p1 = curve.GetPos(d1);
    const CSplinePos p2 = curve.GetPos(d2);
    CSplinePos a, b;
    if (!FindCut(curve, p1, p2, true, e1, e2, tolA, tolB, &a, &b)) {
        return false;
    }
    *cutStart = curve.GetLengthAtPos(a);
    *cutEnd = curve.GetLengthAtPos(b);
    return true;
}

bool FindContourCut(CSplinePos* cutStart, CSplinePos* cutEnd, const void* /*context*/,
                    const CSpline& curve, const CSplinePos& p1, const CSplinePos& p2, double tolA,
                    double tolB) {
    *cutStart = CSplinePos(0.0, -1, 0);
    *cutEnd = CSplinePos(0.0, -1, 0);
    return FindCut(curve, p1, p2, false, -1.0, -1.0, tolA, tolB, cutStart, cutEnd);
}
