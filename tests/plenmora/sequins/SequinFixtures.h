#pragma once
// Lines for the sequin engine's tests: built point by point with their kinds,
// loaded from point arrays, and the two long lines the invariants run on.

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/sequins/LinienPfad.h"
#include "plenmora/sequins/LinienStuecke.h"

namespace sequin_test {

using Pailletten::EbenenVektor;
using Pailletten::LinienPfad;

struct ArtPunkt {
    double x;
    double y;
    int32_t art;
};

// A line with the given points and kinds, its pieces not computed.
inline std::unique_ptr<LinienPfad> Linie(const std::vector<ArtPunkt>& punkte) {
    auto pfad = Pailletten::NeuerLinienPfad();
    Pailletten::PfadLeeren(*pfad);
    for (size_t i = 0; i < punkte.size(); ++i) {
        pfad->punktX[i] = punkte[i].x;
        pfad->punktY[i] = punkte[i].y;
        pfad->art[i] = punkte[i].art;
    }
    pfad->letzterPunkt = int16_t(punkte.size() - 1);
    return pfad;
}

// The box the engine sets from a line's points before its pieces exist.
inline void NormBoxVon(const LinienPfad& pfad) {
    EbenenVektor minimum;
    EbenenVektor maximum;
    Pailletten::PfadGrenzen(pfad, 0, int16_t(pfad.letzterPunkt - 1), minimum, maximum);
    Pailletten::NormBoxSetzen(minimum.x, minimum.y, maximum.x, maximum.y);
}

// Sets the box from the line and computes its pieces, as an engine call does.
inline void Berechnen(LinienPfad& pfad) {
    NormBoxVon(pfad);
    Pailletten::SplineBerechnen(pfad, 0, pfad.letzterPunkt);
}

inline void Fuellen(CSFloatVectArray& array, const std::vector<CSFloatVect>& punkte) {
    for (const CSFloatVect& p : punkte) {
        array.Add(p);
    }
}

// A sine wave 1000 mm long (10 000 design units) through `anzahl` smooth
// points, amplitude 20 mm over four periods.
inline void Welle(CSFloatVectArray& array, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        const double x = 10000.0 * i / (anzahl - 1);
        array.Add(CSFloatVect(x, 200.0 * std::sin(x * 8.0 * kPi / 10000.0), 0));
    }
}

// A closed ring of radius 300 through `anzahl` points; the first point
// carries the closed-contour bit and is repeated at the end.
inline void Ring(CSFloatVectArray& array, int anzahl) {
    for (int i = 0; i <= anzahl; ++i) {
        const double w = 2.0 * kPi * (i % anzahl) / anzahl;
        const uint16_t kind = i == 0 ? PointKind::Closed : 0;
        array.Add(CSFloatVect(500.0 + 300.0 * std::cos(w), 500.0 + 300.0 * std::sin(w), kind));
    }
}

// The array loaded into a line, the module box set from it and its pieces
// computed, as an engine call has its line.
inline std::unique_ptr<LinienPfad> Geladen(const CSFloatVectArray& array) {
    auto pfad = Pailletten::NeuerLinienPfad();
    Pailletten::PfadLaden(*pfad, array, 0);
    Berechnen(*pfad);
    return pfad;
}

inline std::unique_ptr<LinienPfad> GeladeneWelle(int anzahl) {
    CSFloatVectArray array;
    Welle(array, anzahl);
    return Geladen(array);
}

inline double Abstand(EbenenVektor a, EbenenVektor b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace sequin_test
