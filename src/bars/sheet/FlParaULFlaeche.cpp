/*
 * Lets the user edit the area underlay settings of one element, or of several at once, as a page
 * of the parameter sheet. Lesen converts a parameter record into the page's members,
 * DoDataExchange moves these to and from the controls and checks their ranges, and Schreiben
 * converts them back into the record. With several elements, additional check boxes tell which
 * values apply, and their state travels in the record's m_Uebernahme flags. Enabling works out the
 * usable controls from the boxes as they stand on screen, so it has to run again after a box
 * changes.
 */
#include "bars/sheet/FlParaULFlaeche.h"

#include <cstdlib>

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"

namespace {

// Limits in millimetres for the text fields; DoDataExchange refuses input outside them when it
// saves the controls.
constexpr double kAbstandMaxMm = 10.0;
constexpr double kLaengeMinMm = 0.1;
constexpr double kDichteMinMm = 1.0;
constexpr double kDichteMaxMm = 300.0;
// A line looks the same after half a turn, so the 180 whole degrees from -89 to 90 name each
// direction once; -90 would repeat 90.
constexpr int kWinkelMin = -89;
constexpr int kWinkelMax = 90;
// Angles are kept between 1 and 180: 0 would mean "no angle".
constexpr int kHalbkreis = 180;
constexpr int kWinkelNull = 1;
constexpr double kSwingMaxMm = 2.0;
// Serves as the end of the slider and as the limit of the text field, so both can show the same
// values. It must not exceed 255, because Schreiben stores the value in 8 bits.
constexpr int kKnickMax = 200;
constexpr int kSliderTick = 10;

// Boxes that tell whether one value applies; OnInitDialog shows them according to the
// multiple-element state. kEinfach, kDoppelt and kTeilung have no such box, since their own third
// state carries that information.
constexpr int kChecks[] = {ulf::kRandabstandAn, ulf::kEndlageAn, ulf::kLaengeAn, ulf::kWinkelAn,
                           ulf::kDrehAn,        ulf::kDichteAn,  ulf::kSwingAn,  ulf::kKnickAn};


}  // namespace

CFlParaULFlaeche::CFlParaULFlaeche(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_ULFLAECHE, pSheet) {}

UINT CFlParaULFlaeche::HelpKontext(int art) const {
    switch (art) {
    case kParaRandsatin: return 2111;
    case kParaFlaeche: return 2121;
    case kParaSegment: return 2117;
    case kParaStepplinie: return 850;
    default: return 2102;
    }
}

void CFlParaULFlaeche::Lesen(const CParaSatz& s) {
    const bool mehrfach = Sheet()->IsMehrfach();
    m_nEinfach = DreiZustaende(mehrfach, s.m_Uebernahme[CParaSatz::UebULFlaecheEinfach],
                               s.m_ULFlaecheEinfach.Get() != 0);
    m_nDoppelt = DreiZustaende(mehrfach, s.m_Uebernahme[CParaSatz::UebULFlaecheDoppelt],
                               s.m_ULFlaecheDoppelt.Get() != 0);
    // The record stores "without split" while the box means "with split", so a stored 0 gives a
    // checked box. Schreiben turns it round again.
    m_nStichteilung = DreiZustaende(mehrfach, s.m_Uebernahme[CParaSatz::UebULFlaecheOhneTeilung],
                                    s.m_ULFlaecheOhneTeilung.Get() == 0);
    // The second argument has to match the one Schreiben gives InEinheit for the same field: 1 for
    // the lengths, 2 for the density. Changing one side alone would alter values on every pass.
    m_dRandabstand = parasheet::AusEinheit(s.m_ULFlaecheRandAbstand.Get(), 1);
    m_nRandabstandAn = FlagWert(s, CParaSatz::UebULFlaecheRandAbstand);
    m_dEndlage = parasheet::AusEinheit(s.m_ULFlaecheAbstandEndlage.Get(), 1);
    m_nEndlageAn = FlagWert(s, CParaSatz::UebULFlaecheAbstandEndlage);
    m_dStichlaenge = parasheet::AusEinheit(s.m_ULFlaecheStichlaenge.Get(), 1);
    m_nStichlaengeAn = FlagWert(s, CParaSatz::UebULFlaecheStichlaenge);
    m_dDichte = parasheet::AusEinheit(s.m_UnterlegerDichte.Get(), 2);
    m_nDichteAn = FlagWert(s, CParaSatz::UebUnterlegerDichte);
    const int winkel = s.m_ULFlaecheWinkel.Get();
    // Angles above 90 are shown as their negative equivalent half a turn back: a stored 135
    // appears as 135 - 180 = -45, while 45 stays 45.
    m_nWinkel = winkel > kWinkelMax ? winkel - kHalbkreis : winkel;
    m_nWinkelAn = FlagWert(s, CParaSatz::UebULFlaecheWinkel);
    // Turning along is taken from the record only for several elements or for a kParaSegment. For
    // another single kind the member becomes 1, and Schreiben then stores 0.
    const bool dreht = (mehrfach || Sheet()->IsArt(kParaSegment)) && s.m_ULFlaecheMitdrehend.Get() != 0;
    m_nDrehung = dreht ? 0 : 1;
    m_nDrehungAn = FlagWert(s, CParaSatz::UebULFlaecheMitdrehend);
    m_dSwing = parasheet::AusEinheit(s.m_ULFlaecheSwing.Get(), 1);
    m_nSwingAn = FlagWert(s, CParaSatz::UebULFlaecheSwing);
    m_nKnick = s.m_ULFlaecheEckenSonder.Get();
    m_nKnickAn = FlagWert(s, CParaSatz::UebULFlaecheEckenSonder);
}

void CFlParaULFlaeche::Schreiben(CParaSatz& s) const {
    // An indeterminate button leaves its bit: its page flag says it does not apply.
    const int unbestimmt = int(BST_INDETERMINATE);
    if (m_nEinfach != unbestimmt) {
        s.m_ULFlaecheEinfach = uint8_t(m_nEinfach == 1 ? kULFlaecheEinfach : 0);
    }
    if (m_nDoppelt != unbestimmt) {
        s.m_ULFlaecheDoppelt = uint8_t(m_nDoppelt == 1 ? kULFlaecheDoppelt : 0);
    }
    if (m_nStichteilung != unbestimmt) {
        s.m_ULFlaecheOhneTeilung = uint8_t(m_nStichteilung == 1 ? 0 : kULFlaecheOhneTeilung);
    }
    // Both 0 and 1 set the flag, so "off" is a value that applies just as "on" does. Only the
    // indeterminate state clears it.
    s.m_Uebernahme[CParaSatz::UebULFlaecheEinfach] = m_nEinfach != int(BST_INDETERMINATE);
    s.m_Uebernahme[CParaSatz::UebULFlaecheDoppelt] = m_nDoppelt != int(BST_INDETERMINATE);
    s.m_Uebernahme[CParaSatz::UebULFlaecheOhneTeilung] = m_nStichteilung != int(BST_INDETERMINATE);
    s.m_ULFlaecheRandAbstand = uint16_t(parasheet::InEinheit(m_dRandabstand, 1));
    SetzeFlag(s, CParaSatz::UebULFlaecheRandAbstand, m_nRandabstandAn);
    s.m_ULFlaecheAbstandEndlage = uint16_t(parasheet::InEinheit(m_dEndlage, 1));
    SetzeFlag(s, CParaSatz::UebULFlaecheAbstandEndlage, m_nEndlageAn);
    s.m_ULFlaecheStichlaenge = uint16_t(parasheet::InEinheit(m_dStichlaenge, 1));
    SetzeFlag(s, CParaSatz::UebULFlaecheStichlaenge, m_nStichlaengeAn);
    s.m_UnterlegerDichte = int16_t(parasheet::InEinheit(m_dDichte, 2));
    SetzeFlag(s, CParaSatz::UebUnterlegerDichte, m_nDichteAn);
    // Reverses the shift made in Lesen: -45 becomes -45 + 180 = 135, and 30 stays 30.
    const int winkel = m_nWinkel == 0 ? kWinkelNull : (m_nWinkel < 0 ? m_nWinkel + kHalbkreis : m_nWinkel);
    s.m_ULFlaecheWinkel = int16_t(winkel);
    SetzeFlag(s, CParaSatz::UebULFlaecheWinkel, m_nWinkelAn);
    s.m_ULFlaecheMitdrehend = int32_t(m_nDrehung == 0 ? 1 : 0);
    SetzeFlag(s, CParaSatz::UebULFlaecheMitdrehend, m_nDrehungAn);
    s.m_ULFlaecheSwing = uint16_t(parasheet::InEinheit(m_dSwing, 1));
    SetzeFlag(s, CParaSatz::UebULFlaecheSwing, m_nSwingAn);
    s.m_ULFlaecheEckenSonder = uint8_t(m_nKnick);
    SetzeFlag(s, CParaSatz::UebULFlaecheEckenSonder, m_nKnickAn);
}

BOOL CFlParaULFlaeche::OnInitDialog() {
    // The slider has to be attached before the base initialization, because that transfers the
    // members to the controls and DoDataExchange then positions the slider. The range comes first
    // too: a trackbar limits positions to its range, so with the default of 0 to 100 a value of
    // 150 would end up at 100.
    m_Slider.SubclassDlgItem(ulf::kKnickSlider, this);
    m_Slider.SetRange(0, kKnickMax);
    m_Slider.SetTicFreq(kSliderTick);
    CFlParaSeite::OnInitDialog();
    const bool mehrfach = Sheet()->IsMehrfach();
    for (const int id : kChecks) {
        Zeige(id, mehrfach);
    }
    for (const int id : {ulf::kEinfach, ulf::kDoppelt, ulf::kTeilung}) {
        SetzeDreiZustaende(id, mehrfach);
    }
    // The base initialization has already transferred these values once, before the boxes were
    // given their three-state setting. They are set again so that a value of 2 can show as
    // indeterminate.
    CheckDlgButton(ulf::kEinfach, UINT(m_nEinfach));
    CheckDlgButton(ulf::kDoppelt, UINT(m_nDoppelt));
    CheckDlgButton(ulf::kTeilung, UINT(m_nStichteilung));
    // Comes last because it reads the check states just set.
    Enabling();
    return TRUE;
}

void CFlParaULFlaeche::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    DDX_Check(pDX, ulf::kEinfach, m_nEinfach);
    DDX_Check(pDX, ulf::kDoppelt, m_nDoppelt);
    DDX_Check(pDX, ulf::kTeilung, m_nStichteilung);
    DDX_Text(pDX, ulf::kRandabstand, m_dRandabstand);
    // A DDV call tests the control named by the DDX call before it, so the pairs must stay
    // together. A failed test ends the exchange with an exception, and members further down keep
    // their old values.
    DDV_MinMaxDouble(pDX, m_dRandabstand, 0.0, kAbstandMaxMm);
    DDX_Check(pDX, ulf::kRandabstandAn, m_nRandabstandAn);
    DDX_Text(pDX, ulf::kEndlage, m_dEndlage);
    DDV_MinMaxDouble(pDX, m_dEndlage, 0.0, kAbstandMaxMm);
    DDX_Check(pDX, ulf::kEndlageAn, m_nEndlageAn);
    DDX_Text(pDX, ulf::kLaenge, m_dStichlaenge);
    DDV_MinMaxDouble(pDX, m_dStichlaenge, kLaengeMinMm, kAbstandMaxMm);
    DDX_Check(pDX, ulf::kLaengeAn, m_nStichlaengeAn);
    DDX_Text(pDX, ulf::kDichte, m_dDichte);
    DDV_MinMaxDouble(pDX, m_dDichte, kDichteMinMm, kDichteMaxMm);
    DDX_Check(pDX, ulf::kDichteAn, m_nDichteAn);
    DDX_Text(pDX, ulf::kWinkel, m_nWinkel);
    DDV_MinMaxInt(pDX, m_nWinkel, kWinkelMin, kWinkelMax);
    DDX_Check(pDX, ulf::kWinkelAn, m_nWinkelAn);
    // The member is the index within the radio group: 0 for kMitdrehend, the button that starts
    // it, and 1 for the next button.
    DDX_Radio(pDX, ulf::kMitdrehend, m_nDrehung);
    DDX_Check(pDX, ulf::kDrehAn, m_nDrehungAn);
    DDX_Text(pDX, ulf::kSwing, m_dSwing);
    DDV_MinMaxDouble(pDX, m_dSwing, 0.0, kSwingMaxMm);
    DDX_Check(pDX, ulf::kSwingAn, m_nSwingAn);
    DDX_Text(pDX, ulf::kKnick, m_nKnick);
    DDV_MinMaxInt(pDX, m_nKnick, 0, kKnickMax);
    DDX_Check(pDX, ulf::kKnickAn, m_nKnickAn);
    if (!pDX->m_bSaveAndValidate) {
        // Some of these controls, such as the unit label and the slider captions, are not touched
        // by Enabling and get their state only here. Others are, so Enabling must follow the loop:
        // run earlier, its finer decision on kEndlage or kKnick would be overwritten.
        const bool voll = Sheet()->IsMehrfach() || Sheet()->IsArt(kParaSegment);
        for (const int id : {ulf::kEndlageAn, ulf::kEndlage, ulf::kEndlageLabel, ulf::kEndlageMm, ulf::kKnickAn,
                             ulf::kKnickSlider, ulf::kKnick, ulf::kKnickNie, ulf::kKnickOft, ulf::kKnickProzent,
                             ulf::kKnickGruppe}) {
            Aktiviere(id, voll);
        }
        Enabling();
        if (m_Slider.m_hWnd != nullptr) {
            m_Slider.SetPos(m_nKnick);
        }
    }
}

void CFlParaULFlaeche::Enabling() {
    const bool s = Sheet()->IsMehrfach();
    const bool voll = s || Sheet()->IsArt(kParaSegment);
    // For a single element a value always applies; for several, only when its box is checked.
    auto gilt = [&](int check) { return !s || Gecheckt(check); };
    // Several elements may differ, so there the fields stay usable whatever the two type boxes
    // show. For one kParaFlaeche element with kEinfach checked, ul is true and voll false: the
    // length can be edited, the end position and the bend value cannot.
    const bool ul = s || Gecheckt(ulf::kEinfach) || Gecheckt(ulf::kDoppelt);
    Aktiviere(ulf::kTeilung, ul);
    Aktiviere(ulf::kRandabstandLabel, ul);
    for (const int id : {ulf::kLaengeLabel, ulf::kWinkelLabel, ulf::kDichteLabel, ulf::kSwingLabel}) {
        Aktiviere(id, ul);
    }
    Aktiviere(ulf::kEndlageLabel, ul && voll);
    Aktiviere(ulf::kRandabstand, ul && gilt(ulf::kRandabstandAn));
    Aktiviere(ulf::kEndlage, ul && voll && gilt(ulf::kEndlageAn));
    Aktiviere(ulf::kLaenge, ul && gilt(ulf::kLaengeAn));
    Aktiviere(ulf::kWinkel, ul && gilt(ulf::kWinkelAn));
    Aktiviere(ulf::kDichte, ul && gilt(ulf::kDichteAn));
    Aktiviere(ulf::kSwing, ul && gilt(ulf::kSwingAn));
    const bool drehung = ul && voll && gilt(ulf::kDrehAn);
    Aktiviere(ulf::kMitdrehend, drehung);
    Aktiviere(ulf::kNichtDrehend, drehung);
    const bool knick = ul && voll && gilt(ulf::kKnickAn);
    Aktiviere(ulf::kKnick, knick);
    Aktiviere(ulf::kKnickSlider, knick);
}

BOOL CFlParaULFlaeche::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    // Keeps the slider in step with typing. Setting the position by code sends no notification
    // back, so field and slider don't trigger each other endlessly. Text without a leading number
    // counts as 0, and the control limits positions beyond its range.
    if (code == EN_CHANGE && id == ulf::kKnick && m_Slider.m_hWnd != nullptr) {
        CString text;
        GetDlgItemText(ulf::kKnick, text);
        m_Slider.SetPos(std::atoi(text));
    } else if (code == BN_CLICKED) {
        Enabling();
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}

BOOL CFlParaULFlaeche::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* kopf = reinterpret_cast<const NMHDR*>(lParam);
    // The text field takes over the slider's value when the mouse lets go, not during the drag.
    // SetDlgItemText raises EN_CHANGE, so OnCommand then sets the slider to the position it
    // already has.
    if (kopf != nullptr && kopf->idFrom == UINT_PTR(ulf::kKnickSlider) && kopf->code == NM_RELEASEDCAPTURE) {
        CString text;
        text.Format("%d", m_Slider.GetPos());
        SetDlgItemText(ulf::kKnick, text);
    }
    return CFlParaSeite::OnNotify(wParam, lParam, pResult);
}
