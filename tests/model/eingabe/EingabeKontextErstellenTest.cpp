/*
 * Checks how an input context turns an input command and a point into new elements, and how form,
 * closing and parts are switched afterwards. CreateElement first delivers a pending needle or
 * borer change as an object of its own, and a later call makes the element proper. Without a
 * current element the form functions work on the context's form words; with one they change the
 * element's point and keep the words in step, while stitch mode leaves the element alone. New
 * objects come back unowned, so the fixture puts them into its block.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "EingabeUmgebung.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/segment/SegmentObject.h"

namespace {

class EingabeErstellenTest : public EingabeUmgebung {
protected:
    void SetUp() override {
        EingabeUmgebung::SetUp();
        m_kontext.m_nStichModus = 0;
    }
    // Takes the object made by CreateElement into a block, which owns it.
    CDataObject* Erstelle(CFloatVect punkt) {
        CDataObject* neu = m_kontext.CreateElement(punkt);
        if (neu != nullptr) {
            m_block->GetDataList()->AddTail(neu);
        }
        return neu;
    }
    CDatenBaustein* m_block = m_design.NeuerBlock();
};

TEST_F(EingabeErstellenTest, CreateElementMakesTheObjectOfTheInputCommand) {
    struct Fall {
        uint16_t art;
        int stichModus;
        int typ;  // 0: no object
    };
    // Stitch mode 1 wins over the command: kEingabeLinie then makes raw stitches instead of a
    // running line. The last row is a command that makes no object.
    const Fall faelle[] = {
        {kEingabeManuell, 0, kObjektStich},       {kEingabeAussenkontur, 0, kObjektOutline},
        {kEingabeGegliedert, 0, kObjektOutline},  {kEingabeLinie, 0, kObjektRunning},
        {kEingabePaarweise, 0, kObjektSegment},   {kEingabeMittellinie, 0, kObjektSegment},
        {kEingabeLinie, 1, kObjektStich},         {32938, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        m_kontext.m_nEingabeArt = f.art;
        m_kontext.m_nStichModus = f.stichModus;
        m_kontext.m_pObject = nullptr;
        m_kontext.m_nStichlagenModus = kModusSchnitte;
        // The 3 tells the outcomes apart: a new element moves the index to -1, while a command
        // without an object leaves it.
        m_kontext.m_EditAuswahl.m_PunktIndex = 3;
        CDataObject* neu = Erstelle(CFloatVect(12, -4));
        if (f.typ == 0) {
            EXPECT_EQ(neu, nullptr);
            EXPECT_EQ(m_kontext.GetCurrentObject(), nullptr);
            EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, 3);
            continue;
        }
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->GetTyp(), f.typ);
        EXPECT_EQ(m_kontext.GetCurrentObject(), neu);
        EXPECT_EQ(neu->GetStartpunkt(), CFloatVect(12, -4));
        EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, -1);
        if (f.typ == kObjektOutline) {
            EXPECT_EQ(m_kontext.m_nStichlagenModus, kModusPunkte);
        }
    }
}

TEST_F(EingabeErstellenTest, PendingNeedleChangeComesFirst) {
    m_kontext.m_nEingabeArt = kEingabeLinie;
    m_kontext.m_nNadelVorWechsel = 2;
    m_kontext.m_Zustand.m_Nadel = 5;
    m_kontext.m_bNadelwechselAusstehend = 1;
    m_kontext.m_EditAuswahl.m_PunktIndex = 4;
    // The command says line, but the pending change is delivered first; the flag is cleared with
    // it, so the same call made again below yields the line.
    auto* sonder = dynamic_cast<CSonderObject*>(Erstelle(CFloatVect(1, 1)));
    ASSERT_NE(sonder, nullptr);
    EXPECT_EQ(sonder->GetFunktion(), kFunktionNadelwechsel);
    EXPECT_EQ(sonder->GetParameter(), 5);  // to the current needle
    EXPECT_EQ(sonder->GetWert(), 2);       // from the needle before
    EXPECT_EQ(m_kontext.m_bNadelwechselAusstehend, 0);
    // A change object leaves the index at 0, unlike a new element, which sets it to -1.
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_EQ(m_kontext.GetNadel(), 5);  // the element is the needle change

    CDataObject* linie = Erstelle(CFloatVect(1, 1));
    ASSERT_NE(linie, nullptr);
    EXPECT_EQ(linie->GetTyp(), kObjektRunning);
}

TEST_F(EingabeErstellenTest, PendingBoringChangeComesNext) {
    // Borer off before and on now: the object made carries the new value, 1, as its parameter.
    m_kontext.m_bBohrenVorWechsel = 0;
    m_kontext.m_Zustand.m_Bohren = 1;
    m_kontext.m_bBohrwechselAusstehend = 1;
    auto* sonder = dynamic_cast<CSonderObject*>(Erstelle(CFloatVect()));
    ASSERT_NE(sonder, nullptr);
    EXPECT_EQ(sonder->GetFunktion(), kFunktionBohren);
    EXPECT_EQ(sonder->GetParameter(), 1);
    EXPECT_EQ(m_kontext.m_bBohrwechselAusstehend, 0);
}

// Every stitch-carrying element the input makes sews with the input's
// needle, needle status and borer: a fill or satin that did not would take
// them from the first draw of its design window, and a design saved from
// there would differ from the one opened without any edit.
TEST_F(EingabeErstellenTest, EveryNewElementSewsWithTheNeedleStateOfTheInput) {
    struct Zustand {
        int nadel;
        uint8_t nadelStatus;
        uint8_t bohren;
    };
    // Status and borer are opposite in the first two rows, so mixing them up would show.
    const Zustand zustaende[] = {{3, 1, 0}, {7, 0, 1}, {1, 1, 1}};
    for (const uint16_t art : {kEingabeAussenkontur, kEingabeGegliedert, kEingabeLinie, kEingabePaarweise,
                               kEingabeMittellinie}) {
        for (const Zustand& z : zustaende) {
            SCOPED_TRACE(testing::Message() << art << " needle " << z.nadel << " status " << int(z.nadelStatus)
                                            << " borer " << int(z.bohren));
            m_kontext.m_nEingabeArt = art;
            m_kontext.m_pObject = nullptr;
            m_kontext.m_Zustand.SetNadel(z.nadel);
            m_kontext.m_Zustand.m_NadelStatus = z.nadelStatus;
            m_kontext.m_Zustand.m_Bohren = z.bohren;
            auto* neu = dynamic_cast<CStichObject*>(Erstelle(CFloatVect(5, 5)));
            ASSERT_NE(neu, nullptr);
            // The needle is read as stored in the object, before any drawing could have filled it
            // in from a state.
            EXPECT_EQ(neu->GetGespeicherteNadel(), z.nadel);
            EXPECT_EQ(neu->GetModeBits(), z.nadelStatus);
            EXPECT_EQ(neu->GetModeBit2() != FALSE, z.bohren != 0);
            EXPECT_FALSE(neu->IsFarbcodeModus());
        }
    }
}

TEST_F(EingabeErstellenTest, TheClosedFlagGoesIntoTheFormWordOfTheInputKind) {
    m_kontext.m_bGeschlossen = 1;
    m_kontext.m_nEingabeArt = kEingabeLinie;
    Erstelle(CFloatVect());
    // 2 is a curve and 4 is closed, so the word becomes 6; the area word keeps its 2 because line
    // input does not write it.
    EXPECT_EQ(m_kontext.m_wRunningForm, 2 | 4);
    EXPECT_EQ(m_kontext.m_wFlaechenForm, 2);
    m_kontext.m_nEingabeArt = kEingabePaarweise;
    Erstelle(CFloatVect());
    EXPECT_EQ(m_kontext.m_wSchiene1Form, 2 | 4);
    EXPECT_EQ(m_kontext.m_wSchiene2Form, 2 | 4);
    // The flag works both ways: with it off, the next line takes the 4 out again and the word
    // falls from 6 to 2.
    m_kontext.m_bGeschlossen = 0;
    m_kontext.m_nEingabeArt = kEingabeLinie;
    Erstelle(CFloatVect());
    EXPECT_EQ(m_kontext.m_wRunningForm, 2);
}

TEST_F(EingabeErstellenTest, PunktTypWithoutElement) {
    struct Fall {
        uint16_t art;
        uint16_t schiene1;
        uint16_t schiene2;
        uint16_t running;
        uint16_t flaeche;
        int typ;
    };
    // A satin answers 2 for two straight rails, 3 for two curved ones, 4 if just the first is
    // curved and 5 if just the second is. The other kinds answer 0 for straight and 1 for curved.
    // In the rows for those, the words that should not matter hold the opposite value, so reading
    // the wrong one fails.
    const Fall faelle[] = {
        {kEingabePaarweise, 2, 2, 1, 1, 3},   {kEingabePaarweise, 1, 2, 1, 1, 5},
        {kEingabeMittellinie, 2, 1, 1, 1, 4}, {kEingabeMittellinie, 1, 1, 2, 2, 2},
        {kEingabeLinie, 1, 1, 2, 1, 1},       {kEingabeLinie, 2, 2, 1, 2, 0},
        {kEingabeGegliedert, 1, 1, 1, 2, 1},  {kEingabeAussenkontur, 2, 2, 2, 1, 0},
        {kEingabeManuell, 2, 1, 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.art << " " << f.typ);
        m_kontext.m_nEingabeArt = f.art;
        m_kontext.m_wSchiene1Form = f.schiene1;
        m_kontext.m_wSchiene2Form = f.schiene2;
        m_kontext.m_wRunningForm = f.running;
        m_kontext.m_wFlaechenForm = f.flaeche;
        EXPECT_EQ(m_kontext.GetPunktTyp(), f.typ);
    }
}

TEST_F(EingabeErstellenTest, SetFormWithoutElementSetsTheFormWords) {
    struct Fall {
        uint16_t art;
        // For a satin, code holds two bits: 1 curves the first rail, 2 the second. Code 2 thus
        // gives the words 1 and 2, code 1 the words 2 and 1. For other kinds the lowest bit
        // counts.
        int code;
        uint16_t schiene1, schiene2, running, flaeche;
    };
    // All words start as curves (2); straight is 1.
    const Fall faelle[] = {
        {kEingabePaarweise, 0, 1, 1, 2, 2},   {kEingabePaarweise, 2, 1, 2, 2, 2},
        {kEingabeMittellinie, 1, 2, 1, 2, 2}, {kEingabeLinie, 0, 2, 2, 1, 2},
        {kEingabeGegliedert, 0, 2, 2, 2, 1},  {kEingabeManuell, 0, 1, 2, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.art << " " << f.code);
        m_kontext.m_nEingabeArt = f.art;
        m_kontext.m_wSchiene1Form = m_kontext.m_wSchiene2Form = 2;
        m_kontext.m_wRunningForm = m_kontext.m_wFlaechenForm = 2;
        m_kontext.SetForm(f.code);
        EXPECT_EQ(m_kontext.m_wSchiene1Form, f.schiene1);
        EXPECT_EQ(m_kontext.m_wSchiene2Form, f.schiene2);
        EXPECT_EQ(m_kontext.m_wRunningForm, f.running);
        EXPECT_EQ(m_kontext.m_wFlaechenForm, f.flaeche);
        // What was set reads back (satin gives the bar's codes).
        const int erwartet = f.art == kEingabePaarweise || f.art == kEingabeMittellinie
                                 ? (f.code == 0 ? 2 : f.code == 3 ? 3 : f.code == 1 ? 4 : 5)
                                 : (f.code & 1);
        EXPECT_EQ(m_kontext.GetPunktTyp(), erwartet);
    }
}

TEST_F(EingabeErstellenTest, SetGeschlossenWithoutElement) {
    m_kontext.m_nEingabeArt = kEingabePaarweise;
    m_kontext.SetGeschlossen(TRUE);
    EXPECT_EQ(m_kontext.m_bGeschlossen, 1);
    EXPECT_EQ(m_kontext.m_wSchiene1Form, 2 | 4);
    EXPECT_EQ(m_kontext.m_wSchiene2Form, 2 | 4);
    EXPECT_EQ(m_kontext.m_wRunningForm, 2);
    EXPECT_TRUE(m_kontext.GetGeschlossen());

    m_kontext.m_nEingabeArt = kEingabeLinie;
    // Answers from the running word, still 2, and not from m_bGeschlossen, which is 1.
    EXPECT_FALSE(m_kontext.GetGeschlossen());
    m_kontext.SetGeschlossen(TRUE);
    EXPECT_EQ(m_kontext.m_wRunningForm, 2 | 4);
    // Takes out bit 4 alone: 6 becomes 2 and the curve stays.
    m_kontext.SetGeschlossen(FALSE);
    EXPECT_EQ(m_kontext.m_wRunningForm, 2);
    EXPECT_EQ(m_kontext.m_bGeschlossen, 0);

    // Pair input on the second rail reads the second-rail word.
    m_kontext.m_nEingabeArt = kEingabePaarweise;
    // The second rail's word still holds 2 | 4 from the first step, so the two rails now differ
    // and m_Loch decides which is read.
    m_kontext.m_wSchiene1Form = 2;
    m_kontext.m_EditAuswahl.m_Loch = 1;
    EXPECT_TRUE(m_kontext.GetGeschlossen());
    m_kontext.m_EditAuswahl.m_Loch = 0;
    EXPECT_FALSE(m_kontext.GetGeschlossen());
}

TEST_F(EingabeErstellenTest, NewPartOfAnIslandCopiesItsDivision) {
    struct Fall {
        const char* name;
        int art;
        // What the two values mean depends on art, as the names of the rows tell.
        int erster;
        int zweiter;
    };
    const Fall faelle[] = {
        {"simple: percentage and minimum length", 1, 40, 25},
        {"irregular: minimum and maximum", 2, 30, 90},
        {"rhythm and stitch length", 3, 5, 60},
        {"angle and stitch length", 4, 45, 70},
        {"regular: stitch length", 5, 80, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto* fill = new COutlineObject();
        // The new island is the only one and has index 1, the index used for its division and for
        // the selection.
        fill->GetInseln().AddTail(new CSFloatVectArray());
        fill->SetInselTeilung(1, f.art, f.erster, f.zweiter);
        m_block->GetDataList()->AddTail(fill);
        Waehle(m_block, fill);
        m_kontext.m_EditAuswahl = EditAuswahl{};
        m_kontext.m_EditAuswahl.m_Insel = 1;
        m_kontext.m_EditAuswahl.m_PunktIndex = 2;
        ASSERT_TRUE(m_kontext.NewPart());
        // Index 2 is one past the existing island; the new one has no points yet, hence the -1
        // below.
        EXPECT_EQ(m_kontext.m_EditAuswahl.m_Insel, 2);
        EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, -1);
        EXPECT_EQ(int(m_kontext.m_Teilung.Get()), f.art);
        switch (f.art) {
        case 1:
            // Both values, so the bar shows what the island holds.
            EXPECT_EQ(m_kontext.m_TeilungWert.Get(), f.erster | (f.zweiter << 8));
            break;
        case 2:
            EXPECT_EQ(m_kontext.m_MinLaenge.Get(), f.erster);
            EXPECT_EQ(m_kontext.m_MaxLaenge.Get(), f.zweiter);
            break;
        case 3:
            EXPECT_EQ(m_kontext.m_Rhythmus.Get(), f.erster);
            EXPECT_EQ(m_kontext.m_Stichlaenge.Get(), f.zweiter);
            break;
        case 4:
            EXPECT_EQ(m_kontext.m_AbstechWinkel.Get(), f.erster);
            EXPECT_EQ(m_kontext.m_Stichlaenge.Get(), f.zweiter);
            break;
        case 5:
            EXPECT_EQ(m_kontext.m_Stichlaenge.Get(), f.erster);
            break;
        }
    }
}

TEST_F(EingabeErstellenTest, NewPartStartsANewPartOfTheSameKind) {
    auto* fill = new COutlineObject();
    fill->GetNebenkonturen().AddTail(new CSFloatVectArray());
    fill->GetLochkurven().AddTail(new CSFloatVectArray());
    fill->GetLochkurven().AddTail(new CSFloatVectArray());
    m_block->GetDataList()->AddTail(fill);
    auto* running = new CRunningObject();
    m_block->GetDataList()->AddTail(running);
    auto* satin = new CSegmentObject();
    m_block->GetDataList()->AddTail(satin);

    EXPECT_FALSE(m_kontext.NewPart());  // no element
    Waehle(m_block, fill);
    // A selected hole curve makes NewPart start another one: two exist, so the new one is 3,
    // although 1 was selected.
    m_kontext.m_EditAuswahl.m_Loch = 1;
    EXPECT_TRUE(m_kontext.NewPart());
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_Loch, 3);
    // Without this reset the hole index would still be set and the next part would be a hole curve
    // again. With nothing selected, a side contour follows the one present, as number 2.
    m_kontext.m_EditAuswahl = EditAuswahl{};
    EXPECT_TRUE(m_kontext.NewPart());
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_Nebenkontur, 2);

    Waehle(m_block, running);
    EXPECT_TRUE(m_kontext.NewPart());
    EXPECT_EQ(m_kontext.m_nAktuelleKurve, 1);
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, -1);

    Waehle(m_block, satin);
    // A satin gets no further part: the call fails and the point index must survive it.
    m_kontext.m_EditAuswahl.m_PunktIndex = 4;
    EXPECT_FALSE(m_kontext.NewPart());
    EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, 4);
}

TEST_F(EingabeErstellenTest, GetEingabeArtRefillsTheBarOnlyWhenTheFamilyChanges) {
    // Notes the command of each refill, so the rows can tell none, one and a wrong one apart.
    struct BarView : FakeView {
        void RefillStichartListen(uint16_t command) override { refills.push_back(command); }
        std::vector<uint16_t> refills;
    } view;
    m_kontext.SetView(&view);
    struct Fall {
        uint16_t art;
        uint16_t parameterArt;
        BOOL force;
        int refill;  // -1 none
        uint16_t parameterNachher;
    };
    // Without force the bar is refilled in the two rows where a line or fill command meets
    // parameters of another family; pair and manual input leave it alone. With force, manual input
    // refills with the remembered kind, kEingabeLinie, while pair input uses its own.
    const Fall faelle[] = {
        {kEingabeManuell, kEingabeLinie, FALSE, -1, kEingabeLinie},
        {kEingabePaarweise, kEingabeGegliedert, FALSE, -1, kEingabeGegliedert},
        {kEingabeLinie, kEingabeLinie, FALSE, -1, kEingabeLinie},
        {kEingabeLinie, kEingabePaarweise, FALSE, kEingabeLinie, kEingabeLinie},
        {kEingabeGegliedert, kEingabeLinie, FALSE, kEingabeGegliedert, kEingabeGegliedert},
        {kEingabeManuell, kEingabeLinie, TRUE, kEingabeLinie, kEingabeLinie},
        {kEingabePaarweise, kEingabeAussenkontur, TRUE, kEingabePaarweise, kEingabePaarweise},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.art << " " << f.parameterArt << " " << f.force);
        view.refills.clear();
        m_kontext.m_nEingabeArt = f.art;
        m_kontext.m_nParameterEingabeArt = f.parameterArt;
        EXPECT_EQ(m_kontext.GetEingabeArt(f.force), f.art);
        if (f.refill < 0) {
            EXPECT_TRUE(view.refills.empty());
        } else {
            ASSERT_EQ(view.refills.size(), 1u);
            EXPECT_EQ(view.refills[0], f.refill);
        }
        EXPECT_EQ(m_kontext.m_nParameterEingabeArt, f.parameterNachher);
    }
}

TEST_F(EingabeErstellenTest, CurrentPointHitTest) {
    auto* running = new CRunningObject();
    m_block->SetOriginRaw(CFloatVect(100, 200));
    running->SetStartpunkt(CFloatVect(3, 4));
    m_block->GetDataList()->AddTail(running);
    Waehle(m_block, running);
    m_kontext.m_EditAuswahl.m_PunktIndex = -1;
    // The object's point is relative to its block, so the origin (100, 200) is added before
    // rounding; the test rectangles lie in design coordinates.
    const CFloatVect p = RundeVect(running->GetAktuellerStich(&m_kontext) + CFloatVect(100, 200));
    const CRect um(int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2);
    const CRect daneben(int(p.x) + 5, int(p.y), int(p.x) + 9, int(p.y) + 4);
    EXPECT_TRUE(m_kontext.HitCurrentPoint(um));
    EXPECT_FALSE(m_kontext.HitCurrentPoint(daneben));
    EXPECT_TRUE(m_kontext.CanContinue());
    // Stitch mode turns off both answers, even for the rectangle that hit before.
    m_kontext.m_nStichModus = 1;
    EXPECT_FALSE(m_kontext.HitCurrentPoint(um));
    EXPECT_FALSE(m_kontext.CanContinue());
}

TEST_F(EingabeErstellenTest, PointFormOfTheElementsCurrentPoint) {
    m_kontext.m_nEingabeArt = kEingabeLinie;
    CDataObject* linie = Erstelle(CFloatVect(0, 0));
    ASSERT_NE(linie, nullptr);
    // CreateElement made the object current but was given no block; the context learns it here,
    // after Erstelle has put the line into it.
    m_kontext.SetElement(m_block);
    for (CFloatVect p : {CFloatVect(0, 0), CFloatVect(10, 0), CFloatVect(20, 5)}) {
        ASSERT_TRUE(linie->InsertPunkt(&m_kontext, p));
    }
    ASSERT_EQ(m_kontext.GetPunktTyp(), 1);  // input as curves
    m_view.hints.clear();
    // -1 is neither TRUE nor FALSE, so the TRUE below proves a report by SetForm.
    m_view.geaendert = -1;
    m_kontext.SetForm(0);
    EXPECT_EQ(m_kontext.GetPunktTyp(), 0);
    EXPECT_EQ(m_view.geaendert, TRUE);
    // Erased before the change and drawn after it (repaint areas).
    EXPECT_EQ(m_view.hints, (std::vector<int>{kHintRegion, kHintRegion}));
    EXPECT_EQ(m_kontext.m_wRunningForm & 3, 1);

    EXPECT_FALSE(m_kontext.GetEcke());
    m_kontext.SetEcke(TRUE);
    EXPECT_TRUE(m_kontext.GetEcke());

    m_view.hints.clear();
    EXPECT_FALSE(m_kontext.GetGeschlossen());
    m_kontext.SetGeschlossen(TRUE);
    EXPECT_TRUE(m_kontext.GetGeschlossen());
    EXPECT_NE(std::find(m_view.hints.begin(), m_view.hints.end(), kHintBaustein),
              m_view.hints.end());  // the block is redrawn
    EXPECT_EQ(m_kontext.m_wRunningForm & 4, 4);

    // In stitch mode the element keeps its form; only the words change.
    m_kontext.m_nStichModus = 1;
    m_view.hints.clear();
    // Would make the point a curve, but in stitch mode the element is left alone: back in mode 0
    // GetPunktTyp reads the element and still gives 0, although the running word has changed.
    m_kontext.SetForm(1);
    EXPECT_TRUE(m_view.hints.empty());
    EXPECT_FALSE(m_kontext.GetEcke());
    m_kontext.m_nStichModus = 0;
    EXPECT_EQ(m_kontext.GetPunktTyp(), 0);
}

TEST_F(EingabeErstellenTest, GetPunktIsTheCurrentPointInTheDesign) {
    m_block->SetOriginRaw(CFloatVect(100, 50));
    CStichObject* stiche = RoheStiche(m_block, 4, CFloatVect(3, 4));
    m_kontext.m_Position = CFloatVect(-7, -7);
    CFloatVect p;
    m_kontext.GetPunkt(p);
    EXPECT_EQ(p, CFloatVect(-7, -7));  // no element: the drawing position
    Waehle(m_block, stiche);
    m_kontext.m_EditAuswahl.m_PunktIndex = 2;
    m_kontext.GetPunkt(p);
    CFloatVect imObjekt;
    ASSERT_TRUE(stiche->GetStichPos(&m_kontext, &imObjekt, TRUE));
    // GetStichPos answers relative to the block; GetPunkt adds its origin, so the design point
    // lies (100, 50) further.
    EXPECT_EQ(p, imObjekt + CFloatVect(100, 50));
}

TEST_F(EingabeErstellenTest, LoadStandardStichartenKeepsTheInputCommand) {
    // The fill command has to survive the loading of the defaults.
    m_kontext.m_nEingabeArt = kEingabeGegliedert;
    m_kontext.LoadStandardSticharten();
    EXPECT_EQ(m_kontext.m_nEingabeArt, kEingabeGegliedert);
}

}  // namespace
