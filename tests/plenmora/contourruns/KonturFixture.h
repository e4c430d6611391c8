#pragma once
// Curves and checks for the contour-run tests: closed contours and open row
// curves, the stitches a run added, and the bounds every run keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/parameters/FlaechenParameter.h"

namespace kontur_fixture {

// The walker's chord may overshoot the stitch length by the half unit it
// steps in.
constexpr double kLaufZugabe = 0.5;
// The longest running stitch of a run: the walker spreads each
// corner-to-corner piece evenly, and a last stitch shorter than half the
// average is shared out over the others, which a piece of one stitch and a
// short rest stretches by up to half (a straight 100 at 80 is one stitch).
inline double MaxLaufStich(double runMax) {
    return 1.5 * (runMax + kLaufZugabe);
}
// A stitch on a curve is a float-rounded point of it, measured by the
// nearest-point search, which refines to a few hundredths on a bend.
constexpr double kAufKurve = 0.05;

// A closed polygon through corners (its first corner again at the end).
inline void Vieleck(CSpline& curve, std::initializer_list<CFloatVect> corners) {
    CSFloatVectArray points;
    for (const CFloatVect& c : corners) {
        points.Add(CSFloatVect(c, PointKind::Straight | PointKind::Closed | PointKind::Corner));
    }
    ASSERT_EQ(curve.Create(points, CSpline::OptionPolyline | CSpline::OptionClosed, -1, -1), 1);
    ASSERT_TRUE(curve.IsClosed(0.1));
}

// The square (0, 0), (100, 0), (100, 100), (0, 100): length 400, corner
// (100, 0) at length 100 and (0, 100) at 300.
inline void Quadrat(CSpline& curve) {
    Vieleck(curve,
            {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 100), CFloatVect(0, 100)});
}

// A smooth closed curve through n points of a circle round (0, 0).
inline void Kreis(CSpline& curve, double radius, int n) {
    CSFloatVectArray points;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        points.Add(
            CSFloatVect(CFloatVect(radius * std::cos(a), radius * std::sin(a)), PointKind::Curved));
    }
    points.ElementAt(0).kind |= PointKind::Closed;
    ASSERT_EQ(curve.Create(points, CSpline::OptionClosed, -1, -1), 1);
}

// An open smooth curve through the points, as a curved row has.
inline void Offen(CSpline& curve, std::initializer_list<CFloatVect> points) {
    CSFloatVectArray nodes;
    for (const CFloatVect& p : points) {
        nodes.Add(CSFloatVect(p, PointKind::Curved));
    }
    ASSERT_EQ(curve.Create(nodes, 0, -1, -1), 1);
    ASSERT_FALSE(curve.IsClosed(1.0));
}

inline CFloatVect Punkt(const CSFloatVect& s) {
    return CFloatVect(s.x, s.y);
}

// The stitches of array from index first on.
inline std::vector<CFloatVect> Ab(const CSFloatVectArray& stitches, int first) {
    std::vector<CFloatVect> out;
    for (int i = first; i < stitches.GetSize(); ++i) {
        out.push_back(Punkt(stitches.GetAt(i)));
    }
    return out;
}

inline double Abstand(const CFloatVect& a, const CFloatVect& b) {
    return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

// Every stitch lies on curve and no stitch from one to the next is longer
// than MaxLaufStich(runMax).
inline void ErwarteLaufAufKurve(const std::vector<CFloatVect>& stitches, const CSpline& curve,
                                double runMax) {
    for (size_t i = 0; i < stitches.size(); ++i) {
        EXPECT_LT(curve.GetNearestPos(stitches[i], nullptr, nullptr), kAufKurve)
            << "stitch " << i << " at (" << stitches[i].x << ", " << stitches[i].y << ")";
        if (i > 0) {
            EXPECT_LE(Abstand(stitches[i - 1], stitches[i]), MaxLaufStich(runMax))
                << "stitch " << i << " at (" << stitches[i].x << ", " << stitches[i].y << ")";
        }
    }
}

// A fill parameter whose working stitches start far from every test curve,
// so that AddStich keeps the first stitch of a run.
inline void StarteFern(CFlaechenParameter& p) {
    p.StartFill(-1000.0f, -1000.0f);
}

}  // namespace kontur_fixture
