/*
 * Runs the modeless search window, which does no searching itself but sends commands to the main
 * window. A button press first pulls the controls into the members, so GetKriterien returns the
 * current criteria by the time the command is handled. SetKriterien works in the other direction
 * and may be called with or without an existing window. GibFrei follows the radio button and
 * enables just the controls of the chosen criterion.
 */
#include "dialogs/suchen/SuchenDlg.h"

#include "controls/Zehntelmillimeter.h"
#include "dialogs/suchen/SuchenFelder.h"
#include "platform/ui/app/WinApp.h"
#include "views/ActiveView.h"

IMPLEMENT_DYNAMIC(CSuchenDlg, CDialog)

BEGIN_MESSAGE_MAP(CSuchenDlg, CDialog)
ON_COMMAND(IDC_SU_FUNKTIONEN, &CSuchenDlg::OnArt)
ON_COMMAND(IDC_SU_STICHLAENGE, &CSuchenDlg::OnArt)
ON_COMMAND(IDC_SU_STICHNUMMER, &CSuchenDlg::OnArt)
ON_COMMAND(IDC_SU_BLOCKGRENZEN, &CSuchenDlg::OnArt)
ON_COMMAND(IDC_SU_NAECHSTES, &CSuchenDlg::OnNaechstes)
ON_COMMAND(IDC_SU_VORHERIGES, &CSuchenDlg::OnVorheriges)
END_MESSAGE_MAP()

namespace {

constexpr char kPosition[] = "Position";

}  // namespace

CSuchenDlg::CSuchenDlg() : CDialog(IDD_SUCHEN) {
    AddSuchenResources();
    // There is no window yet, so this sets the members only; the controls get them when
    // OnInitDialog loads the data.
    SetKriterien(SuchKriterien{});
}

BOOL CSuchenDlg::Create(CWnd* parent) {
    return CDialog::Create(IDD_SUCHEN, parent);
}

BOOL CSuchenDlg::OnInitDialog() {
    // Attached first because the base OnInitDialog loads the data and thereby fills this list.
    m_Liste.SubclassDlgItem(IDC_FUNKTIONSLISTE, this);
    CDialog::OnInitDialog();
    PlatziereAusProfil(*this, kPosition);
    return TRUE;
}

void CSuchenDlg::SavePosition() {
    // Reads the window's rectangle, so it has to be called while the window still exists. Closing
    // through OnCancel does not store the position.
    SchreibePosition(*this, kPosition);
}

void CSuchenDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SU_FUNKTIONEN, m_nArt);
    if (!pDX->m_bSaveAndValidate) {
        TauscheLaengen(pDX, m_dMinLaenge, m_dMaxLaenge);
        DDX_Text(pDX, IDC_SU_NUMMER, m_nStichnummer);
        FuelleFunktionsListe(m_Liste, FunktionsListeArt::Suchen, m_Typ, m_dwMaske);
        GibFrei();
        return;
    }
    // Only the chosen criterion is read.
    switch (m_nArt) {
        case kStichlaenge:
            TauscheLaengen(pDX, m_dMinLaenge, m_dMaxLaenge);
            break;
        case kFunktionen:
            m_dwMaske = FunktionsMaske(m_Liste);
            break;
        case kStichnummer:
            DDX_Text(pDX, IDC_SU_NUMMER, m_nStichnummer);
            DDV_MinMaxInt(pDX, m_nStichnummer, 0, kMaxStichnummer);
            break;
        // Block limits, and the state without a button set, have no field to read.
        default:
            break;
    }
}

void CSuchenDlg::GibFrei() {
    GibKriteriumFrei(*this, m_nArt == kStichlaenge, m_nArt == kStichnummer, m_nArt == kFunktionen);
}

void CSuchenDlg::OnArt() {
    UpdateData(TRUE);
    GibFrei();
}

BOOL CSuchenDlg::GetKriterien(SuchKriterien& kriterien) const {
    if (m_nArt < 0) {
        return FALSE;
    }
    // Radio indices count from 0 and record kinds from 1: kStichnummer, index 2, becomes kind 3,
    // and SetKriterien subtracts the 1 again.
    kriterien.art = uint16_t(m_nArt + 1);
    kriterien.funktion = int32_t(m_dwMaske);
    kriterien.stichNummer = m_nStichnummer;
    kriterien.minLaenge = ZehntelAusMm(m_dMinLaenge);
    kriterien.maxLaenge = ZehntelAusMm(m_dMaxLaenge);
    return TRUE;
}

void CSuchenDlg::SetKriterien(const SuchKriterien& kriterien) {
    if (kriterien.art >= 2 && kriterien.art <= 4) {
        m_nArt = kriterien.art - 1;
    } else if (kriterien.art <= 1) {
        m_nArt = kFunktionen;
    }
    m_dwMaske = DWORD(kriterien.funktion);
    m_nStichnummer = kriterien.stichNummer;
    m_dMinLaenge = MmAusZehntel(kriterien.minLaenge);
    m_dMaxLaenge = MmAusZehntel(kriterien.maxLaenge);
    m_Typ = {kriterien.maschinentyp[0], kriterien.maschinentyp[1], kriterien.maschinentyp[2]};
    // On an open window this also rebuilds the list, since new machine flags can show other rows.
    // Selections not yet read into m_dwMaske are replaced.
    if (m_hWnd != nullptr) {
        UpdateData(FALSE);
    }
}

void CSuchenDlg::Sende(UINT befehl) {
    if (!UpdateData(TRUE)) {
        return;
    }
    // SendMessage returns only after the command has been handled, so the focus is moved
    // beforehand.
    SetFocusToActiveView();
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_COMMAND, befehl, 0);
    }
}

void CSuchenDlg::OnNaechstes() {
    Sende(ID_NAECHSTES_FINDEN);
}

void CSuchenDlg::OnVorheriges() {
    Sende(ID_VORHERIGES_FINDEN);
}

// Enter is ">>", the default button.
void CSuchenDlg::OnOK() {
    // The base OnOK is not called because it would end the dialog; the window stays open for the
    // next hit.
    OnNaechstes();
}

// Without a design view nobody answers 32992, so the window hides itself, as
// the frame's show pass-through would.
void CSuchenDlg::OnCancel() {
    // Input that fails the check keeps the window open: it is neither hidden nor is the command
    // sent.
    if (!UpdateData(TRUE)) {
        return;
    }
    if (GetActiveEditView() == nullptr) {
        ShowWindow(SW_HIDE);
    }
    SetFocusToActiveView();
    if (CWnd* main = AfxGetMainWnd()) {
        main->SendMessage(WM_COMMAND, ID_SUCHEN_AUS, 0);
    }
}
