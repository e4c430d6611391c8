/*
 * Builds a control bar from a dialog template and passes what its controls report to the dock
 * site, or to the owner when there is none. Create measures the template, makes the bar window and
 * then its children; the size it stores is what CalcFixedLayout answers with later. Data exchange
 * and idle-time updates work on those same child windows.
 */
#include "platform/ui/bars/DialogBar.h"

#include "platform/ui/WindowTable.h"
#include "platform/ui/controls/ControlWindow.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
END_MESSAGE_MAP()

CDialogBar::CDialogBar() {
    // CalcFixedLayout returns the bare template size, so no border may take space from the
    // controls.
    m_cxLeftBorder = 0;
    m_cxRightBorder = 0;
    m_cyTopBorder = 0;
    m_cyBottomBorder = 0;
}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID) {
    const ui::DialogResource* dialog = ui::FindDialogResource(nullptr, nIDTemplate);
    if (dialog == nullptr) {
        return FALSE;
    }
    // Dialog units depend on the template's font, so the bar and its controls must be scaled by
    // the same base units to keep their proportions.
    const SIZE baseUnits = ui::DialogBaseUnits(dialog->faceName, dialog->pointSize);
    const RECT pixels = ui::MapDialogUnits(dialog->rect, baseUnits);
    m_sizeDefault = CSize(pixels.right - pixels.left, pixels.bottom - pixels.top);
    // The template becomes a child of the frame, so the styles of a free-standing window are
    // stripped from the caller's bits.
    const DWORD style = (nStyle & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)) | WS_CHILD;
    if (!CreateBar(nullptr, style, CRect(CPoint(0, 0), m_sizeDefault), pParentWnd, nID)) {
        return FALSE;
    }
    for (const ui::DialogResource::Item& item : dialog->items) {
        ui::ControlDesc desc;
        desc.className = item.className;
        desc.text = item.text;
        desc.style = item.style | WS_CHILD | (item.hidden ? 0 : WS_VISIBLE);
        desc.exStyle = item.exStyle;
        desc.rect = ui::MapDialogUnits(item.rect, baseUnits);
        desc.parent = m_hWnd;
        desc.id = UINT(item.id);
        if (!ui::IsControlClass(desc.className) || ui::CreateControlWindow(desc) == nullptr) {
            // All or nothing: destroying the bar also takes down the controls made so far.
            DestroyWindow();
            return FALSE;
        }
    }
    if (m_pDockSite != nullptr) {
        m_pDockSite->RecalcLayout();
    }
    return TRUE;
}

BOOL CDialogBar::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

void CDialogBar::DoDataExchange(CDataExchange*) {}

// A stretched bar asks for 32767 along its length and keeps its template thickness: 200 by 30
// becomes 32767 by 30 horizontally, and 200 by 32767 vertically.
CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    if (bStretch) {
        return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
    }
    return m_sizeDefault;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    for (HWND child : ui::ChildrenOf(m_hWnd)) {
        CWnd* control = CWnd::FromHandle(child);
        // Zero, negative and 0xFFFF ids name no command, so such controls keep their state.
        if (control == nullptr || control->GetDlgCtrlID() <= 0 || control->GetDlgCtrlID() == 0xFFFF) {
            continue;
        }
        CCmdUI state;
        state.m_pOther = control;
        state.m_nID = UINT(control->GetDlgCtrlID());
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BOOL CDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (CControlBar::OnCommand(wParam, lParam)) {
        return TRUE;
    }
    // Routed on from the frame without reflecting the notification a second time.
    CCmdTarget* target = m_pDockSite != nullptr ? static_cast<CCmdTarget*>(m_pDockSite) : GetOwner();
    // The low word of wParam is the control id, the high word its notification code.
    return target != nullptr && target->OnCmdMsg(LOWORD(DWORD(wParam)), HIWORD(DWORD(wParam)), nullptr, nullptr)
               ? TRUE
               : FALSE;
}

BOOL CDialogBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (CControlBar::OnNotify(wParam, lParam, pResult)) {
        return TRUE;
    }
    CWnd* target = m_pDockSite != nullptr ? static_cast<CWnd*>(m_pDockSite) : GetOwner();
    if (target == nullptr) {
        return FALSE;
    }
    *pResult = target->SendMessage(WM_NOTIFY, wParam, lParam);
    // Once a target exists the notification counts as handled, whatever the target answered.
    return TRUE;
}
