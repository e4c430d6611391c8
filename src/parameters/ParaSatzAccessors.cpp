// The accessors of CParaSatz that do more than store one field. Every value
// goes through the ParamValue constructor, so the field becomes defined.

#include <cstdlib>

#include "parameters/ParaSatz.h"
#include "parameters/VerzahnungDefaults.h"

namespace {

// PullRel values that mark an absolute pull compensation, outwards and inwards.
constexpr int16_t kPullAbsolutAussen = 99;
// Both markers are taken out of the range of relative percentages: a PullRel of 99 or -99 is read
// as the sign of an absolute compensation, so neither can stand for a real percentage.
constexpr int16_t kPullAbsolutInnen = -99;
// Must match the five elements of m_Swing and m_Shift and the array parameters of SetSwingShift
// and GetSwingShift; the loops below index all of them by it.
constexpr size_t kSwingShiftWerte = 5;

}  // namespace

// Compares before storing because LoadStichart overwrites parameters: setting the name the set
// already has keeps the values edited since the type was loaded.
void CParaSatz::SetStichName(const CString& name) {
    if (name != m_StichName.Get()) {
        // Stored before the load, since LoadStichart finds the type by the name the set holds.
        m_StichName = name;
        LoadStichart(kElementFlaeche);
    }
}

// Works as SetStichName does, but for the running part: only a changed name triggers the load, and
// the name must be in place first.
void CParaSatz::SetRunName(const CString& name) {
    if (name != m_RunName.Get()) {
        m_RunName = name;
        LoadStichart(kElementRunning);
    }
}

void CParaSatz::SetStichRepeat(uint16_t count) {
    // Setting the lowest bit raises an even count by one and leaves an odd one alone: 0 becomes 1,
    // 3 stays 3, 4 becomes 5.
    m_StichRepeat = uint16_t(count | 1u);
}

void CParaSatz::SetSonderstichArt(int16_t form) {
    // Derived here so that flag and form cannot disagree after this call; 0 and negative forms
    // switch it off, yet the form is stored as given.
    m_SonderstichAktiv = form > 0;
    m_SonderstichArt = form;
}

void CParaSatz::SetSonderlageAktiv(BOOL b) {
    m_SonderlageAktiv = b != 0;
    // Switching off leaves SonderlageAktiv defined as false but SonderlageTyp undefined, so
    // MergeDefined turns the layer off in the target and leaves the target's type as it was.
    m_SonderlageTyp.SetDefined(b != 0);
}

// Uses the percentage already in the set, as SetRunVerkuerzungMin uses the stored RunMax. The two
// can therefore be called in either order and end with the same RunMin.
void CParaSatz::SetRunLaengeMinMax(uint16_t length) {
    m_RunMax = length;
    // Multiplied as int before the division, which truncates: length 35 at 50 percent gives 1750 /
    // 100 = 17.
    m_RunMin = uint16_t(int(m_RunVerkuerzung.Get()) * int(length) / 100);
    m_RunLaenge = length;
}

// Leaves RunMax and RunLaenge alone; only the lower limit follows the new percentage.
void CParaSatz::SetRunVerkuerzungMin(int16_t percent) {
    m_RunVerkuerzung = percent;
    m_RunMin = uint16_t(int(percent) * int(m_RunMax.Get()) / 100);
}

// The reverse of SetRunVerkuerzungMin, for when the limits were entered directly. Truncation
// happens in both directions, so a round trip can drift: 50 percent of 35 gives RunMin 17, and 17
// * 100 / 35 gives back 48.
void CParaSatz::UpdateRunVerkuerzung() {
    // Guards the division below; the old percentage stays.
    if (m_RunMax.Get() == 0) {
        return;
    }
    m_RunVerkuerzung = int16_t(int(m_RunMin.Get()) * 100 / int(m_RunMax.Get()));
}

void CParaSatz::GetRunMinMax(uint16_t& runMin, uint16_t& runMax) const {
    runMin = m_RunMin;
    runMax = m_RunMax;
}

// Both limits become defined together, so a change set hands them on as a pair in MergeDefined.
void CParaSatz::SetMinMaxLaenge(uint16_t minLaenge, uint16_t maxLaenge) {
    m_MinLaenge = minLaenge;
    m_MaxLaenge = maxLaenge;
}

void CParaSatz::GetMinMaxLaenge(uint16_t& minLaenge, uint16_t& maxLaenge) const {
    minLaenge = m_MinLaenge;
    maxLaenge = m_MaxLaenge;
}

// The sign of each irregularity selects its unit, so it must reach the field unchanged: 25 means
// 25 percent, -25 means 2.5 mm.
void CParaSatz::SetRand(int16_t rand0Irreg, int16_t rand1Irreg, const CString& fransenReihe) {
    m_Rand0Irreg = rand0Irreg;
    m_Rand1Irreg = rand1Irreg;
    m_RandFransenReihe = fransenReihe;
}

void CParaSatz::GetRand(int16_t& rand0Irreg, int16_t& rand1Irreg, CString& fransenReihe) const {
    rand0Irreg = m_Rand0Irreg;
    rand1Irreg = m_Rand1Irreg;
    fransenReihe = m_RandFransenReihe;
}

// Stores the raw fields without interpreting the markers. With pullRel 99, pullAbs is taken as the
// halved value: passing 5 makes GetPullAbs report 10.
void CParaSatz::SetPull(int16_t overlapAbs, int16_t pullRel, int16_t pullAbs, int16_t rampeNr) {
    m_OverlapAbs = overlapAbs;
    m_PullRel = pullRel;
    m_PullAbs = pullAbs;
    m_RampeNr = rampeNr;
}

void CParaSatz::GetPull(int16_t& overlapAbs, int16_t& pullRel, int16_t& pullAbs,
                        int16_t& rampeNr) const {
    overlapAbs = m_OverlapAbs;
    pullRel = m_PullRel;
    pullAbs = m_PullAbs;
    rampeNr = m_RampeNr;
}

// Undoes the halving of SetPullAbs and takes the sign from the marker: PullRel -99 with PullAbs 5
// gives -10. When it returns false, value is not written, so the caller must not read it without
// having set it.
bool CParaSatz::GetPullAbs(int& value) const {
    if (m_PullRel.Get() == kPullAbsolutAussen) {
        value = 2 * m_PullAbs.Get();
        return true;
    }
    if (m_PullRel.Get() == kPullAbsolutInnen) {
        value = -2 * m_PullAbs.Get();
        return true;
    }
    return false;
}

// Odd values lose one unit: 7 is stored as 3 with marker 99 and read back as 6.
void CParaSatz::SetPullAbs(int value) {
    // Halved, truncating towards zero; the sign goes into PullRel.
    m_PullAbs = int16_t(std::abs(value / 2));
    // Tests the full value, not the halved one, so 1 still counts as absolute outwards with
    // PullAbs 0. A value of 0 ends the absolute form: PullRel becomes 0 and GetPullAbs then
    // returns false.
    m_PullRel = int16_t(value > 0 ? kPullAbsolutAussen : (value < 0 ? kPullAbsolutInnen : 0));
}

void CParaSatz::SetMakro(const CString& name, uint16_t breite, uint16_t hoehe,
                         uint16_t abstandBreite, uint16_t abstand, uint8_t verschub,
                         uint8_t flags) {
    m_MakroName = name;
    m_MakroBreite = breite;
    m_MakroHoehe = hoehe;
    m_MakroAbstandBreite = abstandBreite;
    m_MakroAbstand = abstand;
    m_MakroVerschub = verschub;
    // Taken whole, including kNichtBenutzt, so the caller's flags also decide whether the macro is
    // used; SetSchablone differs here.
    m_MakroFlags = flags;
}

bool CParaSatz::GetMakro(CString& name, uint16_t& breite, uint16_t& hoehe, uint16_t& abstandBreite,
                         uint16_t& abstand, uint8_t& verschub, uint8_t& flags) const {
    name = m_MakroName;
    breite = m_MakroBreite;
    hoehe = m_MakroHoehe;
    abstandBreite = m_MakroAbstandBreite;
    abstand = m_MakroAbstand;
    verschub = m_MakroVerschub;
    flags = uint8_t(m_MakroFlags.Get() & ~kNichtBenutzt);
    // Has to test the field, because the bit was just removed from the output flags. The outputs
    // are filled even when the result is false.
    return !name.IsEmpty() && (m_MakroFlags.Get() & kNichtBenutzt) == 0;
}

namespace {

// Changes only the kNichtBenutzt bit, so name, sizes and other flags survive switching off and on:
// 0x05 becomes 0x85 and then 0x05 again.
void SchalteAktiv(ParamValue<uint8_t>& flags, BOOL on) {
    flags = uint8_t(on ? (flags.Get() & ~kNichtBenutzt) : (flags.Get() | kNichtBenutzt));
}

}  // namespace

void CParaSatz::SetMakroAktiv(BOOL on) {
    SchalteAktiv(m_MakroFlags, on);
}

void CParaSatz::SetSchablone(const CString& name, uint16_t breite, uint8_t verschub,
                             uint8_t flags) {
    m_SchabloneName = name;
    m_SchabloneBreite = breite;
    m_SchabloneVerschub = verschub;
    // The use bit comes from the stored flags and the rest from the argument: stored 0x80 with
    // 0x03 passed gives 0x83, so a new name does not switch an unused stencil on. Only
    // SetSchabloneAktiv should be used for that.
    m_SchabloneFlags = uint8_t((m_SchabloneFlags.Get() & kNichtBenutzt) | (flags & ~kNichtBenutzt));
}

bool CParaSatz::GetSchablone(CString& name, uint16_t& breite, uint8_t& verschub,
                             uint8_t& flags) const {
    name = m_SchabloneName;
    breite = m_SchabloneBreite;
    verschub = m_SchabloneVerschub;
    // Unlike GetMakro, this hands out the kNichtBenutzt bit too, which is why the test below can
    // use the output.
    flags = m_SchabloneFlags;
    return !name.IsEmpty() && (flags & kNichtBenutzt) == 0;
}

void CParaSatz::SetSchabloneAktiv(BOOL on) {
    SchalteAktiv(m_SchabloneFlags, on);
}

void CParaSatz::SetRunningMakro(const CString& name, uint16_t breite, uint16_t hoehe,
                                uint16_t abstand, uint8_t flags) {
    m_RunningMakro = name;
    m_RunMakroBreite = breite;
    m_RunMakroHoehe = hoehe;
    m_RunMakroAbstand = abstand;
    // Replaces every bit, kNichtBenutzt and 0x10 included, so a caller changing one flag must pass
    // the others along.
    m_RunMakroFlags = flags;
}

bool CParaSatz::GetRunningMakro(CString& name, uint16_t& breite, uint16_t& hoehe, uint16_t& abstand,
                                uint8_t& flags) const {
    name = m_RunningMakro;
    breite = m_RunMakroBreite;
    hoehe = m_RunMakroHoehe;
    abstand = m_RunMakroAbstand;
    flags = m_RunMakroFlags;
    return !name.IsEmpty() && (flags & kNichtBenutzt) == 0;
}

void CParaSatz::SetRunMakroAktiv(BOOL on) {
    SchalteAktiv(m_RunMakroFlags, on);
}

// FVMindestRandAbstand is not among the arguments and keeps its value. Because of the two calls at
// the end, even filling a temporary set changes the defaults of later ones.
void CParaSatz::SetVerzahnung(bool methodeStarkeVerzahnung, double stichUeberlapp,
                              double stichUeberlappExtra, bool stichWegfallenErlaubt,
                              double ersatzStichLaenge, bool rasterlinienGesamt,
                              bool unterlegerUeberGruppe, const CString& reihe,
                              double mindestDiffGraben, double mindestBreite) {
    m_FVMethodeStarkeVerzahnung = methodeStarkeVerzahnung;
    m_FVStichUeberlapp = stichUeberlapp;
    m_FVStichUeberlappExtra = stichUeberlappExtra;
    m_FVStichWegfallenErlaubt = stichWegfallenErlaubt;
    m_FVErsatzStichLaenge = ersatzStichLaenge;
    m_FVRasterlinienGesamt = rasterlinienGesamt;
    m_FVUnterlegerUeberGruppe = unterlegerUeberGruppe;
    m_FVReihe = reihe;
    m_FVMindestDiffGraben = mindestDiffGraben;
    m_FVMindestBreite = mindestBreite;
    // New sets start with the sequence and gap correction last entered.
    RememberFVReihe(reihe);
    RememberFVMinDiff(mindestDiffGraben);
}

void CParaSatz::GetVerzahnung(bool& methodeStarkeVerzahnung, double& stichUeberlapp,
                              double& stichUeberlappExtra, bool& stichWegfallenErlaubt,
                              double& ersatzStichLaenge, bool& rasterlinienGesamt,
                              bool& unterlegerUeberGruppe, CString& reihe,
                              double& mindestDiffGraben, double& mindestBreite) const {
    methodeStarkeVerzahnung = m_FVMethodeStarkeVerzahnung;
    stichUeberlapp = m_FVStichUeberlapp;
    stichUeberlappExtra = m_FVStichUeberlappExtra;
    stichWegfallenErlaubt = m_FVStichWegfallenErlaubt;
    ersatzStichLaenge = m_FVErsatzStichLaenge;
    rasterlinienGesamt = m_FVRasterlinienGesamt;
    unterlegerUeberGruppe = m_FVUnterlegerUeberGruppe;
    reihe = m_FVReihe;
    mindestDiffGraben = m_FVMindestDiffGraben;
    mindestBreite = m_FVMindestBreite;
}

// Both arrays must hold five values, as the parameters are plain pointers. SwingShiftAnzahl is not
// updated.
void CParaSatz::SetSwingShift(const int swing[5], const int shift[5]) {
    for (size_t i = 0; i < kSwingShiftWerte; ++i) {
        m_Swing[i] = uint16_t(swing[i]);
        m_Shift[i] = uint16_t(shift[i]);
    }
}

void CParaSatz::GetSwingShift(int swing[5], int shift[5]) const {
    for (size_t i = 0; i < kSwingShiftWerte; ++i) {
        // Widened from uint16_t, so results lie between 0 and 65535; a stored -1 comes back as
        // 65535.
        swing[i] = m_Swing[i].Get();
        shift[i] = m_Shift[i].Get();
    }
}

// Seven bools and ten int16_t values follow each other, so swapped arguments still compile; keep
// the order equal to GetSonderlinie. SonderstichArt and its active flag are set separately through
// SetSonderstichArt.
void CParaSatz::SetSonderlinie(bool ohneRest, bool eckeAnfahren, bool verdeckt, bool gespiegelt,
                               bool einmalUeberstechen, bool anderesBandZurueck,
                               bool keinZwischenstich, int16_t mehrStiche,
                               int16_t aufteilungAbstand, int16_t ueberstechwert,
                               int16_t maxSteppstichLaenge, int16_t zwischenstichanzahl,
                               int16_t minStichLaenge, int16_t holstichLaenge, int16_t stichwinkel,
                               int16_t toleranzwinkel, int16_t zugausgleich) {
    m_OhneRest = ohneRest;
    m_EckeAnfahren = eckeAnfahren;
    m_Verdeckt = verdeckt;
    m_Gespiegelt = gespiegelt;
    m_EinmalUeberstechen = einmalUeberstechen;
    m_AnderesBandZurueck = anderesBandZurueck;
    m_KeinZwischenstich = keinZwischenstich;
    m_MehrStiche = mehrStiche;
    m_AufteilungAbstand = aufteilungAbstand;
    m_Ueberstechwert = ueberstechwert;
    m_MaxSteppstichLaenge = maxSteppstichLaenge;
    m_Zwischenstichanzahl = zwischenstichanzahl;
    m_MinStichLaenge = minStichLaenge;
    m_HolstichLaenge = holstichLaenge;
    m_Stichwinkel = stichwinkel;
    m_Toleranzwinkel = toleranzwinkel;
    m_Zugausgleich = zugausgleich;
}

void CParaSatz::GetSonderlinie(bool& ohneRest, bool& eckeAnfahren, bool& verdeckt, bool& gespiegelt,
                               bool& einmalUeberstechen, bool& anderesBandZurueck,
                               bool& keinZwischenstich, int16_t& mehrStiche,
                               int16_t& aufteilungAbstand, int16_t& ueberstechwert,
                               int16_t& maxSteppstichLaenge, int16_t& zwischenstichanzahl,
                               int16_t& minStichLaenge, int16_t& holstichLaenge,
                               int16_t& stichwinkel, int16_t& toleranzwinkel,
                               int16_t& zugausgleich) const {
    ohneRest = m_OhneRest;
    eckeAnfahren = m_EckeAnfahren;
    verdeckt = m_Verdeckt;
    gespiegelt = m_Gespiegelt;
    einmalUeberstechen = m_EinmalUeberstechen;
    anderesBandZurueck = m_AnderesBandZurueck;
    keinZwischenstich = m_KeinZwischenstich;
    mehrStiche = m_MehrStiche;
    aufteilungAbstand = m_AufteilungAbstand;
    ueberstechwert = m_Ueberstechwert;
    maxSteppstichLaenge = m_MaxSteppstichLaenge;
    zwischenstichanzahl = m_Zwischenstichanzahl;
    minStichLaenge = m_MinStichLaenge;
    holstichLaenge = m_HolstichLaenge;
    stichwinkel = m_Stichwinkel;
    toleranzwinkel = m_Toleranzwinkel;
    zugausgleich = m_Zugausgleich;
}
