#include "dialogs/runpara/SwingListBox.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/ui/Messages.h"
#include "platform/ui/controls/ControlStyles.h"

#include <utility>

namespace {

constexpr int kZellen = 3;
constexpr int kErsteZelleSchmaler = 4;
constexpr UINT kEnter = 13;
constexpr UINT kLeertaste = ' ';

}  // namespace

void CSwingListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct == nullptr || lpDrawItemStruct->itemID == UINT(-1) ||
        int(lpDrawItemStruct->itemID) >= GetCount()) {
        return;
    }
    CRect client;
    GetClientRect(&client);
    CRect zeile(lpDrawItemStruct->rcItem);
    CRect schnitt;
    if (!schnitt.IntersectRect(&zeile, &client)) {
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (lpDrawItemStruct->itemAction == ODA_FOCUS) {
        CRect fokus = zeile;
        fokus.DeflateRect(1, 1);
        dc->DrawFocusRect(&fokus);
        return;
    }
    CRect rect = zeile;
    rect.left += 1;
    COLORREF hinten = ::GetSysColor(COLOR_WINDOW);
    COLORREF schrift = ::GetSysColor(COLOR_WINDOWTEXT);
    if ((lpDrawItemStruct->itemState & ODS_DISABLED) != 0) {
        schrift = ::GetSysColor(COLOR_GRAYTEXT);
    } else if ((lpDrawItemStruct->itemState & ODS_SELECTED) != 0) {
        std::swap(hinten, schrift);
    }
    dc->FillSolidRect(&rect, hinten);
    rect.DeflateRect(2, 0);
    const int alterModus = dc->SetBkMode(TRANSPARENT);
    const COLORREF alteFarbe = dc->SetTextColor(schrift);
    CString text;
    GetText(int(lpDrawItemStruct->itemID), text);
    const int drittel = rect.Width() / kZellen;
    int start = 0;
    for (int zelle = 0; zelle < kZellen; ++zelle) {
        const int tab = text.Find('\t', start);
        const CString feld = tab < 0 ? text.Mid(start) : text.Mid(start, tab - start);
        CRect r(rect.left + zelle * drittel, rect.top, rect.left + (zelle + 1) * drittel, rect.bottom);
        if (zelle == 0) {
            r.right -= kErsteZelleSchmaler;
        }
        dc->DrawText(feld, -1, &r, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        if (tab < 0) {
            break;
        }
        start = tab + 1;
    }
    dc->SetTextColor(alteFarbe);
    dc->SetBkMode(alterModus);
    if ((lpDrawItemStruct->itemState & ODS_FOCUS) != 0) {
        CRect fokus = zeile;
        fokus.DeflateRect(1, 1);
        dc->DrawFocusRect(&fokus);
    }
}

int CSwingListBox::CompareItem(LPCOMPAREITEMSTRUCT) {
    return 1;
}

LRESULT CSwingListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CHAR && (wParam == kLeertaste || wParam == kEnter)) {
        if (CWnd* parent = GetParent()) {
            parent->SendMessage(WM_CHARTOITEM, MAKEWPARAM(WORD(wParam), WORD(GetCurSel())),
                                reinterpret_cast<LPARAM>(m_hWnd));
        }
        return 0;
    }
    return CListBox::WindowProc(message, wParam, lParam);
}
