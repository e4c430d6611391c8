/*
 * Builds a check box form in two sizes at run time and turns its boxes into a set of hidden
 * needles and back. The constructor registers both templates, so they exist before the dialog is
 * created, and takes the needle count from the dialog id that FormFuer can choose. The sets are
 * handed over before the dialog is shown. DoDataExchange fills the boxes from them and, on saving,
 * rebuilds the hidden set from the boxes.
 */
#include "dialogs/nadeln/NadelnAusblendenDlg.h"

#include <string>
#include <vector>

#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr int kProSpalte = 20;  // needles per column of the long form
constexpr int kKurzProSpalte = 10;

// "Nadel &1" ... "Nadel &9", "Nadel 1&0", "Nadel 11 (&a)" ... "Nadel 20 (&j)",
// then plain numbers.
std::string Beschriftung(int n) {
    if (n <= 9) {
        return "Nadel &" + std::to_string(n);
    }
    if (n == 10) {
        return "Nadel 1&0";
    }
    if (n <= 20) {
        // Letters carry on where the digits end: 13 gives 'a' + 2, so "Nadel 13 (&c)", and 20
        // gives j. That leaves K and L free for the two boxes at the bottom.
        return "Nadel " + std::to_string(n) + " (&" + char('a' + n - 11) + ")";
    }
    return "Nadel " + std::to_string(n);
}

void AddForm(UINT idd, int nadeln, int proSpalte, short cx, short cy) {
    // One caption vector per form in static storage keeps the c_str() pointers in the items valid
    // after this call, until the same form is added again.
    static std::vector<std::string> texte[2];
    std::vector<std::string>& t = texte[idd == IDD_NADELN_AUSBLENDEN ? 0 : 1];
    t.clear();
    t.reserve(size_t(nadeln));
    for (int n = 1; n <= nadeln; ++n) {
        t.push_back(Beschriftung(n));
    }
    std::vector<DialogItemTemplate> items;
    for (int n = 1; n <= nadeln; ++n) {
        // Needles run down a column and then on to the next one. With 20 per column, needle 21
        // lands at x = 8 + 1 * 78 = 86 and y = 8, the top of the second column.
        const short x = short(8 + ((n - 1) / proSpalte) * 78);
        const short y = short(8 + ((n - 1) % proSpalte) * 12);
        items.push_back({IDC_NA_FARBE + n, "STATIC", SS_LEFT, "", x, short(y + 1), 10, 10});
        items.push_back({IDC_NA_NADEL + n, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, t[size_t(n - 1)].c_str(),
                         short(x + 14), y, 60, 12});
    }
    const short unten = short(cy - 22);
    items.push_back({IDC_NA_KOORD_AUS, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "&Koord. aus", 8, short(unten - 16), 60, 12});
    items.push_back({IDC_NA_LASER_AUS, "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, "&Laser aus", 72, short(unten - 16), 60, 12,
                     0, true});
    items.push_back({IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 8, unten, 50, 14});
    items.push_back({IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 64, unten, 50, 14});
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), idd,
                          {"Nadeln ausblenden", kModal, 0, 0, cx, cy, "MS Sans Serif", 8, items});
}

}  // namespace

void AddNadelnAusblendenResources() {
    AddForm(IDD_NADELN_AUSBLENDEN, CNadelnAusblendenDlg::kKurzNadeln, kKurzProSpalte, 145, 177);
    AddForm(IDD_NADELN_AUSBLENDEN_99, CNadelnAusblendenDlg::kNadeln, kProSpalte, 404, 271);
}

CNadelnAusblendenDlg::CNadelnAusblendenDlg(UINT idd, CWnd* parent)
    : CDialog(idd, parent), m_nNadeln(idd == IDD_NADELN_AUSBLENDEN_99 ? kNadeln : kKurzNadeln) {
    AddNadelnAusblendenResources();
}

UINT CNadelnAusblendenDlg::FormFuer(const CNeedleSet& used) {
    // Needle 19 still fits the short form; needle 20 is the first to call for the long one.
    for (int n = kKurzNadeln + 1; n <= CNeedleSet::kNadelAnzahl; ++n) {
        if (used.Contains(n)) {
            return IDD_NADELN_AUSBLENDEN_99;
        }
    }
    return IDD_NADELN_AUSBLENDEN;
}

void CNadelnAusblendenDlg::SetNeedleColors(const COLORREF colours[kNadeln]) {
    for (int i = 0; i < kNadeln; ++i) {
        m_boxen[i].SetColor(colours[i]);
    }
}

BOOL CNadelnAusblendenDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CenterWindow();
    return TRUE;
}

void CNadelnAusblendenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    CWnd* laser = GetDlgItem(IDC_NA_LASER_AUS);
    if (!pDX->m_bSaveAndValidate) {
        for (int n = 1; n <= m_nNadeln; ++n) {
            DDX_Control(pDX, IDC_NA_FARBE + n, m_boxen[n - 1]);
        }
        // A needle the design does not use has nothing to show.
        for (int n = 1; n <= CNeedleSet::kNadelAnzahl; ++n) {
            // This runs over the whole set and not just the rows of the form, so an unused needle
            // without a box is marked hidden as well.
            if (!m_used.Contains(n)) {
                m_hidden.Set(n, true);
            }
        }
        for (int n = 1; n <= m_nNadeln; ++n) {
            if (CWnd* box = GetDlgItem(IDC_NA_NADEL + n)) {
                // A disabled box keeps its tick, so the save pass finds an unused needle of this
                // form still hidden.
                box->EnableWindow(m_used.Contains(n));
                CheckDlgButton(IDC_NA_NADEL + n, m_hidden.Contains(n) ? BST_CHECKED : BST_UNCHECKED);
            }
        }
        // The boxes say "off" while the members mean "shown", so the value is inverted here and
        // again on saving.
        CheckDlgButton(IDC_NA_KOORD_AUS, m_bKoordinaten ? BST_UNCHECKED : BST_CHECKED);
        if (laser != nullptr) {
            laser->ShowWindow(SW_SHOW);
            laser->EnableWindow(TRUE);
            CheckDlgButton(IDC_NA_LASER_AUS, m_bLaser ? BST_UNCHECKED : BST_CHECKED);
        }
        return;
    }
    m_hidden.Clear();
    for (int n = 1; n <= m_nNadeln; ++n) {
        if (IsDlgButtonChecked(IDC_NA_NADEL + n) == BST_CHECKED) {
            m_hidden.Set(n, true);
        }
    }
    m_bKoordinaten = IsDlgButtonChecked(IDC_NA_KOORD_AUS) == BST_CHECKED ? 0 : 1;
    // Without a laser box m_bLaser keeps the value it was given.
    if (laser != nullptr) {
        m_bLaser = IsDlgButtonChecked(IDC_NA_LASER_AUS) == BST_CHECKED ? 0 : 1;
    }
}
