// Whether a straight stitch way crosses one of the fill's contours: the
// row placement asks it of the slanted rows of the simple edge kinds, which
// run from where the last row ended across to the row's own end.

#include <cmath>
#include <utility>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "geometry/SplineIntersect.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace {

// IntersectLine's mode for every hit, its distance from the way's start
// negative behind it.
constexpr int kJederTreffer = 0;
// How far (the sine) a way may turn from the axis the segments' reaches were
// measured across before they are measured anew: about a degree.
constexpr double kQuerAbweichung = 0.02;
// How far a hit's distance along the way may lie outside the hull of its
// run's control points along the way: the hit point is rounded to float.
constexpr double kLaengsSpiel = 0.1;
// How many neighbouring segments share a reach, the lowest and highest of
// theirs, so that a way passes over them at once.
constexpr int kGruppe = 8;

// The contours a way can leave the area across: all but the islands.
bool ZaehltMit(const CCurveElement& curve) {
    return curve.m_pFirstRail != nullptr && curve.m_pFirstRail->GetSegmentCount() > 0 &&
           !curve.IsKind5();
}

}  // namespace

bool COutlineParameter::KreuztFuellKontur(const CFloatVect& a, const CFloatVect& b, int skipA,
                                          int skipB) {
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
               m_KonturRahmen[count].m_nSegmente == curve->m_pFirstRail->GetSegmentCount() &&
               m_KonturRahmen[count].m_dLaenge == curve->m_pFirstRail->GetLength();
        ++count;
    }
    // The way's normal, for the sides of a box's corners.
    const double nx = -(double(b.y) - a.y) / length;
    const double ny = (double(b.x) - a.x) / length;
    if (!same || count != m_KonturRahmen.size()) {
        m_KonturRahmen.clear();
        m_KonturQuer = CFloatVect(nx, ny);
        ++m_nKonturQuerStand;
        for (POSITION pos = m_Kurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* curve = m_Kurven.GetNext(pos);
            if (!ZaehltMit(*curve)) {
                continue;
            }
            KonturRahmen rahmen;
            rahmen.m_pSchiene = curve->m_pFirstRail;
            rahmen.m_nSegmente = curve->m_pFirstRail->GetSegmentCount();
            rahmen.m_dLaenge = curve->m_pFirstRail->GetLength();
            rahmen.m_nNr = int(curve->m_nNr);
            // A curve without known bounds is always cut.
            if (!curve->m_pFirstRail->GetHullRange(CFloatVect(1.0, 0.0), &rahmen.m_Grenzen[0],
                                                   &rahmen.m_Grenzen[1]) ||
                !curve->m_pFirstRail->GetHullRange(CFloatVect(0.0, 1.0), &rahmen.m_Grenzen[2],
                                                   &rahmen.m_Grenzen[3])) {
                rahmen.m_Grenzen[0] = rahmen.m_Grenzen[2] = -HUGE_VAL;
                rahmen.m_Grenzen[1] = rahmen.m_Grenzen[3] = HUGE_VAL;
            }
            m_KonturRahmen.push_back(std::move(rahmen));
        }
    } else if (std::fabs(nx * m_KonturQuer.y - ny * m_KonturQuer.x) > kQuerAbweichung) {
        // The segments' reaches are kept across the rows of one direction; a
        // way more than a degree off it has them measured anew, each curve's
        // when a way next comes near it. The boxes stay: the curves did not
        // change.
        m_KonturQuer = CFloatVect(nx, ny);
        ++m_nKonturQuerStand;
    }

    const double margin = 1.0;
    const double left = std::fmin(a.x, b.x) - margin;
    const double right = std::fmax(a.x, b.x) + margin;
    const double low = std::fmin(a.y, b.y) - margin;
    const double high = std::fmax(a.y, b.y) + margin;
    const double na = nx * a.x + ny * a.y;
    // The band across the rows that the way covers, widened by every
    // sideways move of the line cut.
    const double qa = double(m_KonturQuer.x) * a.x + double(m_KonturQuer.y) * a.y;
    const double qb = double(m_KonturQuer.x) * b.x + double(m_KonturQuer.y) * b.y;
    const double reach = 1.0 + LineCut::kMaxLineShifts * LineCut::kLineShift +
                         2.0 * LineCut::kAxisComponent * (length + std::fabs(qa) + std::fabs(qb));
    const double bandLow = std::fmin(qa, qb) - reach;
    const double bandHigh = std::fmax(qa, qb) + reach;
    const CFloatLine way(a, b);
    // The way's direction, and its start's place along it.
    const CFloatVect richtung(ny, -nx);
    const double laengsA = double(richtung.x) * a.x + double(richtung.y) * a.y;
    CXSplineLineArray& hits = m_KonturTreffer;
    for (KonturRahmen& rahmen : m_KonturRahmen) {
        if (rahmen.m_nNr == skipA || rahmen.m_nNr == skipB) {
            continue;
        }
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
        if (rahmen.m_nQuerStand != m_nKonturQuerStand) {
            MissQuerReichweiten(rahmen);
        }
        // Only the runs of segments that reach into the band are cut.
        const int segments = int(rahmen.m_SegmentVon.size());
        for (int first = 0; first < segments;) {
            // A group of segments none of which reaches into the band is
            // passed over whole.
            if (first % kGruppe == 0) {
                const size_t g = size_t(first / kGruppe);
                if (rahmen.m_GruppeBis[g] < bandLow || rahmen.m_GruppeVon[g] > bandHigh) {
                    first += kGruppe;
                    continue;
                }
            }
            if (rahmen.m_SegmentBis[size_t(first)] < bandLow ||
                rahmen.m_SegmentVon[size_t(first)] > bandHigh) {
                ++first;
                continue;
            }
            int last = first;
            while (last + 1 < segments && rahmen.m_SegmentBis[size_t(last + 1)] >= bandLow &&
                   rahmen.m_SegmentVon[size_t(last + 1)] <= bandHigh) {
                ++last;
            }
            // A run that lies wholly behind the way's start contour's touch
            // or beyond its end's, along the way, has no hit that counts,
            // wherever the cut moves the line sideways (the move keeps the
            // hits' distances along it): the run is not cut. Cut, it could
            // only give those very hits.
            double von = 0.0;
            double bis = 0.0;
            if (rahmen.m_pSchiene->GetHullRange(richtung, &von, &bis, first, last) &&
                (bis - laengsA < kKonturBeruehrung - kLaengsSpiel ||
                 von - laengsA > length - kKonturBeruehrung + kLaengsSpiel)) {
                first = last + 1;
                continue;
            }
            if (hits.GetSize() > 0) {
                hits.RemoveAt(0, hits.GetSize());
            }
            rahmen.m_pSchiene->IntersectLine(way, kJederTreffer, hits, first, last);
            for (int i = 0; i < hits.GetSize(); ++i) {
                const double along = hits.GetAt(i).distance;
                if (along > kKonturBeruehrung && along < length - kKonturBeruehrung) {
                    return true;
                }
            }
            first = last + 1;
        }
    }
    return false;
}

void COutlineParameter::MissQuerReichweiten(KonturRahmen& rahmen) const {
    const size_t segments = rahmen.m_nSegmente;
    rahmen.m_SegmentVon.resize(segments);
    rahmen.m_SegmentBis.resize(segments);
    if (!rahmen.m_pSchiene->GetSegmentHullRanges(m_KonturQuer, rahmen.m_SegmentVon.data(),
                                                 rahmen.m_SegmentBis.data())) {
        rahmen.m_SegmentVon.assign(segments, -HUGE_VAL);
        rahmen.m_SegmentBis.assign(segments, HUGE_VAL);
    }
    const size_t gruppe = size_t(kGruppe);
    const size_t groups = (segments + gruppe - 1) / gruppe;
    rahmen.m_GruppeVon.assign(groups, HUGE_VAL);
    rahmen.m_GruppeBis.assign(groups, -HUGE_VAL);
    for (size_t k = 0; k < segments; ++k) {
        const size_t g = k / gruppe;
        const double von = rahmen.m_SegmentVon[k];
        const double bis = rahmen.m_SegmentBis[k];
        // A segment of unknown reach keeps its group in every band.
        if (std::isnan(von) || std::isnan(bis)) {
            rahmen.m_GruppeVon[g] = -HUGE_VAL;
            rahmen.m_GruppeBis[g] = HUGE_VAL;
        }
        rahmen.m_GruppeVon[g] = std::fmin(rahmen.m_GruppeVon[g], von);
        rahmen.m_GruppeBis[g] = std::fmax(rahmen.m_GruppeBis[g], bis);
    }
    rahmen.m_nQuerStand = m_nKonturQuerStand;
}
