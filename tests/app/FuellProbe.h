#pragma once
// A complex fill for the program tests: a square with level
// stitch-direction curves.

#include <cstdint>
#include <initializer_list>

#include "geometry/Spline.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LageOutl.h"

namespace progtest {

constexpr float kFuellSeite = 1000.0F;
constexpr int16_t kFuellDichte = 500;

// A square of side kFuellSeite, counter-clockwise from (0, 0), closed, with
// level stitch-direction curves at the heights (the right side is segment
// 1, the left side segment 3, run downwards).
inline COutlineObject* FuellObjekt(std::initializer_list<float> hoehen) {
    auto* o = new COutlineObject();
    CSFloatVectArray& kontur = o->GetAussenkurve();
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(kFuellSeite, 0),
                                CFloatVect(kFuellSeite, kFuellSeite), CFloatVect(0, kFuellSeite),
                                CFloatVect(0, 0)}) {
        kontur.Add(CSFloatVect(p, 0x0001));
    }
    o->SwitchToLagenListen();
    const CSpline spline(kontur, true);
    for (const float y : hoehen) {
        auto* lage = new CLageOutl(kFuellDichte, SonderlageKeine);
        lage->SetPositionen(spline, CSplinePos(y, 1), CSplinePos(kFuellSeite - y, 3));
        o->GetLagenListen().GetAt(0)->AddTail(lage);
    }
    return o;
}

}  // namespace progtest
