#pragma once
// Satin records and pieces for the satin tests: rails given by their cross
// lines, and checks that stitches stay inside the band.

#include <cmath>
#include <functional>
#include <vector>

#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/records/FillStructs.h"

namespace satin_test {

struct Paar {
    CSFloatVect a;
    CSFloatVect b;
};

// Fills the record's rails and value arrays from cross lines, every point
// with density and shortening.
inline void SetRails(SegmentStruct& record, const std::vector<Paar>& pairs, int16_t density = 400,
                     int16_t shortening = 0) {
    record.m_Schiene1.RemoveAll();
    record.m_Schiene2.RemoveAll();
    record.m_DichteProSegment.RemoveAll();
    record.m_VerkuerzungProSegment.RemoveAll();
    for (const Paar& p : pairs) {
        record.m_Schiene1.Add(p.a);
        record.m_Schiene2.Add(p.b);
        record.m_DichteProSegment.Add(density);
        record.m_VerkuerzungProSegment.Add(shortening);
    }
}

// A straight band along x from x0, width apart, a cross line every step.
inline std::vector<Paar> Band(double x0, double length, double width, double step) {
    std::vector<Paar> pairs;
    const int n = int(std::lround(length / step));
    for (int i = 0; i <= n; ++i) {
        const double x = x0 + i * step;
        pairs.push_back({CSFloatVect(x, 0, 0), CSFloatVect(x, width, 0)});
    }
    return pairs;
}

// Rails width apart either side of a centre line c(s), s from 0 to length
// in steps.
inline std::vector<Paar> AlongCurve(const std::function<CFloatVect(double)>& c, double length,
                                    double width, double step) {
    std::vector<Paar> pairs;
    const int n = int(std::lround(length / step));
    for (int i = 0; i <= n; ++i) {
        const double s = i * step;
        const CFloatVect p = c(s);
        CFloatVect t = c(s + 0.01) - c(s - 0.01);
        t.SetLength(1.0);
        const CFloatVect nrm = t.GetNormal();
        pairs.push_back({CSFloatVect(p - nrm * (width / 2), 0), CSFloatVect(p + nrm * (width / 2), 0)});
    }
    return pairs;
}

// The band's outline: the first rail forward, the second backward.
inline std::vector<CFloatVect> Outline(const std::vector<Paar>& pairs) {
    std::vector<CFloatVect> poly;
    for (const Paar& p : pairs) {
        poly.push_back(p.a);
    }
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        poly.push_back(it->b);
    }
    return poly;
}

inline double SegmentDistance(const CFloatVect& p, const CFloatVect& a, const CFloatVect& b) {
    const CFloatVect ab = b - a;
    const double l2 = ab.Dot(ab);
    double t = l2 > 0 ? (p - a).Dot(ab) / l2 : 0.0;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return (p - (a + ab * t)).GetLength();
}

// How far p lies outside the polygon (0 inside).
inline double OutsideBy(const std::vector<CFloatVect>& poly, const CFloatVect& p) {
    bool inside = false;
    double nearest = 1e30;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const CFloatVect& a = poly[i];
        const CFloatVect& b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
        nearest = std::fmin(nearest, SegmentDistance(p, a, b));
    }
    return inside ? 0.0 : nearest;
}

// A piece over the given arrays (not owned), rails built.
inline void MakePiece(CCurveElement& piece, CSFloatVectArray& a, CSFloatVectArray& b,
                      CShortArray& density, CShortArray& shortening) {
    piece.m_pSourcePoints = &a;
    piece.m_pSecondPointer = &b;
    piece.m_pPointValues = &density;
    piece.m_pSourceValues = &shortening;
    piece.m_nNr = 0;
    piece.m_nLastSource = int16_t(a.GetSize() - 1);
    piece.m_nValueAfterRails = 0;
    piece.BaueSchienen();
}

// Detaches the borrowed arrays so that the piece's destructor leaves them.
inline void ReleasePiece(CCurveElement& piece) {
    piece.m_pSourcePoints = nullptr;
    piece.m_pSecondPointer = nullptr;
    piece.m_pPointValues = nullptr;
    piece.m_pSourceValues = nullptr;
}

}  // namespace satin_test
