#pragma once
// The curve hit test the point-editing objects share: a hit in the middle
// share of a segment lies between its points (an insertion would go there);
// nearer an end it picks that end, past half the length the upper point.

#include "geometry/FloatVect.h"
#include "platform/core/Rect.h"

namespace zwischentreffer {

constexpr double kZwischenAnfang = 0.2;
constexpr double kZwischenEnde = 0.8;
constexpr double kSegmentMitte = 0.5;

inline CFloatVect RechteckMitte(const CRect& rect) {
    return CFloatVect(float((rect.left + rect.right) * 0.5), float((rect.top + rect.bottom) * 0.5));
}

}  // namespace zwischentreffer
