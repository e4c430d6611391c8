#pragma once
// One change of a contour's nodes while a cut end is made a node: callers
// replay the log in order on their own positions, so that connections,
// branch cuts and layers keep pointing at the same places.

#include <cstdint>

#include "geometry/Spline.h"
#include "geometry/SplinePos.h"
#include "platform/core/Object.h"
#include "vaskort/konturen/BesitzListe.h"

class CKonturAenderung : public CObject {
public:
    // The stored kinds of a change.
    enum Art : int16_t { Keine = 0, Einfuegung = 1, Loeschung = 2, Rotation = 3 };

    // A node was inserted at the split position pos.
    void SetzeEinfuegung(const CSplinePos& pos);
    // Node index was deleted; the splines before and after are kept.
    void SetzeLoeschung(int16_t index, const CSpline& alt, const CSpline& neu);
    // The closed contour now starts at its former node start.
    void SetzeRotation(int16_t start, const CSpline& neu);

    int16_t m_Art = Keine;
    CSplinePos m_Pos{0.0, -1};
    CSpline m_KurveAlt;
    CSpline m_KurveNeu;
};

using CAenderungsProtokoll = CBesitzListe<CKonturAenderung>;
