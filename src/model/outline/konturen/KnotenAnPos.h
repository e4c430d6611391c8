#pragma once
// The free node helpers of the cut-line editing of a complex fill.

#include <cstdint>

#include "geometry/SplinePos.h"

class CSFloatVectArray;
class CSpline;

// The node of the contour at the position: the position's own node (t 0.0),
// a neighbour within the node tolerance (other than `excluded`; the position
// becomes that node), or a node inserted there with the mark 0x4000 (and the
// cut-edge marks when it splits a cut edge). The caller rebuilds the spline
// and shifts its references.
int16_t InsertKnotenAnPos(CSplinePos& pos, CSFloatVectArray& contour, const CSpline& spline,
                          bool& inserted, int excluded);
// The node is the only inner node of a curved run: it carries its shape.
bool IsFormKnoten(const CSFloatVectArray& contour, int node);

