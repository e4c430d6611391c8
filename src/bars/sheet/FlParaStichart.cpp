/*
 * Moves the stitch type settings between a parameter set, the page's members and its controls.
 * Lesen fills the members from a set, DoDataExchange carries them to and from the controls, and
 * Schreiben puts them into a set. The layout and enabling functions read the live controls
 * instead, since the members follow most controls only when UpdateData(TRUE) runs. Picking or
 * saving a stitch type goes through the sheet with a temporary set, after which this page
 * refreshes its own controls.
 */
#include "bars/sheet/FlParaStichart.h"

#include <cstdlib>

#include "bars/sheet/FlaechenParaDlg.h"
#include "bars/sheet/FlaechenParaIds.h"
#include "bars/sheet/MakroWahl.h"
#include "bars/sheet/ParaUmrechnung.h"
#include "controls/GezeichneteBilder.h"
#include "dialogs/randart/RandartErweitertDlg.h"
#include "parameters/StichartBibliothek.h"
#include "platform/core/Profile.h"
#include "platform/core/StringList.h"
#include "platform/ui/controls/ComboBox.h"
#include "templates/stencil/StencilAuswahlDlg.h"

namespace {

constexpr const char* kSektionRand = "RandFolgen";
constexpr const char* kKeyRandReihe = "RandReiheStd";
// The stitch-type library kind the group and name combos list.
constexpr int kBibliothekFlaeche = 1;
// Ranges checked on OK, in the shown unit.
constexpr double kLaengeMinMm = 0.1;
constexpr double kLaengeMaxMm = 25.5;
constexpr double kByteMaxMm = 25.5;    // a byte of 0.1 mm
constexpr int kProzent16Max = 32767;   // a percentage in 16 bits
// 3276.8 mm is 32768 tenths, a size that a signed 16-bit field can hold only as a negative number;
// percentages stop one lower, at 32767. The signed byte pairs 127 with 128 tenths in the same way.
constexpr double kLaenge16MaxMm = 3276.8;
constexpr int kProzent8Max = 127;      // a percentage in a signed byte
constexpr double kLaenge8MaxMm = 12.8;
// Schreiben stores mirroring as the sign of the rhythm, so the rhythm must not be 0: a mirrored 0
// could not be told from a plain one.
constexpr int kRhythmusMin = 1;
constexpr int kRhythmusMax = 8;
constexpr int kWinkelMin = 1;
constexpr int kWinkelMax = 179;
constexpr uint8_t kByteMaske = 0xFF;
constexpr int kByteBits = 8;
// Owner-drawn kind combos: the height of one item and its picture.
constexpr int kArtItemHoehe = 19;

const int kRandArten[] = {0, 1, 2, 3, 4, 5, 6};
// The division kinds are listed out of number order, with 5 between 1 and 2. TeilungsZelle gives
// the picture cells in the same order.
const int kTeilungen[] = {0, 1, 5, 2, 3, 4};

// The item's text holds the kind number, so the value does not depend on the position, which moves
// by one when the mixed entry stands first. In the division combo of a single object, for example,
// index 2 has the text "5" and gives 5. Without a selection the result is -1, which matches no
// kind.
int ComboWert(const ComboZugriff& combo) {
    const int index = combo.GetCurSel();
    if (index < 0) {
        return -1;
    }
    CString text;
    combo.GetLBText(index, text);
    return std::atoi(text);
}



// A percent-or-length text checked within what its field holds.
void PruefeProzentOderLaenge(CDataExchange* pDX, int id, const CString& text, int prozentMax,
                             double laengeMaxMm) {
    // The DDV calls report on the control prepared last. The texts have already been exchanged by
    // now, so without this call a failed check would put the focus on some other field.
    pDX->PrepareEditCtrl(id);
    // The percent sign decides which limit applies: "80%" is checked as the number 80 against
    // prozentMax, "2.5" as 2.5 mm against laengeMaxMm.
    if (text.Find('%') >= 0) {
        DDV_MinMaxInt(pDX, int(parasheet::ProzentOderLaengeWert(text)), 0, prozentMax);
    } else {
        DDV_MinMaxDouble(pDX, parasheet::TextZahl(text), 0.0, laengeMaxMm);
    }
}

}  // namespace

CFlParaStichart::CFlParaStichart(CFlaechenParaDlg* pSheet) : CFlParaSeite(IDD_FLPARA_STICHART, pSheet) {}

UINT CFlParaStichart::HelpKontext(int art) const {
    switch (art) {
    case kParaRandsatin: return 2108;
    case kParaFlaeche: return 2119;
    case kParaSegment: return 2113;
    case kParaStepplinie: return 852;
    default: return 2104;
    }
}

// ---- the set ---------------------------------------------------------------

void CFlParaStichart::Lesen(const CParaSatz& s) {
    const bool mehrfach = Sheet()->IsMehrfach();
    m_strGruppe = s.m_StichGruppe.Get();
    m_strName = s.m_StichName.Get();
    m_dStichdichte = parasheet::AusEinheit(s.m_Stichdichte.Get(), 2);
    m_nDichteAn = FlagWert(s, CParaSatz::UebStichdichte);
    m_nProzentual = FlagWert(s, CParaSatz::UebStichdichteRelativ);
    m_nDichteProzent = s.m_StichdichteProzent.Get();
    // With several objects, a clear flag selects the mixed entry in place of the kind in the set.
    // Its number 11 lies outside the real edge kinds 0 to 6, so Schreiben can recognise it.
    m_nRandArt = mehrfach && !s.m_Uebernahme[CParaSatz::UebRand] ? kRandArtGemischt : s.m_RandArt.Get();
    m_strSeite1 = parasheet::ProzentOderLaengeText(s.m_Rand0Irreg.Get());
    m_strSeite2 = parasheet::ProzentOderLaengeText(s.m_Rand1Irreg.Get());
    m_strRandStichLaenge.Format("%.1f", parasheet::AusEinheit(s.m_RandStichLaenge.Get(), 1));
    // Schreiben writes an empty series for an irregular edge, so emptiness decides the radio
    // button here. The member then takes the last series from the profile, or keeps its own value
    // if there is none, and a switch to regular starts from that.
    if (s.m_RandFransenReihe.Get().IsEmpty()) {
        m_nRegelmaessig = 0;
        m_strFransenReihe = GetProfileString(kSektionRand, kKeyRandReihe, m_strFransenReihe).c_str();
    } else {
        m_nRegelmaessig = 1;
        m_strFransenReihe = s.m_RandFransenReihe.Get();
    }
    m_nTeilung = mehrfach && !s.m_Uebernahme[CParaSatz::UebTeilung] ? kTeilungGemischt : s.m_Teilung.Get();
    // Two bytes share this field: the low one holds the division point, the high one the minimum
    // length in 0.1 mm. The value 3890, which is 0x0F32, gives 50 percent and 1.5 mm. The int8_t
    // cast on the low byte brings back a negative value, which the mask alone would turn into 128
    // to 255.
    const int16_t teilungWert = s.m_TeilungWert.Get();
    m_strTeilenBei = parasheet::ProzentOderLaengeText(int8_t(teilungWert & kByteMaske));
    m_dMindestLaenge = parasheet::AusEinheit(int8_t((teilungWert >> kByteBits) & kByteMaske), 1);
    m_dMinLaenge = parasheet::AusEinheit(s.m_MinLaenge.Get(), 1);
    m_dMaxLaenge = parasheet::AusEinheit(s.m_MaxLaenge.Get(), 1);
    m_dStichlaenge = parasheet::AusEinheit(s.m_Stichlaenge.Get(), 1);
    // The sign carries the mirroring: -3 is rhythm 3, mirrored.
    m_nRhythmus = std::abs(s.m_Rhythmus.Get());
    m_nGespiegelt = s.m_Rhythmus.Get() < 0 ? 1 : 0;
    m_nWinkel = s.m_AbstechWinkel.Get();

    // GetSchablone fills the stencil members through its arguments, and its result becomes the
    // check mark. With several objects and a clear flag the button is indeterminate instead. The
    // macro below works the same way.
    const bool stencil = s.GetSchablone(m_strSchablone, m_nSchabloneBreite, m_nSchabloneVerschub,
                                        m_nSchabloneFlags);
    m_nStencil = mehrfach && !s.m_Uebernahme[CParaSatz::UebSchablone] ? BST_INDETERMINATE : (stencil ? 1 : 0);
    const bool makro = s.GetMakro(m_strMakro, m_nMakroBreite, m_nMakroHoehe, m_nMakroAbstandBreite,
                                  m_nMakroAbstand, m_nMakroVerschub, m_nMakroFlags);
    m_nMakro = mehrfach && !s.m_Uebernahme[CParaSatz::UebMakro] ? BST_INDETERMINATE : (makro ? 1 : 0);
}

// Works on the members alone, so the controls must have been exchanged with UpdateData(TRUE)
// first. Although const, it also writes to the profile.
void CFlParaStichart::Schreiben(CParaSatz& s) const {
    s.m_StichGruppe = m_strGruppe;
    s.m_StichName = m_strName;
    s.m_Stichdichte = int16_t(parasheet::InEinheit(m_dStichdichte, 2));
    SetzeFlag(s, CParaSatz::UebStichdichte, m_nDichteAn);
    SetzeFlag(s, CParaSatz::UebStichdichteRelativ, m_nProzentual);
    s.m_StichdichteProzent = int16_t(m_nDichteProzent);

    const bool randGemischt = m_nRandArt == kRandArtGemischt;
    // A mixed kind only clears the flag. The kind already in the set stays, since 11 is not a
    // value to store.
    s.m_Uebernahme[CParaSatz::UebRand] = !randGemischt;
    if (!randGemischt) {
        s.m_RandArt = int8_t(m_nRandArt);
    }
    s.m_Rand0Irreg = int16_t(parasheet::ProzentOderLaengeWert(m_strSeite1));
    s.m_Rand1Irreg = int16_t(parasheet::ProzentOderLaengeWert(m_strSeite2));
    s.m_RandStichLaenge = uint8_t(parasheet::InEinheit(parasheet::TextZahl(m_strRandStichLaenge), 1));
    // The series goes to the profile even when the edge is irregular and the set gets an empty
    // string. Lesen finds it there again, so a series the user entered is not lost by switching to
    // irregular.
    WriteProfileString(kSektionRand, kKeyRandReihe, m_strFransenReihe);
    s.m_RandFransenReihe = m_nRegelmaessig == 1 ? m_strFransenReihe : CString();

    // The number 6 means mixed only for the division; for the edge it is a real kind. The two
    // constants are therefore not interchangeable.
    const bool teilungGemischt = m_nTeilung == kTeilungGemischt;
    s.m_Uebernahme[CParaSatz::UebTeilung] = !teilungGemischt;
    if (!teilungGemischt) {
        s.m_Teilung = int8_t(m_nTeilung);
    }
    // The masks are needed because a negative division value has all its upper bits set and would
    // overwrite the high byte when the two are joined. With 50 percent and 1.5 mm the result is 50
    // | (15 << 8) = 3890.
    const long teilenBei = parasheet::ProzentOderLaengeWert(m_strTeilenBei) & kByteMaske;
    const long mindest = parasheet::InEinheit(m_dMindestLaenge, 1) & kByteMaske;
    s.m_TeilungWert = int16_t(uint16_t(teilenBei | (mindest << kByteBits)));
    s.m_MinLaenge = uint16_t(parasheet::InEinheit(m_dMinLaenge, 1));
    s.m_MaxLaenge = uint16_t(parasheet::InEinheit(m_dMaxLaenge, 1));
    s.m_Stichlaenge = uint16_t(parasheet::InEinheit(m_dStichlaenge, 1));
    s.m_Rhythmus = int16_t(m_nGespiegelt != 0 ? -m_nRhythmus : m_nRhythmus);
    s.m_AbstechWinkel = uint16_t(m_nWinkel);

    // The indeterminate state matches neither branch below, so the stencil in the set stays as it
    // is and only the flag is cleared. When the stencil is switched on, its flags come from the
    // set with kNichtBenutzt masked out.
    s.m_Uebernahme[CParaSatz::UebSchablone] = m_nStencil != BST_INDETERMINATE;
    if (m_nStencil == 1) {
        s.SetSchabloneAktiv(TRUE);
        s.SetSchablone(m_strSchablone, m_nSchabloneBreite, m_nSchabloneVerschub,
                       uint8_t(s.m_SchabloneFlags.Get() & ~kNichtBenutzt));
    } else if (m_nStencil == 0 && !s.m_SchabloneName.Get().IsEmpty()) {
        // Without a name there is no stencil to switch off; marking it would
        // only make an untouched set differ.
        s.SetSchabloneAktiv(FALSE);
    }
    s.m_Uebernahme[CParaSatz::UebMakro] = m_nMakro != BST_INDETERMINATE;
    if (m_nMakro == 1) {
        s.SetMakroAktiv(TRUE);
        s.SetMakro(m_strMakro, m_nMakroBreite, m_nMakroHoehe, m_nMakroAbstandBreite, m_nMakroAbstand,
                   m_nMakroVerschub, m_nMakroFlags);
    } else if (m_nMakro == 0 && !s.m_MakroName.Get().IsEmpty()) {
        s.SetMakroAktiv(FALSE);
    }
}

// ---- the controls ----------------------------------------------------------

BOOL CFlParaStichart::OnInitDialog() {
    // The base call runs the first exchange, which fills the combos and applies both layouts. The
    // steps below build on those filled controls.
    CFlParaSeite::OnInitDialog();
    const bool mehrfach = Sheet()->IsMehrfach();
    // Only with several objects can the user choose whether spacing and stitch type are adopted.
    // For a single object these controls are hidden, and CheckEnabling does not consult them.
    for (const int id : {st::kGruppeAn, st::kDichteAn, st::kProzentual, st::kDichteProzent, st::kProzentLabel}) {
        Zeige(id, mehrfach);
    }
    SetzeDreiZustaende(st::kStencil, mehrfach);
    SetzeDreiZustaende(st::kMakro, mehrfach);
    // The first exchange came before the style change. The indeterminate state needs a three-state
    // button, so both marks are set again now.
    CheckDlgButton(st::kStencil, UINT(m_nStencil));
    CheckDlgButton(st::kMakro, UINT(m_nMakro));
    Aktiviere(st::kSpeichern, true);
    ZeigeKnopfBilder();
    // Both functions read the check marks from the controls, so they must come after the marks are
    // set.
    MakroStencilEnabling();
    CheckEnabling();
    return TRUE;
}

// Runs in both directions, and its order counts. On loading, the kind combos are filled and the
// radio pair is set before the layouts read them; on saving, the texts are fetched before
// PruefeTextfelder looks at them. The range checks take no account of the chosen kind, so a field
// that the layout has hidden is checked too.
void CFlParaStichart::DoDataExchange(CDataExchange* pDX) {
    CFlParaSeite::DoDataExchange(pDX);
    auto rand = Combo(st::kRandArt);
    auto teilung = Combo(st::kTeilung);
    if (!pDX->m_bSaveAndValidate) {
        for (const int id : {st::kRandArt, st::kTeilung}) {
            // Index -1 addresses the selection field of the combo, index 0 the items of its list.
            SendDlgItemMessage(id, CB_SETITEMHEIGHT, WPARAM(-1), kArtItemHoehe);
            SendDlgItemMessage(id, CB_SETITEMHEIGHT, 0, kArtItemHoehe);
        }
        FuelleArtCombos();
    } else {
        // The kinds are read by hand because the members hold kind numbers, not the list index
        // that DDX_CBIndex would give.
        m_nRandArt = ComboWert(*rand);
        m_nTeilung = ComboWert(*teilung);
        // A name the library does not list stays as the set had it.
        if (Combo(st::kGruppe).GetCurSel() >= 0) {
            m_strGruppe = Combo(st::kGruppe).AuswahlName();
        }
        if (Combo(st::kName).GetCurSel() >= 0) {
            m_strName = Combo(st::kName).AuswahlName();
        }
    }
    DDX_Check(pDX, st::kGruppeAn, m_nGruppeUebernehmen);
    DDX_Text(pDX, st::kDichte, m_dStichdichte);
    DDX_Check(pDX, st::kDichteAn, m_nDichteAn);
    DDX_Check(pDX, st::kProzentual, m_nProzentual);
    DDX_Text(pDX, st::kDichteProzent, m_nDichteProzent);
    DDX_Text(pDX, st::kSeite1, m_strSeite1);
    DDX_Text(pDX, st::kSeite2, m_strSeite2);
    DDX_Text(pDX, st::kRandLaenge, m_strRandStichLaenge);
    DDX_Radio(pDX, st::kZufaellig, m_nRegelmaessig);
    DDX_Text(pDX, st::kTeilenBei, m_strTeilenBei);
    DDX_Text(pDX, st::kMindest, m_dMindestLaenge);
    if (pDX->m_bSaveAndValidate) {
        DDV_MinMaxDouble(pDX, m_dMindestLaenge, 0.0, kByteMaxMm);
    }
    DDX_Text(pDX, st::kLaengeVon, m_dMinLaenge);
    DDV_MinMaxDouble(pDX, m_dMinLaenge, kLaengeMinMm, kLaengeMaxMm);
    DDX_Text(pDX, st::kLaengeBis, m_dMaxLaenge);
    DDV_MinMaxDouble(pDX, m_dMaxLaenge, kLaengeMinMm, kLaengeMaxMm);
    DDX_Text(pDX, st::kLaenge, m_dStichlaenge);
    DDV_MinMaxDouble(pDX, m_dStichlaenge, kLaengeMinMm, kLaengeMaxMm);
    DDX_Text(pDX, st::kRhythmus, m_nRhythmus);
    DDV_MinMaxInt(pDX, m_nRhythmus, kRhythmusMin, kRhythmusMax);
    DDX_Check(pDX, st::kGespiegelt, m_nGespiegelt);
    DDX_Text(pDX, st::kWinkel, m_nWinkel);
    DDV_MinMaxInt(pDX, m_nWinkel, kWinkelMin, kWinkelMax);
    DDX_Check(pDX, st::kStencil, m_nStencil);
    DDX_Check(pDX, st::kMakro, m_nMakro);
    if (pDX->m_bSaveAndValidate) {
        PruefeTextfelder(pDX);
    } else {
        RandLayout();
        TeilungLayout();
        FuelleGruppen();
    }
}

// The limits follow the field each text ends up in: 16 bits for the two sides, one signed byte for
// the division point. "140%" passes for a side but fails for kTeilenBei, where the byte would read
// back as -116.
void CFlParaStichart::PruefeTextfelder(CDataExchange* pDX) {
    PruefeProzentOderLaenge(pDX, st::kSeite1, m_strSeite1, kProzent16Max, kLaenge16MaxMm);
    PruefeProzentOderLaenge(pDX, st::kSeite2, m_strSeite2, kProzent16Max, kLaenge16MaxMm);
    PruefeProzentOderLaenge(pDX, st::kTeilenBei, m_strTeilenBei, kProzent8Max, kLaenge8MaxMm);
    // Schreiben casts this length to uint8_t, so 25.5 mm, stored as 255, is the most it can take.
    pDX->PrepareEditCtrl(st::kRandLaenge);
    DDV_MinMaxDouble(pDX, parasheet::TextZahl(m_strRandStichLaenge), 0.0, kByteMaxMm);
}

void CFlParaStichart::FuelleArtCombos() {
    const bool mehrfach = Sheet()->IsMehrfach();
    // The item texts are kind numbers meant for ComboWert and the drawing code; the user sees
    // pictures instead. The mixed entry comes first and exists only with several objects.
    auto fuelle = [&](int id, int gemischt, auto const& arten, int wert) {
        auto combo = Combo(id);
        combo->ResetContent();
        CString text;
        if (mehrfach) {
            text.Format("%1d", gemischt);
            combo->AddString(text);
        }
        for (const int art : arten) {
            text.Format("%1d", art);
            combo->AddString(text);
        }
        // The search must be exact: with several objects "11" stands first in the edge combo, and
        // a prefix search for "1" would find it. A kind that is not listed gives -1, and
        // SetCurSel(-1) leaves nothing selected.
        text.Format("%1d", wert);
        combo->SetCurSel(combo->FindStringExact(-1, text));
    };
    fuelle(st::kRandArt, kRandArtGemischt, kRandArten, m_nRandArt);
    fuelle(st::kTeilung, kTeilungGemischt, kTeilungen, m_nTeilung);
}

// The names are loaded for m_strGruppe, so a caller must set the group before calling.
void CFlParaStichart::FuelleGruppen() {
    auto gruppe = Combo(st::kGruppe);
    auto name = Combo(st::kName);
    CStringList liste;
    LoadStichartGruppen(liste, true, true, nullptr);
    gruppe.FuelleUndWaehle(liste, m_strGruppe);
    CStringList namen;
    LoadStichartListe(namen, m_strGruppe, kBibliothekFlaeche, nullptr, nullptr);
    name.FuelleUndWaehle(namen, m_strName);
}

void CFlParaStichart::RandLayout() {
    // The kind is taken from the combo, as m_nRandArt still has the old one while the user is
    // choosing. Kind 1 shows one side, kind 2 both, kinds 5 and 6 the stitch length. The others,
    // mixed and no selection included, show none of these fields.
    const int art = ComboWert(*Combo(st::kRandArt));
    const bool seite1 = art == 1 || art == 2;
    const bool seite2 = art == 2;
    const bool laenge = art == 5 || art == 6;
    for (const int id : {st::kSeite1Label, st::kSeite1, st::kZufaellig, st::kRegelmaessig, st::kErweitert}) {
        Zeige(id, seite1);
    }
    Zeige(st::kSeite2Label, seite2);
    Zeige(st::kSeite2, seite2);
    Zeige(st::kRandLaengeLabel, laenge);
    Zeige(st::kRandLaenge, laenge);
    Aktiviere(st::kZufaellig, true);
    Aktiviere(st::kRegelmaessig, true);
    // The series can be edited only for a regular edge, which is why a click on either radio
    // button runs this layout again.
    Aktiviere(st::kErweitert, Gecheckt(st::kRegelmaessig));
}

// Each field is shown or hidden on every call, so nothing stays visible from the previous kind.
// Kind 4, for example, shows the length with its unit and the angle with its degree label. Kind 0,
// the mixed kind 6 and an empty selection hide all of them.
void CFlParaStichart::TeilungLayout() {
    const int art = ComboWert(*Combo(st::kTeilung));
    Zeige(st::kTeilenBeiLabel, art == 1);
    Zeige(st::kTeilenBei, art == 1);
    Zeige(st::kMindestLabel, art == 1);
    Zeige(st::kMindest, art == 1);
    Zeige(st::kLaengeVonLabel, art == 2);
    Zeige(st::kLaengeVon, art == 2);
    Zeige(st::kStrich, art == 2);
    Zeige(st::kLaengeBis, art == 2);
    const bool laenge = art >= 3 && art <= 5;
    Zeige(st::kLaengeLabel, laenge);
    Zeige(st::kLaenge, laenge);
    Zeige(st::kMmLabel, art >= 1 && art <= 5);
    Zeige(st::kRhythmusLabel, art == 3);
    Zeige(st::kRhythmus, art == 3);
    Zeige(st::kGespiegelt, art == 3);
    Zeige(st::kWinkelLabel, art == 4);
    Zeige(st::kWinkel, art == 4);
    Zeige(st::kGradLabel, art == 4);
}

// For a single object spacing, group and name are open whatever the boxes say. With several
// objects each needs its box ticked, and the percentage needs two: kDichteAn and kProzentual.
void CFlParaStichart::CheckEnabling() {
    const bool mehrfach = Sheet()->IsMehrfach();
    const bool dichte = !mehrfach || Gecheckt(st::kDichteAn);
    const bool gruppe = !mehrfach || Gecheckt(st::kGruppeAn);
    const bool prozent = mehrfach && Gecheckt(st::kProzentual);
    Aktiviere(st::kDichte, dichte);
    Aktiviere(st::kDichteProzent, dichte && prozent);
    Aktiviere(st::kProzentual, dichte);
    Aktiviere(st::kGruppe, gruppe);
    Aktiviere(st::kName, gruppe);
}

bool CFlParaStichart::MakroErlaubt() const {
    return Sheet()->IsArt(kParaFlaeche) || Sheet()->IsMehrfach();
}

// The stencil has no limit by element kind, while the macro button needs both an allowed kind and
// a ticked box. An indeterminate box is not BST_CHECKED and leaves its button disabled.
void CFlParaStichart::MakroStencilEnabling() {
    if (MakroErlaubt()) {
        Aktiviere(st::kMakro, true);
        Aktiviere(st::kMakroKnopf, IsDlgButtonChecked(st::kMakro) == BST_CHECKED);
    } else {
        Aktiviere(st::kMakro, false);
        Aktiviere(st::kMakroKnopf, false);
    }
    Aktiviere(st::kStencilKnopf, IsDlgButtonChecked(st::kStencil) == BST_CHECKED);
}

BOOL CFlParaStichart::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(DWORD(wParam));
    const UINT code = HIWORD(DWORD(wParam));
    // CBN_SELENDOK reports a choice by the user and is not sent for SetCurSel, so refilling the
    // combos from here does not call back into this function.
    if (code == CBN_SELENDOK && id == st::kRandArt) {
        RandLayout();
    } else if (code == CBN_SELENDOK && id == st::kTeilung) {
        TeilungLayout();
    } else if (code == CBN_SELENDOK && id == st::kGruppe) {
        // The new group has to be in the member first, because FuelleGruppen loads the names for
        // it.
        m_strGruppe = Combo(st::kGruppe).AuswahlName();
        FuelleGruppen();
    } else if (code == CBN_SELENDOK && id == st::kName) {
        StichartGewaehlt();
    } else if (code == BN_CLICKED) {
        switch (id) {
        case st::kZufaellig:
        case st::kRegelmaessig: RandLayout(); break;
        case st::kProzentual:
        case st::kDichteAn:
        case st::kGruppeAn: CheckEnabling(); break;
        case st::kMakro:
        case st::kStencil: MakroStencilEnabling(); break;
        case st::kStencilKnopf: StencilWaehlen(); break;
        case st::kMakroKnopf: MakroWaehlen(); break;
        case st::kErweitert: RandfolgeBearbeiten(); break;
        case st::kSpeichern: EinstellungSpeichern(); break;
        default: break;
        }
    }
    return CFlParaSeite::OnCommand(wParam, lParam);
}

// Applies a picked stitch type: a fresh set gets the group and name, and the sheet passes it to
// the pages. Entries not yet exchanged are not fetched first, and UpdateData(FALSE) replaces them
// on this page with the members.
void CFlParaStichart::StichartGewaehlt() {
    auto name = Combo(st::kName);
    if (name->GetCurSel() < 0) {
        return;
    }
    CParaSatz satz;
    satz.SetStichGruppe(m_strGruppe);
    satz.SetStichName(name.AuswahlName());
    satz.SetFlaechenUebernahme(TRUE);
    Sheet()->ParaSatzToSeiten(&satz, CFlaechenParaDlg::kOhneStepplinie);
    UpdateData(FALSE);
    CheckDlgButton(st::kStencil, UINT(m_nStencil));
    CheckDlgButton(st::kMakro, UINT(m_nMakro));
    MakroStencilEnabling();
    CheckEnabling();
}

void CFlParaStichart::EinstellungSpeichern() {
    // Brings the controls into the members and checks them; if a check fails, nothing is saved.
    if (!UpdateData(TRUE)) {
        return;
    }
    CParaSatz satz;
    Sheet()->SeitenToParaSatz(&satz);
    const int art = Sheet()->GetElementArt();
    // Kinds outside this range have no library number below, so the function ends before saving.
    if (art < kParaRandsatin || art > kParaStepplinie) {
        return;
    }
    const int bibliothek = art == kParaRandsatin ? 2 : (art == kParaStepplinie ? 0 : 1);
    satz.SaveStichart(bibliothek);
    // Group and name are read back from the set, so the members and the refilled combos follow
    // what SaveStichart left there.
    m_strGruppe = satz.m_StichGruppe.Get();
    m_strName = satz.m_StichName.Get();
    FuelleGruppen();
}

void CFlParaStichart::StencilWaehlen() {
    if (IsDlgButtonChecked(st::kStencil) != BST_CHECKED) {
        return;
    }
    CStencilAuswahlDlg dlg(this);
    dlg.m_strName = m_strSchablone;
    // The page holds the width in 0.1 mm, the dialog in mm: 125 goes in as 12.5 and comes back as
    // 125. Cancelling leaves the members as they were.
    dlg.m_dBreite = parasheet::AusEinheit(m_nSchabloneBreite, 1);
    dlg.m_nVerschub = m_nSchabloneVerschub;
    dlg.m_nOption = 0;
    if (dlg.DoModal() == IDOK) {
        m_strSchablone = dlg.m_strName;
        m_nSchabloneBreite = uint16_t(parasheet::InEinheit(dlg.m_dBreite, 1));
        m_nSchabloneVerschub = dlg.m_nVerschub;
    }
}

void CFlParaStichart::MakroWaehlen() {
    if (!MakroErlaubt() || IsDlgButtonChecked(st::kMakro) != BST_CHECKED) {
        return;
    }
    // The choice is made on a local copy that is filled by position, so the order here must match
    // the members of FlaechenMakro. The page takes the values over only if WaehleFlaechenMakro
    // returns true.
    FlaechenMakro makro{m_strMakro,          m_nMakroBreite,   m_nMakroHoehe, m_nMakroAbstandBreite,
                        m_nMakroAbstand,     m_nMakroVerschub, m_nMakroFlags};
    if (!WaehleFlaechenMakro(this, makro)) {
        return;
    }
    m_strMakro = makro.name;
    m_nMakroBreite = makro.breite;
    m_nMakroHoehe = makro.hoehe;
    m_nMakroAbstandBreite = makro.abstandBreite;
    m_nMakroAbstand = makro.abstand;
    m_nMakroVerschub = makro.verschub;
    m_nMakroFlags = makro.flags;
}

void CFlParaStichart::RandfolgeBearbeiten() {
    CRandartErweitertDlg dlg(this);
    dlg.m_strRandfolge = m_strFransenReihe;
    if (dlg.DoModal() != IDOK) {
        return;
    }
    m_strFransenReihe = dlg.m_strRandfolge;
    // The button draws its preview from m_strFransenReihe, so it must be repainted after the
    // change.
    if (CWnd* knopf = GetDlgItem(st::kErweitert)) {
        knopf->Invalidate();
    }
}

void CFlParaStichart::ZeigeKnopfBilder() {
    // Button and picture are paired by position, and m_KnopfBilder has two elements. A further
    // button needs an entry in both arrays and a larger member.
    static const int kKnoepfe[] = {st::kMakroKnopf, st::kStencilKnopf};
    static const UINT kBilder[] = {IDB_FLPARA_MAKRO, IDB_FLPARA_STENCIL};
    ZeigeBilder(this, kKnoepfe, kBilder, m_KnopfBilder, std::size(kKnoepfe), BM_SETIMAGE);
}
