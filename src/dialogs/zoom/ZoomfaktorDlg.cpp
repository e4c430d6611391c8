/*
 * Asks for a zoom factor in a small dialog built from an in-memory template. The caller sets
 * position, factor and upper limit before showing it; OnInitDialog then fits the window into the
 * work area, and the data exchange carries the factor to and from the edit field.
 */
#include "dialogs/zoom/ZoomfaktorDlg.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

void AddZoomfaktorResources() {
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_ZOOMFAKTOR,
                          {"",
                           WS_POPUP | WS_BORDER | DS_MODALFRAME,
                           0,
                           0,
                           110,
                           44,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Zoomfaktor\t:", 6, 8, 44, 8},
                            {IDC_ZF_FAKTOR, "EDIT", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, "", 52, 6, 50, 12},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 6, 24, 46, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 56, 24, 46, 14}}});
}

// The base class receives only the id, so entering the template here is early enough for the
// dialog's creation.
CZoomfaktorDlg::CZoomfaktorDlg(CWnd* parent) : CDialog(IDD_ZOOMFAKTOR, parent) {
    AddZoomfaktorResources();
}

CPoint CZoomfaktorDlg::InDenArbeitsbereich(const CPoint& topLeft, const CSize& size, const CRect& area) {
    CPoint p = topLeft;
    if (p.x < area.left) {
        p.x = area.left;
    }
    if (p.y < area.top) {
        p.y = area.top;
    }
    // The far edges are tested last and win: with an area from 0 to 1920 and a width of 200, x =
    // 1800 becomes 1720. A window wider than the area ends flush right and juts out on the left.
    if (p.x + size.cx > area.right) {
        p.x = area.right - size.cx;
    }
    if (p.y + size.cy > area.bottom) {
        p.y = area.bottom - size.cy;
    }
    return p;
}

BOOL CZoomfaktorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CRect fenster;
    // The template measures in dialog units, so the size in pixels is known only from the created
    // window.
    GetWindowRect(&fenster);
    CRect bereich;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &bereich, 0);
    const CPoint p = InDenArbeitsbereich(m_Position, fenster.Size(), bereich);
    SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return TRUE;
}

void CZoomfaktorDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ZF_FAKTOR, m_fFaktor);
    // The range check must directly follow the exchange of its field, as a failure puts the focus
    // back on the control exchanged last.
    DDV_MinMaxDouble(pDX, m_fFaktor, kMinFaktor, m_fMaxFaktor);
}
