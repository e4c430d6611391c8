// The cubic solve of one coordinate of a curved run: the second derivatives
// M_k at the nodes j..i from the continuity of the first derivative, then the
// segment coefficients from them.

#include <cmath>
#include <memory>
#include <new>

#include "geometry/Spline.h"

namespace {

constexpr int kModeClamped = 1;
constexpr int kModePeriodic = 2;
constexpr int kClampedStartBit = 0x10;
constexpr int kClampedEndBit = 0x20;
// Coupling terms of the periodic seam decay along the run; below this they
// are dropped before they turn into slow subnormal numbers.
constexpr double kNegligibleCoupling = 1e-18;

double Flush(double v) {
    return std::fabs(v) < kNegligibleCoupling ? 0.0 : v;
}

}  // namespace

// Every interior node k gives, divided by h_{k-1} + h_k,
//   mu_k M_{k-1} + 2 M_k + lambda_k M_{k+1} = 6 (s_k - s_{k-1}) / (h_{k-1} + h_k)
// with lambda_k = h_k / (h_{k-1} + h_k) and mu_k = 1 - lambda_k. Forward
// elimination expresses M_k = q_k M_{k+1} + u_k (+ w_k M_i for the periodic
// seam); q and u are kept in the c3 and c2 slots of segment k until the back
// substitution replaces them by the final coefficients.
int CSpline::SolveCoordinate(Cubic* block, const double* values, int j, int i, int condition,
                             double startDerivative, double endDerivative) {
    const int mode = condition & 0xF;
    const int n = i - j;
    if (n <= 0) {
        return 1;
    }
    const double* h = m_pLengths.get();
    auto slope = [&](int k) { return (values[k + 1] - values[k]) / h[k]; };
    auto setSegment = [&](int k, double m, double mNext) {
        block[k].c0 = values[k];
        block[k].c1 = slope(k) - h[k] * (m / 3.0 + mNext / 6.0);
        block[k].c2 = m / 2.0;
        block[k].c3 = (mNext - m) / (6.0 * h[k]);
    };
    // One interior row, eliminated against the row before it.
    auto eliminate = [&](int k, double qPrev, double uPrev, double& q, double& u, double& pivot,
                         double& mu) {
        const double sum = h[k - 1] + h[k];
        const double lambda = h[k] / sum;
        mu = 1.0 - lambda;
        const double rhs = 6.0 * (slope(k) - slope(k - 1)) / sum;
        pivot = 2.0 + mu * qPrev;
        q = -lambda / pivot;
        u = (rhs - mu * uPrev) / pivot;
    };

    if (mode != kModePeriodic) {
        const bool clampedStart = mode == kModeClamped && (condition & kClampedStartBit);
        const bool clampedEnd = mode == kModeClamped && (condition & kClampedEndBit);
        // Start row: 2 h M_j + h M_{j+1} = 6 (s_j - D0), or M_j = 0.
        block[j].c3 = clampedStart ? -0.5 : 0.0;
        block[j].c2 = clampedStart ? 3.0 * (slope(j) - startDerivative) / h[j] : 0.0;
        for (int k = j + 1; k < i; ++k) {
            double pivot;
            double mu;
            eliminate(k, block[k - 1].c3, block[k - 1].c2, block[k].c3, block[k].c2, pivot, mu);
        }
        // End row: h M_{i-1} + 2 h M_i = 6 (D1 - s_{i-1}), or M_i = 0.
        double mNext = 0.0;
        if (clampedEnd) {
            const double rhs = 6.0 * (endDerivative - slope(i - 1)) / h[i - 1];
            mNext = (rhs - block[i - 1].c2) / (2.0 + block[i - 1].c3);
        }
        for (int k = i - 1; k >= j; --k) {
            const double m = block[k].c3 * mNext + block[k].c2;
            setSegment(k, m, mNext);
            mNext = m;
        }
        return 1;
    }

    // Periodic: M_j = M_i, and node i's row couples M_{i-1}, M_i and M_{j+1}.
    // The coupling column w and the last row's coefficients a are the two
    // bordering vectors.
    std::unique_ptr<double[]> column(new (std::nothrow) double[size_t(n) + 1]);
    std::unique_ptr<double[]> lastRow(new (std::nothrow) double[size_t(n) + 1]);
    if (!column || !lastRow) {
        return 0;
    }
    double qPrev = 0.0;
    double uPrev = 0.0;
    double wPrev = 1.0;  // M_j itself is M_i
    for (int r = 1; r < n; ++r) {
        const int k = j + r;
        double pivot;
        double mu;
        eliminate(k, qPrev, uPrev, block[k].c3, block[k].c2, pivot, mu);
        column[r] = Flush(-mu * wPrev / pivot);
        qPrev = block[k].c3;
        uPrev = block[k].c2;
        wPrev = column[r];
    }
    // Back substitution into M_r = a_r M_i + b_r (b replaces u in the c2 slot).
    for (int r = n - 1; r >= 1; --r) {
        const int k = j + r;
        const double q = block[k].c3;
        if (r == n - 1) {
            lastRow[r] = Flush(q + column[r]);
        } else {
            lastRow[r] = Flush(q * lastRow[r + 1] + column[r]);
            block[k].c2 = q * block[k + 1].c2 + block[k].c2;
        }
    }
    const double sum = h[i - 1] + h[j];
    const double lambda = h[j] / sum;
    const double mu = 1.0 - lambda;
    const double rhs = 6.0 * (slope(j) - slope(i - 1)) / sum;
    const double mSeam = (rhs - mu * block[i - 1].c2 - lambda * block[j + 1].c2) /
                         (mu * lastRow[n - 1] + 2.0 + lambda * lastRow[1]);
    double mNext = mSeam;
    for (int r = n - 1; r >= 1; --r) {
        const int k = j + r;
        const double m = lastRow[r] * mSeam + block[k].c2;
        setSegment(k, m, mNext);
        mNext = m;
    }
    setSegment(j, mSeam, mNext);
    return 1;
}
