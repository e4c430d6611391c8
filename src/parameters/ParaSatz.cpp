/*
 * Fills a stitch parameter set with its start values and maps input commands to element kinds.
 * Both constructors run SetConstructionDefaults, which loads the area and running defaults and
 * then overwrites some of them, so the order of its steps decides the result. SetDefaults later
 * resets one of the two parts to its plain defaults, without those overwrites. A new set and a
 * reset one therefore differ on purpose-neutral fields such as density and shortening.
 */
#include "parameters/ParaSatz.h"

#include "parameters/VerzahnungDefaults.h"

namespace {

// Input commands that start an element of a given kind.
constexpr UINT kBefehlAussenkontur = 32801;
constexpr UINT kBefehlStrukturflaeche = 33077;
constexpr UINT kBefehlLinie = 32826;

}  // namespace

// Any command not listed counts as a segment, so a new area or line command needs its own case
// here.
int GetElementArtFromCommand(UINT command) {
    switch (command) {
        case kBefehlAussenkontur:
        case kBefehlStrukturflaeche:
            return kElementFlaeche;
        case kBefehlLinie:
            return kElementRunning;
        default:
            return kElementSegment;
    }
}

CParaSatz::CParaSatz() {
    SetConstructionDefaults();
}

CParaSatz::CParaSatz(BOOL bDefined) {
    SetConstructionDefaults();
    // Comes last, so the state given by bDefined holds after all the default assignments.
    SetAllDefined(bDefined);
}

void CParaSatz::SetConstructionDefaults() {
    m_StichGruppe = CString("Standard");
    m_StichName = CString("None");
    m_Flaechenoptimiert = false;
    m_StichlageFlaeche = int16_t(0);
    // A new set holds a satin segment's area part and a running line's
    // running part, apart from the values set after each.
    SetFlaechenDefaults(kElementSegment);
    // These lines must stay after SetFlaechenDefaults, which would otherwise overwrite them:
    // density goes from 400 to 500, m_Verschub from 50 to 100, m_Breite from 20 to 50 and
    // m_Rhythmus from 4 to 3.
    m_Stichdichte = int16_t(500);
    m_Verschub = int16_t(100);
    m_Breite = 50;
    m_Rhythmus = int16_t(3);
    // Takes back the centre-line underlay that the segment defaults have just chosen.
    SetUnterlegerArt(0);
    m_RunMax = uint16_t(30);

    m_SonderlageAktiv = false;
    m_SonderlageTyp = int16_t(1);
    m_GehrungEckenrundung = int16_t(0);
    m_GehrungUeberlappung = int16_t(0);

    // Needed here because SetFlaechenDefaults sets these values only for fill areas, and it was
    // called for a segment above.
    SetVerzahnungDefaults();

    m_RunGruppe = CString("Standard");
    m_RunName = CString("None");
    SetRunningDefaults();
    // Replaces the 50 from SetRunningDefaults; the angle below likewise goes from 90 to 0. Both
    // lines must follow that call.
    m_RunVerkuerzung = int16_t(100);
    m_QuerstichWinkel = uint16_t(0);
    // The swing and shift values and the three percentages further down are set only here, so
    // SetDefaults leaves them as they are.
    m_SwingShiftAnzahl = uint16_t(0);
    m_Swing.fill(uint16_t(0));
    m_Shift.fill(uint16_t(0));

    m_StichdichteProzent = int16_t(100);
    m_RunLaengeProzent = int16_t(100);
    m_BreiteProzent = int16_t(100);
}

void CParaSatz::SetVerzahnungDefaults() {
    m_FVMethodeStarkeVerzahnung = true;
    m_FVStichUeberlapp = 15.0;
    m_FVStichUeberlappExtra = 10.0;
    m_FVStichWegfallenErlaubt = false;
    m_FVErsatzStichLaenge = 10.0;
    m_FVRasterlinienGesamt = false;
    m_FVUnterlegerUeberGruppe = true;
    // The row and the two minimum distances come from functions, unlike the constants around them,
    // so a change to these defaults does not belong here.
    m_FVReihe = GetFVReiheDefault();
    m_FVMindestDiffGraben = GetFVMinDiffDefault();
    m_FVMindestRandAbstand = GetFVMinRandAbstDefault();
    m_FVMindestBreite = 0.0;
}

// The two branches write separate fields: resetting the running part keeps the area part, and the
// other way round. Any other element kind changes nothing.
void CParaSatz::SetDefaults(int elementArt) {
    if (elementArt == kElementRunning) {
        SetRunningDefaults();
    } else if (elementArt == kElementFlaeche || elementArt == kElementSegment) {
        SetFlaechenDefaults(elementArt);
    }
}

// Part of SetRunningDefaults, so every reset of a running line also switches the special stitch
// off and restores its measures.
void CParaSatz::SetSonderlinienDefaults() {
    m_SonderstichAktiv = false;
    m_OhneRest = true;
    m_EckeAnfahren = true;
    m_Verdeckt = false;
    m_Gespiegelt = false;
    m_EinmalUeberstechen = false;
    m_AnderesBandZurueck = false;
    m_KeinZwischenstich = false;
    m_MehrStiche = int16_t(1);
    m_SonderstichArt = int16_t(0);
    m_AufteilungAbstand = int16_t(0);
    m_Ueberstechwert = int16_t(6);
    m_MaxSteppstichLaenge = int16_t(30);
    m_Zwischenstichanzahl = int16_t(1);
    m_MinStichLaenge = int16_t(10);
    m_HolstichLaenge = int16_t(30);
    m_Stichwinkel = int16_t(120);
    m_Toleranzwinkel = int16_t(0);
    m_Zugausgleich = int16_t(5);
}

void CParaSatz::SetRunningDefaults() {
    m_RunLaenge = uint16_t(30);
    m_RunVerkuerzung = int16_t(50);
    m_RunStichlaengeIrreg = false;
    m_RunSwingIrreg = false;
    m_QuerstichBreite = int16_t(0);
    m_QuerstichWinkel = uint16_t(90);
    m_UeberstechFaktor = uint16_t(0);
    m_StichRepeat = uint16_t(1);
    m_LinienRepeat = uint16_t(1);
    m_Bohnenstich = false;
    m_BohnenstichBreite = uint16_t(0);
    m_RunningMakro = CString();
    m_RunMakroBreite = uint16_t(100);
    m_RunMakroAbstand = uint16_t(100);
    m_RunMakroHoehe = uint16_t(100);
    m_RunMakroFlags = uint8_t(16);
    SetSonderlinienDefaults();
}

// Every kind other than kElementFlaeche is treated as a segment. The kind decides four things:
// m_Teilung (3 or 0), m_RandArt (4 or 0), the underlay, and whether the interlock values are
// reset.
void CParaSatz::SetFlaechenDefaults(int elementArt) {
    const bool flaeche = elementArt == kElementFlaeche;
    m_Stichdichte = int16_t(400);
    m_Verkuerzung = int16_t(100);
    m_Verkuerzlaenge = int16_t(80);
    m_Verschub = int16_t(50);
    m_StichlageWinkel = 90;
    m_Breite = 20;
    m_Teilung = int8_t(flaeche ? 3 : 0);
    m_MinLaenge = uint16_t(10);
    m_MaxLaenge = uint16_t(40);
    m_TeilungWert = int16_t(50);
    m_Stichlaenge = uint16_t(40);
    m_Rhythmus = int16_t(4);
    m_AbstechWinkel = uint16_t(45);
    m_RandArt = int8_t(flaeche ? 4 : 0);
    m_RandStichLaenge = uint8_t(10);
    m_Rand0Irreg = int16_t(20);
    m_Rand1Irreg = int16_t(20);
    m_RandFransenReihe = CString();
    m_bMitKurzLangRegel = 0;
    m_bInselOhneEinstich = 0;
    m_SchabloneName = CString();
    m_SchabloneBreite = uint16_t(100);
    m_SchabloneVerschub = uint8_t(0);
    m_SchabloneFlags = uint8_t(0);
    m_MakroName = CString();
    m_MakroBreite = uint16_t(100);
    m_MakroHoehe = uint16_t(100);
    m_MakroAbstandBreite = uint16_t(100);
    m_MakroAbstand = uint16_t(100);
    m_MakroVerschub = uint8_t(0);
    m_MakroFlags = uint8_t(0);
    m_OverlapAbs = int16_t(0);
    m_PullRel = int16_t(0);
    m_PullAbs = int16_t(0);
    m_RampeNr = int16_t(0);
    m_DeckstichSwing = int16_t(0);
    // Fill areas start with a single area underlay, satin segments with a
    // centre-line underlay without division.
    SetUnterlegerArt(flaeche ? kULFlaecheEinfach : (kULFlaecheOhneTeilung | kULKonturMittellinie));
    // Despite their names, m_RunAbst, m_RunMax and m_RunMin belong to this part;
    // SetRunningDefaults does not touch them.
    m_RunAbst = uint16_t(8);
    m_RunMax = uint16_t(20);
    m_RunMin = uint16_t(10);
    m_ULKonturAnzahl = uint16_t(1);
    m_ULKonturSwing = uint16_t(0);
    m_ULKonturMindestRandAbstand = uint16_t(4);
    m_ULKonturAbstandEndlage = uint16_t(2);
    m_HolRunAufMitte = 1;
    m_UnterlegerDichte = int16_t(2000);
    m_ULFlaecheSwing = uint16_t(0);
    m_ULFlaecheRandAbstand = uint16_t(5);
    m_ULFlaecheStichlaenge = uint16_t(40);
    m_ULFlaecheWinkel = int16_t(45);
    m_ULFlaecheMitdrehend = 1;
    m_ULFlaecheAbstandEndlage = uint16_t(2);
    m_ULFlaecheEckenSonder = uint8_t(100);
    // For a segment the interlock values keep whatever they held before.
    if (flaeche) {
        SetVerzahnungDefaults();
    }
}
