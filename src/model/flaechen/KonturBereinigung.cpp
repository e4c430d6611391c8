#include "model/flaechen/KonturBereinigung.h"

#include <algorithm>
#include <cmath>

#include "geometry/ContourAnalysis.h"
#include "model/flaechen/FlaechenObject.h"

namespace {

// Tolerances of the simplification, each at least its floor and otherwise a
// share of the smaller extent side.
constexpr double kVereinfachAbstandMin = 2.0;
constexpr double kVereinfachAbstandAnteil = 0.005;
constexpr double kVereinfachAbweichungMin = 1.0;
constexpr double kVereinfachAbweichungAnteil = 0.003;
constexpr double kVereinfachGeradeMin = 30.0;
constexpr double kVereinfachGeradeAnteil = 0.02;
constexpr double kVereinfachSchleife = 0.5;

// Removes points nearer than d to the kept point before them; corners, the
// first and the last point stay.
bool DuenneAus(CSFloatVectArray& linie, double d) {
    bool geaendert = false;
    int vorher = 0;
    for (int i = 1; i < linie.GetSize() - 1;) {
        const CSFloatVect p = linie.GetAt(i);
        const bool nah = (CFloatVect(p) - linie.GetAt(vorher)).GetLength() < d;
        if ((p.kind & TeilungsPunkt::Ecke) == 0 && nah) {
            linie.RemoveAt(i);
            geaendert = true;
        } else {
            vorher = i;
            ++i;
        }
    }
    return geaendert;
}

}  // namespace

bool BereinigeKontur(CSFloatVectArray& linie, int flags, int minDistance, double s) {
    bool geaendert = false;
    if ((flags & Bereinigung::Vereinfachen) != 0) {
        geaendert |= SimplifyContour(
            linie, std::max(kVereinfachAbstandMin, kVereinfachAbstandAnteil * s),
            std::max(kVereinfachAbweichungMin, kVereinfachAbweichungAnteil * s),
            std::max(kVereinfachGeradeMin, kVereinfachGeradeAnteil * s), kVereinfachSchleife,
            nullptr);
    }
    for (int i = 0; i < linie.GetSize(); ++i) {
        CSFloatVect& p = linie.ElementAt(i);
        const uint16_t vorher = p.kind;
        if ((flags & Bereinigung::EckenEntfernen) != 0) {
            p.kind &= uint16_t(~TeilungsPunkt::Ecke);
        }
        if ((flags & (Bereinigung::Gerade | Bereinigung::Kurve)) != 0) {
            const uint16_t art = (flags & Bereinigung::Gerade) != 0 ? TeilungsPunkt::Gerade
                                                                     : TeilungsPunkt::Kurve;
            p.kind = uint16_t((p.kind & ~(TeilungsPunkt::Gerade | TeilungsPunkt::Kurve)) | art);
        }
        geaendert |= p.kind != vorher;
    }
    if ((flags & Bereinigung::Ausduennen) != 0) {
        geaendert |= DuenneAus(linie, minDistance);
    }
    return geaendert;
}
