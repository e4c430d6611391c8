#pragma once
// The band between two rails (satin segments, envelope and template
// previews), filled with the device context's current pen and brush.

#include "geometry/FloatVect.h"

class CDC;
class CSFloatVectArray;
class CTransform2D;

// Fills the area between the curves through rail1 (forward) and rail2
// (backward); each point goes through + offset, the transform (null:
// none) and the context's mapping. The outline is sampled about every three
// device pixels, at least 5 and at most 10,000 steps per band. Nothing is
// drawn unless rail1 has two points and rail2 one, or when the mapping gives
// no positive finite step.
void FillSpline(CDC* pDC, CFloatVect offset, const CSFloatVectArray* rail1,
                const CSFloatVectArray* rail2, const CTransform2D* transform);
