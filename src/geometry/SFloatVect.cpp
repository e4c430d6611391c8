/*
 * Converts a float point to its integer form, carrying the kind over unchanged.
 */
#include "geometry/SFloatVect.h"

#include "geometry/GeoMath.h"

CSVect::CSVect(const CSFloatVect& v) : CIntVect(RoundToInt(v.x), RoundToInt(v.y)), kind(v.kind) {}
