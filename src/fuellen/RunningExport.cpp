/*
 * Calculates the stitches of one running record: RunGuarded gets one callback that loads a
 * CRunningParameter and one that calculates into out.
 */
#include "fuellen/RunningExport.h"

#include "fuellen/PlenmoraExports.h"
#include "fuellen/RunningParameter.h"
#include "fuellen/RunningStructs.h"

namespace {

void LadeRunning(CRunningParameter& parameter, RunningStruct& record) {
    parameter.Load(record);
}

}  // namespace

// Read at each calculation, so a replaced loader takes effect with the next one.
RunningLoader g_pRunningLoader = &LadeRunning;

int RunningBerechnen(RunningStruct& record, CSFloatVectArray& out, int /*unused*/) {
    // A record with a sequin mode is refused before anything is loaded, and out stays untouched.
    if (record.m_PaillettenModus != 0) {
        return kErgebnisFehler;
    }
    return RunGuarded<CRunningParameter>(
        record,
        [](CRunningParameter& parameter, RunningStruct& r) { g_pRunningLoader(parameter, r); },
        [&out](CRunningParameter& parameter) { return parameter.BerechneRunning(out); });
}
