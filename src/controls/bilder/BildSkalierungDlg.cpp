/*
 * Keeps width, height, dpi and a measuring line consistent while the user edits one of them. Each
 * change notice reads all fields into the members, derives the dependent values from the originals
 * and the typed value, and writes the fields back. Working from the originals keeps rounding to
 * two decimals from adding up over several edits. The picture has to be in the preview before the
 * dialog starts, because the original sizes are computed from it during initialisation.
 */
#include "controls/bilder/BildSkalierungDlg.h"

#include "controls/bilder/PictureUiResources.h"
#include "pictures/DibImage.h"
#include "platform/core/Profile.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CBildSkalierungDlg, CDialog)
ON_CONTROL(EN_CHANGE, IDC_BS_LINE_NEW, &CBildSkalierungDlg::OnChangeLine)
ON_CONTROL(EN_CHANGE, IDC_BS_WIDTH_NEW, &CBildSkalierungDlg::OnChangeWidth)
ON_CONTROL(EN_CHANGE, IDC_BS_DPIX_NEW, &CBildSkalierungDlg::OnChangeDpiX)
ON_CONTROL(EN_CHANGE, IDC_BS_HEIGHT_NEW, &CBildSkalierungDlg::OnChangeHeight)
ON_CONTROL(EN_CHANGE, IDC_BS_DPIY_NEW, &CBildSkalierungDlg::OnChangeDpiY)
ON_COMMAND(IDC_BS_PROPORTIONAL, &CBildSkalierungDlg::OnProportional)
ON_COMMAND(IDC_BS_ZOOM_MODE, &CBildSkalierungDlg::OnZoomMode)
ON_COMMAND(IDC_BS_LINE_MODE, &CBildSkalierungDlg::OnLineMode)
ON_COMMAND(IDC_BS_RESET_ZOOM, &CBildSkalierungDlg::OnResetZoom)
ON_MESSAGE(WM_PREVIEW_LINE, &CBildSkalierungDlg::OnPreviewLine)
END_MESSAGE_MAP()

namespace {

constexpr const char* kSection = "BackgroundPicture";

// The profile's resolution; nothing usable counts as the default, since
// every size of the dialog is divided by it.
double ProfileDpi(const char* key) {
    const int dpi = int(GetProfileInt(kSection, key, CBildSkalierungDlg::kDefaultDpi));
    return dpi > 0 ? dpi : CBildSkalierungDlg::kDefaultDpi;
}

// The integer part as the profile's resolution; a value no integer holds
// (typed far out of range) is not stored.
void StoreDpi(const char* key, double dpi) {
    if (std::isfinite(dpi) && dpi >= 1.0 && dpi <= double(INT_MAX)) {
        WriteProfileInt(kSection, key, int(dpi));
    }
}

CString Formatted(double value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", value);
    return CString(text);
}

// The editable fields, with the member each one shows.
struct Field {
    // Ties a control to a member of the dialog, so that reading and writing can loop over the
    // tables below.
    int id;
    double CBildSkalierungDlg::*value;
};
// The order matters: OnOK picks width and height by the indexes 1 and 3.
constexpr Field kEditable[] = {
    {IDC_BS_LINE_NEW, &CBildSkalierungDlg::m_dLn},   {IDC_BS_WIDTH_NEW, &CBildSkalierungDlg::m_dWn},
    {IDC_BS_DPIX_NEW, &CBildSkalierungDlg::m_dXn},   {IDC_BS_HEIGHT_NEW, &CBildSkalierungDlg::m_dHn},
    {IDC_BS_DPIY_NEW, &CBildSkalierungDlg::m_dYn},
};
constexpr Field kOriginal[] = {
    {IDC_BS_LINE_OLD, &CBildSkalierungDlg::m_dLo},   {IDC_BS_WIDTH_OLD, &CBildSkalierungDlg::m_dWo},
    {IDC_BS_DPIX_OLD, &CBildSkalierungDlg::m_dXo},   {IDC_BS_HEIGHT_OLD, &CBildSkalierungDlg::m_dHo},
    {IDC_BS_DPIY_OLD, &CBildSkalierungDlg::m_dYo},
};

}  // namespace

CBildSkalierungDlg::CBildSkalierungDlg(CWnd* pParent) : CDialog(IDD_BILD_SKALIERUNG, pParent) {
    // Taken first as a fallback; TakeResolutionFromPicture replaces both values when the picture
    // has its own.
    m_dXo = ProfileDpi("ResolutionX");
    m_dYo = ProfileDpi("ResolutionY");
}

bool CBildSkalierungDlg::IsPlaceableSize(double mm) {
    // The finite test also refuses the infinities and NaN that a division by an empty or zero
    // field can leave behind.
    return std::isfinite(mm) && mm > 0.0 && mm <= kMaxSizeMm;
}

// Pixels per metre and dots per inch: 254 tenths of a millimetre per inch.
void CBildSkalierungDlg::TakeResolutionFromPicture() {
    CDibImage* picture = m_preview.GetImage();
    const int x = picture->GetXPelsPerMeter();
    const int y = picture->GetYPelsPerMeter();
    if (x != 0 && y != 0) {
        // Adding half the divisor rounds to whole dpi: 3543 pixels per metre give (899922 + 5000)
        // / 10000 = 90. The 64-bit product cannot overflow.
        m_dXo = double((int64_t(x) * 254 + 5000) / 10000);
        m_dYo = double((int64_t(y) * 254 + 5000) / 10000);
        // A resolution that came with the picture must not become the profile's default.
        m_bStoreDefaults = 0;
    } else if (picture->IsValid()) {
        // The reverse conversion, also rounded: 90 dpi give 900127 / 254 = 3543 pixels per metre.
        picture->SetResolution(int((int64_t(m_dXo) * 10000 + 127) / 254), int((int64_t(m_dYo) * 10000 + 127) / 254));
    }
    m_dXn = m_dXo;
    m_dYn = m_dYo;
    // 900 pixels at 90 dpi are 900 * 254 / 900 = 254 mm.
    m_dWo = m_dWn = m_preview.GetImageWidth() * 254 / (m_dXo * 10);
    m_dHo = m_dHn = m_preview.GetImageHeight() * 254 / (m_dYo * 10);
    // Until a line is drawn, it stands for the whole width.
    m_dLo = m_dLn = m_dWo;
}

BOOL CBildSkalierungDlg::OnInitDialog() {
    m_preview.SubclassDlgItem(IDC_PICTURE_PREVIEW, this);
    m_resetZoom.SubclassDlgItem(IDC_BS_RESET_ZOOM, this);
    m_zoomMode.SubclassDlgItem(IDC_BS_ZOOM_MODE, this);
    m_lineMode.SubclassDlgItem(IDC_BS_LINE_MODE, this);
    // Has to come before the base class call, which fills the fields from these members.
    TakeResolutionFromPicture();
    CDialog::OnInitDialog();
    const struct {
        CBitmapButton& button;
        UINT bitmap;
    } buttons[] = {{m_resetZoom, IDB_BS_RESET_ZOOM}, {m_zoomMode, IDB_BS_ZOOM_MODE}, {m_lineMode, IDB_BS_LINE_MODE}};
    for (const auto& b : buttons) {
        if (b.button.m_hWnd != nullptr && b.button.LoadBitmaps(b.bitmap)) {
            b.button.SizeToContent();
        }
    }
    m_preview.SetMode(CPicturePreview::kModeLine);
    ShowMode(true);
    CenterWindow();
    return TRUE;
}

void CBildSkalierungDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BS_PROPORTIONAL, m_bProportional);
    if (pDX->m_bSaveAndValidate) {
        for (const Field& field : kEditable) {
            CString text;
            GetDlgItemText(field.id, text);
            // Text that is no number reads as 0 and raises no error here; OnOK checks the sizes.
            this->*field.value = std::atof(text.str().c_str());
        }
        return;
    }
    // Setting a text sends EN_CHANGE at once. Without the flag the handlers would read back a
    // half-written set of fields.
    m_bRewriting = true;
    const CWnd* focus = GetFocus();
    for (const Field& field : kEditable) {
        CWnd* edit = GetDlgItem(field.id);
        // The field being typed in is left alone; otherwise a first "1" would become "1.00" under
        // the caret.
        if (edit == nullptr || edit == focus) {
            continue;
        }
        const double value = this->*field.value;
        SetDlgItemText(field.id, field.id == IDC_BS_LINE_NEW && !(value > 0) ? CString() : Formatted(value));
    }
    for (const Field& field : kOriginal) {
        SetDlgItemText(field.id, Formatted(this->*field.value));
    }
    m_bRewriting = false;
}

bool CBildSkalierungDlg::ReadFields() {
    if (m_bRewriting) {
        return false;
    }
    UpdateData(TRUE);
    return true;
}

void CBildSkalierungDlg::WriteFields() {
    UpdateData(FALSE);
}

// Scales the whole picture by new line / original line, whatever the proportional setting. If the
// line covers 127 of 254 mm and 50 is typed, the width becomes 254 * 50 / 127 = 100 mm and 90 dpi
// become 228.6.
void CBildSkalierungDlg::OnChangeLine() {
    if (!ReadFields()) {
        return;
    }
    m_dWn = m_dWo * m_dLn / m_dLo;
    m_dHn = m_dLn * m_dHo / m_dLo;
    m_dXn = m_dLo * m_dXo / m_dLn;
    m_dYn = m_dLo * m_dYo / m_dLn;
    WriteFields();
}

void CBildSkalierungDlg::OnChangeWidth() {
    if (!ReadFields()) {
        return;
    }
    // The pixel count is fixed, so width times dpi stays constant: 254 mm at 90 dpi typed as 127
    // mm gives 180 dpi.
    m_dXn = m_dXo * m_dWo / m_dWn;
    if (m_bProportional) {
        m_dHn = m_dWn * m_dHo / m_dWo;
        m_dYn = m_dWo * m_dYo / m_dWn;
        m_dLn = m_dWn * m_dLo / m_dWo;
    }
    WriteFields();
}

// Size runs inversely to dpi: going from 90 to 180 halves the width and, when proportional, the
// height and the line, while the vertical dpi doubles.
void CBildSkalierungDlg::OnChangeDpiX() {
    if (!ReadFields()) {
        return;
    }
    m_dWn = m_dWo * m_dXo / m_dXn;
    if (m_bProportional) {
        m_dHn = m_dXo * m_dHo / m_dXn;
        m_dYn = m_dXn * m_dYo / m_dXo;
        m_dLn = m_dXo * m_dLo / m_dXn;
    }
    WriteFields();
}

// Mirrors OnChangeWidth with the height leading; without the proportional setting the width side
// is not touched.
void CBildSkalierungDlg::OnChangeHeight() {
    if (!ReadFields()) {
        return;
    }
    m_dYn = m_dYo * m_dHo / m_dHn;
    if (m_bProportional) {
        m_dWn = m_dHn * m_dWo / m_dHo;
        m_dXn = m_dHo * m_dXo / m_dHn;
        m_dLn = m_dHn * m_dLo / m_dHo;
    }
    WriteFields();
}

void CBildSkalierungDlg::OnChangeDpiY() {
    if (!ReadFields()) {
        return;
    }
    // Vertical counterpart of OnChangeDpiX: height times vertical dpi keeps its original product.
    m_dHn = m_dHo * m_dYo / m_dYn;
    if (m_bProportional) {
        m_dWn = m_dYo * m_dWo / m_dYn;
        m_dXn = m_dYn * m_dXo / m_dYo;
        m_dLn = m_dYo * m_dLo / m_dYn;
    }
    WriteFields();
}

void CBildSkalierungDlg::OnProportional() {
    if (!ReadFields()) {
        return;
    }
    // Switching on lets the current width lead and refits the height to it; switching off changes
    // no value.
    if (m_bProportional) {
        m_dHn = m_dHo * m_dWn / m_dWo;
        m_dYn = m_dWo * m_dYo / m_dWn;
    }
    WriteFields();
}

void CBildSkalierungDlg::ShowMode(bool line) {
    m_lineMode.SetState(line ? TRUE : FALSE);
    m_zoomMode.SetState(line ? FALSE : TRUE);
}

void CBildSkalierungDlg::OnZoomMode() {
    m_preview.SetMode(CPicturePreview::kModeZoom);
    ShowMode(false);
}

void CBildSkalierungDlg::OnLineMode() {
    m_preview.SetMode(CPicturePreview::kModeLineKeep);
    ShowMode(true);
}

void CBildSkalierungDlg::OnResetZoom() {
    m_preview.SetView(1.0, CPoint(0, 0));
}

// The line now stands for the picture's original width times its fraction;
// once it is finished the user types its real length into the line field.
LRESULT CBildSkalierungDlg::OnPreviewLine(WPARAM wParam, LPARAM lParam) {
    if (int(wParam) != IDC_PICTURE_PREVIEW) {
        return 0;
    }
    UpdateData(TRUE);
    // A line over half of a 254 mm wide picture stands for 127 mm. The new sizes below return to
    // the originals, so that they match this line again.
    m_dLo = m_dLn = m_preview.GetLineFraction() * m_dWo;
    m_dWn = m_dWo;
    m_dHn = m_dHo;
    m_dXn = m_dXo;
    m_dYn = m_dYo;
    // The focus leaves the fields before they are written, because DoDataExchange skips the
    // focused one and the line field would keep its old text.
    GotoDlgCtrl(GetDlgItem(IDOK));
    WriteFields();
    if (lParam == 0) {
        if (CWnd* line = GetDlgItem(IDC_BS_LINE_NEW)) {
            GotoDlgCtrl(line);
            line->SendMessage(EM_SETSEL, 0, -1);
            line->SendMessage(EM_SCROLLCARET);
        }
    }
    return 0;
}

// A size the picture block cannot hold is refused with the focus in its
// field: the block keeps its size in 16 bits of 0.1 mm.
void CBildSkalierungDlg::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    for (const Field& field : {kEditable[1], kEditable[3]}) {
        if (!IsPlaceableSize(this->*field.value)) {
            if (CWnd* edit = GetDlgItem(field.id)) {
                GotoDlgCtrl(edit);
                edit->SendMessage(EM_SETSEL, 0, -1);
            }
            return;
        }
    }
    if (m_bStoreDefaults) {
        // Stores the resolution finally chosen, which becomes the starting value for the next
        // picture without one.
        StoreDpi("ResolutionX", m_dXn);
        StoreDpi("ResolutionY", m_dYn);
    }
    EndDialog(IDOK);
}
