#pragma once
// The export that computes the stitches of a running object.

#include "plenmora_export.h"

class CRunningParameter;
class CSFloatVectArray;
struct RunningStruct;

// Loads a running record into its parameter object. The export loads through
// this pointer, which holds the standard loader (CRunningParameter::Load).
using RunningLoader = void (*)(CRunningParameter& parameter, RunningStruct& record);
extern RunningLoader g_pRunningLoader;

// The stitches of the running record into out: kRunningBerechnet (1) when
// stitches were computed (out then holds exactly them), kRunningKeineStiche
// (negative) when the calculation computed nothing (out keeps its points;
// CRunningParameter::BerechneRunning names the cases, memory running out
// among them). The last argument is not read. A loader that throws gives 0,
// and so does any other exception of the calculation; no exception leaves.
// Loading hands the record's curves to the calculation, which empties them.
// With the sequin flag set the sequin engine computes the record's line:
// kRunningBerechnet, or kRunningKeineStiche with out empty when the record
// cannot be computed (a sequin form outside 0..4, a line of fewer than two
// distinct points, memory running out).
PLENMORA_API int RunningBerechnen(RunningStruct& record, CSFloatVectArray& out, int unused);
