#pragma once
// Keeping only the points a natural cubic spline needs to follow an outline
// within a tolerance: between two flagged points (corners, key points) the
// point farthest from the spline through the flagged ones becomes a key point
// until every point lies close enough; unflagged points are then dropped.

#include <vector>

#include "vuzevedur/fitting/FitChain.h"

class CSplineReduktion {
public:
    // tolerance: squared distance in pixels^2, at least 1.0 (smaller values,
    // and one that is not a number, count as 1.0).
    explicit CSplineReduktion(double tolerance);

    // Reduces the chain in place. With corners (and at least one corner
    // point) the chain is first turned to start at its first corner and
    // fitted from flagged point to flagged point around the closed chain;
    // otherwise once from the first to the last point.
    void Reduziere(CFitKette& chain, bool corners);

    // Fits the stretch of `count` points from index `first` on (wrapping);
    // flags its ends and the key points it needs.
    void PasseAn(CFitKette& chain, size_t first, size_t count);

private:
    // The natural splines x(t), y(t) through the knots; false for fewer
    // than two knots.
    bool BaueSpline();
    double Wert(const std::vector<double>& values, const std::vector<double>& second, size_t j,
                double t) const;

    double m_Tolerance;
    // Work arrays, reused for every fit.
    std::vector<double> m_T;       // arc length of every point of the stretch
    std::vector<size_t> m_Knoten;  // indices (in the stretch) of the knots
    std::vector<double> m_KT;
    std::vector<double> m_KX;
    std::vector<double> m_KY;
    std::vector<double> m_MX;  // second derivatives at the knots
    std::vector<double> m_MY;
    std::vector<double> m_C;  // Thomas solve scratch
    std::vector<double> m_DX;
    std::vector<double> m_DY;
};
