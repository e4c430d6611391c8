/*
 * Carries the cover stitch values between a parameter set, the page's members and its controls.
 * Lesen fills the members, DoDataExchange moves them to and from the controls with range checks,
 * and Schreiben puts them back into the set. When several objects are edited, an apply flag
 * accompanies the values and decides what Enabling leaves editable; for a single object the
 * element kind decides. The shortening exists twice on screen, as number and as slider, and
 * OnCommand and OnNotify keep the two in step.
 */
#include "bars/sheet/FlParaAllgemein.h"

#include <cstdlib>

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"
#include "dialogs/stichlaenge/StichdistanzRampenDlg.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/controls/ComboBox.h"

namespace {

// Upper limit for the slider, for the number field and for what Lesen takes over unchanged, so the
// three stay in agreement.
constexpr int kVerkuerzungMax = 200;
// A stored shortening beyond the slider is shown as "always".
constexpr int kVerkuerzungErsatz = 100;
constexpr int kSliderTick = 10;
constexpr int kLaengeMin = 10;
constexpr int kLaengeMax = 100;
constexpr int kVerschubMax = 200;
constexpr int kPullRelMax = 99;
constexpr double kPullAbsMaxMm = 10.0;
// For fill elements DoDataExchange also demands an even number, which leaves 0, 2, 4, 6, 8 and 10.
constexpr int kOverlapMax = 10;
constexpr int kRampeMax = 9;
constexpr double kSwingMaxMm = 2.0;

// The apply check boxes, shown for several objects only.
constexpr int kChecks[] = {dk::kVerkuerzungAn, dk::kOverlapAn, dk::kFaktorAn, dk::kObergrenzeAn,
                           dk::kSwingAn,       dk::kDistanzAn, dk::kWinkelAn};


}  // namespace

CFlParaAllgemein::CFlParaAllgemein(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_ALLGEMEIN, pSheet) {}

UINT CFlParaAllgemein::HelpKontext(int art) const {
    switch (art) {
    case kParaRandsatin: return 2107;
    case kParaFlaeche: return 2118;
    case kParaSegment: return 2112;
    case kParaStepplinie: return 848;
    default: return 2100;
    }
}

void CFlParaAllgemein::Lesen(const CParaSatz& s) {
    const bool mehrfach = Sheet()->IsMehrfach();
    // A stored 200 is kept, while 201 or 250 becomes 100. Schreiben stores the member, so the
    // replacement also reaches the set when the page is written.
    m_nVerkuerzung = s.m_Verkuerzung.Get() > kVerkuerzungMax ? kVerkuerzungErsatz : s.m_Verkuerzung.Get();
    m_nVerkuerzlaenge = s.m_Verkuerzlaenge.Get();
    m_nVerschub = s.m_Verschub.Get();
    m_nVerkuerzungAn = FlagWert(s, CParaSatz::UebVerkuerzung);
    m_nPullRel = s.m_PullRel.Get();
    m_nPullRelAn = FlagWert(s, CParaSatz::UebPullRel);
    m_dPullAbs = parasheet::AusEinheit(s.m_PullAbs.Get(), 1);
    m_nPullAbsAn = FlagWert(s, CParaSatz::UebPullAbs);
    m_nOverlap = s.m_OverlapAbs.Get();
    m_nOverlapAn = FlagWert(s, CParaSatz::UebOverlapAbs);
    m_nRampeNr = s.m_RampeNr.Get();
    m_nDistanzArt = s.m_Flaechenoptimiert.Get() ? 1 : 0;
    m_nDistanzAn = FlagWert(s, CParaSatz::UebRampeNr);
    m_dWinkel = parasheet::AusEinheit(s.m_StichlageFlaeche.Get(), 1);
    m_nWinkelAn = FlagWert(s, CParaSatz::UebStichlageFlaeche);
    // The short-long rule and the island rule have no apply box of their own. Their check box has
    // a third state for several objects, so the page flag and the value are folded into one number
    // here and taken apart again in Schreiben.
    m_nKurzLang = DreiZustaende(mehrfach, s.m_Uebernahme[CParaSatz::UebKurzLangRegel], s.m_bMitKurzLangRegel.Get());
    m_dSwing = parasheet::AusEinheit(s.m_DeckstichSwing.Get(), 1);
    m_nSwingAn = FlagWert(s, CParaSatz::UebDeckstichSwing);
    m_nInsel = DreiZustaende(mehrfach, s.m_Uebernahme[CParaSatz::UebInselOhneEinstich],
                             s.m_bInselOhneEinstich.Get());
}

// The counterpart of Lesen. The narrowing to 16 bits relies on the ranges checked in
// DoDataExchange, which has to have run successfully before.
void CFlParaAllgemein::Schreiben(CParaSatz& s) const {
    s.m_Verkuerzung = int16_t(m_nVerkuerzung);
    s.m_Verkuerzlaenge = int16_t(m_nVerkuerzlaenge);
    s.m_Verschub = int16_t(m_nVerschub);
    SetzeFlag(s, CParaSatz::UebVerkuerzung, m_nVerkuerzungAn);
    s.m_PullRel = int16_t(m_nPullRel);
    SetzeFlag(s, CParaSatz::UebPullRel, m_nPullRelAn);
    s.m_PullAbs = int16_t(parasheet::InEinheit(m_dPullAbs, 1));
    SetzeFlag(s, CParaSatz::UebPullAbs, m_nPullAbsAn);
    s.m_OverlapAbs = int16_t(m_nOverlap);
    SetzeFlag(s, CParaSatz::UebOverlapAbs, m_nOverlapAn);
    // Ramp number and kind of distance share the flag UebRampeNr. Both are stored for each element
    // kind, although Enabling shows only one of them at a time.
    s.m_RampeNr = int16_t(m_nRampeNr);
    s.m_Flaechenoptimiert = m_nDistanzArt == 1;
    SetzeFlag(s, CParaSatz::UebRampeNr, m_nDistanzAn);
    s.m_StichlageFlaeche = int16_t(parasheet::InZehntelGradGerundet(m_dWinkel));
    SetzeFlag(s, CParaSatz::UebStichlageFlaeche, m_nWinkelAn);
    // Indeterminate leaves the set's rule: its page flag says it does not apply.
    if (m_nKurzLang != int(BST_INDETERMINATE)) {
        s.m_bMitKurzLangRegel = int32_t(m_nKurzLang);
    }
    // Unchecked counts as a decision too: 0 and 1 both set the flag, and only the indeterminate
    // state clears it.
    s.m_Uebernahme[CParaSatz::UebKurzLangRegel] = m_nKurzLang != int(BST_INDETERMINATE);
    s.m_DeckstichSwing = int16_t(parasheet::InEinheit(m_dSwing, 1));
    SetzeFlag(s, CParaSatz::UebDeckstichSwing, m_nSwingAn);
    if (m_nInsel != int(BST_INDETERMINATE)) {
        s.m_bInselOhneEinstich = int32_t(m_nInsel);
    }
    s.m_Uebernahme[CParaSatz::UebInselOhneEinstich] = m_nInsel != int(BST_INDETERMINATE);
}

BOOL CFlParaAllgemein::OnInitDialog() {
    // Slider and list are prepared before the base class call, because the first data load sets
    // the slider position and selects a list entry by its index.
    m_Slider.SubclassDlgItem(dk::kSlider, this);
    m_Slider.SetRange(0, kVerkuerzungMax);
    m_Slider.SetTicFreq(kSliderTick);
    if (auto art = Combo(dk::kDistanzArt)) {
        // The order of the two entries is part of the data: index 0 is the centre line and index 1
        // the area, which Schreiben stores as m_Flaechenoptimiert. Swapping or sorting them would
        // reverse the meaning.
        art->AddString(LoadResourceString(IDS_DISTANZ_MITTELLINIE));
        art->AddString(LoadResourceString(IDS_DISTANZ_FLAECHE));
    }
    CFlParaSeite::OnInitDialog();
    const bool mehrfach = Sheet()->IsMehrfach();
    for (const int id : kChecks) {
        Zeige(id, mehrfach);
    }
    SetzeDreiZustaende(dk::kKurzLang, mehrfach);
    SetzeDreiZustaende(dk::kInsel, mehrfach);
    // The states are set once more because a check box can show the indeterminate state only after
    // it has been switched to three states, and the first load came before that.
    CheckDlgButton(dk::kKurzLang, UINT(m_nKurzLang));
    CheckDlgButton(dk::kInsel, UINT(m_nInsel));
    Enabling();
    return TRUE;
}

// Each range check directly follows the transfer of its field, since a failed check sends the user
// back to the control transferred last.
void CFlParaAllgemein::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    DDX_Text(pDX, dk::kVerkuerzung, m_nVerkuerzung);
    DDV_MinMaxInt(pDX, m_nVerkuerzung, 0, kVerkuerzungMax);
    DDX_Text(pDX, dk::kLaenge, m_nVerkuerzlaenge);
    DDV_MinMaxInt(pDX, m_nVerkuerzlaenge, kLaengeMin, kLaengeMax);
    DDX_Text(pDX, dk::kVerschub, m_nVerschub);
    DDV_MinMaxInt(pDX, m_nVerschub, -kVerschubMax, kVerschubMax);
    DDX_Check(pDX, dk::kVerkuerzungAn, m_nVerkuerzungAn);
    DDX_Text(pDX, dk::kFaktor, m_nPullRel);
    DDV_MinMaxInt(pDX, m_nPullRel, -kPullRelMax, kPullRelMax);
    DDX_Check(pDX, dk::kFaktorAn, m_nPullRelAn);
    DDX_Text(pDX, dk::kObergrenze, m_dPullAbs);
    DDV_MinMaxDouble(pDX, m_dPullAbs, 0.0, kPullAbsMaxMm);
    DDX_Check(pDX, dk::kObergrenzeAn, m_nPullAbsAn);
    DDX_Text(pDX, dk::kUeberlappung, m_nOverlap);
    DDV_MinMaxInt(pDX, m_nOverlap, 0, kOverlapMax);
    DDX_Check(pDX, dk::kOverlapAn, m_nOverlapAn);
    DDX_Text(pDX, dk::kRampeNr, m_nRampeNr);
    DDV_MinMaxInt(pDX, m_nRampeNr, 0, kRampeMax);
    DDX_CBIndex(pDX, dk::kDistanzArt, m_nDistanzArt);
    DDX_Check(pDX, dk::kDistanzAn, m_nDistanzAn);
    DDX_Text(pDX, dk::kWinkel, m_dWinkel);
    DDX_Check(pDX, dk::kWinkelAn, m_nWinkelAn);
    DDX_Check(pDX, dk::kKurzLang, m_nKurzLang);
    DDX_Text(pDX, dk::kSwing, m_dSwing);
    DDV_MinMaxDouble(pDX, m_dSwing, 0.0, kSwingMaxMm);
    DDX_Check(pDX, dk::kSwingAn, m_nSwingAn);
    DDX_Check(pDX, dk::kInsel, m_nInsel);
    if (pDX->m_bSaveAndValidate) {
        // In a fill element 3 is refused and 4 is accepted. PrepareEditCtrl has to name the field
        // before Fail, which leaves the method by an exception; the members above already hold the
        // new input by then.
        if (Sheet()->IsArt(kParaFlaeche) && m_nOverlap % 2 != 0) {
            AfxMessageBox(LoadResourceString(IDS_GERADE_UEBERLAPPUNG), MB_OK | MB_ICONEXCLAMATION,
                          IDS_GERADE_UEBERLAPPUNG);
            pDX->PrepareEditCtrl(dk::kUeberlappung);
            pDX->Fail();
        }
    } else if (m_Slider.m_hWnd != nullptr) {
        // The slider is only ever set here, never read: the number field is what counts. The
        // handle test covers a load that comes before the slider is attached.
        m_Slider.SetPos(m_nVerkuerzung);
    }
}

void CFlParaAllgemein::Enabling() {
    const bool mehrfach = Sheet()->IsMehrfach();
    const int art = Sheet()->GetElementArt();
    // For several objects only the tick of the apply box counts; for one object the second
    // argument does. A single satin element therefore gets its shortening enabled and its angle
    // disabled, whatever the hidden boxes say.
    auto gilt = [&](int check, bool einzeln) { return mehrfach ? Gecheckt(check) : einzeln; };
    const bool verkuerzung = gilt(dk::kVerkuerzungAn, art != kParaFlaeche);
    const bool overlap = gilt(dk::kOverlapAn, art == kParaFlaeche || art == kParaSegment);
    const bool distanz = gilt(dk::kDistanzAn, art == kParaRandsatin || art == kParaSegment);
    const bool winkel = gilt(dk::kWinkelAn, art == kParaFlaeche);
    for (const int id : {dk::kSlider, dk::kVerkuerzung, dk::kLaenge, dk::kVerschub}) {
        Aktiviere(id, verkuerzung);
    }
    // The labels follow the element kind alone and stay active for several objects, while the
    // number field also needs its tick.
    const bool mitOverlap = mehrfach || art == kParaFlaeche || art == kParaSegment;
    Aktiviere(dk::kAbsolut, mitOverlap);
    Aktiviere(dk::kStichreihen, mitOverlap);
    Aktiviere(dk::kUeberlappung, mitOverlap && overlap);
    // A single fill element chooses the kind of distance from the list; all other cases see the
    // ramp button and the ramp number in the same role.
    const bool flaeche = !mehrfach && art == kParaFlaeche;
    Zeige(dk::kRampen, !flaeche);
    Zeige(dk::kRampeNr, !flaeche);
    Zeige(dk::kDistanzArt, flaeche);
    Aktiviere(dk::kRampen, distanz);
    Aktiviere(dk::kRampeNr, distanz);
    const bool mitWinkel = mehrfach || art == kParaFlaeche;
    Aktiviere(dk::kWinkelLabel, mitWinkel);
    Aktiviere(dk::kGradLabel, mitWinkel);
    Aktiviere(dk::kWinkel, winkel);
    // These three values apply to every element kind, so a single object can always edit them.
    Aktiviere(dk::kFaktor, gilt(dk::kFaktorAn, true));
    Aktiviere(dk::kObergrenze, gilt(dk::kObergrenzeAn, true));
    Aktiviere(dk::kSwing, gilt(dk::kSwingAn, true));
}

BOOL CFlParaAllgemein::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    if (code == EN_CHANGE && id == dk::kVerkuerzung && m_Slider.m_hWnd != nullptr) {
        CString text;
        GetDlgItemText(dk::kVerkuerzung, text);
        // Text that is empty or does not begin with a number gives 0, so the slider drops to its
        // start while the field is being retyped.
        m_Slider.SetPos(std::atoi(text));
    } else if (code == BN_CLICKED && id == dk::kRampen) {
        // The ramps are the profile's, not the set's: edited in their own
        // dialog, after which the ramp number is what one picks next.
        CStichdistanzRampenDlg rampen(this);
        // The result is not looked at: the focus moves to the ramp number after cancelling as
        // well.
        rampen.DoModal();
        if (CWnd* nummer = GetDlgItem(dk::kRampeNr)) {
            nummer->SetFocus();
        }
    } else if (code == BN_CLICKED) {
        // Only the apply boxes change what is editable, so other buttons pass without a refresh.
        for (const int check : kChecks) {
            if (id == check) {
                Enabling();
            }
        }
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}

BOOL CFlParaAllgemein::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* kopf = reinterpret_cast<const NMHDR*>(lParam);
    // The number is updated when the mouse lets go of the slider, not while it is dragged. Setting
    // the text raises EN_CHANGE, and OnCommand then sets the slider to the position it already
    // has, which ends the round trip.
    if (kopf != nullptr && kopf->idFrom == UINT_PTR(dk::kSlider) && kopf->code == NM_RELEASEDCAPTURE) {
        CString text;
        text.Format("%d", m_Slider.GetPos());
        SetDlgItemText(dk::kVerkuerzung, text);
    }
    return CFlParaSeite::OnNotify(wParam, lParam, pResult);
}
