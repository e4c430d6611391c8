/*
 * Wraps single combo-box messages and builds on them the handling of stitch-type entries, whose
 * key is cut off before names are read or compared. The object holds nothing but the window
 * handle.
 */
#include "bars/sheet/ComboZugriff.h"

#include "parameters/StichartBibliothek.h"
#include "platform/core/StringList.h"

#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/controls/ControlWindow.h"

int ComboZugriff::AddString(const char* text) const {
    return int(::SendMessage(m_hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
void ComboZugriff::ResetContent() const { ::SendMessage(m_hwnd, CB_RESETCONTENT, 0, 0); }
int ComboZugriff::GetCount() const { return int(::SendMessage(m_hwnd, CB_GETCOUNT, 0, 0)); }
int ComboZugriff::GetCurSel() const { return int(::SendMessage(m_hwnd, CB_GETCURSEL, 0, 0)); }
void ComboZugriff::SetCurSel(int index) const { ::SendMessage(m_hwnd, CB_SETCURSEL, WPARAM(index), 0); }
void ComboZugriff::GetLBText(int index, CString& text) const {
    text = ui::ListItemText(m_hwnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}
// The search begins after the start index, so -1 covers the whole list; Windows ignores case in
// this comparison.
int ComboZugriff::FindStringExact(int start, const char* text) const {
    return int(::SendMessage(m_hwnd, CB_FINDSTRINGEXACT, WPARAM(start), reinterpret_cast<LPARAM>(text)));
}

CString ComboZugriff::AuswahlName() const {
    CString text;
    if (GetCurSel() >= 0) {
        GetLBText(GetCurSel(), text);
    }
    return OhneStichartPrefix(text);
}

void ComboZugriff::FuelleUndWaehle(const CStringList& eintraege, const CString& name) const {
    ResetContent();
    SetCurSel(-1);
    for (POSITION pos = eintraege.GetHeadPosition(); pos != nullptr;) {
        // Uses the index the combo reports, because a sorted box may insert the entry elsewhere.
        // If two entries carry the same name, the later one added ends up selected.
        const int i = AddString(eintraege.GetNext(pos));
        CString text;
        GetLBText(i, text);
        if (OhneStichartPrefix(text) == name) {
            SetCurSel(i);
        }
    }
}
