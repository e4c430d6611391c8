// Applying a stitch parameter set to a data block: only flagged values reach
// the objects, the percentages scale what the objects hold, and every running
// line and fill is recalculated while raw stitches and functions are not.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../ModelUmgebung.h"
#include "BausteinObjekte.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"
#include "parameters/ParaSatz.h"

namespace {

using namespace bausteinobjekte;
using U = CParaSatz;

// The tests share no state. Each builds an object with known values, flags and sets values in a
// change set, applies it through a temporary block and then compares the object's fields. Values
// set without a flag, or for a kind that does not use them, are there to show that they do not get
// through.
class DatenBausteinParameter : public ModelUmgebung {};

// A change set: nothing defined, no apply flag.
CParaSatz Aenderung() {
    // Starting with nothing flagged means that a case names all it wants applied, and a value set
    // without its flag should leave the object alone.
    return CParaSatz(FALSE);
}

// Applies the set to a block that holds only the object and gives the
// object back to the test.
template <class T>
void Anwenden(T* object, CParaSatz& set) {
    CDatenBaustein block;
    block.GetDataList()->AddTail(object);
    EXPECT_EQ(block.ApplyParameters(&set), 0);
    // Takes the object out of the list without deleting it. This has to happen before the local
    // block goes out of scope, because the caller still reads the object and deletes it itself.
    block.GetDataList()->RemoveAll();
}

// ---- running line -----------------------------------------------------------------------

struct RunningFall {
    // A case is a pair of functions: one fills the change set, the other reads the result back as
    // one int. Where several fields belong together, the reader packs them into one number so that
    // a single comparison covers them.
    const char* name;
    std::function<void(CParaSatz&)> setze;
    std::function<int(const CRunningObject&)> lies;
    int erwartet;
};

TEST_F(DatenBausteinParameter, RunningLineTakesOnlyFlaggedValues) {
    const RunningFall faelle[] = {
        {"length halved by percentage, truncated",
         [](CParaSatz& s) {
             // Two flags work together: the first lets the length through, the second chooses the
             // percentage. 25 at 50 % is 12.5, cut to 12, and the absolute value 99 is not used.
             s.m_Uebernahme[U::UebRunLaenge] = s.m_Uebernahme[U::UebRunLaengeRelativ] = true;
             s.m_RunLaengeProzent.Set(50);
             s.m_RunLaenge.Set(99);
         },
         [](const CRunningObject& r) { return int(r.RunLaenge); }, 12},
        {"absolute length",
         [](CParaSatz& s) {
             // Without the relative flag the percentage is ignored even though it is defined, and
             // the absolute 33 replaces the 25.
             s.m_Uebernahme[U::UebRunLaenge] = true;
             s.m_RunLaengeProzent.Set(50);
             s.m_RunLaenge.Set(33);
         },
         [](const CRunningObject& r) { return int(r.RunLaenge); }, 33},
        {"length without its flag stays", [](CParaSatz& s) { s.m_RunLaenge.Set(33); },
         [](const CRunningObject& r) { return int(r.RunLaenge); }, 25},
        {"shortening",
         [](CParaSatz& s) {
             s.m_Uebernahme[U::UebRunVerkuerzung] = true;
             s.m_RunVerkuerzung.Set(70);
         },
         [](const CRunningObject& r) { return int(r.RunVerkuerzung); }, 70},
        {"stitch repeat",
         [](CParaSatz& s) {
             s.m_Uebernahme[U::UebStichRepeat] = true;
             s.m_StichRepeat.Set(3);
         },
         [](const CRunningObject& r) { return int(r.StichRepeat); }, 3},
        {"line repeat",
         [](CParaSatz& s) {
             s.m_Uebernahme[U::UebLinienRepeat] = true;
             s.m_LinienRepeat.Set(4);
         },
         [](const CRunningObject& r) { return int(r.LinienRepeat); }, 4},
        {"cross-stitch width and angle",
         [](CParaSatz& s) {
             // The two values have their own flags. The reader packs them as width x 1000 + angle,
             // here -12000 + 30 = -11970, so the negative width has to arrive with its sign.
             s.m_Uebernahme[U::UebQuerstichBreite] = s.m_Uebernahme[U::UebQuerstichWinkel] = true;
             s.m_QuerstichBreite.Set(-12);
             s.m_QuerstichWinkel.Set(30);
         },
         [](const CRunningObject& r) { return r.QuerstichBreite * 1000 + r.QuerstichWinkel; },
         -12 * 1000 + 30},
        {"bean stitch and its width",
         [](CParaSatz& s) {
             // Packed as 1 x 100 + 7 = 107, so a missing bean stitch and a wrong width give
             // different numbers.
             s.m_Uebernahme[U::UebBohnenstich] = s.m_Uebernahme[U::UebBohnenstichBreite] = true;
             s.m_Bohnenstich.Set(true);
             s.m_BohnenstichBreite.Set(7);
         },
         [](const CRunningObject& r) { return r.Bohnenstich * 100 + r.BohnenstichBreite; }, 107},
        {"over-stitch factor",
         [](CParaSatz& s) {
             s.m_Uebernahme[U::UebUeberstechFaktor] = true;
             s.m_UeberstechFaktor.Set(5);
         },
         [](const CRunningObject& r) { return int(r.UeberstechFaktor); }, 5},
        {"swing and shift take their defined entries",
         [](CParaSatz& s) {
             // One flag covers both arrays, but entries the set leaves undefined must not
             // overwrite the object's. The sum 9 x 100 + 4 + Swing[0] is 904 only if Swing[0] is
             // still 0.
             s.m_Uebernahme[U::UebSwingShift] = true;
             s.m_Swing[2].Set(9);
             s.m_Shift[4].Set(4);
         },
         [](const CRunningObject& r) { return r.Swing[2] * 100 + r.Shift[4] + r.Swing[0]; }, 904},
        {"running macro",
         [](CParaSatz& s) {
             // The macro's name and its width go together under one flag. The reader returns -1 if
             // the name did not arrive, whatever the width is.
             s.m_Uebernahme[U::UebRunningMakro] = true;
             s.m_RunningMakro.Set("blatt");
             s.m_RunMakroBreite.Set(60);
         },
         [](const CRunningObject& r) {
             return r.RunningMakro == "blatt" ? int(r.RunMakroBreite) : -1;
         },
         60},
        {"irregular stitch length applied when defined, without a flag",
         [](CParaSatz& s) { s.m_RunStichlaengeIrreg.Set(true); },
         [](const CRunningObject& r) { return int(r.RunStichlaengeIrreg); }, 1},
    };
    for (const RunningFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto* run = new CRunningObject();
        run->RunLaenge = 25;
        run->SetStichStatus(1);  // hand-edited stitches are generated anew
        CParaSatz set = Aenderung();
        fall.setze(set);
        Anwenden(run, set);
        EXPECT_EQ(fall.lies(*run), fall.erwartet);
        // The status has to be 0 after every case, including the one where no flag let a value
        // through: the line is generated anew whether or not a value changed.
        EXPECT_EQ(run->GetStichStatus(), 0);
        delete run;
    }
}

// ---- satin --------------------------------------------------------------------------------

CSegmentObject* Satin(int16_t breite, std::initializer_list<int16_t> dichten) {
    auto* satin = new CSegmentObject();
    satin->SetBreite(breite);
    float x = 0;
    for (int16_t d : dichten) {
        // Each density in the list gives the satin one more index, 20 further along x, so
        // GetStichdichte(i) answers for the i-th density passed in.
        satin->AddIndex(CSFloatVect(x, 0, 0), CSFloatVect(x, 20, 0), CSFloatVect(x, 10, 0), 100, d);
        x += 20;
    }
    return satin;
}

// The last three fields are the expected width and the densities of the two indexes. The satin
// starts with 40, 400 and 500, so those numbers in a row mean that the value was left alone.
struct SatinFall {
    const char* name;
    std::function<void(CParaSatz&)> setze;
    int breite;
    int dichte0;
    int dichte1;
};

TEST_F(DatenBausteinParameter, SatinWidthAndDensitiesByValueOrPercentage) {
    const SatinFall faelle[] = {
        {"width 40 at 150 % gives 60",
         [](CParaSatz& s) {
             // 40 x 150 / 100 = 60. The densities carry no flag here and have to stay.
             s.m_Uebernahme[U::UebBreite] = s.m_Uebernahme[U::UebBreiteRelativ] = true;
             s.m_BreiteProzent.Set(150);
         },
         60, 400, 500},
        {"absolute width",
         [](CParaSatz& s) {
             s.m_Uebernahme[U::UebBreite] = true;
             s.m_Breite.Set(33);
         },
         33, 400, 500},
        {"densities at 50 % double (d x 100 / p)",
         [](CParaSatz& s) {
             // Unlike the width, a density is divided by the percentage: 400 x 100 / 50 = 800 and
             // 500 x 100 / 50 = 1000. A smaller percentage gives a larger stored value.
             s.m_Uebernahme[U::UebStichdichte] = s.m_Uebernahme[U::UebStichdichteRelativ] = true;
             s.m_StichdichteProzent.Set(50);
         },
         40, 800, 1000},
        {"densities at 300 %, integer division",
         [](CParaSatz& s) {
             // 40000 / 300 is 133.3 and 50000 / 300 is 166.7. Both lose their fraction, so the
             // second gives 166 and not 167.
             s.m_Uebernahme[U::UebStichdichte] = s.m_Uebernahme[U::UebStichdichteRelativ] = true;
             s.m_StichdichteProzent.Set(300);
         },
         40, 133, 166},
        {"a density percentage of 0 applies nothing",
         [](CParaSatz& s) {
             // Dividing by 0 has to be avoided, and the absolute 999 must not step in either: once
             // the relative flag is set, an unusable percentage means no change.
             s.m_Uebernahme[U::UebStichdichte] = s.m_Uebernahme[U::UebStichdichteRelativ] = true;
             s.m_StichdichteProzent.Set(0);
             s.m_Stichdichte.Set(999);
         },
         40, 400, 500},
        {"a negative density percentage applies nothing",
         [](CParaSatz& s) {
             // -20 would turn 400 into -2000, so negative percentages are left out in the same way
             // as 0.
             s.m_Uebernahme[U::UebStichdichte] = s.m_Uebernahme[U::UebStichdichteRelativ] = true;
             s.m_StichdichteProzent.Set(-20);
         },
         40, 400, 500},
        {"a density percentage of 1 saturates instead of wrapping",
         [](CParaSatz& s) {
             // The results would be 40000 and 50000, both beyond 32767, the largest 16-bit signed
             // value. They stop at that limit; wrapped around they would come out negative.
             s.m_Uebernahme[U::UebStichdichte] = s.m_Uebernahme[U::UebStichdichteRelativ] = true;
             s.m_StichdichteProzent.Set(1);
         },
         40, 32767, 32767},
        {"absolute density for every segment",
         [](CParaSatz& s) {
             s.m_Uebernahme[U::UebStichdichte] = true;
             s.m_Stichdichte.Set(450);
         },
         40, 450, 450},
    };
    for (const SatinFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        CSegmentObject* satin = Satin(40, {400, 500});
        CParaSatz set = Aenderung();
        fall.setze(set);
        Anwenden(satin, set);
        EXPECT_EQ(satin->GetBreite(), fall.breite);
        EXPECT_EQ(satin->GetStichdichte(0), fall.dichte0);
        EXPECT_EQ(satin->GetStichdichte(1), fall.dichte1);
        delete satin;
    }
}

TEST_F(DatenBausteinParameter, SatinShorteningAndAngle) {
    CSegmentObject* satin = Satin(40, {400, 500, 600});
    CParaSatz set = Aenderung();
    // The shortening flag brings three values: the shortening itself, which goes to all three
    // indexes, and the single values Verkuerzlaenge and Verschub. The angle has a flag of its own.
    set.m_Uebernahme[U::UebVerkuerzung] = set.m_Uebernahme[U::UebStichlageWinkel] = true;
    set.m_Verkuerzung.Set(60);
    set.m_Verkuerzlaenge.Set(33);
    set.m_Verschub.Set(21);
    set.m_StichlageWinkel.Set(75);
    Anwenden(satin, set);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(satin->GetVerkuerzung(i), 60);
    }
    EXPECT_EQ(satin->Verkuerzlaenge, 33);
    EXPECT_EQ(satin->Verschub, 21);
    EXPECT_EQ(satin->GetStichlageWinkel(), 75);
    delete satin;
}

// ---- every fill ---------------------------------------------------------------------------

struct RandFall {
    // randArt is the kind in the set; the other fields are what the object should hold afterwards.
    // 5 and "alt" are its old values, 30 and "neu" those of the set.
    int randArt;
    int erwartetArt;
    int erwartetIrreg;
    const char* erwartetReihe;
};

TEST_F(DatenBausteinParameter, EdgeKindCarriesItsIrregularitiesOnlyForKindsOneAndTwo) {
    const RandFall faelle[] = {
        {0, 0, 5, "alt"}, {1, 1, 30, "neu"}, {2, 2, 30, "neu"},
        {3, 3, 5, "alt"}, {6, 6, 5, "alt"},  {7, 4, 5, "alt"},  // out of range: unchanged
    };
    for (const RandFall& fall : faelle) {
        SCOPED_TRACE(fall.randArt);
        CSegmentObject* satin = Satin(40, {400});
        // The old kind 4 is none of the accepted kinds in the table, so a taken kind is always
        // visible. For 7 the object has to keep this 4, together with its irregularities.
        satin->RandArt = 4;
        satin->Rand0Irreg = 5;
        satin->RandFransenReihe = "alt";
        CParaSatz set = Aenderung();
        // One flag covers the whole group, so it is the kind that decides whether the irregularity
        // and the fringe series come along.
        set.m_Uebernahme[U::UebRand] = true;
        set.m_RandArt.Set(int8_t(fall.randArt));
        set.m_Rand0Irreg.Set(30);
        set.m_RandFransenReihe.Set("neu");
        Anwenden(satin, set);
        EXPECT_EQ(satin->RandArt, fall.erwartetArt);
        EXPECT_EQ(satin->Rand0Irreg, fall.erwartetIrreg);
        EXPECT_EQ(std::string(satin->RandFransenReihe), fall.erwartetReihe);
        delete satin;
    }
}

struct TeilungFall {
    // teilung is the kind in the set; the fields after it are the object's expected values. Each
    // row differs from the values before just in what its kind uses.
    int teilung;
    int art;
    int wert;
    int min;
    int stichlaenge;
    int rhythmus;
    int abstech;
};

TEST_F(DatenBausteinParameter, DivisionKindCarriesItsOwnValues) {
    // Object before: kind 0, value 50, min 10, length 40, rhythm 3, angle 45.
    const TeilungFall faelle[] = {
        {0, 0, 50, 10, 40, 3, 45}, {1, 1, 77, 10, 40, 3, 45}, {2, 2, 50, 15, 40, 3, 45},
        {3, 3, 50, 10, 66, 9, 45}, {4, 4, 50, 10, 66, 3, 30}, {5, 5, 50, 10, 66, 3, 45},
        {6, 0, 50, 10, 40, 3, 45},
    };
    for (const TeilungFall& fall : faelle) {
        SCOPED_TRACE(fall.teilung);
        CSegmentObject* satin = Satin(40, {400});
        CParaSatz set = Aenderung();
        set.m_Uebernahme[U::UebTeilung] = true;
        // The set defines all the values below in every case, and the kind picks from them: 1
        // takes the value 77, 2 the minimum 15, 3 the length 66 and rhythm 9, 4 the length and the
        // angle 30, 5 the length alone. 6 is out of range, so the kind stays 0 and none is taken.
        set.m_Teilung.Set(int8_t(fall.teilung));
        set.m_TeilungWert.Set(77);
        set.m_MinLaenge.Set(15);
        set.m_MaxLaenge.Set(80);
        set.m_Stichlaenge.Set(66);
        set.m_Rhythmus.Set(9);
        set.m_AbstechWinkel.Set(30);
        Anwenden(satin, set);
        EXPECT_EQ(satin->Teilung, fall.art);
        EXPECT_EQ(satin->TeilungWert, fall.wert);
        EXPECT_EQ(satin->MinLaenge, fall.min);
        EXPECT_EQ(satin->Stichlaenge, fall.stichlaenge);
        EXPECT_EQ(satin->Rhythmus, fall.rhythmus);
        EXPECT_EQ(satin->AbstechWinkel, fall.abstech);
        delete satin;
    }
}

TEST_F(DatenBausteinParameter, UnderlayGroupReplacesOnlyFlaggedMembers) {
    CSegmentObject* satin = Satin(40, {400});
    satin->UnterlegerArtFlags = kULFlaecheEinfach | kULKonturVor;
    satin->RunAbst = 8;
    satin->UnterlegerDichte = 2000;
    satin->HolRunAufMitte = 0;
    satin->UnterlegerSwing1 = 3;
    satin->UnterlegerSwing2 = 4;
    CParaSatz set = Aenderung();
    // Contour after: set; contour before: cleared by the set's 0; the
    // single area bit carries no flag and stays.
    set.m_Uebernahme[U::UebULKonturNach] = true;
    set.m_ULKonturNach.Set(kULKonturNach);
    set.m_Uebernahme[U::UebULKonturVor] = true;
    set.m_ULKonturVor.Set(0);
    set.m_ULFlaecheEinfach.Set(0);
    // This one flag carries two fields: a bit within UnterlegerArtFlags and the separate value
    // HolRunAufMitte.
    set.m_Uebernahme[U::UebBeiholstiche] = true;
    set.m_OhneBeiholstiche.Set(kOhneBeiholstiche);
    set.m_HolRunAufMitte.Set(1);
    set.m_Uebernahme[U::UebUnterlegerDichte] = true;
    set.m_UnterlegerDichte.Set(1500);
    // The two swing values are flagged separately. This flag changes UnterlegerSwing2 from 4 to 9,
    // while UnterlegerSwing1 keeps its 3.
    set.m_Uebernahme[U::UebULFlaecheSwing] = true;
    set.m_ULFlaecheSwing.Set(9);
    set.m_RunAbst.Set(99);  // no flag
    // Applied without a flag: it reaches the object because it is defined in the set, like the
    // irregular stitch length of the running line.
    set.m_bInselOhneEinstich.Set(1);
    Anwenden(satin, set);
    // The bits are changed one by one and the word is not replaced: contour before goes out,
    // contour after and the bit for the pull-in stitches come in, and the area bit survives
    // although the set holds 0 for it.
    EXPECT_EQ(satin->UnterlegerArtFlags, kULFlaecheEinfach | kULKonturNach | kOhneBeiholstiche);
    EXPECT_EQ(satin->HolRunAufMitte, 1);
    EXPECT_EQ(satin->UnterlegerDichte, 1500);
    EXPECT_EQ(satin->UnterlegerSwing1, 3);
    EXPECT_EQ(satin->UnterlegerSwing2, 9);
    EXPECT_EQ(satin->RunAbst, 8);
    EXPECT_EQ(satin->bInselOhneEinstich, 1);
    delete satin;
}

TEST_F(DatenBausteinParameter, PullValuesTemplateAndMacroByTheirFlags) {
    CSegmentObject* satin = Satin(40, {400});
    CParaSatz set = Aenderung();
    set.m_Uebernahme[U::UebPullAbs] = set.m_Uebernahme[U::UebRampeNr] = true;
    // Macro name and height share this flag. The template name below has none set, so it stays
    // empty in the object even though it is defined in the set.
    set.m_Uebernahme[U::UebMakro] = true;
    set.m_OverlapAbs.Set(7);  // no flag
    set.m_PullAbs.Set(4);
    set.m_RampeNr.Set(2);
    set.m_MakroName.Set("stern");
    set.m_MakroHoehe.Set(80);
    set.m_SchabloneName.Set("welle");  // no flag
    Anwenden(satin, set);
    EXPECT_EQ(satin->OverlapAbs, 0);
    EXPECT_EQ(satin->PullAbs, 4);
    EXPECT_EQ(satin->RampeNr, 2);
    EXPECT_EQ(std::string(satin->MakroName), "stern");
    EXPECT_EQ(satin->MakroHoehe, 80);
    EXPECT_TRUE(satin->SchabloneName.IsEmpty());
    delete satin;
}

// ---- complex fill -------------------------------------------------------------------------

COutlineObject* Flaeche() {
    auto* fill = new COutlineObject();
    CSFloatVectArray& kontur = fill->GetAussenkurve();
    for (const CFloatVect p :
         {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 100), CFloatVect(0, 100)}) {
        kontur.Add(CSFloatVect(p, 1));
    }
    // The direction line runs along x and is 20 long. The angle test depends on both: the turned
    // line has to keep this length, and its own angle counts as 90 degrees.
    fill->SetStichlageLinie(CFloatVect(10, 10), CFloatVect(30, 10));
    fill->SetAlleStichdichten(400);
    return fill;
}

TEST_F(DatenBausteinParameter, ComplexFillDensityScalesByTheFactorAndIgnoresAZeroPercentage) {
    struct Fall {
        int prozent;
        bool relativ;
        int erwartet;
    };
    // 400 x 100 / 50 = 800 and 400 x 100 / 200 = 200. A relative 0 leaves the 400 and does not
    // fall back on the absolute 321; without the relative flag the 0 does not matter and 321 is
    // taken.
    for (const Fall& fall :
         {Fall{50, true, 800}, Fall{200, true, 200}, Fall{0, true, 400}, Fall{0, false, 321}}) {
        SCOPED_TRACE(fall.prozent);
        COutlineObject* fill = Flaeche();
        CParaSatz set = Aenderung();
        set.m_Uebernahme[U::UebStichdichte] = true;
        set.m_Uebernahme[U::UebStichdichteRelativ] = fall.relativ;
        set.m_StichdichteProzent.Set(int16_t(fall.prozent));
        set.m_Stichdichte.Set(321);
        Anwenden(fill, set);
        // Guards the access to entry 0 on the next line: without any density the test stops here.
        ASSERT_GE(fill->GetStichdichten().GetSize(), 1);
        EXPECT_EQ(fill->GetStichdichten().GetAt(0), fall.erwartet);
        delete fill;
    }
}

TEST_F(DatenBausteinParameter, ComplexFillAngleTurnsTheDirectionLine) {
    COutlineObject* fill = Flaeche();
    CParaSatz set = Aenderung();
    set.m_Uebernahme[U::UebStichlageFlaeche] = true;
    set.m_StichlageFlaeche.Set(450);  // 45 degrees
    set.m_Uebernahme[U::UebVerkuerzung] = true;
    set.m_Verkuerzung.Set(80);
    Anwenden(fill, set);
    const CFloatVect r = fill->GetStichlageRichtung();
    // The fill's angle is counted from the y axis towards x, while atan2 counts from the x axis
    // towards y; 90 minus one gives the other. Turning goes through floating-point numbers, hence
    // the tolerance.
    EXPECT_NEAR(90.0 - std::atan2(r.y, r.x) * 180.0 / M_PI, 45.0, 0.05);
    EXPECT_NEAR(r.GetLength(), 20.0, 0.01);
    EXPECT_EQ(fill->GetVerkuerzung(), 80);
    delete fill;

    // The fill's own angle turns nothing.
    COutlineObject* gleich = Flaeche();
    const CFloatVect vorher = gleich->GetStichlageRichtung();
    // 900 is 90 degrees, the angle the line along x already has. The direction is then compared
    // exactly, not with a tolerance: the line must not be turned and rounded when there is nothing
    // to turn.
    set.m_StichlageFlaeche.Set(900);
    Anwenden(gleich, set);
    EXPECT_EQ(gleich->GetStichlageRichtung(), vorher);
    delete gleich;
}

TEST_F(DatenBausteinParameter, SpecialLayerValuesReachEverySpecialCurveOnlyWithTheirFlag) {
    for (const bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        auto* fill = new COutlineObject();
        for (const CFloatVect p :
             {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 100), CFloatVect(0, 100)}) {
            fill->GetAussenkurve().Add(CSFloatVect(p, 1));
        }
        // As in any fill that gets direction curves, the layer lists come first; the two lines
        // below then cross the whole square, from y -20 to 120.
        fill->SwitchToLagenListen();
        int nummer = 0;
        ASSERT_TRUE(
            fill->AddLagenFromLine(CFloatVect(50, -20), CFloatVect(50, 120), 40, 0, nummer));
        ASSERT_TRUE(
            fill->AddLagenFromLine(CFloatVect(30, -20), CFloatVect(30, 120), 40, 0, nummer));
        // Curve 2 becomes a special one with overlap 1 and rounding 1, and curve 1 stays plain, so
        // one fill shows both what is changed and what is left alone.
        ASSERT_TRUE(fill->SetSonderlage(2, SonderlageKappe, 1, 1));
        CParaSatz set = Aenderung();
        // The values are defined in both passes and just the flag differs, so a change in the
        // result can come from nothing else.
        set.m_Uebernahme[U::UebSonderlage] = flag;
        set.m_SonderlageTyp.Set(SonderlageKappe);
        set.m_GehrungUeberlappung.Set(7);
        set.m_GehrungEckenrundung.Set(9);
        Anwenden(fill, set);
        int16_t form = 0;
        int16_t ueber = 0;
        int16_t rund = 0;
        ASSERT_TRUE(fill->GetSonderlage(2, form, ueber, rund));
        EXPECT_EQ(ueber, flag ? 7 : 1);
        EXPECT_EQ(rund, flag ? 9 : 1);
        // The plain curve is checked in both passes: even with the flag set, the values go to
        // curves that already are special and do not make a special one out of curve 1.
        ASSERT_TRUE(fill->GetSonderlage(1, form, ueber, rund));  // no special curve
        EXPECT_EQ(form, SonderlageKeine);
        EXPECT_EQ(ueber, 0);
        delete fill;
    }
}

// ---- what is recalculated -----------------------------------------------------------------

TEST_F(DatenBausteinParameter, AllFlagsClearStillRecalculatesRunningLinesAndFillsOnly) {
    auto* rohstiche = new RechenObjekt({0, 0}, TRUE, kObjektStich);
    // One above the running type: the object must not be treated as a running line, so the choice
    // goes by the exact type and not by a range that starts there.
    auto* anderesRunning = new RechenObjekt({0, 0}, TRUE, kObjektRunning + 1);
    auto* running = new RechenObjekt({0, 0}, TRUE, kObjektRunning);
    // Its calculation fails by design, to show what the block does with a failure while applying
    // parameters.
    auto* flaeche = new RechenObjekt({0, 0}, FALSE, kObjektFlaeche);
    auto* satin = new RechenObjekt({0, 0}, TRUE, kObjektSegment);
    auto* funktion = Funktion(kFunktionStop, 0, {0, 0});
    std::unique_ptr<CDatenBaustein> block(
        Block({rohstiche, funktion, anderesRunning, running, flaeche, satin}));
    // Marked as up to date beforehand, so the calculations counted below happen because the set
    // was applied and not because something was still open.
    for (RechenObjekt* o : {running, flaeche, satin}) {
        o->SetCalculated(TRUE);
    }
    CParaSatz set = Aenderung();
    EXPECT_EQ(block->ApplyParameters(&set), 0);
    EXPECT_EQ(rohstiche->berechnet, 0);
    EXPECT_EQ(anderesRunning->berechnet, 0);
    for (RechenObjekt* o : {running, flaeche, satin}) {
        EXPECT_EQ(o->berechnet, 1);
        EXPECT_EQ(o->letzterModus, 1);
        EXPECT_EQ(o->letzterUrsprung, CFloatVect(0, 0));
    }
    // A failed calculation is not reported here.
    EXPECT_EQ(flaeche->fehler, 0);
    EXPECT_EQ(Objekte(*block).size(), 6u);

    CDatenBaustein leer;
    EXPECT_EQ(leer.ApplyParameters(&set), 0);
    EXPECT_EQ(block->ApplyParameters(nullptr), 0);
    // The count is still 1 from the first call: a null set returns 0 before anything is
    // recalculated.
    EXPECT_EQ(running->berechnet, 1);
}

}  // namespace
