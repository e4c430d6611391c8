#pragma once
// The end edge of a course curve where a neighbouring course of the same
// direction curve continues: what moving the edge and overlapping into the
// neighbour both need to know of it.

#include <cstdint>

#include "geometry/FloatVect.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/records/SubBlockOutl.h"

struct CULEndKante {
    CSubBlockOutl* S = nullptr;      // the course's end sub-block
    CSubBlockOutl* N1 = nullptr;     // the neighbour across the end edge
    int16_t e = -1;                  // the neighbour's shared edge
    CCurveElement* NK = nullptr;     // the neighbouring course curve
    CFloatVect pP;                   // the junction line on the direction curve
    CFloatVect pQ;
    CFloatVect n;                    // its normal (unit length)
    CFloatVect ptA;                  // the end zone's borders
    CFloatVect ptB;
    int a = -1;                      // the spline nodes of the zone's borders
    int b = -1;
    double breite = 0.0;             // straight width of the end zone
    double altSegment = 0.0;         // old length of the segment b..a
    double altA = 0.0;               // old lengths of nodes a and b
    double altB = 0.0;
    double altGesamt = 0.0;          // old length of the whole curve
    CCurveNode alt;                  // the old end node
};
