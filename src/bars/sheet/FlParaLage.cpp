/*
 * Edits the form of the special layer and the two measures of the mitre. The form is a zero-based
 * radio index in the page but a one-based type in the set, and -1 means that no form is chosen.
 * DoDataExchange also enables the fields belonging to the form whenever it loads the controls,
 * which OnCommand uses to react to a click.
 */
#include "bars/sheet/FlParaLage.h"

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"

CFlParaLage::CFlParaLage(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_LAGE, pSheet) {}

UINT CFlParaLage::HelpKontext(int art) const {
    switch (art) {
    case kParaSegment: return 2114;
    case kParaMehrfach: return 2106;
    default: return 863;
    }
}

void CFlParaLage::Lesen(const CParaSatz& s) {
    const bool mehrfach = Sheet()->IsMehrfach();
    // Type 2 becomes form 1, and type 0 becomes -1. Several objects without the flag also show no
    // form, whatever type is stored.
    m_nForm = mehrfach && !s.m_Uebernahme[CParaSatz::UebSonderlage] ? -1 : s.m_SonderlageTyp.Get() - 1;
    m_dUeberstechen = parasheet::AusEinheit(s.m_GehrungUeberlappung.Get(), 1);
    m_dEcken = parasheet::AusEinheit(s.m_GehrungEckenrundung.Get(), 1);
    m_nAlle = FlagWert(s, CParaSatz::AlleSonderlagen);
}

void CFlParaLage::Schreiben(CParaSatz& s) const {
    // Without a form only the flag is cleared; type, measures and the AlleSonderlagen flag keep
    // their stored values.
    if (m_nForm < 0) {
        s.m_Uebernahme[CParaSatz::UebSonderlage] = false;
        return;
    }
    s.m_Uebernahme[CParaSatz::UebSonderlage] = true;
    s.m_SonderlageTyp = int16_t(m_nForm + 1);
    s.m_GehrungUeberlappung = int16_t(parasheet::InEinheit(m_dUeberstechen, 1));
    s.m_GehrungEckenrundung = int16_t(parasheet::InEinheit(m_dEcken, 1));
    SetzeFlag(s, CParaSatz::AlleSonderlagen, m_nAlle);
}

BOOL CFlParaLage::OnInitDialog() {
    CFlParaSeite::OnInitDialog();
    const CParaSatz* satz = Sheet()->GetParaSatz();
    const bool fuerSonderlage = satz != nullptr && satz->m_Uebernahme[CParaSatz::SonderlageSeiteZeigen];
    if (Sheet()->GetAlleSeiten() || Sheet()->IsMehrfach() || !fuerSonderlage) {
        // Has to follow the base class call, whose data load would set the box from m_nAlle again.
        // Only the control is changed here; the member follows with the next UpdateData(TRUE).
        Aktiviere(sl::kAlle, false);
        CheckDlgButton(sl::kAlle, BST_CHECKED);
    }
    return TRUE;
}

void CFlParaLage::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    DDX_Radio(pDX, sl::kGehrung, m_nForm);
    DDX_Text(pDX, sl::kUeberstechen, m_dUeberstechen);
    DDX_Text(pDX, sl::kEcken, m_dEcken);
    DDX_Text(pDX, sl::kBereich, m_nBereich);
    DDX_Check(pDX, sl::kAlle, m_nAlle);
    if (!pDX->m_bSaveAndValidate) {
        for (const int id : {sl::kUeberstechen, sl::kUeberstechenLabel, sl::kUeberstechenMm, sl::kEcken,
                             sl::kEckenLabel, sl::kEckenMm}) {
            Aktiviere(id, m_nForm == 0);
        }
        for (const int id : {sl::kBereich, sl::kBereichLabel, sl::kBereichMm}) {
            Aktiviere(id, m_nForm == 1);
        }
    }
}

BOOL CFlParaLage::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    if (HIWORD(DWORD(wParam)) == BN_CLICKED && (id == sl::kGehrung || id == sl::kKappe || id == sl::kFischgraet)) {
        // Storing first brings the clicked form into m_nForm, and loading then adjusts the fields
        // to it. The other way round the old form would be restored.
        UpdateData(TRUE);
        UpdateData(FALSE);
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}
