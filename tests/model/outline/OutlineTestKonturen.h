#pragma once
// Contours and splines for the complex-fill record tests.

#include <initializer_list>
#include <memory>
#include <utility>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace outline_test {

// A point list of straight corner points (kind bits as the contours carry them).
inline std::unique_ptr<CSFloatVectArray> Punkte(std::initializer_list<std::pair<float, float>> punkte,
                                                uint16_t kind = PointKind::Straight | PointKind::Corner) {
    auto liste = std::make_unique<CSFloatVectArray>();
    for (const auto& [x, y] : punkte) {
        liste->Add(CSFloatVect(x, y, kind));
    }
    return liste;
}

// The polyline spline through the points, closed when asked.
inline CSpline Polylinie(const CSFloatVectArray& punkte, bool geschlossen) {
    CSpline spline;
    spline.Create(punkte, CSpline::OptionPolyline | (geschlossen ? CSpline::OptionClosed : 0), -1, -1);
    return spline;
}

// The square 0..100 closed by a repeated first point: four segments of 100.
inline std::unique_ptr<CSFloatVectArray> Quadrat() {
    return Punkte({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
}

}  // namespace outline_test
