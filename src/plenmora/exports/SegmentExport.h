#pragma once
// The export that computes the stitches of a satin object.

#include "plenmora_export.h"

class CSegmentParameter;
class CSFloatVectArray;
struct SegmentStruct;

// Loads a satin record into its parameter object. The export loads through
// this pointer, which holds the standard loader (CSegmentParameter::Load).
using SegmentLoader = void (*)(CSegmentParameter& parameter, SegmentStruct& record);
extern SegmentLoader g_pSegmentLoader;

// The stitches of the satin record into out, computed with the low 16 bits
// of flags (2: the template curve holds the template shape). 1 with the
// record's result fields 0, 0, 0; 0 with 0, 0, 1 when the satin yields no
// piece or no stitching order (out keeps its points); 0 with 0, 0, -100 when
// loading throws. No exception leaves.
PLENMORA_API int SegmentBerechnen(SegmentStruct& record, CSFloatVectArray& out, int flags);
