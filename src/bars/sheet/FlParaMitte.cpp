/*
 * Edits stitch width and stitch angle, the width either in millimetres or, for several objects, as
 * a percentage. Lesen decides whether the page is active at all; if it is not, Enabling locks the
 * fields and DoDataExchange leaves out the range checks. For several objects the ticks decide
 * which values are checked and editable.
 */
#include "bars/sheet/FlParaMitte.h"

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/ParaUmrechnung.h"

namespace {

constexpr double kBreiteMinMm = 0.5;
constexpr double kBreiteMaxMm = 99.9;
constexpr double kProzentMin = 5.0;
constexpr double kProzentMax = 999.0;
constexpr int kWinkelMin = 45;
constexpr int kWinkelMax = 135;
constexpr uint32_t kUnten16 = 0xFFFF;

}  // namespace

CFlParaMitte::CFlParaMitte(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_MITTE, pSheet) {}

UINT CFlParaMitte::HelpKontext(int art) const {
    switch (art) {
    case kParaRandsatin: return 2109;
    case kParaMehrfach: return 2103;
    default: return 851;
    }
}

void CFlParaMitte::Lesen(const CParaSatz& s) {
    // The page is active for satin elements and for several objects; every other kind only
    // displays its values.
    m_bInaktiv = Sheet()->IsArt(kParaRandsatin) || Sheet()->IsMehrfach() ? 0 : 1;
    // Width and angle are unsigned 16-bit values, as Schreiben stores them. The mask undoes a sign
    // extension: -25536 is read as 40000.
    m_dBreite = parasheet::AusEinheit(long(uint32_t(s.m_Breite.Get()) & kUnten16), 1);
    m_nWinkel = int(uint32_t(s.m_StichlageWinkel.Get()) & kUnten16);
    m_dProzent = s.m_BreiteProzent.Get();
    m_nBreiteAn = FlagWert(s, CParaSatz::UebBreite);
    m_nWinkelAn = FlagWert(s, CParaSatz::UebStichlageWinkel);
    m_nProzentual = FlagWert(s, CParaSatz::UebBreiteRelativ);
}

void CFlParaMitte::Schreiben(CParaSatz& s) const {
    s.SetBreite(uint16_t(parasheet::InEinheit(m_dBreite, 1)));
    s.SetStichlageWinkel(uint16_t(m_nWinkel));
    // Fractions are cut off, not rounded: 120.7 is stored as 120.
    s.m_BreiteProzent = int16_t(m_dProzent);
    SetzeFlag(s, CParaSatz::UebBreite, m_nBreiteAn);
    SetzeFlag(s, CParaSatz::UebStichlageWinkel, m_nWinkelAn);
    SetzeFlag(s, CParaSatz::UebBreiteRelativ, m_nProzentual);
}

BOOL CFlParaMitte::OnInitDialog() {
    CFlParaSeite::OnInitDialog();
    const bool mehrfach = Sheet()->IsMehrfach();
    for (const int id : {mi::kBreiteAn, mi::kWinkelAn, mi::kProzentual, mi::kProzent, mi::kProzentLabel}) {
        Zeige(id, mehrfach);
    }
    Enabling();
    return TRUE;
}

void CFlParaMitte::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    const bool s = Sheet()->IsMehrfach();
    // The boxes are transferred before the numbers, because the conditions below need the current
    // ticks when the input is stored.
    DDX_Check(pDX, mi::kBreiteAn, m_nBreiteAn);
    DDX_Check(pDX, mi::kWinkelAn, m_nWinkelAn);
    DDX_Check(pDX, mi::kProzentual, m_nProzentual);
    DDX_Text(pDX, mi::kBreite, m_dBreite);
    // With several objects the width in millimetres is checked only if it is ticked and not
    // replaced by the percentage, so a value that does not apply cannot block the dialog.
    if (m_bInaktiv == 0 && (!s || (m_nBreiteAn != 0 && m_nProzentual == 0))) {
        DDV_MinMaxDouble(pDX, m_dBreite, kBreiteMinMm, kBreiteMaxMm);
    }
    DDX_Text(pDX, mi::kProzent, m_dProzent);
    if (m_bInaktiv == 0 && (!s || (m_nBreiteAn != 0 && m_nProzentual != 0))) {
        DDV_MinMaxDouble(pDX, m_dProzent, kProzentMin, kProzentMax);
    }
    DDX_Text(pDX, mi::kWinkel, m_nWinkel);
    if (m_bInaktiv == 0 && (!s || m_nWinkelAn != 0)) {
        DDV_MinMaxInt(pDX, m_nWinkel, kWinkelMin, kWinkelMax);
    }
    if (!pDX->m_bSaveAndValidate) {
        Enabling();
    }
}

// Reads the ticks from the controls and not from the members, so it is right immediately after a
// click, before any data exchange. Width and percentage exclude each other: with both boxes ticked
// the percentage field is open and the millimetre field locked.
void CFlParaMitte::Enabling() {
    const bool s = Sheet()->IsMehrfach();
    bool breite = !s || Gecheckt(mi::kBreiteAn);
    bool winkel = !s || Gecheckt(mi::kWinkelAn);
    bool prozent = s && Gecheckt(mi::kProzentual);
    if (m_bInaktiv != 0) {
        breite = winkel = prozent = false;
    }
    Aktiviere(mi::kBreite, breite && !prozent);
    Aktiviere(mi::kWinkel, winkel);
    Aktiviere(mi::kProzentual, breite);
    Aktiviere(mi::kProzent, breite && prozent);
    Aktiviere(mi::kProzentLabel, breite && prozent);
}

BOOL CFlParaMitte::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Any click refreshes the fields; Enabling only reads ticks, so calling it for an unrelated
    // button changes nothing.
    if (HIWORD(DWORD(wParam)) == BN_CLICKED) {
        Enabling();
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}
