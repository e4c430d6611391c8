#pragma once
// Contours, curves and checks shared by the direction-curve tests.

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "../OutlineObjectTestHilfen.h"
#include "geometry/Spline.h"
#include "model/outline/lagen/LagenListe.h"
#include "model/outline/OutlineObject.h"

namespace lagen_test {

using outline_test::Kontur;
using outline_test::P;

constexpr double kPi = 3.14159265358979323846;

// A curve from relative positions (segment, fraction).
inline CLageOutl* Lage(int segStart, double tStart, int segEnde, double tEnde) {
    auto* lage = new CLageOutl(40, 0);
    lage->SetRelPositionen(nullptr, {tStart, segStart, 0}, {tEnde, segEnde, 0});
    return lage;
}

struct ListeMitBesitz {
    CLagenListe liste;
    ~ListeMitBesitz() { liste.DeleteAll(); }
};

// A regular n-gon of radius r about the origin, counter-clockwise from angle
// 0, closed by its repeated first point; curve points unless told.
inline CSFloatVectArray* Vieleck(int n, double r, uint16_t kind = outline_test::kKurve) {
    auto* kontur = new CSFloatVectArray();
    for (int i = 0; i <= n; ++i) {
        const double w = 2.0 * kPi * (i % n) / n;
        kontur->Add(CSFloatVect(float(r * std::cos(w)), float(r * std::sin(w)), kind));
    }
    return kontur;
}

// The relative position at angle (degrees) on a regular n-gon.
inline CSplinePos WinkelPos(int n, double grad) {
    const double schritt = 360.0 / n;
    const int segment = int(grad / schritt);
    return CSplinePos(grad / schritt - segment, segment, 0);
}

// Horizontal chords as a ladder: curve k from angle 352 - 8k to 188 + 8k.
inline void Leiter(CLagenListe& liste, int n, int anzahl) {
    for (int k = 0; k < anzahl; ++k) {
        const CSplinePos s = WinkelPos(n, 352.0 - 8.0 * k);
        const CSplinePos e = WinkelPos(n, 188.0 + 8.0 * k);
        liste.AddTail(Lage(s.segment, s.t, e.segment, e.t));
    }
}

// A complex fill whose outer contour is `kontur` (taken over) with one empty
// curve list.
inline std::unique_ptr<COutlineObject> Fuellung(CSFloatVectArray* kontur) {
    auto objekt = std::make_unique<COutlineObject>();
    outline_test::Setze(objekt->GetAussenkurve(), kontur);
    objekt->SwitchToLagenListen();
    return objekt;
}

inline CLagenListe& AussenListe(COutlineObject& objekt) {
    return *objekt.GetLagenListe(&objekt.GetAussenkurve());
}

// Every curve valid on the spline and each consecutive pair in ladder order.
inline ::testing::AssertionResult LeiterGueltig(CLagenListe& liste, const CSpline& spline) {
    CLageOutl* vorige = nullptr;
    int i = 0;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr; ++i) {
        CLageOutl* lage = liste.GetNext(pos);
        if (!lage->CheckPositionen(spline)) {
            return ::testing::AssertionFailure() << "curve " << i << " invalid";
        }
        if (vorige != nullptr && !COutlineObject::IsLageOrderValid(vorige, lage, spline)) {
            return ::testing::AssertionFailure() << "curves " << i - 1 << ", " << i
                                                 << " out of order";
        }
        vorige = lage;
    }
    return ::testing::AssertionSuccess();
}

// The stored relative ends of every curve, for comparisons.
inline std::vector<double> Enden(const CLagenListe& liste) {
    std::vector<double> out;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        CSplinePos s;
        CSplinePos e;
        liste.GetNext(pos)->GetRelPositionen(s, e);
        out.insert(out.end(), {double(s.segment), s.t, double(e.segment), e.t});
    }
    return out;
}

}  // namespace lagen_test
