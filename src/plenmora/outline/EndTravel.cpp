// The end of a block: the row placement remembers the row link that passed
// nearest the end point, which the travel to the end point follows.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeilenRing.h"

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

// Which sides of the square of half width reach around p the points of a
// list lie beyond. A segment whose two ends lie beyond one side lies beyond
// it as a whole, its box more than reach from p on that axis. The sides are
// floats rounded outward, so a point beyond one is beyond the exact side too.
class EndTravelSides {
public:
    EndTravelSides(const CFloatVect& p, double reach) { Set(p, reach); }

    void Set(const CFloatVect& p, double reach) {
        const double px = p.x;
        const double py = p.y;
        m_Left = EndTravelSides::Outward(px - reach, std::fabs(px) + reach, -1.0);
        m_Below = EndTravelSides::Outward(py - reach, std::fabs(py) + reach, -1.0);
        m_Right = EndTravelSides::Outward(px + reach, std::fabs(px) + reach, 1.0);
        m_Above = EndTravelSides::Outward(py + reach, std::fabs(py) + reach, 1.0);
#if defined(__SSE2__)
        m_Low = _mm_setr_ps(m_Left, m_Below, m_Left, m_Below);
        m_High = _mm_setr_ps(m_Right, m_Above, m_Right, m_Above);
#endif
    }

    // Which of the segments between points 0..count) of a list's packed,
    // unaligned points (count at most kBlock) may come near p: bit 2k for
    // the segment from point k to point k + 1 unless both its ends lie
    // beyond one side.
    static constexpr int kBlock = 32;
    uint64_t OpenSegments(const CSFloatVect* points, int count) const {
        // Two bits a point, x then y: below the low sides, above the high ones.
        uint64_t low = 0;
        uint64_t high = 0;
#if defined(__SSE2__)
        // Eight points at a time, the compares packed to a byte each; the
        // last eight repeat the last point where the list ends, which only
        // adds segments beyond the last that are never asked for.
        int j = 0;
        for (; j + 8 <= count; j += 8) {
            Eight(points, j, j + 1, j + 2, j + 3, j + 4, j + 5, j + 6, j + 7, low, high);
        }
        if (j < count) {
            const int last = count - 1;
            auto at = [last](int k) { return std::min(k, last); };
            Eight(points, j, at(j + 1), at(j + 2), at(j + 3), at(j + 4), at(j + 5), at(j + 6),
                  at(j + 7), low, high);
        }
#else
        for (int j = 0; j < count; ++j) {
            float q[2];
            std::memcpy(q, reinterpret_cast<const unsigned char*>(points + j), sizeof(q));
            low |= (uint64_t(q[0] < m_Left) | uint64_t(q[1] < m_Below) << 1) << (2 * j);
            high |= (uint64_t(q[0] > m_Right) | uint64_t(q[1] > m_Above) << 1) << (2 * j);
        }
#endif
        // A side both ends of segment k lie beyond: a bit set at 2k or 2k + 1.
        const uint64_t shared = (low & low >> 2) | (high & high >> 2);
        const uint64_t segments = count > 1 ? (uint64_t(1) << (2 * (count - 1))) - 1 : 0;
        return ~(shared | shared >> 1) & segments & 0x5555555555555555ull;
    }

private:
    // v, a sum of terms up to size in magnitude, as a float beyond v in
    // direction: moved out by far more than the float rounding of size
    // (2^-24) before it is rounded.
    static float Outward(double v, double size, double direction) {
        return float(v + direction * size * 0x1p-20);
    }

    float m_Left = 0.0f;
    float m_Below = 0.0f;
    float m_Right = 0.0f;
    float m_Above = 0.0f;
#if defined(__SSE2__)
    // The sides as the lanes of two points hold them: x, y, x, y.
    __m128 m_Low;
    __m128 m_High;

    // The codes of points i0..i7 (the lanes of points j..j + 7) into bits
    // 2j on of low and high.
    void Eight(const CSFloatVect* points, int j, int i1, int i2, int i3, int i4, int i5, int i6,
               int i7, uint64_t& low, uint64_t& high) const {
        const __m128 p0 = Pair(points, j, i1);
        const __m128 p1 = Pair(points, i2, i3);
        const __m128 p2 = Pair(points, i4, i5);
        const __m128 p3 = Pair(points, i6, i7);
        const __m128i lowBytes = _mm_packs_epi16(
            _mm_packs_epi32(_mm_castps_si128(_mm_cmplt_ps(p0, m_Low)),
                            _mm_castps_si128(_mm_cmplt_ps(p1, m_Low))),
            _mm_packs_epi32(_mm_castps_si128(_mm_cmplt_ps(p2, m_Low)),
                            _mm_castps_si128(_mm_cmplt_ps(p3, m_Low))));
        const __m128i highBytes = _mm_packs_epi16(
            _mm_packs_epi32(_mm_castps_si128(_mm_cmplt_ps(m_High, p0)),
                            _mm_castps_si128(_mm_cmplt_ps(m_High, p1))),
            _mm_packs_epi32(_mm_castps_si128(_mm_cmplt_ps(m_High, p2)),
                            _mm_castps_si128(_mm_cmplt_ps(m_High, p3))));
        low |= uint64_t(uint32_t(_mm_movemask_epi8(lowBytes))) << (2 * j);
        high |= uint64_t(uint32_t(_mm_movemask_epi8(highBytes))) << (2 * j);
    }

    // Points a and b as the lanes x, y, x, y.
    static __m128 Pair(const CSFloatVect* points, int a, int b) {
        return _mm_castsi128_ps(
            _mm_unpacklo_epi64(EndTravelSides::Load(points, a), EndTravelSides::Load(points, b)));
    }

    // x and y of point i in the two low lanes.
    static __m128i Load(const CSFloatVect* points, int i) {
        return _mm_loadl_epi64(
            reinterpret_cast<const __m128i*>(reinterpret_cast<const unsigned char*>(points + i)));
    }
#endif
};

// The reach of the side test for a bound: a box gap beyond it on one axis
// alone fails the box test, band included, so the side test never drops a
// segment the box test would keep.
inline double EndTravelSideReach(double best) {
    return best * (1.0 + 2.0 * kEndTravelBoxBand);
}

// A float vector's GetLength is the root of its double square (exact but
// for one rounding) to within an ulp: where two squares differ by far more
// than both roundings, so do the lengths, and in the same order.
constexpr double kEndTravelQuadratBand = 1e-9;

inline double EndTravelQuadrat(const CFloatVect& v) {
    return double(v.x) * v.x + double(v.y) * v.y;
}

// CFloatLine(a, b).GetDistanceToSegment(p), where the foot falls off the
// segment, with the root of only the nearer end where the two ends' squares
// tell it: the smaller of the two lengths is that end's own.
[[gnu::noinline]] double EndTravelSegmentAbstand(const CFloatVect& a, const CFloatVect& b,
                                                 const CFloatVect& p) {
    const CFloatVect foot = CFloatLine(a, b).GetFoot(p);
    const bool inX =
        a.x <= b.x ? (a.x <= foot.x && foot.x <= b.x) : (b.x <= foot.x && foot.x <= a.x);
    const bool inY =
        a.y <= b.y ? (a.y <= foot.y && foot.y <= b.y) : (b.y <= foot.y && foot.y <= a.y);
    if (inX && inY) {
        return (foot - p).GetLength();
    }
    const CFloatVect toA = a - p;
    const CFloatVect toB = b - p;
    const double squareA = EndTravelQuadrat(toA);
    const double squareB = EndTravelQuadrat(toB);
    if (squareA < squareB * (1.0 - kEndTravelQuadratBand)) {
        return toA.GetLength();
    }
    if (squareB < squareA * (1.0 - kEndTravelQuadratBand)) {
        return toB.GetLength();
    }
    return std::fmin(toA.GetLength(), toB.GetLength());
}

// Up to this many points a search measures every segment without the side
// codes.
constexpr int kEndTravelDirektePunkte = 4;

// NaechstesSegment over the first count of the packed points.
int EndTravelNaechstesSegment(const CSFloatVect* points, int count, const CFloatVect& p,
                              double* distance, double below) {
    int nearest = -1;
    double best = below;
    // Segment i, unless its box lies farther than the bound; true when it
    // is the nearest so far.
    auto measure = [&](int i) {
        const CFloatVect a = EndTravelPoint(points, i);
        const CFloatVect b = EndTravelPoint(points, i + 1);
        if (IsSegmentBoxFartherThan(a, b, p, best)) {
            return false;
        }
        const double d = EndTravelSegmentAbstand(a, b, p);
        if (d < best) {
            best = d;
            nearest = i;
            return true;
        }
        return false;
    };
    // A link of a few points (mostly the entry point and the first stitch
    // of a row whose line lies farther than the bound) measures each
    // segment at once: setting up the side square would cost more than it
    // saves. The side test only passes over segments the box test drops,
    // so both ways take the same segment.
    if (count <= kEndTravelDirektePunkte) {
        for (int i = 0; i + 1 < count; ++i) {
            measure(i);
        }
        if (distance != nullptr) {
            *distance = best;
        }
        return nearest;
    }
    // One pass: most segments of a row lie wholly beyond one side of the
    // square around p that the bound spans, which two side codes tell;
    // only the others take the box test and then the measurement. The
    // square shrinks as the bound does: a code of a wider square still
    // tells a side beyond the narrower one.
    EndTravelSides sides(p, EndTravelSideReach(best));
    // The points a block at a time, the blocks overlapping by one point so
    // that every segment lies in one; the segments the block's codes let
    // through are measured in order. Codes taken before the bound shrank
    // within the block let through more, which the box test then drops; the
    // square shrinks for the next block.
    for (int base = 0; base + 1 < count; base += EndTravelSides::kBlock - 1) {
        const int n = std::min(EndTravelSides::kBlock, count - base);
        bool nearer = false;
        for (uint64_t open = sides.OpenSegments(points + base, n); open != 0; open &= open - 1) {
            nearer = measure(base + std::countr_zero(open) / 2) || nearer;
        }
        if (nearer) {
            sides.Set(p, EndTravelSideReach(best));
        }
    }
    if (distance != nullptr) {
        *distance = best;
    }
    return nearest;
}

}  // namespace

int COutlineParameter::NaechstesSegment(const CSFloatVectArray& line, const CFloatVect& p,
                                        double* distance, double below) {
    const CSFloatVect* points = line.GetData();
    return EndTravelNaechstesSegment(points, points != nullptr ? line.GetSize() : 0, p, distance,
                                     below);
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
    // The end position mostly lies on the row's own contour, which is the
    // first curve of its number: it needs no second look-up then.
    const CCurveElement* endCurve =
        int(curve->m_nNr) == int(end.tag) ? curve : m_Kurven.FindByNr(end.tag, true);
    if (endCurve == nullptr) {
        return;
    }
    const bool first = m_BesteZeile.m_ZeilenNr < 0;
    CZeilenEndPunkt& known = m_ZeilenEndPunkt;
    // Positions are packed: their t is copied out before its bits are read.
    const double knownT = known.m_Ende.t;
    const double endT = end.t;
    if (first || known.m_pKurve != endCurve || known.m_pSchiene != endCurve->m_pFirstRail ||
        std::bit_cast<uint64_t>(knownT) != std::bit_cast<uint64_t>(endT) ||
        known.m_Ende.segment != end.segment) {
        known.m_pKurve = endCurve;
        known.m_pSchiene = endCurve->m_pFirstRail;
        known.m_Ende = end;
        known.m_Punkt = endCurve->m_pFirstRail->GetPointAtPos(end);
    }
    const CFloatVect e = known.m_Punkt;
    // Only a link nearer than the remembered one replaces it: the search
    // may leave out every segment that is not.
    double d = kFarAway;
    const double below = first ? kFarAway : m_BesteZeile.m_Abstand;
    const CSFloatVect* points = m_Verbindung.GetData();
    int count = points != nullptr ? m_Verbindung.GetSize() : 0;
    // Where the link ends in the stitches of a straight row whose line lies
    // farther than the bound, none of their segments can be taken: only the
    // segments up to the first of them are searched.
    // The line is that of the link the row just placed: it serves this one
    // search.
    const ZeilenStichGerade line = m_VerbindungsGerade;
    m_VerbindungsGerade.Vergessen();
    if (!first && line.m_Erster >= 0 && line.m_Erster < count && line.m_Anzahl == count &&
        line.IsFernerAls(e, below)) {
        count = line.m_Erster + 1;
    }
    EndTravelNaechstesSegment(points, count, e, &d, below);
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
