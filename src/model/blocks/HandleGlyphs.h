#pragma once
// The choice of handle glyphs: columns of the handle bitmap by the direction
// a handle faces, so that each arrow points along the drag it offers. Angles
// in degrees, atan2(y, x).

#include "geometry/FloatVect.h"

// Cells of the handle bitmap are 10 x 10 pixels.
constexpr int kGlyphCell = 10;
// Rows: size handles, rotate handles (corners), slant handles (edges).
constexpr int kGlyphRowSize = 0;
constexpr int kGlyphRowRotate = 10;
constexpr int kGlyphRowSlant = 20;
// The column of blocks that cannot be rotated (kind 10, circles) and of the
// reference point.
constexpr int kGlyphColumnFixed = 60;
constexpr int kGlyphColumnRefPoint = 70;

// The size-handle column of a direction: the angle brought into [0, 90].
int SizeGlyphColumn(double angle);
// The rotate-handle column of a corner's bisector: into [0, 360].
int RotateGlyphColumn(double angle);
// The slant-handle column of an edge direction: into [0, 180].
int SlantGlyphColumn(double angle);

// The bisector direction of a corner from its two edge vectors, each
// brought to length 1 first.
double BisectorAngle(const CFloatVect& toPrevious, const CFloatVect& toNext);
