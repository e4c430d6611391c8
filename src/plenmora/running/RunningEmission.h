#pragma once
// Stitch points from stitch positions. RunningPositions.h says where the
// stitches of a curve piece end; CRunningParameter::EmitStiche turns such a
// list into stitch points, applying the running decorations of the parameter
// object on the way: the shift of the points back along the curve, the
// alternating sideways swing, a bean stitch or a repeated stitch, and a cross
// stitch at every point. The running placement and the contour stitches of
// the area fills (as CRunningParameter::LaufeKurve) share it.

#include <cstdint>

class CSpline;
class CSPArray;

// Tag bit of a stitch position whose point must not be swung: a corner kept
// beside its shifted point, or the unshifted end of a piece.
constexpr uint16_t kStichPosOhneSwing = 0x8000;

// Replaces the positions by positions shifted back along the curve: each
// stitch point moves to fraction `shift` of the way from the previous
// position to its own (1.0 leaves every position as it is; values outside
// 0 ... 1 are taken at the nearer end). Corners (point kind 0x0008) hold the
// stitches: with a shift of at least 0.8 a corner stays as it is, between 0.2
// and 0.8 it is kept, marked kStichPosOhneSwing, beside the shifted point that
// comes before it, and after a corner with a shift of at most 0.2 the corner
// itself takes the next place. Unless the list already ends with its last
// position unchanged, that position is appended, marked kStichPosOhneSwing, so
// that the piece still ends on its end.
void ShiftPositionen(const CSpline& spline, CSPArray& positions, double shift);
