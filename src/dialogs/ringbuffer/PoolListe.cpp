/*
 * Numbers the rows of the machine list and turns a left click below the last row into a
 * kZeileAnhaengen message to the parent, which decides whether a row is added.
 */
#include "dialogs/ringbuffer/PoolListe.h"

IMPLEMENT_DYNAMIC(CPoolListe, CEditListCtrl)

void CPoolListe::Nummerieren() {
    for (int i = 0; i < GetItemCount(); ++i) {
        CString nummer;
        nummer.Format("%d", i + 1);
        SetItemText(i, kSpalteNummer, nummer);
    }
}

int CPoolListe::GetSelectedRow() const {
    return GetNextItem(-1, LVNI_SELECTED);
}

LRESULT CPoolListe::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        bool darunter = GetItemCount() == 0;
        if (!darunter) {
            CRect letzte;
            darunter = GetItemRect(GetItemCount() - 1, &letzte, LVIR_BOUNDS) && point.y >= letzte.bottom;
        }
        // The click ends here and does not reach the base class; in an empty list a click at any
        // point that hits no item counts.
        if (darunter && HitTest(point) < 0 && GetParent() != nullptr) {
            GetParent()->SendMessage(kZeileAnhaengen, 0, 0);
            return 0;
        }
    }
    return CEditListCtrl::WindowProc(message, wParam, lParam);
}
