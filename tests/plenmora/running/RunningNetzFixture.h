#pragma once
// The curves of a running object as the running calculation holds them: the
// point lists and, parallel to them, their curves. Shared by the network,
// route and placement tests.

#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "geometry/SplineList.h"
#include "plenmora/running/RunningNetwork.h"

namespace running_fixture {

class Kurven {
public:
    Kurven() = default;
    Kurven(const Kurven&) = delete;
    Kurven& operator=(const Kurven&) = delete;
    // The point lists are owned here; the curve list deletes its curves.
    ~Kurven() { m_Curves.DeleteAll(); }

    // Adds a polyline of straight segments; returns its curve index.
    int Add(const std::vector<CFloatVect>& points) {
        auto* array = new CSFloatVectArray;
        for (const CFloatVect& p : points) {
            array->Add(CSFloatVect(p, PointKind::Straight));
        }
        m_Curves.AddTail(array);
        auto* spline = new CSpline;
        spline->Create(*array, 0, -1, -1);
        m_Splines.AddTail(spline);
        return int(m_Splines.GetCount()) - 1;
    }

    CSFloatVectArray& Points(int curve) const { return *m_Curves.GetAt(curve); }
    CSpline& Spline(int curve) const { return *m_Splines.GetAt(curve); }
    CFloatVect PointAt(const CNetzPunkt& p) const {
        return Spline(p.GetKurve()).GetPointAtPos(p.m_Pos);
    }

    CSFloatVectArrayList m_Curves;
    CSplineList m_Splines;
};

}  // namespace running_fixture
