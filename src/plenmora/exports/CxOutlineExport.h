#pragma once
// The export that computes the stitches of a complex fill: an area with
// stitch-direction curves and cut lines.

#include <cstdint>

#include "plenmora_export.h"

class CCxOutlineParameter;
class CSFloatVectArray;
struct CxOutlineStruct;
struct RASTERLINIEN_START_ENDE;

// Loads a complex-fill record (with the masked flag word) into its parameter
// object. The export loads through this pointer, which holds the standard
// loader (CCxOutlineParameter::Load).
using CxOutlineLoader = void (*)(CCxOutlineParameter& parameter, CxOutlineStruct& record,
                                 int flags);
extern CxOutlineLoader g_pCxOutlineLoader;

// The stitches of the complex-fill record into out (emptied first); rse, when
// given, is reset and then receives the raster lines at the start and the end
// of the fill, at most maxRows per list. A record without stitch-direction
// curves gives 0 and leaves its result fields alone. Otherwise 1 when the
// fill ran, 0 when the area could not be cut into sub-blocks; the record's
// status is 0, or -100 when loading or the calculation throws. No exception
// leaves.
PLENMORA_API int CxOutlineBerechnen(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
                                    RASTERLINIEN_START_ENDE* rse, unsigned char maxRows);
