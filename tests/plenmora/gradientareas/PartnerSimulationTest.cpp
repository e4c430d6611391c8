// The partner simulation: an area sewn after its neighbour learns the
// neighbour's rows from a run of the neighbour's fill that ends in its first
// section; an area sewn first places its ends alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GebieteNaehen.h"
#include "LinkesGebiet.h"
#include "plenmora/areas/AreaList.h"
#include "plenmora/exports/FarbVerlaufsGebietExport.h"
#include "plenmora/gradientareas/FarbVerlaufParameter.h"
#include "plenmora/parameters/PlenmoraState.h"

namespace {

// Sews area id, which must succeed.
CSFloatVectArray NaeheGebiet(zwei_gebiete::Zone& z, int id) {
    CSFloatVectArray out;
    EXPECT_EQ(zwei_gebiete::NaeheGebiet(z, id, out), 1) << id;
    return out;
}

}  // namespace

TEST(SimulierePartner, AnAreaSewnAfterItsNeighbourRunsTheNeighboursFillUpToItsRows) {
    struct Fall {
        const char* name;
        int erstes;
        int zweites;
    };
    for (const Fall& fall : {Fall{"A then B", 1, 2}, Fall{"B then A", 2, 1}}) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        NaeheGebiet(z, fall.erstes);
        const CSFloatVectArray export2 = NaeheGebiet(z, fall.zweites);

        // The same call on a parameter object of its own, from the same state.
        ResetPlenmoraState();
        zwei_gebiete::Zone w;
        NaeheGebiet(w, fall.erstes);
        w.r.m_AktuellesGebiet = fall.zweites;
        CFarbVerlaufParameter p;
        p.Laden(0, w.r);
        CSFloatVectArray out;
        ASSERT_EQ(p.GebietBerechnen(out), 1) << fall.name;
        const CFarbVerlaufsGebiet* partner = p.FindeGebiet(fall.erstes);
        ASSERT_NE(partner, nullptr);
        // The partner's run reached its section: it found its entry row on
        // its own rows, and both areas know their entry, so the turns paired.
        EXPECT_NE(p.m_pPartnerWalk, nullptr) << fall.name;
        EXPECT_NE(partner->m_nEintrittsZeile, -1) << fall.name;
        EXPECT_NE(partner->m_nEintrittsSeite, -1) << fall.name;
        EXPECT_NE(p.m_pAktuellesGebiet->m_nEintrittsZeile, -1) << fall.name;
        // The nested run sewed nothing into the area's stitches.
        ASSERT_EQ(out.GetSize(), export2.GetSize()) << fall.name;
        for (int i = 0; i < out.GetSize(); ++i) {
            ASSERT_EQ(out.GetAt(i), export2.GetAt(i)) << fall.name << " " << i;
        }
    }
}

TEST(SimulierePartner, TheAreaSewnFirstRunsNoPartnerAndTheStructKeepsItsEntries) {
    ResetPlenmoraState();
    zwei_gebiete::Zone z;
    CFarbVerlaufParameter p;
    p.Laden(0, z.r);
    CSFloatVectArray out;
    ASSERT_EQ(p.GebietBerechnen(out), 1);
    EXPECT_EQ(p.m_pPartnerWalk, nullptr);
    EXPECT_EQ(p.FindeGebiet(2)->m_nEintrittsZeile, -1);
    // A partner given an entry only for its run does not hand it back.
    ResetPlenmoraState();
    zwei_gebiete::Zone w;
    NaeheGebiet(w, 1);
    CFarbVerlaufsGebiet* a = w.r.m_Gebiete.GetHead();
    a->m_bHatEintritt = 0;
    NaeheGebiet(w, 2);
    EXPECT_EQ(a->m_bHatEintritt, 0);
}

// The hook's calls on hand-made rows through the zone: the start call hangs
// the records, the first section call places the ends, as the partner not
// yet sewn (fixed side) or as a partner sewn before whose fill cannot run
// (no outline: mirrored on the own rows); they equal the ends placed
// directly. A second section of the same fill leaves them alone. An area
// sewn first whose entry side is unknown places nothing.
TEST(BearbeiteNachbarn, APieceIsPlacedOncePerCoverFillInItsFirstSection) {
    struct Fall {
        const char* name;
        uint8_t fertig;
        int32_t seite;
    };
    for (const Fall& fall : {Fall{"partner to come", 0, 1}, Fall{"partner sewn, no outline", 1, 1},
                             Fall{"partner to come, no entry side", 0, -1}}) {
        auto vorbereiten = [&fall](zwei_gebiete::LinkesGebiet& g) {
            g.n->m_pPartner->m_bFertig = fall.fertig;
            g.n->m_pPartner->m_bUmrissGebaut = 1;  // and nothing assembled
            g.n->m_pPartner->m_Umriss.RemoveAll();
        };
        const CFloatVect richtung(100.0, 0.0);  // the owner's fill direction
        std::vector<double> direkt;
        {
            zwei_gebiete::LinkesGebiet g;
            vorbereiten(g);
            CHashList rows;
            for (int nr = 0; nr < 6; ++nr) {
                zwei_gebiete::Zeile(rows, nr, 100.0 + 2.5 * nr, 530.0);
            }
            g.p.VerzahnungsZeilen(rows, *g.n, richtung);
            g.p.SetzeZeilenEnden(rows, *g.n, richtung);
            for (POSITION pos = rows.GetHeadPosition(); pos != nullptr;) {
                direkt.push_back(rows.GetNext(pos)->FindMarke(g.n->m_nLaufNr)->m_dAbstand);
            }
        }
        zwei_gebiete::LinkesGebiet g;
        vorbereiten(g);
        CHashList rows;
        std::vector<CHashZeile*> zeilen;
        for (int nr = 0; nr < 6; ++nr) {
            zeilen.push_back(zwei_gebiete::Zeile(rows, nr, 100.0 + 2.5 * nr, 530.0));
        }
        CAreaList walk;
        walk.m_pRows = &rows;
        COutlineParameter owner;
        ASSERT_TRUE(CFarbVerlaufParameter::FarbVerlaufCallback(&g.p, 1, 0, &walk, &owner,
                                                               CFloatVect(), -1, 0, CFloatVect()));
        const int32_t key = g.n->m_nLaufNr;
        // The start call only hangs the records.
        EXPECT_EQ(zeilen[0]->FindMarke(key)->m_dAbstand, CHashMarke::kUngesetzt) << fall.name;
        ASSERT_TRUE(CFarbVerlaufParameter::FarbVerlaufCallback(
            &g.p, 0, 0, &walk, &owner, CFloatVect(500, 105), 2, fall.seite, CFloatVect()));
        if (fall.seite == -1) {
            for (size_t i = 0; i < zeilen.size(); ++i) {
                EXPECT_EQ(zeilen[i]->FindMarke(key)->m_dAbstand, CHashMarke::kUngesetzt) << i;
            }
            continue;
        }
        for (size_t i = 0; i < zeilen.size(); ++i) {
            EXPECT_NE(direkt[i], CHashMarke::kUngesetzt) << fall.name << " " << i;
            EXPECT_EQ(zeilen[i]->FindMarke(key)->m_dAbstand, direkt[i]) << fall.name << " " << i;
        }
        zeilen[0]->FindMarke(key)->m_dAbstand = 480.0;
        ASSERT_TRUE(CFarbVerlaufParameter::FarbVerlaufCallback(
            &g.p, 0, 0, &walk, &owner, CFloatVect(500, 105), 2, 1, CFloatVect()));
        EXPECT_EQ(zeilen[0]->FindMarke(key)->m_dAbstand, 480.0) << fall.name;
    }
}

namespace {

// The three-area strip 100 x 60 mm with zones at x 333 and 666.
constexpr double kZonen[2] = {333.0, 666.0};
constexpr double kHalb = zwei_gebiete::kZonenHalbbreite;
constexpr double kTol = 0.05;

void DreiGebiete(zwei_gebiete::Zone& z) {
    z.r.m_Verzahnungslinien.DeleteAll();
    z.r.m_Gebiete.DeleteAll();
    z.r.m_FVReihe.RemoveAll();
    zwei_gebiete::Streifen(z.r, 1000, 600, {kZonen[0], kZonen[1]});
}

// The points of s strictly inside zone k (not on its curves nor on the top
// and bottom edge, where travels run).
std::vector<CSFloatVect> InZone(const CSFloatVectArray& s, int k) {
    std::vector<CSFloatVect> out;
    for (int i = 0; i < s.GetSize(); ++i) {
        const CSFloatVect p = s.GetAt(i);
        if (p.x > kZonen[k] - kHalb + 0.5 && p.x < kZonen[k] + kHalb - 0.5 && p.y > 0.5 &&
            p.y < 599.5) {
            out.push_back(p);
        }
    }
    return out;
}

}  // namespace

// Three areas in a row sewn in every kind of order: the middle area is the
// later side of one zone and the fixed side of the other, or the later side
// of both (two partner runs in one fill). Every stitch lies inside its
// area's outline over its zones; in each zone the side sewn first ends at
// the sequence's depths (0.25 and 0.75 of the 60 wide zone plus half the
// overlap) and the side sewn later reaches 15 (the overlap) past a fixed
// end beside it; the same order sewn twice gives the same stitches.
TEST(SimulierePartner, ThreeAreasMeshInBothZonesInAnyOrder) {
    const std::vector<std::vector<int>> orders = {{1, 2, 3}, {2, 1, 3}, {1, 3, 2}, {3, 2, 1}};
    for (const std::vector<int>& order : orders) {
        const std::string name =
            std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]);
        std::vector<std::vector<CSFloatVectArray>> runs(2);
        for (std::vector<CSFloatVectArray>& out : runs) {
            ResetPlenmoraState();
            zwei_gebiete::Zone z;
            DreiGebiete(z);
            out.resize(4);  // by area id
            for (int id : order) {
                out[size_t(id)].Copy(NaeheGebiet(z, id));
            }
        }
        const std::vector<CSFloatVectArray>& out = runs[0];
        for (int id = 1; id <= 3; ++id) {
            const double links = id == 1 ? 0.0 : kZonen[id - 2] - kHalb;
            const double rechts = id == 3 ? 1000.0 : kZonen[id - 1] + kHalb;
            ASSERT_GT(out[size_t(id)].GetSize(), 200) << name << " area " << id;
            ASSERT_EQ(runs[1][size_t(id)].GetSize(), out[size_t(id)].GetSize()) << name;
            for (int i = 0; i < out[size_t(id)].GetSize(); ++i) {
                const CSFloatVect p = out[size_t(id)].GetAt(i);
                EXPECT_TRUE(p.x >= links - kTol && p.x <= rechts + kTol && p.y >= -kTol &&
                            p.y <= 600 + kTol)
                    << name << " area " << id << " " << i << ": " << p.x << " " << p.y;
                ASSERT_EQ(runs[1][size_t(id)].GetAt(i), p) << name << " area " << id << " " << i;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const int linkesGebiet = k + 1;
            const int rechtesGebiet = k + 2;
            const bool linksZuerst = std::find(order.begin(), order.end(), linkesGebiet) <
                                     std::find(order.begin(), order.end(), rechtesGebiet);
            const int festId = linksZuerst ? linkesGebiet : rechtesGebiet;
            const int spaeterId = linksZuerst ? rechtesGebiet : linkesGebiet;
            const double anfang = linksZuerst ? kZonen[k] - kHalb : kZonen[k] + kHalb;
            const double richtung = linksZuerst ? 1.0 : -1.0;
            const std::vector<CSFloatVect> fest = InZone(out[size_t(festId)], k);
            const std::vector<CSFloatVect> spaeter = InZone(out[size_t(spaeterId)], k);
            ASSERT_GT(fest.size(), 100u) << name << " zone " << k;
            ASSERT_GT(spaeter.size(), 100u) << name << " zone " << k;
            for (const CSFloatVect& p : fest) {
                const double tiefe = (p.x - anfang) * richtung;
                EXPECT_TRUE(std::abs(tiefe - 22.5) <= kTol || std::abs(tiefe - 52.5) <= kTol)
                    << name << " zone " << k << ": " << p.x << " " << p.y;
            }
            size_t verzahnt = 0;
            for (const CSFloatVect& p : spaeter) {
                for (const CSFloatVect& q : fest) {
                    if (std::abs(p.y - q.y) <= 5.1 &&
                        std::abs((q.x - p.x) * richtung - 15.0) <= kTol) {
                        ++verzahnt;
                        break;
                    }
                }
            }
            EXPECT_GE(verzahnt + 2, spaeter.size()) << name << " zone " << k;
        }
    }
}

namespace {

struct Loch {
    double x;
    double y;
    double r;
};

// The distance from c to the segment from a to b.
double AbstandZurStrecke(const CSFloatVect& a, const CSFloatVect& b, double cx, double cy) {
    const double dx = double(b.x) - a.x;
    const double dy = double(b.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0.0 ? ((cx - a.x) * dx + (cy - a.y) * dy) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(a.x + t * dx - cx, a.y + t * dy - cy);
}

}  // namespace

// The benchmark's smaller plate: 150 x 100 mm with three holes, rows at 30
// degrees, cut into three areas and sewn left to right (each later area runs
// its done neighbour's fill): every area gives stitches, none leaves the
// plate or crosses a hole, and a second run after a state reset is the same.
TEST(SimulierePartner, ThePlateWithThreeHolesSewsEveryAreaInsideTheSameTwice) {
    const Loch loecher[] = {{400.0, 500.0, 150.0}, {900.0, 300.0, 100.0}, {1100.0, 700.0, 120.0}};
    std::vector<std::vector<CSFloatVectArray>> runs(2);
    for (std::vector<CSFloatVectArray>& out : runs) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        z.r.m_Verzahnungslinien.DeleteAll();
        z.r.m_Gebiete.DeleteAll();
        z.r.m_AussenKontur.RemoveAll();
        z.r.m_Richtungslinien.DeleteAll();
        z.r.m_FVReihe.RemoveAll();
        outline_fixtures::Platte150x100(z.r);
        zwei_gebiete::Streifen(z.r, 1500, 1000, {670.0, 1270.0});
        out.resize(3);
        for (int id = 1; id <= 3; ++id) {
            out[size_t(id - 1)].Copy(NaeheGebiet(z, id));
        }
    }
    for (size_t k = 0; k < 3; ++k) {
        const CSFloatVectArray& s = runs[0][k];
        ASSERT_GT(s.GetSize(), 100) << k;
        ASSERT_EQ(runs[1][k].GetSize(), s.GetSize()) << k;
        for (int i = 0; i < s.GetSize(); ++i) {
            const CSFloatVect p = s.GetAt(i);
            ASSERT_EQ(runs[1][k].GetAt(i), p) << k << " " << i;
            EXPECT_TRUE(p.x >= -kTol && p.x <= 1500 + kTol && p.y >= -kTol && p.y <= 1000 + kTol)
                << k << " " << i << ": " << p.x << " " << p.y;
            if (i == 0) {
                continue;
            }
            for (const Loch& l : loecher) {
                EXPECT_GT(AbstandZurStrecke(s.GetAt(i - 1), p, l.x, l.y), l.r - 1.0)
                    << k << " " << i << ": " << p.x << " " << p.y;
            }
        }
    }
}

// A partner whose fill fails (its outline crosses itself) hands its error to
// the caller's struct while the struct's status is 0, and the ends are
// placed against it mirrored on the own rows; an earlier status stays.
TEST(SimulierePartner, AFailingPartnerRunHandsItsErrorOnOnlyWhileTheStatusIsZero) {
    for (int32_t vorher : {0, -7}) {
        ResetPlenmoraState();
        zwei_gebiete::Zone z;
        NaeheGebiet(z, 1);
        z.r.m_AktuellesGebiet = 2;
        z.r.m_Status = vorher;
        CFarbVerlaufParameter p;
        p.Laden(0, z.r);
        CFarbVerlaufsGebiet* a = p.FindeGebiet(1);
        a->m_Umriss.RemoveAll();
        for (const CFloatVect& q : {CFloatVect(0, 0), CFloatVect(530, 600), CFloatVect(530, 0),
                                    CFloatVect(0, 600), CFloatVect(0, 0)}) {
            a->m_Umriss.Add(CSFloatVect(q.x, q.y, PointKind::Straight));
        }
        a->m_bUmrissGebaut = 1;
        CSFloatVectArray out;
        EXPECT_EQ(p.GebietBerechnen(out), 1) << vorher;
        EXPECT_EQ(p.m_pPartnerWalk, nullptr) << vorher;
        if (vorher == 0) {
            EXPECT_NE(z.r.m_Status, 0);
        } else {
            EXPECT_EQ(z.r.m_Status, vorher);
        }
        // The ends stop inside the zone, short of the plain fill's end on
        // the far curve.
        int innen = 0;
        for (int i = 0; i < out.GetSize(); ++i) {
            const CSFloatVect q = out.GetAt(i);
            innen += q.x > zwei_gebiete::kZoneLinks + 0.5 &&
                             q.x < zwei_gebiete::kZoneRechts - 0.5 && q.y > 0.5 && q.y < 599.5
                         ? 1
                         : 0;
        }
        EXPECT_GT(innen, 100) << vorher;
    }
}
