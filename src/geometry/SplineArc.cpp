// Circular arcs: the exact arc form of a curve, and an arc built as a cubic
// curve through sampled nodes.

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"

namespace {

// The sampling steps through the rounded pi, as the arc code has always
// written them; the sampled nodes decide where stitches fall.
constexpr double kArcStep = kPiRounded / 8;
// Below this span the step is half the span.
constexpr double kShortSpan = kPiRounded / 4;

bool AllFinite(const CFloatVect& centre, double radius, double angleA, double angleB) {
    return IsFinite(centre) && std::isfinite(radius) && std::isfinite(angleA) &&
           std::isfinite(angleB);
}

}  // namespace

int CSpline::CreateArc(const CFloatVect& centre, double radius, double angleA, double angleB) {
    FreeBlocks();
    if (!AllFinite(centre, radius, angleA, angleB)) {
        m_dArcRadius = 0.0;
        m_dLength = 0.0;
        return 0;
    }
    m_dArcRadius = std::fabs(radius);
    m_arcCentre = centre;
    m_dArcStartAngle = angleB;
    m_dArcEndAngle = angleA >= angleB ? angleA - kTwoPiRounded : angleA;
    // The length is taken with the absolute radius: a negative radius draws
    // the same arc as a positive one.
    m_dLength = (angleB - m_dArcEndAngle) * m_dArcRadius;
    return m_dArcRadius != 0.0 ? 1 : 0;
}

int CSpline::CreateArcPolyline(const CFloatVect& centre, double radius, double angleA,
                               double angleB) {
    CSFloatVectArray nodes;
    // Nodes beyond the float range cannot be stored.
    if (!AllFinite(centre, radius, angleA, angleB) ||
        std::fabs(centre.x) + std::fabs(radius) > FLT_MAX ||
        std::fabs(centre.y) + std::fabs(radius) > FLT_MAX) {
        return Create(nodes, 0, -1, -1);
    }
    const bool fullCircle = angleA == angleB;
    const uint16_t kind =
        fullCircle ? uint16_t(PointKind::Curved | PointKind::Closed) : PointKind::Curved;
    double a = angleA < angleB ? angleB : angleB + kTwoPiRounded;
    const double span = a - angleA;
    const double step = span < kShortSpan ? span / 2.0 : kArcStep;
    // More nodes than a curve can take: give up before sampling them.
    if (span > kArcStep * (MaxSegments - 2)) {
        return Create(nodes, 0, -1, -1);
    }
    auto addNode = [&](double angle) {
        nodes.Add(CSFloatVect(centre.x + radius * std::cos(angle),
                              centre.y + radius * std::sin(angle), kind));
    };
    addNode(a);
    a -= step / 2.0;
    while (a > angleA) {
        addNode(std::max(a, angleA + step / 2.0));
        const double next = a - step;
        if (!(next < a)) {
            break;  // a step below the resolution of a
        }
        a = next;
    }
    addNode(angleA);
    return Create(nodes, 0, -1, -1);
}
