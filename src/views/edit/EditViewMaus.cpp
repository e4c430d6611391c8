// The design view follows the cursor outside its window: one thread mouse
// hook for one view at a time posts the cursor's screen point (0x47B)
// whenever it moves, and the view moves the rulers' marks with it.

#include "views/edit/EditView.h"

#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/docview/ScrollView.h"
#include "views/basis/EditRahmen.h"

namespace {

HHOOK g_hMausHook = nullptr;
CEdit_View* g_pHookView = nullptr;
POINT g_ptLetzter{-1, -1};

// Whether the point (client coordinates of the bar's window) lies on the
// scroll bar's track between the arrows but off its thumb.
bool AufBahnNebenDaumen(CWnd* wnd, int bar, int position, int laenge, int pfeil) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    if (!wnd->GetScrollInfo(bar, &info, SIF_ALL)) {
        return false;
    }
    if (position < pfeil || position >= laenge - pfeil) {
        return false;
    }
    const int spanne = info.nMax - info.nMin;
    if (spanne <= 0) {
        return true;
    }
    const int bahn = laenge - 2 * pfeil;
    const int von = pfeil + bahn * info.nPos / spanne;
    const int bis = pfeil + bahn * (info.nPos + int(info.nPage)) / spanne;
    return position < von || position >= bis;
}

// The frame a window sits in.
CFrameWnd* RahmenVon(CWnd* wnd) {
    for (CWnd* p = wnd->GetParent(); p != nullptr; p = p->GetParent()) {
        if (auto* rahmen = dynamic_cast<CFrameWnd*>(p)) {
            return rahmen;
        }
    }
    return nullptr;
}

// A window beside the view that still counts as over the design: a ruler,
// the ruler corner, or a scroll view away from its scroll bars' thumbs.
bool UeberDesign(CEdit_View* view, const MOUSEHOOKSTRUCT& record) {
    CWnd* wnd = CWnd::FromHandlePermanent(record.hwnd);
    CFrameWnd* rahmen = view->GetParentFrame();
    if (wnd == nullptr || rahmen == nullptr || RahmenVon(wnd) != rahmen) {
        return false;
    }
    if (auto* lineale = dynamic_cast<CEditRahmen*>(rahmen); lineale != nullptr &&
                                                             lineale->IsLinealFenster(record.hwnd)) {
        return true;
    }
    if (dynamic_cast<CScrollView*>(wnd) == nullptr) {
        return false;
    }
    POINT p = record.pt;
    wnd->ScreenToClient(&p);
    CRect client;
    wnd->GetClientRect(&client);
    if (record.wHitTestCode == UINT(HTHSCROLL)) {
        return AufBahnNebenDaumen(wnd, SB_HORZ, p.x, client.Width(), GetSystemMetrics(SM_CXHSCROLL));
    }
    if (record.wHitTestCode == UINT(HTVSCROLL)) {
        return AufBahnNebenDaumen(wnd, SB_VERT, p.y, client.Height(), GetSystemMetrics(SM_CYVSCROLL));
    }
    return true;
}

LRESULT MausHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code >= 0 && g_pHookView != nullptr && g_pHookView->m_hWnd != nullptr) {
        const auto& record = *reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
        if (record.pt.x != g_ptLetzter.x || record.pt.y != g_ptLetzter.y) {
            g_ptLetzter = record.pt;
            const LPARAM punkt = LPARAM(MAKELONG(WORD(record.pt.x), WORD(record.pt.y)));
            WPARAM art = 0;
            LPARAM wert = 0;
            if (record.hwnd == g_pHookView->m_hWnd && record.wHitTestCode == UINT(HTCLIENT)) {
                art = 1;
                wert = punkt;
            } else if (UeberDesign(g_pHookView, record)) {
                art = 2;
                wert = punkt;
            }
            g_pHookView->PostMessage(kMsgMausPosition, art, wert);
        }
    }
    return CallNextHookEx(g_hMausHook, code, wParam, lParam);
}

}  // namespace

void CEdit_View::InstallMouseHook() {
    // The hook sees only the pointer over this program's windows; leaving
    // for another program's window or the desktop comes as WM_MOUSELEAVE.
    if (m_hWnd != nullptr) {
        TRACKMOUSEEVENT verlassen;
        verlassen.dwFlags = TME_LEAVE;
        verlassen.hwndTrack = m_hWnd;
        TrackMouseEvent(&verlassen);
    }
    if (g_hMausHook != nullptr && g_pHookView == this) {
        return;
    }
    RemoveMouseHook();
    g_hMausHook = SetWindowsHookEx(WH_MOUSE, &MausHook, nullptr, GetCurrentThreadId());
    g_pHookView = g_hMausHook != nullptr ? this : nullptr;
}

void CEdit_View::RemoveMouseHook() {
    if (g_hMausHook != nullptr) {
        UnhookWindowsHookEx(g_hMausHook);
    }
    g_hMausHook = nullptr;
    g_pHookView = nullptr;
    g_ptLetzter = POINT{-1, -1};
}

CEdit_View* CEdit_View::GetHookView() {
    return g_pHookView;
}

LRESULT CEdit_View::OnMausPosition(WPARAM wParam, LPARAM lParam) {
    // Hover scrolling comes with element input; without it a cursor over
    // the rulers counts as outside.
    if (wParam != 1) {
        VerlasseFenster();
        return 0;
    }
    if (m_bGummibandVersteckt) {
        m_bGummibandVersteckt = FALSE;
        m_Gummiband.Invalidate();
    }
    POINT p{short(LOWORD(DWORD(lParam))), short(HIWORD(DWORD(lParam)))};
    ScreenToClient(&p);
    UpdateStatusPane(ClientToDesign(CFloatVect(float(p.x), float(p.y))));
    if (m_pFadenkreuz) {
        m_pFadenkreuz->SetShown(1);
    }
    return 0;
}

LRESULT CEdit_View::OnMouseLeave(WPARAM, LPARAM) {
    VerlasseFenster();
    return 0;
}

void CEdit_View::VerlasseFenster() {
    // The band's free end follows the pointer in point editing: off the
    // design it would stand where the pointer left.
    const bool punktEingabe = IsStichModus(false) || IsKoordinatenModus(false) ||
                              IsZeichnungsModus(false) || IsGummibandAktiv();
    if (punktEingabe && !m_bGummibandVersteckt) {
        m_bGummibandVersteckt = TRUE;
        m_Gummiband.Invalidate();
    }
    KillAutoScrollTimer();
    if (m_pFadenkreuz) {
        m_pFadenkreuz->SetShown(0);
    }
}
