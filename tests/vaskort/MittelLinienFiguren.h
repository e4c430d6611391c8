#pragma once
// Figures and tree helpers of the centre-line tests. All lists run with the
// figure on their right-hand side, as the punching library keeps contours.

#include <functional>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/TypedArrays.h"
#include "vaskort/mittellinie/MittelLinie.h"
#include "VaskortFiguren.h"

namespace vaskort_test {

// A polygon of straight corners, turned so that the figure lies on its right.
inline CSFloatVectArray Vieleck(std::initializer_list<CFloatVect> ecken) {
    CSFloatVectArray p = Punkte(ecken);
    p.Add(p.GetAt(0));
    return FigurRechts(p);
}

// A T: a bar 2000 x 200 with a stem 200 wide and `stiel` long below its middle.
inline CSFloatVectArray TFigur(float stiel) {
    return Vieleck({{0, 0}, {900, 0}, {900, -stiel}, {1100, -stiel}, {1100, 0}, {2000, 0},
                    {2000, 200}, {0, 200}});
}

// A Y: a stem 200 wide from y = -1000 up to the junction, arms 200 wide at
// 45 degrees to (-700, 700) and (700, 700).
inline CSFloatVectArray YFigur() {
    return Vieleck({{-100, -1000}, {-100, -41.42f}, {-770.71f, 629.29f}, {-629.29f, 770.71f},
                    {0, 141.42f}, {629.29f, 770.71f}, {770.71f, 629.29f}, {100, -41.42f},
                    {100, -1000}});
}

// A comb: a spine `laenge` long and 60 high with `zaehne` teeth 20 wide,
// 20 apart and 60 long on its top side.
inline CSFloatVectArray Kamm(int zaehne) {
    CSFloatVectArray p;
    p.Add(CSFloatVect(0, 0, kEcke));
    for (int i = 0; i < zaehne; ++i) {
        const float x = 20.0f + 40.0f * float(i);
        p.Add(CSFloatVect(x, 60, kEcke));
        p.Add(CSFloatVect(x, 120, kEcke));
        p.Add(CSFloatVect(x + 20, 120, kEcke));
        p.Add(CSFloatVect(x + 20, 60, kEcke));
    }
    const float ende = 40.0f * float(zaehne) + 20.0f;
    p.Add(CSFloatVect(ende, 60, kEcke));
    p.Add(CSFloatVect(ende, 0, kEcke));
    p.InsertAt(1, CSFloatVect(0, 60, kEcke));
    p.Add(p.GetAt(0));
    return FigurRechts(p);
}

// Every branch of the tree under the roots, depth first.
inline std::vector<CMittelLinienZweig*> AlleZweige(const CMittelLinie& ml) {
    std::vector<CMittelLinienZweig*> alle;
    std::function<void(CMittelLinienZweig*)> besuche = [&](CMittelLinienZweig* z) {
        if (z == nullptr) {
            return;
        }
        alle.push_back(z);
        for (const auto& kind : z->Kinder()) {
            besuche(kind.get());
        }
    };
    besuche(ml.WurzelA());
    besuche(ml.WurzelB());
    return alle;
}

// Whether p lies strictly inside the closed curve: an odd number of hits of
// a ray in a direction no figure edge has.
inline bool Innerhalb(const CSpline& kurve, CFloatVect p) {
    CXSplineLineArray treffer;
    const int n = kurve.IntersectLine(CFloatLine(p, p + CFloatVect(0.3713, 0.9285)), 2, treffer,
                                      -1, -1);
    return n > 0 && n % 2 == 1;
}

}  // namespace vaskort_test
