#include "plenmora/exports/PlenmoraExports.h"

#include "plenmora/parameters/FlaechenParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

void WriteLadeFehler(FlaechenStruct& record) {
    record.m_FehlerKontur = 0;
    record.m_FehlerPunkt = 0;
    record.m_Status = StatusLadeFehler;
}

void CopyResultFields(const CFlaechenParameter& parameter, int /*result*/, FlaechenStruct& record) {
    record.m_FehlerKontur = parameter.GetFehlerKontur();
    record.m_FehlerPunkt = parameter.GetFehlerPunkt();
    record.m_Status = parameter.GetFehler();
}

void CopyResultFields(const CFlaechenParameter& /*parameter*/, int result, SegmentStruct& record) {
    record.m_FehlerKontur = 0;
    record.m_FehlerPunkt = 0;
    record.m_Status = result == kErgebnisFehler ? StatusSegmentFehler : StatusOk;
}

namespace {

// Start-up of the library, run when the shared library is loaded (and at the
// start of a program that links its static form): the values kept between
// calls begin at their load values. The library's run-time classes register
// themselves by their own static objects and unregister when it is unloaded,
// so shutting down needs no step of its own.
[[gnu::constructor]] void PlenmoraStartup() {
    ResetPlenmoraState();
}

}  // namespace
