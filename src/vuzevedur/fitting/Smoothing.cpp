#include "vuzevedur/fitting/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs this short have no second difference worth smoothing.
constexpr size_t kKuerzesteGeglaetteteFolge = 4;

}  // namespace

bool CWhittakerGlaetter::Glaettbar(size_t n, double lambda) {
    return n >= kKuerzesteGeglaetteteFolge && lambda > 0.0 && std::isfinite(lambda);
}

void CWhittakerGlaetter::Glaette(std::vector<double>& values, double lambda) {
    if (!Glaettbar(values.size(), lambda)) {
        return;
    }
    Zerlege(values.size(), lambda);
    Loese(values);
}

void CWhittakerGlaetter::GlaetteBeide(std::vector<double>& xs, std::vector<double>& ys,
                                      double lambda) {
    if (!Glaettbar(xs.size(), lambda) || ys.size() != xs.size()) {
        Glaette(xs, lambda);
        Glaette(ys, lambda);
        return;
    }
    Zerlege(xs.size(), lambda);
    Loese(xs);
    Loese(ys);
}

void CWhittakerGlaetter::Zerlege(size_t n, double lambda) {
    // The bands of A = I + lambda D'D: every row k of D is (1, -2, 1) at
    // k, k + 1, k + 2 and adds its outer product to A.
    std::vector<double>& a0 = m_D;
    std::vector<double>& a1 = m_L1;
    std::vector<double>& a2 = m_L2;
    a0.assign(n, 1.0);
    a1.assign(n, 0.0);
    a2.assign(n, 0.0);
    constexpr double kZeile[3] = {1.0, -2.0, 1.0};
    for (size_t k = 0; k + 2 < n; ++k) {
        for (size_t i = 0; i < 3; ++i) {
            a0[k + i] += lambda * kZeile[i] * kZeile[i];
        }
        a1[k] += lambda * kZeile[0] * kZeile[1];
        a1[k + 1] += lambda * kZeile[1] * kZeile[2];
        a2[k] += lambda * kZeile[0] * kZeile[2];
    }
    // A = L D L' with unit lower L of two sub-diagonals; a1[i] and a2[i] hold
    // the entries (i + 1, i) and (i + 2, i) and become L's.
    for (size_t i = 0; i < n; ++i) {
        if (i >= 1) {
            const double l1 = a1[i - 1];  // L(i, i - 1), already divided
            a0[i] -= l1 * l1 * a0[i - 1];
            if (i >= 2) {
                const double l2 = a2[i - 2];  // L(i, i - 2)
                a0[i] -= l2 * l2 * a0[i - 2];
            }
        }
        // Column i of L below the diagonal.
        if (i + 1 < n) {
            double v = a1[i];
            if (i >= 1) {
                v -= a2[i - 1] * a1[i - 1] * a0[i - 1];
            }
            a1[i] = v / a0[i];
        }
        if (i + 2 < n) {
            a2[i] = a2[i] / a0[i];
        }
    }
}

void CWhittakerGlaetter::Loese(std::vector<double>& values) const {
    const size_t n = values.size();
    const std::vector<double>& a0 = m_D;
    const std::vector<double>& a1 = m_L1;
    const std::vector<double>& a2 = m_L2;
    // Forward, diagonal and backward solves.
    for (size_t i = 1; i < n; ++i) {
        values[i] -= a1[i - 1] * values[i - 1];
        if (i >= 2) {
            values[i] -= a2[i - 2] * values[i - 2];
        }
    }
    for (size_t i = 0; i < n; ++i) {
        values[i] /= a0[i];
    }
    for (size_t i = n - 1; i-- > 0;) {
        values[i] -= a1[i] * values[i + 1];
        if (i + 2 < n) {
            values[i] -= a2[i] * values[i + 2];
        }
    }
}

void GlaetteKette(CFitKette& chain, double lambda, CWhittakerGlaetter& smoother) {
    std::vector<double> xs;
    std::vector<double> ys;
    size_t start = 0;
    while (start < chain.size()) {
        size_t end = start + 1;
        while (end < chain.size() - 1 && !chain[end].IstEcke()) {
            ++end;
        }
        end = std::min(end, chain.size() - 1);
        xs.clear();
        ys.clear();
        for (size_t i = start; i <= end; ++i) {
            xs.push_back(chain[i].m_X);
            ys.push_back(chain[i].m_Y);
        }
        smoother.GlaetteBeide(xs, ys, lambda);
        for (size_t i = start; i <= end; ++i) {
            chain[i].m_X = float(xs[i - start]);
            chain[i].m_Y = float(ys[i - start]);
        }
        if (end + 1 >= chain.size()) {
            break;
        }
        start = end;
    }
}
