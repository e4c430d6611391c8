#pragma once
// The values the stitch calculations keep from one call to the next. They are
// plain process-wide values, not locked: the library expects one calculation
// at a time in a process. Everything else a calculation needs lives in its
// parameter object and ends with the call.

#include <cstdint>

#include "geometry/FloatVect.h"

struct PlenmoraState {
    // Fringe placement: the last two random fringe draws and one cursor per
    // row side into the fringe sequence. A fill start sets the draws to 0 and
    // the cursors to -1.
    int32_t m_FransenLetzter1 = 0;
    int32_t m_FransenLetzter2 = 0;
    int32_t m_FransenCursor[2] = {0, 0};

    // Division kind 5: the number of whole stitches per row, kept from row to
    // row and from call to call so that rows of similar length get the same
    // count.
    int32_t m_TeilungLaengeAnzahl = 0;

    // Row feeding: the scale of the shortening thresholds and the state of the
    // shortening pattern over converging rows (0, 1 or 2).
    float m_VerkuerzSkala = 1.0f;
    int32_t m_VerkuerzZustand = 0;
};

// The one state of the process.
PlenmoraState& GetPlenmoraState();

// Back to the values the library has when it is loaded.
void ResetPlenmoraState();

// Seeds the run time's random sequence from a point as the fills and the
// running calculation do: each coordinate truncated toward zero, then their
// sum. Coordinates beyond the int range are taken at the range's ends and a
// sum beyond it wraps, so that absurd points still seed deterministically.
void SeedRandFromPoint(const CFloatVect& point);
// The seed SeedRandFromPoint uses.
unsigned int RandSeedOfPoint(const CFloatVect& point);
