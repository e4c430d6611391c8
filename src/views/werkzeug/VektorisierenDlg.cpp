/*
 * Runs a modeless settings dialog that keeps edits, sliders, members and profile entries in step
 * and reports its buttons to the main window as commands. Tolerance and cleaning can be changed by
 * typing or by slider, each updating the other; the overlap and the radio buttons go through
 * DoDataExchange. m_bBereit holds back the edit notifications until OnInitDialog has finished. The
 * constructor reads the settings, and changes are written back at once rather than on closing.
 */
#include "views/werkzeug/VektorisierenDlg.h"

#include "controls/FensterImBereich.h"
#include "controls/Zehntelmillimeter.h"
#include "platform/core/Profile.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/ui/WndMessages.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"
#include "views/werkzeug/PinKnopf.h"
#include "views/werkzeug/WerkzeugResources.h"

IMPLEMENT_DYNAMIC(CVektorisierenDlg, CDialog)

BEGIN_MESSAGE_MAP(CVektorisierenDlg, CDialog)
ON_COMMAND(IDC_VK_NEU_BERECHNEN, &CVektorisierenDlg::OnNeuBerechnen)
ON_COMMAND(IDC_VK_KONTUREN, &CVektorisierenDlg::OnKonturen)
ON_COMMAND(IDC_VK_TEILKONTUR, &CVektorisierenDlg::OnTeilkontur)
ON_COMMAND(IDC_VK_CLIPART, &CVektorisierenDlg::OnBildArt)
ON_COMMAND(IDC_VK_GESCANNT, &CVektorisierenDlg::OnBildArt)
ON_CONTROL(EN_CHANGE, IDC_VK_TOLERANZ, &CVektorisierenDlg::OnToleranzGetippt)
ON_CONTROL(EN_CHANGE, IDC_VK_SAEUBERN, &CVektorisierenDlg::OnSaeubernGetippt)
ON_CONTROL(EN_CHANGE, IDC_VK_UEBERLAPPUNG, &CVektorisierenDlg::OnUeberlappungGeaendert)
ON_COMMAND(IDC_PIN, &CVektorisierenDlg::OnPin)
// The sliders are no scroll bars; the message names them by handle.
ON_MESSAGE(WM_HSCROLL, &CVektorisierenDlg::OnReglerBewegt)
ON_WM_DRAWITEM()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr char kUndither[] = "Undither";
constexpr char kToleranz[] = "Toleranz";
constexpr char kSaeubern[] = "Saeubern";
constexpr char kUeberlappung[] = "Ueberlappung";
constexpr char kImmerAnzeigen[] = "ImmerAnzeigen";
// The overlap's spin: -1 to 1 mm in steps of 0.1 mm.
constexpr double kSpinMin = -10.0;
constexpr double kSpinMax = 10.0;
constexpr double kSpinSchritt = 0.1;

int Lies(const char* key, int vorgabe) {
    return int(GetProfileInt(CVektorisierenDlg::kSektion, key, vorgabe));
}

void Schreibe(const char* key, int wert) {
    WriteProfileInt(CVektorisierenDlg::kSektion, key, wert);
}

}  // namespace

CVektorisierenDlg::CVektorisierenDlg(CWnd* parent) : CDialog(IDD_VEKTORISIEREN, parent) {
    AddWerkzeugResources();
    // Forced to 0 or 1 because it serves as a radio button index in DoDataExchange.
    m_nUndither = Lies(kUndither, 1) != 0 ? 1 : 0;
    m_nToleranz = Lies(kToleranz, 150);
    m_nSaeubern = Lies(kSaeubern, 60);
    m_nUeberlappung = Lies(kUeberlappung, 2);
    m_bImmerAnzeigen = Lies(kImmerAnzeigen, 1) != 0 ? 1 : 0;
}

// May be called before the window exists: the flag is kept, and DoDataExchange applies it when the
// controls are first filled.
void CVektorisierenDlg::SetTeilkonturErlaubt(BOOL erlaubt) {
    m_bTeilkontur = erlaubt;
    if (m_hWnd != nullptr) {
        GetDlgItem(IDC_VK_TEILKONTUR)->EnableWindow(erlaubt);
    }
}

BOOL CVektorisierenDlg::OnInitDialog() {
    // The controls must be attached before CDialog::OnInitDialog, which fills them through
    // DoDataExchange; that already sets the sliders' ranges and positions through these members.
    m_ToleranzRegler.SubclassDlgItem(IDC_VK_TOLERANZ_REGLER, this);
    m_SaeubernRegler.SubclassDlgItem(IDC_VK_SAEUBERN_REGLER, this);
    m_Ueberlappung.SubclassDlgItem(IDC_VK_UEBERLAPPUNG, this);
    m_Ueberlappung.SetDecimalPlaces(1);
    m_Ueberlappung.SetNegativeAllowed(TRUE);
    m_UeberlappungSpin.SubclassDlgItem(IDC_VK_UEBERLAPPUNG_SPIN, this);
    CDialog::OnInitDialog();
    // The spin only steps the value the edit shows; setting it up must not
    // change that value.
    CString ueberlappung;
    m_Ueberlappung.GetWindowText(ueberlappung);
    m_UeberlappungSpin.SetBuddy(&m_Ueberlappung);
    m_UeberlappungSpin.SetDecimalPlaces(1);
    m_UeberlappungSpin.SetRangeAndDelta(kSpinMin, kSpinMax, kSpinSchritt);
    // Puts back the text saved before the spin was attached. The change notification this causes
    // is ignored, as m_bBereit is still false.
    m_Ueberlappung.SetWindowText(ueberlappung);
    const CPoint position = LiesFensterPosition(kSektion);
    // Kept inside the desktop area, so the dialog may stand outside the main window.
    PlatziereImBereich(*this, position.x, position.y, Desktopbereich());
    // From here on edit changes count as user input. Set earlier, the setup above would trigger a
    // save from half-prepared controls.
    m_bBereit = true;
    // The view keeps the focus.
    return FALSE;
}

// Serves both directions: filling the controls also sets up the sliders and the part-contour
// button, while reading them back also writes the profile.
void CVektorisierenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    // Index 0 is IDC_VK_CLIPART, 1 the next button of its group.
    DDX_Radio(pDX, IDC_VK_CLIPART, m_nUndither);
    DDX_Text(pDX, IDC_VK_TOLERANZ, m_nToleranz);
    DDX_Text(pDX, IDC_VK_SAEUBERN, m_nSaeubern);
    // The member counts tenths of a millimetre and the edit shows millimetres: 2 appears as 0.2
    // and is turned back into 2 when read.
    double mm = m_nUeberlappung / 10.0;
    DDX_Text(pDX, IDC_VK_UEBERLAPPUNG, mm);
    if (!pDX->m_bSaveAndValidate) {
        // The range is set before the positions below, because a slider limits its position to the
        // range it has at that moment.
        for (CSliderCtrl* regler : {&m_ToleranzRegler, &m_SaeubernRegler}) {
            regler->SetRange(kReglerMin, kReglerMax);
            regler->SetLineSize(1);
            regler->SetPageSize(1);
        }
        m_ToleranzRegler.SetPos(m_nToleranz);
        m_SaeubernRegler.SetPos(m_nSaeubern);
        GetDlgItem(IDC_VK_TEILKONTUR)->EnableWindow(m_bTeilkontur);
        return;
    }
    // After a field that can't be read nothing is written to the profile, and m_nUeberlappung
    // keeps its old value.
    if (pDX->Failed()) {
        return;
    }
    // Stored at once, so the settings survive a tool left with Cancel.
    m_nUeberlappung = ZehntelAusMm(mm);
    Schreibe(kToleranz, m_nToleranz);
    Schreibe(kSaeubern, m_nSaeubern);
    Schreibe(kUndither, m_nUndither);
    Schreibe(kUeberlappung, m_nUeberlappung);
}

// Posted, so the dialog's handler is finished before the main window acts and may close the
// dialog.
void CVektorisierenDlg::Poste(UINT befehl) {
    SetFocusToActiveView();
    if (CWnd* main = AfxGetMainWnd()) {
        main->PostMessage(WM_COMMAND, befehl, 0);
    }
}

void CVektorisierenDlg::OnNeuBerechnen() {
    // The fields are read first, so the main window finds current settings; if that fails, no
    // command goes out.
    if (!UpdateData(TRUE)) {
        return;
    }
    SetFocusToActiveView();
    if (CWnd* main = AfxGetMainWnd()) {
        // Sent, not posted: the main window handles the command before this call returns. No
        // member is touched afterwards.
        main->SendMessage(WM_COMMAND, ID_VK_NEU_BERECHNEN, 0);
    }
}

// Enter is "Neu berechnen", the default button.
void CVektorisierenDlg::OnOK() {
    OnNeuBerechnen();
}

void CVektorisierenDlg::OnCancel() {
    Poste(ID_VK_ABBRECHEN);
}

void CVektorisierenDlg::OnKonturen() {
    Poste(ID_VK_KONTUREN);
}

void CVektorisierenDlg::OnTeilkontur() {
    // The flag is checked here too, so the command does not depend on the button's enabled state
    // alone.
    if (m_bTeilkontur) {
        Poste(ID_VK_TEILKONTUR);
    }
}

// Choosing a picture type reads and stores all the settings, not just the radio buttons.
void CVektorisierenDlg::OnBildArt() {
    UpdateData(TRUE);
}

void CVektorisierenDlg::OnUeberlappungGeaendert() {
    if (m_bBereit) {
        UpdateData(TRUE);
    }
}

// Takes a typed number into the member, the slider and the profile. It reads the one field
// directly, so an unfinished entry in another field does not matter.
void CVektorisierenDlg::NimmGetippt(int editId, CSliderCtrl& regler, int& wert, const char* key) {
    CWnd* edit = GetDlgItem(editId);
    // Only text typed by the user counts. Edits also report a change when the program sets them,
    // as NimmRegler does, and then the focus is normally elsewhere.
    if (!m_bBereit || edit == nullptr || CWnd::GetFocus() != edit) {
        return;
    }
    // Reads as signed; an empty field or one without a number gives 0, and that is stored as well.
    wert = int(GetDlgItemInt(editId, nullptr, TRUE));
    regler.SetPos(wert);
    Schreibe(key, wert);
}

void CVektorisierenDlg::OnToleranzGetippt() {
    NimmGetippt(IDC_VK_TOLERANZ, m_ToleranzRegler, m_nToleranz, kToleranz);
}

void CVektorisierenDlg::OnSaeubernGetippt() {
    NimmGetippt(IDC_VK_SAEUBERN, m_SaeubernRegler, m_nSaeubern, kSaeubern);
}

// The opposite way to NimmGetippt: the slider's position goes into the member, the edit and the
// profile.
void CVektorisierenDlg::NimmRegler(CSliderCtrl& regler, int editId, int& wert, const char* key) {
    wert = regler.GetPos();
    SetDlgItemInt(editId, UINT(wert), TRUE);
    Schreibe(key, wert);
}

// Both sliders share this message, and lParam names the one that moved. It is null for a window's
// own scroll bar, which is ignored. The position is asked from the slider, so the scroll code in
// wParam is not needed.
LRESULT CVektorisierenDlg::OnReglerBewegt(WPARAM, LPARAM lParam) {
    const auto regler = reinterpret_cast<HWND>(lParam);
    if (regler != nullptr && regler == m_ToleranzRegler.m_hWnd) {
        NimmRegler(m_ToleranzRegler, IDC_VK_TOLERANZ, m_nToleranz, kToleranz);
    } else if (regler != nullptr && regler == m_SaeubernRegler.m_hWnd) {
        NimmRegler(m_SaeubernRegler, IDC_VK_SAEUBERN, m_nSaeubern, kSaeubern);
    }
    return 0;
}

void CVektorisierenDlg::OnPin() {
    m_bImmerAnzeigen = m_bImmerAnzeigen != 0 ? 0 : 1;
    Schreibe(kImmerAnzeigen, m_bImmerAnzeigen);
    if (CWnd* pin = GetDlgItem(IDC_PIN)) {
        pin->Invalidate();
    }
}

void CVektorisierenDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl != IDC_PIN || lpDrawItemStruct == nullptr) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    // Size and row belong together: the 24-pixel pictures are in the row that starts at
    // kPinZeileGross.
    ZeichnePinKnopf(*lpDrawItemStruct, kPinGross, kPinZeileGross, m_bImmerAnzeigen != 0);
}

void CVektorisierenDlg::OnDestroy() {
    // Saved while the window still exists; OnInitDialog reads the position back from the same
    // section.
    SchreibeFensterPosition(*this, kSektion);
    CDialog::OnDestroy();
}
