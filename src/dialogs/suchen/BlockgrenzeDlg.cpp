/*
 * Lets the user choose either machine functions or a length range as the split points and carries
 * that choice to and from a criteria record. A caller sets the members with SetKriterien before
 * the dialog opens and collects them with GetKriterien afterwards. In between, DoDataExchange
 * moves them to and from the controls, and GibFrei enables just the controls of the chosen
 * criterion.
 */
#include "dialogs/suchen/BlockgrenzeDlg.h"

#include "controls/Zehntelmillimeter.h"
#include "dialogs/suchen/SuchenFelder.h"
#include "model/funktionen/FunktionsObjekt.h"

IMPLEMENT_DYNAMIC(CBlockgrenzeDlg, CDialog)

BEGIN_MESSAGE_MAP(CBlockgrenzeDlg, CDialog)
ON_COMMAND(IDC_SU_FUNKTIONEN, &CBlockgrenzeDlg::OnKriterium)
ON_COMMAND(IDC_SU_STICHLAENGE, &CBlockgrenzeDlg::OnKriterium)
END_MESSAGE_MAP()

namespace {

constexpr char kPosition[] = "Trennen Position";

}  // namespace

CBlockgrenzeDlg::CBlockgrenzeDlg(CWnd* parent) : CDialog(IDD_BLOCKGRENZE, parent) {
    AddSuchenResources();
}

BOOL CBlockgrenzeDlg::OnInitDialog() {
    // The base OnInitDialog runs UpdateData(FALSE), which fills m_Liste, so the list has to be
    // attached before that call.
    m_Liste.SubclassDlgItem(IDC_FUNKTIONSLISTE, this);
    CDialog::OnInitDialog();
    PlatziereAusProfil(*this, kPosition);
    return TRUE;
}

void CBlockgrenzeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SU_FUNKTIONEN, m_nKriterium);
    if (!pDX->m_bSaveAndValidate) {
        TauscheLaengen(pDX, m_dMinLaenge, m_dMaxLaenge);
        FuelleFunktionsListe(m_Liste, FunktionsListeArt::Blockgrenze, m_Typ, m_dwMaske);
        GibFrei();
        return;
    }
    // Only the chosen criterion is read back. The other one keeps its member values, and leftover
    // text in the disabled length edits cannot block OK.
    if (m_nKriterium == kStichlaenge) {
        TauscheLaengen(pDX, m_dMinLaenge, m_dMaxLaenge);
    } else if (m_nKriterium == kFunktionen) {
        m_dwMaske = FunktionsMaske(m_Liste);
    }
}

void CBlockgrenzeDlg::GibFrei() {
    GibKriteriumFrei(*this, m_nKriterium == kStichlaenge, false, m_nKriterium == kFunktionen);
}

void CBlockgrenzeDlg::OnKriterium() {
    // DDX_Radio stores the new button before the lengths are checked, so GibFrei follows the click
    // even when that check fails.
    UpdateData(TRUE);
    GibFrei();
}

void CBlockgrenzeDlg::SetKriterien(const SuchKriterien& kriterien) {
    if (kriterien.art <= kSucheFunktionen || kriterien.art == kSucheEinAus) {
        m_nKriterium = kFunktionen;
    } else if (kriterien.art == kSucheLaenge) {
        m_nKriterium = kStichlaenge;
    }
    m_dwMaske = DWORD(kriterien.funktion);
    m_dMinLaenge = MmAusZehntel(kriterien.minLaenge);
    m_dMaxLaenge = MmAusZehntel(kriterien.maxLaenge);
    m_Typ = {kriterien.maschinentyp[0], kriterien.maschinentyp[1], kriterien.maschinentyp[2]};
}

BOOL CBlockgrenzeDlg::GetKriterien(SuchKriterien& kriterien) const {
    if (m_nKriterium < 0) {
        return FALSE;
    }
    // A record that came in with kind 1 goes out with kind 5; both select the machine functions in
    // SetKriterien.
    kriterien.art = uint16_t(m_nKriterium == kStichlaenge ? kSucheLaenge : kSucheEinAus);
    kriterien.funktion = int32_t(m_dwMaske);
    kriterien.minLaenge = ZehntelAusMm(m_dMinLaenge);
    kriterien.maxLaenge = ZehntelAusMm(m_dMaxLaenge);
    return TRUE;
}

void CBlockgrenzeDlg::OnOK() {
    // Written before the base call, so the position is kept even if the base OnOK then refuses the
    // input.
    SchreibePosition(*this, kPosition);
    CDialog::OnOK();
}

void CBlockgrenzeDlg::OnCancel() {
    SchreibePosition(*this, kPosition);
    CDialog::OnCancel();
}
