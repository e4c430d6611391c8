// Applying a stitch parameter set to every object of a data block: only the
// values whose apply flag is set reach the objects, so that a set made after
// one change in the parameter bar leaves every other value as it was. Every
// running line and fill is recalculated afterwards, changed or not.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "geometry/Transform2D.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/flaechen/FlaechenObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "parameters/ParaSatz.h"
#include "platform/gdi/Mapping.h"

namespace {

using U = CParaSatz;

// A density percentage below this scales nothing: it would divide by zero
// (a percentage of 0 comes from a parameter file or template that never set
// it).
constexpr int kMinDichteProzent = 1;
constexpr double kProzent = 100.0;
constexpr double kGradProRadiant = 57.29577951308232;
// The fill angle lies 90 degrees from the direction line and is kept in
// tenths of a degree.
constexpr double kRechterWinkel = 90.0;
constexpr double kZehntel = 10.0;

// The enumerators of CParaSatz serve directly as indexes into m_Uebernahme, so a flag handed in
// here must be one of them.
bool Flag(const CParaSatz& set, int flag) {
    return set.m_Uebernahme[size_t(flag)];
}

// Narrows to the object's field type by clamping instead of wrapping. For uint16_t, 70000 becomes
// 65535 and -5 becomes 0; for int16_t, 40000 becomes 32767.
template <class T>
T Begrenzt(long long value) {
    return T(
        std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// ---- running line

void ApplyToRunning(CRunningObject& run, const CParaSatz& set) {
    // UebRunLaengeRelativ only selects between the two ways and has no effect unless UebRunLaenge
    // is set too.
    if (Flag(set, U::UebRunLaenge)) {
        if (Flag(set, U::UebRunLaengeRelativ)) {
            // The percentage works on the length the line has now, so applying the same set twice
            // scales twice: 150 percent turns 30 into 45, then 45 into 67. The cast below cuts the
            // fraction off rather than rounding it.
            const double laenge = double(set.m_RunLaengeProzent.Get()) * run.GetRunLaenge() * 0.01;
            run.SetRunLaenge(Begrenzt<uint16_t>((long long)(laenge)));
        } else {
            run.SetRunLaenge(set.m_RunLaenge.Get());
        }
    }
    // One flag covers the macro together with its width, height, distance and flags, so a set that
    // carries this flag must hold all five values.
    if (Flag(set, U::UebRunningMakro)) {
        run.SetRunningMakro(set.m_RunningMakro.Get(), set.m_RunMakroBreite.Get(),
                            set.m_RunMakroHoehe.Get(), set.m_RunMakroAbstand.Get(),
                            set.m_RunMakroFlags.Get());
    }
    if (Flag(set, U::UebSwingShift)) {
        run.SetSwingShift(set.m_Swing.data(), set.m_Shift.data());
    }
    if (Flag(set, U::UebRunVerkuerzung)) {
        run.SetRunVerkuerzung(set.m_RunVerkuerzung.Get());
    }
    // This value and the next have no apply flag. Being defined in the set is what carries them
    // over, so a set that leaves them undefined keeps the line's own setting.
    if (set.m_RunStichlaengeIrreg.IsDefined()) {
        run.SetRunStichlaengeIrreg(set.m_RunStichlaengeIrreg.Get() ? 1 : 0);
    }
    if (set.m_RunSwingIrreg.IsDefined()) {
        run.SetRunSwingIrreg(set.m_RunSwingIrreg.Get() ? 1 : 0);
    }
    if (Flag(set, U::UebUeberstechFaktor)) {
        run.SetUeberstechFaktor(set.m_UeberstechFaktor.Get());
    }
    if (Flag(set, U::UebStichRepeat)) {
        run.SetStichRepeat(set.m_StichRepeat.Get());
    }
    if (Flag(set, U::UebLinienRepeat)) {
        run.SetLinienRepeat(set.m_LinienRepeat.Get());
    }
    if (Flag(set, U::UebBohnenstich)) {
        run.SetBohnenstich(set.m_Bohnenstich.Get() ? 1 : 0);
    }
    if (Flag(set, U::UebBohnenstichBreite)) {
        run.SetBohnenstichBreite(set.m_BohnenstichBreite.Get());
    }
    if (Flag(set, U::UebQuerstichWinkel)) {
        run.SetQuerstichWinkel(set.m_QuerstichWinkel.Get());
    }
    if (Flag(set, U::UebQuerstichBreite)) {
        run.SetQuerstichBreite(set.m_QuerstichBreite.Get());
    }
}

// ---- every fill kind

void ApplyTeilung(CFlaechenObject& fill, const CParaSatz& set) {
    // The range is checked on the int, before the narrowing to uint8_t, because 256 would
    // otherwise wrap to 0 and pass for a real kind. An out-of-range kind leaves the fill's kind
    // and all its lengths as they were.
    const int teilung = set.m_Teilung.Get();
    if (teilung < kTeilungKeine || teilung > kTeilungMax) {
        return;
    }
    fill.SetTeilung(uint8_t(teilung));
    // Only the values that belong to the chosen kind are written. Lengths, rhythm or angle of
    // another kind stay stored in the fill, and a kind without a case here changes nothing but the
    // kind itself.
    switch (teilung) {
        case kTeilungEinfach:
            fill.TeilungWert = uint16_t(set.m_TeilungWert.Get());
            break;
        case kTeilungIrregulaer:
            fill.SetTeilungsLaengen(int16_t(set.m_MinLaenge.Get()), int16_t(set.m_MaxLaenge.Get()));
            break;
        case kTeilungRhythmisch:
            fill.Stichlaenge = set.m_Stichlaenge.Get();
            fill.Rhythmus = set.m_Rhythmus.Get();
            break;
        case kTeilungAbgestochen:
            fill.Stichlaenge = set.m_Stichlaenge.Get();
            fill.AbstechWinkel = set.m_AbstechWinkel.Get();
            break;
        case kTeilungRegelmaessig:
            fill.Stichlaenge = set.m_Stichlaenge.Get();
            break;
        default:
            break;
    }
}

// An edge kind outside 0 to kRandArtMax is ignored as a whole. The irregularity and fringe values
// are written for kinds 1 and 2 alone; with another kind the fill keeps the ones it has.
void ApplyRand(CFlaechenObject& fill, const CParaSatz& set) {
    const int rand = set.m_RandArt.Get();
    if (rand < 0 || rand > kRandArtMax) {
        return;
    }
    fill.RandArt = uint8_t(rand);
    if (rand == 1 || rand == 2) {
        fill.SetRandIrreg(set.m_Rand0Irreg.Get(), set.m_Rand1Irreg.Get(),
                          set.m_RandFransenReihe.Get());
    }
}

// Unlike the grouped values, these four each have their own flag, so one can change without the
// others.
void ApplyZugwerte(CFlaechenObject& fill, const CParaSatz& set) {
    if (Flag(set, U::UebOverlapAbs)) {
        fill.OverlapAbs = set.m_OverlapAbs.Get();
    }
    if (Flag(set, U::UebPullRel)) {
        fill.PullRel = set.m_PullRel.Get();
    }
    if (Flag(set, U::UebPullAbs)) {
        fill.PullAbs = set.m_PullAbs.Get();
    }
    if (Flag(set, U::UebRampeNr)) {
        fill.RampeNr = set.m_RampeNr.Get();
    }
}

// The object's underlay kind bit that each kind flag carries over from the
// set's flag byte.
struct UnterlegerArtFlag {
    // Index into the set's apply flags; it decides whether the bit is carried over, not what value
    // it gets.
    int flag;
    // Mask within the object's kind value. The field's value is masked with it too, so the field
    // must hold the bit at this same position: a plain 1 for the mask 4 would count as switched
    // off.
    uint8_t bit;
    ParamValue<uint8_t> CParaSatz::*feld;
};
// ApplyUnterleger walks this table, so a further kind bit needs only a row here as long as its
// mask fits into uint8_t.
constexpr UnterlegerArtFlag kUnterlegerArtFlags[] = {
    {U::UebULFlaecheEinfach, kULFlaecheEinfach, &CParaSatz::m_ULFlaecheEinfach},
    {U::UebULFlaecheDoppelt, kULFlaecheDoppelt, &CParaSatz::m_ULFlaecheDoppelt},
    {U::UebULKonturVor, kULKonturVor, &CParaSatz::m_ULKonturVor},
    {U::UebULKonturNach, kULKonturNach, &CParaSatz::m_ULKonturNach},
    {U::UebULFlaecheOhneTeilung, kULFlaecheOhneTeilung, &CParaSatz::m_ULFlaecheOhneTeilung},
    {U::UebULKonturMittellinie, kULKonturMittellinie, &CParaSatz::m_ULKonturMittellinie},
    {U::UebULKonturAnzahlOptimiert, kULKonturAnzahlOptimiert,
     &CParaSatz::m_ULKonturAnzahlOptimiert},
    {U::UebBeiholstiche, kOhneBeiholstiche, &CParaSatz::m_OhneBeiholstiche},
};

// The fill takes its underlay values only as a complete set. They are therefore read out,
// overwritten where a flag says so, and written back together; with no flag set the same values go
// back.
void ApplyUnterleger(CFlaechenObject& fill, const CParaSatz& set) {
    uint16_t runAbst, runMax, runMin, art;
    int16_t konturEndlage, mindestRand, dichte, deckSwing, winkel, flaecheEndlage;
    uint8_t swing1, swing2, flaeche2, flaeche1, konturAnzahl, ecken;
    int32_t kurzLang, holRun, mitdrehend, insel;
    // This call has to fill all twenty locals, since none is initialised. Its argument order must
    // match SetUnterleger below: many neighbours share a type, so a swapped pair would compile and
    // silently exchange two values. Note that flaeche2, the stitch length, comes before flaeche1,
    // the edge distance.
    fill.GetUnterleger(&runAbst, &runMax, &runMin, &konturEndlage, &art, &swing1, &mindestRand,
                       &swing2, &dichte, &deckSwing, &flaeche2, &flaeche1, &winkel, &konturAnzahl,
                       &flaecheEndlage, &ecken, &kurzLang, &holRun, &mitdrehend, &insel);
    for (const UnterlegerArtFlag& f : kUnterlegerArtFlags) {
        if (Flag(set, f.flag)) {
            // Clears the bit and sets it again from the field, leaving the other bits alone. With
            // art 0x0105, mask 0x04 and a field of 0 the result is 0x0101. The complement is
            // formed as an int, so the upper byte of art survives.
            art = uint16_t((art & ~f.bit) | ((set.*f.feld).Get() & f.bit));
        }
    }
    // The same flag has already carried over kOhneBeiholstiche through the table; this is the
    // second value that depends on it.
    if (Flag(set, U::UebBeiholstiche)) {
        holRun = set.m_HolRunAufMitte.Get();
    }
    if (Flag(set, U::UebDeckstichSwing)) {
        deckSwing = set.m_DeckstichSwing.Get();
    }
    if (Flag(set, U::UebKurzLangRegel)) {
        kurzLang = set.m_bMitKurzLangRegel.Get();
    }
    if (Flag(set, U::UebRunAbst)) {
        runAbst = set.m_RunAbst.Get();
    }
    if (Flag(set, U::UebULKonturAbstandEndlage)) {
        konturEndlage = int16_t(set.m_ULKonturAbstandEndlage.Get());
    }
    if (Flag(set, U::UebRunMinMax)) {
        runMax = set.m_RunMax.Get();
        runMin = set.m_RunMin.Get();
    }
    if (Flag(set, U::UebULKonturSwing)) {
        swing1 = uint8_t(set.m_ULKonturSwing.Get());
    }
    if (Flag(set, U::UebULKonturMindestRandAbstand)) {
        mindestRand = int16_t(set.m_ULKonturMindestRandAbstand.Get());
    }
    if (Flag(set, U::UebULKonturAnzahl)) {
        konturAnzahl = uint8_t(set.m_ULKonturAnzahl.Get());
    }
    if (Flag(set, U::UebULFlaecheRandAbstand)) {
        flaeche1 = uint8_t(set.m_ULFlaecheRandAbstand.Get());
    }
    if (Flag(set, U::UebULFlaecheStichlaenge)) {
        flaeche2 = uint8_t(set.m_ULFlaecheStichlaenge.Get());
    }
    if (Flag(set, U::UebULFlaecheAbstandEndlage)) {
        flaecheEndlage = int16_t(set.m_ULFlaecheAbstandEndlage.Get());
    }
    if (Flag(set, U::UebULFlaecheWinkel)) {
        winkel = set.m_ULFlaecheWinkel.Get();
    }
    if (Flag(set, U::UebULFlaecheMitdrehend)) {
        mitdrehend = set.m_ULFlaecheMitdrehend.Get();
    }
    if (Flag(set, U::UebUnterlegerDichte)) {
        dichte = set.m_UnterlegerDichte.Get();
    }
    if (Flag(set, U::UebULFlaecheSwing)) {
        swing2 = uint8_t(set.m_ULFlaecheSwing.Get());
    }
    if (Flag(set, U::UebULFlaecheEckenSonder)) {
        ecken = set.m_ULFlaecheEckenSonder.Get();
    }
    // No apply flag guards this value. A nonzero value is taken over, while zero leaves the fill's
    // own setting in place.
    if (set.m_bInselOhneEinstich.Get() != 0) {
        insel = set.m_bInselOhneEinstich.Get();
    }
    fill.SetUnterleger(runAbst, runMax, runMin, konturEndlage, art, swing1, mindestRand, swing2,
                       dichte, deckSwing, flaeche2, flaeche1, winkel, konturAnzahl, flaecheEndlage,
                       ecken, kurzLang, holRun, mitdrehend, insel);
}

// Name, sizes, offset and flags of a template or macro change together under one flag, so that a
// new name is not combined with the sizes of the old one.
void ApplySchabloneMakro(CFlaechenObject& fill, const CParaSatz& set) {
    if (Flag(set, U::UebSchablone)) {
        fill.SchabloneName = set.m_SchabloneName.Get();
        fill.SchabloneBreite = int16_t(set.m_SchabloneBreite.Get());
        fill.SchabloneVerschub = set.m_SchabloneVerschub.Get();
        fill.SchabloneFlags = set.m_SchabloneFlags.Get();
    }
    if (Flag(set, U::UebMakro)) {
        fill.MakroName = set.m_MakroName.Get();
        fill.MakroBreite = int16_t(set.m_MakroBreite.Get());
        fill.MakroHoehe = int16_t(set.m_MakroHoehe.Get());
        fill.MakroAbstandBreite = int16_t(set.m_MakroAbstandBreite.Get());
        fill.MakroAbstand = int16_t(set.m_MakroAbstand.Get());
        fill.MakroVerschub = set.m_MakroVerschub.Get();
        fill.MakroFlags = set.m_MakroFlags.Get();
    }
}

// Whether flag 0 applies at all: a relative density needs a usable
// percentage.
bool DichteAnwendbar(const CParaSatz& set) {
    // An absolute density passes without a look at the percentage. With the relative flag set and
    // a percentage of 0 or less the densities stay as they are; the absolute value does not step
    // in as a substitute.
    return Flag(set, U::UebStichdichte) && (!Flag(set, U::UebStichdichteRelativ) ||
                                            set.m_StichdichteProzent.Get() >= kMinDichteProzent);
}

// ---- satin

void ApplyToSatin(CSegmentObject& satin, const CParaSatz& set) {
    if (DichteAnwendbar(set)) {
        if (Flag(set, U::UebStichdichteRelativ)) {
            const long long p = set.m_StichdichteProzent.Get();
            // Each stored density is scaled for itself, so different densities keep their ratio.
            // The percentage divides: at 200 percent, 40 and 60 become 20 and 30. The division
            // drops the remainder, so 45 becomes 22, and 100LL keeps the product from overflowing
            // an int.
            for (int i = 0; i < satin.SegStichdichten().GetSize(); ++i) {
                satin.SetStichdichte(i, Begrenzt<int16_t>(satin.GetStichdichte(i) * 100LL / p));
            }
        } else {
            satin.SetStichdichteAll(set.m_Stichdichte.Get());
        }
    }
    // Shortening, its length and its offset belong together and share one flag.
    if (Flag(set, U::UebVerkuerzung)) {
        satin.SetVerkuerzungAll(set.m_Verkuerzung.Get());
        satin.Verkuerzlaenge = set.m_Verkuerzlaenge.Get();
        satin.Verschub = set.m_Verschub.Get();
    }
    if (Flag(set, U::UebBreite)) {
        if (Flag(set, U::UebBreiteRelativ)) {
            // Here the percentage multiplies, unlike with the densities: a width of 300 at 50
            // percent becomes 150. MulDiv rounds instead of cutting off, so 25 becomes 13.
            satin.SetBreite(Begrenzt<int16_t>(
                MulDiv(satin.GetBreite(), set.m_BreiteProzent.Get(), int(kProzent))));
        } else {
            satin.SetBreite(int16_t(set.m_Breite.Get()));
        }
    }
    if (Flag(set, U::UebStichlageWinkel)) {
        satin.SetStichlageWinkel(int16_t(set.m_StichlageWinkel.Get()));
    }
}

// ---- complex fill

// 90 minus the angle of the direction, in degrees.
double FuellWinkel(CFloatVect richtung) {
    // The direction (1, 0) gives 90, (0, 1) gives 0 and (0, -1) gives 180. As atan2 returns -180
    // to 180, the result lies between -90 and 270.
    return kRechterWinkel - std::atan2(richtung.y, richtung.x) * kGradProRadiant;
}

void ApplyFuellWinkel(COutlineObject& fill, const CParaSatz& set) {
    // One angle can only be set where there is one direction to turn. Without direction lines, or
    // when the stitch direction is not a simple one, the fill stays untouched.
    if (fill.GetLagelinien().IsEmpty() || !fill.HatEinfacheStichlage()) {
        return;
    }
    const CFloatVect richtung = fill.GetStichlageRichtung();
    const double alt = FuellWinkel(richtung);
    // The set holds tenths of a degree: 450 means 45.0.
    const double neu = set.m_StichlageFlaeche.Get() / kZehntel;
    // Compared in the tenths the set holds, so that the fill's own angle
    // turns nothing.
    if (std::lround(alt * kZehntel) == set.m_StichlageFlaeche.Get()) {
        // An angle of 44.98 gives 449.8, rounds to 450 and counts as equal to a set value of 450.
        // Without this exit such a fill would be turned by the leftover 0.02 degrees.
        return;
    }
    CTransform2D drehung;
    // The existing direction is turned by the difference, not to the new angle: from 30 to 45
    // degrees the turn is 15.
    drehung.SetRotation(neu - alt);
    fill.SetStichlageRichtung(drehung.Transform(richtung));
}

void ApplyToComplexFill(COutlineObject& fill, const CParaSatz& set) {
    if (DichteAnwendbar(set)) {
        if (Flag(set, U::UebStichdichteRelativ)) {
            // The same inverse scaling as for satin, but as a floating-point factor: 200 percent
            // gives 0.5. DichteAnwendbar has already ruled out a percentage of 0.
            fill.SkaliereStichdichten(kProzent / set.m_StichdichteProzent.Get());
        } else {
            fill.SetAlleStichdichten(set.m_Stichdichte.Get());
        }
    }
    if (Flag(set, U::UebVerkuerzung)) {
        fill.SetVerkuerzung(set.m_Verkuerzung.Get());
        fill.Verkuerzlaenge = set.m_Verkuerzlaenge.Get();
        fill.Verschub = set.m_Verschub.Get();
    }
    if (Flag(set, U::UebStichlageFlaeche)) {
        ApplyFuellWinkel(fill, set);
    }
    // The flag alone is not enough: a fill without direction lists is passed over. The -1 stands
    // where AddDirectionCurve passes the number of a single curve.
    if (Flag(set, U::UebSonderlage) && fill.HasLagenListen()) {
        fill.SetSonderlage(-1, set.m_SonderlageTyp.Get(), set.m_GehrungUeberlappung.Get(),
                           set.m_GehrungEckenrundung.Get());
    }
}

void ApplyToFill(CFlaechenObject& fill, const CParaSatz& set) {
    if (Flag(set, U::UebTeilung)) {
        ApplyTeilung(fill, set);
    }
    if (Flag(set, U::UebRand)) {
        ApplyRand(fill, set);
    }
    ApplyZugwerte(fill, set);
    ApplyUnterleger(fill, set);
    // The values common to all fills are set by now. The class decides which further ones follow;
    // a fill that is neither satin nor complex fill gets only the common ones and the template and
    // macro.
    if (auto* satin = dynamic_cast<CSegmentObject*>(&fill)) {
        ApplyToSatin(*satin, set);
    } else if (auto* komplex = dynamic_cast<COutlineObject*>(&fill)) {
        ApplyToComplexFill(*komplex, set);
    }
    ApplySchabloneMakro(fill, set);
}

}  // namespace

// The result is 0 in every case, also for a null set, so a caller cannot read from it whether
// something changed.
int CDatenBaustein::ApplyParameters(CParaSatz* parameters) {
    if (parameters == nullptr) {
        return 0;
    }
    const CParaSatz& set = *parameters;
    for (POSITION pos = m_Objects.GetHeadPosition(); pos != nullptr;) {
        // GetNext moves pos on to the following object. The object's own position is kept so that
        // the step can be repeated after the calculation; this relies on the object itself staying
        // in the list.
        const POSITION hier = pos;
        CDataObject* object = m_Objects.GetNext(pos);
        const int32_t typ = object->GetTyp();
        // Other kinds below kObjektFlaeche take no parameters and are not recalculated either.
        // Since pos has already moved on, continue cannot get stuck on them.
        if (typ != kObjektRunning && typ < kObjektFlaeche) {
            continue;
        }
        // The kind number is the stored one; the class is checked before
        // its values are touched.
        if (auto* run = dynamic_cast<CRunningObject*>(object);
            run != nullptr && typ == kObjektRunning) {
            ApplyToRunning(*run, set);
        } else if (auto* fill = dynamic_cast<CFlaechenObject*>(object); fill != nullptr) {
            ApplyToFill(*fill, set);
        }
        // From here on it no longer matters whether a value was changed: an object whose class
        // matched neither branch is reset and recalculated as well.
        object->SetCalculated(FALSE);
        object->SetStichStatus(0);
        // A failed calculation stays stored in the object for the block's
        // error count; it is not reported here.
        object->CalcStiche(this, 1, CFloatVect(0, 0));
        // The calculation may have changed the list behind the object.
        pos = hier;
        // Called only to advance pos from the object to its present successor; the returned object
        // is not needed.
        m_Objects.GetNext(pos);
    }
    return 0;
}
