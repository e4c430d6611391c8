// The rows of the turning area underlay over a course interval: laid on the
// temporary sub-block, slanted, a lost trailing row dropped, the ends
// extended to the contour, the kink runs found, and the return pass split at
// the start.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "geometry/FloatLine.h"
#include "geometry/Spline.h"
#include "plenmora/complexfill/CxShapes.h"
#include "plenmora/complexfill/CxTestHilfen.h"
#include "plenmora/complexfill/ULKnicke.h"
#include "plenmora/complexfill/ULTestHilfen.h"
#include "plenmora/curves/CurveElement.h"
#include "plenmora/parameters/CxOutlineParameter.h"
#include "plenmora/records/SubBlockOutl.h"
#include "plenmora/records/ULBahn.h"

namespace {

using cxtest::AddRechteck;

constexpr double kTol = 0.05;

std::vector<const CULReihe*> Reihen(const CULReihenListe& l) {
    std::vector<const CULReihe*> v;
    for (POSITION pos = l.GetHeadPosition(); pos != nullptr;) {
        v.push_back(l.GetNext(pos));
    }
    return v;
}

// A parameter object with one 300 x 100 rectangle and its course curve at
// edge distance 0 (the curve's own contour).
struct Rechteck {
    explicit Rechteck(int16_t winkel = 0, uint16_t dichte = 2000) {
        int32_t counter = 0;
        AddRechteck(p, 0, 0, 300, 100, {20, 150, 280}, counter);
        p.m_UnterlegerDichte = dichte;
        p.m_UnterlegerWinkel = uint16_t(winkel);
        p.m_UnterlegerFlaeche2 = 0;
        bahn.m_KurvenNr = p.m_LagenKurven.GetHead()->m_nNr;
        p.BerechneULBahnKurve(&kurve, bahn);
    }
    int Letzter() const { return kurve.m_Nodes.GetSize() - 1; }
    CCxOutlineParameter p;
    CULBahn bahn;
    CCurveElement kurve;
};

TEST(BerechneULReihen, EqualNodesGiveNoRows) {
    Rechteck r;
    CULReihenListe l;
    l.AddTail(new CULReihe);
    r.p.BerechneULReihen(&r.kurve, true, 1, 1, true, true, l);
    EXPECT_TRUE(l.IsEmpty());
}

TEST(BerechneULReihen, RowsCrossTheRectangleWithTheirEndsOnTheContour) {
    Rechteck r(30);
    CULReihenListe l;
    r.p.BerechneULReihen(&r.kurve, true, 0, r.Letzter(), true, true, l);
    const std::vector<const CULReihe*> v = Reihen(l);
    ASSERT_GT(v.size(), 10u);
    const CSpline& k = r.kurve.m_ThirdSpline;
    for (size_t i = 0; i < v.size(); ++i) {
        const CULReihe& z = *v[i];
        ASSERT_GE(z.m_Pos1.segment, 0) << i;
        ASSERT_GE(z.m_Pos2.segment, 0) << i;
        EXPECT_LT((k.GetPointAtPos(z.m_Pos1) - z.m_Punkt1).GetLength(), kTol) << i;
        EXPECT_LT((k.GetPointAtPos(z.m_Pos2) - z.m_Punkt2).GetLength(), kTol) << i;
        for (const CFloatVect& q : {z.m_Punkt1, z.m_Punkt2}) {
            EXPECT_TRUE(cxshapes::ImGebiet(q, 300, 100, {}, kTol)) << i;
        }
        // Rows slanted by 30 degrees from the upright direction lines.
        const CFloatVect d = z.m_Punkt2 - z.m_Punkt1;
        if (i > 0 && i + 1 < v.size() && d.GetLength() > 50.0) {
            EXPECT_NEAR(std::fabs(std::atan2(d.x, d.y)) * 180.0 / 3.14159265358979, 30.0, 2.0) << i;
        }
        if (i > 0) {
            EXPECT_NE(z.m_Richtung, v[i - 1]->m_Richtung) << i;
        }
    }
    // The same rows twice.
    CULReihenListe l2;
    r.p.BerechneULReihen(&r.kurve, true, 0, r.Letzter(), true, true, l2);
    const std::vector<const CULReihe*> v2 = Reihen(l2);
    ASSERT_EQ(v2.size(), v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v2[i]->m_Punkt1, v[i]->m_Punkt1);
        EXPECT_EQ(v2[i]->m_Punkt2, v[i]->m_Punkt2);
    }
    l.DeleteAll();
    l2.DeleteAll();
}

// The temporary sub-block of the interval between the first and the last
// node, as BerechneULReihen sets it up.
struct Intervall {
    explicit Intervall(Rechteck& r) : Intervall(r.kurve) {}
    explicit Intervall(CCurveElement& kurve) {
        const int letzter = kurve.m_Nodes.GetSize() - 1;
        const CCurveNode u = kurve.m_Nodes.GetAt(0);
        const CCurveNode o = kurve.m_Nodes.GetAt(letzter);
        b.m_pKurve = &kurve;
        b.m_EckLaenge[0] = u.m_dBackward;
        b.m_EckLaenge[1] = u.m_dForward;
        b.m_EckLaenge[2] = o.m_dBackward;
        b.m_EckLaenge[3] = o.m_dForward;
        b.BerechneEckpunkte();
        b.m_ErsteKurve = 0;
        b.m_LetzteKurve = int16_t(letzter - 1);
        b.m_ZeilenRichtung = 1;
        b.m_bErsteZeile = 1;
        b.m_bLetzteZeile = 1;
    }
    ~Intervall() { b.DeleteZeilen(); }
    CSubBlockOutl b;
};

TEST(ErzeugeULReihen, AngleZeroStillSlantsAndTheDirectionsSlantOppositeWays) {
    for (bool vorwaerts : {true, false}) {
        Rechteck r(0);
        Intervall iv(r);
        CULReihenListe arbeit;
        r.p.ErzeugeULReihen(&iv.b, arbeit, vorwaerts);
        const CSpline& k = r.kurve.m_ThirdSpline;
        ASSERT_GT(arbeit.GetCount(), 3);
        // The working list keeps the rows as laid; each laid row reappears
        // moved along the contour by |row| x 0.0001 / 2, forward or back.
        int verglichen = 0;
        for (POSITION pos = iv.b.m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockZeile* z = iv.b.m_Zeilen.GetNext(pos);
            if (z->m_ZeilenNr < 0) {
                continue;  // added by the end extension
            }
            const CULReihe* alt = nullptr;
            for (POSITION ap = arbeit.GetHeadPosition(); ap != nullptr;) {
                const CULReihe* a = arbeit.GetNext(ap);
                if (a->m_Nr == z->m_ZeilenNr) {
                    alt = a;
                }
            }
            ASSERT_NE(alt, nullptr);
            const double s = (alt->m_Punkt2 - alt->m_Punkt1).GetLength() * 0.0001 * 0.5;
            const double d1 = k.GetDistanceBetweenPos(alt->m_Pos1, z->m_Pos1, vorwaerts ? 1 : -1);
            EXPECT_NEAR(d1, s, 1e-4) << z->m_ZeilenNr;
            ++verglichen;
        }
        EXPECT_GT(verglichen, 3);
        arbeit.DeleteAll();
    }
}

TEST(ErzeugeULReihen, EndRowsReachTheContourWithChordsAboveTheLimit) {
    Rechteck r(20);
    Intervall iv(r);
    CULReihenListe arbeit;
    r.p.ErzeugeULReihen(&iv.b, arbeit, true);
    const double grenze = std::max(double(r.p.GetMinStichlaenge()), 10.0);
    int neu = 0;
    for (POSITION pos = iv.b.m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        const CSubBlockZeile* z = iv.b.m_Zeilen.GetNext(pos);
        if (z->m_ZeilenNr < 0) {
            ++neu;
            EXPECT_GT((z->m_Punkt2 - z->m_Punkt1).GetLength(), grenze);
        }
    }
    EXPECT_GT(neu, 0);
    // The working list holds neither slanted nor added rows.
    for (POSITION pos = arbeit.GetHeadPosition(); pos != nullptr;) {
        EXPECT_GE(arbeit.GetNext(pos)->m_Nr, 0);
    }
    arbeit.DeleteAll();
}

TEST(ErzeugeULReihen, ADensityOfZeroEndsTheEndExtension) {
    // The rows are laid at the course curve's own density word; the end
    // extension steps by UnterlegerDichte, which is 0 here.
    Rechteck r(20);
    r.p.m_UnterlegerDichte = 0;
    Intervall iv(r);
    CULReihenListe arbeit;
    r.p.ErzeugeULReihen(&iv.b, arbeit, true);
    for (POSITION pos = iv.b.m_Zeilen.GetHeadPosition(); pos != nullptr;) {
        EXPECT_GE(iv.b.m_Zeilen.GetNext(pos)->m_ZeilenNr, 0);
    }
    arbeit.DeleteAll();
}

std::vector<CFloatVect> Quadrat() {
    return {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(100, 100), CFloatVect(100, 0),
            CFloatVect(0, 0)};
}

// Rows on a 100 x 100 square (or on another closed polygon), each given by
// its two contour lengths.
struct Quadratreihen {
    Quadratreihen(const std::vector<std::pair<double, double>>& laengen,
                  const std::vector<CFloatVect>& ecken = Quadrat()) {
        CSFloatVectArray pts;
        for (const CFloatVect& pt : ecken) {
            pts.Add(CSFloatVect(pt, PointKind::Straight | PointKind::Corner));
        }
        kurve.m_ThirdSpline.Create(pts, 0, -1, -1);
        b.m_pKurve = &kurve;
        b.m_ZeilenRichtung = 1;
        for (const auto& [l1, l2] : laengen) {
            auto* z = new CSubBlockZeile;
            z->m_Pos1 = kurve.m_ThirdSpline.GetPos(l1);
            z->m_Pos2 = kurve.m_ThirdSpline.GetPos(l2);
            z->m_Punkt1 = kurve.m_ThirdSpline.GetPointAtPos(z->m_Pos1);
            z->m_Punkt2 = kurve.m_ThirdSpline.GetPointAtPos(z->m_Pos2);
            b.m_Zeilen.AddTail(z);
        }
    }
    ~Quadratreihen() { b.DeleteZeilen(); }
    CCurveElement kurve;
    CSubBlockOutl b;
};

// n rows in contact: each next row's ends lie inside the row before.
std::vector<std::pair<double, double>> Verbunden(int n) {
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < n; ++i) {
        v.push_back({10.0 + 5.0 * i, 390.0 - 5.0 * i});
    }
    return v;
}

TEST(EntferneULNachzuegler, TheTrailingGroupTable) {
    struct Fall {
        const char* name;
        std::vector<std::pair<double, double>> reihen;
        INT_PTR bleiben;
    };
    auto mit = [](std::vector<std::pair<double, double>> v,
                  const std::vector<std::pair<double, double>>& dazu) {
        v.insert(v.end(), dazu.begin(), dazu.end());
        return v;
    };
    const Fall faelle[] = {
        {"r0..r5 in contact", Verbunden(6), 6},
        {"r5 lost after five", mit(Verbunden(5), {{395.0, 398.0}}), 5},
        {"r3 lost after three", mit(Verbunden(3), {{395.0, 398.0}}), 4},
        {"two rows after the break", mit(Verbunden(4), {{395.0, 398.0}, {396.0, 397.0}}), 6},
    };
    for (const Fall& f : faelle) {
        Quadratreihen q(f.reihen);
        CCxOutlineParameter::EntferneULNachzuegler(&q.b);
        EXPECT_EQ(q.b.m_Zeilen.GetCount(), f.bleiben) << f.name;
    }
}

// ---- Kink runs ----

TEST(SucheULKnickLaeufe, PairsThatCrossOrFanOut) {
    struct Fall {
        const char* name;
        uint8_t sonder;
        std::vector<std::pair<CFloatVect, CFloatVect>> reihen;
        std::vector<std::pair<int, int>> laeufe;  // first and last row index
    };
    auto parallel = [](int n) {
        std::vector<std::pair<CFloatVect, CFloatVect>> v;
        for (int i = 0; i < n; ++i) {
            v.push_back({CFloatVect(10.0 * i, 0), CFloatVect(10.0 * i, 100)});
        }
        return v;
    };
    std::vector<std::pair<CFloatVect, CFloatVect>> kreuzend = parallel(4);
    kreuzend[2] = {CFloatVect(0, 0), CFloatVect(20, 100)};  // crosses row 1
    // Rows fanning out at their first ends, then at their second ends.
    const std::vector<std::pair<CFloatVect, CFloatVect>> wechsel = {
        {CFloatVect(0, 0), CFloatVect(0, 100)},   {CFloatVect(30, 0), CFloatVect(1, 100)},
        {CFloatVect(60, 0), CFloatVect(2, 100)},  {CFloatVect(61, 0), CFloatVect(32, 100)},
        {CFloatVect(62, 0), CFloatVect(62, 100)}, {CFloatVect(72, 0), CFloatVect(72, 100)},
    };
    const Fall faelle[] = {
        {"setting 0", 0, kreuzend, {}},
        {"parallel rows", 100, parallel(6), {}},
        {"crossing rows", 100, kreuzend, {{1, 2}}},
        {"a direction change closes the run", 100, wechsel, {{0, 2}, {2, 4}}},
    };
    for (const Fall& f : faelle) {
        CCxOutlineParameter p;
        p.m_ULFlaecheEckenSonder = f.sonder;
        CSubBlockOutl b;
        std::vector<POSITION> pos;
        for (const auto& [a, e] : f.reihen) {
            auto* z = new CSubBlockZeile;
            z->m_Punkt1 = a;
            z->m_Punkt2 = e;
            pos.push_back(b.m_Zeilen.AddTail(z));
        }
        CULKnickListe knicke;
        p.SucheULKnickLaeufe(&b, knicke);
        ASSERT_EQ(knicke.GetCount(), INT_PTR(f.laeufe.size())) << f.name;
        size_t i = 0;
        for (POSITION kp = knicke.GetHeadPosition(); kp != nullptr; ++i) {
            const CULKnick* k = knicke.GetNext(kp);
            EXPECT_EQ(k->m_ErsteReihe, pos[size_t(f.laeufe[i].first)]) << f.name;
            EXPECT_EQ(k->m_LetzteReihe, pos[size_t(f.laeufe[i].second)]) << f.name;
        }
        knicke.DeleteAll();
        b.DeleteZeilen();
    }
}

// ---- Return pass ----

TEST(TeileULReihenAmStart, WithoutTheDoubleUnderlayNothingIsSplit) {
    Rechteck r(30);
    r.p.m_UnterlegerArt = 0x02;
    CULReihenListe ab;
    CULReihenListe bis;
    EXPECT_EQ(r.p.TeileULReihenAmStart(&r.kurve, 123.0, 0, r.Letzter(), true, true, ab, bis),
              123.0);
    EXPECT_TRUE(ab.IsEmpty());
    EXPECT_TRUE(bis.IsEmpty());
}

TEST(TeileULReihenAmStart, TheStartRowIsInBothLists) {
    Rechteck r(30);
    r.p.m_UnterlegerArt = 0x04;
    const CSpline& k = r.kurve.m_ThirdSpline;
    CULReihenListe alle;
    r.p.BerechneULReihen(&r.kurve, false, r.Letzter(), 0, true, true, alle);
    ASSERT_GT(alle.GetCount(), 10);
    // Start next to the second end of a row in the middle of the pass whose
    // direction word the filter takes.
    const std::vector<const CULReihe*> v = Reihen(alle);
    size_t mitte = v.size() / 2;
    while (mitte < v.size() && v[mitte]->m_Richtung != 0) {
        ++mitte;
    }
    ASSERT_LT(mitte, v.size());
    const double start = k.GetLengthAtPos(v[mitte]->m_Pos2);
    CULReihenListe ab;
    CULReihenListe bis;
    const double ergebnis =
        r.p.TeileULReihenAmStart(&r.kurve, start, 0, r.Letzter(), true, true, ab, bis);
    ASSERT_FALSE(ab.IsEmpty());
    ASSERT_FALSE(bis.IsEmpty());
    EXPECT_EQ(ab.GetHead()->m_Punkt1, v[mitte]->m_Punkt1);
    EXPECT_EQ(bis.GetTail()->m_Punkt1, v[mitte]->m_Punkt1);
    EXPECT_NEAR(ergebnis, start, 1e-6);
    EXPECT_EQ(ab.GetCount() + bis.GetCount(), INT_PTR(v.size()) + 1);
    ab.DeleteAll();
    bis.DeleteAll();
    alle.DeleteAll();
}

// ---- Benchmark shapes ----

TEST(BerechneULReihen, BenchmarkShapesRowsLieInsideTheirCourses) {
    for (const ultest::Form& f : ultest::kFormen) {
        CCxOutlineParameter p;
        auto record = f.form();
        cxtest::LadeForm(p, *record);
        ultest::SetzeULWerte(p);
        const std::vector<cxshapes::Loch> loecher = f.loecher();
        for (POSITION pos = p.m_LagenKurven.GetHeadPosition(); pos != nullptr;) {
            const CCurveElement* e = p.m_LagenKurven.GetNext(pos);
            CULBahn bahn;
            bahn.m_KurvenNr = e->m_nNr;
            CCurveElement kurve;
            p.BerechneULBahnKurve(&kurve, bahn);
            CULReihenListe l;
            p.BerechneULReihen(&kurve, true, 0, kurve.m_Nodes.GetSize() - 1, true, true, l);
            EXPECT_GT(l.GetCount(), 10) << f.name << " " << e->m_nNr;
            const CSpline& k = kurve.m_ThirdSpline;
            int i = 0;
            for (POSITION rp = l.GetHeadPosition(); rp != nullptr; ++i) {
                const CULReihe* z = l.GetNext(rp);
                EXPECT_TRUE(
                    cxshapes::StreckeImGebiet(z->m_Punkt1, z->m_Punkt2, f.w, f.h, loecher, 1.0))
                    << f.name << " element " << e->m_nNr << " row " << i;
                for (const auto& [pt, ps] :
                     {std::pair{z->m_Punkt1, z->m_Pos1}, std::pair{z->m_Punkt2, z->m_Pos2}}) {
                    if (ps.segment >= 0) {
                        EXPECT_LT((k.GetPointAtPos(ps) - pt).GetLength(), kTol)
                            << f.name << " element " << e->m_nNr << " row " << i;
                    }
                }
            }
            l.DeleteAll();
        }
    }
}

}  // namespace

// ---- Kinks round a bend ----

namespace {

// An L-shaped region bent by 90 degrees round (200, 100): a horizontal arm
// with upright direction lines, one diagonal line at the bend and level
// lines up the vertical arm (A ends on the inner side).
struct Winkelstueck {
    // rund: the inner corner rounded by a curved stretch from (170, 100) to
    // (200, 130), so that no segment joint is sharp there.
    explicit Winkelstueck(uint8_t sonder, uint16_t dichte = 2000, bool rund = false) {
        const uint16_t ecke = PointKind::Straight | PointKind::Corner;
        CLagenKurve kurve;
        for (const CFloatVect& pt :
             {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(200, 100), CFloatVect(200, 300),
              CFloatVect(300, 300), CFloatVect(300, 0), CFloatVect(0, 0)}) {
            if (rund && pt.x == 200 && pt.y == 100) {
                kurve.m_Punkte.Add(CSFloatVect(170, 100, PointKind::Curved));
                kurve.m_Punkte.Add(CSFloatVect(191.2, 108.8, PointKind::Curved));
                kurve.m_Punkte.Add(CSFloatVect(200, 130, PointKind::Straight | PointKind::Corner));
                kurve.m_Punkte.Add(CSFloatVect(202, 180, PointKind::Straight | PointKind::Corner));
                continue;
            }
            kurve.m_Punkte.Add(CSFloatVect(pt.x, pt.y, ecke));
        }
        auto sehne = [&](int segA, double tA, int segB, double tB) {
            CLagenAbschnitt s;
            s.m_Start = CSplinePos(tA, segA, 0);
            s.m_Ende = CSplinePos(tB, segB, 0);
            s.m_Dichte = 500;
            kurve.m_Abschnitte.Add(s);
        };
        // The rounded corner adds three segments before the vertical arm's
        // upper part.
        const int r = rund ? 3 : 0;
        for (double x : {20.0, 100.0, 170.0}) {
            sehne(1, rund ? std::min(x, 165.0) / 170.0 : x / 200.0, 5 + r, (300.0 - x) / 300.0);
        }
        if (rund) {
            sehne(3, 0.0, 7, 0.98);
        } else {
            sehne(2, 0.02, 4, 0.98);
        }
        for (double y : {130.0, 220.0, 280.0}) {
            sehne(2 + r, rund ? (std::max(y, 185.0) - 180.0) / 120.0 : (y - 100.0) / 200.0, 4 + r,
                  (300.0 - y) / 300.0);
        }
        int32_t counter = 0;
        p.AddLagenKurve(kurve, counter);
        p.m_UnterlegerDichte = dichte;
        p.m_UnterlegerWinkel = 0;
        p.m_UnterlegerFlaeche2 = 0;
        p.m_ULFlaecheEckenSonder = sonder;
        bahn.m_KurvenNr = p.m_LagenKurven.GetHead()->m_nNr;
        p.BerechneULBahnKurve(&kurve2, bahn);
    }
    std::vector<std::pair<CFloatVect, CFloatVect>> Reihen() {
        CULReihenListe l;
        p.BerechneULReihen(&kurve2, true, 0, kurve2.m_Nodes.GetSize() - 1, true, true, l);
        std::vector<std::pair<CFloatVect, CFloatVect>> v;
        for (POSITION pos = l.GetHeadPosition(); pos != nullptr;) {
            const CULReihe* z = l.GetNext(pos);
            v.push_back({z->m_Punkt1, z->m_Punkt2});
            flags += z->m_Flag;
            neu += z->m_Nr < 0 ? 1 : 0;
        }
        l.DeleteAll();
        return v;
    }
    static bool ImL(const CFloatVect& q) {
        const double t = 0.5;
        const bool waagrecht = q.x >= -t && q.x <= 300 + t && q.y >= -t && q.y <= 100 + t;
        const bool senkrecht = q.x >= 200 - t && q.x <= 300 + t && q.y >= -t && q.y <= 300 + t;
        return waagrecht || senkrecht;
    }
    CCxOutlineParameter p;
    CULBahn bahn;
    CCurveElement kurve2;
    int flags = 0;
    int neu = 0;
};

}  // namespace

TEST(BehandleULKnicke, RowsRoundABendAreRebuiltAsFansInsideTheRegion) {
    Winkelstueck ohne(0);
    const auto alt = ohne.Reihen();
    Winkelstueck mit(100);
    const auto v = mit.Reihen();
    ASSERT_GT(v.size(), 10u);
    for (size_t i = 0; i < v.size(); ++i) {
        for (int k = 0; k <= 10; ++k) {
            const CFloatVect q = v[i].first + (v[i].second - v[i].first) * (k / 10.0);
            EXPECT_TRUE(Winkelstueck::ImL(q)) << "row " << i << " at " << q.x << ", " << q.y;
        }
    }
    // The same rows twice.
    Winkelstueck nochmal(100);
    EXPECT_EQ(nochmal.Reihen(), v);
    // Without the kink treatment no row is flagged.
    EXPECT_EQ(ohne.flags, 0);
    EXPECT_LE(mit.flags, int(v.size()));
}

TEST(BehandleULKnicke, AFanningBendIsRebuiltAsTwoFansMeetingAtOneFlaggedRow) {
    // At 200 percent (k = 2) the rows fanning round the bend form a kink:
    // they are replaced by rows parallel to the level rows of the vertical
    // arm and rows parallel to the upright rows of the horizontal arm.
    Winkelstueck w(200);
    const auto v = w.Reihen();
    ASSERT_GT(v.size(), 10u);
    EXPECT_EQ(w.flags, 1);
    int waagrecht = 0;
    int senkrecht = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        for (int k = 0; k <= 10; ++k) {
            const CFloatVect q = v[i].first + (v[i].second - v[i].first) * (k / 10.0);
            EXPECT_TRUE(Winkelstueck::ImL(q)) << "row " << i << " at " << q.x << ", " << q.y;
        }
        const CFloatVect d = v[i].second - v[i].first;
        const double winkel =
            std::fabs(std::atan2(double(d.y), double(d.x))) * 180.0 / 3.14159265358979;
        waagrecht += winkel > 175.0 || winkel < 5.0 ? 1 : 0;
        senkrecht += std::fabs(winkel - 90.0) < 5.0 ? 1 : 0;
    }
    // No row is left slanting across the bend.
    EXPECT_EQ(waagrecht + senkrecht, int(v.size()));
    Winkelstueck nochmal(200);
    EXPECT_EQ(nochmal.Reihen(), v);
}

// The rebuilt rows of the fanning bend: new rows carry number -1, the
// direction words keep alternating along the list except where the two fans
// meet, and only the row after the meeting carries the flag byte.
TEST(BehandleULKnicke, NewFanRowsAreNumberedMinusOneAndAlternateTheirDirections) {
    Winkelstueck w(200);
    CULReihenListe l;
    w.p.BerechneULReihen(&w.kurve2, true, 0, w.kurve2.m_Nodes.GetSize() - 1, true, true, l);
    const std::vector<const CULReihe*> v = Reihen(l);
    ASSERT_GT(v.size(), 10u);
    int neue = 0;
    int gleich = 0;
    int geflaggt = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        neue += v[i]->m_Nr == -1 ? 1 : 0;
        EXPECT_GE(v[i]->m_Nr, -1) << i;
        geflaggt += v[i]->m_Flag != 0 ? 1 : 0;
        if (i > 0 && v[i]->m_Richtung == v[i - 1]->m_Richtung) {
            ++gleich;
            // Where the fans meet, the row after the meeting is flagged.
            EXPECT_EQ(v[i]->m_Flag, 1) << i;
        }
    }
    EXPECT_GT(neue, 0);
    EXPECT_LE(gleich, 1);
    EXPECT_EQ(geflaggt, 1);
    l.DeleteAll();
}

// The rounded inner corner's bend (its curvature peak, turning some 55 to
// 70 degrees inside a curved segment) wins over the 11 degree joint where
// the rounding meets the vertical arm: every kink turns round the bend.
TEST(AnalysiereULKnick, ABendInsideACurvedStretchBeatsAWeakerJoint) {
    Winkelstueck w(200, 2000, true);
    CCurveElement& K = w.kurve2;
    ASSERT_GT(K.m_Nodes.GetSize(), 3);
    Intervall iv(K);
    CSubBlockOutl& b = iv.b;
    CULReihenListe arbeit;
    w.p.ErzeugeULReihen(&b, arbeit, true);
    CULKnickListe laeufe;
    w.p.SucheULKnickLaeufe(&b, laeufe);
    int knicke = 0;
    for (POSITION pos = laeufe.GetHeadPosition(); pos != nullptr;) {
        const CULKnick* lauf = laeufe.GetNext(pos);
        CULKnick k;
        if (!w.p.AnalysiereULKnick(&b, lauf->m_ErsteReihe, lauf->m_LetzteReihe, true, k)) {
            continue;
        }
        ++knicke;
        const CFloatVect P = K.m_ThirdSpline.GetPointAtPos(k.m_Ecke);
        EXPECT_LT((P - CFloatVect(191.2f, 108.8f)).GetLength(), 1.0) << P.x << ", " << P.y;
    }
    EXPECT_GT(knicke, 0);
    laeufe.DeleteAll();
    arbeit.DeleteAll();
}

TEST(ErneuereULKnickReihen, KinksThatAreGoneNarrowOrWithoutSpacingAreLeftAlone) {
    struct Fall {
        const char* name;
        uint16_t dichte;
        bool weg;
        double neigung;  // of the last row against the first, degrees
    };
    const Fall faelle[] = {
        {"first row no longer in the list", 2000, true, 60.0},
        {"rows turned by less than 30 degrees", 2000, false, 20.0},
        {"UnterlegerDichte below 200 gives no spacing", 150, false, 60.0},
    };
    for (const Fall& f : faelle) {
        Quadratreihen q({{10.0, 390.0}, {20.0, 380.0}, {30.0, 370.0}});
        CCxOutlineParameter p;
        p.m_UnterlegerDichte = f.dichte;
        // Tilt the last row round its first end.
        CSubBlockZeile* T = q.b.m_Zeilen.GetTail();
        const double w = f.neigung * 3.14159265358979 / 180.0;
        const CFloatVect d = T->m_Punkt2 - T->m_Punkt1;
        T->m_Punkt2 = T->m_Punkt1 + CFloatVect(d.x * std::cos(w) - d.y * std::sin(w),
                                               d.x * std::sin(w) + d.y * std::cos(w));
        CULKnick k;
        k.m_ErsteReihe = q.b.m_Zeilen.GetHeadPosition();
        k.m_LetzteReihe = q.b.m_Zeilen.GetTailPosition();
        k.m_Ecke = q.kurve.m_ThirdSpline.GetPos(200.0);
        if (f.weg) {
            delete q.b.m_Zeilen.RemoveHead();
        }
        const INT_PTR vorher = q.b.m_Zeilen.GetCount();
        p.ErneuereULKnickReihen(&q.b, true, k);
        EXPECT_EQ(q.b.m_Zeilen.GetCount(), vorher) << f.name;
    }
}

TEST(VerschiebeULPos, ClampedMovesStayOnTheSideTheyStartOn) {
    Rechteck r;
    const CSpline& k = r.kurve.m_ThirdSpline;
    const CCurveNode a = r.kurve.m_Nodes.GetAt(0);
    const CCurveNode b = r.kurve.m_Nodes.GetAt(r.Letzter());
    const double erste = k.GetMidLength(a.m_dForward, b.m_dForward);
    const double zweite = k.GetMidLength(b.m_dBackward, a.m_dBackward);
    for (double weg : {10.0, 100.0, 1000.0, 5000.0}) {
        const CSplinePos p1 = k.GetPos(erste);
        const CSplinePos p2 = k.GetPos(zweite);
        for (const CSplinePos& q : {VerschiebeULPosZurueck(k, r.kurve, p1, weg),
                                    VerschiebeULPosVor(k, r.kurve, p1, weg)}) {
            EXPECT_TRUE(k.IsLengthBetween(k.GetLengthAtPos(q), a.m_dForward, b.m_dForward)) << weg;
        }
        for (const CSplinePos& q : {VerschiebeULPosZurueck(k, r.kurve, p2, weg),
                                    VerschiebeULPosVor(k, r.kurve, p2, weg)}) {
            EXPECT_TRUE(k.IsLengthBetween(k.GetLengthAtPos(q), b.m_dBackward, a.m_dBackward))
                << weg;
        }
    }
}

TEST(SucheULSehne, AChordThatCrossesTheContourBetweenItsEndsFails) {
    // A U shape: the level line at y = 50 crosses both arms.
    CSFloatVectArray pts;
    for (const CFloatVect& pt : {CFloatVect(0, 0), CFloatVect(0, 100), CFloatVect(40, 100),
                                 CFloatVect(40, 20), CFloatVect(60, 20), CFloatVect(60, 100),
                                 CFloatVect(100, 100), CFloatVect(100, 0), CFloatVect(0, 0)}) {
        pts.Add(CSFloatVect(pt, PointKind::Straight | PointKind::Corner));
    }
    CSpline s(pts, false);
    CXSplineLine a;
    CXSplineLine b;
    // Across the left arm only: from the left side (segment 0) to the inner
    // side of the arm (segment 2).
    EXPECT_TRUE(SucheULSehne(s, CFloatVect(20, 50), CFloatVect(1, 0), CSplinePos(0.0, 0, 0),
                             CSplinePos(80.0, 2, 0), a, b));
    EXPECT_NEAR(a.point.x, 0.0, 1e-3);
    EXPECT_NEAR(b.point.x, 40.0, 1e-3);
    // From the left side to the right side the chord crosses the gap.
    EXPECT_FALSE(SucheULSehne(s, CFloatVect(20, 50), CFloatVect(1, 0), CSplinePos(0.0, 0, 0),
                              CSplinePos(50.0, 6, 0), a, b));
}

TEST(TeileULReihenAmStart, DifferentEndFlagsAddAClosingRowToTheListUpToTheStart) {
    Rechteck r(30);
    r.p.m_UnterlegerArt = 0x04;
    const CSpline& k = r.kurve.m_ThirdSpline;
    CULReihenListe alle;
    r.p.BerechneULReihen(&r.kurve, false, r.Letzter(), 0, false, true, alle);
    const std::vector<const CULReihe*> v = Reihen(alle);
    ASSERT_GT(v.size(), 10u);
    size_t mitte = v.size() / 2;
    while (mitte < v.size() && v[mitte]->m_Richtung != 0) {
        ++mitte;
    }
    ASSERT_LT(mitte + 1, v.size());
    CULReihenListe ab;
    CULReihenListe bis;
    r.p.TeileULReihenAmStart(&r.kurve, k.GetLengthAtPos(v[mitte]->m_Pos2), 0, r.Letzter(), true,
                             false, ab, bis);
    ASSERT_GE(ab.GetCount(), 2);
    // The start row twice, and the second row from the start once more as
    // the closing row of the list up to the start.
    EXPECT_EQ(ab.GetCount() + bis.GetCount(), INT_PTR(v.size()) + 2);
    POSITION p = ab.GetHeadPosition();
    ab.GetNext(p);
    EXPECT_EQ(bis.GetTail()->m_Punkt1, ab.GetAt(p)->m_Punkt1);
    ab.DeleteAll();
    bis.DeleteAll();
    alle.DeleteAll();
}

namespace {

// A start at the arriving end of the return pass's last row, for the end
// flags (first, second) that let that row through the direction filter.
struct LetzteReihe {
    bool ende1 = true;
    size_t zeilen = 0;
    const CULReihe* letzte = nullptr;
    double start = 0.0;
};

}  // namespace

// A start at the last row leaves one row in the list from the start; with
// different end flags the closing row is then the last row of the list up to
// the start once more, its direction word turned over.
TEST(TeileULReihenAmStart, ClosingRowAfterAStartAtTheLastRowTurnsItsDirectionOver) {
    Rechteck r(30);
    r.p.m_UnterlegerArt = 0x04;
    const CSpline& k = r.kurve.m_ThirdSpline;
    int gefunden = 0;
    for (bool ende1 : {true, false}) {
        CULReihenListe alle;
        r.p.BerechneULReihen(&r.kurve, false, r.Letzter(), 0, !ende1, ende1, alle);
        const std::vector<const CULReihe*> v = Reihen(alle);
        ASSERT_GT(v.size(), 10u);
        const CULReihe& z = *v.back();
        const bool durch = ende1 ? z.m_Richtung == 0 : z.m_Richtung != 0;
        const CSplinePos& e = ende1 ? z.m_Pos2 : z.m_Pos1;
        if (!durch || e.segment < 0) {
            alle.DeleteAll();
            continue;
        }
        ++gefunden;
        CULReihenListe ab;
        CULReihenListe bis;
        const double ergebnis = r.p.TeileULReihenAmStart(&r.kurve, k.GetLengthAtPos(e), 0,
                                                         r.Letzter(), ende1, !ende1, ab, bis);
        EXPECT_NEAR(ergebnis, k.GetLengthAtPos(e), 1e-6) << ende1;
        ASSERT_EQ(ab.GetCount(), 1) << ende1;
        ASSERT_EQ(bis.GetCount(), INT_PTR(v.size()) + 1) << ende1;
        EXPECT_EQ(bis.GetTail()->m_Punkt1, z.m_Punkt1) << ende1;
        EXPECT_EQ(bis.GetTail()->m_Richtung, z.m_Richtung == 0 ? 1 : 0) << ende1;
        ab.DeleteAll();
        bis.DeleteAll();
        alle.DeleteAll();
    }
    EXPECT_GE(gefunden, 1);
}

namespace {

double Winkel(const CFloatVect& a, const CFloatVect& b) {
    const double w =
        std::fabs(std::atan2(double(a.x * b.y - a.y * b.x), double(a.x * b.x + a.y * b.y)));
    return std::min(w, 3.14159265358979 - w) * 180.0 / 3.14159265358979;
}

}  // namespace

// The bend of the L rebuilt straight from its kink, for both forward flags:
// the rows laid against the ray segment have no position at their
// corner-side end, lie inside the region and are parallel to the base row
// of the fan that is continued: T's when the side flag equals the forward
// flag, F's when the two differ. (The working range lies round the far end
// of the corner's cross-section; centred on the corner itself it left out
// the far wall, where the ray from the bound ends, and no fan was ever
// continued.)
TEST(ErneuereULKnickReihen, TheContinuedFanLaysRaySegmentRowsWithoutACornerSidePosition) {
    int gesehen[2] = {0, 0};
    for (bool vorwaerts : {true, false}) {
        Winkelstueck w(200);
        Intervall iv(w.kurve2);
        CSubBlockOutl& b = iv.b;
        CULReihenListe arbeit;
        w.p.ErzeugeULReihen(&b, arbeit, vorwaerts);
        CULKnickListe laeufe;
        w.p.SucheULKnickLaeufe(&b, laeufe);
        CULKnick k;
        bool gefunden = false;
        for (POSITION pos = laeufe.GetHeadPosition(); pos != nullptr && !gefunden;) {
            const CULKnick* lauf = laeufe.GetNext(pos);
            gefunden = w.p.AnalysiereULKnick(&b, lauf->m_ErsteReihe, lauf->m_LetzteReihe,
                                              vorwaerts, k);
        }
        ASSERT_TRUE(gefunden) << vorwaerts;
        POSITION pF = k.m_ErsteReihe;
        POSITION pT = k.m_LetzteReihe;
        if (b.m_ZeilenRichtung < 0) {
            std::swap(pF, pT);
        }
        const CSubBlockZeile* F = b.m_Zeilen.GetAt(pF);
        const CSubBlockZeile* T = b.m_Zeilen.GetAt(pT);
        const CFloatVect dF = F->m_Punkt2 - F->m_Punkt1;
        const CFloatVect dT = T->m_Punkt2 - T->m_Punkt1;
        const bool tWeiter = (k.m_bZweiteSeite != 0) == vorwaerts;
        w.p.ErneuereULKnickReihen(&b, vorwaerts, k);
        int strahl = 0;
        for (POSITION pos = b.m_Zeilen.GetHeadPosition(); pos != nullptr;) {
            const CSubBlockZeile* z = b.m_Zeilen.GetNext(pos);
            if (z->m_Pos1.segment >= 0 && z->m_Pos2.segment >= 0) {
                continue;
            }
            ++strahl;
            EXPECT_TRUE(z->m_Pos1.segment >= 0 || z->m_Pos2.segment >= 0) << vorwaerts;
            EXPECT_EQ(z->m_ZeilenNr, -1);
            const CFloatVect d = z->m_Punkt2 - z->m_Punkt1;
            EXPECT_LT(Winkel(d, tWeiter ? dT : dF), 0.1) << vorwaerts;
            EXPECT_GT(Winkel(d, tWeiter ? dF : dT), 30.0) << vorwaerts;
            for (const CFloatVect& q : {z->m_Punkt1, z->m_Punkt2}) {
                EXPECT_TRUE(Winkelstueck::ImL(q)) << q.x << ", " << q.y;
            }
        }
        gesehen[tWeiter ? 1 : 0] += strahl > 0 ? 1 : 0;
        laeufe.DeleteAll();
        arbeit.DeleteAll();
    }
    // One flag setting continues F's fan, the other T's.
    EXPECT_EQ(gesehen[0], 1);
    EXPECT_EQ(gesehen[1], 1);
}

namespace {

// Two hand-made kinks over rows whose ends are given by contour lengths on a
// polygon; the working list holds the same rows, numbered from 10 (plus
// nrVersatz), so that a split row can be found again in it.
struct Knickpaar {
    Knickpaar(const std::vector<std::pair<double, double>>& laengen,
              const std::vector<CFloatVect>& ecken = Quadrat(), int nrVersatz = 0)
        : q(laengen, ecken) {
        q.kurve.CreateSourceArrays();
        q.kurve.m_pFirstRail->CopySegments(q.kurve.m_ThirdSpline, -1, -1);
        int nr = 10;
        for (POSITION p = q.b.m_Zeilen.GetHeadPosition(); p != nullptr;) {
            pos.push_back(p);
            CSubBlockZeile* z = q.b.m_Zeilen.GetNext(p);
            z->m_ZeilenNr = nr;
            auto* a = new CULReihe;
            a->Kopiere(*z);
            a->m_Nr = nr + nrVersatz;
            arbeit.AddTail(a);
            ++nr;
        }
    }
    ~Knickpaar() {
        knicke.DeleteAll();
        arbeit.DeleteAll();
    }
    void Neu(int a, int e, double l, uint8_t seite) {
        auto* k = new CULKnick;
        k->m_ErsteReihe = pos[size_t(a)];
        k->m_LetzteReihe = pos[size_t(e)];
        k->m_Ecke = q.kurve.m_ThirdSpline.GetPos(l);
        k->m_bZweiteSeite = seite;
        knicke.AddTail(k);
    }
    // The kinks left, as row index ranges with their corner lengths.
    std::vector<std::pair<int, int>> Bereinigt() {
        CCxOutlineParameter p;
        p.BereinigeULKnicke(&q.b, arbeit, knicke);
        std::vector<std::pair<int, int>> ist;
        auto index = [&](POSITION x) {
            return int(std::find(pos.begin(), pos.end(), x) - pos.begin());
        };
        for (POSITION k = knicke.GetHeadPosition(); k != nullptr;) {
            const CULKnick* c = knicke.GetNext(k);
            ist.push_back({index(c->m_ErsteReihe), index(c->m_LetzteReihe)});
            ecken.push_back(q.kurve.m_ThirdSpline.GetLengthAtPos(c->m_Ecke));
        }
        return ist;
    }
    Quadratreihen q;
    std::vector<POSITION> pos;
    CULReihenListe arbeit;
    CULKnickListe knicke;
    std::vector<double> ecken;
};

}  // namespace

// Kinks round one corner on one side whose row ranges overlap become one,
// reaching as far as the farther of the two; ranges that only touch (the
// later kink starting at the earlier one's last row) stay two kinks.
TEST(BereinigeULKnicke, OverlappingKinksRoundOneCornerAreMerged) {
    struct Fall {
        const char* name;
        int erste1, letzte1, erste2, letzte2;  // row indices of the two kinks
        double eck2;                           // the second kink's corner length
        std::vector<std::pair<int, int>> danach;
    };
    const Fall faelle[] = {
        {"overlap reaching farther", 1, 4, 2, 6, 200.0, {{1, 6}}},
        {"overlap inside, corners 0.005 apart", 1, 5, 2, 4, 200.005, {{1, 5}}},
        {"ranges only touching", 1, 3, 3, 6, 200.0, {{1, 3}, {3, 6}}},
    };
    for (const Fall& f : faelle) {
        Knickpaar k(Verbunden(8));
        k.Neu(f.erste1, f.letzte1, 200.0, 1);
        k.Neu(f.erste2, f.letzte2, f.eck2, 1);
        EXPECT_EQ(k.Bereinigt(), f.danach) << f.name;
    }
}

// Two overlapping kinks on the same side round different corners share one
// split row: the row whose corner end lies nearest the point that divides
// the stretch between the corners in the ratio of their turning angles, so
// that the split keeps away from the sharper corner. A split row that
// cannot be found again among the rows as laid drops the later kink.
TEST(BereinigeULKnicke, SameSideKinksShareASplitRowAwayFromTheSharperCorner) {
    const double s3 = std::sqrt(3.0);
    // Up the left edge, then turning by 30 and by 60 degrees (or by 60 and
    // by 30) at the lengths 100 and 200, along straight stretches of 100.
    const std::vector<CFloatVect> erst30 = {CFloatVect(0, 0),
                                            CFloatVect(0, 100),
                                            CFloatVect(50, 100 + 50 * s3),
                                            CFloatVect(150, 100 + 50 * s3),
                                            CFloatVect(150, 0),
                                            CFloatVect(0, 0)};
    const std::vector<CFloatVect> erst60 = {CFloatVect(0, 0),
                                            CFloatVect(0, 100),
                                            CFloatVect(50 * s3, 150),
                                            CFloatVect(100 + 50 * s3, 150),
                                            CFloatVect(100 + 50 * s3, 0),
                                            CFloatVect(0, 0)};
    struct Fall {
        const char* name;
        const std::vector<CFloatVect>& ecken;
        int nrVersatz;
        std::vector<std::pair<int, int>> danach;
    };
    const Fall faelle[] = {
        // M = 100 + 100 x 30 / 90: the row ending at 140 (row 4) is nearest.
        {"30 then 60 degrees", erst30, 0, {{0, 4}, {4, 9}}},
        // M = 100 + 100 x 60 / 90: the row ending at 160 (row 5).
        {"60 then 30 degrees", erst60, 0, {{0, 5}, {5, 9}}},
        {"split row not among the rows as laid", erst30, 100, {{0, 6}}},
    };
    for (const Fall& f : faelle) {
        // First ends at 60, 80, .. 240 over both corners; second ends on
        // the bottom edge.
        std::vector<std::pair<double, double>> laengen;
        for (int i = 0; i < 10; ++i) {
            laengen.push_back({60.0 + 20.0 * i, 620.0 - 5.0 * i});
        }
        Knickpaar k(laengen, f.ecken, f.nrVersatz);
        k.Neu(0, 6, 100.0, 0);
        k.Neu(3, 9, 200.0, 0);
        EXPECT_EQ(k.Bereinigt(), f.danach) << f.name;
    }
}

// Overlapping kinks on opposite sides: the kink with the larger turning angle
// is the stronger (the later one on equal angles). When the far end of the
// weaker kink's row at its corner lies just behind the stronger corner, the
// weaker kink goes and the stronger stays as it was (the stronger one was
// dropped instead); when it lies ahead, both share the split row nearest
// the point that divides the stretch from the stronger corner in the
// stronger's share of the angles.
TEST(BereinigeULKnicke, OfOppositeKinksTheWeakerOneGoesNotTheStronger) {
    struct Fall {
        const char* name;
        double eckV, eckK;  // corner lengths: V's on the first ends, K's on the second
        std::vector<std::pair<int, int>> danach;
        std::vector<double> eckenDanach;
    };
    const Fall faelle[] = {
        // Row 5 is next to K's corner; its first end 110 lies 10 ahead of
        // V's corner: M = 100 + 10 x 90 / 135, nearest the row ending at 110.
        {"V 90 stronger than K 45 degrees", 100.0, 290.0, {{0, 5}, {5, 9}}, {100.0, 290.0}},
        // Row 5 is next to V's corner; its second end 290 lies 10 behind
        // K's corner: V goes.
        {"K 90 stronger than V 76 degrees", 110.0, 300.0, {{3, 9}}, {300.0}},
        // On equal angles K is the stronger. The cross-section through K's
        // corner is row 4 (it ends there), so P is row 4's first end 100,
        // half the contour from K's corner: M = 300 + 200 x 90 / 180 lies
        // at the closing point, nearest row 0's second end 340.
        {"both 90 degrees: K is the stronger", 100.0, 300.0, {{0, 0}, {0, 9}}, {100.0, 300.0}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::pair<double, double>> laengen;
        for (int i = 0; i < 10; ++i) {
            laengen.push_back({60.0 + 10.0 * i, 340.0 - 10.0 * i});
        }
        Knickpaar k(laengen);
        k.Neu(0, 6, f.eckV, 0);
        k.Neu(3, 9, f.eckK, 1);
        EXPECT_EQ(k.Bereinigt(), f.danach) << f.name;
        ASSERT_EQ(k.ecken.size(), f.eckenDanach.size()) << f.name;
        for (size_t i = 0; i < k.ecken.size(); ++i) {
            EXPECT_NEAR(k.ecken[i], f.eckenDanach[i], kTol) << f.name;
        }
    }
}
