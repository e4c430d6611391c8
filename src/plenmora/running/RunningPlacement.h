#pragma once
// Placement of the running stitches along a route (RunningRoute.h). A route
// list is stitched in one or more passes back and forth, each pass with its
// own swing and shift, and only the last pass decorated; a branch linked from
// a point of the list is stitched out and back before the walk goes on, the
// stitches around the junction overlapping it by the overstitch length. The
// walk is CRunningParameter::PlaceRouteList (its steps in the file's
// ListenLauf), ::PlaceRouteSpan and ::StitchCurvePiece.

#include <cstdint>

#include "geometry/FloatVect.h"

// A route list is stitched in at most this many passes.
constexpr int kMaxDurchgaenge = 5;

// The swing (0.1 mm) and shift (percent of a stitch, 0 meaning 100) of each
// pass, as the object's m_Swing and m_Shift give them. The walk writes into
// them the values of the return passes it adds to open lists; lists walked
// later read what earlier lists wrote.
struct DurchgangsWerte {
    int16_t m_Swing[kMaxDurchgaenge];
    int16_t m_Shift[kMaxDurchgaenge];

    // Passes beyond the last entry take the last entry's values.
    int Swing(int pass) const;
    // The shift as a fraction of a stitch.
    double Shift(int pass) const;
};

// Kind word of a stitch point the machine jumps to (and trims before).
constexpr uint16_t kStichSprung = 0x0800;

// How far a stitch at a junction runs past it: the full factor while the two
// unit directions u and v are at most a right angle apart, falling linearly
// to 0 as they become opposite (a branch going straight on needs no overlap).
double UeberstechLaenge(const CFloatVect& u, const CFloatVect& v, double faktor);
