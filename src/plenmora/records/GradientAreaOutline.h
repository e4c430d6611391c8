#pragma once
// Steps of a gradient area's outline assembly that stay inside the library.

#include "plenmora/records/GradientArea.h"

class CSpline;

// Re-anchors the outline ends of the contour pieces: an end inside an
// outline segment (kInnenAbstand from both its nodes) whose point lies more
// than 1.0 from the piece's end on its own contour moves to the outline's
// position nearest that end, when it stays in the segment; the next piece's
// start moves with it when it goes on along the same contour from there.
// Part of CFarbVerlaufsGebiet::KonturAufbauen, after the refinement.
void VerankereEnden(CFarbVerlaufsBandListe& pieces, const CSpline& outline);
constexpr double kInnenAbstand = 5.0;
