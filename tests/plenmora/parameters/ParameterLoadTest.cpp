/*
 * Checks how the parameter classes take over their records: defaults, plain copies, clamps,
 * derived values, and what loading does to global state and to the record itself. Most tests fill
 * a record, load it into a fresh parameter and compare, often from a table of cases. Loaded
 * parameters keep pointers into the record for its lists and curves, so the record must stay alive
 * while they are used, and later edits to it show through. The random sequence and PlenmoraState
 * are shared by the whole program, which is why the fixture resets the state around its tests. The
 * last tests cover the row link and the reversal of short arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/CrtRand.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/OutlineParameter.h"
#include "plenmora/parameters/PlenmoraState.h"
#include "plenmora/parameters/RunningParameter.h"
#include "plenmora/parameters/SegmentParameter.h"
#include "plenmora/parameters/ZeilenVerbindung.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/RunningStructs.h"

namespace {

// A head field that the loader copies unchanged: the parameter's own default,
// and the accessors of the record field and the parameter field.
struct CopiedField {
    const char* name;
    // The value after construction, before any load; a default record may well bring another one.
    double parameterDefault;
    // Values travel as double so that fields of different types fit one table; the setter casts
    // back to the field's own type.
    void (*set)(FlaechenStruct&, double);
    double (*getRecord)(const FlaechenStruct&);
    double (*getParameter)(const CFlaechenParameter&);
};

// The lambdas capture nothing, so they convert to the plain function pointers above. The parameter
// field's text becomes the name shown in failures. Both names are passed because they can differ,
// as with m_MinimalerStich and m_MinStichlaenge.
#define COPIED(recordField, parameterField, parameterDefault)                             \
    CopiedField {                                                                         \
#parameterField, parameterDefault,                                                      \
            [](FlaechenStruct& r, double v) {                                           \
                r.recordField = std::remove_cvref_t<decltype(r.recordField)>(v);        \
            },                                                                          \
            [](const FlaechenStruct& r) { return double(r.recordField); },              \
            [](const CFlaechenParameter& p) { return double(p.parameterField); } \
    }

// In an order where each value set by the copy test (7 + row index) keeps
// run minimum below run maximum and every value inside its field.
std::vector<CopiedField> CopiedHeadFields() {
    // The row index decides the test value, so inserting a row shifts all later ones. At present
    // the minimal stitch gets 11, the run minimum 49 and the run maximum 50, which passes the run
    // clamps unchanged.
    return {
        COPIED(m_StartPunkt.x, m_StartPunkt.x, 0),
        COPIED(m_StartPunkt.y, m_StartPunkt.y, 0),
        COPIED(m_EndPunkt.x, m_EndPunkt.x, 0),
        COPIED(m_EndPunkt.y, m_EndPunkt.y, 0),
        COPIED(m_MinimalerStich, m_MinStichlaenge, 5),
        COPIED(m_MakroEcke1.x, m_MakroEcke1.x, 0),
        COPIED(m_MakroEcke1.y, m_MakroEcke1.y, 0),
        COPIED(m_MakroEcke2.x, m_MakroEcke2.x, 0),
        COPIED(m_MakroEcke2.y, m_MakroEcke2.y, 0),
        COPIED(m_MakroBreite, m_MakroBreite, 0),
        COPIED(m_MakroHoehe, m_MakroHoehe, 0),
        COPIED(m_MakroAbstandBreite, m_MakroAbstand, 0),
        COPIED(m_MakroVerschub, m_MakroVerschub, 0),
        COPIED(m_MakroFlags, m_MakroFlags, 0),
        COPIED(m_SchablonePunkt1.x, m_SchablonePunkt1.x, 0),
        COPIED(m_SchablonePunkt1.y, m_SchablonePunkt1.y, 0),
        COPIED(m_SchablonePunkt2.x, m_SchablonePunkt2.x, 0),
        COPIED(m_SchablonePunkt2.y, m_SchablonePunkt2.y, 0),
        COPIED(m_Dichte, m_Dichte, 0),
        COPIED(m_DeckstichSwing, m_DeckstichSwing, 0),
        COPIED(m_Teilung, m_Teilung, 0),
        COPIED(m_MinLaenge, m_MinLaenge, 10),
        COPIED(m_MaxLaenge, m_MaxLaenge, 40),
        COPIED(m_TeilungWert, m_TeilungWert, 50),
        COPIED(m_Stichlaenge, m_Stichlaenge, 40),
        COPIED(m_Rhythmus, m_Rhythmus, 3),
        COPIED(m_AbstechWinkel, m_AbstechWinkel, 45),
        COPIED(m_SchabloneBreite, m_SchabloneBreite, 50),
        COPIED(m_SchabloneVerschub, m_SchabloneVerschub, 0),
        COPIED(m_SchabloneFlags, m_SchabloneFlags, 0),
        COPIED(m_RandArt, m_RandArt, 0),
        COPIED(m_RandStichLaenge, m_RandStichLaenge, 10),
        COPIED(m_Rand0Irreg, m_Rand0Irreg, 0),
        COPIED(m_Rand1Irreg, m_Rand1Irreg, 0),
        COPIED(m_bMitKurzLangRegel, m_bMitKurzLangRegel, 0),
        COPIED(m_bInselOhneEinstich, m_bInselOhneEinstich, 0),
        COPIED(m_OverlapAbs, m_OverlapAbs, 0),
        COPIED(m_PullRel, m_PullRel, 0),
        COPIED(m_PullAbs, m_PullAbs, 0),
        COPIED(m_RampeNr, m_RampeNr, 0),
        COPIED(m_UnterlegerArt, m_UnterlegerArt, 0),
        COPIED(m_RunAbst, m_RunAbst, 8),
        COPIED(m_RunMin, m_RunMin, 10),
        COPIED(m_RunMax, m_RunMax, 40),
        COPIED(m_UnterlegerSwing1, m_UnterlegerSwing1, 0),
        COPIED(m_ULKonturMindestRandAbstand, m_ULKonturMindestRandAbstand, 4),
        COPIED(m_ULKonturAnzahl, m_ULKonturAnzahl, 1),
        COPIED(m_UnterlegerWinkel, m_UnterlegerWinkel, 45),
        COPIED(m_ULFlaecheMitdrehend, m_ULFlaecheMitdrehend, 1),
        COPIED(m_UnterlegerDichte, m_UnterlegerDichte, 2000),
        COPIED(m_UnterlegerSwing2, m_UnterlegerSwing2, 0),
        COPIED(m_UnterlegerFlaeche1, m_UnterlegerFlaeche1, 40),
        COPIED(m_UnterlegerFlaeche2, m_UnterlegerFlaeche2, 5),
        COPIED(m_Rampe[0], m_Rampe[0], 0),
        COPIED(m_Rampe[4], m_Rampe[4], 0),
    };
}

// Draws on from wherever the sequence stands and does not seed, so it shows which seed the code
// before it has set.
std::vector<int> Draws(int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(CrtRand());
    }
    return draws;
}

// Reseeds the shared generator, so draws to be compared with the result must be taken before this
// call.
std::vector<int> DrawsAfterSeed(unsigned int seed) {
    CrtSrand(seed);
    return Draws(8);
}

// The caller takes over the new line and here always hands it to a record's list. All points get
// kind 1, and a line of a single point is allowed.
CSFloatVectArray* NewLine(std::initializer_list<CFloatVect> points) {
    auto* line = new CSFloatVectArray;
    for (const CFloatVect& p : points) {
        line->Add(CSFloatVect(p, 1));
    }
    return line;
}

// The fringe, division and shortening values are global. Resetting on both sides keeps a test
// independent of earlier ones and leaves nothing behind for later ones.
class ParameterLoad : public ::testing::Test {
protected:
    void SetUp() override { ResetPlenmoraState(); }
    void TearDown() override { ResetPlenmoraState(); }
};

}  // namespace

TEST_F(ParameterLoad, HeadFieldsHaveTheirDefaultsAndLoadUnchanged) {
    const std::vector<CopiedField> table = CopiedHeadFields();
    {
        SCOPED_TRACE("constructed");
        const CFlaechenParameter parameter;
        // The table's defaults belong to the parameter alone. The next block compares with the
        // default record instead, since loading replaces them with the record's values.
        for (const CopiedField& field : table) {
            SCOPED_TRACE(field.name);
            EXPECT_EQ(field.getParameter(parameter), field.parameterDefault);
        }
    }
    {
        SCOPED_TRACE("default record");
        Outlinestruct record;
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        for (const CopiedField& field : table) {
            SCOPED_TRACE(field.name);
            EXPECT_EQ(field.getParameter(parameter), field.getRecord(record));
        }
    }
    {
        SCOPED_TRACE("distinct values");
        Outlinestruct record;
        for (size_t i = 0; i < table.size(); ++i) {
            // Each field gets a value of its own, so a field copied from a wrong neighbour is
            // noticed.
            table[i].set(record, 7.0 + double(i));
        }
        // The table gives this field 43, which the loader would round up to 44.
        record.m_OverlapAbs = 40;  // even, so that it loads unchanged
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        for (const CopiedField& field : table) {
            SCOPED_TRACE(field.name);
            EXPECT_EQ(field.getParameter(parameter), field.getRecord(record));
        }
    }
}

TEST_F(ParameterLoad, WorkingStateDefaultsAndWhatTheLoaderClears) {
    COutlineParameter parameter;
    EXPECT_EQ(parameter.m_ErsterStich, 0);
    EXPECT_EQ(parameter.m_Stiche.GetSize(), 0);
    EXPECT_EQ(parameter.m_pTeilungslinien, nullptr);
    EXPECT_EQ(parameter.m_pMakroKurve, nullptr);
    EXPECT_EQ(parameter.m_pSchabloneKurve, nullptr);
    EXPECT_EQ(parameter.m_pRasterlinien, nullptr);
    EXPECT_EQ(parameter.m_pAbschnitte, nullptr);
    EXPECT_EQ(parameter.m_StichRepeat, 1);
    EXPECT_EQ(parameter.m_bBohnenstich, 0);
    EXPECT_EQ(parameter.m_BohnenstichBreite, 0);
    EXPECT_EQ(parameter.m_VerkuerzAnteil, 0.0f);
    EXPECT_EQ(parameter.m_VerschubAnteil, 0.0f);
    EXPECT_TRUE(parameter.m_SchabloneName.IsEmpty());
    EXPECT_EQ(parameter.m_RandFransenReihe.GetSize(), 0);
    // The outline values.
    EXPECT_EQ(parameter.m_pAussenKontur, nullptr);
    EXPECT_EQ(parameter.m_pStichdichten, nullptr);
    EXPECT_EQ(parameter.m_BandZeile, -1);
    EXPECT_EQ(parameter.m_ReferenzWert, -1);
    EXPECT_EQ(parameter.m_FVErsatzStichLaenge, 10.0);
    EXPECT_EQ(parameter.m_FVUeberlapp, 5.0);
    EXPECT_EQ(parameter.m_BesteZeile.m_ZeilenNr, -1);
    EXPECT_EQ(parameter.m_BesteZeile.m_Abstand, 1e9);

    // Everything set here is working state that must not survive a load, so each value differs
    // from the one expected afterwards.
    parameter.m_FehlerKontur = 3;
    parameter.m_FehlerPunkt = 4;
    parameter.m_Status = -7;
    parameter.m_ReferenzZeile = 5;
    parameter.m_Arbeitswert = 6;
    parameter.m_ZugVersatz = 2.5;
    parameter.m_AbschnittRecord = 1;
    parameter.m_ZeilenVerschiebung = 1.5f;

    Outlinestruct record;
    // The record's own error and status values are set as well, to show that the loader clears
    // these fields and does not copy them.
    record.m_FehlerKontur = 9;
    record.m_Status = -3;
    record.m_Verkuerzlaenge = 75;
    record.m_Verschub = -40;
    record.m_RandFransenReihe.Add(0.25);
    record.m_SchabloneName = "Rauten";
    record.m_ZeilenUmriss.Add(CSFloatVect(1.0, 2.0, 3));
    parameter.LoadOutline(record);

    EXPECT_EQ(parameter.m_FehlerKontur, 0);
    EXPECT_EQ(parameter.m_FehlerPunkt, 0);
    EXPECT_EQ(parameter.m_Status, 0);
    EXPECT_EQ(parameter.m_ReferenzZeile, 0);
    EXPECT_EQ(parameter.m_Arbeitswert, 0);
    EXPECT_EQ(parameter.m_ZugVersatz, 0.0);
    EXPECT_EQ(parameter.m_AbschnittRecord, 0);
    EXPECT_EQ(parameter.m_ZeilenVerschiebung, 0.0f);
    // Percentages become fractions: 75 gives 0.75 and -40 gives -0.4. The second shortening value
    // is the square of the first, 0.75 * 0.75 = 0.5625.
    EXPECT_FLOAT_EQ(parameter.m_VerkuerzAnteil, 0.75f);
    EXPECT_FLOAT_EQ(parameter.m_VerkuerzAnteil2, 0.5625f);
    EXPECT_FLOAT_EQ(parameter.m_VerschubAnteil, -0.4f);
    ASSERT_EQ(parameter.m_RandFransenReihe.GetSize(), 1);
    EXPECT_EQ(parameter.m_RandFransenReihe[0], 0.25);
    EXPECT_TRUE(parameter.m_SchabloneName == "Rauten");
    // The row outline is held by value in the parameter, and the kind of its point comes along
    // with the coordinates.
    ASSERT_EQ(parameter.m_ZeilenUmriss.GetSize(), 1);
    EXPECT_EQ(parameter.m_ZeilenUmriss.GetAt(0).kind, 3);

    // From here on the parameter shares the record's lists by pointer instead of copying them.
    EXPECT_EQ(parameter.m_pTeilungslinien, &record.m_Teilungslinien);
    EXPECT_EQ(parameter.m_pMakroKurve, &record.m_MakroKurve);
    EXPECT_EQ(parameter.m_pSchabloneKurve, &record.m_SchabloneKurve);
    EXPECT_EQ(parameter.m_pAussenKontur, &record.m_AussenKontur);
    EXPECT_EQ(parameter.m_pNebenKonturen, &record.m_NebenKonturen);
    EXPECT_EQ(parameter.m_pLoecher, &record.m_Loecher);
    EXPECT_EQ(parameter.m_pRichtungslinien, &record.m_Richtungslinien);
    EXPECT_EQ(parameter.m_pInseln, &record.m_Inseln);
    EXPECT_EQ(parameter.m_pInselWerte, &record.m_InselWerte);
    EXPECT_EQ(parameter.m_pStichdichten, &record.m_Stichdichten);
}

TEST_F(ParameterLoad, OutlineFillStartsAtTheGivenPointOnlyWhenAsked) {
    struct Case {
        const char* name;
        uint8_t startAmStartpunkt;
        CFloatVect expectedStart;
        uint8_t expectedGegeben;
    };
    const Case cases[] = {
        {"plain fill", 0, CFloatVect(0.0, 0.0), 0},
        {"gradient band", 1, CFloatVect(2.7, -1.2), 1},
    };
    // Both cases carry the same start point in the record, so only the flag can make the
    // difference.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        record.m_StartPunkt = CFloatVect(2.7, -1.2);
        record.m_StartAmStartpunkt = c.startAmStartpunkt;
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        EXPECT_EQ(parameter.m_bStartGegeben, c.expectedGegeben);
        // The start point is already stored as stitch 0, so the first stitch index of the fill
        // itself is 1.
        EXPECT_EQ(parameter.m_ErsterStich, 1);
        EXPECT_EQ(parameter.GetStartPunkt(), c.expectedStart);
        ASSERT_EQ(parameter.m_Stiche.GetSize(), 1);
        EXPECT_EQ(CFloatVect(parameter.m_Stiche.GetAt(0)), c.expectedStart);
        EXPECT_EQ(parameter.m_Stiche.GetAt(0).kind, 0);
    }
}

TEST_F(ParameterLoad, ClampsOfTheHead) {
    struct Case {
        const char* name;
        void (*edit)(Outlinestruct&);
        double (*get)(const COutlineParameter&);
        double expected;
    };
    // The run bounds are raised to the minimal stitch + 1, so 3 and 2 with a minimal stitch of 5
    // both become 6. The minimum is also held at or below the maximum, at 1 or more, and within 16
    // bits: 70000 + 1 ends at 65535. The overlap is rounded up to an even value, 7 to 8 and -3 to
    // -2, except that 32767 goes down to 32766 because 32768 does not fit. Spacing and row density
    // are limited only when the record has a macro.
    const Case cases[] = {
        {"run minimum 3 becomes minimal stitch + 1",
         [](Outlinestruct& r) { r.m_RunMin = 3, r.m_RunMax = 2, r.m_MinimalerStich = 5; },
         [](const COutlineParameter& p) { return double(p.m_RunMin); }, 6},
        {"run maximum 2 becomes minimal stitch + 1",
         [](Outlinestruct& r) { r.m_RunMin = 3, r.m_RunMax = 2, r.m_MinimalerStich = 5; },
         [](const COutlineParameter& p) { return double(p.m_RunMax); }, 6},
        {"run minimum above run maximum becomes run maximum",
         [](Outlinestruct& r) { r.m_RunMin = 30, r.m_RunMax = 20; },
         [](const COutlineParameter& p) { return double(p.m_RunMin); }, 20},
        {"run minimum 0 with a negative minimal stitch becomes 1",
         [](Outlinestruct& r) { r.m_RunMin = 0, r.m_MinimalerStich = -5; },
         [](const COutlineParameter& p) { return double(p.m_RunMin); }, 1},
        {"run bound from a huge minimal stitch stays in 16 bits",
         [](Outlinestruct& r) { r.m_MinimalerStich = 70000; },
         [](const COutlineParameter& p) { return double(p.m_RunMax); }, 65535},
        {"overlap 7 becomes 8", [](Outlinestruct& r) { r.m_OverlapAbs = 7; },
         [](const COutlineParameter& p) { return double(p.m_OverlapAbs); }, 8},
        {"overlap -3 becomes -2", [](Outlinestruct& r) { r.m_OverlapAbs = -3; },
         [](const COutlineParameter& p) { return double(p.m_OverlapAbs); }, -2},
        {"overlap 32767 becomes 32766", [](Outlinestruct& r) { r.m_OverlapAbs = 32767; },
         [](const COutlineParameter& p) { return double(p.m_OverlapAbs); }, 32766},
        {"minimum length 0", [](Outlinestruct& r) { r.m_MinLaenge = 0; },
         [](const COutlineParameter& p) { return double(p.m_MinLaenge); }, 1},
        {"maximum length 0", [](Outlinestruct& r) { r.m_MaxLaenge = 0; },
         [](const COutlineParameter& p) { return double(p.m_MaxLaenge); }, 1},
        {"stitch length 0", [](Outlinestruct& r) { r.m_Stichlaenge = 0; },
         [](const COutlineParameter& p) { return double(p.m_Stichlaenge); }, 1},
        {"template width 0", [](Outlinestruct& r) { r.m_SchabloneBreite = 0; },
         [](const COutlineParameter& p) { return double(p.m_SchabloneBreite); }, 1},
        {"edge stitch length 0", [](Outlinestruct& r) { r.m_RandStichLaenge = 0; },
         [](const COutlineParameter& p) { return double(p.m_RandStichLaenge); }, 1},
        {"underlay density 0", [](Outlinestruct& r) { r.m_UnterlegerDichte = 0; },
         [](const COutlineParameter& p) { return double(p.m_UnterlegerDichte); }, 1},
        {"underlay area value 1 of 0", [](Outlinestruct& r) { r.m_UnterlegerFlaeche1 = 0; },
         [](const COutlineParameter& p) { return double(p.m_UnterlegerFlaeche1); }, 1},
        {"macro spacing 0 with a macro",
         [](Outlinestruct& r) { r.m_MakroKurve.Add(CSFloatVect(0, 0, 1)); },
         [](const COutlineParameter& p) { return double(p.m_MakroAbstand); }, 1},
        {"macro spacing beyond 16 bits with a macro",
         [](Outlinestruct& r) {
             // A single point is enough for the record to count as having a macro.
             r.m_MakroKurve.Add(CSFloatVect(0, 0, 1));
             r.m_MakroAbstandBreite = 40000.0f;
         },
         [](const COutlineParameter& p) { return double(p.m_MakroAbstand); }, 32767},
        {"row density 0 with a macro",
         [](Outlinestruct& r) { r.m_MakroKurve.Add(CSFloatVect(0, 0, 1)); },
         [](const COutlineParameter& p) { return p.m_Dichte; }, 1},
        {"row density not a number with a macro",
         [](Outlinestruct& r) {
             r.m_MakroKurve.Add(CSFloatVect(0, 0, 1));
             // A NaN fails every ordered comparison, so a clamp written only as "less than 1"
             // would let it through; the expected result is 1.
             r.m_Dichte = std::numeric_limits<double>::quiet_NaN();
         },
         [](const COutlineParameter& p) { return p.m_Dichte; }, 1},
        {"macro spacing 0 without a macro stays", [](Outlinestruct&) {},
         [](const COutlineParameter& p) { return double(p.m_MakroAbstand); }, 0},
        {"row density 0 without a macro stays", [](Outlinestruct&) {},
         [](const COutlineParameter& p) { return p.m_Dichte; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Outlinestruct record;
        // Each case starts from a default record and changes only the fields it names, so the
        // clamps are seen separately.
        c.edit(record);
        COutlineParameter parameter;
        parameter.LoadOutline(record);
        EXPECT_EQ(c.get(parameter), c.expected);
    }
}

TEST_F(ParameterLoad, DivisionLinesBecomeCurvesAtLoadAndAgainAtFillStart) {
    SegmentStruct record;
    record.m_Teilungslinien.AddTail(NewLine({{0, 0}, {10, 5}, {20, 0}}));
    record.m_Teilungslinien.AddTail(NewLine({{3, 3}}));  // no curve through one point
    CSegmentParameter parameter;
    parameter.Load(record);
    // Once from the head, once from the fill start.
    EXPECT_EQ(parameter.m_TeilungsKurven.GetCount(), 2);
    // The fill start appends its curve without clearing the list, so a direct call after the load
    // adds one more for the only usable line: 2 becomes 3.
    parameter.StartFill(1.0f, 1.0f);
    EXPECT_EQ(parameter.m_TeilungsKurven.GetCount(), 3);
}

TEST_F(ParameterLoad, FillStartSeedsTheRandomSequenceAndResetsTheFringe) {
    struct Case {
        const char* name;
        // Each loader returns draws taken right after its load, while the seed that the load set
        // is still in force.
        std::vector<int> (*load)();
        unsigned int seed;
        bool fillStart;
    };
    // The seed is the sum of the start point's truncated coordinates: (2.7, -1.2) gives 2 - 1 = 1
    // and (-7.9, 100.5) gives -7 + 100 = 93. Plain outline and satin fills start at (0, 0)
    // whatever the record's point says, so their seed is 0 and not 267.
    const Case cases[] = {
        {"gradient band at (2.7, -1.2)",
         [] {
             Outlinestruct record;
             record.m_StartPunkt = CFloatVect(2.7, -1.2);
             record.m_StartAmStartpunkt = 1;
             COutlineParameter parameter;
             parameter.LoadOutline(record);
             return Draws(8);
         },
         1, true},
        {"plain outline fill starts at (0, 0)",
         [] {
             Outlinestruct record;
             record.m_StartPunkt = CFloatVect(250.9, 17.0);
             COutlineParameter parameter;
             parameter.LoadOutline(record);
             return Draws(8);
         },
         0, true},
        {"satin starts at (0, 0)",
         [] {
             SegmentStruct record;
             record.m_StartPunkt = CFloatVect(250.9, 17.0);
             CSegmentParameter parameter;
             parameter.Load(record);
             return Draws(8);
         },
         0, true},
        {"running from its start point",
         [] {
             RunningStruct record;
             record.m_StartPunkt = CFloatVect(-7.9, 100.5);
             CRunningParameter parameter;
             parameter.Load(record);
             return Draws(8);
         },
         93, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Any seed other than the expected ones would do; a load that forgets to seed then
        // continues this sequence and fails the comparison.
        CrtSrand(12345);
        PlenmoraState& state = GetPlenmoraState();
        // None of these values equals what a fill start writes, so both a reset and a missing
        // reset can be seen.
        state.m_FransenLetzter1 = 11;
        state.m_FransenLetzter2 = 12;
        state.m_FransenCursor[0] = 3;
        state.m_FransenCursor[1] = 4;
        state.m_TeilungLaengeAnzahl = 7;
        state.m_VerkuerzSkala = 1.4f;
        state.m_VerkuerzZustand = 2;
        const bool fillStart = c.fillStart;

        const std::vector<int> drawn = c.load();
        // The load's draws are already stored at this point, so the reseeding inside
        // DrawsAfterSeed cannot disturb them.
        EXPECT_EQ(drawn, DrawsAfterSeed(c.seed));
        // A fill start resets the fringe; nothing resets the division count
        // or the shortening.
        EXPECT_EQ(state.m_FransenLetzter1, fillStart ? 0 : 11);
        EXPECT_EQ(state.m_FransenLetzter2, fillStart ? 0 : 12);
        // A fill start puts the cursors at -1, whereas ResetPlenmoraState puts them at 0.
        EXPECT_EQ(state.m_FransenCursor[0], fillStart ? -1 : 3);
        EXPECT_EQ(state.m_FransenCursor[1], fillStart ? -1 : 4);
        EXPECT_EQ(state.m_TeilungLaengeAnzahl, 7);
        EXPECT_EQ(state.m_VerkuerzSkala, 1.4f);
        EXPECT_EQ(state.m_VerkuerzZustand, 2);
    }
}

TEST_F(ParameterLoad, SeedOfAPoint) {
    struct Case {
        const char* name;
        CFloatVect point;
        unsigned int seed;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Coordinates are truncated and limited to the int range first, then added with 32-bit
    // wrap-around. (-3.5, -2.0) gives -5, which is 0xFFFFFFFB unsigned; 3e9 is held at 0x7FFFFFFF,
    // and twice that is 0xFFFFFFFE.
    const Case cases[] = {
        {"each coordinate truncated toward zero", CFloatVect(2.7, -1.2), 1},
        {"negative sum wraps", CFloatVect(-3.5, -2.0), 0xFFFFFFFBu},
        {"coordinate beyond int", CFloatVect(3e9, 0.0), 0x7FFFFFFFu},
        {"sum beyond int wraps", CFloatVect(3e9, 3e9), 0xFFFFFFFEu},
        {"not a number counts as 0", CFloatVect(nan, 5.5), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RandSeedOfPoint(c.point), c.seed);
    }
}

TEST_F(ParameterLoad, ResetPlenmoraStateRestoresTheLoadValues) {
    PlenmoraState& state = GetPlenmoraState();
    // All values are moved away from their load values, so a field left out of the reset shows up.
    state.m_FransenLetzter1 = 1;
    state.m_FransenLetzter2 = 2;
    state.m_FransenCursor[0] = 3;
    state.m_FransenCursor[1] = 4;
    state.m_TeilungLaengeAnzahl = 5;
    state.m_VerkuerzSkala = 1.4f;
    state.m_VerkuerzZustand = 1;
    ResetPlenmoraState();
    EXPECT_EQ(state.m_FransenLetzter1, 0);
    EXPECT_EQ(state.m_FransenLetzter2, 0);
    EXPECT_EQ(state.m_FransenCursor[0], 0);
    EXPECT_EQ(state.m_FransenCursor[1], 0);
    EXPECT_EQ(state.m_TeilungLaengeAnzahl, 0);
    // The scale is the one value that does not go back to zero; it returns to 1.
    EXPECT_EQ(state.m_VerkuerzSkala, 1.0f);
    EXPECT_EQ(state.m_VerkuerzZustand, 0);
}

TEST_F(ParameterLoad, SegmentLoad) {
    const CSegmentParameter fresh;
    // The record below uses other values than these defaults, so the checks after the load can
    // only pass if the fields are really copied.
    EXPECT_EQ(fresh.m_StichlageWinkel, 90);
    EXPECT_EQ(fresh.m_Breite, 50);
    EXPECT_EQ(fresh.m_SegmentOption, 0);
    EXPECT_EQ(fresh.m_pSchiene1, nullptr);

    SegmentStruct record;
    record.m_StichlageWinkel = 30;
    record.m_Breite = 70;
    record.m_SegmentOption = 1;
    CSegmentParameter parameter;
    parameter.Load(record);
    EXPECT_EQ(parameter.m_StichlageWinkel, 30);
    EXPECT_EQ(parameter.m_Breite, 70);
    EXPECT_EQ(parameter.m_SegmentOption, 1);
    // The rails, the centre line and the values per segment are shared with the record by address,
    // not copied.
    EXPECT_EQ(parameter.m_pSchiene1, &record.m_Schiene1);
    EXPECT_EQ(parameter.m_pSchiene2, &record.m_Schiene2);
    EXPECT_EQ(parameter.m_pMittellinie, &record.m_Mittellinie);
    EXPECT_EQ(parameter.m_pVerkuerzungProSegment, &record.m_VerkuerzungProSegment);
    EXPECT_EQ(parameter.m_pDichteProSegment, &record.m_DichteProSegment);
    EXPECT_EQ(parameter.m_ErsterStich, 1);
}

TEST_F(ParameterLoad, ComplexFillDensityAndRowShift) {
    struct Case {
        const char* name;
        int16_t sectionDensity;  // 0: no direction curve
        bool emptySections;
        uint16_t angle;
        int32_t expectedDensity;
        float expectedShift;
    };
    // At 45 degrees the shift is the density divided by 200, with a negative sign: 400 gives -2,
    // 200 gives -1 and 1 gives -0.005. At 135 degrees it has the same size and the opposite sign.
    // Without a usable direction curve the density falls back to 400.
    const Case cases[] = {
        {"no direction curves: 400 at 45 degrees", 0, false, 45, 400, -2.0f},
        {"first section's density", 200, false, 45, 200, -1.0f},
        {"obtuse angle shifts the other way", 200, false, 135, 200, 1.0f},
        {"angle 0 gives exactly 0", 200, false, 0, 200, 0.0f},
        {"angle 90 gives exactly 0", 200, false, 90, 200, 0.0f},
        {"a curve without sections counts as none", 200, true, 45, 400, -2.0f},
        {"a density below 1 counts as 1", -5, false, 45, 1, -0.005f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CxOutlineStruct record;
        record.m_AbstechWinkel = c.angle;
        // Density 0 in the table adds no direction curve at all; emptySections adds a curve but
        // leaves it without sections, and both must end in the same fallback.
        if (c.sectionDensity != 0) {
            auto* kurve = new CLagenKurve;
            if (!c.emptySections) {
                CLagenAbschnitt section;
                section.m_Dichte = c.sectionDensity;
                kurve->m_Abschnitte.Add(section);
            }
            record.m_LagenKurven.AddTail(kurve);
        }
        // The density is a static function of the record, so it can be asked for before any
        // parameter has been loaded.
        EXPECT_EQ(CCxOutlineParameter::GetCxDichte(record), c.expectedDensity);
        CCxOutlineParameter parameter;
        parameter.Load(record, 0);
        // The zero cases are compared exactly, because a tolerance would hide a tiny rest left by
        // the angle functions at 0 or 90 degrees.
        if (c.expectedShift == 0.0f) {
            EXPECT_EQ(parameter.m_ZeilenVerschiebung, 0.0f);
        } else {
            EXPECT_NEAR(parameter.m_ZeilenVerschiebung, c.expectedShift, 1e-5);
        }
    }
}

TEST_F(ParameterLoad, ComplexFillUnderlayRules) {
    struct Case {
        const char* name;
        uint16_t bits;
        uint8_t holRun;
        uint16_t konturEnd, runAbst, flaecheEnd, flaeche2, swing1;
        uint8_t expectedHolRun;
        uint16_t expectedKonturEnd, expectedFlaecheEnd, expectedSwing1;
    };
    // The bits written out: 0x61 is bits 0, 5 and 6, 0x68 is bits 3, 5 and 6, 0x60 is bits 5 and
    // 6, and 0x21 is bits 0 and 5. Without bit 5 the contour end distance becomes min(12, 8) = 8
    // and swing 1 drops to 0; with bit 5 both stay as they are. The area end distance is min(9, 5)
    // = 5 in the last case.
    const Case cases[] = {
        {"bit 0 with bits 5 and 6 runs to the centre", 0x61, 0, 2, 8, 2, 5, 3, 1, 2, 2, 3},
        {"bit 3 with bits 5 and 6 runs to the centre", 0x68, 0, 2, 8, 2, 5, 3, 1, 2, 2, 3},
        {"bits 5 and 6 alone keep the record's value", 0x60, 0, 2, 8, 2, 5, 3, 0, 2, 2, 3},
        {"without bit 5 the end distance stops at the run distance", 0x01, 1, 12, 8, 2, 5, 3, 1, 8,
         2, 0},
        {"with bit 5 the end distance stays", 0x21, 1, 12, 8, 2, 5, 3, 1, 12, 2, 3},
        {"area end distance stops at area value 2", 0x20, 0, 2, 8, 9, 5, 3, 0, 2, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CxOutlineStruct record;
        record.m_UnterlegerArt = c.bits;
        record.m_HolRunAufMitte = c.holRun;
        record.m_ULKonturAbstandEndlage = c.konturEnd;
        record.m_RunAbst = c.runAbst;
        record.m_ULFlaecheAbstandEndlage = c.flaecheEnd;
        record.m_UnterlegerFlaeche2 = c.flaeche2;
        record.m_UnterlegerSwing1 = c.swing1;
        // Neither 60 nor 70 is the default of its field, 100 and 1, so the checks below show plain
        // copies.
        record.m_ULFlaecheEckenSonder = 60;
        record.m_Verkuerzung = 70;
        CCxOutlineParameter parameter;
        parameter.Load(record, 0);
        EXPECT_EQ(parameter.IsHolRunAufMitte(), c.expectedHolRun);
        EXPECT_EQ(parameter.m_ULKonturAbstandEndlage, c.expectedKonturEnd);
        EXPECT_EQ(parameter.m_ULFlaecheAbstandEndlage, c.expectedFlaecheEnd);
        EXPECT_EQ(parameter.m_UnterlegerSwing1, c.expectedSwing1);
        EXPECT_EQ(parameter.m_ULFlaecheEckenSonder, 60);
        EXPECT_EQ(parameter.m_Verkuerzung, 70);
    }
}

TEST_F(ParameterLoad, ComplexFillDefaults) {
    const CCxOutlineParameter parameter;
    EXPECT_EQ(parameter.m_ULKonturAnzahl, 1);
    EXPECT_EQ(parameter.m_SchabloneVorbereitet, 0);
    EXPECT_EQ(parameter.m_Verkuerzung, 1);
    EXPECT_EQ(parameter.m_ULKonturAbstandEndlage, 2);
    EXPECT_EQ(parameter.m_ULFlaecheAbstandEndlage, 2);
    EXPECT_EQ(parameter.m_ULFlaecheEckenSonder, 100);
    EXPECT_EQ(parameter.m_HolRunAufMitte, 0);
    // The three sub-block lists must start out alike: empty, without a start block or next block,
    // and with -1 for both start corner and start position.
    for (const CSubBlockListOutl* list :
         {&parameter.m_SubBlocks, &parameter.m_SubBlocks2, &parameter.m_SubBlocks3}) {
        EXPECT_TRUE(list->IsEmpty());
        EXPECT_EQ(list->m_pStartBlock, nullptr);
        EXPECT_EQ(list->m_StartEcke, -1);
        EXPECT_EQ(list->m_StartPos, -1.0);
        EXPECT_EQ(list->m_pNaechsterBlock, nullptr);
    }
}

TEST_F(ParameterLoad, RunTimeClasses) {
    const CDataParameter data;
    const CStichParameter stich;
    const CFlaechenParameter flaeche;
    const COutlineParameter outline;
    const CSegmentParameter segment;
    const CCxOutlineParameter cx;
    const CRunningParameter running;
    struct Case {
        const CObject* object;
        const char* reported;
        const char* base;
    };
    // The segment parameter reports CFlaechenParameter and the running parameter CStichParameter,
    // so a test by run-time class cannot tell them from objects of those classes. The complex fill
    // names CObject as its base.
    const Case cases[] = {
        {&data, "CDataParameter", "CObject"},
        {&stich, "CStichParameter", "CDataParameter"},
        {&flaeche, "CFlaechenParameter", "CStichParameter"},
        {&outline, "COutlineParameter", "CFlaechenParameter"},
        {&segment, "CFlaechenParameter", "CStichParameter"},
        {&cx, "CCxOutlineParameter", "CObject"},
        {&running, "CStichParameter", "CDataParameter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        const CRuntimeClass* cls = c.object->GetRuntimeClass();
        EXPECT_STREQ(cls->m_lpszClassName, c.reported);
        EXPECT_STREQ(cls->m_pBaseClass->m_lpszClassName, c.base);
        // No schema number and no create function: these classes can be identified at run time but
        // not created through their class record.
        EXPECT_EQ(cls->m_wSchema, NO_SCHEMA);
        EXPECT_EQ(cls->m_pfnCreateObject, nullptr);
    }
}

TEST_F(ParameterLoad, RunningLoadAndWhatItConsumes) {
    {
        // The default macro width and height are 100 here; the load further down replaces them
        // with the record's values.
        const CRunningParameter fresh;
        EXPECT_EQ(fresh.m_RunLaenge, 40);
        EXPECT_EQ(fresh.m_RunLaengeVerkuerzt, 40);
        EXPECT_EQ(fresh.m_StichRepeat, 1);
        EXPECT_EQ(fresh.m_LinienRepeat, 1);
        EXPECT_EQ(fresh.m_RunMakroBreite, 100);
        EXPECT_EQ(fresh.m_RunMakroHoehe, 100);
        EXPECT_EQ(fresh.m_RunMakroAbstand, 0.0f);
        EXPECT_EQ(fresh.m_pMakroKurve, nullptr);
        EXPECT_EQ(fresh.m_MinStichlaenge, 5);
    }
    RunningStruct record;
    record.m_Linie.Add(CSFloatVect(0, 0, 0));
    record.m_Linie.Add(CSFloatVect(10, 0, 0));
    record.m_WeitereKurven.AddTail(NewLine({{0, 5}, {10, 5}}));
    record.m_RunLaenge = 0;
    record.m_RunLaengeVerkuerzt = 30;
    // Above the upper limit: the number of passes is held between 1 and 5, so 7 loads as 5.
    record.m_LinienRepeat = 7;
    record.m_Swing[4] = -3;
    record.m_Shift[2] = 25;
    record.m_MinimalerStich = 4;
    {
        CRunningParameter parameter;
        parameter.Load(record);
        EXPECT_EQ(parameter.m_RunLaenge, 1);
        EXPECT_EQ(parameter.m_RunLaengeVerkuerzt, 30);
        EXPECT_EQ(parameter.m_LinienRepeat, 5);
        EXPECT_EQ(parameter.m_Swing[4], -3);
        EXPECT_EQ(parameter.m_Shift[2], 25);
        EXPECT_EQ(parameter.m_MinStichlaenge, 4);
        EXPECT_EQ(parameter.m_RunMakroBreite, 0);  // the record's value
        // A record whose macro has no points leaves the pointer null instead of pointing to the
        // empty curve.
        EXPECT_EQ(parameter.m_pMakroKurve, nullptr);
        EXPECT_EQ(parameter.m_pLinie, &record.m_Linie);
    }
    // Loading uses the record up: once the parameter is gone, the line and the further curves are
    // empty, so this record cannot supply its curves to a second load. The scope above ends the
    // parameter before the check.
    EXPECT_EQ(record.m_Linie.GetSize(), 0);
    EXPECT_TRUE(record.m_WeitereKurven.IsEmpty());

    struct Case {
        const char* name;
        int16_t linienRepeat;
        int16_t expected;
    };
    // The lower end of the range: 0 and negative counts become one pass, and a count inside the
    // range is kept.
    for (const Case& c : {Case{"0 passes", 0, 1}, Case{"negative", -2, 1}, Case{"3", 3, 3}}) {
        SCOPED_TRACE(c.name);
        RunningStruct repeated;
        repeated.m_LinienRepeat = c.linienRepeat;
        CRunningParameter parameter;
        parameter.Load(repeated);
        EXPECT_EQ(parameter.m_LinienRepeat, c.expected);
    }

    RunningStruct withMakro;
    withMakro.m_RunningMakro.Add(CSFloatVect(1, 1, 0));
    withMakro.m_RunMakroAbstand = 0.25f;
    CRunningParameter parameter;
    parameter.Load(withMakro);
    EXPECT_EQ(parameter.m_pMakroKurve, &withMakro.m_RunningMakro);
    // With a macro present, its spacing is raised to at least 1, so 0.25 loads as 1.
    EXPECT_EQ(parameter.m_RunMakroAbstand, 1.0f);
}

TEST_F(ParameterLoad, OutlineDensitiesDirectionAndIslands) {
    Outlinestruct record;
    COutlineParameter parameter;
    parameter.LoadOutline(record);
    // With an empty density list the answer is 500, whatever index is asked for.
    EXPECT_EQ(parameter.GetDichte(0), 500);  // no densities
    EXPECT_EQ(parameter.GetRichtung(), CFloatVect(100.0, 0.0));
    // Setting a density never adds an entry; on an empty list the call leaves the record as it
    // was.
    parameter.SetDichte(0, 300);  // nothing to write
    EXPECT_EQ(record.m_Stichdichten.GetSize(), 0);

    // The record is changed after the load and not loaded again. The parameter sees the new values
    // because it holds pointers to these lists.
    record.m_Stichdichten.Add(450);
    record.m_Stichdichten.Add(0);
    record.m_Richtungslinien.AddTail(NewLine({{5, 5}}));
    // One point gives no direction, so the default (100, 0) still stands.
    EXPECT_EQ(parameter.GetRichtung(), CFloatVect(100.0, 0.0));
    record.m_Richtungslinien.DeleteAll();
    record.m_Richtungslinien.AddTail(NewLine({{5, 5}, {8, 1}, {0, 0}}));
    // The direction runs from the first to the second point of the first line, (8, 1) - (5, 5) =
    // (3, -4); the third point has no influence.
    EXPECT_EQ(parameter.GetRichtung(), CFloatVect(3.0, -4.0));

    struct Case {
        int32_t index;
        int32_t expected;
    };
    // The index is held inside the list, so -3 reads entry 0 and 9 reads entry 1. That entry
    // stores 0, which is returned as 1.
    for (const Case& c : {Case{-3, 450}, Case{0, 450}, Case{1, 1}, Case{9, 1}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(parameter.GetDichte(c.index), c.expected);
    }
    // Writing limits the index in the same way: 7 lands on the last entry, 1, and goes through to
    // the record.
    parameter.SetDichte(7, 380);
    EXPECT_EQ(record.m_Stichdichten.GetAt(1), 380);

    record.m_MakroKurve.Add(CSFloatVect(0, 0, 1));
    // Once the record has a macro, the row density replaces the density list, and its fraction is
    // cut off: 612.9 gives 612.
    parameter.m_Dichte = 612.9;
    EXPECT_EQ(parameter.GetDichte(0), 612);

    // One word packs three values: the lowest 4 bits, 5, are returned, the next 12 bits, 0x123, go
    // to a, and the bits from 16 up, 0xABC, go to b.
    record.m_InselWerte.Add(0x0ABC1235u);
    int32_t a = -1;
    int32_t b = -1;
    EXPECT_EQ(parameter.GetInselWerte(1, a, b), 5);
    EXPECT_EQ(a, 0x123);
    EXPECT_EQ(b, 0xABC);
    // Islands are numbered from 1, so 2 lies past the single entry; the outputs are then set to 0
    // and do not keep their old values.
    EXPECT_EQ(parameter.GetInselWerte(2, a, b), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
}

TEST_F(ParameterLoad, DivisionAndEdgeAccessors) {
    struct Case {
        uint8_t teilung;
        uint8_t randArt;
        bool irregulaer;
        uint16_t nenn;
        bool randIrreg;
        int16_t a, b;
    };
    // Of the divisions listed, only 2 counts as irregular, and its nominal length is the maximum
    // length 60; the others give the default stitch length 40. Edges 1 and 7 use only the first
    // irregularity, giving 7 and 0, edges 2 and 8 use both, 7 and 9, and edges 0 and 4 use none.
    const Case cases[] = {
        {0, 0, false, 40, false, 0, 0}, {2, 1, true, 60, true, 7, 0},
        {3, 2, false, 40, true, 7, 9},  {2, 7, true, 60, true, 7, 0},
        {5, 8, false, 40, true, 7, 9},  {1, 4, false, 40, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "division " << int(c.teilung) << " edge " << int(c.randArt));
        CFlaechenParameter parameter;
        parameter.m_Teilung = c.teilung;
        parameter.m_RandArt = c.randArt;
        parameter.m_MinLaenge = 12;
        parameter.m_MaxLaenge = 60;
        parameter.m_Rand0Irreg = 7;
        parameter.m_Rand1Irreg = 9;
        uint16_t minLength = 0;
        uint16_t maxLength = 0;
        EXPECT_EQ(parameter.GetTeilungsLaengen(minLength, maxLength), c.irregulaer);
        // The two lengths are filled in even when the function returns false.
        EXPECT_EQ(minLength, 12);
        EXPECT_EQ(maxLength, 60);
        EXPECT_EQ(parameter.GetNennStichlaenge(), c.nenn);
        EXPECT_EQ(parameter.GetTeilungsArt(), c.teilung);
        // Starting from -1 shows that both outputs are written as 0 when the edge has no
        // irregularity.
        int16_t a = -1;
        int16_t b = -1;
        EXPECT_EQ(parameter.GetRandIrreg(a, b), c.randIrreg);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

TEST_F(ParameterLoad, RowLinkCopiesItsCurveAndResets) {
    CZeilenVerbindung link;
    link.Add(CSFloatVect(1, 2, 0));
    link.m_MehrAlsZweiPositionen = 1;
    link.m_Enden = CFloatRect(1, 2, 3, 4);
    link.m_StartPos = 1.5;
    link.m_EndePos = 9.5;
    link.m_Flags = 0x12;
    CSFloatVectArray points;
    points.Add(CSFloatVect(0, 0, 0));
    points.Add(CSFloatVect(10, 0, 0));
    // The link owns its curve through a unique_ptr, so copying a link has to build a second curve.
    link.m_pKurve = std::make_unique<CSpline>(points, false);

    const CZeilenVerbindung copy(link);
    EXPECT_EQ(copy.GetSize(), 1);
    EXPECT_EQ(copy.m_MehrAlsZweiPositionen, 1);
    EXPECT_EQ(copy.m_Enden.Right(), 3.0f);
    EXPECT_EQ(copy.m_StartPos, 1.5);
    EXPECT_EQ(copy.m_EndePos, 9.5);
    EXPECT_EQ(copy.m_Flags, 0x12);
    ASSERT_NE(copy.m_pKurve, nullptr);
    // Two separate curves of equal length: a true copy and not a shared pointer.
    EXPECT_NE(copy.m_pKurve.get(), link.m_pKurve.get());
    EXPECT_DOUBLE_EQ(copy.m_pKurve->GetLength(), link.m_pKurve->GetLength());

    link.Reset();
    EXPECT_EQ(link.GetSize(), 0);
    EXPECT_EQ(link.m_MehrAlsZweiPositionen, 0);
    EXPECT_TRUE(link.m_Enden.IsNull());
    EXPECT_EQ(link.m_StartPos, 0.0);
    EXPECT_EQ(link.m_EndePos, 0.0);
    EXPECT_EQ(link.m_Flags, 0);
    EXPECT_EQ(link.m_pKurve, nullptr);
    // Resetting the original releases only its own curve; the copy made before keeps the other
    // one.
    EXPECT_NE(copy.m_pKurve, nullptr);
}

// The row placement hands the link to the next row by swapping: everything
// goes, the curve itself included, and comes back the other way.
TEST_F(ParameterLoad, RowLinksSwapEverything) {
    CZeilenVerbindung link;
    link.Add(CSFloatVect(1, 2, 0));
    link.Add(CSFloatVect(3, 4, 0));
    link.m_MehrAlsZweiPositionen = 1;
    link.m_Enden = CFloatRect(1, 2, 3, 4);
    link.m_StartPos = 1.5;
    link.m_EndePos = 9.5;
    link.m_Flags = 0x12;
    // An empty curve is enough, since only the address is followed through the swap.
    link.m_pKurve = std::make_unique<CSpline>();
    const CSpline* curve = link.m_pKurve.get();
    CZeilenVerbindung other;
    // The other link gets contents of its own, so the test also notices a one-way move that leaves
    // the source empty.
    other.Add(CSFloatVect(7, 8, 0));
    other.m_EndePos = 2.0;

    other.Tausche(link);
    ASSERT_EQ(other.GetSize(), 2);
    EXPECT_EQ(other.GetAt(1), CFloatVect(3, 4));
    EXPECT_EQ(other.m_MehrAlsZweiPositionen, 1);
    EXPECT_EQ(other.m_Enden.Right(), 3.0f);
    EXPECT_EQ(other.m_StartPos, 1.5);
    EXPECT_EQ(other.m_EndePos, 9.5);
    EXPECT_EQ(other.m_Flags, 0x12);
    // The same curve object has changed owner. Swapping spares the new curve that a copy would
    // build, and pointers to the curve stay valid.
    EXPECT_EQ(other.m_pKurve.get(), curve);
    ASSERT_EQ(link.GetSize(), 1);
    EXPECT_EQ(link.GetAt(0), CFloatVect(7, 8));
    EXPECT_EQ(link.m_MehrAlsZweiPositionen, 0);
    EXPECT_TRUE(link.m_Enden.IsNull());
    EXPECT_EQ(link.m_StartPos, 0.0);
    // This value came from the other link, as did the single point above; the fields it had never
    // set arrive with their defaults.
    EXPECT_EQ(link.m_EndePos, 2.0);
    EXPECT_EQ(link.m_Flags, 0);
    EXPECT_EQ(link.m_pKurve, nullptr);
}

TEST(SegmentParameterValues, ReverseShortsOddEvenAndEmpty) {
    struct Case {
        std::vector<int16_t> in, out;
    };
    // Both parities matter when reversing in place: with an odd count the middle value stays where
    // it is, and with an even count the two middle values change places. Lists of none or one must
    // come back unchanged.
    for (const Case& c : {Case{{}, {}}, Case{{7}, {7}}, Case{{1, 2}, {2, 1}},
                          Case{{1, 2, 3, 4, 5}, {5, 4, 3, 2, 1}}}) {
        CShortArray values;
        for (int16_t v : c.in) {
            values.Add(v);
        }
        CSegmentParameter::ReverseShorts(values);
        // The size is asserted before the loop, because the loop reads as many entries as are
        // expected.
        ASSERT_EQ(values.GetSize(), int(c.out.size()));
        for (size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(values.GetAt(int(i)), c.out[i]) << "index " << i;
        }
    }
}
