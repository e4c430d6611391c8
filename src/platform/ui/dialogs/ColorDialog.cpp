/*
 * Runs a modal colour dialog in which a colour is entered as three decimal channel values. The
 * template is built in code, and the channel fields stay out of use until the button or
 * CC_FULLOPEN opens them. The colour lives in m_cc.rgbResult: SetCurrentColor copies it into the
 * fields, and OnOK reads it back from them.
 */
#include "platform/ui/dialogs/ColorDialog.h"

#include <algorithm>
#include <cstdlib>

#include "platform/ui/StandardTexts.h"

IMPLEMENT_DYNAMIC(CColorDialog, CDialog)

namespace {

constexpr int kRed = 706;
constexpr int kGreen = 707;
constexpr int kBlue = 708;
constexpr int kShown = 709;
constexpr int kDefineColours = 719;

// The colour chooser's controls, in dialog units.
ui::DialogResource ColourTemplate() {
    ui::DialogResource t;
    t.caption = ui::LoadStandardText(ui::StandardText::ColoursTitle);
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
    t.rect = RECT{0, 0, 150, 110};
    t.faceName = "MS Sans Serif";
    t.pointSize = 8;
    const DWORD number = ES_NUMBER | WS_BORDER | WS_TABSTOP;
    // The last value is true for exactly the six items that OpenCustomFields shows later.
    t.items = {
        {kShown, "STATIC", SS_SUNKEN, "", RECT{7, 7, 60, 40}, 0, false},
        {kDefineColours, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, ui::LoadStandardText(ui::StandardText::DefineColours), RECT{7, 46, 143, 60}, 0, false},
        {726, "STATIC", SS_RIGHT, ui::LoadStandardText(ui::StandardText::Red), RECT{68, 9, 95, 17}, 0, true},
        {kRed, "EDIT", number, "", RECT{98, 7, 143, 19}, 0, true},
        {727, "STATIC", SS_RIGHT, ui::LoadStandardText(ui::StandardText::Green), RECT{68, 23, 95, 31}, 0, true},
        {kGreen, "EDIT", number, "", RECT{98, 21, 143, 33}, 0, true},
        {728, "STATIC", SS_RIGHT, ui::LoadStandardText(ui::StandardText::Blue), RECT{68, 37, 95, 45}, 0, true},
        {kBlue, "EDIT", number, "", RECT{98, 35, 143, 47}, 0, true},
        {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", RECT{7, 89, 57, 103}, 0, false},
        {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, ui::LoadStandardText(ui::StandardText::Cancel), RECT{61, 89, 111, 103}, 0, false},
    };
    return t;
}

// Reads the field as unsigned: 300 becomes 255, and an empty or unreadable field counts as 0.
int Channel(CWnd& dialog, int id) {
    BOOL ok = FALSE;
    const UINT value = dialog.GetDlgItemInt(id, &ok, FALSE);
    return ok ? int(std::min<UINT>(value, 255)) : 0;
}

// The custom colour fields open; the button that opens them is done.
void OpenCustomFields(CDialog& dialog) {
    // Labels and edit fields are shown together. Nothing hides them again, so a repeated call does
    // no harm.
    for (int id : {726, kRed, 727, kGreen, 728, kBlue}) {
        if (CWnd* item = dialog.GetDlgItem(id)) {
            item->ShowWindow(SW_SHOW);
        }
    }
    if (CWnd* button = dialog.GetDlgItem(kDefineColours)) {
        button->EnableWindow(FALSE);
    }
}

}  // namespace

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) {
    m_modalKind = ui::ModalKind::CommonDialog;
    m_pParentWnd = pParentWnd;
    m_cc.rgbResult = clrInit;
    // Black leaves CC_RGBINIT unset unless the caller passed it; OnInitDialog then falls back to
    // RGB(0, 0, 0), which is the same colour.
    m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
    m_cc.hwndOwner = SafeHwnd(pParentWnd);
    m_cc.lpCustColors = m_custom;
}

INT_PTR CColorDialog::DoModal() {
    return CDialog::DoModal();
}

// Without a window only the stored colour changes. The red channel is the lowest byte: 0x00FF8000
// fills the fields with 0, 128 and 255.
void CColorDialog::SetCurrentColor(COLORREF clr) {
    m_cc.rgbResult = clr;
    if (m_hWnd != nullptr) {
        SetDlgItemInt(kRed, GetRValue(clr), FALSE);
        SetDlgItemInt(kGreen, GetGValue(clr), FALSE);
        SetDlgItemInt(kBlue, GetBValue(clr), FALSE);
    }
}

const ui::DialogResource* CColorDialog::GetTemplate() const {
    // Kept in a member because the returned pointer must outlive this call; the next call
    // overwrites it.
    m_template = ColourTemplate();
    return &m_template;
}

BOOL CColorDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    // The fields are filled even while they are closed, so OK without opening them returns the
    // initial colour.
    SetCurrentColor((m_cc.Flags & CC_RGBINIT) != 0 ? m_cc.rgbResult : RGB(0, 0, 0));
    if ((m_cc.Flags & CC_FULLOPEN) != 0) {
        OpenCustomFields(*this);
    }
    // This only disables the button. If CC_FULLOPEN is set as well, the fields stay open.
    if ((m_cc.Flags & CC_PREVENTFULLOPEN) != 0) {
        if (CWnd* button = GetDlgItem(kDefineColours)) {
            button->EnableWindow(FALSE);
        }
    }
    return TRUE;
}

BOOL CColorDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word holds the control id and the high word the notification; everything else goes
    // to the base class.
    if (LOWORD(DWORD(wParam)) == kDefineColours && HIWORD(DWORD(wParam)) == BN_CLICKED) {
        OpenCustomFields(*this);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CColorDialog::OnOK() {
    // The fields are read before EndDialog, while the controls are still there.
    m_cc.rgbResult = RGB(Channel(*this, kRed), Channel(*this, kGreen), Channel(*this, kBlue));
    EndDialog(IDOK);
}
