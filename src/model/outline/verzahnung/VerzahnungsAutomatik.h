#pragma once
// The steps of the automatic interlock lines: pairs of curves parallel to a
// base line, alternating with gaps, as far as they reach the outer contour.
// Crossing lists hold the position on the outer contour as curve 1 and the
// position on the interlock curve as curve 2.

#include <cstdint>
#include <optional>

#include "geometry/ObjectLists.h"
#include "geometry/SFloatVectArray.h"
#include "geometry/SplinePos.h"
#include "geometry/TypedArrays.h"

class CSpline;

// A copy of curve (points, orientation, closed flag) offset by distance with
// its loops cut away; the caller owns it.
CSFloatVectArray* ParallelKopie(const CSFloatVectArray* curve, double distance);

// Removes the crossings that only the straight lengthening pieces of a curve
// make where they turned away (more than 70 degrees) from the base line: a
// pair entering and leaving the area on the start piece from the front of
// crossings, one on the end piece from its back. crossings is sorted along
// the curve; curve is the curve's lengthened open spline. Nothing happens
// until the first and last crossings of the base line are known (first and
// last set) or without a base line.
void EntferneVerlaengerungsSchnitte(CXPointArray& crossings, const CSpline& outer,
                                    const CSpline& curve, int16_t orientation,
                                    const CSFloatVectArray* basis,
                                    const std::optional<CXPoint>& first,
                                    const std::optional<CXPoint>& last);

// Cuts each side's pairs off where their crossings with the outer contour
// stop nesting towards the part of the contour away from the base line.
// positive runs from the base line outward, negative inward from its head.
// basis (the base line's copy) becomes null when its pair is deleted.
void PruefeVerzahnungsSchachtelung(CSFloatVectArrayListList& positive,
                                   CSFloatVectArrayListList& negative, const CSpline& outer,
                                   const CSFloatVectArray*& basis);
