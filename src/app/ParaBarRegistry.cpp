/*
 * Maps an editing mode to its kind of parameter bar, and the kind to a constructor held in one
 * table. NewParaBar calls that constructor, or makes an empty CLeereParaBar when the slot is null,
 * so a registration affects only bars made after it.
 */
#include "app/ParaBarRegistry.h"

#include <array>

#include "platform/ui/app/FrameWnd.h"

namespace {

// The kind itself is the index, so a sixth enumerator needs a larger count.
constexpr size_t kArten = 5;
std::array<ParaBarKonstruktor, kArten> s_konstruktoren{};

}  // namespace

bool ParaBarArtOfMode(int mode, ParaBarArt& art) {
    switch (mode) {
    case 0:
    case 32836:
    case 32837:
        art = ParaBarArt::Prog;
        return true;
    case 32835:
    case 33265:
        art = ParaBarArt::Baustein;
        return true;
    case 32838:
        art = ParaBarArt::Text;
        return true;
    case 32989:
        art = ParaBarArt::Helpline;
        return true;
    case 33202:
        art = ParaBarArt::AlphEdit;
        return true;
    default:
        // art keeps the caller's value.
        return false;
    }
}

void RegisterParaBar(ParaBarArt art, ParaBarKonstruktor konstruktor) {
    s_konstruktoren[size_t(art)] = konstruktor;
}

CParaBar* NewParaBar(ParaBarArt art) {
    const ParaBarKonstruktor konstruktor = s_konstruktoren[size_t(art)];
    return konstruktor != nullptr ? konstruktor() : new CLeereParaBar;
}

void ResetParaBarRegistry() {
    s_konstruktoren = {};
}

BOOL CLeereParaBar::CreateControls(CFrameWnd* pParent) {
    if (!CToolBar::Create(pParent, WS_CHILD | WS_VISIBLE | CBRS_TOP, kParaBarId)) {
        return FALSE;
    }
    SetBarStyle(GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_FLOATING);
    EnableDocking(CBRS_ALIGN_ANY);
    return TRUE;
}
