/*
 * Lets the user pick a needle from a grid of owner-drawn buttons and returns it in m_nSelected.
 * The caller sets colours, current needle and screen position before DoModal; OnInitDialog then
 * bounds the needle, places the window and lays out the short or extended form. Both forms use the
 * same controls and take their measures from buttons that stay in place, so they can be switched
 * back and forth. A mouse hook shared by the program watches for clicks on window frames while the
 * popup is open, and OnDestroy removes it.
 */
#include "dialogs/nadeln/NadelAuswahlDlg.h"

#include <string>
#include <vector>

#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/OwnerDrawTypes.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/controls/ControlMessages.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "shell/helpers/ScreenHelpers.h"

// The command range covers ids 2201 to 2299, so one handler serves the needle buttons and works
// out the needle from the id.
BEGIN_MESSAGE_MAP(CNadelAuswahlDlg, CDialog)
ON_COMMAND_RANGE(IDC_NW_NADEL + 1, IDC_NW_NADEL + CNadelAuswahlDlg::kNadeln, &CNadelAuswahlDlg::OnNadel)
ON_COMMAND(IDC_NW_KEINE, &CNadelAuswahlDlg::OnKeine)
ON_COMMAND(IDC_NW_ERWEITERN, &CNadelAuswahlDlg::OnErweitern)
ON_COMMAND(IDC_NW_IMMER_ERWEITERT, &CNadelAuswahlDlg::OnImmerErweitert)
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
ON_WM_DRAWITEM()
END_MESSAGE_MAP()

namespace {

constexpr const char* kSektion = "Einstellungen";
constexpr const char* kSchluessel = "NadelnAnzeigenBis99";
constexpr int kAbstandUnten = 2;  // below the last row of the window

// One hook and one popup for the whole program.
HHOOK g_hook = nullptr;
// Set and cleared together with g_hook; it names the popup that owns the hook.
HWND g_popup = nullptr;

// A click on any window's frame closes the popup as Cancel would.
LRESULT AussenKlick(int nCode, WPARAM wParam, LPARAM lParam) {
    // A negative nCode must go on to the next hook unexamined. The cancel is posted, not sent, so
    // the popup closes from its message loop after this hook call has returned.
    if (nCode >= 0 && (wParam == WM_NCLBUTTONDOWN || wParam == WM_NCRBUTTONDOWN || wParam == WM_NCMBUTTONDOWN) &&
        g_popup != nullptr) {
        ::PostMessage(g_popup, WM_COMMAND, IDCANCEL, 0);
    }
    return CallNextHookEx(g_hook, nCode, wParam, lParam);
}

}  // namespace

void AddNadelAuswahlResources() {
    // The template items hold bare pointers into these strings, so the vector is static and
    // outlives the call.
    static std::vector<std::string> texte;
    texte.clear();
    for (int n = 1; n <= CNadelAuswahlDlg::kNadeln; ++n) {
        texte.push_back(std::to_string(n));
    }
    std::vector<DialogItemTemplate> items;
    // A second loop, because push_back in the first may move the strings and would leave c_str
    // pointers taken there dangling. Five buttons make a row of 20 by 12 dialog units: needle 7
    // gets column 1, row 1, thus x 20, y 12; needle 99 gets x 60, y 228, which leaves x 80 for
    // "X".
    for (int n = 1; n <= CNadelAuswahlDlg::kNadeln; ++n) {
        items.push_back({IDC_NW_NADEL + n, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, texte[size_t(n - 1)].c_str(),
                         short(20 * ((n - 1) % 5)), short(12 * ((n - 1) / 5)), 20, 12});
    }
    items.push_back({IDC_NW_KEINE, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "X", 80, 228, 20, 12});
    items.push_back({IDC_NW_IMMER_ERWEITERT, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "immer erweitert", 0, 240,
                     100, 12});
    items.push_back({IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 0, 252, 80, 12});
    items.push_back({IDC_NW_ERWEITERN, "BUTTON", BS_OWNERDRAW | WS_TABSTOP, "+", 80, 252, 20, 12});
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_NADEL_AUSWAHL,
                          {"", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 100, 264, "MS Sans Serif", 8, items});
}

CNadelAuswahlDlg::CNadelAuswahlDlg(CWnd* parent) : CDialog(IDD_NADEL_AUSWAHL, parent) {
    AddNadelAuswahlResources();
    // Without a stored setting the popup starts in its short form.
    m_bImmerErweitert = int(GetProfileInt(kSektion, kSchluessel, 0));
    m_bErweitert = m_bImmerErweitert;
}

HWND CNadelAuswahlDlg::BeobachtetesFenster() { return g_popup; }

// "X" and "+" share index 0, so code that must tell them apart compares the id as well. 2207 gives
// 7; the check box and "Abbrechen" give -1.
int CNadelAuswahlDlg::IndexVon(int id) {
    if (id == IDC_NW_KEINE || id == IDC_NW_ERWEITERN) {
        return 0;
    }
    if (id > IDC_NW_NADEL && id <= IDC_NW_NADEL + kNadeln) {
        return id - IDC_NW_NADEL;
    }
    return -1;
}

bool CNadelAuswahlDlg::IstGedrueckt(int index, UINT itemState) const {
    return (itemState & ODS_SELECTED) != 0 || index == m_nSelected;
}

// The index is not checked and must lie within 0 to kNadeln; the drawing code passes 1 or more.
COLORREF CNadelAuswahlDlg::TextFarbe(int index) const { return GetContrastColor(m_Farben[index]); }

void CNadelAuswahlDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_NW_IMMER_ERWEITERT, m_bImmerErweitert);
}

BOOL CNadelAuswahlDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The needle comes from blocks and bars: anything outside the buttons
    // counts as no needle.
    if (m_nSelected < 0 || m_nSelected > kNadeln) {
        m_nSelected = 0;
    }
    // Comes before the layout, which ends by pushing the window back onto the work area from this
    // position.
    SetWindowPos(nullptr, m_Position.x, m_Position.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The short form hides needles from 20 on, so such a needle opens the extended form, whatever
    // the stored setting says. The setting itself stays unchanged.
    if (m_nSelected > kKurzNadeln) {
        m_bErweitert = 1;
    }
    if (m_bErweitert) {
        ErweiterteForm();
    } else {
        KurzeForm();
    }
    // A second popup opened meanwhile finds the hook taken and installs none. The hook is limited
    // to this thread, so it needs no module handle.
    if (g_hook == nullptr) {
        g_popup = m_hWnd;
        g_hook = SetWindowsHookEx(WH_MOUSE, &AussenKlick, nullptr, GetCurrentThreadId());
    }
    // FALSE tells the dialog manager that the focus is already set; with TRUE it would move it to
    // its own default control.
    if (CWnd* button = GetDlgItem(ButtonId(m_nSelected))) {
        button->SetFocus();
        return FALSE;
    }
    return TRUE;
}

void CNadelAuswahlDlg::OnDestroy() {
    // The popup that installed the hook is the one to remove it; another one closing must leave it
    // in place.
    if (g_hook != nullptr && g_popup == m_hWnd) {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
        g_popup = nullptr;
    }
    CDialog::OnDestroy();
}

// Child windows are moved in client coordinates, while GetWindowRect delivers screen coordinates,
// hence the conversion.
CRect CNadelAuswahlDlg::ClientRechteck(int id) const {
    CRect rect;
    if (CWnd* item = GetDlgItem(id)) {
        item->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

// Left edge and width are kept; top and bottom are client coordinates.
void CNadelAuswahlDlg::SenkrechtSetzen(int id, int top, int bottom) {
    CRect rect = ClientRechteck(id);
    if (CWnd* item = GetDlgItem(id)) {
        item->MoveWindow(rect.left, top, rect.Width(), bottom - top);
    }
}

// Starts at needle 20, whose place "X" takes in the short form.
void CNadelAuswahlDlg::NadelnZeigen(bool zeigen) {
    for (int n = kKurzNadeln + 1; n <= kNadeln; ++n) {
        if (CWnd* item = GetDlgItem(IDC_NW_NADEL + n)) {
            item->ShowWindow(zeigen ? SW_SHOW : SW_HIDE);
        }
    }
}

// The window ends below the fourth row; "X" takes the place of 20.
void CNadelAuswahlDlg::KurzeForm() {
    // Needles 20 and 21 are not moved by either form, so their rectangles are right even when
    // coming from the extended one. 21 starts the fifth row, which "Abbrechen" and "+" take over.
    // The check box is not hidden; it lies below the new bottom edge.
    const CRect r20 = ClientRechteck(IDC_NW_NADEL + 20);
    const CRect r21 = ClientRechteck(IDC_NW_NADEL + 21);
    CRect fenster;
    GetWindowRect(&fenster);
    MoveWindow(fenster.left, fenster.top, fenster.Width(), r21.bottom + kAbstandUnten);
    SenkrechtSetzen(IDCANCEL, r21.top, r21.bottom);
    SenkrechtSetzen(IDC_NW_ERWEITERN, r21.top, r21.bottom);
    if (CWnd* keine = GetDlgItem(IDC_NW_KEINE)) {
        keine->MoveWindow(&r20);
    }
    NadelnZeigen(false);
    SetDlgItemText(IDC_NW_ERWEITERN, "+");
    AufArbeitsflaeche();
}

// The window ends below the check box; "X" goes right of 99.
void CNadelAuswahlDlg::ErweiterteForm() {
    // The check box stays in place and serves as the anchor: "Abbrechen" and "-" form one more row
    // of the same height beneath it.
    const CRect box = ClientRechteck(IDC_NW_IMMER_ERWEITERT);
    const int h = box.Height();
    CRect fenster;
    GetWindowRect(&fenster);
    MoveWindow(fenster.left, fenster.top, fenster.Width(), box.bottom + h + kAbstandUnten);
    SenkrechtSetzen(IDCANCEL, box.bottom, box.bottom + h);
    SenkrechtSetzen(IDC_NW_ERWEITERN, box.bottom, box.bottom + h);
    CRect r99 = ClientRechteck(IDC_NW_NADEL + 99);
    r99.OffsetRect(r99.Width(), 0);
    if (CWnd* keine = GetDlgItem(IDC_NW_KEINE)) {
        keine->MoveWindow(&r99);
    }
    NadelnZeigen(true);
    SetDlgItemText(IDC_NW_ERWEITERN, "-");
    // Comes last because the taller window may now reach beyond the lower edge of the screen.
    AufArbeitsflaeche();
}

// Left and top are corrected first, right and bottom after, so for a window larger than the area
// the right and bottom edges win. With the area ending at 1920, a window from 1880 to 1980 moves
// 60 to the left. If the area cannot be queried, the window stays where it is.
void CNadelAuswahlDlg::AufArbeitsflaeche() {
    CRect arbeit;
    if (!SystemParametersInfo(SPI_GETWORKAREA, 0, &arbeit, 0)) {
        return;
    }
    CRect w;
    GetWindowRect(&w);
    if (w.left < arbeit.left) {
        w.OffsetRect(arbeit.left - w.left, 0);
    }
    if (w.top < arbeit.top) {
        w.OffsetRect(0, arbeit.top - w.top);
    }
    if (w.right > arbeit.right) {
        w.OffsetRect(arbeit.right - w.right, 0);
    }
    if (w.bottom > arbeit.bottom) {
        w.OffsetRect(0, arbeit.bottom - w.bottom);
    }
    SetWindowPos(nullptr, w.left, w.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CNadelAuswahlDlg::OnNadel(UINT id) {
    m_nSelected = int(id) - IDC_NW_NADEL;
    EndDialog(IDOK);
}

// Ends with IDOK, so the caller can tell "no needle" from a cancel, which leaves with another end
// code.
void CNadelAuswahlDlg::OnKeine() {
    m_nSelected = 0;
    EndDialog(IDOK);
}

// Switches the form for this opening; the stored setting changes through the check box.
void CNadelAuswahlDlg::OnErweitern() {
    m_bErweitert = !m_bErweitert;
    if (m_bErweitert) {
        ErweiterteForm();
    } else {
        KurzeForm();
    }
}

// Written at once, so the setting remains even when the popup is then cancelled. The form on
// screen does not change.
void CNadelAuswahlDlg::OnImmerErweitert() {
    m_bImmerErweitert = IsDlgButtonChecked(IDC_NW_IMMER_ERWEITERT) == BST_CHECKED ? 1 : 0;
    WriteProfileInt(kSektion, kSchluessel, m_bImmerErweitert);
}

HBRUSH CNadelAuswahlDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    const int index = pWnd != nullptr ? IndexVon(pWnd->GetDlgCtrlID()) : -1;
    if (nCtlColor != CTLCOLOR_BTN || index < 1 || pWnd->GetDlgCtrlID() == IDC_NW_ERWEITERN) {
        return reinterpret_cast<HBRUSH>(Default());
    }
    pDC->SetBkColor(m_Farben[index]);
    pDC->SetTextColor(TextFarbe(index));
    // The brush is a member because the system paints with it after this handler has returned; a
    // local one would be deleted by then. The previous brush is released before the next is
    // created.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_Farben[index]);
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

void CNadelAuswahlDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT dis) {
    const int index = IndexVon(nIDCtl);
    if (index < 0) {
        CDialog::OnDrawItem(nIDCtl, dis);
        return;
    }
    CDC* dc = CDC::FromHandle(dis->hDC);
    CRect innen(dis->rcItem);
    innen.DeflateRect(2, 2);
    // A full redraw or a change of the pressed state paints the button anew, focus frame included.
    if ((dis->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) != 0) {
        CRect aussen(dis->rcItem);
        dc->DrawFrameControl(&aussen, DFC_BUTTON,
                             DFCS_BUTTONPUSH | (IstGedrueckt(index, dis->itemState) ? DFCS_PUSHED : 0));
        // "X" and "+" stand for no colour: they keep the plain button face and black text.
        const bool nadel = index > 0 && nIDCtl != IDC_NW_ERWEITERN;
        if (nadel) {
            dc->FillSolidRect(&innen, m_Farben[index]);
        }
        CString text;
        if (CWnd* button = GetDlgItem(nIDCtl)) {
            button->GetWindowText(text);
        }
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(nadel ? TextFarbe(index) : RGB(0, 0, 0));
        dc->DrawText(text, &innen, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if ((dis->itemState & ODS_FOCUS) != 0) {
            dc->DrawFocusRect(&innen);
        }
        return;
    }
    // DrawFocusRect inverts, so the same call draws the frame when focus arrives and erases it
    // when focus goes. The return above keeps it from running twice, which would wipe the frame
    // just drawn.
    if ((dis->itemAction & ODA_FOCUS) != 0) {
        dc->DrawFocusRect(&innen);
    }
}
