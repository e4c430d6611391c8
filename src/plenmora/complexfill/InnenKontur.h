#pragma once
// The three constructions of an inner contour inside the region of a contour
// element, tried in turn by CCxOutlineParameter::BerechneInnenKontur: rails
// between two long end lines, one rail round a pointed end, and the parallel
// offset of the whole contour. A holds the element's closed point list, knoten
// its direction lines, kontur its contour spline.

#include <cstdint>

#include "geometry/SFloatVectArray.h"
#include "geometry/Spline.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"

using CULKonturEnden = CCxOutlineParameter::CULKonturEnden;

// Both end lines at least 3 x d long: two rails at d, fitted to the end lines
// and joined. 1 with the contour, its points and both end values set.
uint8_t BerechneEndlinienKontur(const CSFloatVectArray& A, const CCurveNodeArray& knoten,
                                const CSpline& kontur, double d, CSFloatVectArray& punkte,
                                CSpline& spline, CULKonturEnden& enden);
// Exactly one end line at least 3 x d long: one rail round the pointed end,
// fitted to the long end line and closed across it; only the long end's
// values are set.
uint8_t BerechneSchienenKontur(const CSFloatVectArray& A, const CCurveNodeArray& knoten,
                               const CSpline& kontur, double d, CSFloatVectArray& punkte,
                               CSpline& spline, CULKonturEnden& enden);
// The offset contour: 1 accepted (outputs set), 0 undecided (the point offset
// decides), -1 rejected.
int BerechneOffsetKontur(const CSFloatVectArray& A, double d, CSFloatVectArray& punkte,
                         CSpline& spline);

// The contour points of the forward stretch of kontur (built from the closed
// list A) from length von to length bis: its end points inserted as corners
// (kind 9), or the node within 1.0 of one marked as corner instead, with a
// point at 0.3 (0.7) of a curved segment longer than 3.0 beyond an end.
void SammleKonturStrecke(const CSFloatVectArray& A, const CSpline& kontur, double von, double bis,
                         CSFloatVectArray& out);
// The length along a spline built from a point list at its point k.
double LaengeAnPunkt(const CSpline& spline, int k);
