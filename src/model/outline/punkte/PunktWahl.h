#pragma once
// Making a contour point, a stitch-direction curve or its ends current: the
// steps the complex fill's navigation and hit test share.

#include "model/outline/punkte/KonturWahl.h"

namespace konturwahl {

// Point index of contour k becomes current with only that contour's number
// set (no division line, curve or cut); the next point takes its kind.
void NimmPunkt(COutlineObject& fill, CEingabeKontext* context, KonturNr k, int index);

// The end points of curve n (relative to the start point) on its contour's
// closed spline; false when there is no such curve or it has no positions.
bool GetLagenPunkte(COutlineObject& fill, int n, CFloatVect& start, CFloatVect& ende);

// Curve n becomes current; the view is invalidated when it lies on another
// contour than the curve before. Always true.
bool WaehleLage(COutlineObject& fill, CEingabeKontext* context, int n);

}  // namespace konturwahl
