/*
 * Sends colour-table and colour-dialog requests to the display library and answers the
 * display-colour questions with fixed values. The methods are virtual, so a program object handed
 * to SetFarbVorgaben can replace any of these answers. Callers reach the current object through
 * GetFarbVorgaben, which picks it anew on each call.
 */
#include "document/FarbVorgaben.h"

#include <algorithm>

#include "kalvo/Kalvo.h"

namespace {

CFarbVorgaben g_standIn;
CFarbVorgaben* g_pVorgaben = nullptr;

}  // namespace

// The display library's default colour sets, through its exports; the
// blocks cross as the library's block types.
int CFarbVorgaben::LoadFarbDefaultEx(BYTE* kopfFarbe, BYTE* kopfFarbeEx, short art) {
    if (kopfFarbe == nullptr || kopfFarbeEx == nullptr) {
        return 0;
    }
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    if (::LoadFarbDefaultEx(&kopf, &kopfEx, art) == 0) {
        return 0;
    }
    // Copied only after the library reported success, so a failed load never leaves half-filled
    // caller blocks.
    std::copy(kopf.begin(), kopf.end(), kopfFarbe);
    std::copy(kopfEx.begin(), kopfEx.end(), kopfFarbeEx);
    return 1;
}

int CFarbVorgaben::SaveFarbDefaultEx(const BYTE* kopfFarbe, const BYTE* kopfFarbeEx, short art) {
    if (kopfFarbe == nullptr || kopfFarbeEx == nullptr) {
        return 0;
    }
    KopfFarbe kopf{};
    KopfFarbeEx kopfEx{};
    std::copy_n(kopfFarbe, kopf.size(), kopf.begin());
    std::copy_n(kopfFarbeEx, kopfEx.size(), kopfEx.begin());
    return ::SaveFarbDefaultEx(&kopf, &kopfEx, art);
}

int CFarbVorgaben::Farbauswahl(const char* pfad, const void* block, unsigned flags, void* eltern) {
    // The leading :: is needed: without it the name finds this member, whose parameters also fit,
    // and the call would recurse.
    return ::Farbauswahl(pfad, block, flags, static_cast<HWND>(eltern));
}
int CFarbVorgaben::StandardfarbenAuswahl(unsigned flags, void* eltern) {
    return ::StandardfarbenAuswahl(flags, static_cast<HWND>(eltern));
}

BOOL CFarbVorgaben::UseStandardfarben() const {
    return FALSE;
}
COLORREF CFarbVorgaben::GetAnzeigeFarbe(int) const {
    return 0;
}
COLORREF CFarbVorgaben::GetAnzeigeHintergrund() const {
    return RGB(255, 255, 255);
}

CFarbVorgaben& GetFarbVorgaben() {
    // The set object is not owned, so it must outlive its use here or be replaced by nullptr
    // first.
    return g_pVorgaben != nullptr ? *g_pVorgaben : g_standIn;
}

void SetFarbVorgaben(CFarbVorgaben* vorgaben) {
    g_pVorgaben = vorgaben;
}
