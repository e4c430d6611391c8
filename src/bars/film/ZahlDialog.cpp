/*
 * Prompts for one whole number. The constructor registers the template and keeps the value and its
 * bounds, OnInitDialog places the window at the mouse and sets up the spin button, and the data
 * exchange moves the number between the edit field and m_nWert. The caller sets m_Text and m_Titel
 * before the dialog opens and reads m_nWert after OK.
 */
#include "ZahlDialog.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

void AddZahlDialogResources() {
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_ZAHL,
                          {"",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0,
                           0,
                           120,
                           52,
                           "MS Sans Serif",
                           8,
                           {{IDC_ZAHL_TEXT, "STATIC", SS_LEFT, "Verschieben nach:", 6, 8, 60, 8},
                            {IDC_ZAHL_WERT, "EDIT", ES_NUMBER | WS_BORDER | WS_TABSTOP, "", 68, 6, 36, 12},
                            {IDC_ZAHL_SPIN, UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT, "",
                             104, 6, 10, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 6, 32, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 64, 32, 50, 14}}});
}

CZahlDialog::CZahlDialog(int wert, int minimum, int maximum, CWnd* parent)
    : CDialog(IDD_ZAHL, parent), m_nWert(wert), m_nMinimum(minimum), m_nMaximum(maximum) {
    // The template has to be registered before the dialog window is created from IDD_ZAHL.
    AddZahlDialogResources();
}

void CZahlDialog::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZAHL_WERT, m_nWert);
    // Must directly follow the exchange of its own field: a failed check puts the focus into the
    // control exchanged last. With bounds 1 and 20, an entered 25 keeps the dialog open.
    DDV_MinMaxInt(pDX, m_nWert, m_nMinimum, m_nMaximum);
}

BOOL CZahlDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    CPoint maus;
    GetCursorPos(&maus);
    SetWindowPos(nullptr, maus.x, maus.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (CWnd* spin = GetDlgItem(IDC_ZAHL_SPIN)) {
        // Limits the arrows only; a typed number is checked against the bounds by DoDataExchange.
        spin->SendMessage(UDM_SETRANGE32, WPARAM(m_nMinimum), LPARAM(m_nMaximum));
    }
    if (!m_Text.IsEmpty()) {
        SetDlgItemText(IDC_ZAHL_TEXT, m_Text);
    }
    if (!m_Titel.IsEmpty()) {
        SetWindowText(m_Titel);
    }
    return TRUE;
}
