/*
 * Runs the satin calculation on a record through the guarded frame, loading it by way of
 * g_pSegmentLoader.
 */
#include "plenmora/exports/SegmentExport.h"

#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/parameters/SegmentParameter.h"

namespace {

void LadeSegment(CSegmentParameter& parameter, SegmentStruct& record) {
    parameter.Load(record);
}

}  // namespace

SegmentLoader g_pSegmentLoader = &LadeSegment;

int SegmentBerechnen(SegmentStruct& record, CSFloatVectArray& out, int flags) {
    const int masked = MaskPlenmoraFlags(flags);
    // The status comes from the result alone; the parameter's own error contour and point are not
    // copied.
    return RunGuarded<CSegmentParameter>(
        record, [](CSegmentParameter& parameter, SegmentStruct& r) { g_pSegmentLoader(parameter, r); },
        [&out, masked](CSegmentParameter& parameter) { return parameter.Berechnen(out, masked); });
}
