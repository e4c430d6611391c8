// The corner matching of the thickening (see VerdickenEcken.h).

#include "model/outline/berechnung/VerdickenEcken.h"

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/VectorAngles.h"

namespace {

// A node is a corner when the curve turns there by more than this (unit
// cross product).
constexpr double kEckTurn = 0.34;
// A ratio's spread (ratio or its inverse) and the factor it may change by.
constexpr double kVerhaeltnisFaktor = 2.5;
constexpr double kVerhaeltnisWeit = 1.2;
// Hits on the moved contour nearer than this to the corner node are the
// node itself.
constexpr double kNahTreffer = 1.0;
constexpr double kKeinTreffer = 1e9;
// The two corners' directions must not differ more than this (unit cross
// product).
constexpr double kRichtungsAbweichung = 0.5;

bool IstEcke(const CSpline& s, int node, bool useIsInEckwinkel, CFloatVect v, int16_t r) {
    if (s.GetCornerTurn(node, kEckTurn) == 0) {
        return false;
    }
    const CFloatVect ein = s.GetSegmentEndTangent(node);
    const CFloatVect aus = s.GetSegmentStartTangent(node);
    return useIsInEckwinkel ? IsInEckwinkel(v, ein, aus, r)
                            : IsInEckwinkelGespiegelt(v, ein, aus, r);
}

}  // namespace

CSpline GeschlossenerSpline(const CSFloatVectArray& punkte) {
    CSpline spline;
    spline.Create(punkte, CSpline::OptionClosed, -1, -1);
    return spline;
}

// Turning a round makes both arms point away from the node: for a = (1, 0) and b = (0, 1) they are
// (-1, 0) and (0, 1). The order of the arms passed to IsVectorBetween picks one of the two wedges
// between them, so it is swapped with the sign of r.
bool IsInEckwinkel(CFloatVect v, CFloatVect a, CFloatVect b, int16_t r) {
    if (r > 0) {
        return IsVectorBetween(v, b, a * -1.0);
    }
    return r < 0 && IsVectorBetween(v, a * -1.0, b);
}

// Gives the same answer as IsInEckwinkel with the sign of r reversed; r = 0 still fails.
bool IsInEckwinkelGespiegelt(CFloatVect v, CFloatVect a, CFloatVect b, int16_t r) {
    if (r > 0) {
        return IsVectorBetween(v, a * -1.0, b);
    }
    return r < 0 && IsVectorBetween(v, b, a * -1.0);
}

// The limits lie around 1. For alt = 2, neu must lie between 0.4 and 2.5. For alt = 4 and neu of
// at least 1 the upper limit widens to 1.2 * 4 = 4.8; for alt = 0.25 and neu below 1 the lower
// limit drops to about 0.21. Zero, negative and NaN ratios are refused by the negated comparisons.
bool IsVerhaeltnisVertraeglich(double neu, double alt) {
    if (!(alt > 0.0) || !(neu > 0.0)) {
        return false;
    }
    const double spreizung = alt >= 1.0 ? alt : 1.0 / alt;
    double f = kVerhaeltnisFaktor;
    if ((neu >= 1.0) == (alt >= 1.0) && spreizung > kVerhaeltnisFaktor) {
        f = kVerhaeltnisWeit * spreizung;
    }
    return neu < f && neu > 1.0 / f;
}

bool FindeNaechsteEcke(const CSpline& spline, CSplinePos p, bool useIsInEckwinkel, CFloatVect v,
                       int16_t r, int16_t& node) {
    node = -1;
    const int n = spline.GetSegmentCount();
    if (n == 0 || p.segment < 0 || p.segment >= n) {
        return false;
    }
    int vor = -1;
    // Node i is the start of segment i, so the first node ahead of p is the next segment's, while
    // the backward walk starts at p's own segment. For n = 4 and segment 3 the orders are 0, 1, 2,
    // 3 and 3, 2, 1, 0.
    for (int k = 1; k <= n; ++k) {
        const int kandidat = (p.segment + k) % n;
        if (IstEcke(spline, kandidat, useIsInEckwinkel, v, r)) {
            vor = kandidat;
            break;
        }
    }
    int zurueck = -1;
    for (int k = 0; k < n; ++k) {
        const int kandidat = (p.segment - k + n) % n;
        if (IstEcke(spline, kandidat, useIsInEckwinkel, v, r)) {
            zurueck = kandidat;
            break;
        }
    }
    if (vor < 0 && zurueck < 0) {
        return false;
    }
    if (vor >= 0 && zurueck >= 0) {
        const double rueckwaerts = spline.GetDistanceBetweenPos(p, CSplinePos(0.0, zurueck), -1);
        const double vorwaerts = spline.GetDistanceBetweenPos(p, CSplinePos(0.0, vor), 1);
        // At equal distance the corner behind p wins.
        node = int16_t(rueckwaerts <= vorwaerts ? zurueck : vor);
    } else {
        node = int16_t(vor >= 0 ? vor : zurueck);
    }
    return true;
}

void FindeEckenPaare(const CSFloatVectArray& alt, const CSFloatVectArray& neu, float d, int16_t r,
                     const CShortArray& ecken, std::vector<CEckenPaar>& out) {
    // Emptied first, so that the early return leaves no pairs from an earlier call.
    out.clear();
    const CSpline so = GeschlossenerSpline(alt);
    const CSpline sn = GeschlossenerSpline(neu);
    if (so.GetSegmentCount() == 0 || sn.GetSegmentCount() == 0) {
        return;
    }
    // True when distance and orientation have the same sign. This decides on which sides of the
    // moved corner the old contour is looked for. A zero in either gives false.
    const bool gleicheSeite = (d > 0.0f && r > 0) || (d < 0.0f && r < 0);
    CXSplineLineArray treffer;
    for (int k = 0; k < ecken.GetSize(); ++k) {
        const int v = ecken.GetAt(k);
        // v is used both as a point index and as a spline node, so it must be valid for both.
        if (v < 0 || v >= neu.GetSize() || v >= sn.GetSegmentCount()) {
            continue;
        }
        // 1. The corner's bisecting direction on the moved contour.
        const CFloatVect ein = sn.GetSegmentEndTangent(v);
        const CFloatVect aus = sn.GetSegmentStartTangent(v);
        // For tangents of equal length this halves the corner: ein = (1, 0) and aus = (0, 1) give
        // (-1, 1), midway between the two arms. It thus falls into the narrower wedge, and the
        // test below passes only corners that turn one way for the given r.
        const CFloatVect c = aus - ein;
        const CFloatVect pv(neu.GetAt(v));
        if (!IsInEckwinkel(c, ein, aus, r)) {
            continue;
        }
        // 2. Where that line meets the old contour on both sides.
        CSplinePos h0;
        CSplinePos h1;
        if (!gleicheSeite) {
            treffer.RemoveAll();
            so.IntersectLine(CFloatLine(pv, pv + c), 2, treffer, -1, -1);
            if (treffer.GetSize() < 2) {
                continue;
            }
            std::vector<CXSplineLine> sortiert;
            for (int i = 0; i < treffer.GetSize(); ++i) {
                sortiert.push_back(treffer.GetAt(i));
            }
            std::stable_sort(sortiert.begin(), sortiert.end(),
                             [](const CXSplineLine& a, const CXSplineLine& b) {
                                 return a.distance < b.distance;
                             });
            // The nearest hit stands for the corner's own side of the old contour, the next one
            // for the side opposite.
            h0 = sortiert[0].GetPos();
            h1 = sortiert[1].GetPos();
        } else {
            treffer.RemoveAll();
            so.IntersectLine(CFloatLine(pv, pv - c), 4, treffer, -1, -1);
            if (treffer.GetSize() != 1) {
                continue;
            }
            // The hit list is deliberately not emptied here: one hit backwards plus one forwards
            // must make two, with index 0 from the backward line and index 1 from the forward
            // line.
            so.IntersectLine(CFloatLine(pv, pv + c), 4, treffer, -1, -1);
            if (treffer.GetSize() != 2) {
                continue;
            }
            h0 = treffer.GetAt(0).GetPos();
            h1 = treffer.GetAt(1).GetPos();
        }
        // 3. Both hits must face the corner.
        if (!IsInEckwinkel(c, so.GetTangentBeforePos(h0), so.GetTangentAfterPos(h0), r) ||
            !IsInEckwinkelGespiegelt(c, so.GetTangentBeforePos(h1), so.GetTangentAfterPos(h1), r)) {
            continue;
        }
        // 4. Where the line leaves the moved contour on the far side.
        treffer.RemoveAll();
        sn.IntersectLine(CFloatLine(pv, pv + c), 2, treffer, -1, -1);
        double naechster = kKeinTreffer;
        // Segment -1 marks that no hit has been found yet.
        CSplinePos h2(0.0, -1);
        const CSplinePos knoten(0.0, v);
        for (int i = 0; i < treffer.GetSize(); ++i) {
            const CXSplineLine& t = treffer.GetAt(i);
            // The line starts in the corner node itself, so a hit there has to be passed over, or
            // it would win as the nearest one.
            if (sn.GetShortestDistanceBetweenPos(knoten, t.GetPos()) > kNahTreffer &&
                t.distance < naechster) {
                naechster = t.distance;
                h2 = t.GetPos();
            }
        }
        if (h2.segment < 0 ||
            !IsInEckwinkelGespiegelt(c, sn.GetTangentBeforePos(h2), sn.GetTangentAfterPos(h2), r)) {
            continue;
        }
        // 5. The corners next to the hits.
        int16_t o1 = -1;
        int16_t o2 = -1;
        int16_t k2 = -1;
        // The test variants match those of the hits: plain for h0, mirrored for h1 and h2.
        if (!FindeNaechsteEcke(so, h0, true, c, r, o1) ||
            !FindeNaechsteEcke(so, h1, false, c, r, o2) ||
            !FindeNaechsteEcke(sn, h2, false, c, r, k2)) {
            continue;
        }
        // 6. The corners must lie in the right order and run alike.
        const double d1 = (CFloatVect(alt.GetAt(o1)) - pv).GetLength();
        const double d2 = (CFloatVect(alt.GetAt(o2)) - pv).GetLength();
        const double d3 = (CFloatVect(neu.GetAt(k2)) - pv).GetLength();
        // On opposite sides the distances from the moved corner must rise as d1, d2, d3, for
        // example 5, 20, 25. On the same side only d3 < d2 is asked, and d1 plays no part.
        const bool folge = gleicheSeite ? d3 < d2 : (d2 > d1 && d3 > d2);
        const CFloatVect a = Einheit(CFloatVect(neu.GetAt(k2)) - pv);
        const CFloatVect b = Einheit(CFloatVect(alt.GetAt(o2)) - CFloatVect(alt.GetAt(o1)));
        // The cross product of unit vectors is the sine of their angle, so 0.5 allows less than 30
        // degrees. Because of the absolute value, nearly opposite directions pass too.
        if (folge && std::fabs(a.Cross(b)) < kRichtungsAbweichung) {
            // The order matters to users of the pair: alt1 belongs with neu1, and alt2 with neu2.
            out.push_back(CEckenPaar{o1, o2, int16_t(v), k2});
        }
    }
}
