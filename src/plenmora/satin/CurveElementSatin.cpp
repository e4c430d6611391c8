// The satin piece's view of a curve element: its two rails, the sides they
// form, and the estimates of how many satin rows fit between two rows across
// the rails.

#include <algorithm>
#include <cmath>

#include "geometry/FloatLine.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/satin/SubBlock.h"

namespace {

constexpr double kGradProRad = 57.29577951307855;
constexpr double kRadProGrad = 0.017453292519944444;
// Below this turn of the row angle over a step the mean sine is the sine.
constexpr double kKleinerWinkel = 0.05;
// A row angle this close to 0 or 180 degrees is taken as this far off, so
// that ln tan(theta / 2) stays finite.
constexpr double kMinWinkel = 1e-6;

// Logarithms of tan(theta / 2) are the antiderivative of 1 / sin(theta); RowsOnSegment uses their
// difference over a step to average the sine.
double LnTanHalb(double theta) {
    const double t = std::clamp(theta, kMinWinkel, M_PI - kMinWinkel);
    return std::log(std::tan(t * 0.5));
}

// The angle between a row and the rail at a rail point, in radians: the row
// direction against the rail's tangent, corrected by half the chord's turn.
double RowAngle(const CFloatVect& railPoint, const CFloatVect& otherPoint, double tangentAngle,
                double chordAngle) {
    const double alpha = (otherPoint - railPoint).GetAngle();
    return FoldAngle(alpha - (tangentAngle + FoldAngle(chordAngle - tangentAngle) / 2.0)) *
           kRadProGrad;
}

}  // namespace

// Folds once, so the result lies in 0 to 180 only for inputs from -360 to 360: 350 gives 10, and
// -200 gives 160. The sign of the turn is lost.
double FoldAngle(double a) {
    a = std::fabs(a);
    if (a > 180.0) {
        a = 360.0 - a;
    }
    return a;
}

// With a missing source rail nothing is touched. Otherwise both rails are built and both pointers
// set to this object's own members even when a Create returns 0, so the result has to be checked.
// The rail methods below dereference these pointers without a null test.
bool CCurveElement::BaueSchienen() {
    if (GetSchiene1() == nullptr || GetSchiene2() == nullptr) {
        return false;
    }
    const int a = m_FirstRail.Create(*GetSchiene1(), 0, -1, -1);
    const int b = m_SecondRail.Create(*GetSchiene2(), 0, -1, -1);
    m_pFirstRail = &m_FirstRail;
    m_pSecondRail = &m_SecondRail;
    return a != 0 && b != 0;
}

// Agrees with GetSeitenIndex(corner) == 1 for corners 1 and 3; every other corner gives false.
bool CCurveElement::IsRailZweite(int16_t corner) const {
    if (corner == 1) {
        return m_bStartCorner != 0;
    }
    if (corner == 3) {
        return m_bStartCorner == 0;
    }
    return false;
}

// Inverse of GetSeitenIndex for rails 0 and 1: with m_bStartCorner set, rail 0 is side 3 and side
// 3 is rail 0. The two must change together.
int16_t CCurveElement::GetStartSeite(int spline) const {
    if (spline == 0) {
        return m_bStartCorner != 0 ? 3 : 1;
    }
    if (spline == 1) {
        return m_bStartCorner != 0 ? 1 : 3;
    }
    return 1;
}

int16_t CCurveElement::GetSeitenIndex(int side) const {
    if (side == 1) {
        return m_bStartCorner != 0 ? 1 : 0;
    }
    if (side == 3) {
        return m_bStartCorner != 0 ? 0 : 1;
    }
    return 0;
}

CSpline* CCurveElement::GetSeitenSpline(int side) const {
    return side == 1 ? m_pSecondRail : m_pFirstRail;
}

// Here t grows with length along the segment and is not a fraction: 10 on a segment of 40 becomes
// 15 on its counterpart of 60.
double CCurveElement::UmrechnenAufSchiene(int spline, int segment, double t) const {
    const CSpline* own = spline == 0 ? m_pFirstRail : m_pSecondRail;
    const CSpline* other = spline == 0 ? m_pSecondRail : m_pFirstRail;
    const double l = own->GetSegmentLength(segment);
    // A segment without length has no ratio to scale by, so t passes through unchanged.
    if (l <= 0.0) {
        return t;
    }
    return t * (other->GetSegmentLength(segment) / l);
}

// pos is written even when the result is false, and then holds the nearest point beyond the limit.
// The limit itself does not count as near enough.
bool CCurveElement::NaechsterSchienenpunkt(const CFloatVect& point, double maxDistance,
                                           CSplinePos& pos) const {
    double t1 = 0.0;
    double t2 = 0.0;
    int16_t s1 = 0;
    int16_t s2 = 0;
    const double d1 = m_pFirstRail->GetNearestPos(point, &t1, &s1);
    const double d2 = m_pSecondRail->GetNearestPos(point, &t2, &s2);
    // On a tie the second rail wins.
    if (d2 <= d1) {
        pos = CSplinePos(t2, s2, 1);
        return d2 < maxDistance;
    }
    pos = CSplinePos(t1, s1, 0);
    return d1 < maxDistance;
}

// Walks A to B on the first chosen rail in two equal steps while c follows on the second, and sums
// the rows of both steps.
double CCurveElement::RowsOnSegment(const CSpline& railX, const CSpline& railY, double A, double B,
                                    double C, double D, double s, int segment, bool swap) {
    const CSpline& first = swap ? railY : railX;
    const CSpline& second = swap ? railX : railY;
    // The negative result sets "no estimate possible" apart from a count of zero; RowsBetween
    // hands it on when full is false.
    if (std::fabs(D - C) < 1.0 || s <= 0.0) {
        return -1.0;
    }
    const double r = std::fabs(B - A) / std::fabs(D - C);
    const double h = (B - A) / 2.0;
    double a = A;
    double c = C;
    CFloatVect p = first.GetPoint(a, segment);
    double tau = first.GetTangent(a, segment).GetAngle();
    double beta = (first.GetPoint(a + h, segment) - p).GetAngle();
    double theta = RowAngle(p, second.GetPoint(c, segment), tau, beta);
    double L = LnTanHalb(theta);
    double rows = 0.0;
    for (int step = 0; step < 2; ++step) {
        a += h;
        // h / r is half of |D - C| with the sign of h, so C to D must run the same way as A to B.
        // From 0 to 40 against 0 to 20, r is 2 and c advances 10 per step.
        c += r > 0.0 ? h / r : 0.0;
        const CFloatVect q = first.GetPoint(a, segment);
        tau = first.GetTangent(a, segment).GetAngle();
        beta = (q - p).GetAngle();
        const double theta2 = RowAngle(q, second.GetPoint(c, segment), tau, beta);
        const double L2 = LnTanHalb(theta2);
        const double chord = (q - p).GetLength();
        const double dTheta = std::fabs(theta2 - theta);
        const double dL = std::fabs(L2 - L);
        // dTheta / dL is the harmonic mean of the sine over the step. From 60 to 90 degrees it is
        // 0.5236 / 0.5493, about 0.953, so a chord of 100 at spacing 4 counts 23.8 rows. The test
        // on dL prevents a division by zero when both angles are clamped to the same limit.
        if (dTheta >= kKleinerWinkel && dL > 0.0) {
            rows += chord / s / (dL / dTheta);
        } else {
            rows += std::sin(theta) * chord / s;
        }
        theta = theta2;
        L = L2;
        p = q;
    }
    return rows;
}

double CCurveElement::RowsBetween(double A, double B, double C, double D, double s, int segment,
                                  bool keepOrder, bool full) const {
    if (!full) {
        // With keepOrder, A and B lie on the first rail and C and D on the second; without it the
        // rails change places.
        return RowsOnSegment(*m_pSecondRail, *m_pFirstRail, A, B, C, D, s, segment, keepOrder);
    }
    if (s <= 0.0) {
        return 0.0;
    }
    // From here all four positions lie on the first rail, with one row joining A and D and the
    // other B and C. The exchange keeps both rows and swaps only their ends.
    if (!keepOrder) {
        std::swap(A, D);
        std::swap(B, C);
    }
    const CSpline& rail = *m_pFirstRail;
    const double h = rail.GetDistanceBetween(A, B, 1);
    const double m = -rail.GetDistanceBetween(C, D, 1);
    // Both A to B and C to D must run forward along the rail; otherwise there is nothing to count.
    if (m > 0.0 || h < 0.0) {
        return 0.0;
    }
    const CFloatVect pA = rail.GetPoint(A, -1);
    const CFloatVect pB = rail.GetPoint(B, -1);
    // With a side shorter than one unit, a single measurement replaces the two halves: the
    // distance of B from the row through A and D.
    if (m > -1.0 || h < 1.0) {
        const CFloatVect n = Einheit((pA - rail.GetPoint(D, -1)).GetNormal());
        return std::fabs(pA.Dot(n) - pB.Dot(n)) / s;
    }
    // Two halves, each counted by the distance across its two rows.
    const CFloatVect p0 = rail.GetPoint(rail.AddLength(A, 0.01), -1);
    const CFloatVect q0 = rail.GetPoint(rail.AddLength(D, 0.01), -1);
    const CFloatVect p2 = rail.GetPoint(rail.AddLength(B, -0.01), -1);
    const CFloatVect q2 = rail.GetPoint(rail.AddLength(C, -0.01), -1);
    const CFloatVect p1 = rail.GetPoint(rail.AddLength(A, h * 0.5), -1);
    const auto across = [](const CFloatVect& a0, const CFloatVect& b0, const CFloatVect& x) {
        const CFloatVect n = Einheit((b0 - a0).GetNormal());
        return std::fabs((x - a0).Dot(n));
    };
    // For parallel rows 12 apart with p1 midway, the sum is 6 + 6, which gives 3 rows at spacing
    // 4.
    return (across(p0, q0, p1) + across(p2, q2, p1)) / s;
}

double CCurveElement::RowsBetweenOrdered(double a1, double a2, double b1, double b2,
                                         double s) const {
    // The first row joins a1 and a2, the second b1 and b2.
    if (s <= 0.0) {
        return RowsBetween(b1, a1, a2, b2, s, -1, true, true);
    }
    // The second row is passed reversed because RowsBetween expects the ends in the order A, B, C,
    // D around the rail.
    return RowsBetween(a1, b1, b2, a2, s, -1, true, true);
}

bool CCurveElement::RowsDiverge(const CSpline& rail, double p1, double p2, double p3, double p4,
                                bool check) {
    const CFloatVect a1 = rail.GetPoint(p1, -1);
    const CFloatVect a2 = rail.GetPoint(p2, -1);
    const CFloatVect b1 = rail.GetPoint(p3, -1);
    const CFloatVect b2 = rail.GetPoint(p4, -1);
    bool found = false;
    const CFloatVect x = CFloatLine(a1, a2).IntersectLines(b1, b2, &found);
    if (check && found) {
        const double s1 = (x - a1).Dot(a2 - a1);
        const double s2 = (x - b1).Dot(b2 - b1);
        const double s3 = (x - a2).Dot(a1 - a2);
        // s1 and s3 add up to the squared length of the first row, so they cannot both be
        // negative. The test therefore holds when the rows' lines meet within the first row and
        // not behind b1. For a row of length 10 met at 4, s1 is 40 and s3 is 60, and the answer is
        // false; only a meeting at a1 itself gives true.
        if (s1 * s2 >= 0.0 && s2 * s3 >= 0.0 && s1 * s3 >= 0.0) {
            return s1 <= 0.0;
        }
    }
    // Without such a meeting the gaps at the row ends decide; equal gaps, as between parallel rows
    // of the same length set squarely, count as diverging.
    return (b2 - a2).GetLength() >= (b1 - a1).GetLength();
}
