/*
 * Draws list header items as push buttons and gives cell editing and drawing empty defaults for
 * derived handlers to override.
 */
#include "controls/ListCellHandler.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"

IMPLEMENT_DYNAMIC(CListCellHandler, CHeaderCtrl)

namespace {

// How far the header text stands in from the item's left edge.
constexpr int kHeaderTextIndent = 4;
// The longest header text read back.
constexpr int kHeaderTextMax = 255;

}  // namespace

CListCellHandler::~CListCellHandler() {
    if (m_hWnd != nullptr) {
        // Gives the header its former window procedure back, so that no message reaches this
        // object once it is gone.
        UnsubclassWindow();
    }
}

void CListCellHandler::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (lpDrawItemStruct == nullptr) {
        return;
    }
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    dc->DrawFrameControl(&rect, DFC_BUTTON, DFCS_BUTTONPUSH);
    char buffer[kHeaderTextMax + 1] = {};
    HDITEM item{};
    item.mask = HDI_TEXT;
    item.pszText = buffer;
    item.cchTextMax = kHeaderTextMax;
    // Asks the subclassed header itself, so the handler must be attached. The buffer has one
    // character more than the limit, for the terminator.
    SendMessage(HDM_GETITEM, WPARAM(lpDrawItemStruct->itemID), reinterpret_cast<LPARAM>(&item));
    rect.left += kHeaderTextIndent;
    const int mode = dc->SetBkMode(TRANSPARENT);
    dc->DrawText(buffer, -1, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The DC belongs to the caller, so its mode is put back.
    dc->SetBkMode(mode);
}

BOOL CListCellHandler::EditCell(const CRect&, CPoint, CString&) {
    return FALSE;
}

void CListCellHandler::DrawCell(CDC*, const CRect&, const CString&) {}
