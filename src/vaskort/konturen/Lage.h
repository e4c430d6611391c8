#pragma once
// One stitch layer: a straight line across the figure that fixes the stitch
// direction there, with both ends on the contour (Pos1, Pos2: t is the
// distance from the start of the segment on the contour curve) and where it
// crosses the centre line (MittelPos, segment -1 when it has none).

#include <cstdint>

#include "geometry/FloatLine.h"
#include "geometry/FloatVect.h"
#include "geometry/SplinePos.h"
#include "platform/core/Object.h"
#include "vaskort/konturen/BesitzListe.h"

class CSpline;

class CLage : public CObject {
public:
    // The kind bits of Art.
    enum : uint16_t { Start = 1, Ende = 2, Mitte = 4, Ecke = 8 };

    CLage() = default;
    CLage(const CLage&) = default;
    CLage& operator=(const CLage&) = default;

    // The vector from the point at Pos2 to the point at Pos1 on kurve.
    CFloatVect Richtung(const CSpline& kurve) const;
    // The angle of Richtung in degrees, in [0, 360).
    double Winkel(const CSpline& kurve) const;
    double Laenge(const CSpline& kurve) const;
    CFloatLine Linie(const CSpline& kurve) const;
    // The two layer lines intersect or touch.
    bool Schneidet(const CLage& andere, const CSpline& kurve) const;
    void Umdrehen();
    bool IstStart() const { return (m_Art & Start) != 0; }
    bool IstEnde() const { return (m_Art & Ende) != 0; }

    CSplinePos m_MittelPos{0.0, -1};
    CSplinePos m_Pos1{0.0, -1};
    CSplinePos m_Pos2{0.0, -1};
    uint16_t m_Art = 0;
};

// An owning list of layers.
using CLagenListe = CBesitzListe<CLage>;
