#pragma once
// The running macro: a small stitch figure repeated along a running line
// instead of plain running stitches. The figure is stored normalised to its
// base line, its first stitch at the origin and its last at (1, 0); its y
// unit is the base length as well. CRunningParameter::PlaceMakroSpan spreads
// the copies along each curve run at the macro spacing and
// CRunningParameter::StampMakro stamps the figure between two neighbouring
// positions.

class CSpline;
class CSplinePos;
class CSPArray;

// Searches back from the end of the curve for the position whose straight
// distance to the curve's end point is `length`, so that a last copy of that
// length ends exactly on the end. A search that passes into an earlier segment
// stops at the first corner node (IsEckKnoten) it passes and returns that
// node. False (out unchanged) when the search runs past the start or beyond
// the end of the curve, for a curve without segments or a length not above 0.
bool FindMakroEnde(const CSpline& spline, double length, CSplinePos& out);

// The same place on the curve built from the reversed node list: segment
// count - segment - 1, and t measured from the other end of its segment. The
// tag is kept.
CSplinePos MirrorSplinePos(const CSpline& spline, const CSplinePos& position);

// Reverses the order of the positions in place.
void ReverseSPArray(CSPArray& positions);
