// Whether a straight stitch way crosses one of the fill's contours: the
// row placement asks it of the slanted rows of the simple edge kinds, which
// run from where the last row ended across to the row's own end.

#include <cmath>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// IntersectLine's mode for the hits ahead of the way's start, those up to its
// end appended.
constexpr int kBisZumEnde = 1;

// The contours a way can leave the area across: all but the islands.
bool ZaehltMit(const CCurveElement& curve) {
    return curve.m_pFirstRail != nullptr && curve.m_pFirstRail->GetSegmentCount() > 0 &&
           !curve.IsKind5();
}

}  // namespace

bool COutlineParameter::KreuztFuellKontur(const CFloatVect& a, const CFloatVect& b) {
    const double length = (b - a).GetLength();
    if (!(length > 2.0 * kKonturBeruehrung)) {
        return false;
    }
    // The boxes are made once per set of contours: a fill asks for every row.
    size_t count = 0;
    bool same = true;
    for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
        const CCurveElement* curve = m_Kurven.GetNext(pos);
        if (!ZaehltMit(*curve)) {
            continue;
        }
        same = same && count < m_KonturRahmen.size() &&
               m_KonturRahmen[count].m_pSchiene == curve->m_pFirstRail &&
               m_KonturRahmen[count].m_nSegmente == curve->m_pFirstRail->GetSegmentCount();
        ++count;
    }
    if (!same || count != m_KonturRahmen.size()) {
        m_KonturRahmen.clear();
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = m_Kurven.GetNext(pos);
            if (!ZaehltMit(*curve)) {
                continue;
            }
            KonturRahmen rahmen;
            rahmen.m_pSchiene = curve->m_pFirstRail;
            rahmen.m_nSegmente = curve->m_pFirstRail->GetSegmentCount();
            // A curve without known bounds is always cut.
            if (!curve->m_pFirstRail->GetHullRange(CFloatVect(1.0, 0.0), &rahmen.m_Grenzen[0],
                                                   &rahmen.m_Grenzen[1]) ||
                !curve->m_pFirstRail->GetHullRange(CFloatVect(0.0, 1.0), &rahmen.m_Grenzen[2],
                                                   &rahmen.m_Grenzen[3])) {
                rahmen.m_Grenzen[0] = rahmen.m_Grenzen[2] = -HUGE_VAL;
                rahmen.m_Grenzen[1] = rahmen.m_Grenzen[3] = HUGE_VAL;
            }
            m_KonturRahmen.push_back(rahmen);
        }
    }

    const double margin = 1.0;
    const double left = std::fmin(a.x, b.x) - margin;
    const double right = std::fmax(a.x, b.x) + margin;
    const double low = std::fmin(a.y, b.y) - margin;
    const double high = std::fmax(a.y, b.y) + margin;
    // The way's normal, for the sides of a box's corners.
    const double nx = -(double(b.y) - a.y) / length;
    const double ny = (double(b.x) - a.x) / length;
    const double na = nx * a.x + ny * a.y;
    const CFloatLine way(a, b);
    CXSplineLineArray hits;
    for (const KonturRahmen& rahmen : m_KonturRahmen) {
        if (rahmen.m_Grenzen[1] < left || rahmen.m_Grenzen[0] > right ||
            rahmen.m_Grenzen[3] < low || rahmen.m_Grenzen[2] > high) {
            continue;
        }
        if (std::isfinite(rahmen.m_Grenzen[0]) && std::isfinite(rahmen.m_Grenzen[2])) {
            // All four corners clearly on one side of the way's line: the
            // curve, inside its box, does not meet the line.
            int below = 0;
            int above = 0;
            for (const double x : {rahmen.m_Grenzen[0], rahmen.m_Grenzen[1]}) {
                for (const double y : {rahmen.m_Grenzen[2], rahmen.m_Grenzen[3]}) {
                    const double side = nx * x + ny * y - na;
                    below += side < margin ? 1 : 0;
                    above += side > -margin ? 1 : 0;
                }
            }
            if (below == 0 || above == 0) {
                continue;
            }
        }
        hits.RemoveAll();
        if (rahmen.m_pSchiene->IntersectLine(way, kBisZumEnde, hits, 0, -1) <= 0) {
            continue;
        }
        for (int i = 0; i < hits.GetSize(); ++i) {
            const double along = hits.GetAt(i).distance;
            if (along > kKonturBeruehrung && along < length - kKonturBeruehrung) {
                return true;
            }
        }
    }
    return false;
}
