// Rows of the complex fill: the rows of one strip and of a chain, their
// stitches, the raster lines at the start and the end and the fan centres;
// stated cases on rectangles with upright chords and invariants on the
// benchmark shapes.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/ObjectLists.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ReihenHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/parameters/FillModes.h"
#include "plenmora/records/FillStructs.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/scanrows/HashZeile.h"
#include "plenmora/scanrows/RasterZeile.h"

namespace {

using cxtest::Bloecke;
using CLauf = CTypedObList<CSubBlockOutl>;

struct Form {
    // The parameter object keeps pointers into the record: it stays alive.
    explicit Form(std::unique_ptr<CxOutlineStruct> r, int16_t ueberlapp = 0)
        : record(std::move(r)) {
        record->m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
        record->m_OverlapAbs = ueberlapp;
        cxtest::LadeRecord(p, *record);
        EXPECT_TRUE(p.BereiteSubBlocksVor());
        p.m_SubBlocks.NummeriereGebiete();
    }
    std::unique_ptr<CxOutlineStruct> record;
    CCxOutlineParameter p;
};

CSubBlockOutl* ErsterFreier(const CSubBlockListOutl& liste) {
    for (CSubBlockOutl* b : Bloecke(liste)) {
        if (!b->IsVerkettet()) {
            return b;
        }
    }
    return nullptr;
}

// Chains every sub-block, chain by chain, laying the rows of each chain
// right after it is built, as the driver does; returns the chain heads.
std::vector<CSubBlockOutl*> FuelleAlle(CCxOutlineParameter& p) {
    CSubBlockListOutl& l = p.m_SubBlocks;
    std::vector<CSubBlockOutl*> koepfe;
    for (INT_PTR i = 0; i < l.GetCount(); ++i) {
        CSubBlockOutl* frei = ErsterFreier(l);
        if (frei == nullptr) {
            break;
        }
        l.m_pDurchgangEnde = frei;
        l.m_DurchgangEndeEcke = 0;
        l.BildeKette(0);
        koepfe.push_back(l.m_pNaechsterBlock);
        p.FuelleKette();
    }
    return koepfe;
}

// Every row ends on its element's contour, but for the lengthened end at
// a required exit, and has a direction flag of 0 or 1; the number of rows.
INT_PTR PruefeZeilenAufKontur(const CCxOutlineParameter& p) {
    INT_PTR zeilen = 0;
    for (CSubBlockOutl* b : Bloecke(p.m_SubBlocks)) {
        int16_t paar = -1;
        int16_t quer = -1;
        const bool pflicht = b->GetPflichtAusgang(paar, quer);
        const CSpline& bk = *b->GetKurve();
        for (POSITION pos = b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockZeile* z = b->m_Zeilen.GetNext(pos);
            ++zeilen;
            if (!(pflicht && quer == 1)) {
                EXPECT_LE((bk.GetPointAtPos(z->m_Pos1) - z->m_Punkt1).GetLength(), 0.1);
            }
            if (!(pflicht && quer == 3)) {
                EXPECT_LE((bk.GetPointAtPos(z->m_Pos2) - z->m_Punkt2).GetLength(), 0.1);
            }
            EXPECT_TRUE(z->m_Richtung == 0 || z->m_Richtung == 1);
        }
    }
    return zeilen;
}

// Whether the segments cross inside both (touching ends do not count).
bool Kreuzen(const CSubBlockZeile& a, const CSubBlockZeile& b) {
    const CFloatVect d = a.m_Punkt2 - a.m_Punkt1;
    const CFloatVect e = b.m_Punkt2 - b.m_Punkt1;
    const double s1 = d.Cross(b.m_Punkt1 - a.m_Punkt1);
    const double s2 = d.Cross(b.m_Punkt2 - a.m_Punkt1);
    const double t1 = e.Cross(a.m_Punkt1 - b.m_Punkt1);
    const double t2 = e.Cross(a.m_Punkt2 - b.m_Punkt1);
    constexpr double eps = 1e-3;
    return ((s1 > eps && s2 < -eps) || (s1 < -eps && s2 > eps)) &&
           ((t1 > eps && t2 < -eps) || (t1 < -eps && t2 > eps));
}

CFloatVect ZeilenStart(const CSubBlockOutl* b) {
    if (b->m_Zeilen.IsEmpty()) {
        return CFloatVect(0, 0);
    }
    const CSubBlockZeile* z = b->m_Zeilen.GetHead();
    return z->m_Richtung == 1 ? z->m_Punkt2 : z->m_Punkt1;
}

// Stitches of every run of every chain, run by run; per run the stitches
// it added.
std::vector<std::vector<CFloatVect>> StichleAlle(CCxOutlineParameter& p,
                                                 const std::vector<CSubBlockOutl*>& koepfe) {
    std::vector<std::vector<CFloatVect>> laeufe;
    for (CSubBlockOutl* k : koepfe) {
        int schritte = 0;
        for (CSubBlockOutl* b = k; b != nullptr && schritte < 10000; ++schritte) {
            const int vorher = p.m_Stiche.GetSize();
            // The travel between runs is the driver's: each run starts at
            // its first row.
            p.m_AktPunkt = ZeilenStart(b);
            CSubBlockOutl* letzter = p.StichleLauf(b);
            EXPECT_NE(letzter, nullptr);
            std::vector<CFloatVect> lauf;
            for (int i = vorher; i < p.m_Stiche.GetSize(); ++i) {
                lauf.emplace_back(p.m_Stiche.GetAt(i).x, p.m_Stiche.GetAt(i).y);
            }
            laeufe.push_back(lauf);
            b = letzter == nullptr ? nullptr : letzter->m_pNaechster;
        }
    }
    return laeufe;
}

// A rectangle with upright chords at xs of the given densities, one
// sub-block over it with row direction +1, chained alone.
struct Rechteck {
    Rechteck(double w, double h, const std::vector<double>& xs, const std::vector<int16_t>& dichten) {
        int32_t counter = 0;
        cxtest::AddRechteck(p, 0, 0, w, h, xs, counter);
        e = p.m_LagenKurven.GetHead();
        // The nodes run against x: the first node is the chord at the largest x.
        for (int i = 0; i < e->m_Nodes.GetSize(); ++i) {
            e->m_Nodes.ElementAt(i).m_nRowDistance = dichten[size_t(i)];
        }
        b = cxtest::ErzeugeEinfach(p, e);
        b->m_ZeilenRichtung = 1;
        b->m_Flags |= 3;
        p.m_Stichlaenge = 30;
        p.m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    }
    // The rows of strip d alone.
    double Streifen(int16_t d, CSubBlockZeilenListe& out) {
        double oB = 0.0;
        double oA = 0.0;
        return p.LegeStreifenReihen(b, d, -1.0, -1.0, -1.0, -1.0, 1.0, true, false, 1, 0.0, out,
                                    oB, oA);
    }
    CCxOutlineParameter p;
    CCurveElement* e = nullptr;
    CSubBlockOutl* b = nullptr;
};

std::vector<double> Abstaende(const CSubBlockZeilenListe& rows) {
    std::vector<double> g;
    const CSubBlockZeile* v = nullptr;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        if (v != nullptr) {
            g.push_back(AbstandVonZeile(*v, *z, 1));
        }
        v = z;
    }
    return g;
}

}  // namespace

// ---- Rows of one strip ----

TEST(StreifenReihen, ParallelChordsGiveEvenUprightRows) {
    Rechteck r(200, 100, {50, 150}, {400, 400});
    CSubBlockZeilenListe rows;
    const double messung = r.Streifen(0, rows);
    ASSERT_GE(rows.GetCount(), 50);
    EXPECT_NEAR(messung, 50.0, 0.05);
    EXPECT_NEAR(rows.GetHead()->m_Punkt1.x, 150.0, 1e-3);
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        EXPECT_NEAR(z->m_Punkt1.x, z->m_Punkt2.x, 1e-3);
        EXPECT_NEAR(z->m_Punkt1.y, 0.0, 1e-3);
        EXPECT_NEAR(z->m_Punkt2.y, 100.0, 1e-3);
        EXPECT_EQ(z->m_LinienIndex, 0);
    }
    for (double g : Abstaende(rows)) {
        EXPECT_NEAR(g, 2.0, 0.02);
    }
}

TEST(StreifenReihen, SpacingStepsEvenlyFromOneDensityToTheOther) {
    Rechteck r(200, 100, {50, 150}, {400, 200});
    CSubBlockZeilenListe rows;
    r.Streifen(0, rows);
    const std::vector<double> g = Abstaende(rows);
    ASSERT_GT(g.size(), 50u);
    EXPECT_NEAR(g.front(), 2.0, 0.05);
    EXPECT_NEAR(g.back(), 1.0, 0.05);
    const double schritt = g[1] - g[0];
    for (size_t i = 1; i < g.size(); ++i) {
        EXPECT_LE(g[i], g[i - 1] + 1e-3);
        EXPECT_NEAR(g[i] - g[i - 1], schritt, 0.01) << i;
    }
}

TEST(StreifenReihen, SpacingKeepsItsFloor) {
    struct Fall {
        const char* name;
        int16_t dichte;
        int32_t rampe[5];
    };
    // A density of 10 asks for 0.05; a ramp whose last value passes 100
    // gives a factor below 0 for rows wider than its third value.
    for (const Fall& c : {Fall{"density 10", 10, {0, 0, 0, 0, 0}},
                          Fall{"ramp to 150", 400, {0, 0, 10, 20, 150}}}) {
        Rechteck r(40, 100, {10, 30}, {c.dichte, c.dichte});
        for (int i = 0; i < 5; ++i) {
            r.p.m_Rampe[i] = c.rampe[i];
        }
        CSubBlockZeilenListe rows;
        r.Streifen(0, rows);
        ASSERT_GT(rows.GetCount(), 150) << c.name;
        EXPECT_LT(rows.GetCount(), 220) << c.name;
        for (double g : Abstaende(rows)) {
            EXPECT_NEAR(g, CCxOutlineParameter::kMinAbstand, 0.002) << c.name;
        }
    }
}

TEST(StreifenReihen, DistancePositionOnTheContour) {
    Rechteck r(200, 100, {50, 150}, {400, 400});
    const CSpline& k = *r.e->m_pFirstRail;
    // The bottom runs from x = 200 (length 400) back to x = 0 (600).
    const CFloatLine reihe(CFloatVect(150, 0), CFloatVect(150, 100));
    const double s = CCxOutlineParameter::SucheAbstandsPos(k, reihe, 450.0, 550.0, 7.5, 1);
    EXPECT_NEAR(s, 457.5, 0.08);
    // Beyond the end of the way: none.
    EXPECT_EQ(CCxOutlineParameter::SucheAbstandsPos(k, reihe, 450.0, 455.0, 7.5, 1), -1.0);
}

// ---- Rows of a chain ----

TEST(LaufReihen, ParityTarget) {
    struct Fall {
        double x;
        int z;
        double ziel;
    };
    for (const Fall& c : {Fall{7.95, 1, 8.0}, Fall{6.8, 1, 8.0}, Fall{6.05, 1, 6.0},
                          Fall{7.05, 0, 7.0}, Fall{6.5, 0, 7.0}, Fall{0.5, 0, 1.0}}) {
        EXPECT_EQ(CCxOutlineParameter::GetParitaetsZiel(c.x, c.z), c.ziel) << c.x << " " << c.z;
    }
}

TEST(LaufReihen, ChainOfOneBlockGetsRowsAndStitches) {
    Rechteck r(200, 100, {30, 100, 170}, {400, 500, 400});
    CSubBlockListOutl& l = r.p.m_SubBlocks;
    l.m_pDurchgangEnde = r.b;
    l.m_DurchgangEndeEcke = 0;
    l.BildeKette(0);
    ASSERT_EQ(l.m_pNaechsterBlock, r.b);
    r.p.FuelleKette();
    const CSubBlockZeilenListe& rows = r.b->m_Zeilen;
    ASSERT_GT(rows.GetCount(), 50);
    const CSubBlockZeile* v = nullptr;
    int32_t nr = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        EXPECT_GE(z->m_Punkt1.x, 30.0 - 1e-3);
        EXPECT_LE(z->m_Punkt1.x, 170.0 + 1e-3);
        EXPECT_NEAR(z->m_Punkt1.y, 0.0, 1e-3);
        EXPECT_NEAR(z->m_Punkt2.y, 100.0, 1e-3);
        EXPECT_EQ(z->m_ZeilenNr, nr++);
        if (v != nullptr) {
            EXPECT_NE(z->m_Richtung, v->m_Richtung);
            EXPECT_FALSE(Kreuzen(*v, *z));
            EXPECT_LE(AbstandVonZeile(*v, *z, 1), 2.5 * 1.3 + 1e-3);
        }
        v = z;
    }
    // The rows end on the exit chord.
    EXPECT_NEAR(rows.GetTail()->m_Punkt1.x, 30.0, 1e-3);

    r.p.m_AktPunkt = ZeilenStart(r.b);
    CSubBlockOutl* letzter = r.p.StichleLauf(r.b);
    EXPECT_EQ(letzter, r.b);
    EXPECT_TRUE(r.b->IsGefuellt());
    const CSFloatVectArray& st = r.p.m_Stiche;
    ASSERT_GT(st.GetSize(), 200);
    const double maxStich = r.p.m_Stichlaenge + r.p.GetMinStichlaenge();
    for (int i = 0; i < st.GetSize(); ++i) {
        EXPECT_GE(st.GetAt(i).x, 30.0 - 0.5);
        EXPECT_LE(st.GetAt(i).x, 170.0 + 0.5);
        EXPECT_GE(st.GetAt(i).y, -0.5);
        EXPECT_LE(st.GetAt(i).y, 100.5);
        if (i > 0) {
            const CFloatVect d(st.GetAt(i).x - st.GetAt(i - 1).x, st.GetAt(i).y - st.GetAt(i - 1).y);
            EXPECT_LE(d.GetLength(), maxStich) << i;
        }
    }
}

// ---- Invariants on the benchmark shapes ----

TEST(LaufReihen, BenchmarkShapesGetRowsAndStitchesChainByChain) {
    struct Fall {
        std::unique_ptr<CxOutlineStruct> (*form)();
        double w;
        double h;
        std::vector<cxshapes::Loch> loecher;
    };
    for (const Fall& c : {Fall{cxshapes::KleineForm, 1500, 1000, cxshapes::KleineLoecher()},
                          Fall{cxshapes::GrosseForm, 3000, 3000, cxshapes::GrosseLoecher()}}) {
        const auto form = c.form;
        Form f(form());
        const std::vector<CSubBlockOutl*> koepfe = FuelleAlle(f.p);
        ASSERT_FALSE(koepfe.empty());
        const INT_PTR zeilen = PruefeZeilenAufKontur(f.p);
        EXPECT_GT(zeilen, 1000);
        // No row crosses a hole or leaves the area.
        for (CSubBlockOutl* b : Bloecke(f.p.m_SubBlocks)) {
            for (POSITION pos = b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
                const CSubBlockZeile* z = b->m_Zeilen.GetNext(pos);
                EXPECT_TRUE(cxshapes::StreckeImGebiet(z->m_Punkt1, z->m_Punkt2, c.w, c.h, c.loecher, 0.5))
                    << "block " << b->m_Nummer << " row " << z->m_Punkt1.x << "," << z->m_Punkt1.y
                    << " - " << z->m_Punkt2.x << "," << z->m_Punkt2.y;
            }
        }

        if (form != cxshapes::KleineForm) {
            continue;  // the stitches of the small shape keep the test short
        }
        // Every run gets stitches inside the area, none longer than the row
        // placement lets through; a second fill gives the same stitches.
        const std::vector<std::vector<CFloatVect>> laeufe = StichleAlle(f.p, koepfe);
        size_t stiche = 0;
        const double maxStich = f.p.m_Stichlaenge + f.p.GetMinStichlaenge();
        for (const std::vector<CFloatVect>& lauf : laeufe) {
            stiche += lauf.size();
            for (size_t i = 1; i < lauf.size(); ++i) {
                EXPECT_TRUE(cxshapes::StreckeImGebiet(lauf[i - 1], lauf[i], c.w, c.h, c.loecher, 0.5))
                    << lauf[i].x << "," << lauf[i].y;
                EXPECT_LE((lauf[i] - lauf[i - 1]).GetLength(), maxStich) << i;
            }
        }
        EXPECT_GT(stiche, 1000u);
        for (CSubBlockOutl* b : Bloecke(f.p.m_SubBlocks)) {
            EXPECT_TRUE(b->IsGefuellt()) << b->m_Nummer;
        }

        Form g(form());
        StichleAlle(g.p, FuelleAlle(g.p));
        ASSERT_EQ(g.p.m_Stiche.GetSize(), f.p.m_Stiche.GetSize());
        for (int i = 0; i < f.p.m_Stiche.GetSize(); ++i) {
            ASSERT_EQ(g.p.m_Stiche.GetAt(i).x, f.p.m_Stiche.GetAt(i).x) << i;
            ASSERT_EQ(g.p.m_Stiche.GetAt(i).y, f.p.m_Stiche.GetAt(i).y) << i;
        }
    }
}

// ---- Finishing steps, smoothing and stitch output on hand-made rows ----

namespace {

// Upright rows at the given x across a 200 x 100 rectangle (bottom B side,
// top A side), with their contour positions.
void SetzeZeilen(CSubBlockOutl* b, const std::vector<double>& xs, int16_t linie) {
    const CSpline& k = *b->GetKurve();
    for (double x : xs) {
        auto* z = new CSubBlockZeile;
        z->m_Punkt1 = CFloatVect(x, 0);
        z->m_Punkt2 = CFloatVect(x, 100);
        z->m_Pos1 = k.GetPos(600.0 - x);
        z->m_Pos2 = k.GetPos(100.0 + x);
        z->m_LinienIndex = linie;
        z->m_Richtung = int16_t(b->m_Zeilen.GetCount() % 2);
        z->m_ErsterStich = z->m_Punkt1;
        b->m_Zeilen.AddTail(z);
    }
}

// A 200 x 100 band with chords at x = 150, 100, 50, cut at 100 into the
// blocks a (the larger x) and b, both with row direction +1.
struct ZweiBloecke {
    ZweiBloecke() : band(100, {150, 100, 50}, {100}) {
        EXPECT_EQ(band.bloecke.size(), 2u);
        a = band.bloecke[0];
        b = band.bloecke[1];
        for (CSubBlockOutl* x : {a, b}) {
            x->m_ZeilenRichtung = 1;
            x->m_Flags |= 3;
        }
    }
    cxtest::Band band;
    CSubBlockOutl* a = nullptr;
    CSubBlockOutl* b = nullptr;
};

std::vector<double> Reihe(double von, double schritt, int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) {
        v.push_back(von - schritt * i);
    }
    return v;
}

}  // namespace

TEST(LaufReihen, RunWithoutRowsGetsItsEndRows) {
    for (int16_t austritt : {0, 1}) {
        Rechteck r(200, 100, {50, 150}, {400, 400});
        r.b->m_EintrittEcke3 = 0;
        r.b->m_AustrittEcke3 = austritt;
        CTypedObList<CSubBlockOutl> lauf;
        lauf.AddTail(r.b);
        r.p.ErgaenzeLaufEnde(lauf);
        const CSubBlockZeilenListe& z = r.b->m_Zeilen;
        ASSERT_EQ(z.GetCount(), austritt == 0 ? 2 : 1);
        if (austritt == 0) {
            // A middle row, then the exit row.
            EXPECT_NEAR(z.GetHead()->m_Punkt1.x, 100.0, 1e-3);
            EXPECT_NEAR(z.GetHead()->m_Punkt2.x, 100.0, 1e-3);
            EXPECT_NEAR(z.GetHead()->m_Punkt2.y, 100.0, 1e-3);
            EXPECT_EQ(z.GetHead()->m_Richtung, 0);
        }
        const CSubBlockZeile* aus = z.GetTail();
        EXPECT_EQ(aus->m_Punkt1, CFloatVect(50, 0));
        EXPECT_EQ(aus->m_Punkt2, CFloatVect(50, 100));
        EXPECT_EQ(aus->m_Richtung, austritt ^ 1);
    }
}

TEST(LaufReihen, RowNumbersRestartPerElement) {
    CCxOutlineParameter p;
    int32_t counter = 0;
    cxtest::AddRechteck(p, 0, 0, 200, 100, {50, 150}, counter);
    cxtest::AddRechteck(p, 0, 200, 200, 100, {50, 150}, counter);
    std::vector<CSubBlockOutl*> bloecke;
    for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
        CSubBlockOutl* b = cxtest::ErzeugeEinfach(p, p.m_LagenKurven.GetNext(pos));
        b->m_ZeilenRichtung = 1;
        for (int i = 0; i < 3; ++i) {
            b->m_Zeilen.AddTail(new CSubBlockZeile);
        }
        bloecke.push_back(b);
    }
    p.NummeriereReihen();
    for (CSubBlockOutl* b : bloecke) {
        int32_t nr = 0;
        for (POSITION pos = b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            EXPECT_EQ(b->m_Zeilen.GetNext(pos)->m_ZeilenNr, nr++);
        }
    }
}

TEST(GlaetteUebergaenge, JumpsAboveThirtyPercentAreSmoothed) {
    struct Fall {
        double nachher;
        bool geglaettet;
        uint8_t randArt;
        size_t fenster;  // rows that may move on each side of the border
    };
    for (const Fall& c : {Fall{2.4, false, 0, 6}, Fall{2.8, true, 0, 6}, Fall{2.8, true, 3, 3}}) {
        Rechteck r(200, 100, {50, 100, 150}, {400, 400, 400});
        r.p.m_RandArt = c.randArt;
        SetzeZeilen(r.b, Reihe(150, 2.0, 16), 0);
        SetzeZeilen(r.b, Reihe(120 - c.nachher, c.nachher, 15), 1);
        std::vector<double> vorher;
        for (POSITION pos = r.b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            vorher.push_back(r.b->m_Zeilen.GetNext(pos)->m_Punkt1.x);
        }
        CTypedObList<CSubBlockOutl> lauf;
        lauf.AddTail(r.b);
        r.p.GlaetteLauf(lauf);
        std::vector<double> xs;
        for (POSITION pos = r.b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockZeile* z = r.b->m_Zeilen.GetNext(pos);
            xs.push_back(z->m_Punkt1.x);
            EXPECT_NEAR(z->m_Punkt2.x, z->m_Punkt1.x, 0.05);
        }
        ASSERT_EQ(xs.size(), vorher.size());
        // With the simple edge kinds six rows on each side move at most,
        // with the extended ones three. The border lies after row 15.
        const size_t erste = 16 - c.fenster;
        const size_t letzte = 15 + c.fenster;
        for (size_t i = 0; i < xs.size(); ++i) {
            if (!c.geglaettet || i < erste || i > letzte) {
                EXPECT_NEAR(xs[i], vorher[i], 1e-3) << c.nachher << " row " << i;
            }
        }
        if (c.geglaettet) {
            EXPECT_GT(std::fabs(xs[15] - vorher[15]), 0.05);
            EXPECT_GT(std::fabs(xs[erste] - vorher[erste]), 1e-3) << "the window's first row";
            for (size_t i = erste; i + 1 < letzte + 2; ++i) {
                const double g0 = xs[i - 1] - xs[i];
                const double g1 = xs[i] - xs[i + 1];
                EXPECT_GE(g1, g0 - 0.05) << i;
                EXPECT_LE(g1 / g0, 1.15) << i;
            }
        }
    }
}

TEST(StichleLauf, RunOfTwoBlocksGoesRowByRowToThePlacement) {
    ZweiBloecke zwei;
    CSubBlockOutl* a = zwei.a;
    CSubBlockOutl* b = zwei.b;
    a->m_pNaechster = b;
    SetzeZeilen(a, Reihe(145, 10, 5), 0);
    SetzeZeilen(b, Reihe(95, 10, 4), 1);
    CCxOutlineParameter& p = zwei.band.p;
    // The directions alternate over the whole run.
    CTypedObList<CSubBlockOutl> lauf;
    lauf.AddTail(a);
    lauf.AddTail(b);
    p.SetzeReihenRichtung(lauf);
    EXPECT_EQ(b->m_Zeilen.GetHead()->m_Richtung, 1);
    p.m_Stichlaenge = 30;
    p.m_Teilung = uint8_t(TeilungsArt::RasterRhythmus);
    CSFloatVectArrayList linien;
    p.SetRasterlinienListe(&linien);
    p.m_AktPunkt = ZeilenStart(a);
    EXPECT_EQ(p.StichleLauf(a), b);
    p.SetRasterlinienListe(nullptr);
    EXPECT_TRUE(a->IsGefuellt());
    EXPECT_TRUE(b->IsGefuellt());
    ASSERT_EQ(linien.GetCount(), 9);
    // Row 1 has direction flag 1: stitched from its second end to its first.
    const CSFloatVectArray& zweite = *linien.GetAt(1);
    ASSERT_GT(zweite.GetSize(), 0);
    EXPECT_NEAR(zweite.GetAt(zweite.GetSize() - 1).y, 0.0, 0.5);
    EXPECT_NEAR(zweite.GetAt(zweite.GetSize() - 1).x, 135.0, 0.5);
    linien.DeleteAll();
    // A run with no rows is only marked.
    cxtest::Band leer(100, {150, 50}, {});
    EXPECT_EQ(leer.p.StichleLauf(leer.bloecke[0]), leer.bloecke[0]);
    EXPECT_TRUE(leer.bloecke[0]->IsGefuellt());
    EXPECT_EQ(leer.p.m_Stiche.GetSize(), 0);
}

// ---- Boundary chords, overlap and the travel to a run ----

namespace {

// Chord i of the rectangle turned so that its A end lies on the top at
// xOben, with the given kind; the block's corners follow.
void SetzeSehne(Rechteck& r, int i, double xOben, int32_t art) {
    CCurveNode& n = r.e->m_Nodes.ElementAt(i);
    n.m_dBackward = 100.0 + xOben;
    n.m_nArt = art;
    r.b->m_EckLaenge[0] = r.e->m_Nodes.GetAt(0).m_dBackward;
    const int letzte = r.e->m_Nodes.GetSize() - 1;
    r.b->m_EckLaenge[2] = r.e->m_Nodes.GetAt(letzte).m_dBackward;
    r.b->BerechneEckpunkte();
}

// No two rows cross; the first row of a start fan is left out: it ends at
// a fixed length along the guide curve, not where its line meets it.
bool KeineKreuzt(const CSubBlockZeilenListe& rows) {
    std::vector<const CSubBlockZeile*> v;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        if (z->m_Flag1 == 0 || z == rows.GetTail()) {
            v.push_back(z);
        }
    }
    for (size_t i = 0; i < v.size(); ++i) {
        for (size_t j = i + 1; j < v.size(); ++j) {
            if (Kreuzen(*v[i], *v[j])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

TEST(StreifenReihen, BoundaryEndChordEndsTheStripWithAKeptRowBesideItsFanEnd) {
    // The end chord runs from (50, 0) to (100, 100): it closes in on the
    // upright start chord at x = 150 towards its A end, so its fan end is
    // the B end at the bottom.
    Rechteck r(200, 100, {50, 150}, {400, 400});
    SetzeSehne(r, 1, 100.0, 1);
    CSubBlockZeilenListe rows;
    ASSERT_GT(r.Streifen(0, rows), 0.0);
    ASSERT_GT(rows.GetCount(), 20);
    int faecher = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        EXPECT_EQ(z->m_bBehalten, 1);
        if (z == rows.GetTail()) {
            break;
        }
        if (z->m_Flag2 != 0) {
            // Fan rows run from the bottom between the fan end and where the
            // ordinary rows stopped up to the boundary chord.
            ++faecher;
            EXPECT_GE(z->m_Punkt1.x, 50.0 - 1e-3);
            EXPECT_LE(z->m_Punkt1.x, 100.0 + 2.0);
            EXPECT_NEAR(z->m_Punkt1.y, 0.0, 1e-3);
            EXPECT_NEAR(z->m_Punkt2.x, 50.0 + z->m_Punkt2.y / 2.0, 0.5);
        } else {
            // The ordinary rows stay upright and stop at x = 100, where the
            // row from the chord's far end parallel to the start chord meets
            // the bottom.
            EXPECT_NEAR(z->m_Punkt1.x, z->m_Punkt2.x, 0.05);
            EXPECT_GE(z->m_Punkt1.x, 100.0 - 1e-3);
        }
    }
    EXPECT_GT(faecher, 5);
    EXPECT_TRUE(KeineKreuzt(rows));
    // The closing row lies on the chord from its B end to 20 along it.
    const CSubBlockZeile* schluss = rows.GetTail();
    EXPECT_NEAR(schluss->m_Punkt1.x, 50.0, 1e-3);
    EXPECT_NEAR(schluss->m_Punkt1.y, 0.0, 1e-3);
    EXPECT_NEAR(schluss->m_Punkt2.x, 50.0 + 20.0 / std::sqrt(5.0), 1e-3);
    EXPECT_NEAR(schluss->m_Punkt2.y, 40.0 / std::sqrt(5.0), 1e-3);
    EXPECT_EQ(schluss->m_Pos1.segment, -1);
    EXPECT_EQ(schluss->m_Flag1 + schluss->m_Flag2 + schluss->m_Flag3, 3);
}

TEST(StreifenReihen, OrdinaryAndParallelBoundaryChordsKeepNoRow) {
    struct Fall {
        const char* name;
        double xOben;
        int32_t art;
    };
    // A slanted ordinary chord, and a boundary chord parallel to the start
    // chord: the comparison finds no meeting point and the chord counts as
    // ordinary.
    for (const Fall& c : {Fall{"ordinary", 100.0, 0}, Fall{"parallel boundary", 50.0, 1}}) {
        Rechteck r(200, 100, {50, 150}, {400, 400});
        SetzeSehne(r, 1, c.xOben, c.art);
        CSubBlockZeilenListe rows;
        ASSERT_GT(r.Streifen(0, rows), 0.0) << c.name;
        for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockZeile* z = rows.GetNext(pos);
            EXPECT_EQ(z->m_bBehalten, 0) << c.name;
            EXPECT_EQ(z->m_Flag2, 0) << c.name;
            EXPECT_GE(z->m_Pos1.segment, 0) << c.name;
        }
        EXPECT_TRUE(KeineKreuzt(rows)) << c.name;
    }
}

TEST(StreifenReihen, TwoBoundaryChordsCompareWithTheMiddleLine) {
    // Both chords are boundaries; they meet at (150, 200). The middle line
    // from there halves their angle and crosses the bottom at 102.8 and the
    // top at 126.4. The start fan beside the upright chord ends where the
    // row from (150, 100) parallel to the middle line meets the bottom, at
    // 126.4; compared with the other boundary chord it would end at 100.
    Rechteck r(200, 100, {50, 150}, {400, 400});
    SetzeSehne(r, 0, 150.0, 1);
    SetzeSehne(r, 1, 100.0, 1);
    CSubBlockZeilenListe rows;
    ASSERT_GT(r.Streifen(0, rows), 0.0);
    const CSubBlockZeile* erste = rows.GetHead();
    EXPECT_EQ(erste->m_Flag1 + erste->m_Flag2 + erste->m_Flag3, 3) << "the start fan's first row";
    const CSubBlockZeile* ordentlich = nullptr;
    int startFaecher = 0;
    for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = rows.GetNext(pos);
        EXPECT_EQ(z->m_bBehalten, 1);
        if (z->m_Flag2 == 0) {
            ordentlich = z;
            break;
        }
        ++startFaecher;
        EXPECT_GE(z->m_Punkt1.x, 126.4 - 2.0);
        EXPECT_LE(z->m_Punkt1.x, 150.0 + 1e-3);
    }
    EXPECT_GT(startFaecher, 3);
    ASSERT_NE(ordentlich, nullptr);
    EXPECT_NEAR(ordentlich->m_Punkt1.x, 126.4, 2.5);
    EXPECT_NEAR(ordentlich->m_Punkt2.x, 150.0, 1e-3) << "from the far end of the start chord";
    EXPECT_TRUE(KeineKreuzt(rows));
    EXPECT_EQ(rows.GetTail()->m_Pos1.segment, -1) << "the closing row on the end chord";
}

TEST(StreifenReihen, OverlapReachesIntoTheFilledStripBeyondTheChord) {
    struct Fall {
        const char* name;
        int16_t zeilen;
        bool nachfolger;  // the filled block is this block's chain successor
        double erstesX;   // the first row of the later block
        double letztesX;  // the last row of the earlier block
    };
    // Density 500 gives a spacing of 2.5: two rows reach 5 beyond the
    // chord at x = 100; thirty would leave the neighbouring strip.
    for (const Fall& c : {Fall{"none", 0, false, 100.0, 100.0}, Fall{"two", 2, false, 105.0, 95.0},
                          Fall{"successor", 2, true, 100.0, 100.0},
                          Fall{"beyond the strip", 30, false, 100.0, 100.0}}) {
        ZweiBloecke zwei;
        CSubBlockOutl* a = zwei.a;
        CSubBlockOutl* b = zwei.b;
        CCxOutlineParameter& p = zwei.band.p;
        for (CSubBlockOutl* x : {a, b}) {
            x->m_Zeilen.AddTail(new CSubBlockZeile);
        }
        if (c.nachfolger) {
            a->m_pNaechster = b;
            b->m_pNaechster = a;
        }
        p.m_OverlapAbs = c.zeilen;
        CSubBlockZeilenListe rows;
        double oB = 0.0;
        double oA = 0.0;
        ASSERT_GT(p.LegeStreifenReihen(b, b->m_ErsteKurve, -1.0, -1.0, -1.0, -1.0, 1.0, true, false,
                                       1, 0.0, rows, oB, oA),
                  0.0);
        EXPECT_NEAR(rows.GetHead()->m_Punkt1.x, c.erstesX, 0.05) << c.name;
        EXPECT_NEAR(rows.GetHead()->m_Punkt2.x, c.erstesX, 0.05) << c.name;
        ASSERT_GT(p.LegeStreifenReihen(a, a->m_ErsteKurve, -1.0, -1.0, -1.0, -1.0, 1.0, false, true,
                                       1, 0.0, rows, oB, oA),
                  0.0);
        EXPECT_NEAR(rows.GetTail()->m_Punkt1.x, c.letztesX, 0.05) << c.name;
        EXPECT_NEAR(rows.GetTail()->m_Punkt2.x, c.letztesX, 0.05) << c.name;
    }
}

// ---- Raster rows and the travel to a run ----

TEST(StichleLauf, RasterRowFlagsAndStitchOrder) {
    struct Fall {
        const char* name;
        bool erste, letzte;
        uint8_t flag2, flag3;
        int16_t richtung;
        uint32_t flags;
    };
    for (const Fall& c : {Fall{"middle row", false, false, 0, 0, 0, 0x00},
                          Fall{"first row", true, false, 0, 0, 0, 0x11},
                          Fall{"last row", false, true, 0, 0, 1, 0x02},
                          Fall{"the only row", true, true, 0, 0, 0, 0x13},
                          Fall{"fan row", false, false, 1, 0, 0, 0x40},
                          Fall{"first row of a start fan", true, false, 1, 1, 1, 0xD1}}) {
        CSubBlockZeile z;
        z.m_Punkt1 = CFloatVect(10, 0);
        z.m_Punkt2 = CFloatVect(10, 40);
        z.m_Pos1 = CSplinePos(0.25, 3, 7);
        z.m_Pos2 = CSplinePos(0.75, 1, 7);
        z.m_Flag2 = c.flag2;
        z.m_Flag3 = c.flag3;
        z.m_Richtung = c.richtung;
        CHashZeile h;
        const CRasterZeile rz = CCxOutlineParameter::GetRasterZeile(z, &h, c.erste, c.letzte);
        EXPECT_EQ(rz.m_nFlags, c.flags) << c.name;
        EXPECT_EQ(rz.m_pRow, &h);
        // Direction flag 1: from the second end to the first.
        const bool rueck = c.richtung == 1;
        EXPECT_EQ(rz.m_Line.A, rueck ? z.m_Punkt2 : z.m_Punkt1) << c.name;
        EXPECT_EQ(rz.m_Line.B, rueck ? z.m_Punkt1 : z.m_Punkt2) << c.name;
        EXPECT_EQ(rz.m_StartCurvePos.segment, rueck ? 1 : 3) << c.name;
        EXPECT_EQ(rz.m_EndCurvePos.segment, rueck ? 3 : 1) << c.name;
        EXPECT_DOUBLE_EQ(rz.m_dEndPos, 40.0);
    }
}

TEST(StichleLauf, TravelToTheFirstRowOfARun) {
    struct Fall {
        const char* name;
        int16_t zeilen;
        CFloatVect letzter;
        bool sprung;                       // the run's first block is entered by a jump
        bool kettenStart;                  // the run starts the chain at its start block
        std::vector<CFloatVect> erwartet;  // the stitches afterwards
    };
    // Rows upright at x = 148, 146, ... from the bottom; the exit chord at
    // x = 50. The run's first row starts at (148, 0).
    const CFloatVect vor(0, 60);
    const CFloatVect c(148, 0);
    for (const Fall& f : {
             Fall{"no overlap", 0, CFloatVect(20, 50), false, false, {vor, CFloatVect(20, 50)}},
             Fall{"at the row",
                  2,
                  CFloatVect(148.5, 0.5),
                  false,
                  false,
                  {vor, CFloatVect(148.5, 0.5)}},
             Fall{"on the rows' side",
                  2,
                  CFloatVect(120, 50),
                  false,
                  false,
                  {vor, CFloatVect(120, 50)}},
             Fall{"beyond the exit chord",
                  2,
                  CFloatVect(20, 50),
                  false,
                  false,
                  {vor, CFloatVect(20, 50), c}},
             Fall{"entered by a jump", 2, CFloatVect(20, 50), true, false, {vor, c}},
             Fall{"chain start", 2, CFloatVect(0, 30), false, true, {vor, CFloatVect(0, 0), c}},
         }) {
        Rechteck r(200, 100, {50, 150}, {400, 400});
        SetzeZeilen(r.b, Reihe(148, 2, 4), 0);
        r.p.m_OverlapAbs = f.zeilen;
        r.p.m_RandArt = 0;
        if (f.sprung) {
            r.b->m_AnfahrWeg.Add(CAnfahrPunkt());
        }
        if (f.kettenStart) {
            r.p.m_SubBlocks.m_pDurchgangEnde = r.b;
            r.p.m_SubBlocks.m_DurchgangEndeEcke = 0;
            r.p.m_SubBlocks.m_pNaechsterBlock = r.b;
        }
        r.p.AddStichDirekt(vor, 0, true);
        r.p.AddStichDirekt(f.letzter, 0, true);
        CTypedObList<CSubBlockOutl> lauf;
        lauf.AddTail(r.b);
        r.p.StichleLaufAnfang(lauf);
        const CSFloatVectArray& st = r.p.m_Stiche;
        ASSERT_EQ(size_t(st.GetSize()), f.erwartet.size()) << f.name;
        for (int i = 0; i < st.GetSize(); ++i) {
            EXPECT_NEAR(st.GetAt(i).x, f.erwartet[size_t(i)].x, 1e-3) << f.name << " " << i;
            EXPECT_NEAR(st.GetAt(i).y, f.erwartet[size_t(i)].y, 1e-3) << f.name << " " << i;
        }
    }
}

TEST(StreifenReihen, GapAndEndChecks) {
    // Upright rows in a strip from x = 150 to x = 50 at spacing 2.0 (the
    // bottom is the B side).
    Rechteck r(200, 100, {50, 150}, {400, 400});
    CCxOutlineParameter::CStreifen s;
    s.m_pElement = r.e;
    s.m_pKontur = r.e->m_pFirstRail;
    s.m_StartB = 450.0;
    s.m_StartA = 250.0;
    s.m_EndB = 550.0;
    s.m_EndA = 150.0;
    s.m_AbstandStart = 2.0;
    s.m_AbstandEnde = 2.0;
    s.m_StartLinie = CFloatLine(CFloatVect(150, 0), CFloatVect(150, 100));
    s.m_EndLinie = CFloatLine(CFloatVect(50, 0), CFloatVect(50, 100));
    struct Fall {
        const char* name;
        double luecke;  // the gap before the last row
        double rest;    // left from the last row to the end chord
        bool hatLuecke, abgelehnt;
    };
    // A gap above 1.2 spacings; an end more than 1.1 spacings away.
    for (const Fall& c :
         {Fall{"even", 2.0, 2.0, false, false}, Fall{"gap 2.3", 2.3, 2.0, false, false},
          Fall{"gap 2.5", 2.5, 2.0, true, false}, Fall{"end 2.4 away", 2.0, 2.4, false, true}}) {
        CSubBlockZeilenListe rows;
        const double letzte = 50.0 + c.rest;
        std::vector<double> xs = Reihe(letzte + c.luecke + 10.0, 2.0, 6);
        xs.push_back(letzte);
        for (double x : xs) {
            rows.AddTail(CCxOutlineParameter::NeueZeile(s, 600.0 - x, 100.0 + x));
        }
        EXPECT_EQ(CCxOutlineParameter::HatZeilenLuecke(s, rows, 1), c.hatLuecke) << c.name;
        EXPECT_EQ(CCxOutlineParameter::HatZeilenLuecke(s, rows, 0), c.hatLuecke) << c.name;
        EXPECT_EQ(
            CCxOutlineParameter::PruefeStreifenEnde(s, rows, 600.0 - letzte, 100.0 + letzte, 1),
            c.abgelehnt)
            << c.name;
    }
}

TEST(LaufReihen, KeptFirstAndLastRows) {
    struct Fall {
        const char* name;
        bool zweiBloecke;      // the run is block b of a band, a lies across its entry
        bool abschnitt;        // the section record is set
        int32_t eintrittsArt;  // kind of the entry chord
        uint8_t erste, letzte;
    };
    // Without a neighbour across an even edge nobody else lays the row on it;
    // a neighbour of the same run lays it; a boundary chord keeps its row.
    for (const Fall& c : {Fall{"lone block", false, false, 0, 1, 1},
                          Fall{"with the section record", false, true, 0, 0, 0},
                          Fall{"neighbour across the entry", true, false, 0, 0, 1},
                          Fall{"boundary entry chord", true, false, 1, 1, 1}}) {
        ZweiBloecke zwei;
        Rechteck allein(200, 100, {50, 150}, {400, 400});
        CCxOutlineParameter& p = c.zweiBloecke ? zwei.band.p : allein.p;
        CSubBlockOutl* b = c.zweiBloecke ? zwei.b : allein.b;
        p.m_LagenKurven.GetHead()->m_Nodes.ElementAt(b->m_ErsteKurve).m_nArt = c.eintrittsArt;
        p.SetAbschnittRecord(c.abschnitt ? 1 : 0);
        CTypedObList<CSubBlockOutl> lauf;
        lauf.AddTail(b);
        uint8_t erste = 9;
        uint8_t letzte = 9;
        p.PruefeLaufRaender(lauf, erste, letzte);
        EXPECT_EQ(erste, c.erste) << c.name;
        EXPECT_EQ(letzte, c.letzte) << c.name;
    }
}

TEST(StichleLauf, JumpEndWithoutAJumpIsTheExitCorner) {
    // No successor reached by a jump: the row ends at the exit corner on the
    // side the block's exit fixes (edge 1 at the bottom, edge 3 at the top).
    for (int16_t seite : {int16_t(0), int16_t(1)}) {
        Rechteck r(200, 100, {50, 150}, {400, 400});
        r.b->m_AustrittEcke3 = seite;
        const CFloatVect ende = r.p.GetSprungEndpunkt(r.b);
        EXPECT_NEAR(ende.x, 50.0, 1e-3) << seite;
        EXPECT_NEAR(ende.y, seite == 0 ? 0.0 : 100.0, 1e-3) << seite;
    }
}

TEST(LaufReihen, OverlapRowsOnTheSmallBenchmarkShapeEndOnTheContour) {
    // The head's overlap rows reach into strips filled before: the rows
    // still end on the contour and the fill stays the same from run to run.
    Form f(cxshapes::KleineForm(), 2);
    ASSERT_EQ(f.p.GetUeberlappZeilen(), 2);
    FuelleAlle(f.p);
    const INT_PTR zeilen = PruefeZeilenAufKontur(f.p);
    EXPECT_GT(zeilen, 1000);
    // The rows differ from those without overlap, and a second fill lays
    // the same rows.
    const auto alle = [](CCxOutlineParameter& p) {
        std::vector<CFloatVect> v;
        for (CSubBlockOutl* b : Bloecke(p.m_SubBlocks)) {
            for (POSITION pos = b->m_Zeilen.GetHeadPosition(); pos != nullptr;) {
                v.push_back(b->m_Zeilen.GetNext(pos)->m_Punkt1);
            }
        }
        return v;
    };
    Form ohne(cxshapes::KleineForm(), 0);
    FuelleAlle(ohne.p);
    EXPECT_NE(alle(ohne.p), alle(f.p));
    Form nochmal(cxshapes::KleineForm(), 2);
    FuelleAlle(nochmal.p);
    EXPECT_EQ(alle(nochmal.p), alle(f.p));
}
