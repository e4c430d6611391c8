#pragma once
// Call records and lines for the sequin engine's run tests: the device and
// options most tests use, lines of the usual shapes, and the output read back
// as points with their flag words.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/GeoConstants.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/sequins/PaillettenBerechnen.h"
#include "plenmora/sequins/PaillettenRecords.h"

namespace sequin_test {

// Size 66 x 66 with an inner 20 x 20, "Überstechwert" 6, running stitches of
// 3 mm at most and 1 mm at least, the 2-point row, "Abstand" 20; the end
// point at the line's end, so the line runs whole.
inline Pailletten::PaillettenStruct StandardDaten() {
    Pailletten::PaillettenStruct d{};
    d.mehrStiche = 1;
    d.stichart = int16_t(Pailletten::DialogStichart::ZweiPunktReihe);
    d.abstand = 20;
    d.ueberstechwert = 6;
    d.maxSteppstich = 30;
    d.minStichlaenge = 10;
    d.holstichLaenge = 30;
    d.stichwinkel = 120;
    d.toleranzwinkel = 0;
    d.zwischenstichAnzahl = 1;
    d.aussenX = 66;
    d.aussenY = 66;
    d.innenX = 20;
    d.innenY = 20;
    d.lochAbstand = 5;
    d.form = 0;
    d.einrichtung = 0;
    d.band = 1;
    return d;
}

inline void Punkte(CSFloatVectArray& linie, const std::vector<CSFloatVect>& punkte) {
    for (const CSFloatVect& p : punkte) {
        linie.Add(p);
    }
}

// Straight points: each leaves a straight piece, interior ones are corners.
inline CSFloatVect Ecke(double x, double y) {
    return CSFloatVect(x, y, PointKind::Straight | PointKind::Corner);
}

inline void Gerade(CSFloatVectArray& linie, double x0, double y0, double x1, double y1) {
    Punkte(linie, {Ecke(x0, y0), Ecke(x1, y1)});
}

// A closed circle of radius r around (mx, my) through anzahl smooth points.
inline void Kreis(CSFloatVectArray& linie, double mx, double my, double r, int anzahl) {
    for (int i = 0; i <= anzahl; ++i) {
        const double w = 2.0 * kPi * (i % anzahl) / anzahl;
        const uint16_t kind = i == 0 ? PointKind::Closed : 0;
        linie.Add(CSFloatVect(mx + r * std::cos(w), my + r * std::sin(w), kind));
    }
}

struct Stich {
    double x;
    double y;
    uint16_t kind;
};

inline std::vector<Stich> Lesen(const CSFloatVectArray& ausgabe) {
    std::vector<Stich> stiche;
    for (int i = 0; i < ausgabe.GetSize(); ++i) {
        const CSFloatVect p = ausgabe[i];
        stiche.push_back({p.x, p.y, p.kind});
    }
    return stiche;
}

// A whole engine call that must succeed, its output read back.
inline std::vector<Stich> Berechnet(const Pailletten::PaillettenStruct& d,
                                    const CSFloatVectArray& linie) {
    CSFloatVectArray out;
    EXPECT_EQ(Pailletten::PaillettenBerechnen(d, linie, out), Pailletten::kPaillettenBerechnet);
    return Lesen(out);
}

// The distance from p to the polyline of the array.
inline double LinienAbstand(const CSFloatVectArray& linie, double px, double py) {
    double best = 1e300;
    for (int i = 0; i + 1 < linie.GetSize(); ++i) {
        const CSFloatVect a = linie[i];
        const CSFloatVect b = linie[i + 1];
        const double ax = a.x;
        const double ay = a.y;
        const double bx = b.x;
        const double by = b.y;
        const double dx = bx - ax;
        const double dy = by - ay;
        const double l2 = dx * dx + dy * dy;
        double t = l2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / l2 : 0.0;
        t = std::fmax(0.0, std::fmin(1.0, t));
        best = std::fmin(best, std::hypot(px - ax - t * dx, py - ay - t * dy));
    }
    return best;
}

// A whole engine call on a context of its own, for tests that read the
// engine's lists rather than its output.
struct Lauf {
    std::unique_ptr<Pailletten::PaillettenKontext> kontext = Pailletten::NeuerPaillettenKontext();

    Lauf(const Pailletten::PaillettenStruct& daten, const CSFloatVectArray& linie) {
        Pailletten::PaillettenKontext& k = *kontext;
        Pailletten::PaillettenInit(k);
        Pailletten::LinieLaden(k, linie);
        k.startPunkt = {daten.startPunkt[0], daten.startPunkt[1]};
        k.endPunkt = {daten.endPunkt[0], daten.endPunkt[1]};
        Pailletten::PaillettenParameter(daten, k);
        Pailletten::PaillettenLauf(k);
    }
};

}  // namespace sequin_test
