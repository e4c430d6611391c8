/*
 * Thins a chain of outline points by fitting natural cubic splines over arc length and keeping the
 * points those splines need. The chain is fitted stretch by stretch, and unflagged points are
 * erased only at the end, because the fits address points by index. Each round takes the flagged
 * points as knots, solves for the curve and flags the point farthest from it, so the flags carry
 * the progress from round to round. The work arrays are members, so one object must not run two
 * fits at once.
 */
#include "vuzevedur/fitting/SplineReduction.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest tolerance, in pixels^2: the traced points themselves lie on a
// half-pixel grid.
constexpr double kKleinsteToleranz = 1.0;

bool HatFlags(const CFitPunkt& p) {
    return p.m_Flags != 0;
}

}  // namespace

CSplineReduktion::CSplineReduktion(double tolerance)
    : m_Tolerance(tolerance > kKleinsteToleranz ? tolerance : kKleinsteToleranz) {}

void CSplineReduktion::Reduziere(CFitKette& chain, bool corners) {
    const size_t n = chain.size();
    if (n == 0) {
        return;
    }
    const auto firstCorner =
        std::find_if(chain.begin(), chain.end(), [](const CFitPunkt& p) { return p.IstEcke(); });
    if (!corners || firstCorner == chain.end()) {
        PasseAn(chain, 0, n);
    } else {
        std::rotate(chain.begin(), firstCorner, chain.end());
        size_t a = 0;
        while (a < n) {
            // With a single corner, b runs to n and the stretch has n + 1 points, the corner being
            // both its start and its end.
            size_t b = a + 1;
            while (b < n && !HatFlags(chain[b])) {
                ++b;
            }
            // b == n is the first point again, at the end of the walk.
            PasseAn(chain, a, b - a + 1);
            a = b;
        }
    }
    std::erase_if(chain, [](const CFitPunkt& p) { return !HatFlags(p); });
}

void CSplineReduktion::PasseAn(CFitKette& chain, size_t first, size_t count) {
    const size_t n = chain.size();
    auto at = [&](size_t k) -> CFitPunkt& { return chain[(first + k) % n]; };
    // Flagged before the rounds, because knots are collected by flag: the spline needs a knot at
    // arc length 0.
    at(0).m_Flags = uint16_t(at(0).m_Flags | kEdgePointKeyPoint);
    if (count >= 3) {
        m_T.assign(count, 0.0);
        for (size_t k = 1; k < count; ++k) {
            m_T[k] = m_T[k - 1] + std::hypot(double(at(k).m_X) - double(at(k - 1).m_X),
                                             double(at(k).m_Y) - double(at(k - 1).m_Y));
        }
        // Each round adds a knot, so at most count rounds.
        for (size_t round = 0; round < count; ++round) {
            m_Knoten.clear();
            for (size_t k = 0; k + 1 < count; ++k) {
                if (HatFlags(at(k))) {
                    m_Knoten.push_back(k);
                }
            }
            m_Knoten.push_back(count - 1);
            m_KT.clear();
            m_KX.clear();
            m_KY.clear();
            for (const size_t k : m_Knoten) {
                // A key point at the arc length of the one before adds no
                // interval: it is left out rather than divided by 0.
                if (!m_KT.empty() && !(m_T[k] > m_KT.back())) {
                    continue;
                }
                m_KT.push_back(m_T[k]);
                m_KX.push_back(at(k).m_X);
                m_KY.push_back(at(k).m_Y);
            }
            if (!BaueSpline()) {
                break;
            }
            double worst = -1.0;
            size_t candidate = 0;
            size_t j = 0;
            for (size_t k = 0; k + 1 < count; ++k) {
                const double t = m_T[k];
                // Arc lengths never fall, so j only moves forward; the bound keeps j + 1 a valid
                // knot.
                while (j + 2 < m_KT.size() && t > m_KT[j + 1]) {
                    ++j;
                }
                const double dx = Wert(m_KX, m_MX, j, t) - double(at(k).m_X);
                const double dy = Wert(m_KY, m_MY, j, t) - double(at(k).m_Y);
                const double d = dx * dx + dy * dy;
                if (d > worst) {
                    worst = d;
                    candidate = k;
                }
            }
            // Squared distances: with a tolerance of 4, a point 2 pixels off is accepted and one 3
            // pixels off (9) becomes a knot. Knots lie on the curve, so the candidate is a point
            // not yet flagged.
            if (!(worst > m_Tolerance)) {
                break;
            }
            at(candidate).m_Flags = uint16_t(at(candidate).m_Flags | kEdgePointKeyPoint);
        }
    }
    at(count - 1).m_Flags = uint16_t(at(count - 1).m_Flags | kEdgePointKeyPoint);
}

bool CSplineReduktion::BaueSpline() {
    const size_t k = m_KT.size();
    if (k < 2) {
        return false;
    }
    m_MX.assign(k, 0.0);
    m_MY.assign(k, 0.0);
    if (k == 2) {
        return true;  // a straight line: no curvature anywhere
    }
    // The tridiagonal system of the inner knots' second derivatives, with
    // zero curvature at both ends, solved by elimination.
    m_C.assign(k, 0.0);
    m_DX.assign(k, 0.0);
    m_DY.assign(k, 0.0);
    // Knot positions rise strictly, so h0 and h1 are above 0 and the diagonal stays positive.
    // Knots at 0, 1, 2 with x = 0, 1, 0 give rx = -12, a diagonal of 4 and a second derivative of
    // -3 in the middle.
    for (size_t i = 1; i + 1 < k; ++i) {
        const double h0 = m_KT[i] - m_KT[i - 1];
        const double h1 = m_KT[i + 1] - m_KT[i];
        const double rx = 6.0 * ((m_KX[i + 1] - m_KX[i]) / h1 - (m_KX[i] - m_KX[i - 1]) / h0);
        const double ry = 6.0 * ((m_KY[i + 1] - m_KY[i]) / h1 - (m_KY[i] - m_KY[i - 1]) / h0);
        const double diagonal = 2.0 * (h0 + h1) - h0 * m_C[i - 1];
        m_C[i] = h1 / diagonal;
        m_DX[i] = (rx - h0 * m_DX[i - 1]) / diagonal;
        m_DY[i] = (ry - h0 * m_DY[i - 1]) / diagonal;
    }
    // Stops at 1: the end knots keep their 0, and the unsigned i never wraps.
    for (size_t i = k - 2; i >= 1; --i) {
        m_MX[i] = m_DX[i] - m_C[i] * m_MX[i + 1];
        m_MY[i] = m_DY[i] - m_C[i] * m_MY[i + 1];
    }
    return true;
}

// Blends the two knot values linearly and adds a cubic term that vanishes at both knots. In the
// example of knots 0, 1, 2, t = 0.5 gives 0.5 + 0.1875 = 0.6875.
double CSplineReduktion::Wert(const std::vector<double>& values, const std::vector<double>& second,
                              size_t j, double t) const {
    const double h = m_KT[j + 1] - m_KT[j];
    const double a = (m_KT[j + 1] - t) / h;
    const double b = (t - m_KT[j]) / h;
    return a * values[j] + b * values[j + 1] +
           ((a * a * a - a) * second[j] + (b * b * b - b) * second[j + 1]) * h * h / 6.0;
}
