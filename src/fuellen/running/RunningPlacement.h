#pragma once
// Placement of the running stitches along a route (RunningRoute.h). A route
// list is stitched in one or more passes back and forth, each pass with its
// own swing and shift, and only the last pass decorated; a branch linked from
// a point of the list is stitched out and back before the walk goes on, the
// stitches around the junction overlapping it by the overstitch length. The
// walk is CRunningParameter::PlaceRouteList, ::PlaceRouteSpan and
// ::StitchCurvePiece.

#include <cstdint>

#include "geometry/FloatVect.h"

// Kind word of a stitch point the machine jumps to (and trims before).
constexpr uint16_t kStichSprung = 0x0800;

// How far a stitch at a junction runs past it: the full factor while the two
// unit directions u and v are at most a right angle apart, falling linearly
// to 0 as they become opposite (a branch going straight on needs no overlap).
double UeberstechLaenge(const CFloatVect& u, const CFloatVect& v, double faktor);
