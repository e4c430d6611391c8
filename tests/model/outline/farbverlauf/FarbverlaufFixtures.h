#pragma once
// Complex fills with interlock lines for the gradient fill's tests.

#include <memory>

#include "../OutlineObjectTestHilfen.h"
#include "model/outline/farbverlauf/FarbverlaufTexte.h"
#include "platform/ui/ModalHook.h"

namespace farbverlauf_test {

using namespace outline_test;

// A group of the given curves.
inline CSFloatVectArrayList* Gruppe(std::initializer_list<CSFloatVectArray*> kurven) {
    auto* gruppe = new CSFloatVectArrayList();
    for (CSFloatVectArray* k : kurven) {
        gruppe->AddTail(k);
    }
    return gruppe;
}

// A vertical curve upwards at x, reaching 50 beyond both edges of a fill
// of height h.
inline CSFloatVectArray* Senkrechte(float x, float h) {
    return Kontur({{x, -50}, {x, h + 50}});
}

// A closed polygon of n points on a circle.
inline CSFloatVectArray* Kreis(float cx, float cy, float r, int n) {
    auto* k = new CSFloatVectArray();
    for (int i = 0; i <= n; ++i) {
        const double a = 2.0 * 3.14159265358979 * double(i % n) / n;
        k->Add(CSFloatVect(cx + r * std::cos(a), cy + r * std::sin(a), kGerade));
    }
    return k;
}

class FarbverlaufUmgebung : public OutlineUmgebung {
protected:
    void SetUp() override {
        OutlineUmgebung::SetUp();
        AddFarbverlaufTexte();
    }
    // A w x h rectangle, start point at its origin, end point at the far
    // corner, horizontal rows 0.25 mm apart.
    void Rechteck(float w, float h) {
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {w, 0}, {w, h}, {0, h}, {0, 0}}));
        fill.SetStichlageLinie(CFloatVect(0, 0), CFloatVect(100, 0));
        fill.GetStichdichten().SetAt(0, 500);
        fill.SetEndOffset(CFloatVect(w, h));
    }
    COutlineObject fill;
};

}  // namespace farbverlauf_test
