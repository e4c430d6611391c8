#pragma once
// Building and changing the point chain of an edge; the first point, last
// point and point count of the edge follow every change.

#include "vuzevedur/Vuzevedur.h"

// Appends a point at (x, y) after the last point.
CEDGE_POINT* HaengePunktAn(CEDGE_RGBA& edge, float x, float y);
// Deletes every point of the chain.
void DeleteChain(CEDGE_RGBA& edge);
// Deletes the points after `keep` (null: all points).
void KuerzeKette(CEDGE_RGBA& edge, CEDGE_POINT* keep);
