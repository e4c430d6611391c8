/*
 * Lets the user choose a colour from a modal popup of cells. A click on the picker runs OnClicked,
 * which places a CColourPopup under the button; its Run shows a PopupDialog and reports each stage
 * to the owner by synchronous messages. The dialog leaves its result in m_chosen and ends with
 * IDOK, and the picker then takes the colour over and repaints. CLR_DEFAULT travels the same path
 * as a real colour and is treated apart wherever something must be painted or preset.
 */
#include "platform/ui/controls/ColourPicker.h"

#include "platform/gdi/Brush.h"
#include "platform/gdi/DC.h"
#include "platform/ui/dialogs/ColorDialog.h"

IMPLEMENT_DYNAMIC(CColourPicker, CButton)

BEGIN_MESSAGE_MAP(CColourPicker, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, &CColourPicker::OnClicked)
END_MESSAGE_MAP()

namespace {

// The popup's colours: the usual forty of a colour menu.
constexpr COLORREF kColours[kColourPopupColours] = {
    RGB(0, 0, 0),       RGB(153, 51, 0),    RGB(51, 51, 0),     RGB(0, 51, 0),      RGB(0, 51, 102),
    RGB(0, 0, 128),     RGB(51, 51, 153),   RGB(51, 51, 51),    RGB(128, 0, 0),     RGB(255, 102, 0),
    RGB(128, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(0, 0, 255),     RGB(102, 102, 153),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(255, 153, 0),   RGB(153, 204, 0),   RGB(51, 153, 102),
    RGB(51, 204, 204),  RGB(51, 102, 255),  RGB(128, 0, 128),   RGB(153, 153, 153), RGB(255, 0, 255),
    RGB(255, 204, 0),   RGB(255, 255, 0),   RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(0, 204, 255),
    RGB(153, 51, 102),  RGB(192, 192, 192), RGB(255, 153, 204), RGB(255, 204, 153), RGB(255, 255, 153),
    RGB(204, 255, 204), RGB(204, 255, 255), RGB(153, 204, 255), RGB(204, 153, 255), RGB(255, 255, 255),
};

constexpr short kCell = 14;  // dialog units
constexpr short kPerRow = 8;

// The popup window: a dialog of colour cells between the default and the
// custom button.
class PopupDialog : public CDialog {
public:
    PopupDialog(const CString& defaultText, const CString& customText, COLORREF start, CPoint at)
        : m_chosen(start), m_at(at) {
        ui::DialogResource& t = m_template;
        t.caption = "Farbe";
        t.style = WS_POPUP | WS_BORDER;
        t.faceName = "MS Sans Serif";
        t.pointSize = 8;
        // 40 colours at 8 a row give 5 full rows. The division drops a remainder, so the number of
        // colours must stay a multiple of kPerRow, or the last cells would run into the custom
        // button.
        const short rows = kColourPopupColours / kPerRow;
        const short width = kPerRow * kCell + 4;
        t.rect = RECT{0, 0, width, 2 + 14 + rows * kCell + 2 + 14 + 2};
        t.items.push_back({kColourPopupDefault, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, defaultText,
                           RECT{2, 2, width - 2, 16}, 0, false});
        for (int i = 0; i < kColourPopupColours; ++i) {
            // Cells fill row by row: number 13 is in column 5 of row 1, at x = 2 + 5 * 14 = 72 and
            // y = 18 + 14 = 32.
            const int x = 2 + (i % kPerRow) * kCell;
            const int y = 18 + (i / kPerRow) * kCell;
            t.items.push_back({kColourPopupFirstColour + i, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "",
                               RECT{x, y, x + kCell, y + kCell}, 0, false});
        }
        const int bottom = 18 + rows * kCell + 2;
        t.items.push_back({kColourPopupCustom, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, customText,
                           RECT{2, bottom, width - 2, bottom + 14}, 0, false});
    }
    // Starts as the caller's colour, which presets the colour chooser, and holds the result once
    // the dialog has ended with IDOK.
    COLORREF m_chosen;

protected:
    const ui::DialogResource* GetTemplate() const override { return &m_template; }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        // The template is laid out in dialog units from 0,0, while m_at is a screen point, so the
        // window is moved here, once it exists, with its size kept.
        SetWindowPos(nullptr, m_at.x, m_at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(DWORD(wParam));
        if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
            if (id >= kColourPopupFirstColour && id < kColourPopupFirstColour + kColourPopupColours) {
                // The id gives the table index: 2013 is entry 13, RGB(0, 0, 255). Table order
                // therefore fixes both a cell's place and its control id.
                m_chosen = kColours[id - kColourPopupFirstColour];
                EndDialog(IDOK);
                return TRUE;
            }
            if (id == kColourPopupDefault) {
                m_chosen = CLR_DEFAULT;
                EndDialog(IDOK);
                return TRUE;
            }
            if (id == kColourPopupCustom) {
                // CLR_DEFAULT is no paintable colour, so the chooser starts at black in its place.
                // If the chooser is cancelled, the popup stays open with m_chosen unchanged.
                CColorDialog custom(m_chosen == CLR_DEFAULT ? RGB(0, 0, 0) : m_chosen, CC_FULLOPEN, this);
                if (custom.DoModal() == IDOK) {
                    m_chosen = custom.GetColor();
                    EndDialog(IDOK);
                }
                return TRUE;
            }
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DRAWITEM) {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            const int index = int(item->CtlID) - kColourPopupFirstColour;
            if (index >= 0 && index < kColourPopupColours) {
                CDC* dc = CDC::FromHandle(item->hDC);
                CRect cell(item->rcItem);
                // The whole cell is filled first and the colour is laid over it two pixels further
                // in, which leaves a frame that turns dark blue while the cell is pressed.
                dc->FillSolidRect(&cell, (item->itemState & ODS_SELECTED) != 0 ? RGB(0, 0, 128) : RGB(212, 208, 200));
                cell.DeflateRect(2, 2);
                dc->FillSolidRect(&cell, kColours[index]);
                return TRUE;
            }
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

private:
    ui::DialogResource m_template;
    CPoint m_at;
};

}  // namespace

CColourPopup::CColourPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, UINT nID, LPCTSTR szDefaultText,
                           LPCTSTR szCustomText)
    : m_point(p), m_colour(crColour), m_owner(pParentWnd), m_id(nID),
      m_defaultText(szDefaultText != nullptr ? szDefaultText : "Automatisch"),
      m_customText(szCustomText != nullptr ? szCustomText : "Weitere Farben...") {}

// Writes to chosen only on IDOK; after a cancel the caller's value stands. The owner gets
// CPN_DROPDOWN first and CPN_CLOSEUP last in both cases, and CPN_SELCHANGE comes even when the
// same colour is picked again.
BOOL CColourPopup::Run(COLORREF& chosen) {
    auto tell = [this](UINT message, COLORREF colour) {
        // Tested before each message, as there may be no owner, or its window may have gone while
        // the popup was open.
        if (m_owner != nullptr && m_owner->m_hWnd != nullptr) {
            m_owner->SendMessage(message, WPARAM(colour), LPARAM(m_id));
        }
    };
    tell(CPN_DROPDOWN, m_colour);
    PopupDialog popup(m_defaultText, m_customText, m_colour, m_point);
    popup.m_pParentWnd = m_owner;
    const INT_PTR answer = popup.DoModal();
    const bool ok = answer == IDOK;
    if (ok) {
        chosen = popup.m_chosen;
        tell(CPN_SELCHANGE, chosen);
        tell(CPN_SELENDOK, chosen);
    } else {
        tell(CPN_SELENDCANCEL, m_colour);
    }
    tell(CPN_CLOSEUP, ok ? chosen : m_colour);
    return ok ? TRUE : FALSE;
}

CColourPicker::CColourPicker() = default;

// May be called before the window exists; the colour is then just stored for the first paint. The
// owner is not told.
void CColourPicker::SetColour(COLORREF crColour) {
    m_colour = crColour;
    if (m_hWnd != nullptr) {
        Invalidate();
    }
}

void CColourPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (dc == nullptr) {
        return;
    }
    CRect rect(lpDrawItemStruct->rcItem);
    dc->FillSolidRect(&rect, RGB(212, 208, 200));
    rect.DeflateRect(3, 3);
    // With CLR_DEFAULT just the grey face remains, which is how "no colour" looks.
    if (m_colour != CLR_DEFAULT) {
        dc->FillSolidRect(&rect, m_colour);
    }
}

void CColourPicker::OnClicked() {
    CRect window;
    GetWindowRect(&window);
    CColourPopup popup(CPoint(window.left, window.bottom), m_colour, GetParent(), UINT(GetDlgCtrlID()),
                       m_defaultText, m_customText);
    COLORREF chosen = m_colour;
    // The picker takes the colour after Run has sent its messages. An owner handling CPN_SELCHANGE
    // must read the new colour from wParam, as GetColour still returns the old one.
    if (popup.Run(chosen)) {
        SetColour(chosen);
    }
}
