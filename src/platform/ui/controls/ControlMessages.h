#pragma once
// Message-table entries for the messages controls send their parent
// (colours, owner drawing, dialog codes) and the colour message reflected
// to the control itself.

#include "platform/ui/Wnd.h"
#include "platform/ui/controls/ControlStyles.h"

class CDC;

// The colour request reflected to a control's own object before its parent
// answers: wParam the context, lParam the CTLCOLOR_ kind; a brush answers.
constexpr UINT WM_REFLECT_CTLCOLOR = 0xBC00 + 0x0019;

namespace ui::msgmap {

// The CTLCOLOR_ kind of the WM_CTLCOLOR... message being handled.
UINT CurrentCtlColorKind();

template <auto F>
LRESULT CtlColor(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, HBRUSH, CDC*, CWnd*, UINT>,
                  "OnCtlColor needs HBRUSH (CDC*, CWnd*, UINT nCtlColor)");
    return reinterpret_cast<LRESULT>((Target<F>(t)->*F)(DcOf(w), WndOf(l), UINT(CurrentCtlColorKind())));
}

template <auto F>
LRESULT CtlColorReflect(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, HBRUSH, CDC*, UINT>, "CtlColor needs HBRUSH (CDC*, UINT nCtlColor)");
    return reinterpret_cast<LRESULT>((Target<F>(t)->*F)(DcOf(w), UINT(l)));
}
template <auto F>
LRESULT DrawItem(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, int, DRAWITEMSTRUCT*>,
                  "OnDrawItem needs void (int, LPDRAWITEMSTRUCT)");
    (Target<F>(t)->*F)(int(w), reinterpret_cast<DRAWITEMSTRUCT*>(l));
    return TRUE;
}
template <auto F>
LRESULT MeasureItem(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, int, MEASUREITEMSTRUCT*>,
                  "OnMeasureItem needs void (int, LPMEASUREITEMSTRUCT)");
    (Target<F>(t)->*F)(int(w), reinterpret_cast<MEASUREITEMSTRUCT*>(l));
    return TRUE;
}
template <auto F>
LRESULT CompareItem(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, int, int, COMPAREITEMSTRUCT*>,
                  "OnCompareItem needs int (int, LPCOMPAREITEMSTRUCT)");
    return (Target<F>(t)->*F)(int(w), reinterpret_cast<COMPAREITEMSTRUCT*>(l));
}
template <auto F>
LRESULT GetDlgCode(CCmdTarget* t, WPARAM, LPARAM) {
    static_assert(kHasSignature<F, UINT>, "OnGetDlgCode needs UINT ()");
    return LRESULT((Target<F>(t)->*F)());
}

}  // namespace ui::msgmap

#define ON_WM_CTLCOLOR()                                   \
    QUILLET_WM(WM_CTLCOLORMSGBOX, CtlColor, OnCtlColor)    \
    QUILLET_WM(WM_CTLCOLOREDIT, CtlColor, OnCtlColor)      \
    QUILLET_WM(WM_CTLCOLORLISTBOX, CtlColor, OnCtlColor)   \
    QUILLET_WM(WM_CTLCOLORBTN, CtlColor, OnCtlColor)       \
    QUILLET_WM(WM_CTLCOLORDLG, CtlColor, OnCtlColor)       \
    QUILLET_WM(WM_CTLCOLORSCROLLBAR, CtlColor, OnCtlColor) \
    QUILLET_WM(WM_CTLCOLORSTATIC, CtlColor, OnCtlColor)
#define ON_WM_CTLCOLOR_REFLECT() QUILLET_WM(WM_REFLECT_CTLCOLOR, CtlColorReflect, CtlColor)
#define ON_WM_DRAWITEM() QUILLET_WM(WM_DRAWITEM, DrawItem, OnDrawItem)
#define ON_WM_MEASUREITEM() QUILLET_WM(WM_MEASUREITEM, MeasureItem, OnMeasureItem)
#define ON_WM_COMPAREITEM() QUILLET_WM(WM_COMPAREITEM, CompareItem, OnCompareItem)
#define ON_WM_GETDLGCODE() QUILLET_WM(WM_GETDLGCODE, GetDlgCode, OnGetDlgCode)
