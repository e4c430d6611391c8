/*
 * Finds, selects and reads items by the name part of their text, and lets Tab leave the box.
 * SelectByName relies on FindByName for the index and touches the list only when the selection has
 * to change. The window procedure first claims Tab from the dialog and then turns it into a focus
 * move.
 */
#include "controls/ParaComboBox.h"

#include "platform/ui/Input.h"

int CParaComboBox::FindByName(LPCTSTR separator, LPCTSTR name) const {
    const int count = GetCount();
    for (int i = 0; i < count; ++i) {
        CString text;
        GetLBText(i, text);
        if (text.IsEmpty()) {
            continue;
        }
        // With ":" as separator, "1:Standard" gives 1 here and the compared name starts at 2; an
        // item ending in its separator matches an empty name.
        const int at = text.Find(separator);
        // The name starts one character behind the separator's start: the
        // separators in use are single characters.
        if (at >= 0 && text.Mid(at + 1).CompareNoCase(name) == 0) {
            return i;
        }
    }
    return -1;
}

BOOL CParaComboBox::SelectByName(LPCTSTR separator, LPCTSTR name) {
    const int index = FindByName(separator, name);
    if (index < 0 || index == GetCurSel()) {
        return FALSE;
    }
    SetCurSel(index);
    return TRUE;
}

BOOL CParaComboBox::GetSelectedName(LPCTSTR separator, CString& name) const {
    const int index = GetCurSel();
    if (index < 0) {
        return FALSE;
    }
    GetLBText(index, name);
    if (separator != nullptr && separator[0] != '\0') {
        const int at = name.Find(separator);
        if (at >= 0) {
            name = name.Mid(at + 1);
        }
    }
    return TRUE;
}

void CParaComboBox::FillFromList(const CStringList& list) {
    // Old items go first, and the selection with them, so nothing is selected after filling.
    ResetContent();
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        AddString(list.GetNext(pos));
    }
}

LRESULT CParaComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_GETDLGCODE) {
        // Without this flag the dialog would consume Tab itself and the WM_CHAR branch below would
        // not see it.
        return CComboBox::WindowProc(message, wParam, lParam) | DLGC_WANTTAB;
    }
    if (message == WM_CHAR && wParam == '\t') {
        CWnd* parent = GetParent();
        CWnd* next = parent != nullptr
                         ? parent->GetNextDlgTabItem(CWnd::GetFocus(), GetKeyState(VK_SHIFT) < 0)
                         : nullptr;
        // The order wraps: coming back to the box itself means there is no other.
        if (next != nullptr && next != this) {
            next->SetFocus();
            return 0;
        }
    }
    return CComboBox::WindowProc(message, wParam, lParam);
}
