#pragma once
// Fills ready for travels, and checks on the stitches of travels and
// underlays: the stitches as points, and whether a step passes through a
// contour.

#include <algorithm>
#include <vector>

#include "SectionFixture.h"
#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/OutlineParameter.h"

namespace travel_checks {

// A stitch of a travel is a float-rounded point of a rail or of a straight
// piece, measured by the nearest-point search.
constexpr double kAufSchiene = 0.1;

// The walker's longest stitch: spread evenly between corners, a short rest
// shared out stretches a stitch by up to half.
inline double MaxStich(double runMax) {
    return 1.5 * (runMax + 0.5);
}

inline std::vector<CFloatVect> Stiche(const CFlaechenParameter& p, int first = 0) {
    std::vector<CFloatVect> out;
    for (int i = first; i < p.m_Stiche.GetSize(); ++i) {
        const CSFloatVect s = p.m_Stiche.GetAt(i);
        out.emplace_back(s.x, s.y);
    }
    return out;
}

// A curve's contour (its first rail) sampled finely, with its box, for
// testing many steps against it.
class KonturPolygon {
public:
    explicit KonturPolygon(const CCurveElement& curve, int samples = 400) {
        const CSpline& rail = *curve.m_pFirstRail;
        for (int i = 0; i <= samples; ++i) {
            const CFloatVect p = rail.GetPoint(rail.GetLength() * i / samples, -1);
            m_Punkte.push_back(p);
            m_Min = i == 0 ? p : CFloatVect(std::min(m_Min.x, p.x), std::min(m_Min.y, p.y));
            m_Max = i == 0 ? p : CFloatVect(std::max(m_Max.x, p.x), std::max(m_Max.y, p.y));
        }
    }
    // Whether the step from a to b passes through the contour.
    bool WirdGekreuzt(const CFloatVect& a, const CFloatVect& b) const {
        if (std::max(a.x, b.x) < m_Min.x || std::min(a.x, b.x) > m_Max.x ||
            std::max(a.y, b.y) < m_Min.y || std::min(a.y, b.y) > m_Max.y) {
            return false;
        }
        const CFloatLine step(a, b);
        for (size_t i = 1; i < m_Punkte.size(); ++i) {
            if (step.IntersectsSegment(m_Punkte[i - 1], m_Punkte[i])) {
                return true;
            }
        }
        return false;
    }

private:
    std::vector<CFloatVect> m_Punkte;
    CFloatVect m_Min;
    CFloatVect m_Max;
};

// The areas of record's fill with the travel rails built (at the record's
// run distance).
struct ReiseFill : outline_fixtures::AbschnittFill {
    explicit ReiseFill(Outlinestruct& record) : AbschnittFill(record) {
        parameter.BerechneInnenkonturen(parameter.m_Kurven,
                                        COutlineParameter::InnenkonturModus::Schiene);
    }
    // The curve of the first area corner whose corner run leads to another
    // fill curve; null when there is none.
    const CCurveElement* VerbundeneKurve() {
        for (POSITION pos = areas().GetHeadPosition(); pos != nullptr;) {
            const CAreaElement* area = areas().GetNext(pos);
            for (int i = 0; i < 4; ++i) {
                if (area->m_Runs[i].m_nNumber >= 0) {
                    return parameter.m_Kurven.FindByNr(int(area->m_nContour[i]), false);
                }
            }
        }
        return nullptr;
    }
};

}  // namespace travel_checks
