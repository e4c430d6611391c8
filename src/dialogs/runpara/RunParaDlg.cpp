#include "dialogs/runpara/RunParaDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "controls/ControlNotices.h"
#include "controls/Zehntelmillimeter.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/Messages.h"
#include "platform/ui/dialogs/DialogTemplate.h"

IMPLEMENT_DYNAMIC(CRunParaDlg, CDialog)

BEGIN_MESSAGE_MAP(CRunParaDlg, CDialog)
ON_CONTROL(EN_CHANGE, IDC_RP_LINIEN, &CRunParaDlg::OnLinien)
ON_CONTROL(LBN_DBLCLK, IDC_RP_TABELLE, &CRunParaDlg::OnDoppelklick)
ON_MESSAGE(WM_CHARTOITEM, &CRunParaDlg::OnCharToItem)
ON_MESSAGE(UM_CTRL_ENTER, &CRunParaDlg::OnZelleEnter)
ON_MESSAGE(UM_CTRL_FOCUS_LOST, &CRunParaDlg::OnZelleVerlassen)
END_MESSAGE_MAP()

namespace {

constexpr double kZehntel = 10;
constexpr int kMinVerkuerzt = 10;
constexpr int kMaxProzent = 100;
constexpr double kMaxUeberstechen = 1.0;  // mm
constexpr double kMaxBohnenstichBreite = 9.9;
constexpr int kMaxStiche = 19;
constexpr double kMaxSwing = 9.9;
constexpr double kMaxEBreite = 99.9;
constexpr int kMaxEWinkel = 180;
constexpr int kKeinerTastatur = -2;  // WM_CHARTOITEM: handled, no selection change

int Linien(int n) {
    return std::clamp(n, 1, CRunParaDlg::kMaxLinien);
}

}  // namespace

void AddRunParaResources() {
    constexpr DWORD kEdit = ES_AUTOHSCROLL | ES_RIGHT | WS_BORDER | WS_TABSTOP;
    constexpr DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
    constexpr DWORD kTabelle = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_USETABSTOPS | LBS_NOTIFY | WS_BORDER |
                               WS_TABSTOP | WS_VSCROLL;
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_RUN_PARA,
                          {"Parameter",
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                           0,
                           0,
                           250,
                           170,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "&verk\xFCrzte Stiche", 7, 9, 60, 8},
                            {IDC_RP_VERKUERZT, "EDIT", kEdit | ES_NUMBER, "", 70, 7, 30, 12},
                            {-1, "STATIC", SS_LEFT, "%", 103, 9, 10, 8},
                            {-1, "STATIC", SS_LEFT, "&\xDC" "berstechen", 7, 25, 60, 8},
                            {IDC_RP_UEBERSTECHEN, "EDIT", kEdit, "", 70, 23, 30, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 103, 25, 12, 8},
                            {IDC_RP_ZUFALL_LAENGE, "BUTTON", kCheck, "Zuf\xE4llige Stichl\xE4nge", 7, 40, 100, 10},
                            {-1, "BUTTON", BS_GROUPBOX, "Wiederholung", 7, 54, 110, 60},
                            {IDC_RP_BOHNENSTICH, "BUTTON", kCheck, "Bohnenstich", 13, 66, 55, 10},
                            {IDC_RP_BOHNENSTICH_BREITE, "EDIT", kEdit, "", 70, 64, 26, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 99, 66, 12, 8},
                            {-1, "STATIC", SS_LEFT, "&Stiche", 13, 82, 50, 8},
                            {IDC_RP_STICHE, "EDIT", kEdit | ES_NUMBER, "", 70, 80, 26, 12},
                            {-1, "STATIC", SS_LEFT, "&Linien", 13, 98, 50, 8},
                            {IDC_RP_LINIEN, "EDIT", kEdit | ES_NUMBER, "", 70, 96, 26, 12},
                            {-1, "BUTTON", BS_GROUPBOX, "Swing && Shift", 123, 7, 120, 107},
                            {IDC_RP_TABELLE, "LISTBOX", kTabelle, "", 129, 19, 108, 66},
                            {IDC_RP_ZELLE, "EDIT", kEdit | WS_DISABLED, "", 129, 19, 30, 11, 0, true},
                            {IDC_RP_ZUFALL_SWING, "BUTTON", kCheck, "Zuf\xE4lliger Swing", 129, 92, 100, 10},
                            {-1, "BUTTON", BS_GROUPBOX, "E - Stich", 7, 118, 160, 44},
                            {-1, "STATIC", SS_LEFT, "&Breite", 13, 131, 40, 8},
                            {IDC_RP_E_BREITE, "EDIT", kEdit, "", 56, 129, 34, 12},
                            {-1, "STATIC", SS_LEFT, "mm", 93, 131, 12, 8},
                            {-1, "STATIC", SS_LEFT, "&Winkel", 13, 147, 40, 8},
                            {IDC_RP_E_WINKEL, "EDIT", kEdit | ES_NUMBER, "", 56, 145, 34, 12},
                            {-1, "STATIC", SS_LEFT, "\xB0", 93, 147, 12, 8},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 183, 122, 60, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 183, 140, 60, 14}}});
}

CRunParaDlg::CRunParaDlg(CWnd* parent) : CDialog(IDD_RUN_PARA, parent) {
    AddRunParaResources();
}

CString CRunParaDlg::Zeile(int nummer, int swing, int shift) {
    CString text;
    text.Format("%1d\t%.1f\t%3d", nummer, swing / kZehntel, shift);
    return text;
}

void CRunParaDlg::LeseZeile(const CString& zeile, int& swing, int& shift) {
    const int erster = zeile.Find('\t');
    const int letzter = zeile.ReverseFind('\t');
    if (erster < 0 || letzter <= erster) {
        swing = 0;
        shift = 0;
        return;
    }
    const CString swingText = zeile.Mid(erster + 1, letzter - erster - 1);
    const CString shiftText = zeile.Mid(letzter + 1);
    swing = ZehntelAusMm(std::atof(swingText));
    shift = std::atoi(shiftText);
}

BOOL CRunParaDlg::OnInitDialog() {
    m_Tabelle.SubclassDlgItem(IDC_RP_TABELLE, this);
    m_Zelle.SubclassDlgItem(IDC_RP_ZELLE, this);
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CRunParaDlg::EditorFuerSwing() {
    m_Zelle.SetParams(1, 1, -kMaxSwing, kMaxSwing, TRUE, TRUE);
}

void CRunParaDlg::FuelleTabelle(bool nullAlsHundert) {
    m_bFuellen = true;
    m_Tabelle.ResetContent();
    for (int i = 0; i < m_nLinien; ++i) {
        CString text;
        if (nullAlsHundert) {
            text.Format("%1d\t%.1f\t%d", i + 1, m_nSwing[size_t(i)] / kZehntel,
                        m_nShift[size_t(i)] == 0 ? kMaxProzent : m_nShift[size_t(i)]);
        } else {
            text = Zeile(i + 1, m_nSwing[size_t(i)], m_nShift[size_t(i)]);
        }
        m_Tabelle.AddString(text);
    }
    m_bFuellen = false;
}

void CRunParaDlg::LeseTabelle() {
    const int n = std::min(m_Tabelle.GetCount(), kMaxLinien);
    for (int i = 0; i < n; ++i) {
        CString text;
        m_Tabelle.GetText(i, text);
        LeseZeile(text, m_nSwing[size_t(i)], m_nShift[size_t(i)]);
    }
}

void CRunParaDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_RP_VERKUERZT, m_nVerkuerzt);
    DDV_MinMaxInt(pDX, m_nVerkuerzt, kMinVerkuerzt, kMaxProzent);
    DDX_Zehntel(pDX, IDC_RP_UEBERSTECHEN, m_nUeberstechen, 0, kMaxUeberstechen);
    DDX_Check(pDX, IDC_RP_ZUFALL_LAENGE, m_bZufallLaenge);
    DDX_Check(pDX, IDC_RP_BOHNENSTICH, m_bBohnenstich);
    DDX_Zehntel(pDX, IDC_RP_BOHNENSTICH_BREITE, m_nBohnenstichBreite, 0, kMaxBohnenstichBreite);
    DDX_Text(pDX, IDC_RP_STICHE, m_nStiche);
    DDV_MinMaxInt(pDX, m_nStiche, 1, kMaxStiche);
    if (!pDX->m_bSaveAndValidate) {
        SendDlgItemMessage(IDC_RP_LINIEN, EM_LIMITTEXT, 1, 0);
        SendDlgItemMessage(IDC_RP_STICHE, EM_LIMITTEXT, 2, 0);
        m_nLinien = Linien(m_nLinien);
        m_bFuellen = true;  // the line count's change notice must not refill
    }
    DDX_Text(pDX, IDC_RP_LINIEN, m_nLinien);
    m_bFuellen = false;
    m_nLinien = Linien(m_nLinien);
    if (pDX->m_bSaveAndValidate) {
        LeseTabelle();
    } else {
        FuelleTabelle(true);
    }
    DDX_Check(pDX, IDC_RP_ZUFALL_SWING, m_bZufallSwing);
    DDX_Zehntel(pDX, IDC_RP_E_BREITE, m_nEBreite, -kMaxEBreite, kMaxEBreite);
    DDX_Text(pDX, IDC_RP_E_WINKEL, m_nEWinkel);
    DDV_MinMaxInt(pDX, m_nEWinkel, 0, kMaxEWinkel);
    EditorFuerSwing();
}

void CRunParaDlg::BeginCellEdit(BOOL tastatur) {
    const int zeile = m_Tabelle.GetCurSel();
    if (zeile < 0) {
        return;
    }
    m_nZeile = zeile;
    m_bTastatur = tastatur;
    CRect rect;
    m_Tabelle.GetItemRect(zeile, &rect);
    if (!tastatur) {
        // The column under the cursor: the right third is the shift.
        CPoint punkt;
        ::GetCursorPos(&punkt);
        m_Tabelle.ScreenToClient(&punkt);
        m_bShiftSpalte = rect.PtInRect(punkt) && punkt.x >= rect.left + rect.Width() * 2 / 3 ? 1 : 0;
    }
    m_Tabelle.MapWindowPoints(this, &rect);
    rect.left += 1;
    rect.top += 1;
    rect.left += rect.Width() / 3;  // behind the line number
    const int haelfte = rect.Width() / 2;
    if (m_bShiftSpalte) {
        rect.left += haelfte;
    } else {
        rect.right = rect.left + haelfte;
    }
    m_Tabelle.SetCurSel(-1);
    CString text;
    m_Tabelle.GetText(zeile, text);
    const int erster = text.Find('\t');
    const int letzter = text.ReverseFind('\t');
    CString zelle = m_bShiftSpalte ? text.Mid(letzter + 1) : text.Mid(erster + 1, letzter - erster - 1);
    zelle.Trim();
    if (m_bShiftSpalte) {
        m_Zelle.SetParams(3, 0, 0, kMaxProzent, TRUE, FALSE);
        m_Zelle.LimitText(3);
    } else {
        EditorFuerSwing();
        m_Zelle.LimitText(4);
    }
    m_Zelle.SetWindowPos(&CWnd::wndTop, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    m_Zelle.ShowWindow(SW_SHOW);
    m_Zelle.EnableWindow(TRUE);
    m_Zelle.SetFocus();
    m_Zelle.SetWindowText(zelle);
    m_Zelle.SetSel(0, -1);
    m_bEditiert = 1;
}

void CRunParaDlg::OnDoppelklick() {
    BeginCellEdit(FALSE);
}

LRESULT CRunParaDlg::OnCharToItem(WPARAM, LPARAM) {
    BeginCellEdit(TRUE);
    return kKeinerTastatur;
}

LRESULT CRunParaDlg::OnZelleEnter(WPARAM wParam, LPARAM) {
    if (int(wParam) != IDC_RP_ZELLE) {
        return 0;
    }
    const int zeile = m_nZeile;
    m_Tabelle.SetFocus();  // ends the edit through the focus notice
    if (m_bShiftSpalte) {
        m_bShiftSpalte = 0;
    } else {
        // On from the swing to the shift of the same line.
        m_bShiftSpalte = 1;
        m_Tabelle.SetCurSel(zeile);
        BeginCellEdit(TRUE);
    }
    return 0;
}

LRESULT CRunParaDlg::OnZelleVerlassen(WPARAM wParam, LPARAM) {
    if (int(wParam) != IDC_RP_ZELLE || m_nZeile < 0 || m_nZeile >= m_Tabelle.GetCount()) {
        return 0;
    }
    CString text;
    m_Tabelle.GetText(m_nZeile, text);
    int swing = 0;
    int shift = 0;
    LeseZeile(text, swing, shift);
    CString eingabe;
    m_Zelle.GetWindowText(eingabe);
    if (m_bShiftSpalte) {
        shift = std::atoi(eingabe);
        if (shift == 0) {
            shift = kMaxProzent;
        }
    } else {
        swing = ZehntelAusMm(ParaEditAtof(eingabe));
    }
    m_Tabelle.DeleteString(UINT(m_nZeile));
    m_Tabelle.InsertString(m_nZeile, Zeile(m_nZeile + 1, swing, shift));
    m_Tabelle.SetCurSel(m_nZeile);
    m_Zelle.ShowWindow(SW_HIDE);
    m_Zelle.EnableWindow(FALSE);
    m_Tabelle.Invalidate();
    m_Tabelle.SetFocus();
    m_bEditiert = 0;
    return 0;
}

void CRunParaDlg::OnOK() {
    if (m_bEditiert) {
        m_Tabelle.SetFocus();
        return;
    }
    if (CWnd::GetFocus() == &m_Tabelle) {
        BeginCellEdit(TRUE);
        return;
    }
    CDialog::OnOK();
}

void CRunParaDlg::OnLinien() {
    if (m_bFuellen || m_Tabelle.m_hWnd == nullptr) {
        return;
    }
    LeseTabelle();
    CString text;
    GetDlgItemText(IDC_RP_LINIEN, text);
    m_nLinien = Linien(std::atoi(text));
    FuelleTabelle(false);
}
