// The courses of the area underlay: their order over the contour elements,
// their start and end corners, the chain ends, and the benchmark shapes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

using cxtest::Band;
using cxtest::Bloecke;

// A band of three sub-blocks on one element, copied into the work list.
struct EinBand : Band {
    EinBand() : Band(100, {150, 50}, {120, 90}) {
        p.m_LagenKurven.GetHead()->SetGebiet(0);
        p.KopiereGruppe(0, 0, 0, 0, p.m_SubBlocks3);
        kopien = Bloecke(p.m_SubBlocks3);
    }
    std::vector<CSubBlockOutl*> kopien;
};

TEST(BerechneULBahnen, OneElementGivesOneCourseToTheFartherChainEnd) {
    EinBand b;
    ASSERT_EQ(b.kopien.size(), 3u);
    CSubBlockOutl* start = b.kopien[1];
    CSubBlockOutl* ziel = b.kopien[2];
    CULBahnListe liste;
    b.p.BerechneULBahnen(liste, start, 0, ziel, 3);
    ASSERT_EQ(liste.GetCount(), 1);
    const CULBahn* c = liste.GetHead();
    EXPECT_EQ(c->m_KurvenNr, int32_t(b.p.m_LagenKurven.GetHead()->m_nNr));
    EXPECT_EQ(c->m_pStart, start);
    EXPECT_EQ(c->m_StartEcke, 0);
    EXPECT_EQ(c->m_StartKante, 2);
    // Both chain ends are recorded; the course ends at the one farther along.
    ASSERT_NE(c->m_Ende1.m_pKettenEnde, nullptr);
    ASSERT_NE(c->m_Ende2.m_pKettenEnde, nullptr);
    EXPECT_NE(c->m_Ende1.m_pKettenEnde, c->m_Ende2.m_pKettenEnde);
    ASSERT_NE(c->m_pEnde, nullptr);
    EXPECT_TRUE(c->m_pEnde == c->m_Ende1.m_pKettenEnde || c->m_pEnde == c->m_Ende2.m_pKettenEnde);
    // The end corner lies on the start corner's side (cross edge 3), at the
    // chain end farther from the start along that side.
    EXPECT_EQ(GetQuerKante(c->m_EndEcke), 3);
    const double s = start->GetPosZwischenEcken(0, 0.0);
    const CSpline* k = start->GetKurve();
    const CSubBlockOutl* anderes = c->m_pEnde == c->m_Ende1.m_pKettenEnde
                                       ? c->m_Ende2.m_pKettenEnde
                                       : c->m_Ende1.m_pKettenEnde;
    const double bisEnde = k->GetShortestDistance(s, c->GetEndLaenge());
    EXPECT_GE(bisEnde, k->GetShortestDistance(s, anderes->GetPosZwischenEcken(0, 0.0)));
    EXPECT_GE(bisEnde, k->GetShortestDistance(s, anderes->GetPosZwischenEcken(2, 0.0)));
    EXPECT_EQ(c->m_EndKante, GetGegenKantenPaar(c->m_EndEcke));
    EXPECT_EQ(c->m_Ende1.m_bKnoten, 0);
    EXPECT_EQ(c->m_Ende2.m_bKnoten, 0);
    liste.DeleteAll();
}

TEST(BerechneULBahnen, TheDoubleUnderlayEndsAtTheTargetOnTheSameElement) {
    EinBand b;
    b.p.m_UnterlegerArt = 0x04;
    CULBahnListe liste;
    b.p.BerechneULBahnen(liste, b.kopien[1], 0, b.kopien[2], 3);
    ASSERT_EQ(liste.GetCount(), 1);
    EXPECT_EQ(liste.GetHead()->m_pEnde, b.kopien[2]);
    EXPECT_EQ(liste.GetHead()->m_EndEcke, 3);
    liste.DeleteAll();
}

TEST(BerechneULBahnen, NoStartOrNoTargetGivesNoCourses) {
    EinBand b;
    CULBahnListe liste;
    liste.AddTail(new CULBahn);
    b.p.BerechneULBahnen(liste, nullptr, 0, b.kopien[2], 3);
    EXPECT_TRUE(liste.IsEmpty());
    b.p.BerechneULBahnen(liste, b.kopien[0], 0, nullptr, 3);
    EXPECT_TRUE(liste.IsEmpty());
}

TEST(CULBahn, LengthsAndLookup) {
    EinBand b;
    CULBahn c;
    EXPECT_EQ(c.GetStartLaenge(), -1.0);
    EXPECT_EQ(c.GetEndLaenge(), -1.0);
    c.m_pStart = b.kopien[0];
    c.m_StartEcke = 1;
    EXPECT_EQ(c.GetStartLaenge(), b.kopien[0]->GetPosZwischenEcken(1, 0.0));
    CULBahnListe liste;
    for (int32_t nr : {4, 7, 7}) {
        auto* x = new CULBahn;
        x->m_KurvenNr = nr;
        liste.AddTail(x);
    }
    EXPECT_EQ(liste.FindeNr(7), liste.GetAt(liste.FindIndex(1)));
    EXPECT_EQ(liste.FindeNr(5), nullptr);
    liste.DeleteAll();
    EXPECT_TRUE(liste.IsEmpty());
}

// ---- Benchmark shapes ----

struct Kurs {
    int32_t nr;
    int32_t start;
    int16_t startEcke;
    int32_t ende;
    int16_t endEcke;
    INT_PTR weg;
    bool operator==(const Kurs& o) const {
        return nr == o.nr && start == o.start && startEcke == o.startEcke && ende == o.ende &&
               endEcke == o.endEcke && weg == o.weg;
    }
};

std::vector<Kurs> Bahnen(std::unique_ptr<CxOutlineStruct> (*form)(), size_t& elemente) {
    auto record = form();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    CCxOutlineParameter p;
    cxtest::LadeRecord(p, *record);
    EXPECT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    const int32_t gruppe = p.m_SubBlocks.GetHead()->GetGebiet();
    p.KopiereGruppe(gruppe, 0, 1, 0, p.m_SubBlocks3);
    const std::vector<CSubBlockOutl*> k = Bloecke(p.m_SubBlocks3);
    std::set<int> kurven;
    for (const CSubBlockOutl* b : k) {
        kurven.insert(b->GetKurvenNr());
    }
    elemente = kurven.size();
    CULBahnListe liste;
    p.BerechneULBahnen(liste, k.front(), 0, k.back(), 2);
    std::vector<Kurs> v;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        const CULBahn* c = liste.GetNext(pos);
        EXPECT_NE(c->m_pStart, nullptr);
        EXPECT_NE(c->m_pEnde, nullptr);
        if (c->m_pStart == nullptr || c->m_pEnde == nullptr) {
            continue;
        }
        // A course starts and ends on its own element and covers it.
        EXPECT_EQ(c->m_pStart->GetKurvenNr(), c->m_KurvenNr);
        EXPECT_EQ(c->m_pEnde->GetKurvenNr(), c->m_KurvenNr);
        EXPECT_EQ(c->m_Ende1.m_pKettenEnde->GetKurvenNr(), c->m_KurvenNr);
        EXPECT_EQ(c->m_Ende2.m_pKettenEnde->GetKurvenNr(), c->m_KurvenNr);
        for (INT_PTR i = 0; i < c->m_Weg.GetSize(); ++i) {
            EXPECT_NE(c->m_Weg[i].m_pBlock, nullptr);
        }
        v.push_back({c->m_KurvenNr, c->m_pStart->m_Nummer, c->m_StartEcke, c->m_pEnde->m_Nummer,
                     c->m_EndEcke, c->m_Weg.GetSize()});
    }
    liste.DeleteAll();
    return v;
}

TEST(BerechneULBahnen, BenchmarkShapesOneCoursePerElementEveryTimeTheSame) {
    for (auto form : {&cxshapes::KleineForm, &cxshapes::GrosseForm}) {
        size_t elemente = 0;
        const std::vector<Kurs> a = Bahnen(form, elemente);
        ASSERT_FALSE(a.empty());
        std::set<int32_t> nr;
        for (const Kurs& k : a) {
            EXPECT_TRUE(nr.insert(k.nr).second) << "element " << k.nr << " twice";
        }
        EXPECT_EQ(nr.size(), elemente);
        size_t e2 = 0;
        EXPECT_EQ(Bahnen(form, e2), a);
    }
}

}  // namespace

namespace {

TEST(BerechneULBahnen, AJunctionWithAnEmptySideFillsNoEndRecord) {
    EinBand b;
    auto* j = new CSubBlockVerzweigung;
    j->m_GeradeB.AddTail(b.bloecke[0]);
    j->m_ZweigA.AddTail(b.bloecke[1]);
    j->m_ZweigB.AddTail(b.bloecke[2]);
    j->m_EckeA = 0;
    j->m_EckeB = 1;
    b.p.m_SubBlocks.m_Verzweigungen.AddTail(j);
    CULBahnListe liste;
    b.p.BerechneULBahnen(liste, b.kopien[1], 0, b.kopien[2], 3);
    ASSERT_EQ(liste.GetCount(), 1);
    EXPECT_EQ(liste.GetHead()->m_Ende1.m_bKnoten, 0);
    EXPECT_EQ(liste.GetHead()->m_Ende2.m_bKnoten, 0);
    EXPECT_EQ(liste.GetHead()->m_KnotenMarke, 0);
    liste.DeleteAll();
}

TEST(SucheNaechsteULKurve, TheNearestChainEndOfAnElementNotYetDone) {
    EinBand b;
    CCurveElement* e = b.p.m_LagenKurven.GetHead();
    CSubBlockOutl* ziel = nullptr;
    int16_t ecke = -1;
    CAnfahrPunktArray weg;
    e->m_nErledigt = 1;
    EXPECT_EQ(b.p.SucheNaechsteULKurve(b.kopien[1], 0, ziel, ecke, weg), 0);
    EXPECT_EQ(ziel, nullptr);
    EXPECT_EQ(ecke, -1);
    e->m_nErledigt = 0;
    ASSERT_EQ(b.p.SucheNaechsteULKurve(b.kopien[1], 0, ziel, ecke, weg), 1);
    ASSERT_NE(ziel, nullptr);
    // A chain end: nothing continues it over the pair edge of its corner.
    EXPECT_TRUE(ecke == 0 || ecke == 2);
    EXPECT_EQ(ziel->GetFortsetzung(ecke == 0 ? 2 : 0), nullptr);
}

}  // namespace

namespace {

// On the small shape's group: with every element done but the one whose
// sub-blocks lie farthest from the start, the search still finds that
// element's chain end, by a path through the sub-blocks of done elements.
TEST(SucheNaechsteULKurve, AnElementReachableOnlyThroughDoneOnesIsFound) {
    auto record = cxshapes::KleineForm();
    record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    CCxOutlineParameter p;
    cxtest::LadeRecord(p, *record);
    ASSERT_TRUE(p.BereiteSubBlocksVor());
    p.m_SubBlocks.NummeriereGebiete();
    p.KopiereGruppe(p.m_SubBlocks.GetHead()->GetGebiet(), 0, 1, 0, p.m_SubBlocks3);
    const std::vector<CSubBlockOutl*> k = Bloecke(p.m_SubBlocks3);
    CSubBlockOutl* start = k.front();
    const CFloatVect s = start->GetEckPunkt(0);
    const CSubBlockOutl* fern = start;
    for (const CSubBlockOutl* b : k) {
        if ((b->GetEckPunkt(0) - s).GetLength() > (fern->GetEckPunkt(0) - s).GetLength()) {
            fern = b;
        }
    }
    ASSERT_NE(fern->GetKurvenNr(), start->GetKurvenNr());
    for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CCurveElement* e = p.m_LagenKurven.GetNext(pos);
        e->m_nErledigt = e->m_nNr == fern->GetKurvenNr() ? 0 : 1;
    }
    // The element is no neighbour of the start's.
    for (int16_t kante = 0; kante < 4; ++kante) {
        const CSubBlockOutl* n = start->GetNachbarUeberKante(kante, nullptr);
        ASSERT_TRUE(n == nullptr || n->GetKurvenNr() != fern->GetKurvenNr());
    }
    CSubBlockOutl* ziel = nullptr;
    int16_t ecke = -1;
    CAnfahrPunktArray weg;
    ASSERT_EQ(p.SucheNaechsteULKurve(start, 0, ziel, ecke, weg), 1);
    ASSERT_NE(ziel, nullptr);
    EXPECT_EQ(ziel->GetKurvenNr(), fern->GetKurvenNr());
    ASSERT_GT(weg.GetSize(), 1);
    bool durchErledigte = false;
    for (INT_PTR i = 0; i < weg.GetSize(); ++i) {
        const CSubBlockOutl* b = weg[i].m_pBlock;
        durchErledigte = durchErledigte || (b != nullptr && b->GetKurvenNr() != fern->GetKurvenNr() &&
                                            b->GetKurvenNr() != start->GetKurvenNr());
    }
    EXPECT_TRUE(durchErledigte);
}

}  // namespace

namespace {

// Four elements of one sub-block each, made straight in the work list: A
// (0..200 x 0..100), B and C beside it, whose corner tables are set by hand
// so that A's corner 2 meets B across its pair edge and C across its cross
// edge, and an unconnected target sub-block Z.
struct VierElemente {
    VierElemente() {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, 200, 100, {150, 50}, counter);
        cxtest::AddRechteck(p, -200, 0, 200, 100, {-150, -50}, counter);
        cxtest::AddRechteck(p, 0, 100, 200, 100, {150, 50}, counter);
        cxtest::AddRechteck(p, 500, 0, 200, 100, {650, 550}, counter);
        std::vector<CSubBlockOutl*> v;
        for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            CCurveElement* e = p.m_LagenKurven.GetNext(pos);
            CSubBlockOutl* b = cxtest::NeuerBlock(e, 0, 1);
            b->m_Nummer = int32_t(p.m_SubBlocks3.GetCount());
            p.m_SubBlocks3.AddTail(b);
            v.push_back(b);
        }
        A = v[0];
        B = v[1];
        C = v[2];
        Z = v[3];
        A->SetEckenData(2, 0, B, 3, 2);
        A->SetEckenData(2, 3, C, 1, 1);
    }
    CCxOutlineParameter p;
    CSubBlockOutl* A = nullptr;
    CSubBlockOutl* B = nullptr;
    CSubBlockOutl* C = nullptr;
    CSubBlockOutl* Z = nullptr;
};

}  // namespace

// The course on A ends at A's corner 2, where two transitions of equal
// route length leave it: across the pair edge into B and across the cross
// edge into C. The first in side order (the pair edge) is taken, so the
// second course runs on B.
TEST(BerechneULBahnen, OfTwoTransitionsOfEqualLengthTheFirstInSideOrderIsTaken) {
    VierElemente d;
    double laenge[2] = {-1.0, -1.0};
    for (int s = 0; s < 2; ++s) {
        CAnfahrPunktArray weg;
        CSubBlockOutl::WegLaenge(d.A, 2, 0, d.A, 2, s == 0 ? 0 : 3, weg, laenge[s]);
    }
    ASSERT_EQ(laenge[0], laenge[1]);
    CULBahnListe liste;
    d.p.BerechneULBahnen(liste, d.A, 0, d.Z, 3);
    std::vector<int32_t> kurven;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        kurven.push_back(liste.GetNext(pos)->m_KurvenNr);
    }
    EXPECT_GE(kurven.size(), 2u);
    if (kurven.size() >= 2) {
        EXPECT_EQ(kurven[0], d.A->GetKurvenNr());
        EXPECT_EQ(kurven[1], d.B->GetKurvenNr());
        const CULBahn* a = liste.GetHead();
        EXPECT_EQ(a->m_pEnde, d.A);
        EXPECT_EQ(a->m_EndEcke, 2);
        EXPECT_EQ(a->m_EndKante, 0);
    }
    liste.DeleteAll();
}
