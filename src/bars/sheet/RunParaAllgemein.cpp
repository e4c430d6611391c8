/*
 * Carries the running-line parameters between a parameter set, the page's members and its
 * controls. Lesen and Schreiben move values between set and members, DoDataExchange between
 * members and controls, and the swing and shift table has its own fill and read steps. With
 * several objects, check boxes say which values apply, and Enabling greys out the fields whose box
 * is not checked. Choosing a stitch type sends a temporary set through the sheet, which brings the
 * members up to date before the controls are redrawn from them.
 */
#include "bars/sheet/RunParaAllgemein.h"

#include <algorithm>

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/MakroWahl.h"
#include "bars/sheet/ParaUmrechnung.h"
#include "controls/GezeichneteBilder.h"
#include "parameters/StichartBibliothek.h"
#include "platform/core/StringList.h"
#include "platform/ui/controls/ComboBox.h"

namespace {

constexpr UINT kHilfeEinzeln = 853;
constexpr UINT kHilfeMehrfach = 2105;
// The running stitch types are library kind 0.
constexpr int kBibliothekLinie = 0;
// The limits from here on are enforced by DoDataExchange, in the units the page shows.
constexpr int kVerkuerzungMin = 10;
constexpr int kVerkuerzungMax = 100;
constexpr double kUeberstechenMaxMm = 1.0;
// Used with both signs, so the cross stitch width runs from -99.9 to 99.9 mm.
constexpr double kBreiteMaxMm = 99.9;
constexpr int kWinkelMax = 180;
constexpr double kBohnenMaxMm = 9.9;
constexpr int kRepeatMin = 1;
constexpr int kRepeatMax = 9;

// Controls that OnInitDialog shows for several objects. For a single object each value applies
// anyway, so there is nothing to tick.
constexpr int kChecks[] = {rn::kGruppeAn, rn::kLaengeAn, rn::kVerkuerzungAn, rn::kUeberstechenAn,
                           rn::kBreiteAn, rn::kWinkelAn, rn::kSticheAn,      rn::kLinienAn,
                           rn::kTabelleAn, rn::kProzentual, rn::kProzent,    rn::kProzentLabel};



}  // namespace

CRunParaAllgemein::CRunParaAllgemein(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_RUNPARA_ALLGEMEIN, pSheet) {}

UINT CRunParaAllgemein::HelpKontext(int art) const {
    return art == kParaMehrfach ? kHilfeMehrfach : kHilfeEinzeln;
}

// Fills the members alone. The controls show the new values after the next UpdateData(FALSE), and
// the table after TabelleFuellen.
void CRunParaAllgemein::Lesen(const CParaSatz& s) {
    const bool mehrfach = Sheet()->IsMehrfach();
    m_strGruppe = s.m_RunGruppe.Get();
    m_strName = s.m_RunName.Get();
    // Lengths are stored in tenths of a millimetre, so a stored 25 is shown as 2.5.
    m_dLaenge = parasheet::AusEinheit(s.m_RunLaenge.Get(), 1);
    m_nLaengeAn = FlagWert(s, CParaSatz::UebRunLaenge);
    m_nProzentual = FlagWert(s, CParaSatz::UebRunLaengeRelativ);
    m_nProzent = s.m_RunLaengeProzent.Get();
    m_nVerkuerzung = s.m_RunVerkuerzung.Get();
    m_nVerkuerzungAn = FlagWert(s, CParaSatz::UebRunVerkuerzung);
    m_dUeberstechen = parasheet::AusEinheit(s.m_UeberstechFaktor.Get(), 1);
    m_nUeberstechenAn = FlagWert(s, CParaSatz::UebUeberstechFaktor);
    m_dBreite = parasheet::AusEinheit(s.m_QuerstichBreite.Get(), 1);
    m_nBreiteAn = FlagWert(s, CParaSatz::UebQuerstichBreite);
    m_nWinkel = s.m_QuerstichWinkel.Get();
    m_nWinkelAn = FlagWert(s, CParaSatz::UebQuerstichWinkel);
    const bool makro = s.GetRunningMakro(m_strMakro, m_nMakroBreite, m_nMakroHoehe, m_nMakroAbstand, m_nMakroFlags);
    // With several objects the take-over flag comes first: while it is not set the box is
    // indeterminate, whatever macro the set holds. Otherwise the result of GetRunningMakro decides
    // between on and off.
    m_nMakro = mehrfach && !s.m_Uebernahme[CParaSatz::UebRunningMakro] ? int(BST_INDETERMINATE) : (makro ? 1 : 0);
    const bool bohne = s.m_Bohnenstich.Get();
    m_nBohnenstich = mehrfach && !bohne ? int(BST_INDETERMINATE) : (bohne ? 1 : 0);
    m_dBohnenBreite = parasheet::AusEinheit(s.m_BohnenstichBreite.Get(), 1);
    m_nStiche = s.m_StichRepeat.Get();
    m_nSticheAn = FlagWert(s, CParaSatz::UebStichRepeat);
    m_nLinien = s.m_LinienRepeat.Get();
    m_nLinienAn = FlagWert(s, CParaSatz::UebLinienRepeat);
    m_nTabelleAn = FlagWert(s, CParaSatz::UebSwingShift);
    s.GetSwingShift(m_Swing.data(), m_Shift.data());
}

// The counterpart of Lesen. It works from the members, so a caller needing what is typed on the
// page must run UpdateData(TRUE) first, as Speichern does.
void CRunParaAllgemein::Schreiben(CParaSatz& s) const {
    const bool mehrfach = Sheet()->IsMehrfach();
    s.m_RunGruppe = m_strGruppe;
    s.m_RunName = m_strName;
    s.m_RunLaenge = uint16_t(parasheet::InEinheit(m_dLaenge, 1));
    SetzeFlag(s, CParaSatz::UebRunLaenge, m_nLaengeAn);
    // For a single object the percentage counts as chosen.
    SetzeFlag(s, CParaSatz::UebRunLaengeRelativ, mehrfach ? m_nProzentual : 1);
    s.m_RunLaengeProzent = int16_t(m_nProzent);
    s.m_RunVerkuerzung = int16_t(m_nVerkuerzung);
    SetzeFlag(s, CParaSatz::UebRunVerkuerzung, m_nVerkuerzungAn);
    s.m_UeberstechFaktor = uint16_t(parasheet::InEinheit(m_dUeberstechen, 1));
    SetzeFlag(s, CParaSatz::UebUeberstechFaktor, m_nUeberstechenAn);
    s.m_QuerstichBreite = int16_t(parasheet::InEinheit(m_dBreite, 1));
    SetzeFlag(s, CParaSatz::UebQuerstichBreite, m_nBreiteAn);
    s.m_QuerstichWinkel = uint16_t(m_nWinkel);
    SetzeFlag(s, CParaSatz::UebQuerstichWinkel, m_nWinkelAn);
    // On and off both count as a decision to be taken over. Only the indeterminate state clears
    // the flag, and then neither branch below touches the macro.
    s.m_Uebernahme[CParaSatz::UebRunningMakro] = m_nMakro != int(BST_INDETERMINATE);
    if (m_nMakro == 1) {
        s.SetRunningMakro(m_strMakro, m_nMakroBreite, m_nMakroHoehe, m_nMakroAbstand, m_nMakroFlags);
        s.SetRunMakroAktiv(TRUE);
    } else if (m_nMakro == 0 && !s.m_RunningMakro.Get().IsEmpty()) {
        // Without a name there is no macro to switch off.
        s.SetRunMakroAktiv(FALSE);
    }
    // Indeterminate leaves the set's value: the flags say it does not apply.
    const bool bohneDefiniert = m_nBohnenstich != int(BST_INDETERMINATE);
    if (bohneDefiniert) {
        s.m_Bohnenstich = m_nBohnenstich == 1;
    }
    // The bean stitch has no separate check box for its width, so both flags follow the one
    // three-state box.
    s.m_Uebernahme[CParaSatz::UebBohnenstich] = bohneDefiniert;
    s.m_Uebernahme[CParaSatz::UebBohnenstichBreite] = bohneDefiniert;
    s.m_BohnenstichBreite = uint16_t(parasheet::InEinheit(m_dBohnenBreite, 1));
    s.SetStichRepeat(uint16_t(m_nStiche));
    SetzeFlag(s, CParaSatz::UebStichRepeat, m_nSticheAn);
    s.m_LinienRepeat = uint16_t(m_nLinien);
    SetzeFlag(s, CParaSatz::UebLinienRepeat, m_nLinienAn);
    SetzeFlag(s, CParaSatz::UebSwingShift, m_nTabelleAn);
    s.SetSwingShift(m_Swing.data(), m_Shift.data());
}

BOOL CRunParaAllgemein::OnInitDialog() {
    CFlParaSeite::OnInitDialog();
    const bool mehrfach = Sheet()->IsMehrfach();
    for (const int id : kChecks) {
        Zeige(id, mehrfach);
    }
    // The boxes get their third state before their values are set, because a plain two-state box
    // cannot display indeterminate.
    SetzeDreiZustaende(rn::kMakro, mehrfach);
    SetzeDreiZustaende(rn::kBohnenstich, mehrfach);
    CheckDlgButton(rn::kMakro, UINT(m_nMakro));
    CheckDlgButton(rn::kBohnenstich, UINT(m_nBohnenstich));
    static const int kKnopf[] = {rn::kMakroKnopf};
    static const UINT kBild[] = {IDB_RUNPARA_MAKRO};
    ZeigeBilder(this, kKnopf, kBild, &m_MakroBild, 1, BM_SETIMAGE);
    TabelleEinrichten();
    // Comes last, since Enabling asks the controls and not the members whether the macro and bean
    // stitch boxes are checked.
    Enabling();
    return TRUE;
}

// Each range check directly follows the exchange of its own field, so that a rejected value is
// reported for that field. Keep the pairs together when adding one.
void CRunParaAllgemein::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    // Filling "&Linien" announces a change too; the table is rebuilt from
    // the members afterwards, not read back over them.
    m_bFuellen = !pDX->m_bSaveAndValidate;
    if (pDX->m_bSaveAndValidate) {
        // A name the library does not list stays as the set had it.
        if (Combo(rn::kGruppe).GetCurSel() >= 0) {
            m_strGruppe = Combo(rn::kGruppe).AuswahlName();
        }
        if (Combo(rn::kName).GetCurSel() >= 0) {
            m_strName = Combo(rn::kName).AuswahlName();
        }
    }
    DDX_Check(pDX, rn::kGruppeAn, m_nGruppeAn);
    DDX_Text(pDX, rn::kLaenge, m_dLaenge);
    DDX_Check(pDX, rn::kLaengeAn, m_nLaengeAn);
    DDX_Check(pDX, rn::kProzentual, m_nProzentual);
    DDX_Text(pDX, rn::kProzent, m_nProzent);
    DDX_Text(pDX, rn::kVerkuerzung, m_nVerkuerzung);
    DDV_MinMaxInt(pDX, m_nVerkuerzung, kVerkuerzungMin, kVerkuerzungMax);
    DDX_Check(pDX, rn::kVerkuerzungAn, m_nVerkuerzungAn);
    DDX_Text(pDX, rn::kUeberstechen, m_dUeberstechen);
    DDV_MinMaxDouble(pDX, m_dUeberstechen, 0.0, kUeberstechenMaxMm);
    DDX_Check(pDX, rn::kUeberstechenAn, m_nUeberstechenAn);
    DDX_Text(pDX, rn::kBreite, m_dBreite);
    DDV_MinMaxDouble(pDX, m_dBreite, -kBreiteMaxMm, kBreiteMaxMm);
    DDX_Check(pDX, rn::kBreiteAn, m_nBreiteAn);
    DDX_Text(pDX, rn::kWinkel, m_nWinkel);
    DDV_MinMaxInt(pDX, m_nWinkel, 0, kWinkelMax);
    DDX_Check(pDX, rn::kWinkelAn, m_nWinkelAn);
    DDX_Check(pDX, rn::kMakro, m_nMakro);
    DDX_Check(pDX, rn::kBohnenstich, m_nBohnenstich);
    DDX_Text(pDX, rn::kBohnenBreite, m_dBohnenBreite);
    DDV_MinMaxDouble(pDX, m_dBohnenBreite, 0.0, kBohnenMaxMm);
    DDX_Text(pDX, rn::kStiche, m_nStiche);
    DDV_MinMaxInt(pDX, m_nStiche, kRepeatMin, kRepeatMax);
    DDX_Check(pDX, rn::kSticheAn, m_nSticheAn);
    DDX_Text(pDX, rn::kLinien, m_nLinien);
    DDV_MinMaxInt(pDX, m_nLinien, kRepeatMin, kRepeatMax);
    DDX_Check(pDX, rn::kLinienAn, m_nLinienAn);
    DDX_Check(pDX, rn::kTabelleAn, m_nTabelleAn);
    if (pDX->m_bSaveAndValidate) {
        // Reads the cells into the swing and shift arrays, which no DDX call covers.
        TabelleLesen();
    } else {
        FuelleGruppen();
    }
    // Changes to the line count typed by the user rebuild the table again from here on.
    m_bFuellen = false;
}

// Refills both lists from the members. The names depend on m_strGruppe, so a caller changing the
// group must store it there first.
void CRunParaAllgemein::FuelleGruppen() {
    CStringList gruppen;
    LoadStichartGruppen(gruppen, false, true, nullptr);
    Combo(rn::kGruppe).FuelleUndWaehle(gruppen, m_strGruppe);
    CStringList namen;
    LoadStichartListe(namen, m_strGruppe, kBibliothekLinie, nullptr, nullptr);
    Combo(rn::kName).FuelleUndWaehle(namen, m_strName);
}

void CRunParaAllgemein::Enabling() {
    const bool s = Sheet()->IsMehrfach();
    // For a single object each field applies. For several it applies only while its check box is
    // ticked.
    auto gilt = [&](int check) { return !s || Gecheckt(check); };
    Aktiviere(rn::kGruppe, gilt(rn::kGruppeAn));
    Aktiviere(rn::kName, gilt(rn::kGruppeAn));
    Aktiviere(rn::kLaenge, gilt(rn::kLaengeAn));
    Aktiviere(rn::kProzentual, gilt(rn::kLaengeAn));
    // The percentage needs two ticks with several objects: the length must apply and must be given
    // as a percentage. With the length unticked it stays disabled even if the percentage box is
    // ticked.
    Aktiviere(rn::kProzent, gilt(rn::kLaengeAn) && gilt(rn::kProzentual));
    Aktiviere(rn::kVerkuerzung, gilt(rn::kVerkuerzungAn));
    Aktiviere(rn::kUeberstechen, gilt(rn::kUeberstechenAn));
    Aktiviere(rn::kBreite, gilt(rn::kBreiteAn));
    Aktiviere(rn::kWinkel, gilt(rn::kWinkelAn));
    Aktiviere(rn::kStiche, gilt(rn::kSticheAn));
    Aktiviere(rn::kLinien, gilt(rn::kLinienAn));
    Aktiviere(rn::kTabelle, gilt(rn::kTabelleAn));
    // Compared with BST_CHECKED because the box can also be indeterminate, which has to leave the
    // button disabled.
    Aktiviere(rn::kMakroKnopf, IsDlgButtonChecked(rn::kMakro) == BST_CHECKED);
    Aktiviere(rn::kBohnenBreite, IsDlgButtonChecked(rn::kBohnenstich) == BST_CHECKED);
}

// Loads the chosen stitch type into the page. The group comes from m_strGruppe and not from its
// list, so that member must be current. Without a selected name nothing changes.
void CRunParaAllgemein::StichartGewaehlt() {
    auto name = Combo(rn::kName);
    if (name->GetCurSel() < 0) {
        return;
    }
    CParaSatz satz;
    satz.SetRunGruppe(m_strGruppe);
    satz.SetRunName(name.AuswahlName());
    // The temporary set holds little more than group and name. This call precedes handing it to
    // the sheet, which is told to treat only the running-line part.
    satz.SetRunUebernahme(TRUE);
    Sheet()->ParaSatzToSeiten(&satz, CFlaechenParaDlg::kNurStepplinie);
    UpdateData(FALSE);
    CheckDlgButton(rn::kMakro, UINT(m_nMakro));
    CheckDlgButton(rn::kBohnenstich, UINT(m_nBohnenstich));
    // UpdateData(FALSE) has just filled the line count with m_bFuellen set, so LinienGeaendert
    // ignored the change. The row count therefore has to be set by hand before the table is
    // rebuilt; 7 lines would give 5 rows.
    m_nZeilen = std::clamp(m_nLinien, 1, kMaxZeilen);
    TabelleFuellen();
    Enabling();
}

// Edits a copy, so cancelling leaves the members alone. After OK the choice lives in the members
// until Schreiben puts it into a set.
void CRunParaAllgemein::MakroWaehlen() {
    if (IsDlgButtonChecked(rn::kMakro) != BST_CHECKED) {
        return;
    }
    // The values are matched by position: name, width, height, spacing, flags, as RunMakro
    // declares them.
    RunMakro makro{m_strMakro, m_nMakroBreite, m_nMakroHoehe, m_nMakroAbstand, m_nMakroFlags};
    if (!WaehleRunMakro(this, makro)) {
        return;
    }
    m_strMakro = makro.name;
    m_nMakroBreite = makro.breite;
    m_nMakroHoehe = makro.hoehe;
    m_nMakroAbstand = makro.abstand;
    m_nMakroFlags = makro.flags;
}

// Saves the page values as a named stitch type. Input that fails validation stops it before
// anything is saved.
void CRunParaAllgemein::Speichern() {
    if (!UpdateData(TRUE)) {
        return;
    }
    CParaSatz satz;
    Sheet()->SeitenToParaSatz(&satz);
    satz.SaveStichart(kBibliothekLinie);
    // Group and name are taken back from the set after saving, and the lists are loaded again so
    // that they include the stored type.
    m_strGruppe = satz.m_RunGruppe.Get();
    m_strName = satz.m_RunName.Get();
    FuelleGruppen();
}

BOOL CRunParaAllgemein::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    if (code == CBN_SELENDOK && id == rn::kName) {
        StichartGewaehlt();
    } else if (code == CBN_SELENDOK && id == rn::kGruppe) {
        // The order matters: the new group goes into the member, the name list is rebuilt from it,
        // and only then is the type loaded that this list has selected.
        m_strGruppe = Combo(rn::kGruppe).AuswahlName();
        FuelleGruppen();
        StichartGewaehlt();
    } else if (code == BN_CLICKED && id == rn::kSpeichern) {
        Speichern();
    } else if (code == BN_CLICKED && id == rn::kMakroKnopf) {
        MakroWaehlen();
    } else if (code == EN_CHANGE && id == rn::kLinien) {
        LinienGeaendert();
    } else if (code == BN_CLICKED) {
        // Catches the clicks not handled above, which include the check boxes, so the fields
        // follow each tick. A new button with its own action needs its branch before this one.
        Enabling();
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}
