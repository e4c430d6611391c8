#pragma once
// The ON_WM_ table entries: each unpacks its message's parameters for the
// handler of the fixed name and signature. Included by Wnd.h.

#include "platform/ui/MessageMap.h"

class CDC;

namespace ui::msgmap {

inline CPoint PointOf(LPARAM l) {
    return CPoint(GET_X_LPARAM(l), GET_Y_LPARAM(l));
}
CWnd* WndOf(WPARAM w);
CWnd* WndOf(LPARAM l);
CDC* DcOf(WPARAM w);
CScrollBar* ScrollBarOf(LPARAM l);

template <auto F>
LRESULT Void(CCmdTarget* t, WPARAM, LPARAM) {
    static_assert(kHasSignature<F, void>, "this handler needs void ()");
    (Target<F>(t)->*F)();
    return 0;
}
template <auto F>
LRESULT Mouse(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, UINT, CPoint>,
                  "a mouse handler needs void (UINT nFlags, CPoint point)");
    (Target<F>(t)->*F)(UINT(w), PointOf(l));
    return 0;
}
template <auto F>
LRESULT Key(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, UINT, UINT, UINT>,
                  "a key handler needs void (UINT nChar, UINT nRepCnt, UINT nFlags)");
    (Target<F>(t)->*F)(UINT(w), UINT(LOWORD(DWORD(l))), UINT(HIWORD(DWORD(l))));
    return 0;
}
template <auto F>
LRESULT Create(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, int, LPCREATESTRUCT>, "OnCreate needs int (LPCREATESTRUCT)");
    return (Target<F>(t)->*F)(reinterpret_cast<LPCREATESTRUCT>(l));
}
template <auto F>
LRESULT Size(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, UINT, int, int>, "OnSize needs void (UINT, int, int)");
    (Target<F>(t)->*F)(UINT(w), GET_X_LPARAM(l), GET_Y_LPARAM(l));
    return 0;
}
template <auto F>
LRESULT Move(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, void, int, int>, "OnMove needs void (int, int)");
    (Target<F>(t)->*F)(GET_X_LPARAM(l), GET_Y_LPARAM(l));
    return 0;
}
template <auto F>
LRESULT EraseBkgnd(CCmdTarget* t, WPARAM w, LPARAM) {
    static_assert(kHasSignature<F, BOOL, CDC*>, "OnEraseBkgnd needs BOOL (CDC*)");
    return (Target<F>(t)->*F)(DcOf(w));
}
template <auto F>
LRESULT Timer(CCmdTarget* t, WPARAM w, LPARAM) {
    static_assert(kHasSignature<F, void, UINT_PTR>, "OnTimer needs void (UINT_PTR)");
    (Target<F>(t)->*F)(UINT_PTR(w));
    return 0;
}
template <auto F>
LRESULT Wheel(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, BOOL, UINT, short, CPoint>,
                  "OnMouseWheel needs BOOL (UINT nFlags, short zDelta, CPoint pt)");
    return (Target<F>(t)->*F)(UINT(LOWORD(DWORD(w))), GET_WHEEL_DELTA_WPARAM(w), PointOf(l));
}
template <auto F>
LRESULT Focus(CCmdTarget* t, WPARAM w, LPARAM) {
    static_assert(kHasSignature<F, void, CWnd*>, "this handler needs void (CWnd*)");
    (Target<F>(t)->*F)(WndOf(w));
    return 0;
}
template <auto F>
LRESULT WndInLParam(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, void, CWnd*>, "this handler needs void (CWnd*)");
    (Target<F>(t)->*F)(WndOf(l));
    return 0;
}
template <auto F>
LRESULT Activate(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, UINT, CWnd*, BOOL>,
                  "OnActivate needs void (UINT, CWnd*, BOOL)");
    (Target<F>(t)->*F)(UINT(LOWORD(DWORD(w))), WndOf(l), BOOL(HIWORD(DWORD(w)) != 0));
    return 0;
}
template <auto F>
LRESULT SetCursor(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, BOOL, CWnd*, UINT, UINT>,
                  "OnSetCursor needs BOOL (CWnd*, UINT nHitTest, UINT message)");
    return (Target<F>(t)->*F)(WndOf(w), UINT(SHORT(LOWORD(DWORD(l)))), UINT(HIWORD(DWORD(l))));
}
template <auto F>
LRESULT HitTest(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, LRESULT, CPoint>, "OnNcHitTest needs LRESULT (CPoint)");
    return (Target<F>(t)->*F)(PointOf(l));
}
template <auto F>
LRESULT CalcSize(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, BOOL, NCCALCSIZE_PARAMS*>,
                  "OnNcCalcSize needs void (BOOL, NCCALCSIZE_PARAMS*)");
    (Target<F>(t)->*F)(BOOL(w != 0), reinterpret_cast<NCCALCSIZE_PARAMS*>(l));
    return 0;
}
template <auto F>
LRESULT NcMouse(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, UINT, CPoint>,
                  "a non-client mouse handler needs void (UINT nHitTest, CPoint point)");
    (Target<F>(t)->*F)(UINT(w), PointOf(l));
    return 0;
}
template <auto F>
LRESULT Scroll(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, UINT, UINT, CScrollBar*>,
                  "a scroll handler needs void (UINT nSBCode, UINT nPos, CScrollBar*)");
    (Target<F>(t)->*F)(UINT(LOWORD(DWORD(w))), UINT(HIWORD(DWORD(w))), ScrollBarOf(l));
    return 0;
}
template <auto F>
LRESULT ShowWindow(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, BOOL, UINT>, "OnShowWindow needs void (BOOL, UINT)");
    (Target<F>(t)->*F)(BOOL(w != 0), UINT(l));
    return 0;
}
template <auto F>
LRESULT WindowPos(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, void, WINDOWPOS*>, "this handler needs void (WINDOWPOS*)");
    (Target<F>(t)->*F)(reinterpret_cast<WINDOWPOS*>(l));
    return 0;
}
template <auto F>
LRESULT MinMax(CCmdTarget* t, WPARAM, LPARAM l) {
    static_assert(kHasSignature<F, void, MINMAXINFO*>, "OnGetMinMaxInfo needs void (MINMAXINFO*)");
    (Target<F>(t)->*F)(reinterpret_cast<MINMAXINFO*>(l));
    return 0;
}
template <auto F>
LRESULT ContextMenu(CCmdTarget* t, WPARAM w, LPARAM l) {
    static_assert(kHasSignature<F, void, CWnd*, CPoint>, "OnContextMenu needs void (CWnd*, CPoint)");
    (Target<F>(t)->*F)(WndOf(w), PointOf(l));
    return 0;
}
template <auto F>
LRESULT Enable(CCmdTarget* t, WPARAM w, LPARAM) {
    static_assert(kHasSignature<F, void, BOOL>, "OnEnable needs void (BOOL)");
    (Target<F>(t)->*F)(BOOL(w != 0));
    return 0;
}

}  // namespace ui::msgmap

#define QUILLET_WM(message, cracker, name) \
    QUILLET_ON_WINDOW_MESSAGE(message, ::ui::msgmap::cracker, &ThisClass::name)

#define ON_WM_CREATE() QUILLET_WM(WM_CREATE, Create, OnCreate)
#define ON_WM_DESTROY() QUILLET_WM(WM_DESTROY, Void, OnDestroy)
#define ON_WM_NCDESTROY() QUILLET_WM(WM_NCDESTROY, Void, OnNcDestroy)
#define ON_WM_SIZE() QUILLET_WM(WM_SIZE, Size, OnSize)
#define ON_WM_MOVE() QUILLET_WM(WM_MOVE, Move, OnMove)
#define ON_WM_PAINT() QUILLET_WM(WM_PAINT, Void, OnPaint)
#define ON_WM_ERASEBKGND() QUILLET_WM(WM_ERASEBKGND, EraseBkgnd, OnEraseBkgnd)
#define ON_WM_CLOSE() QUILLET_WM(WM_CLOSE, Void, OnClose)
#define ON_WM_TIMER() QUILLET_WM(WM_TIMER, Timer, OnTimer)
#define ON_WM_MOUSEMOVE() QUILLET_WM(WM_MOUSEMOVE, Mouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() QUILLET_WM(WM_LBUTTONDOWN, Mouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() QUILLET_WM(WM_LBUTTONUP, Mouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() QUILLET_WM(WM_LBUTTONDBLCLK, Mouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() QUILLET_WM(WM_RBUTTONDOWN, Mouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() QUILLET_WM(WM_RBUTTONUP, Mouse, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() QUILLET_WM(WM_RBUTTONDBLCLK, Mouse, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() QUILLET_WM(WM_MBUTTONDOWN, Mouse, OnMButtonDown)
#define ON_WM_MBUTTONUP() QUILLET_WM(WM_MBUTTONUP, Mouse, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() QUILLET_WM(WM_MBUTTONDBLCLK, Mouse, OnMButtonDblClk)
#define ON_WM_MOUSEWHEEL() QUILLET_WM(WM_MOUSEWHEEL, Wheel, OnMouseWheel)
#define ON_WM_KEYDOWN() QUILLET_WM(WM_KEYDOWN, Key, OnKeyDown)
#define ON_WM_KEYUP() QUILLET_WM(WM_KEYUP, Key, OnKeyUp)
#define ON_WM_SYSKEYDOWN() QUILLET_WM(WM_SYSKEYDOWN, Key, OnSysKeyDown)
#define ON_WM_SYSKEYUP() QUILLET_WM(WM_SYSKEYUP, Key, OnSysKeyUp)
#define ON_WM_CHAR() QUILLET_WM(WM_CHAR, Key, OnChar)
#define ON_WM_SYSCHAR() QUILLET_WM(WM_SYSCHAR, Key, OnSysChar)
#define ON_WM_SETFOCUS() QUILLET_WM(WM_SETFOCUS, Focus, OnSetFocus)
#define ON_WM_KILLFOCUS() QUILLET_WM(WM_KILLFOCUS, Focus, OnKillFocus)
#define ON_WM_ACTIVATE() QUILLET_WM(WM_ACTIVATE, Activate, OnActivate)
#define ON_WM_SETCURSOR() QUILLET_WM(WM_SETCURSOR, SetCursor, OnSetCursor)
#define ON_WM_NCHITTEST() QUILLET_WM(WM_NCHITTEST, HitTest, OnNcHitTest)
#define ON_WM_NCCALCSIZE() QUILLET_WM(WM_NCCALCSIZE, CalcSize, OnNcCalcSize)
#define ON_WM_NCPAINT() QUILLET_WM(WM_NCPAINT, Void, OnNcPaint)
#define ON_WM_NCMOUSEMOVE() QUILLET_WM(WM_NCMOUSEMOVE, NcMouse, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() QUILLET_WM(WM_NCLBUTTONDOWN, NcMouse, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() QUILLET_WM(WM_NCLBUTTONUP, NcMouse, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() QUILLET_WM(WM_NCLBUTTONDBLCLK, NcMouse, OnNcLButtonDblClk)
#define ON_WM_NCRBUTTONDOWN() QUILLET_WM(WM_NCRBUTTONDOWN, NcMouse, OnNcRButtonDown)
#define ON_WM_NCRBUTTONUP() QUILLET_WM(WM_NCRBUTTONUP, NcMouse, OnNcRButtonUp)
#define ON_WM_HSCROLL() QUILLET_WM(WM_HSCROLL, Scroll, OnHScroll)
#define ON_WM_VSCROLL() QUILLET_WM(WM_VSCROLL, Scroll, OnVScroll)
#define ON_WM_SHOWWINDOW() QUILLET_WM(WM_SHOWWINDOW, ShowWindow, OnShowWindow)
#define ON_WM_WINDOWPOSCHANGING() QUILLET_WM(WM_WINDOWPOSCHANGING, WindowPos, OnWindowPosChanging)
#define ON_WM_WINDOWPOSCHANGED() QUILLET_WM(WM_WINDOWPOSCHANGED, WindowPos, OnWindowPosChanged)
#define ON_WM_GETMINMAXINFO() QUILLET_WM(WM_GETMINMAXINFO, MinMax, OnGetMinMaxInfo)
#define ON_WM_CAPTURECHANGED() QUILLET_WM(WM_CAPTURECHANGED, WndInLParam, OnCaptureChanged)
#define ON_WM_CONTEXTMENU() QUILLET_WM(WM_CONTEXTMENU, ContextMenu, OnContextMenu)
#define ON_WM_ENABLE() QUILLET_WM(WM_ENABLE, Enable, OnEnable)
#define ON_WM_CANCELMODE() QUILLET_WM(WM_CANCELMODE, Void, OnCancelMode)
