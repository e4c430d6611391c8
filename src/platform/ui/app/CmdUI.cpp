/*
 * Hands the answers of command-update handlers on to a menu item or a window, or, in CTestCmdUI,
 * merely records them. DoUpdate sends the request through the target's routing, and the handler
 * found calls back into the same object. Afterwards m_bEnableChanged tells DoUpdate whether Enable
 * ran, so each override of Enable has to set it.
 */
#include "platform/ui/app/CmdUI.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/app/Menu.h"

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu != nullptr) {
        if (m_pSubMenu == nullptr) {  // popups stay usable
            m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
        }
    } else if (m_pOther != nullptr) {
        m_pOther->EnableWindow(bOn);
    }
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu != nullptr && m_pSubMenu == nullptr) {
        // Indeterminate shows as checked: a menu has no third state.
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
    }
}

void CCmdUI::SetRadio(BOOL bOn) {
    SetCheck(bOn ? 1 : 0);
    if (m_pMenu != nullptr && m_pSubMenu == nullptr) {
        // ModifyMenu replaces flags, id and text together, so the present ones are read and passed
        // back. SetCheck has to run first, or these flags would restore the old check mark.
        const UINT flags = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        const UINT radio = bOn ? (flags | MFT_RADIOCHECK) : (flags & ~MFT_RADIOCHECK);
        CString text;
        m_pMenu->GetMenuString(m_nIndex, text, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | radio, m_nID, text);
    }
}

void CCmdUI::SetText(LPCTSTR lpszText) {
    if (lpszText == nullptr) {
        return;
    }
    if (m_pMenu != nullptr && m_pSubMenu == nullptr) {
        const UINT flags = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | flags, m_nID, lpszText);
    } else if (m_pOther != nullptr) {
        m_pOther->SetWindowText(lpszText);
    }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (pTarget == nullptr) {
        return FALSE;
    }
    // UpdateMenuItems reuses one object for a whole menu; a TRUE left from the item before would
    // keep an unhandled command enabled.
    m_bEnableChanged = FALSE;
    const BOOL answered = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (!answered && bDisableIfNoHndler && !m_bEnableChanged) {
        // As in MFC, passing an info block asks whether a handler exists instead of running the
        // command.
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return answered;
}

void CTestCmdUI::Enable(BOOL bOn) {
    m_bEnabled = bOn;
    m_bEnableChanged = TRUE;
}

void CTestCmdUI::SetCheck(int nCheck) {
    m_nCheck = nCheck;
}

void CTestCmdUI::SetRadio(BOOL bOn) {
    m_nCheck = bOn ? 1 : 0;
    m_bRadio = true;
}

void CTestCmdUI::SetText(LPCTSTR lpszText) {
    // Unlike the base class, which ignores a null text, this records it as an empty one.
    m_strText = lpszText != nullptr ? lpszText : "";
    m_bTextSet = true;
}
