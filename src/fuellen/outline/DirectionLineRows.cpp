// Scan rows along the stitch-direction lines of a plain fill.

#include "fuellen/parameters/OutlineParameter.h"

// The rows between direction lines are not built yet: a fill that asks for
// them fails here, leaving the status as it is, instead of getting rows at
// the wrong angle.
int COutlineParameter::BildeLagelinienZeilen(CHashList& /*rows*/, CCurveList* /*curves*/) {
    return 0;
}
