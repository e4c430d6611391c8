// The end of a block: the row placement remembers the row link that passed
// nearest the end point, which the travel to the end point follows.

#include <algorithm>
#include <cstring>

#include "fuellen/curves/CurveList.h"
#include "fuellen/parameters/OutlineParameter.h"
#include "fuellen/scanrows/HashZeile.h"
#include "fuellen/scanrows/RasterZeilenRing.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"

namespace {

// The measured distance to a segment is that of a float point in the
// segment's box (its foot or an end), its coordinate differences rounded to
// float: never below the distance to the box less a relative 2^-24. The band
// covers that and the rounding of the squares, so a segment that passes this
// test measures more than best and would not have been taken.
constexpr double kEndTravelBoxBand = 1e-6;

inline bool IsSegmentBoxFartherThan(const CFloatVect& a, const CFloatVect& b, const CFloatVect& p,
                             double best) {
    const double px = p.x;
    const double py = p.y;
    const double gapX = std::max({double(std::min(a.x, b.x)) - px, px - double(std::max(a.x, b.x)), 0.0});
    const double gapY = std::max({double(std::min(a.y, b.y)) - py, py - double(std::max(a.y, b.y)), 0.0});
    return (gapX * gapX + gapY * gapY) * (1.0 - kEndTravelBoxBand) > best * best;
}

// Point i of a list's packed, unaligned points.
CFloatVect EndTravelPoint(const CSFloatVect* points, int i) {
    CFloatVect v;
    std::memcpy(static_cast<void*>(&v), reinterpret_cast<const unsigned char*>(points + i),
                sizeof(CFloatVect));
    return v;
}

}  // namespace

int COutlineParameter::NaechstesSegment(const CSFloatVectArray& line, const CFloatVect& p,
                                        double* distance, double below) {
    int nearest = -1;
    double best = below;
    const CSFloatVect* points = line.GetData();
    const int count = points != nullptr ? line.GetSize() : 0;
    // Every segment's box lies in the box of all points: when that lies
    // beyond the bound, so does each segment's, and none is measured.
    if (count >= 2) {
        CFloatVect low = EndTravelPoint(points, 0);
        CFloatVect high = low;
        for (int i = 1; i < count; ++i) {
            const CFloatVect q = EndTravelPoint(points, i);
            low.x = std::min(low.x, q.x);
            low.y = std::min(low.y, q.y);
            high.x = std::max(high.x, q.x);
            high.y = std::max(high.y, q.y);
        }
        if (IsSegmentBoxFartherThan(low, high, p, best)) {
            if (distance != nullptr) {
                *distance = best;
            }
            return nearest;
        }
    }
    CFloatVect a = count > 0 ? EndTravelPoint(points, 0) : CFloatVect();
    for (int i = 0; i + 1 < count; ++i) {
        const CFloatVect b = EndTravelPoint(points, i + 1);
        const CFloatVect start = a;
        a = b;
        if (IsSegmentBoxFartherThan(start, b, p, best)) {
            continue;
        }
        const double d = CFloatLine(start, b).GetDistanceToSegment(p);
        if (d < best) {
            best = d;
            nearest = i;
        }
    }
    if (distance != nullptr) {
        *distance = best;
    }
    return nearest;
}

int32_t COutlineParameter::PlaceZeilenStiche(CRasterZeilenRing& ring) {
    const CRasterZeile* current = ring.GetZeile(0);
    if (current == nullptr) {
        return CFlaechenParameter::PlaceZeilenStiche(ring);
    }
    // The ring reuses the slot once the row is placed.
    const CRasterZeile row = *current;
    CFlaechenParameter::PlaceZeilenStiche(ring);
    MerkeNaechsteZeile(row);
    return 1;
}

void COutlineParameter::MerkeNaechsteZeile(const CRasterZeile& row) {
    if (m_AbschnittRecord != 0 || row.m_StartCurvePos.tag < 0 || row.m_pRow == nullptr ||
        m_Verbindung.GetSize() < 2) {
        return;
    }
    const CCurveElement* curve = m_Kurven.FindByNr(row.m_StartCurvePos.tag, false);
    if (curve == nullptr || curve->m_SecondPos.segment < 0) {
        return;
    }
    const CSplinePos& end = curve->m_SecondPos;
    const CCurveElement* endCurve = m_Kurven.FindByNr(end.tag, true);
    if (endCurve == nullptr) {
        return;
    }
    const CFloatVect e = endCurve->m_pFirstRail->GetPointAtPos(end);
    // Only a link nearer than the remembered one replaces it: the search
    // may leave out every segment that is not.
    const bool first = m_BesteZeile.m_ZeilenNr < 0;
    double d = kFarAway;
    NaechstesSegment(m_Verbindung, e, &d, first ? kFarAway : m_BesteZeile.m_Abstand);
    if (first || d < m_BesteZeile.m_Abstand) {
        m_BesteZeile.m_Abstand = d;
        m_BesteZeile.m_ZeilenNr = row.m_pRow->GetNummer();
        m_BesteZeile.m_Punkte.Copy(m_Verbindung);
    }
}

bool COutlineParameter::PruefeLaufrichtung(const CSFloatVectArray& line, const CFloatVect& a,
                                           const CFloatVect& b) {
    if (line.GetSize() < 2) {
        return false;
    }
    const int i = NaechstesSegment(line, a, nullptr);
    const int j = NaechstesSegment(line, b, nullptr);
    if (i != j) {
        return i < j;
    }
    const CFloatLine segment(line[i], line[i + 1]);
    const CFloatVect fa = segment.GetFoot(a);
    const CFloatVect fb = segment.GetFoot(b);
    return (fb - line[i]).GetLength() > (fa - line[i]).GetLength();
}
