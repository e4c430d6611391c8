#include "document/FarbVorgaben.h"

namespace {

CFarbVorgaben g_standIn;
CFarbVorgaben* g_pVorgaben = nullptr;

}  // namespace

int CFarbVorgaben::LoadFarbDefaultEx(BYTE*, BYTE*, short) { return 0; }
int CFarbVorgaben::SaveFarbDefaultEx(const BYTE*, const BYTE*, short) { return 0; }
int CFarbVorgaben::Farbauswahl(const char*, const void*, unsigned, void*) { return 0; }
BOOL CFarbVorgaben::UseStandardfarben() const { return FALSE; }
COLORREF CFarbVorgaben::GetAnzeigeFarbe(int) const { return 0; }
COLORREF CFarbVorgaben::GetAnzeigeHintergrund() const { return RGB(255, 255, 255); }

CFarbVorgaben& GetFarbVorgaben() {
    return g_pVorgaben != nullptr ? *g_pVorgaben : g_standIn;
}

void SetFarbVorgaben(CFarbVorgaben* vorgaben) {
    g_pVorgaben = vorgaben;
}
