// The text parameter window.

#include "dialogs/textpara/TextParaDialog.h"

#include <cmath>

#include "model/ProgrammHilfen.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/controls/ControlStyles.h"
#include "shell/helpers/StringHelpers.h"

IMPLEMENT_DYNAMIC(CTextParaDialog, CDialog)

namespace {

constexpr UINT kSeitenIds[3] = {IDD_TEXT_SEITE_FUELLUNG, IDD_TEXT_SEITE_RAND, IDD_TEXT_SEITE_RANDLINIE};
constexpr const char* kSeitenNamen[3] = {"F\xFCllung", "Rand", "Randlinie"};
// Limits and lengths in 0.1 mm, shown in millimetres.
constexpr double kZehntelProMm = 10.0;

// A page: its controls' notifications go on to the dialog.
class CTextSeite : public CDialog {
public:
    CTextSeite(UINT id, CTextParaDialog& owner) : CDialog(id, &owner), m_Owner(owner) {}

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            return TRUE;
        }
        // The fill page's "Erweitert" shares the check buttons' code.
        if (id == IDC_TP_ERWEITERT && HIWORD(wParam) == BN_CLICKED) {
            const WORD code = GetDlgCtrlID() == int(IDD_TEXT_SEITE_FUELLUNG) ? kTpKnopf : kTpErweitert;
            m_Owner.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TP_ERWEITERT, code), LPARAM(m_hWnd));
            return TRUE;
        }
        if (HIWORD(wParam) == EN_KILLFOCUS) {
            m_Owner.SendMessage(WM_COMMAND, MAKEWPARAM(id, kTpFeld), lParam);
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }

private:
    CTextParaDialog& m_Owner;
};

}  // namespace

CTextParaDialog::CTextParaDialog() : CDialog(IDD_TEXT_PARAMETER, nullptr) {
    AddTextParaResources();
}

CTextParaDialog::~CTextParaDialog() = default;

BOOL CTextParaDialog::Create(CWnd* frame) {
    return CDialog::Create(IDD_TEXT_PARAMETER, frame);
}

BOOL CTextParaDialog::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* typ = GetDlgItem(IDC_TP_VERSTECHTYP)) {
        for (int i = 0; i <= 9; ++i) {
            CString s;
            FormatString(s, "%d", i);
            ::SendMessage(typ->m_hWnd, CB_ADDSTRING, 0, LPARAM(LPCSTR(s)));
        }
    }
    if (CWnd* uebergang = GetDlgItem(IDC_TP_UEBERGANG)) {
        for (const UINT id : {IDS_TP_UEBERGANG, IDS_TP_UEBERGANG + 1}) {
            const CString eintrag = LoadResString(id);
            ::SendMessage(uebergang->m_hWnd, CB_ADDSTRING, 0, LPARAM(eintrag.str().c_str()));
        }
    }
    m_Seiten.SubclassDlgItem(IDC_TP_SEITEN, this);
    CRect flaeche;
    m_Seiten.GetWindowRect(&flaeche);
    ScreenToClient(&flaeche);
    for (int i = 0; i < 3; ++i) {
        m_Seiten.InsertItem(i, kSeitenNamen[i]);
        m_pSeite[i] = std::make_unique<CTextSeite>(kSeitenIds[i], *this);
        m_pSeite[i]->Create(kSeitenIds[i], this);
        m_pSeite[i]->SetDlgCtrlID(int(kSeitenIds[i]));
        m_pSeite[i]->SetWindowPos(nullptr, flaeche.left + 4, flaeche.top + 24, 0, 0,
                                  SWP_NOSIZE | SWP_NOZORDER);
        m_pSeite[i]->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
}

CDialog* CTextParaDialog::GetSeitenDialog(int index) const {
    return index >= 0 && index < 3 ? m_pSeite[index].get() : nullptr;
}

void CTextParaDialog::ZeigeSeite(int index) {
    if (index < 0 || index >= 3 || m_pSeite[index] == nullptr) {
        return;
    }
    m_nSeite = index;
    m_Seiten.SetCurSel(index);
    for (int i = 0; i < 3; ++i) {
        m_pSeite[i]->ShowWindow(i == index ? SW_SHOW : SW_HIDE);
    }
    Melde(int(kSeitenIds[index]), kTpSeite);
}

void CTextParaDialog::Melde(int id, WORD code) {
    CWnd* owner = GetOwner();
    if (owner == nullptr) {
        owner = GetParent();
    }
    if (owner != nullptr) {
        owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, code), LPARAM(m_hWnd));
    }
}

BOOL CTextParaDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    if (id == IDOK || id == IDCANCEL) {
        // Enter and Esc do not close the window: the bar hides it.
        return TRUE;
    }
    if (code == kTpFeld || code == kTpKnopf || code == kTpErweitert) {
        // From a page: on to the owner as it came.
        Melde(id, code);
        return TRUE;
    }
    switch (code) {
    case EN_KILLFOCUS:
        Melde(id, kTpFeld);
        return TRUE;
    case CBN_SELCHANGE:
        Melde(id, kTpFeld);
        return TRUE;
    case BN_CLICKED:
        if (id == IDC_TP_FUELLUNG || id == IDC_TP_RAND || id == IDC_TP_RUNNING) {
            Melde(id, kTpKnopf);
            return TRUE;
        }
        if (id == IDC_TP_EINSTICH) {
            Melde(id, kTpFeld);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CTextParaDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header != nullptr && int(header->idFrom) == IDC_TP_SEITEN && header->code == TCN_SELCHANGE) {
        ZeigeSeite(m_Seiten.GetCurSel());
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, pResult);
}

// ---- refresh -------------------------------------------------------------------------

void CTextParaDialog::Zeige(int id, bool common, double value, const char* format) {
    CWnd* feld = GetDlgItem(id);
    // A field being edited keeps what the user types.
    if (feld == nullptr || CWnd::GetFocus() == feld) {
        return;
    }
    CString text;
    if (common) {
        FormatString(text, format, value);
    }
    SetDlgItemText(id, text);
}

void CTextParaDialog::RefreshAbstaende(const CTextController& c) {
    int breite = 0;
    const bool gleicheBreite = c.GetBreite(breite);
    Zeige(IDC_TP_BREITE, gleicheBreite, breite, "%.0f");
    double mm = 0.0;
    const bool groesse = c.GetGroesse(mm);
    const struct {
        int prozent;
        int millimeter;
        bool (CTextController::*get)(int&) const;
    } abstaende[] = {
        {IDC_TP_ZEICHENABSTAND, IDC_TP_ZEICHENABSTAND_MM, &CTextController::GetZeichenabstand},
        {IDC_TP_WORTABSTAND, IDC_TP_WORTABSTAND_MM, &CTextController::GetWortabstand},
        {IDC_TP_ZEILENABSTAND, IDC_TP_ZEILENABSTAND_MM, &CTextController::GetZeilenabstand},
        {IDC_TP_SPALTENABSTAND, IDC_TP_SPALTENABSTAND_MM, &CTextController::GetSpaltenabstand},
    };
    for (const auto& a : abstaende) {
        int prozent = 0;
        const bool common = (c.*a.get)(prozent);
        Zeige(a.prozent, common, prozent, "%.0f");
        // The millimetres of a percentage need a common size.
        Zeige(a.millimeter, common && groesse, prozent * mm * 0.01, "%.1f");
    }
}

void CTextParaDialog::RefreshWinkel(const CTextController& c) {
    int drehung = 0;
    const bool gleicheDrehung = c.GetDrehwinkel(drehung);
    Zeige(IDC_TP_DREHWINKEL, gleicheDrehung, drehung, "%.0f");
    int stichlage = 0;
    const bool gleicheStichlage = c.GetStichlage(stichlage);
    Zeige(IDC_TP_STICHLAGE, gleicheStichlage, stichlage, "%.0f");
}

void CTextParaDialog::RefreshVerstechen(const CTextController& c) {
    int verstechen = 0;
    const bool gleichesVerstechen = c.GetVerstechenAb(verstechen);
    Zeige(IDC_TP_VERSTECHEN_AB, gleichesVerstechen, verstechen / kZehntelProMm, "%.1f");
    int trim = 0;
    const bool gleicherTrim = c.GetFadenschneidenAb(trim);
    Zeige(IDC_TP_FADENSCHNEIDEN_AB, gleicherTrim, trim / kZehntelProMm, "%.1f");
    int typ = 0;
    const bool common = c.GetVerstechTyp(typ);
    if (CWnd* combo = GetDlgItem(IDC_TP_VERSTECHTYP)) {
        ::SendMessage(combo->m_hWnd, CB_SETCURSEL, WPARAM(common ? typ : -1), 0);
    }
    int einstich = 0;
    const bool gleich = c.GetEinstichImUebergang(einstich);
    CheckDlgButton(IDC_TP_EINSTICH, gleich ? UINT(einstich != 0 ? BST_CHECKED : BST_UNCHECKED)
                                           : UINT(BST_INDETERMINATE));
}

void CTextParaDialog::RefreshUebergang(const CTextController& c) {
    int index = 0;
    const bool common = c.GetUebergang(index);
    if (CWnd* combo = GetDlgItem(IDC_TP_UEBERGANG)) {
        ::SendMessage(combo->m_hWnd, CB_SETCURSEL, WPARAM(common ? index : -1), 0);
    }
}

void CTextParaDialog::RefreshRandart(const CTextController& c) {
    BYTE kind = 0;
    const bool common = c.GetRandart(kind);
    const auto zustand = [&](BYTE bit) {
        return !common ? UINT(BST_INDETERMINATE) : UINT((kind & bit) != 0 ? BST_CHECKED : BST_UNCHECKED);
    };
    CheckDlgButton(IDC_TP_RAND, zustand(kBuchstabeZweitFuellung));
    CheckDlgButton(IDC_TP_RUNNING, zustand(kBuchstabeZweitUmriss));
}

void CTextParaDialog::RefreshAlle(const CTextController& c) {
    RefreshAbstaende(c);
    RefreshWinkel(c);
    RefreshVerstechen(c);
    RefreshUebergang(c);
    RefreshRandart(c);
}
