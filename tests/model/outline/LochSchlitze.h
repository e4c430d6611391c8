#pragma once
// The square fill of 300 x 300 mm with 16 round holes of radius 12 mm at
// (600 + 600 i, 600 + 600 j), each joined into the outer contour by a marked
// cut slit: a vertical slit from the bottom side to the lowest hole of each
// column, and one from each hole to the next above it. The outer contour runs
// up every slit, around the hole (and further up), and back down the same
// slit, so that every slit is a cut line run twice within one contour.

#include <cmath>
#include <memory>

#include "geometry/SFloatVectArray.h"
#include "model/outline/schnitte/SchnittMarken.h"

namespace outline_test {

constexpr int kLochSpalten = 4;
constexpr int kLochZeilen = 4;
constexpr float kLochAbstand = 600.0f;
constexpr float kLochRadius = 120.0f;
constexpr float kSeite = 3000.0f;
// Points on each half of a hole.
constexpr int kHalbkreisPunkte = 32;

class LochSchlitzKontur {
public:
    LochSchlitzKontur() : m_kontur(std::make_unique<CSFloatVectArray>()) {
        Punkt({0, 0});
        for (int i = 0; i < kLochSpalten; ++i) {
            const float x = kLochAbstand * float(i + 1);
            const CFloatVect fuss(x, 0);
            Punkt(fuss);
            Schlitz();
            Loch(i, 0);
            Schlitz();
            PunktNachSchlitz(fuss);
        }
        Punkt({kSeite, 0});
        Punkt({kSeite, kSeite});
        Punkt({0, kSeite});
        Punkt({0, 0});
    }

    CSFloatVectArray& Kontur() { return *m_kontur; }
    std::unique_ptr<CSFloatVectArray> Entnehmen() { return std::move(m_kontur); }

private:
    static CFloatVect Mitte(int i, int j) {
        return CFloatVect(kLochAbstand * float(i + 1), kLochAbstand * float(j + 1));
    }
    // The point of hole (i, j) at an angle, computed one way only, so that
    // the point reached again on the way back is exactly the same.
    static CFloatVect Kreispunkt(int i, int j, int schritt) {
        const double w = -M_PI / 2.0 - M_PI * double(schritt) / kHalbkreisPunkte;
        const CFloatVect m = Mitte(i, j);
        return CFloatVect(m.x + kLochRadius * std::cos(w), m.y + kLochRadius * std::sin(w));
    }

    void Punkt(const CFloatVect& p) { m_kontur->Add(CSFloatVect(p.x, p.y, PointKind::Straight)); }
    // The edge from the last point to the next one added is a cut edge.
    void Schlitz() {
        CSFloatVect& letzter = m_kontur->ElementAtLast();
        letzter.kind = uint16_t(letzter.kind | SchnittMarke::Start);
        m_bMarkeNaechster = true;
    }
    void PunktNachSchlitz(const CFloatVect& p) {
        Punkt(p);
        if (m_bMarkeNaechster) {
            CSFloatVect& letzter = m_kontur->ElementAtLast();
            letzter.kind = uint16_t(letzter.kind | SchnittMarke::Ende);
            m_bMarkeNaechster = false;
        }
    }
    // Enters hole (i, j) at its bottom, runs round its left half to the top,
    // up to the next hole and back, round the right half and ends on the
    // bottom point again.
    void Loch(int i, int j) {
        PunktNachSchlitz(Kreispunkt(i, j, 0));
        for (int s = 1; s <= kHalbkreisPunkte; ++s) {
            Punkt(Kreispunkt(i, j, s));
        }
        if (j + 1 < kLochZeilen) {
            Schlitz();
            Loch(i, j + 1);
            Schlitz();
            PunktNachSchlitz(Kreispunkt(i, j, kHalbkreisPunkte));
        }
        for (int s = kHalbkreisPunkte + 1; s <= 2 * kHalbkreisPunkte; ++s) {
            Punkt(Kreispunkt(i, j, s % (2 * kHalbkreisPunkte)));
        }
    }

    std::unique_ptr<CSFloatVectArray> m_kontur;
    bool m_bMarkeNaechster = false;
};

}  // namespace outline_test
