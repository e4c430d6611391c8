#pragma once
// The size of a template design's drawing area by template kind: the grid of
// cells with its gaps and a margin. The height is negative: the area runs
// down from its origin, as design coordinates do.

#include "platform/core/Rect.h"

class CSchablonenPara;

// False for a kind without a template layout (0 and unknown kinds).
bool SchablonenFlaeche(const CSchablonenPara& schablone, int art, CSize& groesse);
