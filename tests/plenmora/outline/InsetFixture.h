#pragma once
// Contour curve elements as the contour set-up leaves them (closed, oriented
// with the area on their right-hand side, numbered, with their fill curve),
// built straight from point lists for shapes no record fixture has; and the
// record fixtures taken through the real set-up.

#include <cmath>
#include <initializer_list>

#include "OutlineFixtures.h"
#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/curves/CurveList.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace inset_fixture {

constexpr uint8_t kAussen = 0;
constexpr uint8_t kLoch = 1;
constexpr uint8_t kNeben = 2;
constexpr uint8_t kInsel = 5;

constexpr uint16_t kEcke = PointKind::Straight | PointKind::Corner;
constexpr uint16_t kBogen = PointKind::Curved;

inline void Polygon(CSFloatVectArray& out, std::initializer_list<CFloatVect> points,
                    uint16_t kind = kEcke) {
    out.RemoveAll();
    for (const CFloatVect& p : points) {
        out.Add(CSFloatVect(p, kind));
    }
}

inline void Rechteck(CSFloatVectArray& out, CFloatVect low, CFloatVect high) {
    Polygon(out, {low, CFloatVect(high.x, low.y), high, CFloatVect(low.x, high.y)});
}

// n points on the circle, counter-clockwise from angle 0.
inline void Kreis(CSFloatVectArray& out, CFloatVect centre, double radius, int n) {
    out.RemoveAll();
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * kPi * i / n;
        out.Add(
            CSFloatVect(centre + CFloatVect(radius * std::cos(a), radius * std::sin(a)), kBogen));
    }
}

// Appends the contour through points (closed here) as an element of the kind
// with number nr and fill-curve number fuellNr (-1: none). Fill kinds run
// with their area on the right (orientation 1), holes and islands the other
// way, as the contour set-up turns them.
inline CCurveElement& AddKontur(CCurveList& list, const CSFloatVectArray& points, uint8_t kind,
                                int nr, int fuellNr) {
    auto* element = new CCurveElement();
    list.AddTail(element);
    element->CreateSourceArrays();
    CSFloatVectArray& quelle = *element->m_pSourcePoints;
    quelle.Copy(points);
    const CSFloatVect first = quelle[0];  // Add may move the block
    quelle.Add(first);
    element->m_FirstRail.Create(quelle, 0, -1, -1);
    const int orientation = element->m_FirstRail.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    const bool fuellArt = kind == kAussen || kind == kNeben;
    if ((fuellArt && orientation < 0) || (!fuellArt && orientation >= 0)) {
        quelle.Reverse();
        element->m_FirstRail.Create(quelle, 0, -1, -1);
    }
    element->m_nLastSource = int16_t(quelle.GetUpperBound());
    element->m_nKind = kind;
    element->m_nNr = uint16_t(nr);
    element->m_nLinkB = fuellNr;
    return *element;
}

// A plate of OutlineFixtures.h (or any record builder) loaded into a
// parameter and taken through the real contour set-up, as the fill driver
// hands its curves to the inset computation. m_bVorbereitet is false when the
// set-up's checks failed.
struct VorbereitetePlatte {
    explicit VorbereitetePlatte(void (*build)(Outlinestruct&)) {
        build(m_Record);
        m_Parameter.LoadOutline(m_Record);
        m_bVorbereitet = outline_fixtures::BereiteKonturenVor(m_Parameter);
    }

    // Declared first: the curves' source points are its contours.
    Outlinestruct m_Record;
    COutlineParameter m_Parameter;
    bool m_bVorbereitet = false;
};

}  // namespace inset_fixture
