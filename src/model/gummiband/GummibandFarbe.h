#pragma once
// The rubber-band colour, one for the whole process: every view's rubber
// band and the edit highlights of the objects draw with it. Black until a
// view or the colour settings set it.

#include "platform/core/Types.h"

void SetGummibandFarbe(COLORREF colour);
COLORREF GetGummibandFarbe();
