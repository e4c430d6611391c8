#pragma once
// How the complex fill fills the call record of its plain calculation (no
// stitch-direction curves, no cut lines): the fill-area head, then copies of
// the contours, lines and islands the calculation accepts, the densities and
// the gradient values of a band.

#include "platform/core/Types.h"

class COutlineObject;
struct Outlinestruct;

// flags is the calculation's flag word (unused here); alleKonturen admits
// every secondary contour and hole (the gradient bands). A fill without a
// density gets 500 in its own array.
void BuildOutlinestruct(COutlineObject& fill, Outlinestruct& record, int flags, BOOL alleKonturen);
