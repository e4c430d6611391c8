// Centre courses of the sub-blocks: the points and their order, the
// clearance, the rows dropped on a start stretch, the fan trimming, the
// junction marks, the joined fan ends and invariants on the benchmark shapes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/MittelVerlauf.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"

namespace {

// A w x h rectangle (bottom: row starts, top: row ends) with upright chords
// at xs and one sub-block over all of them.
struct Feld {
    Feld(double w, double h, const std::vector<double>& xs) : w(w), h(h) {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, w, h, xs, counter);
        e = p.m_LagenKurven.GetHead();
        b = cxtest::ErzeugeEinfach(p, e);
    }
    const CSpline& K() const { return *e->m_pFirstRail; }
    // A row from (x, y1) to (x, y2); an end on the bottom or the top gets
    // its contour position, any other end none.
    void Zeile(double x, double y1 = -1.0, double y2 = -1.0) {
        y1 = y1 < 0.0 ? 0.0 : y1;
        y2 = y2 < 0.0 ? h : y2;
        auto* z = new CSubBlockZeile;
        z->m_Punkt1 = CFloatVect(x, y1);
        z->m_Punkt2 = CFloatVect(x, y2);
        z->m_Pos1 = y1 == 0.0 ? K().GetPos(2 * w + 2 * h - x) : CSplinePos(0.0, -1, -1);
        z->m_Pos2 = y2 == h ? K().GetPos(h + x) : CSplinePos(0.0, -1, -1);
        z->m_LinienIndex = 0;
        z->m_ZeilenNr = int32_t(b->m_Zeilen.GetCount());
        b->m_Zeilen.AddTail(z);
    }
    std::vector<float> Xs() const {
        std::vector<float> v;
        const CULVerlaufPunktArray& a = b->m_MittelVerlauf.m_Punkte;
        for (INT_PTR i = 0; i < a.GetSize(); ++i) {
            v.push_back(a.GetAt(i).m_Punkt.x);
        }
        return v;
    }
    CCxOutlineParameter p;
    double w, h;
    CCurveElement* e = nullptr;
    CSubBlockOutl* b = nullptr;
};

TEST(MittelVerlauf, PointsAreRowMiddlesInRowDirectionWithLengthAndClearance) {
    for (int16_t richtung : {int16_t(1), int16_t(-1)}) {
        Feld f(200, 100, {170, 30});
        for (double x : {150.0, 120.0, 100.0}) {
            f.Zeile(x, 0.0, 60.0);
        }
        f.b->m_ZeilenRichtung = richtung;
        f.b->ErzeugeULMittelVerlauf();
        const CULMittelVerlauf& mv = f.b->m_MittelVerlauf;
        EXPECT_EQ(mv.m_bGueltig, 1);
        EXPECT_EQ(f.Xs(), richtung > 0 ? (std::vector<float>{150, 120, 100})
                                       : (std::vector<float>{100, 120, 150}));
        EXPECT_DOUBLE_EQ(mv.m_Laenge, 50.0);
        const CULVerlaufPunkt& p = mv.m_Punkte.GetAt(0);
        EXPECT_EQ(p.m_Punkt.y, 30.0f);
        // 30 from the bottom, 70 from the top.
        EXPECT_NEAR(p.m_Abstand, 30.0, 1e-3);
        EXPECT_EQ(p.m_Marke, 0);
    }
}

TEST(MittelVerlauf, EmptyRowsGiveAValidEmptyCourseAndAResetClearsAll) {
    Feld f(200, 100, {170, 30});
    f.b->m_Flags |= CSubBlockOutl::Verkettet;  // no rows are laid for it
    f.b->m_MittelVerlauf.m_bVerbunden = 1;
    f.b->m_MittelVerlauf.m_EckDurchgaenge[2] = 3;
    f.p.BerechneULMittelVerlauf(f.b);
    const CULMittelVerlauf& mv = f.b->m_MittelVerlauf;
    EXPECT_EQ(mv.m_bGueltig, 1);
    EXPECT_EQ(mv.m_Punkte.GetSize(), 0);
    EXPECT_EQ(mv.m_bVerbunden, 0);
    EXPECT_EQ(mv.m_VerbundKante, -1);
    EXPECT_EQ(mv.m_EckDurchgaenge[2], 0);
    f.p.BerechneULMittelVerlauf(nullptr);
}

TEST(GetMittelRandAbstand, NearestContourOnEachSide) {
    struct Fall {
        const char* name;
        CFloatVect punkt;
        bool mitZeile;  // the row's contour positions given
        double seite1, seite2;
    };
    Feld f(200, 100, {170, 30});
    for (const Fall& c : {Fall{"whole sides", {100, 30}, false, 30, 70},
                          Fall{"near the row", {100, 80}, true, 80, 20},
                          Fall{"beside a chord", {160, 10}, true, 10, 90}}) {
        const double x = c.punkt.x;
        const CSplinePos p1 = c.mitZeile ? f.K().GetPos(400 + 200 - x) : CSplinePos(0.0, -1, 0);
        const CSplinePos p2 = c.mitZeile ? f.K().GetPos(100 + x) : CSplinePos(0.0, -1, 0);
        double d1 = 0.0, d2 = 0.0;
        const double d = GetMittelRandAbstand(c.punkt, p1, p2, f.e, f.b, &d1, &d2);
        EXPECT_NEAR(d1, c.seite1, 1e-3) << c.name;
        EXPECT_NEAR(d2, c.seite2, 1e-3) << c.name;
        EXPECT_NEAR(d, std::min(c.seite1, c.seite2), 1e-3) << c.name;
    }
    // A curve with fewer than two nodes has no sides.
    CCurveElement leer;
    EXPECT_EQ(GetMittelRandAbstand({100, 30}, {}, {}, &leer, nullptr), 0.0);
    EXPECT_EQ(GetMittelRandAbstand({100, 30}, {}, {}, nullptr, nullptr), 0.0);
}

// A 200 x 2 field whose first chord lies at sehne: corner 0 at 2 + sehne on
// the top, corner 1 at 404 - sehne on the bottom; the stretch from corner 0
// to corner 1 runs over the right side.
TEST(MittelVerlauf, RowsOnTheStartStretchAreDroppedBeyondThreeAndTheMarginIsInclusive) {
    struct Fall {
        const char* name;
        double sehne;
        double ende1, ende2;  // contour lengths of the first row's ends
        float erstesX;        // the row of the first course point
    };
    for (const Fall& c : {
             Fall{"stretch of 4: dropped", 199.0, 203.2, 202.8, 150.0f},
             Fall{"stretch of exactly 3: kept", 199.5, 203.2, 203.0, 200.0f},
             Fall{"end exactly at c0 + 1: dropped", 199.0, 203.2, 202.0, 150.0f},
             Fall{"end just before c0 + 1: kept", 199.0, 203.2, 201.99, 200.0f},
             Fall{"end exactly at c1 - 1: dropped", 199.0, 204.0, 203.0, 150.0f},
         }) {
        Feld f(200, 2, {c.sehne, 30});
        auto* z = new CSubBlockZeile;
        z->m_Pos1 = f.K().GetPos(c.ende1);
        z->m_Pos2 = f.K().GetPos(c.ende2);
        z->m_Punkt1 = f.K().GetPointAtPos(z->m_Pos1);
        z->m_Punkt2 = f.K().GetPointAtPos(z->m_Pos2);
        f.b->m_Zeilen.AddTail(z);
        f.Zeile(150);
        f.Zeile(100);
        f.b->m_ZeilenRichtung = 1;
        f.b->ErzeugeULMittelVerlauf();
        ASSERT_FALSE(f.Xs().empty()) << c.name;
        EXPECT_NEAR(f.b->m_MittelVerlauf.m_Punkte.GetAt(0).m_Ende1.x, c.erstesX, 0.02) << c.name;
    }
}

TEST(MittelVerlauf, FanTrimmingStopsAtTheFirstRowEndOnTheContour) {
    // Node 0 at x = 190 is a fan node; its line runs from the bottom to the
    // top, the apex end is the top (parallel chords), limit 0.67 * 100.
    struct Zeile {
        double mitteY;
        bool aufKontur;  // the row end (top) lies on the contour
    };
    struct Fall {
        const char* name;
        std::vector<Zeile> zeilen;
        std::vector<float> bleiben;  // the y of the points kept
        int markiert;                // the index marked 2, -1 none
    };
    const std::vector<Fall> faelle = {
        {"far rows go, the first near one is marked",
         {{20, false}, {40, false}, {10, false}, {60, true}, {5, false}},
         {40, 60, 5}, 0},
        {"66.5 from the apex stays, 67.5 goes (limit 67)",
         {{32.5, false}, {33.5, false}, {60, true}},
         {33.5, 60},
         0},
        {"no row before the contour row", {{60, true}, {1, false}}, {60, 1}, -1},
    };
    for (const Fall& c : faelle) {
        Feld f(200, 100, {190, 150, 30});
        f.e->m_Nodes.ElementAt(0).m_nArt = 1;
        for (std::size_t i = 0; i < c.zeilen.size(); ++i) {
            const double x = 185.0 - double(i);
            const double y = c.zeilen[i].mitteY;
            if (c.zeilen[i].aufKontur) {
                f.Zeile(x, 2 * y - 100, 100);
            } else {
                f.Zeile(x, y - 1, y + 1);
            }
        }
        f.b->m_ZeilenRichtung = 1;
        f.b->ErzeugeULMittelVerlauf();
        const CULVerlaufPunktArray& v = f.b->m_MittelVerlauf.m_Punkte;
        std::vector<float> ys;
        int markiert = -1;
        for (INT_PTR i = 0; i < v.GetSize(); ++i) {
            ys.push_back(v.GetAt(i).m_Punkt.y);
            if (v.GetAt(i).m_Marke == CULMittelVerlauf::kMarkeAnfang) {
                markiert = int(i);
            }
        }
        EXPECT_EQ(ys, c.bleiben) << c.name;
        EXPECT_EQ(markiert, c.markiert) << c.name;
    }
}

// Two sub-blocks of one element meeting at fan node 1, their courses set
// directly: S ends at x = 30 (mark 1), T starts at x = 32 (mark 2).
struct Stoss {
    Stoss() {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, 200, 100, {190, 100, 10}, counter);
        e = p.m_LagenKurven.GetHead();
        e->m_Nodes.ElementAt(1).m_nArt = 1;
        S = Block(0, 0, {10, 28.5, 30}, 0, CULMittelVerlauf::kMarkeEnde);
        T = Block(1, 1, {32, 34, 40}, CULMittelVerlauf::kMarkeAnfang, 0);
    }
    CSubBlockOutl* Block(int32_t nr, int16_t knoten, const std::vector<double>& xs, int16_t m0,
                         int16_t m1) {
        auto* b = new CSubBlockOutl;
        b->m_Nummer = nr;
        b->m_pKurve = e;
        b->m_ErsteKurve = knoten;
        b->m_LetzteKurve = knoten;
        for (double x : xs) {
            CULVerlaufPunkt v;
            v.m_Punkt = CFloatVect(x, 0);
            b->m_MittelVerlauf.m_Punkte.Add(v);
        }
        b->m_MittelVerlauf.m_Punkte.ElementAt(0).m_Marke = m0;
        b->m_MittelVerlauf.m_Punkte.ElementAt(INT_PTR(xs.size()) - 1).m_Marke = m1;
        p.m_SubBlocks.AddTail(b);
        return b;
    }
    std::vector<float> Xs(const CSubBlockOutl* b) const {
        std::vector<float> v;
        for (INT_PTR i = 0; i < b->m_MittelVerlauf.m_Punkte.GetSize(); ++i) {
            v.push_back(b->m_MittelVerlauf.m_Punkte.GetAt(i).m_Punkt.x);
        }
        return v;
    }
    CCxOutlineParameter p;
    CCurveElement* e = nullptr;
    CSubBlockOutl* S = nullptr;
    CSubBlockOutl* T = nullptr;
};

TEST(VerbindeMittelVerlaeufe, EndsMeetInTheMiddleAndOnlyStrictlyCloserPointsGo) {
    struct Fall {
        double d;
        std::vector<float> s, t;
    };
    for (const Fall& c : {Fall{3.0, {10, 31}, {31, 34, 40}}, Fall{3.01, {10, 31}, {31, 40}},
                          Fall{2.5, {10, 28.5, 31}, {31, 34, 40}}}) {
        Stoss st;
        VerbindeMittelVerlaeufe(st.p.m_SubBlocks, c.d);
        EXPECT_EQ(st.Xs(st.S), c.s) << c.d;
        EXPECT_EQ(st.Xs(st.T), c.t) << c.d;
    }
    // Without the fan node, or without the end marks, nothing is joined.
    Stoss ohneKnoten;
    ohneKnoten.e->m_Nodes.ElementAt(1).m_nArt = 0;
    VerbindeMittelVerlaeufe(ohneKnoten.p.m_SubBlocks, 3.0);
    EXPECT_EQ(ohneKnoten.Xs(ohneKnoten.T), (std::vector<float>{32, 34, 40}));
    Stoss ohneMarke;
    ohneMarke.T->m_MittelVerlauf.m_Punkte.ElementAt(0).m_Marke = 0;
    VerbindeMittelVerlaeufe(ohneMarke.p.m_SubBlocks, 3.0);
    EXPECT_EQ(ohneMarke.Xs(ohneMarke.S), (std::vector<float>{10, 28.5, 30}));
}

TEST(MarkiereMittelVerlaufStoss, BothBranchesEndingAcrossOnePairEdgeMarkTheSubBlock) {
    // Branch tails T0 and T1 (corner words 3, so e = 0 and the pair edge 2)
    // lead to M; edge E of M and a neighbour at corner e ^ 1 vary.
    struct Fall {
        const char* name;
        int16_t E1;         // M's edge seen from T1
        bool andererM;      // T1 leads to another sub-block
        bool nachbarN;      // T0 has a neighbour at corner 1
        int gruppe;         // the group asked for
        bool markiert;
    };
    for (const Fall& c : {Fall{"marked", 0, false, false, -1, true},
                          Fall{"own group", 0, false, false, 0, true},
                          Fall{"other group", 0, false, false, 4, false},
                          Fall{"odd edge", 1, false, false, -1, false},
                          Fall{"different M", 0, true, false, -1, false},
                          Fall{"neighbour beside", 0, false, true, -1, false}}) {
        cxtest::Band band(100, {190, 150, 100, 50, 10}, {});
        CCurveElement* e = band.p.m_LagenKurven.GetHead();
        e->m_nLinkB = 0;
        std::vector<std::unique_ptr<CSubBlockOutl>> bl;
        for (int i = 0; i < 4; ++i) {
            bl.push_back(std::make_unique<CSubBlockOutl>());
            bl.back()->m_pKurve = e;
        }
        CSubBlockOutl *T0 = bl[0].get(), *T1 = bl[1].get(), *M = bl[2].get(), *X = bl[3].get();
        const int16_t E0 = c.E1 == 1 ? int16_t(1) : int16_t(0);
        T0->SetEckenData(0, 2, M, 3, E0);
        T1->SetEckenData(0, 2, c.andererM ? X : M, 3, c.E1);
        if (c.nachbarN) {
            T0->SetEckenData(1, 2, X, 2, 0);
        }
        auto* j = new CSubBlockVerzweigung;
        j->m_ZweigA.AddTail(T0);
        j->m_ZweigB.AddTail(T1);
        j->m_EckeA = 3;
        j->m_EckeB = 3;
        band.p.m_SubBlocks.m_Verzweigungen.AddTail(j);
        MarkiereMittelVerlaufStoss(band.p.m_SubBlocks, c.gruppe);
        EXPECT_EQ(M->m_MittelVerlauf.m_bVerbunden, c.markiert ? 1 : 0) << c.name;
        EXPECT_EQ(M->m_MittelVerlauf.m_VerbundKante, c.markiert ? 0 : -1) << c.name;
    }
}

// ---- Benchmark shapes ----

// A benchmark shape decomposed and numbered; the sub-blocks after the first
// `anzahl` are chained, so that their rows (the costly part) are not laid.
struct Form {
    Form(std::unique_ptr<CxOutlineStruct> r, std::size_t anzahl) : record(std::move(r)) {
        record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
        p.Load(*record, 0);
        cxtest::LadeForm(p, *record);
        EXPECT_TRUE(p.BereiteSubBlocksVor());
        p.m_SubBlocks.NummeriereGebiete();
        const std::vector<CSubBlockOutl*> b = cxtest::Bloecke(p.m_SubBlocks);
        for (std::size_t i = anzahl; i < b.size(); ++i) {
            b[i]->m_Flags |= CSubBlockOutl::Verkettet;
        }
    }
    std::unique_ptr<CxOutlineStruct> record;
    CCxOutlineParameter p;
};

// The centre courses of one group (all for a negative one), built anew;
// checked point by point.
std::vector<std::vector<CFloatVect>> Verlaeufe(Form& f, int gruppe) {
    for (CSubBlockOutl* b : cxtest::Bloecke(f.p.m_SubBlocks)) {
        b->m_MittelVerlauf.Reset();
    }
    f.p.BerechneULMittelVerlaeufe(f.p.m_SubBlocks, gruppe);
    std::vector<std::vector<CFloatVect>> alle;
    for (CSubBlockOutl* b : cxtest::Bloecke(f.p.m_SubBlocks)) {
        const CULMittelVerlauf& mv = b->m_MittelVerlauf;
        std::vector<CFloatVect> v;
        double laenge = 0.0;
        for (INT_PTR i = 0; i < mv.m_Punkte.GetSize(); ++i) {
            const CULVerlaufPunkt& p = mv.m_Punkte.GetAt(i);
            v.push_back(p.m_Punkt);
            if (i > 0) {
                laenge += (p.m_Punkt - mv.m_Punkte.GetAt(i - 1).m_Punkt).GetLength();
            }
            EXPECT_GE(p.m_Abstand, 0.0);
            // Each point is its row's middle, except a joined end.
            if (p.m_Marke == 0) {
                EXPECT_LT((p.m_Punkt - (p.m_Ende1 + p.m_Ende2) * 0.5).GetLength(), 1e-3);
            }
        }
        const bool inGruppe = gruppe < 0 || b->GetGebiet() == gruppe;
        EXPECT_EQ(mv.m_bGueltig, inGruppe ? 1 : 0) << b->m_Nummer;
        if (!inGruppe) {
            EXPECT_TRUE(v.empty()) << b->m_Nummer;
        }
        EXPECT_NEAR(mv.m_Laenge, laenge, 1e-3 * (1.0 + laenge)) << b->m_Nummer;
        alle.push_back(v);
    }
    return alle;
}

TEST(BerechneULMittelVerlaeufe, BenchmarkShapesAreDeterministicAndGroupBound) {
    struct Fall {
        std::unique_ptr<CxOutlineStruct> (*form)();
        std::size_t bloecke;
    };
    for (const Fall& c : {Fall{cxshapes::KleineForm, 1000}, Fall{cxshapes::GrosseForm, 12}}) {
        Form f(c.form(), c.bloecke);
        const auto a = Verlaeufe(f, -1);
        const auto b = Verlaeufe(f, -1);
        ASSERT_EQ(a.size(), b.size());
        INT_PTR punkte = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i], b[i]) << i;
            punkte += INT_PTR(a[i].size());
        }
        EXPECT_GT(punkte, 0);
        Verlaeufe(f, 0);
    }
}

}  // namespace
