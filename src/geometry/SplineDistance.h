#pragma once
// Free helpers of the curve distance queries (the members are in Spline.h).

#include <cstdint>

#include "geometry/FloatVect.h"

// Keeps a position that a refinement may have moved past an end of the
// interval from (tA, segA) to (tB, segB) inside it: on segA, t is raised to
// tA; on segB, t is lowered to tB. For an interval that lies within one
// segment but passes the seam (tA > tB) only one of the two applies: the
// raise to tA for a position found before the seam, the lowering to tB for one
// found after it (wrapped).
void ClampPosToInterval(int16_t* segment, double* t, int segA, double tA, int segB, double tB,
                        bool wrapped);

// Einheit(raw), remembered by the bits of raw (per thread, a few recent
// ones): the curve queries meet the same tangent again and again on a
// straight segment, and its unit vector depends on nothing but those bits.
CFloatVect SplineUnitTangent(const CFloatVect& raw);
