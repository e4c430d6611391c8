#pragma once
// The export that sews one area of a colour-gradient fill per call.

#include "plenmora_export.h"

class CSFloatVectArray;
struct OutlineFarbverlaufStruct;

// The stitches of the area whose identifier the record names as current into
// out: the travel from the previous area, the underlay and the cover rows,
// whose ends interlock with the neighbouring areas' rows. flags as for
// OutlineBerechnen. The cover fill's result (0 with out empty when the area
// is unknown or its route or fill fails). The areas' entry data go back into
// the record's area list on every call.
PLENMORA_API int FarbVerlaufsGebietBerechnen(OutlineFarbverlaufStruct& record, int flags,
                                             CSFloatVectArray& out);
