// The steps of the area order on links built by hand: the stitching
// direction of a link and the choice among equally near neighbours.

#include <gtest/gtest.h>

#include <memory>

#include "../OutlineObjectTestHilfen.h"
#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/OutlineObject.h"
#include "model/outline/farbverlauf/Farbverlauf.h"
#include "plenmora/records/GradientArea.h"

using namespace outline_test;
using namespace farbverlauf;

namespace {

// The outer contour, a 1000 square.
class Reihenfolge : public ::testing::Test {
protected:
    Reihenfolge() : aussen(Quadrat(0, 0, 1000)), s(*aussen, true) {}
    ~Reihenfolge() override { areas.DeleteAll(); }

    // A new area of the list, not yet ordered.
    CFarbVerlaufsGebiet* Gebiet(int32_t id) {
        auto* a = new CFarbVerlaufsGebiet();
        a->m_nId = id;
        areas.AddTail(a);
        return a;
    }
    // A contour piece of area owner from `from` to `to` on the outer contour.
    static CFarbVerlaufsRandstueck* Stueck(CFarbVerlaufsGebiet& owner, CSplinePos from,
                                           CSplinePos to) {
        auto* p = new CFarbVerlaufsRandstueck();
        p->m_KonturVon = from;
        p->m_KonturBis = to;
        p->m_KonturNr[0] = 0;
        p->m_KonturNr[1] = 0;
        p->m_nRichtung = 1;
        owner.m_Randstuecke.AddTail(p);
        return p;
    }
    // A link of kind 0 along curve from area owner to partner, whose span
    // runs on the outer contour from ka to ke.
    CFarbVerlaufsNachbar* Link(CFarbVerlaufsGebiet& owner, CFarbVerlaufsGebiet* partner,
                               CSplinePos ka, CSplinePos ke) {
        auto* l = new CFarbVerlaufsNachbar();
        l->m_nArt = 0;
        l->m_pVerzahnung = kurve.get();
        l->m_pErstes = Stueck(owner, ka, ka);
        l->m_pLetztes = Stueck(owner, ke, ke);
        l->m_pEndStuecke[0] = l->m_pErstes;
        l->m_pPartner = partner;
        owner.m_Nachbarn.AddTail(l);
        return l;
    }
    // The link from b back to a that is the counterpart of ab.
    CFarbVerlaufsNachbar* Gegenlink(CFarbVerlaufsGebiet& b, CFarbVerlaufsGebiet& a,
                                    CFarbVerlaufsNachbar& ab) {
        CFarbVerlaufsNachbar* ba =
            Link(b, &a, ab.m_pErstes->m_KonturVon, ab.m_pLetztes->m_KonturBis);
        ab.m_pPartnerStuecke[0] = ba->m_pErstes;
        ab.m_pPartnerStuecke[1] = ba->m_pLetztes;
        ba->m_pPartnerStuecke[0] = ab.m_pErstes;
        ba->m_pPartnerStuecke[1] = ab.m_pLetztes;
        return ba;
    }

    // The position on the outer contour nearest to point.
    CSplinePos Pos(CFloatVect point) const {
        CSplinePos p;
        s.GetNearestPos(point, &p.t, &p.segment);
        return p;
    }

    std::unique_ptr<CSFloatVectArray> aussen;
    CSpline s;
    const CSplinePos kUnten250 = Pos(CFloatVect(250, 0));
    const CSplinePos kUnten500 = Pos(CFloatVect(500, 0));
    const CSplinePos kUnten750 = Pos(CFloatVect(750, 0));
    const CSplinePos kOben500 = Pos(CFloatVect(500, 1000));
    // The interlock curve: upwards across the square at x = 500.
    std::unique_ptr<CSFloatVectArray> kurve{Kontur({{500, -50}, {500, 1050}})};
    CFarbVerlaufsGebietListe areas;
};

TEST_F(Reihenfolge, TheStitchingDirectionFollowsTheCurveTowardsTheReference) {
    struct Fall {
        const char* name;
        CSplinePos ka;
        CSplinePos ke;
        CFloatVect reference;
        int richtung;
    };
    const Fall faelle[] = {
        {"reference near the contour end", kUnten500, kOben500, CFloatVect(480, 900), 1},
        {"reference near the contour begin", kUnten500, kOben500, CFloatVect(480, 100), -1},
        // Begin and end on either side of the curve project onto one length.
        {"begin and end beside each other", kUnten250, kUnten750, CFloatVect(480, 900), 0},
    };
    for (const Fall& f : faelle) {
        CFarbVerlaufsGebiet* a = Gebiet(1);
        const CFarbVerlaufsNachbar* l = Link(*a, nullptr, f.ka, f.ke);
        EXPECT_EQ(BestimmeLaufrichtung(*l, f.reference, s), f.richtung) << f.name;
    }
}

TEST_F(Reihenfolge, ALinkWithoutDirectionPassesNoneToItsNeighbour) {
    struct Fall {
        const char* name;
        CSplinePos ka;
        CSplinePos ke;
        double richtung;
    };
    for (const Fall& f : {Fall{"across the curve", kUnten500, kOben500, 1.0},
                          Fall{"beside each other", kUnten250, kUnten750, 0.0}}) {
        areas.DeleteAll();
        CFarbVerlaufsGebiet* z = Gebiet(1);
        CFarbVerlaufsGebiet* n = Gebiet(2);
        CFarbVerlaufsGebiet* m = Gebiet(3);
        CFarbVerlaufsNachbar* zn = Link(*z, n, f.ka, f.ke);
        CFarbVerlaufsNachbar* nz = Gegenlink(*n, *z, *zn);
        // n's further link, which only a direction reaching n can set.
        CFarbVerlaufsNachbar* nm = Link(*n, m, kUnten500, kOben500);
        ASSERT_EQ(n->m_Nachbarn.FindeGegenstueck(*zn), nz) << f.name;
        SetzeLaufrichtungen(areas, s, *z, CFloatVect(500, 990));
        EXPECT_EQ(zn->m_dLaufrichtung, f.richtung) << f.name;
        EXPECT_EQ(nz->m_dLaufrichtung, f.richtung) << f.name;
        EXPECT_EQ(nm->m_dLaufrichtung != 0.0, f.richtung != 0.0) << f.name;
    }
}

TEST_F(Reihenfolge, EqualMeasuresKeepTheEarlierLink) {
    // The end area, entered at the middle of the bottom edge, with two
    // unordered neighbours a quarter of the edge away on either side.
    for (bool linksZuerst : {true, false}) {
        areas.DeleteAll();
        CFarbVerlaufsGebiet* f = Gebiet(1);
        CFarbVerlaufsGebiet* links = Gebiet(2);
        CFarbVerlaufsGebiet* rechts = Gebiet(3);
        f->m_Marke = 1;
        f->m_StartPos = kUnten500;
        if (linksZuerst) {
            Link(*f, links, kUnten250, kUnten250);
            Link(*f, rechts, kUnten750, kUnten750);
        } else {
            Link(*f, rechts, kUnten750, kUnten750);
            Link(*f, links, kUnten250, kUnten250);
        }
        ASSERT_EQ(Abstand(s, kUnten500, kUnten250, -1), Abstand(s, kUnten500, kUnten750, 1));
        CFarbVerlaufsGebiet* next = nullptr;
        CSplinePos target;
        CSplinePos start;
        int16_t direction = 0;
        ASSERT_TRUE(
            SucheNaechstesGebiet(*f, s, nullptr, nullptr, 0, next, target, direction, start));
        EXPECT_EQ(next, linksZuerst ? links : rechts);
        EXPECT_TRUE(target.IsEqual(linksZuerst ? kUnten250 : kUnten750));
        EXPECT_EQ(direction, linksZuerst ? -1 : 1);
        EXPECT_TRUE(start.IsEqual(kUnten500));
    }
}

TEST_F(Reihenfolge, ASingleAreaIsBothStartAndEnd) {
    // One area whose boundary is the whole outer contour, in two pieces.
    COutlineObject fill;
    fill.GetAussenkurve().Copy(*aussen);
    fill.SetEndOffset(CFloatVect(1000, 1000));
    CFarbVerlaufsGebiet* a = Gebiet(7);
    Stueck(*a, kUnten500, kOben500);
    Stueck(*a, kOben500, kUnten500);
    int32_t first = -1;
    ASSERT_TRUE(fill.OrdneGebiete(areas, fill.GetVerzahnungslinien(), CIntArray(), first));
    EXPECT_EQ(first, 7);
    EXPECT_EQ(a->m_Marke, 1);
    EXPECT_EQ(a->m_nWert, -1);
    EXPECT_TRUE(a->m_Weg.IsEmpty());
    EXPECT_EQ(a->m_KonturStartPos.segment, -1);
    // Entry nearest to the start point, exit at the end point.
    EXPECT_TRUE(s.GetPointAtPos(a->m_StartPos).IsNear(CFloatVect(0, 0), 0.01));
    EXPECT_TRUE(s.GetPointAtPos(a->m_EndPos).IsNear(CFloatVect(1000, 1000), 0.01));
}

}  // namespace
