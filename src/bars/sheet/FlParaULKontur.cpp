/*
 * Lets the user edit the contour underlay and the travel stitches of one element, or of several at
 * once, as a page of the parameter sheet. Lesen turns the record's separate fields into check,
 * radio and list states, DoDataExchange exchanges these with the controls, and Schreiben splits
 * them up into record fields again. The order of the underlay has no field of its own: it results
 * from the pair m_ULKonturVor and m_ULKonturNach. Enabling derives the usable controls from the
 * element kind and the current button states, and runs after each transfer to the controls and
 * after each click.
 */
#include "bars/sheet/FlParaULKontur.h"

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/controls/ComboBox.h"

namespace {

// Limits in millimetres, apart from the two for the count; DoDataExchange applies them when it
// saves the controls.
constexpr double kAbstandMaxMm = 10.0;
constexpr double kLaengeMinMm = 0.3;
constexpr double kLaengeMaxMm = 10.0;
constexpr int kAnzahlMin = 1;
constexpr int kAnzahlMax = 9;
constexpr double kSwingMaxMm = 2.0;
constexpr double kSwingRandMinMm = 0.1;

// Boxes that tell whether a value applies; OnInitDialog shows them according to the
// multiple-element state. kAktiv is not among them, because its third state already says that the
// underlay does not apply.
constexpr int kChecks[] = {ulk::kRandabstandAn, ulk::kLaengeAn,  ulk::kLageAn,     ulk::kStueckAn,
                           ulk::kReihenfolgeAn, ulk::kAnzahlAn,  ulk::kEndlageAn,  ulk::kSwingAn,
                           ulk::kSwingRandAn,   ulk::kHolAn};

}  // namespace

CFlParaULKontur::CFlParaULKontur(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_ULKONTUR, pSheet) {}

UINT CFlParaULKontur::HelpKontext(int art) const {
    switch (art) {
    case kParaRandsatin: return 2110;
    case kParaFlaeche: return 2120;
    case kParaSegment: return 2115;
    case kParaStepplinie: return 200;
    default: return 2101;
    }
}

void CFlParaULKontur::Lesen(const CParaSatz& s) {
    const bool mehrfach = Sheet()->IsMehrfach();
    const bool vollform = mehrfach || Sheet()->IsArt(kParaSegment);
    m_dRandabstand = parasheet::AusEinheit(s.m_RunAbst.Get(), 1);
    m_nRandabstandAn = FlagWert(s, CParaSatz::UebRunAbst);
    m_dLaengeVon = parasheet::AusEinheit(s.m_RunMin.Get(), 1);
    m_dLaengeBis = parasheet::AusEinheit(s.m_RunMax.Get(), 1);
    m_nLaengeAn = FlagWert(s, CParaSatz::UebRunMinMax);
    const bool vor = s.m_ULKonturVor.Get() != 0;
    const bool nach = s.m_ULKonturNach.Get() != 0;
    // One of the two flags is enough here, although Schreiben sets or clears both together.
    const bool definiert = s.m_Uebernahme[CParaSatz::UebULKonturVor] || s.m_Uebernahme[CParaSatz::UebULKonturNach];
    if (mehrfach && !definiert) {
        m_nAktiv = int(BST_INDETERMINATE);
        // -1 leaves the list without a selection, which fits a box that is neither on nor off.
        m_nReihenfolge = -1;
    } else {
        m_nAktiv = vor || nach ? 1 : 0;
        // Only "after" set gives kNach, both set give kVorNach, and everything else gives kVor.
        // With the underlay off, kVor is therefore just a starting value for the list; the record
        // keeps no order in that state.
        m_nReihenfolge = nach && !vor ? kNach : (vor && nach ? kVorNach : kVor);
    }
    // The centre line and the optimized count are read only for several elements or a
    // kParaSegment. For other single kinds both members become 0, and Schreiben then stores 0 in
    // these fields.
    m_nLage = vollform && s.m_ULKonturMittellinie.Get() != 0 ? 1 : 0;
    m_nLageAn = FlagWert(s, CParaSatz::UebULKonturMittellinie);
    m_nStueck = vollform && s.m_ULKonturAnzahlOptimiert.Get() != 0 ? 1 : 0;
    m_nStueckAn = FlagWert(s, CParaSatz::UebULKonturAnzahlOptimiert);
    m_nReihenfolgeAn = FlagWert(s, CParaSatz::UebULKonturReihenfolge);
    m_nAnzahl = s.m_ULKonturAnzahl.Get();
    m_nAnzahlAn = FlagWert(s, CParaSatz::UebULKonturAnzahl);
    m_dEndlage = parasheet::AusEinheit(s.m_ULKonturAbstandEndlage.Get(), 1);
    m_nEndlageAn = FlagWert(s, CParaSatz::UebULKonturAbstandEndlage);
    m_dSwing = parasheet::AusEinheit(s.m_ULKonturSwing.Get(), 1);
    m_nSwingAn = FlagWert(s, CParaSatz::UebULKonturSwing);
    m_dSwingRand = parasheet::AusEinheit(s.m_ULKonturMindestRandAbstand.Get(), 1);
    m_nSwingRandAn = FlagWert(s, CParaSatz::UebULKonturMindestRandAbstand);
    // One radio group stands for two record fields, and the element kind decides which one is
    // read. kHolKeine can come only from a single kParaFlaeche element, the same case in which
    // Enabling lets the user choose it.
    if (vollform) {
        m_nHol = s.m_HolRunAufMitte.Get() != 0 ? kHolAufMitte : kHolBeiKontur;
    } else {
        m_nHol = Sheet()->IsArt(kParaFlaeche) && s.m_OhneBeiholstiche.Get() != 0 ? kHolKeine : kHolBeiKontur;
    }
    m_nHolAn = FlagWert(s, CParaSatz::UebBeiholstiche);
}

void CFlParaULKontur::Schreiben(CParaSatz& s) const {
    s.m_RunAbst = uint16_t(parasheet::InEinheit(m_dRandabstand, 1));
    SetzeFlag(s, CParaSatz::UebRunAbst, m_nRandabstandAn);
    s.m_RunMin = uint16_t(parasheet::InEinheit(m_dLaengeVon, 1));
    s.m_RunMax = uint16_t(parasheet::InEinheit(m_dLaengeBis, 1));
    // The two lengths form one range and share a flag, so they apply or don't apply together.
    SetzeFlag(s, CParaSatz::UebRunMinMax, m_nLaengeAn);
    // Indeterminate leaves the set's contour underlay: flags 18 and 19 say
    // it does not apply.
    const bool definiert = m_nAktiv != int(BST_INDETERMINATE);
    if (definiert) {
        const bool aktiv = m_nAktiv != 0;
        // With the underlay on, kVorNach sets both fields, kNach only the second and kVor only the
        // first. A selection of -1 counts as "before": this happens when an indeterminate box is
        // checked and no order is picked. With the underlay off both fields become 0.
        const bool nach = aktiv && (m_nReihenfolge == kNach || m_nReihenfolge == kVorNach);
        const bool vor = aktiv && m_nReihenfolge != kNach;
        s.m_ULKonturVor = uint8_t(vor ? kULKonturVor : 0);
        s.m_ULKonturNach = uint8_t(nach ? kULKonturNach : 0);
    }
    // Off is a definite state too, so the flags are true for it; only the indeterminate box clears
    // them.
    s.m_Uebernahme[CParaSatz::UebULKonturVor] = definiert;
    s.m_Uebernahme[CParaSatz::UebULKonturNach] = definiert;
    s.m_ULKonturMittellinie = uint8_t(m_nLage == 1 ? kULKonturMittellinie : 0);
    SetzeFlag(s, CParaSatz::UebULKonturMittellinie, m_nLageAn);
    s.m_ULKonturAnzahlOptimiert = uint8_t(m_nStueck == 1 ? kULKonturAnzahlOptimiert : 0);
    SetzeFlag(s, CParaSatz::UebULKonturAnzahlOptimiert, m_nStueckAn);
    // This flag has no value field beside it, since the order itself is already stored in the two
    // fields above.
    SetzeFlag(s, CParaSatz::UebULKonturReihenfolge, m_nReihenfolgeAn);
    s.m_ULKonturAnzahl = uint16_t(m_nAnzahl);
    SetzeFlag(s, CParaSatz::UebULKonturAnzahl, m_nAnzahlAn);
    s.m_ULKonturAbstandEndlage = uint16_t(parasheet::InEinheit(m_dEndlage, 1));
    SetzeFlag(s, CParaSatz::UebULKonturAbstandEndlage, m_nEndlageAn);
    s.m_ULKonturSwing = uint16_t(parasheet::InEinheit(m_dSwing, 1));
    SetzeFlag(s, CParaSatz::UebULKonturSwing, m_nSwingAn);
    s.m_ULKonturMindestRandAbstand = uint16_t(parasheet::InEinheit(m_dSwingRand, 1));
    SetzeFlag(s, CParaSatz::UebULKonturMindestRandAbstand, m_nSwingRandAn);
    // At most one of these two fields is set; kHolBeiKontur leaves both at 0.
    s.m_HolRunAufMitte = int32_t(m_nHol == kHolAufMitte ? 1 : 0);
    s.m_OhneBeiholstiche = uint8_t(m_nHol == kHolKeine ? kOhneBeiholstiche : 0);
    SetzeFlag(s, CParaSatz::UebBeiholstiche, m_nHolAn);
}

BOOL CFlParaULKontur::OnInitDialog() {
    // The list has to be filled before the base initialization, because that transfers the members
    // and DDX_CBIndex can select only an entry that exists. The entries must follow the values of
    // the enum Reihenfolge, as the index is used directly as the enum value.
    if (auto reihenfolge = Combo(ulk::kReihenfolge)) {
        reihenfolge->AddString(LoadResourceString(IDS_ULK_VOR));
        reihenfolge->AddString(LoadResourceString(IDS_ULK_NACH));
        reihenfolge->AddString(LoadResourceString(IDS_ULK_VOR_NACH));
    }
    CFlParaSeite::OnInitDialog();
    const bool mehrfach = Sheet()->IsMehrfach();
    for (const int id : kChecks) {
        Zeige(id, mehrfach);
    }
    SetzeDreiZustaende(ulk::kAktiv, mehrfach);
    // The base initialization transferred this value before the box got its three-state setting,
    // so it is set again for the indeterminate state to show.
    CheckDlgButton(ulk::kAktiv, UINT(m_nAktiv));
    Enabling();
    return TRUE;
}

void CFlParaULKontur::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    DDX_Text(pDX, ulk::kRandabstand, m_dRandabstand);
    DDV_MinMaxDouble(pDX, m_dRandabstand, 0.0, kAbstandMaxMm);
    DDX_Check(pDX, ulk::kRandabstandAn, m_nRandabstandAn);
    DDX_Text(pDX, ulk::kLaengeVon, m_dLaengeVon);
    DDV_MinMaxDouble(pDX, m_dLaengeVon, kLaengeMinMm, kLaengeMaxMm);
    DDX_Text(pDX, ulk::kLaengeBis, m_dLaengeBis);
    DDV_MinMaxDouble(pDX, m_dLaengeBis, kLaengeMinMm, kLaengeMaxMm);
    DDX_Check(pDX, ulk::kLaengeAn, m_nLaengeAn);
    DDX_Check(pDX, ulk::kAktiv, m_nAktiv);
    // Radio members are indexes within their group, so the button order in the dialog has to match
    // the values used in Lesen and Schreiben. For the group starting at kHolKontur these are the
    // values of the enum Beiholstiche, 0 to 2.
    DDX_Radio(pDX, ulk::kBeiKontur, m_nLage);
    DDX_Check(pDX, ulk::kLageAn, m_nLageAn);
    DDX_Radio(pDX, ulk::kAmStueck, m_nStueck);
    DDX_Check(pDX, ulk::kStueckAn, m_nStueckAn);
    DDX_CBIndex(pDX, ulk::kReihenfolge, m_nReihenfolge);
    DDX_Check(pDX, ulk::kReihenfolgeAn, m_nReihenfolgeAn);
    DDX_Text(pDX, ulk::kAnzahl, m_nAnzahl);
    DDV_MinMaxInt(pDX, m_nAnzahl, kAnzahlMin, kAnzahlMax);
    DDX_Check(pDX, ulk::kAnzahlAn, m_nAnzahlAn);
    DDX_Text(pDX, ulk::kEndlage, m_dEndlage);
    DDV_MinMaxDouble(pDX, m_dEndlage, 0.0, kAbstandMaxMm);
    DDX_Check(pDX, ulk::kEndlageAn, m_nEndlageAn);
    DDX_Text(pDX, ulk::kSwing, m_dSwing);
    DDV_MinMaxDouble(pDX, m_dSwing, 0.0, kSwingMaxMm);
    DDX_Check(pDX, ulk::kSwingAn, m_nSwingAn);
    DDX_Text(pDX, ulk::kSwingRand, m_dSwingRand);
    DDV_MinMaxDouble(pDX, m_dSwingRand, kSwingRandMinMm, kAbstandMaxMm);
    DDX_Check(pDX, ulk::kSwingRandAn, m_nSwingRandAn);
    DDX_Radio(pDX, ulk::kHolKontur, m_nHol);
    DDX_Check(pDX, ulk::kHolAn, m_nHolAn);
    if (!pDX->m_bSaveAndValidate) {
        const bool vollform = Sheet()->IsMehrfach() || Sheet()->IsArt(kParaSegment);
        // Enabling doesn't handle these two unit labels; they depend only on the element kind and
        // the multiple-element state, which clicks on this page don't change.
        Aktiviere(ulk::kEndlageMm, vollform);
        Aktiviere(ulk::kSwingRandMm, vollform);
        Enabling();
    }
}

void CFlParaULKontur::Enabling() {
    const bool s = Sheet()->IsMehrfach();
    const bool k2 = Sheet()->IsArt(kParaSegment);
    const bool aktiv = Gecheckt(ulk::kAktiv);
    if (s) {
        Aktiviere(ulk::kReihenfolgeAn, aktiv);
        if (!aktiv) {
            // An order can't apply without the underlay, so the box is cleared as well as
            // disabled; otherwise a hidden choice would still be saved. This has to happen before
            // gilt reads the box further down.
            CheckDlgButton(ulk::kReihenfolgeAn, BST_UNCHECKED);
        }
    }
    auto gilt = [&](int check) { return !s || Gecheckt(check); };
    const bool mitte = Gecheckt(ulk::kAufMitte);
    const bool optimiert = Gecheckt(ulk::kOptimiert);
    const bool on = s || aktiv;
    const bool voll = k2 || s;
    // Edge distance and stitch lengths don't depend on kAktiv and stay editable with the underlay
    // off.
    Aktiviere(ulk::kRandabstand, gilt(ulk::kRandabstandAn));
    Aktiviere(ulk::kLaengeVon, gilt(ulk::kLaengeAn));
    Aktiviere(ulk::kLaengeBis, gilt(ulk::kLaengeAn));
    Aktiviere(ulk::kEndlageLabel, on && voll);
    Aktiviere(ulk::kEndlage, on && voll && gilt(ulk::kEndlageAn));
    Aktiviere(ulk::kAnzahlLabel, on && voll);
    Aktiviere(ulk::kAnzahl, on && voll && gilt(ulk::kAnzahlAn));
    // A single kParaSegment needs the centre line for the swing; other single kinds need only the
    // active underlay, and several elements need neither.
    const bool swing = on && !(!s && k2 && !mitte);
    Aktiviere(ulk::kSwingLabel, swing);
    Aktiviere(ulk::kSwing, swing && gilt(ulk::kSwingAn));
    // Stricter than the swing itself: every single element needs the centre line here, not just a
    // kParaSegment.
    const bool swingRand = on && !(!s && !mitte);
    Aktiviere(ulk::kSwingRandLabel, swingRand);
    Aktiviere(ulk::kSwingRand, swingRand && gilt(ulk::kSwingRandAn));
    const bool lage = gilt(ulk::kLageAn) && on && voll;
    Aktiviere(ulk::kBeiKontur, lage);
    Aktiviere(ulk::kAufMitte, lage);
    const bool stueck = gilt(ulk::kStueckAn) && on && voll && (s || mitte);
    Aktiviere(ulk::kAmStueck, stueck);
    Aktiviere(ulk::kOptimiert, stueck);
    // On a single kParaSegment, the optimized count on the centre line rules out a choice of
    // order. While the underlay is active it also bars travel stitches on the centre line.
    const bool gesperrt = !s && k2 && mitte && optimiert;
    Aktiviere(ulk::kReihenfolgeLabel, on && !gesperrt);
    Aktiviere(ulk::kReihenfolge, on && !gesperrt && gilt(ulk::kReihenfolgeAn));
    const bool hol = gilt(ulk::kHolAn);
    Aktiviere(ulk::kHolKontur, hol);
    Aktiviere(ulk::kHolMitte, hol && voll && !(gesperrt && aktiv));
    Aktiviere(ulk::kHolKeine, hol && !s && Sheet()->IsArt(kParaFlaeche));
}

BOOL CFlParaULKontur::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Buttons have already taken their new state when this notification arrives, so Enabling reads
    // current values. Choosing another order in the list affects no other control and needs no
    // update.
    if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
        Enabling();
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}
