// Stitch parameters read and written through the element input context: the
// set keeps every value, a current element of a suitable kind outside stitch
// mode takes it, and the getters show the element's values.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "model/FakeView.h"
#include "model/ModelUmgebung.h"
#include "model/EingabeKontext.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"

namespace {

// Builds a closed square: five points, the last repeating the first, each flagged 0x0001. The
// caller receives a raw pointer and must either free the array or hand it on.
CSFloatVectArray* Quadrat(float x, float y, float s) {
    auto* k = new CSFloatVectArray();
    for (CFloatVect p : {CFloatVect(x, y), CFloatVect(x + s, y), CFloatVect(x + s, y + s),
                         CFloatVect(x, y + s), CFloatVect(x, y)}) {
        k->Add(CSFloatVect(p, 0x0001));
    }
    return k;
}

// Shared setup of a context with a fake view and one block. A test without a call to Element()
// exercises the context's own set only.
class KontextParameter : public ModelUmgebung {
protected:
    void SetUp() override {
        ModelUmgebung::SetUp();
        k.SetView(&view);
        // Stitch mode must be off, otherwise the setters would store their value but leave the
        // element unchanged.
        k.m_nStichModus = 0;
    }
    // Appends the object to the block and makes it current by assigning the context's members
    // directly. A second call in the same test switches to the new object, while the earlier one
    // stays in the list.
    void Element(CDataObject* object) {
        block.GetDataList()->AddTail(object);
        k.m_pBlock = &block;
        k.m_pObject = object;
    }
    FakeView view;
    CEingabeKontext k;
    CDatenBaustein block;
};

TEST_F(KontextParameter, StitchRepeatIsStoredOdd) {
    auto* line = new CRunningObject();
    Element(line);
    struct Fall {
        uint16_t eingabe;
        uint16_t gespeichert;
    };
    // Even repeats move up to the next odd number (0 to 1, 2 to 3, 4 to 5) and odd ones stay. Set,
    // element and getter must all show the adjusted value, not the input.
    for (const Fall f : {Fall{0, 1}, Fall{2, 3}, Fall{3, 3}, Fall{4, 5}}) {
        k.SetStichRepeat(f.eingabe);
        EXPECT_EQ(k.m_StichRepeat.Get(), f.gespeichert) << f.eingabe;
        EXPECT_EQ(line->StichRepeat, f.gespeichert) << f.eingabe;
        EXPECT_EQ(k.GetStichRepeat(), f.gespeichert);
    }
    EXPECT_EQ(view.geaendert, TRUE);
}

TEST_F(KontextParameter, InStitchModeEverySetterOnlyStores) {
    auto* satin = new CSegmentObject();
    satin->AddIndex(CSFloatVect(0, 0, 1), CSFloatVect(0, 40, 1), CSFloatVect(0, 20, 1));
    Element(satin);
    k.m_nStichModus = 1;
    // The satin's values are taken before the setters run, because the checks below need them to
    // prove that nothing reached the element.
    const int16_t breite = satin->GetBreite();
    const int16_t winkel = satin->GetStichlageWinkel();
    const uint8_t teilung = satin->Teilung;
    k.SetBreite(uint16_t(breite + 10));
    k.SetStichlageWinkel(uint16_t(winkel + 5));
    k.SetTeilung(kTeilungIrregulaer);
    k.SetRandArt(3);
    EXPECT_EQ(satin->GetBreite(), breite);
    EXPECT_EQ(satin->GetStichlageWinkel(), winkel);
    EXPECT_EQ(satin->Teilung, teilung);
    EXPECT_EQ(satin->RandArt, 0);
    // The value -1 means the fake view was never told of a change; TRUE appears once a setter
    // marks it.
    EXPECT_EQ(view.geaendert, -1);
    EXPECT_EQ(k.m_Breite.Get(), breite + 10);
    EXPECT_EQ(k.m_Teilung.Get(), kTeilungIrregulaer);

    // Outside stitch mode the same satin takes them.
    k.m_nStichModus = 0;
    // The set already holds these values from the calls above. The setter must still write them to
    // the element, so being equal to the stored value is no reason to stop.
    k.SetBreite(uint16_t(breite + 10));
    k.SetTeilung(kTeilungIrregulaer);
    EXPECT_EQ(satin->GetBreite(), breite + 10);
    EXPECT_EQ(satin->Teilung, kTeilungIrregulaer);
    EXPECT_EQ(view.geaendert, TRUE);
}

// A complex fill with one island whose record the test sets; the set holds
// values distinct from the record's.
class InselRegel : public KontextParameter {
protected:
    void SetUp() override {
        KontextParameter::SetUp();
        Neu();
    }
    // Starts over with a new fill, a new island and fresh values in the set. Loops call it on each
    // pass so that the writes of one pass cannot influence the next.
    void Neu() {
        fill = new COutlineObject();
        // Copy leaves the source array with the caller, hence the unique_ptr. On the next line the
        // island list is given the raw pointer itself.
        fill->GetAussenkurve().Copy(*std::unique_ptr<CSFloatVectArray>(Quadrat(0, 0, 1000)));
        fill->GetInseln().AddTail(Quadrat(100, 100, 100));
        Element(fill);
        // Island numbers count from 1; this is the only island of the fill.
        k.m_EditAuswahl.m_Insel = 1;
        // The values 71 to 75 and 77 differ from each other and from the record's 30 and 5, so
        // each getter's result tells which source and which field it came from.
        k.m_TeilungWert.Set(77);
        k.m_MinLaenge.Set(71);
        k.m_MaxLaenge.Set(72);
        k.m_Rhythmus.Set(73);
        k.m_AbstechWinkel.Set(74);
        k.m_Stichlaenge.Set(75);
        k.m_nEingabeArt = kEingabeGegliedert;
        view.geaendert = -1;
    }
    COutlineObject* fill = nullptr;
};

TEST_F(InselRegel, TheIslandRecordStandsForTheDivisionOfEachKind) {
    struct Fall {
        int kind;
        int16_t teilungWert;
        uint16_t min, max;
        int16_t rhythmus;
        uint16_t winkel;
        uint16_t stichlaenge;
    };
    // Each kind redirects only the getters its two numbers stand for. The simple division packs
    // them as low and high byte (30 + 5 * 256 = 1310), the irregular one uses them as minimum and
    // maximum, the rhythmic and the cut one use the second as stitch length, and the regular one
    // uses only the second. Every other getter falls back to the set.
    const Fall faelle[] = {
        {kTeilungKeine, 77, 71, 72, 73, 74, 75},
        {kTeilungEinfach, 30 + 5 * 256, 71, 72, 73, 74, 75},
        {kTeilungIrregulaer, 77, 30, 5, 73, 74, 75},
        {kTeilungRhythmisch, 77, 71, 72, 30, 74, 5},
        {kTeilungAbgestochen, 77, 71, 72, 73, 30, 5},
        {kTeilungRegelmaessig, 77, 71, 72, 73, 74, 5},
    };
    for (const Fall& f : faelle) {
        Neu();
        fill->SetInselTeilung(1, f.kind, 30, 5);
        EXPECT_EQ(k.GetTeilung(), f.kind);
        EXPECT_EQ(k.GetTeilungWert(), f.teilungWert) << f.kind;
        uint16_t mn = 0;
        uint16_t mx = 0;
        k.GetMinMaxLaenge(mn, mx);
        EXPECT_EQ(mn, f.min) << f.kind;
        EXPECT_EQ(mx, f.max) << f.kind;
        EXPECT_EQ(k.GetRhythmus(), f.rhythmus) << f.kind;
        EXPECT_EQ(k.GetAbstechWinkel(), f.winkel) << f.kind;
        EXPECT_EQ(k.GetStichlaenge(), f.stichlaenge) << f.kind;
        // The simple division's value reaches the record only under kind 1.
        k.SetTeilungWert(int16_t(0x0714));
        int first = 0;
        int second = 0;
        EXPECT_EQ(fill->GetInselTeilung(1, first, second), f.kind);
        const bool einfach = f.kind == kTeilungEinfach;
        EXPECT_EQ(first, einfach ? 0x14 : 30) << f.kind;
        EXPECT_EQ(second, einfach ? 0x07 : 5) << f.kind;
        EXPECT_EQ(k.m_TeilungWert.Get(), 0x0714);
        // The view is marked only if the record really changed; storing in the set alone leaves it
        // at -1.
        EXPECT_EQ(view.geaendert, einfach ? TRUE : -1) << f.kind;
        // The fill's own division value stays either way.
        EXPECT_EQ(fill->TeilungWert, 50) << f.kind;
    }
}

TEST_F(InselRegel, SettingTheKindWritesTheValuesOfTheNewKind) {
    fill->SetInselTeilung(1, kTeilungEinfach, 30, 5);
    // The record's old numbers 30 and 5 belong to the simple division and mean nothing to the
    // rhythmic one. They are replaced by the set's rhythm 73 and stitch length 75.
    k.SetTeilung(kTeilungRhythmisch);
    int first = 0;
    int second = 0;
    EXPECT_EQ(fill->GetInselTeilung(1, first, second), kTeilungRhythmisch);
    EXPECT_EQ(first, 73);
    EXPECT_EQ(second, 75);
    // The fill's own kind stays as it was, because with an island selected the new kind belongs to
    // that island's record.
    EXPECT_EQ(fill->Teilung, kTeilungKeine);
    EXPECT_EQ(view.geaendert, TRUE);
}

TEST_F(InselRegel, ASelectedLineTurnsTheRuleOff) {
    fill->SetInselTeilung(1, kTeilungIrregulaer, 30, 5);
    fill->SetTeilung(kTeilungEinfach);
    fill->TeilungWert = 40;
    // The pointer to member lets one loop body select each of the three lines in turn. The island
    // stays selected all the while, yet the getters must answer from the fill: simple division
    // with value 40.
    for (int EditAuswahl::*linie :
         {&EditAuswahl::m_Teilungslinie, &EditAuswahl::m_Lagelinie,
          &EditAuswahl::m_Verzahnungslinie}) {
        k.m_EditAuswahl.*linie = 1;
        EXPECT_EQ(k.GetTeilung(), kTeilungEinfach);
        EXPECT_EQ(k.GetTeilungWert(), 40);
        // Cleared before the next pass so that each line is shown to be sufficient by itself.
        k.m_EditAuswahl.*linie = 0;
    }
    // An island number beyond the islands reads the fill too.
    k.m_EditAuswahl.m_Insel = 2;
    EXPECT_EQ(k.GetTeilung(), kTeilungEinfach);
}

TEST_F(KontextParameter, StitchNameAlreadyCurrentChangesNothing) {
    auto* fill = new COutlineObject();
    fill->StichName = "Alt";
    Element(fill);
    k.m_nEingabeArt = kEingabeGegliedert;
    k.m_StichName.Set("Alt");
    // A marker value: if the setter carried on although the name is already current, it could
    // replace the density, and the 333 would be gone.
    k.m_Stichdichte.Set(333);
    k.SetStichName("Alt");
    EXPECT_EQ(view.geaendert, -1);
    // Adds the partial repaints and the full-window flag, so a sum of zero rules out both kinds of
    // redraw.
    EXPECT_EQ(view.rechtecke.size() + size_t(view.ganzesFenster), 0u);
    EXPECT_EQ(k.m_Stichdichte.Get(), 333);

    k.SetStichName("Neu");
    EXPECT_EQ(fill->StichName, "Neu");
    EXPECT_EQ(view.geaendert, TRUE);
    CString name;
    EXPECT_TRUE(k.GetStichName(name));
    EXPECT_EQ(name, "Neu");
}

TEST_F(KontextParameter, StitchNameWithoutElementFollowsTheInputKind) {
    k.m_StichName.Set("Flaeche");
    k.m_RunName.Set("Linie");
    CString name;
    k.m_nEingabeArt = kEingabeLinie;
    // FALSE says that no element supplied the name, but the name is filled in all the same from
    // the set. Which of the two keys is used depends on the input kind.
    EXPECT_FALSE(k.GetStichName(name));
    EXPECT_EQ(name, "Linie");
    k.m_nEingabeArt = kEingabeAussenkontur;
    EXPECT_FALSE(k.GetStichName(name));
    EXPECT_EQ(name, "Flaeche");
    // Manual input after line input names the running type.
    k.m_nEingabeArt = kEingabeManuell;
    // Manual input says nothing about the type by itself, so the kind before it decides: after a
    // line the name goes to m_RunName and the fill's name stays.
    k.m_nVorherigeEingabeArt = kEingabeLinie;
    k.SetStichName("Linie2");
    EXPECT_EQ(k.m_RunName.Get(), "Linie2");
    EXPECT_EQ(k.m_StichName.Get(), "Flaeche");
}

// Densities are held as hundredths of a millimetre in an int16_t, so 250 reads as 2.5, and the
// largest value that fits is 327.67 mm.
TEST_F(KontextParameter, DensityInMillimetresRoundedAndClamped) {
    k.m_Stichdichte.Set(250);
    EXPECT_DOUBLE_EQ(k.GetStichdichte(), 2.5);
    struct Fall {
        double mm;
        int16_t gespeichert;
    };
    // Halves round away from zero: 0.015 mm is 1.5 hundredths and becomes 2, -0.015 becomes -2.
    // 400 mm would be 40000 hundredths, beyond 32767, so it stops at the limit.
    const Fall faelle[] = {
        {2.5, 250},
        {0.015, 2},  // rounded, not truncated
        {-0.015, -2},
        {327.67, 32767},
        {400.0, std::numeric_limits<int16_t>::max()},  // would wrap to a negative value
        {1e9, std::numeric_limits<int16_t>::max()},
        {-400.0, std::numeric_limits<int16_t>::min()},
    };
    for (const Fall& f : faelle) {
        k.SetStichdichte(f.mm);
        EXPECT_EQ(k.m_Stichdichte.Get(), f.gespeichert) << f.mm;
    }
    // C++ leaves the conversion of NaN to an integer undefined, so the setter needs a fixed result
    // for it: the smallest int16_t.
    k.SetStichdichte(std::nan(""));
    EXPECT_EQ(k.m_Stichdichte.Get(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(view.geaendert, -1);  // no element: nothing marked
}

TEST_F(KontextParameter, DensityOfTheCurrentSatinPair) {
    auto* satin = new CSegmentObject();
    for (int i = 0; i < 3; ++i) {
        // The three pairs get the densities 400, 401 and 402, so reading or writing a neighbour by
        // mistake would be noticed.
        satin->AddIndex(CSFloatVect(float(i * 10), 0, 1), CSFloatVect(float(i * 10), 40, 1),
                        CSFloatVect(float(i * 10), 20, 1), 100, int16_t(400 + i));
    }
    Element(satin);
    // The point index counts pairs from 0, so index 1 is the middle pair: 401 reads as 4.01, and
    // setting 3.0 changes that pair to 300 and no other.
    k.m_EditAuswahl.m_PunktIndex = 1;
    EXPECT_DOUBLE_EQ(k.GetStichdichte(), 4.01);
    k.SetStichdichte(3.0);
    EXPECT_EQ(satin->GetStichdichte(0), 400);
    EXPECT_EQ(satin->GetStichdichte(1), 300);
    EXPECT_EQ(satin->GetStichdichte(2), 402);
    EXPECT_EQ(view.geaendert, TRUE);
}

TEST_F(KontextParameter, DensityOfTheComplexFillFollowsTheInsertMode) {
    auto* fill = new COutlineObject();
    fill->GetAussenkurve().Copy(*std::unique_ptr<CSFloatVectArray>(Quadrat(0, 0, 1000)));
    Element(fill);
    k.SetStichdichte(3.5);
    EXPECT_EQ(fill->GetStichdichten().GetAt(0), 350);
    EXPECT_DOUBLE_EQ(k.GetStichdichte(), 3.5);
    // Insert mode with a stitch layer selected leaves the fill alone.
    k.SetEinfuegeModus(TRUE);
    k.m_EditAuswahl.m_Stichlage = 1;
    k.SetStichdichte(4.5);
    EXPECT_EQ(fill->GetStichdichten().GetAt(0), 350);
    EXPECT_EQ(k.m_Stichdichte.Get(), 450);
    // Ctrl inverts the insert mode: the fill reports its density again.
    view.ctrl = TRUE;
    EXPECT_DOUBLE_EQ(k.GetStichdichte(), 3.5);
}

TEST_F(KontextParameter, SwingAndShiftStayInsideTheirFiveLines) {
    auto* line = new CRunningObject();
    Element(line);
    // The count starts low so that the rows below can show it growing.
    k.m_SwingShiftAnzahl.Set(1);
    const uint16_t swing0 = k.m_Swing[0].Get();
    const uint16_t swing2 = k.m_Swing[2].Get();
    struct Fall {
        int index;
        bool genommen;
        uint16_t anzahl;
    };
    // Indices outside 0 to 4 are ignored altogether. Accepted ones raise the count to the index
    // but never lower it: 3 lifts it from 1 to 3, 1 leaves it at 3, and 4 lifts it to 4.
    const Fall faelle[] = {{-1, false, 1}, {5, false, 1}, {70000, false, 1},
                           {3, true, 3},   {1, true, 3},  {4, true, 4}};
    for (const Fall& f : faelle) {
        k.SetSwingShift(f.index, 10 + f.index, 20 + f.index);
        EXPECT_EQ(k.m_SwingShiftAnzahl.Get(), f.anzahl) << f.index;
        if (f.genommen) {
            EXPECT_EQ(k.m_Swing[size_t(f.index)].Get(), 10 + f.index);
            EXPECT_EQ(line->Swing[f.index], 10 + f.index);
            EXPECT_EQ(line->Shift[f.index], 20 + f.index);
        }
    }
    EXPECT_EQ(k.m_Swing[0].Get(), swing0);
    EXPECT_EQ(k.m_Swing[2].Get(), swing2);
    // The lines in use follow LinienRepeat, but never beyond five.
    for (uint16_t repeat : {uint16_t(2), uint16_t(5), uint16_t(9)}) {
        k.SetLinienRepeat(repeat);
        EXPECT_EQ(k.GetLinienRepeat(), repeat);
        EXPECT_EQ(k.m_SwingShiftAnzahl.Get(), std::min<uint16_t>(repeat, 5));
    }
}

TEST_F(KontextParameter, TheElementReadsNoSwingBeyondItsLineCount) {
    auto* line = new CRunningObject();
    for (int i = 0; i < 5; ++i) {
        line->Swing[i] = uint16_t(i + 1);
        // The offset of 10 against Swing makes mixed-up arrays visible.
        line->Shift[i] = uint16_t(i + 11);
    }
    // All five lines hold values, but only two are in use. The getter must return 0 for the other
    // three instead of their leftover 3, 4, 5 and 13, 14, 15.
    line->LinienRepeat = 2;
    Element(line);
    int swing[5];
    int shift[5];
    k.GetSwingShiftAlle(swing, shift);
    const int swingSoll[5] = {1, 2, 0, 0, 0};
    const int shiftSoll[5] = {11, 12, 0, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(swing[i], swingSoll[i]) << i;
        EXPECT_EQ(shift[i], shiftSoll[i]) << i;
    }
}

TEST_F(KontextParameter, SatinAngleRedrawsTheBlockOnAChangeOnly) {
    auto* satin = new CSegmentObject();
    Element(satin);
    const int32_t alt = k.GetStichlageWinkel();
    EXPECT_EQ(alt, satin->GetStichlageWinkel());
    // Setting the angle the satin already has must not cause a redraw, so no hint may arrive
    // before the real change.
    k.SetStichlageWinkel(uint16_t(alt));
    EXPECT_TRUE(view.hints.empty());
    k.SetStichlageWinkel(uint16_t(alt + 30));
    EXPECT_EQ(satin->GetStichlageWinkel(), alt + 30);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0], kHintBaustein);
    EXPECT_EQ(view.letzterBlock, &block);
}

TEST_F(KontextParameter, DivisionAndEdgeCommands) {
    auto* fill = new COutlineObject();
    Element(fill);
    // The position in the array is the division kind the command stands for. The sixth command
    // does not follow on from the others, so the kind cannot be found by subtracting the first
    // number.
    const UINT teilung[] = {32873, 32874, 32875, 32876, 32877, 32920};
    for (int kind = 0; kind < 6; ++kind) {
        k.OnStichteilung(teilung[kind]);
        EXPECT_EQ(fill->Teilung, kind);
        EXPECT_TRUE(k.IsTeilung(teilung[kind]));
        // The neighbouring command must not be reported as active; the modulo wraps kind 5 round
        // to command 0.
        EXPECT_FALSE(k.IsTeilung(teilung[(kind + 1) % 6]));
    }
    // Same layout for the edge kinds, with the last two commands apart from the first five.
    const UINT rand[] = {32879, 32880, 32881, 32882, 32883, 33267, 33268};
    for (int kind = 0; kind < 7; ++kind) {
        k.OnRandArt(rand[kind]);
        EXPECT_EQ(fill->RandArt, kind);
        EXPECT_TRUE(k.IsRandArt(rand[kind]));
    }
    // Another command changes nothing.
    k.OnRandArt(32873);
    k.OnStichteilung(32879);
    EXPECT_EQ(fill->RandArt, 6);
    EXPECT_EQ(fill->Teilung, 5);
}

TEST_F(KontextParameter, MacroOfTheInputKind) {
    k.m_RunningMakro.Set("Welle");
    // The upper bits of the stored height are not part of the height: 0xC123 has to come back as
    // 0x0123.
    k.m_RunMakroHoehe.Set(0xC123);
    k.m_RunMakroFlags.Set(0x10);
    k.m_MakroName.Set("Stern");
    k.m_MakroFlags.Set(0x80);
    CEingabeKontext::MakroWerte werte;
    k.m_nEingabeArt = kEingabeLinie;
    EXPECT_EQ(k.GetMakro(werte), kEingabeLinie);
    EXPECT_EQ(werte.name, "Welle");
    EXPECT_EQ(werte.hoehe, 0x0123);
    EXPECT_TRUE(k.IsMakroAktiv());
    // The fill macro is switched off by bit 7.
    k.m_nEingabeArt = kEingabeAussenkontur;
    // A return of 0 means that the macro is off, otherwise the input kind comes back. The name is
    // delivered in both cases, so callers must go by the return value.
    EXPECT_EQ(k.GetMakro(werte), 0);
    EXPECT_EQ(werte.name, "Stern");
    EXPECT_FALSE(k.IsMakroAktiv());
    k.m_MakroFlags.Set(0x00);
    EXPECT_EQ(k.GetMakro(werte), kEingabeAussenkontur);
    // Bit 7 works the same way for the running macro, which was active above with flags 0x10.
    k.m_RunMakroFlags.Set(0x80);
    k.m_nEingabeArt = kEingabeLinie;
    EXPECT_EQ(k.GetMakro(werte), 0);
}

TEST_F(KontextParameter, ShorteningGateAndInputKind) {
    auto* line = new CRunningObject();
    line->RunVerkuerzung = 40;
    Element(line);
    k.m_nEingabeArt = kEingabeLinie;
    k.m_RunVerkuerzung.Set(10);
    // The argument chooses the source: -1 reads the set's 10 although a line is current, 0 reads
    // the line's 40.
    EXPECT_EQ(k.GetVerkuerzung(-1), 10);
    EXPECT_EQ(k.GetVerkuerzung(0), 40);
    k.SetVerkuerzung(55);
    EXPECT_EQ(line->RunVerkuerzung, 55);
    EXPECT_EQ(view.geaendert, TRUE);
}

}  // namespace

namespace {

TEST_F(KontextParameter, EdgeIrregularitiesOnlyForOneAndTwoSidedEdges) {
    auto* fill = new COutlineObject();
    fill->Rand0Irreg = 11;
    fill->Rand1Irreg = 12;
    Element(fill);
    k.m_Rand0Irreg.Set(1);
    k.m_Rand1Irreg.Set(2);
    // Only edge kinds 1 and 2 reach the fill. For the others the getter returns FALSE with the
    // set's value 1, and the setter leaves the fill's 11 alone.
    for (int randArt = 0; randArt <= 6; ++randArt) {
        fill->RandArt = uint8_t(randArt);
        const bool geliefert = randArt == 1 || randArt == 2;
        int16_t a = 0;
        int16_t b = 0;
        CString fransen;
        EXPECT_EQ(k.GetRandIrreg(a, b, fransen), geliefert ? TRUE : FALSE) << randArt;
        EXPECT_EQ(a, geliefert ? 11 : 1) << randArt;
        // Set and fill are put back around the setter, because it stores 21 in the set for every
        // edge kind and the next pass expects to read 1 there.
        k.m_Rand0Irreg.Set(1);
        k.SetRandIrreg(21, 22, "1,2");
        EXPECT_EQ(fill->Rand0Irreg, geliefert ? 21 : 11) << randArt;
        fill->Rand0Irreg = 11;
        k.m_Rand0Irreg.Set(1);
    }
}

TEST_F(KontextParameter, GroupGoesToTheKeyOfTheElementKind) {
    auto* line = new CRunningObject();
    Element(line);
    k.m_nEingabeArt = kEingabeLinie;
    k.SetStichGruppe("Gruppe L");
    // For a line the group goes under the running key of the set as well as into the element, and
    // the getter then finds it with TRUE.
    EXPECT_EQ(k.m_RunGruppe.Get(), "Gruppe L");
    EXPECT_EQ(line->RunGruppe, "Gruppe L");
    EXPECT_EQ(view.geaendert, TRUE);
    CString gruppe;
    EXPECT_TRUE(k.GetStichGruppe(gruppe));
    EXPECT_EQ(gruppe, "Gruppe L");
}

TEST_F(KontextParameter, DirectionOfAComplexFillRedrawsTheBlock) {
    auto* fill = new COutlineObject();
    Element(fill);
    k.SetRichtung(CFloatVect(30, 40));
    // The direction is kept as given and not scaled to unit length: (30, 40) comes back unchanged.
    EXPECT_EQ(fill->GetStichlageRichtung(), CFloatVect(30, 40));
    EXPECT_EQ(view.geaendert, TRUE);
    ASSERT_EQ(view.hints.size(), 1u);
    EXPECT_EQ(view.hints[0], kHintBaustein);
    // A satin has no direction line.
    auto* satin = new CSegmentObject();
    Element(satin);
    // Drops the hint left by the fill, so an empty list afterwards shows that the satin caused no
    // redraw.
    view.hints.clear();
    k.SetRichtung(CFloatVect(1, 0));
    EXPECT_TRUE(view.hints.empty());
}

}  // namespace

namespace {

TEST_F(KontextParameter, RunningGettersShowTheLine) {
    auto* line = new CRunningObject();
    line->RunLaenge = 31;
    line->RunStichlaengeIrreg = 7;  // any non-zero byte reads true
    line->RunSwingIrreg = 0;
    line->QuerstichBreite = -12;
    line->QuerstichWinkel = 45;
    line->UeberstechFaktor = 3;
    line->Bohnenstich = 1;
    line->BohnenstichBreite = 9;
    Element(line);
    k.m_nEingabeArt = kEingabeLinie;
    // A value unlike the line's 31, which shows that the getter takes the line's length while a
    // line is current.
    k.m_Stichlaenge.Set(99);
    EXPECT_EQ(k.GetStichlaenge(), 31);
    EXPECT_EQ(k.m_Stichlaenge.Get(), 99);  // the fill's key stays
    EXPECT_TRUE(k.GetRunStichlaengeIrreg());
    EXPECT_FALSE(k.GetRunSwingIrreg());
    EXPECT_EQ(k.GetQuerstichBreite(), -12);
    EXPECT_EQ(k.GetQuerstichWinkel(), 45);
    EXPECT_EQ(k.GetUeberstechFaktor(), 3);
    EXPECT_TRUE(k.GetBohnenstich());
    EXPECT_EQ(k.GetBohnenstichBreite(), 9);
    k.SetQuerstichWinkel(90);
    k.SetQuerstichBreite(14);
    EXPECT_EQ(line->QuerstichWinkel, 90);
    EXPECT_EQ(line->QuerstichBreite, 14);
    // A fill does not answer for running values.
    auto* fill = new COutlineObject();
    Element(fill);
    // The input kind is still the line's, yet the current fill has no such value, so the set's 5
    // is returned instead of the earlier line's 3.
    k.m_UeberstechFaktor.Set(5);
    EXPECT_EQ(k.GetUeberstechFaktor(), 5);
}

TEST_F(KontextParameter, SatinWidthIsErasedAndDrawnAroundTheChange) {
    auto* satin = new CSegmentObject();
    Element(satin);
    const int32_t alt = k.GetBreite();
    EXPECT_EQ(alt, satin->GetBreite());
    // Only the difference counts, so hints reported before the change do not upset the check.
    const size_t vorher = view.hints.size();
    k.SetBreite(uint16_t(alt + 20));
    EXPECT_EQ(satin->GetBreite(), alt + 20);
    EXPECT_EQ(view.geaendert, TRUE);
    // Once to erase and once to draw: two repaint areas reported to the views.
    EXPECT_EQ(view.hints.size(), vorher + 2);
}

TEST_F(KontextParameter, TemplateActiveWithANameAndBitSevenClear) {
    auto* fill = new COutlineObject();
    Element(fill);
    struct Fall {
        const char* name;
        uint8_t flags;
        BOOL aktiv;
    };
    // With 0x7F every bit but the seventh is set and the template stays active; 0x80 alone
    // switches it off. An empty name is inactive whatever the flags say here.
    for (const Fall f : {Fall{"", 0x00, FALSE}, Fall{"Raute", 0x00, TRUE},
                         Fall{"Raute", 0x7F, TRUE}, Fall{"Raute", 0x80, FALSE}}) {
        fill->SchabloneName = f.name;
        fill->SchabloneFlags = f.flags;
        CString name;
        uint16_t breite = 0;
        uint8_t verschub = 0;
        uint8_t flags = 0;
        EXPECT_EQ(k.GetSchablone(name, breite, verschub, flags), f.aktiv) << f.name << int(f.flags);
        // The out values are filled in even when the result is FALSE, so an inactive template can
        // still be displayed.
        EXPECT_EQ(name, f.name);
        EXPECT_EQ(flags, f.flags);
        EXPECT_EQ(breite, fill->SchabloneBreite);
        EXPECT_EQ(k.IsSchabloneAktiv(), f.aktiv);
    }
}

}  // namespace
