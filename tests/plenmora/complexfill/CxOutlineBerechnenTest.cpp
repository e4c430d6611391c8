// The complex fill end to end: the export on both benchmark shapes with
// their direction curves and cut lines, without underlay and with the area
// underlays, the pieces of the driver and of the hand-over between
// sub-blocks, and the underlay step's done flag.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/ObjectLists.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ULTestHilfen.h"
#include "plenmora/exports/CxOutlineExport.h"
#include "plenmora/exports/PlenmoraExports.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"

namespace {

struct Fall {
    const char* name;
    uint16_t art;
    int16_t winkel;
    uint8_t holRun;
    uint16_t konturAnzahl = 1;
};

struct Ergebnis {
    int result = -1;
    int32_t status = -1;
    std::vector<CFloatVect> stiche;
    std::vector<uint16_t> arten;
    int ausserhalb = 0;
    int maxLinien = 0;
};

std::unique_ptr<CxOutlineStruct> Record(const ultest::Form& f, const Fall& fall) {
    auto record = f.form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    record->m_UnterlegerArt = fall.art;
    record->m_UnterlegerWinkel = uint16_t(fall.winkel);
    record->m_UnterlegerDichte = 2000;
    record->m_UnterlegerFlaeche2 = 10;
    record->m_UnterlegerFlaeche1 = 60;
    record->m_HolRunAufMitte = fall.holRun;
    record->m_ULKonturAnzahl = fall.konturAnzahl;
    return record;
}

Ergebnis Rechne(const ultest::Form& f, const Fall& fall) {
    auto record = Record(f, fall);
    CSFloatVectArray out;
    RASTERLINIEN_START_ENDE rse;
    Ergebnis e;
    e.result = CxOutlineBerechnen(*record, 0, out, &rse, 30);
    e.status = record->m_Status;
    for (int i = 0; i < out.GetSize(); ++i) {
        const CFloatVect s = out.GetAt(i);
        e.stiche.push_back(s);
        e.arten.push_back(out.GetAt(i).kind);
        if (!cxshapes::ImGebiet(s, f.w, f.h, {}, 1.0)) {
            ++e.ausserhalb;
        }
    }
    for (CSFloatVectArrayList* l :
         {&rse.m_StartLinien, &rse.m_StartBlockLinien, &rse.m_EndeLinien, &rse.m_EndeBlockLinien}) {
        e.maxLinien = std::max(e.maxLinien, int(l->GetCount()));
    }
    return e;
}

const Fall kFaelle[] = {
    {"no underlay", 0x00, 45, 0},
    {"no underlay centred", 0x00, 45, 1},
    {"fixed 0x02 at 90", 0x02, 90, 0},
    {"turning 0x04 at 30", 0x04, 30, 0},
    {"turning 0x04 at 30 centred", 0x04, 30, 1},
    {"contour line 0x08", 0x08, 45, 0},
    {"contour line 0x08 centred", 0x08, 45, 1},
    {"centre line 0x28 centred", 0x28, 45, 1},
    {"line route 0x61 three times", 0x61, 45, 0, 3},
    {"contour lines 0x0D before and after turning", 0x0D, 30, 0},
    {"contour line after 0x01", 0x01, 45, 0},
    {"centre line 0x28", 0x28, 45, 0},
    {"centre line after 0x21 centred", 0x21, 45, 1},
    {"turning 0x2A at 45 with contour and centre line", 0x2A, 45, 0, 1},
    {"turning 0x02 at 45", 0x02, 45, 0},
    {"turning 0x0A at 45 with contour line", 0x0A, 45, 0},
    {"turning 0x22 at 45 with centre line", 0x22, 45, 0},
};

// The longest line allowed between consecutive stitches: the longest of the
// stitch length, RunMax and (with an area underlay) the area-underlay stitch
// length, plus the row placement's allowance for its grid divisions (twice
// the minimal stitch length and the short-long rule's 8).
double LaengsteStrecke(const ultest::Form& f, const Fall& fall) {
    auto record = Record(f, fall);
    CCxOutlineParameter p;
    p.Load(*record, 0);
    double l = std::max<double>(p.GetStichlaenge(), p.m_RunMax);
    if ((fall.art & 0x06) != 0) {
        l = std::max<double>(l, p.m_UnterlegerFlaeche1);
    }
    return l + 2.0 * p.GetMinStichlaenge() + 8.0;
}

// Every case on both shapes: result 1 and status 0, every stitch within the
// outer contour, at most 30 raster lines per list. No stitch lies in a hole
// and no line between consecutive stitches crosses one or leaves the outer
// contour (the line from the fill's start point to the first stitch is
// where the needle comes from, not part of the area); no line not ending in
// a jump stitch is longer than allowed. A second call gives the same
// stitches, also after a fill of the other shape in between. One case a
// test, so that the costly fills spread over the test processes.
//
// Travel between chains used to cross the holes
// where no corner walk reached the next chain's head, and a prepared path
// whose run placed nothing was one stitch straight to its end; after a
// centred travel the underlay step's stitch to the next start corner was
// one stitch however far that lay (126 and 362 on the two shapes). The
// fixed area underlay took the embedded fill's joins between its areas as
// single stitches (up to 2,339 on the large shape). A course change of the
// underlay rows read the crossing it had chosen after that crossing's copy
// was gone (0x2A at 45, under the address sanitizer). The turning area
// underlay at 45 slanted rows across the holes' bulges (see below).
class CxOutlineFaelle : public ::testing::TestWithParam<Fall> {};

void PruefeStrecken(const ultest::Form& f, const Fall& fall, const Ergebnis& e) {
    const std::vector<cxshapes::Loch> l = f.loecher();
    const double laengste = LaengsteStrecke(f, fall);
    ASSERT_GT(e.stiche.size(), 2u) << f.name;
    int quer = 0;
    int lang = 0;
    for (size_t i = 1; i < e.stiche.size(); ++i) {
        const CFloatVect a = e.stiche[i - 1];
        const CFloatVect b = e.stiche[i];
        EXPECT_TRUE(cxshapes::ImGebiet(b, f.w, f.h, l, 1.0)) << f.name << " " << i;
        if (i >= 2 && !cxshapes::StreckeImGebiet(a, b, f.w, f.h, l, 1.0) && quer++ < 5) {
            ADD_FAILURE() << f.name << " " << i << ": (" << a.x << ", " << a.y << ") to (" << b.x
                          << ", " << b.y << ") crosses a hole";
        }
        if (i >= 2 && (e.arten[i] & 0x0800) == 0 && (b - a).GetLength() > laengste &&
            lang++ < 5) {
            ADD_FAILURE() << f.name << " " << i << ": " << (b - a).GetLength() << " longer than "
                          << laengste;
        }
    }
}

TEST_P(CxOutlineFaelle, BothShapesEndToEndInsideWithoutLongLinesAndTheSameOnEveryCall) {
    const Fall& fall = GetParam();
    const ultest::Form& klein = ultest::kFormen[0];
    const ultest::Form& gross = ultest::kFormen[1];
    const Ergebnis a = Rechne(klein, fall);
    const Ergebnis b = Rechne(gross, fall);
    for (const auto& [f, e] : {std::pair{&klein, &a}, std::pair{&gross, &b}}) {
        EXPECT_EQ(e->result, 1) << f->name;
        EXPECT_EQ(e->status, 0) << f->name;
        EXPECT_GT(e->stiche.size(), 1000u) << f->name;
        EXPECT_EQ(e->ausserhalb, 0) << f->name;
        EXPECT_LE(e->maxLinien, 30) << f->name;
        PruefeStrecken(*f, fall, *e);
    }
    EXPECT_EQ(Rechne(klein, fall).stiche, a.stiche) << "small after large";
    EXPECT_EQ(Rechne(gross, fall).stiche, b.stiche) << "large again";
}

std::string FallName(const ::testing::TestParamInfo<Fall>& info) {
    std::string name;
    for (const char* c = info.param.name; *c != 0; ++c) {
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Faelle, CxOutlineFaelle, ::testing::ValuesIn(kFaelle), FallName);

// The embedded outline fill of the fixed area underlay joins its areas with
// one straight stitch and leaves the travel to its caller; taken over as it
// came, that gave stitches across the whole course (450 to 980 on the small
// shape).
TEST(CxOutlineBerechnen, TheFixedAreaUnderlayTravelsBetweenItsAreasInsteadOfOneLongStitch) {
    const Fall fall = kFaelle[2];
    ASSERT_EQ(fall.art, 0x02);
    const ultest::Form& f = ultest::kFormen[0];
    const Ergebnis e = Rechne(f, fall);
    ASSERT_EQ(e.result, 1);
    const double laengste = LaengsteStrecke(f, fall);
    double max = 0.0;
    for (size_t i = 2; i < e.stiche.size(); ++i) {
        if ((e.arten[i] & 0x0800) == 0) {
            max = std::max(max, double((e.stiche[i] - e.stiche[i - 1]).GetLength()));
        }
    }
    EXPECT_LE(max, laengste);
}

// The centred turning area underlay stepped from the needle at a row's far
// end straight to the next row (267 to 315) and from the end of the
// previous course straight to the next course's start corner (206).
TEST(CxOutlineBerechnen, TheCentredTurningUnderlayHasNoStitchLongerThanATravel) {
    const Fall fall = kFaelle[4];
    ASSERT_EQ(fall.art, 0x04);
    ASSERT_EQ(fall.holRun, 1);
    for (const ultest::Form& f : ultest::kFormen) {
        const Ergebnis e = Rechne(f, fall);
        ASSERT_EQ(e.result, 1) << f.name;
        const double laengste = LaengsteStrecke(f, fall);
        double max = 0.0;
        for (size_t i = 2; i < e.stiche.size(); ++i) {
            if ((e.arten[i] & 0x0800) == 0) {
                max = std::max(max, double((e.stiche[i] - e.stiche[i - 1]).GetLength()));
            }
        }
        EXPECT_LE(max, laengste) << f.name;
    }
}

// The driver fills every sub-block of both shapes.
TEST(CxOutlineBerechnen, EverySubBlockIsFilled) {
    for (const ultest::Form& f : ultest::kFormen) {
        auto record = Record(f, kFaelle[0]);
        CCxOutlineParameter p;
        p.Load(*record, 0);
        CSFloatVectArray out;
        ASSERT_EQ(p.Berechnen(out, nullptr, 30), 1) << f.name;
        EXPECT_EQ(p.GetNaechsterOffenerBlock(), nullptr) << f.name;
        EXPECT_GT(out.GetSize(), 1000) << f.name;
    }
}

// A plain rectangle gives one sub-block: one pass from the start entry,
// no jump stitch, every stitch inside, then no open sub-block is left.
TEST(CxOutlineBerechnen, OneSubBlockIsFilledInOnePassWithoutJumps) {
    auto record = std::make_unique<CxOutlineStruct>();
    cxshapes::Kopf(*record, 300, 200);
    cxshapes::Stuecke(*record, 300, 200, {}, {40, 160});
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    record->m_UnterlegerArt = 0;
    CCxOutlineParameter p;
    p.Load(*record, 0);
    CSFloatVectArray out;
    ASSERT_EQ(p.Berechnen(out, nullptr, 30), 1);
    EXPECT_EQ(p.m_SubBlocks.GetCount(), 1);
    EXPECT_EQ(p.GetNaechsterOffenerBlock(), nullptr);
    EXPECT_GT(out.GetSize(), 50);
    for (int i = 0; i < out.GetSize(); ++i) {
        EXPECT_EQ(out.GetAt(i).kind & 0x0800, 0) << i;
        EXPECT_TRUE(cxshapes::ImGebiet(out.GetAt(i), 300, 200, {}, 1.0)) << i;
    }
}

TEST(CxOutlineBerechnen, NoDirectionCurvesGivesZeroAndKeepsTheResultFields) {
    CxOutlineStruct record;
    record.m_Status = 7;
    record.m_FehlerKontur = 3;
    CSFloatVectArray out;
    out.Add(CSFloatVect(1.0, 2.0, 0));
    RASTERLINIEN_START_ENDE rse;
    rse.m_StartLinien.AddTail(new CSFloatVectArray);
    rse.m_EndeFlag = 1;
    EXPECT_EQ(CxOutlineBerechnen(record, 0, out, &rse, 30), 0);
    EXPECT_EQ(out.GetSize(), 0);
    EXPECT_TRUE(rse.m_StartLinien.IsEmpty());
    EXPECT_EQ(rse.m_EndeFlag, 0);
    EXPECT_EQ(record.m_Status, 7);
    EXPECT_EQ(record.m_FehlerKontur, 3);
}

}  // namespace

namespace {

using cxtest::Band;
using cxtest::Bloecke;

struct Streifen : Band {
    Streifen() : Band(100, {150, 50}, {120, 90}) {
        D = p.m_LagenKurven.GetHead();
        D->SetGebiet(0);
        p.StartFill(0.0f, 0.0f);
    }
    CCurveElement* D = nullptr;
};

TEST(GetNaechsterOffenerBlock, TheFirstSubBlockNotFilledInListOrder) {
    Streifen s;
    EXPECT_EQ(s.p.GetNaechsterOffenerBlock(), s.p.m_SubBlocks.GetHead());
    for (CSubBlockOutl* b : Bloecke(s.p.m_SubBlocks)) {
        b->m_Flags |= CSubBlockOutl::Gefuellt;
    }
    EXPECT_EQ(s.p.GetNaechsterOffenerBlock(), nullptr);
}

TEST(TrenneFremdeGebiete, LinksIntoTheAreaFromOtherAreasAreCut) {
    Streifen s;
    const std::vector<CSubBlockOutl*> v = Bloecke(s.p.m_SubBlocks);
    // A second element in area 1 with one sub-block linked both ways.
    int32_t counter = 1;
    cxtest::AddRechteck(s.p, 300, 0, 200, 100, {350, 450}, counter);
    CCurveElement* E = s.p.m_LagenKurven.GetTail();
    E->SetGebiet(1);
    CSubBlockOutl* x = cxtest::ErzeugeEinfach(s.p, E);
    x->SetAusgang(1, 5.0, v[0], 0, 7.0);
    CSubBlockEinstieg k;
    k.m_Ecke = 2;
    k.m_pVerbunden = v[0];
    x->AddEinstieg(k);
    k.m_pVerbunden = x;
    v[1]->AddEinstieg(k);
    CCxOutlineParameter::TrenneFremdeGebiete(s.p.m_SubBlocks, 0);
    EXPECT_EQ(x->m_Ausgang.m_pVerbunden, nullptr);
    EXPECT_EQ(x->m_Ausgang.m_Ecke, 1);
    EXPECT_EQ(x->m_Einstiege.GetSize(), 0);
    EXPECT_EQ(v[1]->m_Einstiege.GetSize(), 1) << "the area's own candidates stay";
}

// ---- Entering and leaving a sub-block on its curve ----

TEST(FahreZurEcke, APositionWithinTwoOfTheCornerPlacesNothing) {
    Streifen s;
    CSubBlockOutl* B = s.p.m_SubBlocks.GetHead();
    const double l = B->GetPosZwischenEcken(1, 0.0);
    s.p.FahreZurEcke(B, 1, s.D->m_pFirstRail->AddLength(l, 1.5), 1, 0);
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
    // Farther away the needle is led to the corner, ending on it.
    s.p.FahreZurEcke(B, 1, s.D->m_pFirstRail->AddLength(l, 30.0), 1, 0);
    ASSERT_GT(s.p.m_Stiche.GetSize(), 1);
    EXPECT_LT((CFloatVect(s.p.GetLastStich()) - B->GetEckPunkt(1)).GetLength(), 1e-3);
}

TEST(AdjustStartAcrossSubBlock, WithinTwoOfTheCornerOrUnderTheContourRuleTheStartStays) {
    Streifen s;
    CSubBlockOutl* G = Bloecke(s.p.m_SubBlocks)[1];
    CAnfahrPunktArray A;
    A.Add(CAnfahrPunkt(G, 1, 1, 3, 0));
    const double t = G->GetPosZwischenEcken(1, 0.0);
    const double mitte = G->GetPosZwischenEcken(1, 0.5);
    CSubBlockOutl* S = G;
    int16_t j = 1;
    s.p.AdjustStartAcrossSubBlock(S, j, s.D->m_pFirstRail->AddLength(t, 1.5), A);
    EXPECT_EQ(S, G);
    EXPECT_EQ(j, 1);
    s.p.m_UnterlegerArt = 0x21;
    s.p.m_ULKonturAnzahl = 3;
    s.p.AdjustStartAcrossSubBlock(S, j, mitte, A);
    EXPECT_EQ(j, 1);
    // On the far part of the cross edge the start moves across.
    s.p.m_UnterlegerArt = 0;
    s.p.AdjustStartAcrossSubBlock(S, j, mitte, A);
    EXPECT_EQ(S, G);
    EXPECT_EQ(j, 3);
    EXPECT_EQ(A.GetSize(), 0) << "a step along the same cross edge is used up";
}

TEST(FahreZumKettenEnde, TheFinalStitchStaysOnTheLastRow) {
    Streifen s;
    CSubBlockOutl* B = s.p.m_SubBlocks.GetHead();
    B->m_Flags |= CSubBlockOutl::EndStelle;
    s.p.m_SubBlocks.m_pDurchgangZiel = B;
    // The end position on the right side at (200, 40).
    s.p.m_SubBlocks.m_DurchgangZielPos = 360.0;
    // The last row rises to the right and ends short of the contour: the
    // foot on its line would lie beyond the area.
    s.p.m_LetzteZeile.RemoveAll();
    for (const CFloatVect& q : {CFloatVect(20, 10), CFloatVect(100, 70), CFloatVect(150, 95)}) {
        s.p.m_LetzteZeile.Add(CSFloatVect(q.x, q.y, 0));
        s.p.AddStich(q, 0, false);
    }
    s.p.FahreZumKettenEnde();
    const CFloatVect q = s.p.GetLastStich();
    EXPECT_LE(q.x, 150.0 + 1e-3);
    EXPECT_LE(q.y, 95.0 + 1e-3) << "beyond the row's end, outside the area";
}

// Between the end chords the curve is followed the shorter way, not round
// the whole contour.
TEST(FahreVonEcke, FromTheCornerTheShorterWayAlongTheRunCurve) {
    Streifen s;
    s.p.BerechneRunKurven();
    CSubBlockOutl* B = nullptr;
    for (CSubBlockOutl* b : Bloecke(s.p.m_SubBlocks)) {
        if (b->GetEckPunkt(1).x > 60.0 && b->GetEckPunkt(1).x < 140.0) {
            B = b;
        }
    }
    ASSERT_NE(B, nullptr);
    for (double d : {20.0, -20.0}) {
        s.p.StartFill(0.0f, 0.0f);
        const double l = B->GetPosZwischenEcken(1, 0.0);
        const CFloatVect ecke = B->GetEckPunkt(1);
        EXPECT_EQ(s.p.FahreVonEcke(B, 1, s.D->m_pFirstRail->AddLength(l, d)), 0);
        ASSERT_GT(s.p.m_Stiche.GetSize(), 1) << d;
        for (int i = 1; i < s.p.m_Stiche.GetSize(); ++i) {
            EXPECT_LT((CFloatVect(s.p.m_Stiche.GetAt(i)) - ecke).GetLength(), 30.0) << d << " " << i;
        }
    }
}

// No start stitch when the current point is within the minimal stitch
// length of the start; from farther away it is set from one side of the
// contour only.
TEST(SetzeStartstich, NoneWithinTheMinimalStitchLengthAndOnlyFromOneSide) {
    Streifen s;
    CSubBlockOutl* B = s.p.m_SubBlocks.GetHead();
    s.p.m_SubBlocks.m_pStartBlock = B;
    // The bottom at x = 100.
    s.p.m_SubBlocks.m_StartPos = 500.0;
    s.p.StartFill(100.0f, 3.0f);
    s.p.SetzeStartstich();
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
    int gesetzt = 0;
    for (float y : {50.0f, -50.0f}) {
        s.p.StartFill(100.0f, y);
        s.p.SetzeStartstich();
        if (s.p.m_Stiche.GetSize() == 2) {
            ++gesetzt;
            EXPECT_LT((CFloatVect(s.p.GetLastStich()) - CFloatVect(100, 0)).GetLength(), 1e-3);
        }
    }
    EXPECT_EQ(gesetzt, 1);
}

// ---- The underlay step ----

TEST(BerechneUnterleger, WithoutUnderlayBitsNothingHappens) {
    Streifen s;
    const std::vector<CSubBlockOutl*> v = Bloecke(s.p.m_SubBlocks);
    s.p.m_UnterlegerArt = 0x70;
    uint8_t fertig = 7;
    s.p.BerechneUnterleger(v[0], 1, v[1], 1, fertig);
    EXPECT_EQ(fertig, 0);
    EXPECT_EQ(s.p.m_Stiche.GetSize(), 1);
    EXPECT_EQ(s.p.m_AbschnittRecord, 0);
}

// When the area underlay cannot reach the next sub-block (it has no copy in
// the work list), the step travels there before it reports done, instead of
// a single stitch straight to the corner.
TEST(BerechneUnterleger, DoneOnlyOnceTheNeedleHasArrivedAtTheNextStartCorner) {
    Streifen s;
    ultest::SetzeULWerte(s.p);
    s.p.m_UnterlegerArt = 0x02;
    s.p.BerechneRunKurven();
    const std::vector<CSubBlockOutl*> v = Bloecke(s.p.m_SubBlocks);
    CSubBlockOutl* weg = v.back();
    const int32_t nummer = weg->m_Nummer;
    weg->m_Nummer = 999;  // no copy of it in the work list
    uint8_t fertig = 0;
    s.p.BerechneUnterleger(v.front(), 1, weg, 2, fertig);
    weg->m_Nummer = nummer;
    EXPECT_EQ(fertig, 1);
    const int n = s.p.m_Stiche.GetSize();
    ASSERT_GE(n, 2);
    const CFloatVect ziel = weg->GetEckPunkt(2);
    EXPECT_LT((CFloatVect(s.p.GetLastStich()) - ziel).GetLength(), 1e-3);
    EXPECT_LE((CFloatVect(s.p.GetStich(n - 2)) - ziel).GetLength(), 1.5 * s.p.m_RunMax);
    EXPECT_EQ(s.p.m_AbschnittRecord, 0);
}

// The line underlay at the contour before (0x08), after (0x01) or both:
// its run is laid, the needle ends at the next start corner and the step
// reports done.
TEST(BerechneUnterleger, ContourLineUnderlayRunsAndArrivesAtTheNextStartCorner) {
    for (uint16_t art : {uint16_t(0x08), uint16_t(0x01), uint16_t(0x09)}) {
        Streifen s;
        s.p.m_UnterlegerArt = art;
        const std::vector<CSubBlockOutl*> v = Bloecke(s.p.m_SubBlocks);
        uint8_t fertig = 0;
        s.p.BerechneUnterleger(v.front(), 1, v.back(), 2, fertig);
        EXPECT_EQ(fertig, 1) << art;
        EXPECT_GT(s.p.m_Stiche.GetSize(), 5) << art;
        EXPECT_LT((CFloatVect(s.p.GetLastStich()) - v.back()->GetEckPunkt(2)).GetLength(), 1e-3)
            << art;
        EXPECT_EQ(s.p.m_AbschnittRecord, 0) << art;
    }
}

}  // namespace

namespace {

// ---- One pass ----

// Two areas: the band (area 0) and a second rectangle (area 1) with one
// sub-block.
struct ZweiGebiete : Streifen {
    ZweiGebiete() {
        v = Bloecke(p.m_SubBlocks);
        int32_t counter = 1;
        cxtest::AddRechteck(p, 300, 0, 200, 100, {350, 450}, counter);
        E = p.m_LagenKurven.GetTail();
        E->SetGebiet(1);
        x = cxtest::ErzeugeEinfach(p, E);
        x->m_Nummer = 99;
        p.BerechneRunKurven();
    }
    std::vector<CSubBlockOutl*> v;
    CCurveElement* E = nullptr;
    CSubBlockOutl* x = nullptr;
};

struct ZielFall {
    const char* name;
    int wahl;  // 0 exit link, 1 end entry, 2 bit 6, 3 the pass end itself
};

// Without an entry candidate the pass ends where it started; its target is
// a sub-block of the area with an exit link, else the end entry of the
// area, else a sub-block with bit 6, else the pass end itself.
TEST(FuelleDurchgang, WithoutCandidatesTheTargetFallsBackInOrder) {
    const ZielFall faelle[] = {{"exit link", 0}, {"end entry", 1}, {"bit 6", 2}, {"pass end", 3}};
    for (const ZielFall& f : faelle) {
        ZweiGebiete z;
        CSubBlockListOutl& L = z.p.m_SubBlocks;
        CSubBlockOutl* start = z.v[0];
        CSubBlockOutl* erwartet = start;
        if (f.wahl == 0) {
            z.v[2]->SetAusgang(3, 250.0, z.x, 0, 10.0);
            erwartet = z.v[2];
        }
        if (f.wahl <= 1) {
            L.m_pEndBlock = z.v[1];
            L.m_EndPos = 120.0;
            erwartet = f.wahl == 1 ? z.v[1] : erwartet;
        }
        if (f.wahl == 2) {
            z.v[1]->m_Flags |= CSubBlockOutl::EndBlock;
            z.v[1]->SetStartEckeBits(2);
            erwartet = z.v[1];
        }
        uint8_t erster = 1;
        z.p.FuelleDurchgang(start, 1, start->GetPosZwischenEcken(1, 0.0), erster);
        EXPECT_EQ(L.m_pDurchgangEnde, start) << f.name;
        EXPECT_EQ(L.m_DurchgangEndeEcke, 1) << f.name;
        EXPECT_EQ(L.m_pDurchgangZiel, erwartet) << f.name;
        if (f.wahl != 1) {
            // The end sub-block's own bit 6 comes with the decomposition.
            EXPECT_NE(erwartet->m_Flags & CSubBlockOutl::EndBlock, 0u) << f.name;
        }
        EXPECT_EQ(z.p.m_Stiche.GetSize(), 1) << f.name << ": no travel without a candidate";
        EXPECT_EQ(erster, 1) << f.name;
    }
}

// The first step of the first pass starts without a jump stitch; a step
// after it starts with a jump stitch (0x800) at its start position.
TEST(FuelleDurchgang, OnlyLaterStepsStartWithAJumpStitch) {
    ZweiGebiete z;
    // From the band's first sub-block into the second area, and from there
    // on through a candidate back into the band.
    CSubBlockEinstieg k;
    k.m_Ecke = 3;
    k.m_Laenge = z.v[2]->GetPosZwischenEcken(3, 0.0);
    k.m_pVerbunden = z.x;
    k.m_VerbundenEcke = 1;
    k.m_VerbundenLaenge = z.x->GetPosZwischenEcken(1, 0.0);
    z.v[2]->AddEinstieg(k);
    CSubBlockEinstieg r;
    r.m_Ecke = 3;
    r.m_Laenge = z.x->GetPosZwischenEcken(3, 0.0);
    r.m_pVerbunden = z.v[1];
    r.m_VerbundenEcke = 0;
    r.m_VerbundenLaenge = z.v[1]->GetPosZwischenEcken(0, 0.0);
    z.x->AddEinstieg(r);
    uint8_t erster = 1;
    z.p.FuelleDurchgang(z.v[0], 1, z.v[0]->GetPosZwischenEcken(1, 0.0), erster);
    EXPECT_EQ(erster, 0);
    EXPECT_EQ(z.p.m_SubBlocks.m_pDurchgangEnde, z.v[1]);
    EXPECT_EQ(z.v[2]->m_Einstiege.GetSize(), 0) << "a candidate is used once";
    int spruenge = 0;
    int ersterSprung = -1;
    for (int i = 0; i < z.p.m_Stiche.GetSize(); ++i) {
        if ((z.p.m_Stiche.GetAt(i).kind & 0x0800) != 0) {
            ++spruenge;
            ersterSprung = ersterSprung < 0 ? i : ersterSprung;
        }
    }
    EXPECT_EQ(spruenge, 1);
    // The jump stitch lies on the second area's run curve at its start.
    ASSERT_GE(ersterSprung, 0);
    const CFloatVect s = z.p.m_Stiche.GetAt(ersterSprung);
    EXPECT_GT(s.x, 295.0);
}

}  // namespace

// The line underlays lay their own stitches, at the contour (0x08) along
// the edge courses, on the centre line (0x28) along the centre courses: the
// fill has more stitches than without underlay.
TEST(CxOutlineBerechnen, LineUnderlayAddsItsRunToTheFill) {
    for (const ultest::Form& f : ultest::kFormen) {
        for (uint8_t holRun : {uint8_t(0), uint8_t(1)}) {
            const Ergebnis ohne = Rechne(f, Fall{"none", 0x00, 45, holRun, true});
            for (uint16_t art : {uint16_t(0x08), uint16_t(0x28)}) {
                const Ergebnis mit = Rechne(f, Fall{"line", art, 45, holRun, true});
                EXPECT_EQ(mit.result, 1) << f.name << " " << int(holRun) << " " << art;
                EXPECT_GT(mit.stiche.size(), ohne.stiche.size() + 10)
                    << f.name << " " << int(holRun) << " " << art;
            }
        }
    }
}

// The turning area underlay slants each row by moving both its ends along
// the course contour; at 45 degrees an end beside a hole moved past the
// hole's bulge and the straight row ran across the hole (3 lines on the
// small shape, 13 on the large, up to 5.7 deep, with 0x02, 0x0A, 0x22 and
// 0x2A alike). Such a row is slanted less.
TEST(CxOutlineBerechnen, TheTurningAreaUnderlayAt45SlantsNoRowAcrossAHole) {
    const Fall fall = {"turning 0x02 at 45", 0x02, 45, 0};
    for (const ultest::Form& f : ultest::kFormen) {
        const Ergebnis e = Rechne(f, fall);
        ASSERT_EQ(e.result, 1) << f.name;
        const std::vector<cxshapes::Loch> loecher = f.loecher();
        int quer = 0;
        for (size_t i = 2; i < e.stiche.size(); ++i) {
            if (!cxshapes::StreckeImGebiet(e.stiche[i - 1], e.stiche[i], f.w, f.h, loecher, 1.0)) {
                ++quer;
            }
        }
        EXPECT_EQ(quer, 0) << f.name;
    }
}

namespace {

// The points of a grid over the small shape, at least two row steps inside
// the area: how many there are, how many no sewn line (a line onto a jump
// stitch is not sewn) passes within 0.6 row steps, and the worst distance in
// row steps.
struct CxAbdeckung {
    int frei = 0;
    int punkte = 0;
    double schlechteste = 0.0;
    CFloatVect bei;
};

CxAbdeckung CxAbdeckungDerForm(const ultest::Form& f, const Ergebnis& e, double schritt) {
    // The sewn lines bucketed by cell of a grid (a line in every cell its
    // box touches, widened by a cell).
    const double zelle = 4.0 * schritt;
    const int spalten = int(f.w / zelle) + 1;
    const int zeilen = int(f.h / zelle) + 1;
    std::vector<std::vector<CFloatLine>> zellen(size_t(spalten * zeilen));
    auto zellIndex = [&](double v, int anzahl) {
        return std::clamp(int(std::floor(v / zelle)), 0, anzahl - 1);
    };
    for (size_t i = 1; i < e.stiche.size(); ++i) {
        if ((e.arten[i] & 0x0800) != 0) {
            continue;
        }
        const CFloatVect p = e.stiche[i - 1];
        const CFloatVect q = e.stiche[i];
        for (int cy = zellIndex(std::min(p.y, q.y) - zelle, zeilen);
             cy <= zellIndex(std::max(p.y, q.y) + zelle, zeilen); ++cy) {
            for (int cx = zellIndex(std::min(p.x, q.x) - zelle, spalten);
                 cx <= zellIndex(std::max(p.x, q.x) + zelle, spalten); ++cx) {
                zellen[size_t(cy * spalten + cx)].emplace_back(p, q);
            }
        }
    }
    auto abstand = [&](const CFloatVect& p) {
        double best = zelle;
        for (const CFloatLine& l :
             zellen[size_t(zellIndex(p.y, zeilen) * spalten + zellIndex(p.x, spalten))]) {
            best = std::min(best, double(l.GetDistanceToSegment(p)));
        }
        return best;
    };
    const std::vector<cxshapes::Loch> loecher = f.loecher();
    CxAbdeckung a;
    for (double y = 2.0 * schritt; y <= f.h - 2.0 * schritt; y += 3.0) {
        for (double x = 2.0 * schritt; x <= f.w - 2.0 * schritt; x += 3.0) {
            const CFloatVect p(x, y);
            if (!cxshapes::ImGebiet(p, f.w, f.h, loecher, -2.0 * schritt)) {
                continue;
            }
            ++a.punkte;
            const double d = abstand(p) / schritt;
            if (d > 0.6) {
                ++a.frei;
            }
            if (d > a.schlechteste) {
                a.schlechteste = d;
                a.bei = p;
            }
        }
    }
    return a;
}

}  // namespace

// The rows fill the area up to its contour beyond the outermost
// stitch-direction chords too. The extra chord at each cap lay at half the
// cap's depth and the rows stopped on it, leaving strips of half the depth
// unstitched along the top and the bottom (5 mm, 20 row steps, on the small
// shape, whose outermost chords lie 10 mm inside; 22 % of the grid farther
// than 0.6 row steps from a sewn line). Every row of the complex fill starts
// where the one before it ended and so runs aslant, up to a whole row step
// from its neighbour at one end: the grid keeps points up to a row step from
// a sewn line (13 % farther than 0.6), but none farther.
TEST(CxOutlineBerechnen, TheRowsReachTheContourBeyondTheOutermostChords) {
    const ultest::Form& f = ultest::kFormen[0];
    const Ergebnis e = Rechne(f, kFaelle[0]);
    ASSERT_EQ(e.result, 1);
    const double schritt = 500 * 0.005;
    const CxAbdeckung a = CxAbdeckungDerForm(f, e, schritt);
    ASSERT_GT(a.punkte, 100000);
    EXPECT_LT(a.schlechteste, 1.25) << "at (" << a.bei.x << ", " << a.bei.y << ")";
    EXPECT_LT(a.frei, a.punkte / 6) << "of " << a.punkte;
}
