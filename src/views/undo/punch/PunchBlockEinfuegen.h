#pragma once
// What the macro insertion and the paste share: the point a new block
// starts at, and placing a block after another in the stitch order and the
// design.

#include "geometry/FloatVect.h"

class CDatenBaustein;
class CEingabeKontext;
class CVuqView;

namespace punch_einfuegen {

// The context's current stitch (with a current object), else the current
// block's end, else the end of the stitch order's last element; (0, 0) in
// an empty design.
CFloatVect Einfuegepunkt(CVuqView* view, CEingabeKontext* context);

// Inserts the block after the other one in the stitch order (renumbered)
// and in the design (appended when the other is not a plain block, or is
// missing); the design's lists are renumbered.
void FuegeNachEin(CVuqView* view, CDatenBaustein* nach, CDatenBaustein* block);

// The same before the other one.
void FuegeVorEin(CVuqView* view, CDatenBaustein* vor, CDatenBaustein* block);

// A new empty block at the point becomes the context's block, with no
// current object.
CDatenBaustein* NeuerBlock(CEingabeKontext* context, CFloatVect punkt);

}  // namespace punch_einfuegen
