#pragma once
// Shapes and surroundings shared by the complex fill's tests.

#include <initializer_list>

#include "../ModelUmgebung.h"
#include "geometry/SFloatVectArray.h"
#include "model/outline/OutlineObject.h"
#include "parameters/VerzahnungDefaults.h"

namespace outline_test {

constexpr uint16_t kGerade = 0x0001;
constexpr uint16_t kKurve = 0x0002;

struct P {
    float x;
    float y;
    uint16_t kind = kGerade;
};

// A point list of the given points.
inline CSFloatVectArray* Kontur(std::initializer_list<P> punkte) {
    auto* kontur = new CSFloatVectArray();
    for (const P& p : punkte) {
        kontur->Add(CSFloatVect(p.x, p.y, p.kind));
    }
    return kontur;
}

// A closed square (first point repeated) of side s with its lower left
// corner at (x, y), counter-clockwise in a y-up frame.
inline CSFloatVectArray* Quadrat(float x, float y, float s) {
    return Kontur({{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}, {x, y}});
}

inline void Setze(CSFloatVectArray& ziel, CSFloatVectArray* quelle) {
    ziel.Copy(*quelle);
    delete quelle;
}

class OutlineUmgebung : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        ResetVerzahnungDefaults();
    }
    void TearDown() override {
        ResetVerzahnungDefaults();
        ModelUmgebung::TearDown();
    }
    FakeDesign design{1, FALSE};
};

}  // namespace outline_test
