/*
 * Runs a modeless palette whose buttons store a result code and post a command to the main window,
 * after which the tool reads m_nErgebnis. No handler here closes the window: Cancel only reports
 * its code and Enter does nothing, so closing is up to the receiver. The pin flag and the window
 * position live in the profile section kSektion; the flag is written at each click on the pin, the
 * position when the window is destroyed.
 */
#include "views/werkzeug/LinienVerwendenDlg.h"

#include "controls/FensterImBereich.h"
#include "platform/core/Profile.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/ui/WndMessages.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"
#include "views/werkzeug/PinKnopf.h"
#include "views/werkzeug/WerkzeugResources.h"

IMPLEMENT_DYNAMIC(CLinienVerwendenDlg, CDialog)

BEGIN_MESSAGE_MAP(CLinienVerwendenDlg, CDialog)
ON_COMMAND(IDC_LV_RUECKWAERTS, &CLinienVerwendenDlg::OnRueckwaerts)
ON_COMMAND(IDC_LV_GANZ, &CLinienVerwendenDlg::OnGanz)
ON_COMMAND(IDC_LV_BIS_ENDE, &CLinienVerwendenDlg::OnBisEnde)
ON_COMMAND(IDC_LV_ABBRECHEN, &CLinienVerwendenDlg::OnAbbrechen)
ON_COMMAND(IDC_PIN, &CLinienVerwendenDlg::OnPin)
ON_WM_DRAWITEM()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr char kImmerAnzeigen[] = "ImmerAnzeigen";

int Lies(const char* key, int vorgabe) {
    return int(GetProfileInt(CLinienVerwendenDlg::kSektion, key, vorgabe));
}

void Schreibe(const char* key, int wert) {
    WriteProfileInt(CLinienVerwendenDlg::kSektion, key, wert);
}

}  // namespace

CLinienVerwendenDlg::CLinienVerwendenDlg(CWnd* parent) : CDialog(IDD_LINIEN_VERWENDEN, parent) {
    AddWerkzeugResources();
    // Any stored value other than 0 counts as set, and a missing entry gives 1, so the flag is
    // only ever 0 or 1.
    m_bImmerAnzeigen = Lies(kImmerAnzeigen, 1) != 0 ? 1 : 0;
}

BOOL CLinienVerwendenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CPoint position = LiesFensterPosition(kSektion);
    PlaceAt(position.x, position.y);
    // Set again for each new window, so that a code left from an earlier one is not read by
    // mistake.
    m_nErgebnis = kSchliessen;
    return TRUE;
}

// Goes through all four buttons, so a call replaces the earlier state entirely: flags 0x5 enables
// IDC_LV_GANZ and IDC_LV_RUECKWAERTS and disables the other two.
void CLinienVerwendenDlg::SetButtonStates(UINT flags) {
    const struct {
        int id;
        UINT bit;
    } knoepfe[] = {{IDC_LV_GANZ, kKnopfGanz},
                   {IDC_LV_BIS_ENDE, kKnopfBisEnde},
                   {IDC_LV_RUECKWAERTS, kKnopfRueckwaerts},
                   {IDC_LV_ABBRECHEN, kKnopfAbbrechen}};
    for (const auto& knopf : knoepfe) {
        if (CWnd* item = GetDlgItem(knopf.id)) {
            item->EnableWindow((flags & knopf.bit) != 0 ? TRUE : FALSE);
        }
    }
}

void CLinienVerwendenDlg::PlaceAt(int x, int y) {
    CRect hauptfenster;
    CWnd* main = AfxGetMainWnd();
    // Without a separate main window there is no rectangle to keep the palette in, so each
    // coordinate is only limited on its own. Size, stacking order and activation stay as they are.
    if (main == nullptr || main == this) {
        SetWindowPos(nullptr, BegrenzteKoordinate(x), BegrenzteKoordinate(y), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    main->GetWindowRect(&hauptfenster);
    PlatziereImBereich(*this, x, y, hauptfenster);
}

// The code must be stored before the command goes out, since the message itself does not carry it.
// Posting lets the button's handler return first, so the receiver may destroy the palette while
// handling the command.
void CLinienVerwendenDlg::Melde(int ergebnis) {
    m_nErgebnis = ergebnis;
    SetFocusToActiveView();
    if (CWnd* main = AfxGetMainWnd()) {
        main->PostMessage(WM_COMMAND, ID_LINIEN_VERWENDEN, 0);
    }
}

void CLinienVerwendenDlg::OnRueckwaerts() {
    Melde(kRueckwaerts);
}

void CLinienVerwendenDlg::OnGanz() {
    Melde(kGanzeKurve);
}

void CLinienVerwendenDlg::OnBisEnde() {
    Melde(kBisEnde);
}

void CLinienVerwendenDlg::OnAbbrechen() {
    Melde(kAbbrechen);
}

// "Schliessen" and Esc: the tool closes the palette when it reads code 0.
void CLinienVerwendenDlg::OnCancel() {
    Melde(kSchliessen);
}

// The palette has no OK button; Enter must not hide it.
void CLinienVerwendenDlg::OnOK() {}

void CLinienVerwendenDlg::OnPin() {
    m_bImmerAnzeigen = m_bImmerAnzeigen != 0 ? 0 : 1;
    Schreibe(kImmerAnzeigen, m_bImmerAnzeigen);
    if (CWnd* pin = GetDlgItem(IDC_PIN)) {
        // The button is owner-drawn, so the new flag shows only once a repaint brings OnDrawItem
        // back.
        pin->Invalidate();
    }
}

void CLinienVerwendenDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
    if (nIDCtl != IDC_PIN || lpDrawItemStruct == nullptr) {
        CDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    // The small pictures are in the row that starts at y = 0 of the bitmap.
    ZeichnePinKnopf(*lpDrawItemStruct, kPinKlein, 0, m_bImmerAnzeigen != 0);
}

void CLinienVerwendenDlg::OnDestroy() {
    // The window handle is still valid during WM_DESTROY, so the position can be read here; after
    // destruction it could not.
    SchreibeFensterPosition(*this, kSektion);
    CDialog::OnDestroy();
}
