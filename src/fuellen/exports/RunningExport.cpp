#include "fuellen/exports/RunningExport.h"

#include "fuellen/exports/PlenmoraExports.h"
#include "fuellen/parameters/RunningParameter.h"
#include "fuellen/records/RunningStructs.h"

namespace {

void LadeRunning(CRunningParameter& parameter, RunningStruct& record) {
    parameter.Load(record);
}

}  // namespace

RunningLoader g_pRunningLoader = &LadeRunning;

int RunningBerechnen(RunningStruct& record, CSFloatVectArray& out, int /*unused*/) {
    if (record.m_PaillettenModus != 0) {
        return kErgebnisFehler;
    }
    return RunGuarded<CRunningParameter>(
        record,
        [](CRunningParameter& parameter, RunningStruct& r) { g_pRunningLoader(parameter, r); },
        [&out](CRunningParameter& parameter) { return parameter.BerechneRunning(out); });
}
