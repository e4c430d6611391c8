#pragma once
// Whether a direction lies inside the angle between two others, and on which
// side of a contour a turn lies. The angle members of CFloatVect itself are
// declared in FloatVect.h.

#include <cstdint>

#include "geometry/FloatVect.h"

// Whether v lies in the angle swept from a towards negative cross products
// (clockwise in a y-up frame) to b. Sweeps of at most a half turn exclude their
// borders, larger sweeps include them; with a == b nothing lies between.
bool IsVectorBetween(const CFloatVect& v, const CFloatVect& a, const CFloatVect& b);

// Side tests for a contour of orientation +1 or -1 (0: unknown, every test is
// false), read backwards when reversed is set.
bool IsCrossOnOrientedSide(const CFloatVect& p, const CFloatVect& q, int16_t orientation,
                           bool reversed);
bool IsCrossOnOtherSide(const CFloatVect& p, const CFloatVect& q, int16_t orientation,
                        bool reversed);
// Whether direction v leaves the corner between the incoming direction w and
// the outgoing direction u on the inner side, or on the outer side.
bool IsDirectionInsideCorner(const CFloatVect& v, const CFloatVect& w, const CFloatVect& u,
                             int16_t orientation, bool reversed);
bool IsDirectionOutsideCorner(const CFloatVect& v, const CFloatVect& w, const CFloatVect& u,
                              int16_t orientation, bool reversed);
