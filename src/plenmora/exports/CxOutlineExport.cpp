#include "plenmora/exports/CxOutlineExport.h"

#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/FillStructs.h"

namespace {

void LadeCxOutline(CCxOutlineParameter& parameter, CxOutlineStruct& record, int flags) {
    parameter.Load(record, flags);
}

}  // namespace

CxOutlineLoader g_pCxOutlineLoader = &LadeCxOutline;

int CxOutlineBerechnen(CxOutlineStruct& record, int flags, CSFloatVectArray& out,
                       RASTERLINIEN_START_ENDE* rse, unsigned char maxRows) {
    try {
        out.RemoveAll();
        if (rse != nullptr) {
            rse->Reset();
        }
    } catch (...) {
        return kErgebnisFehler;
    }
    if (record.m_LagenKurven.IsEmpty()) {
        return kErgebnisFehler;
    }
    const int masked = MaskPlenmoraFlags(flags);
    return RunGuarded<CCxOutlineParameter>(
        record,
        [masked](CCxOutlineParameter& parameter, CxOutlineStruct& r) {
            g_pCxOutlineLoader(parameter, r, masked);
        },
        [&out, rse, maxRows](CCxOutlineParameter& parameter) {
            const int result = parameter.Berechnen(out, rse, maxRows);
            // The underlay's embedded outline fill reports nothing back:
            // the complex fill's only status is success.
            parameter.SetFehler(StatusOk);
            return result;
        });
}
