// What the program around the design views supplies to them and asks of
// them: the input language's re-evaluation, the application's current
// modeless dialog, the scanner's events and the rulers' zero point.

#include "views/basis/VuqView.h"

#include "views/undo/NullpunktCommand.h"

namespace {

void (*g_pInputLangHook)(DWORD_PTR layout) = nullptr;
HWND (*g_pModelessLookup)() = nullptr;

}  // namespace

void CVuqView::SetInputLangHook(void (*hook)(DWORD_PTR layout)) {
    g_pInputLangHook = hook;
}

void CVuqView::SetModelessLookup(HWND (*lookup)()) {
    g_pModelessLookup = lookup;
}

HWND CVuqView::GetCurrentModeless() {
    return g_pModelessLookup == nullptr ? nullptr : g_pModelessLookup();
}

LRESULT CVuqView::OnInputLangChange(WPARAM, LPARAM lParam) {
    if (g_pInputLangHook != nullptr) {
        g_pInputLangHook(DWORD_PTR(lParam));
    }
    return 0;
}

BOOL CVuqView::PreTranslateMessage(MSG* pMsg) {
    if (FilterMessage(pMsg)) {
        return TRUE;
    }
    return CDIBSectionView::PreTranslateMessage(pMsg);
}

void CVuqView::ReceiveImage(HANDLE, const TW_IMAGEINFO&) {}

bool CVuqView::SetNullpunkt(CPoint point) {
    return ExecuteCommand(new NullpunktCommand(point));
}
