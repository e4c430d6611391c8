/*
 * Builds the language dialog's template in code and runs its two lists. The constructor enters the
 * template before DoModal asks for it, OnInitDialog fills and preselects the lists, and OnOK turns
 * the selected names back into codes. The caller reads those codes once DoModal has returned; the
 * dialog itself changes no language.
 */
#include "shell/shell/SprachauswahlDlg.h"

#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/DataExchange.h"
#include "platform/ui/dialogs/DialogTemplate.h"
#include "shell/shell/BasisApp.h"

namespace {

constexpr DWORD kModal = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kListe = LBS_NOTIFY | WS_BORDER | WS_TABSTOP;

}  // namespace

void AddSprachauswahlResources() {
    ui::AddDialogResource(gdi::ModuleHandle(gdi::kProgramModule), IDD_SPRACHAUSWAHL,
                          {"Sprachauswahl",
                           kModal,
                           0,
                           0,
                           226,
                           120,
                           "MS Sans Serif",
                           8,
                           {{-1, "STATIC", SS_LEFT, "Programm", 8, 6, 100, 8},
                            {IDC_SPRACHE_PROGRAMM, "LISTBOX", kListe, "", 8, 16, 100, 76},
                            {-1, "STATIC", SS_LEFT, "Hilfesystem", 116, 6, 100, 8},
                            {IDC_SPRACHE_HILFE, "LISTBOX", kListe, "", 116, 16, 100, 76},
                            {IDOK, "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", 58, 100, 50, 14},
                            {IDCANCEL, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, "Abbrechen", 116, 100, 50, 14}}});
}

// The group is kept by reference and read again in OnInitDialog and OnOK, so it must outlive the
// dialog.
CSprachauswahlDlg::CSprachauswahlDlg(const CSprachenGruppe& gruppe, CWnd* parent)
    : CDialog(IDD_SPRACHAUSWAHL, parent), m_gruppe(gruppe) {
    AddSprachauswahlResources();
}

void CSprachauswahlDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SPRACHE_PROGRAMM, m_Sprachen);
    DDX_Control(pDX, IDC_SPRACHE_HILFE, m_Hilfen);
}

BOOL CSprachauswahlDlg::OnInitDialog() {
    // The base call runs the data exchange that binds both list boxes; filling them earlier would
    // reach no window.
    CDialog::OnInitDialog();
    CenterWindow();
    FuelleListe(m_Sprachen, false);
    FuelleListe(m_Hilfen, true);
    return TRUE;
}

void CSprachauswahlDlg::FuelleListe(CListBox& liste, bool hilfe) {
    if (hilfe) {
        m_gruppe.FillHelpList(&liste, kProduktQuillet);
    } else {
        m_gruppe.FillLanguageList(&liste, kProduktQuillet);
    }
    const CString aktuell = hilfe ? m_gruppe.GetHelpLanguageName() : m_gruppe.GetLanguageName();
    // A name that is not in the list gives -1, and SetCurSel(-1) leaves the list without a
    // selection. OnOK then yields 0 for it, which OnSprache takes as "keep the current code".
    const int gewaehlt = liste.FindStringExact(-1, aktuell);
    liste.SetCurSel(gewaehlt);
    const int anzahl = liste.GetCount();
    // Nine entries still return here; the tenth brings the scroll bar.
    if (anzahl <= kSichtbareZeilen) {
        return;
    }
    // A long list shows its choice as the first visible entry.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, anzahl, UINT(kSichtbareZeilen),
                    gewaehlt > 0 ? gewaehlt : 0, 0};
    liste.SetScrollInfo(SB_VERT, &info, TRUE);
    liste.SetTopIndex(gewaehlt > 0 ? gewaehlt : 0);
}

void CSprachauswahlDlg::OnOK() {
    auto nummer = [](CListBox& liste, bool hilfe, const CSprachenGruppe& gruppe) {
        const int auswahl = liste.GetCurSel();
        if (auswahl < 0) {
            return 0;
        }
        CString name;
        liste.GetText(auswahl, name);
        return hilfe ? gruppe.FindHelpLanguage(name) : gruppe.FindLanguage(name);
    };
    // Both codes must be stored before the base OnOK ends the dialog.
    m_nSprache = nummer(m_Sprachen, false, m_gruppe);
    m_nHilfe = nummer(m_Hilfen, true, m_gruppe);
    CDialog::OnOK();
}
