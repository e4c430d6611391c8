// Route pieces and route lists of a gradient band's travel: reversing,
// cloning, deleting and joining routes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GradientFixture.h"
#include "plenmora/gradient/RouteElements.h"
#include "plenmora/gradient/RouteSearch.h"

using namespace gradient_fixtures;

namespace {

// Made-up addresses that serve as identities and print predictably. They point to no object, so
// nothing in these tests may follow them.
CAreaElement* const kBereichA = reinterpret_cast<CAreaElement*>(0x100);
CAreaElement* const kBereichB = reinterpret_cast<CAreaElement*>(0x200);
CVerlaufsRandStueck* const kStueck1 = reinterpret_cast<CVerlaufsRandStueck*>(0x300);

// Every field of a piece, so that two pieces compare by value.
std::string Beschreibe(const CWegElement& e) {
    char buf[256];
    // The type tests choose the cast. Whatever is not a straight, a curve or a border run is
    // treated as a node, so a further kind of piece would need its own branch before the last one.
    if (e.IsGerade()) {
        const auto& g = static_cast<const CWegGerade&>(e);
        snprintf(buf, sizeof buf, "G %d %p %.3f %.3f %.3f %.3f", g.m_nZeile,
                 static_cast<void*>(g.m_pBereich), g.m_Punkt1.x, g.m_Punkt1.y, g.m_Punkt2.x,
                 g.m_Punkt2.y);
    } else if (e.IsKurve()) {
        const auto& k = static_cast<const CWegKurve&>(e);
        snprintf(buf, sizeof buf, "K %p %.3f/%d %.3f/%d %d %d", static_cast<void*>(k.m_pKurve),
                 k.m_Von.t, k.m_Von.segment, k.m_Bis.t, k.m_Bis.segment, k.m_nRichtung, k.m_bFlag);
    } else if (e.IsRand()) {
        const auto& r = static_cast<const CWegRand&>(e);
        snprintf(buf, sizeof buf, "R %p %p %.3f/%d %.3f/%d %d", static_cast<void*>(r.m_pErstes),
                 static_cast<void*>(r.m_pLetztes), r.m_Von.t, r.m_Von.segment, r.m_Bis.t,
                 r.m_Bis.segment, r.m_bVorwaerts);
    } else {
        const auto& n = static_cast<const CWegKnoten&>(e);
        snprintf(buf, sizeof buf, "N %p %p %d %d", static_cast<void*>(n.m_pA),
                 static_cast<void*>(n.m_pB), n.m_nA, n.m_nB);
    }
    // The conversion to std::string copies the text, so nothing refers to the local buffer after
    // the return.
    return buf;
}

// Keeps the order of the pieces, so comparing two results checks length, order and every printed
// field at once.
std::vector<std::string> Beschreibe(const CWegListe& route) {
    std::vector<std::string> out;
    for (POSITION pos = route.GetHeadPosition(); pos != nullptr;) {
        out.push_back(Beschreibe(*route.GetNext(pos)));
    }
    return out;
}

// One piece of each kind, with fields that reversing must change.
void FuelleWeg(CWegListe& route, CCurveElement* curve) {
    // The two ends of each piece differ, so a swap that is left out shows up in the description.
    route.AddTail(new CWegGerade(7, kBereichA, CFloatVect(1, 2), CFloatVect(30, 2)));
    route.AddTail(new CWegKurve(curve, CSplinePos(1.5, 0), CSplinePos(4.0, 2), 1, 1));
    route.AddTail(new CWegKnoten(kBereichA, kBereichB, 1, 3));
    route.AddTail(new CWegRand(kStueck1, nullptr, CSplinePos(2.0, 1), kUngesetztePosition, 1));
}

}  // namespace

TEST(WegElemente, EachPieceAnswersOnlyItsOwnTypeTestAndDefaultsAreUnset) {
    const CWegGerade g;
    const CWegKurve k;
    const CWegRand r;
    const CWegKnoten n;
    const std::vector<const CWegElement*> pieces{&g, &k, &r, &n};
    for (size_t i = 0; i < pieces.size(); ++i) {
        // The four tests stand in the same order as the pieces above, so the expected answers are
        // true exactly on the diagonal.
        const bool tests[4] = {pieces[i]->IsGerade(), pieces[i]->IsKurve(), pieces[i]->IsRand(),
                               pieces[i]->IsKnoten()};
        for (size_t j = 0; j < 4; ++j) {
            EXPECT_EQ(tests[j], i == j) << i << " " << j;
        }
    }
    // Row, segment and node numbers use -1 for unset because 0 is a valid value. A curve's
    // direction uses 0, which is neither forwards (1) nor backwards (-1).
    EXPECT_EQ(g.m_nZeile, -1);
    EXPECT_EQ(k.m_Von.segment, -1);
    EXPECT_EQ(k.m_nRichtung, 0);
    EXPECT_EQ(r.m_Bis.segment, -1);
    EXPECT_EQ(r.m_bVorwaerts, 0);
    EXPECT_EQ(n.m_nA, -1);
}

TEST(UmkehrenWeg, ReversesEveryPieceAndTheOrderAndTwiceRestoresTheRoute) {
    CEigenerWeg route;
    FuelleWeg(route, nullptr);
    const std::vector<std::string> vorher = Beschreibe(route);
    UmkehrenWeg(route);
    const std::vector<std::string> einmal = Beschreibe(route);
    ASSERT_EQ(einmal.size(), 4u);
    // The last piece now comes first, with its border pieces and positions exchanged and its
    // forward flag turned from 1 to 0. "(nil)" is how glibc prints a null pointer.
    EXPECT_EQ(einmal[0], "R (nil) 0x300 0.000/-1 2.000/1 0");
    EXPECT_EQ(einmal[1], "N 0x200 0x100 3 1");
    // The ends are exchanged and the direction is negated, while the trailing flag keeps its
    // value.
    EXPECT_EQ(einmal[2], "K (nil) 4.000/2 1.500/0 -1 1");
    // Row number and area belong to the straight as a whole and stay. Only its two points change
    // places.
    EXPECT_EQ(einmal[3], "G 7 0x100 30.000 2.000 1.000 2.000");
    UmkehrenWeg(route);
    EXPECT_EQ(Beschreibe(route), vorher);
}

TEST(KopiereWeg, AppendsIndependentClonesOfEveryPiece) {
    CEigenerWeg route;
    FuelleWeg(route, nullptr);
    CEigenerWeg kopie;
    // A piece already in the target shows that copying appends: one plus four gives the five
    // expected below.
    kopie.AddTail(new CWegKnoten);
    KopiereWeg(route, kopie);
    ASSERT_EQ(kopie.GetCount(), 5);
    std::vector<std::string> erwartet{Beschreibe(*kopie.GetHead())};
    for (const std::string& s : Beschreibe(route)) {
        erwartet.push_back(s);
    }
    EXPECT_EQ(Beschreibe(kopie), erwartet);
    // Changing the clones leaves the originals alone.
    const std::vector<std::string> original = Beschreibe(route);
    POSITION a = route.GetHeadPosition();
    // Index 1 skips the node that was there before, so a and b move in step over each original and
    // its clone.
    POSITION b = kopie.FindIndex(1);
    while (a != nullptr) {
        CWegElement* o = route.GetNext(a);
        CWegElement* c = kopie.GetNext(b);
        EXPECT_NE(o, c);
        // Reversing changes the clone's own fields. If a clone shared them with its original, the
        // comparison after the loop would fail.
        c->Umkehren();
    }
    EXPECT_EQ(Beschreibe(route), original);
    LoescheWeg(kopie);
    EXPECT_TRUE(kopie.IsEmpty());
}

namespace {

struct VerbindeFall {
    const char* name;
    // Builds the forward and the backward route on the band's outer curve.
    std::function<void(CCurveElement*, CWegListe&, CWegListe&)> baue;
    // The joined route runs along the forward route and then back along the backward one, so
    // pieces taken from the latter appear reversed.
    std::vector<std::string> erwartet;
};

}  // namespace

TEST(VerbindeWege, DropsThePiecesBothRoutesShareAndBridgesWhereTheyPartWithOneClone) {
    GeladenesBand band;
    ASSERT_TRUE(band.Lade());
    CCurveElement* c = band.parameter.m_Kurven.FindByNr(kAussen, false);
    const CSpline& rail = *c->m_pSecondRail;
    // Arc lengths along the rail, forwards.
    const CSplinePos x100 = rail.GetPos(100);
    const CSplinePos x300 = rail.GetPos(300);
    const CSplinePos x500 = rail.GetPos(500);
    const auto k = [&](const CSplinePos& a, const CSplinePos& b, int16_t d) {
        return new CWegKurve(c, a, b, d, 0);
    };
    char p[64];
    // The curve's address differs from run to run, so the expected text is put together here with
    // the same %p as in Beschreibe.
    snprintf(p, sizeof p, "%p", static_cast<void*>(c));
    const std::string cs = p;
    // Has to match the curve format of Beschreibe character for character. The last 0 is fixed
    // because k always passes 0 as the flag.
    const auto desc = [&](const CSplinePos& a, const CSplinePos& b, int d) {
        char buf[128];
        snprintf(buf, sizeof buf, "K %s %.3f/%d %.3f/%d %d 0", cs.c_str(), a.t, a.segment, b.t,
                 b.segment, d);
        return std::string(buf);
    };
    const std::vector<VerbindeFall> faelle{
        {"equal last pieces go, the rows before them stay",
         [&](CCurveElement*, CWegListe& f, CWegListe& b) {
             // The equal curve pieces at the two tails cancel out. Rows 3 and 4 differ, so both
             // stay, and row 4 is run from x = 10 back to 0.
             f.AddTail(new CWegGerade(3, kBereichA, CFloatVect(0, 50), CFloatVect(10, 50)));
             f.AddTail(k(x100, x500, 1));
             b.AddTail(new CWegGerade(4, kBereichA, CFloatVect(0, 60), CFloatVect(10, 60)));
             b.AddTail(k(x100, x500, 1));
         },
         {"G 3 0x100 0.000 50.000 10.000 50.000", "G 4 0x100 10.000 60.000 0.000 60.000"}},
        {"the backward route ends inside the forward piece: a clone from its end",
         [&](CCurveElement*, CWegListe& f, CWegListe& b) {
             // Both pieces end at 500 and share the part from 300 on. What remains of the forward
             // piece is 100 to 300.
             f.AddTail(k(x100, x500, 1));
             b.AddTail(k(x300, x500, 1));
         },
         {desc(x100, x300, 1)}},
        {"the forward route ends inside the backward piece",
         [&](CCurveElement*, CWegListe& f, CWegListe& b) {
             // Here the remainder comes from the backward piece, so 100 to 300 is travelled as 300
             // to 100 with direction -1.
             f.AddTail(k(x300, x500, 1));
             b.AddTail(k(x100, x500, 1));
         },
         {desc(x300, x100, -1)}},
        {"two rows that part: the longer one is cut at the shorter one's end",
         [&](CCurveElement*, CWegListe& f, CWegListe& b) {
             // Same row, same area and same end at x = 100: the part from 40 to 100 is shared,
             // which leaves 0 to 40.
             f.AddTail(new CWegGerade(5, kBereichB, CFloatVect(0, 40), CFloatVect(100, 40)));
             b.AddTail(new CWegGerade(5, kBereichB, CFloatVect(40, 40), CFloatVect(100, 40)));
         },
         {"G 5 0x200 0.000 40.000 40.000 40.000"}},
        {"whole-list border runs are equal",
         [&](CCurveElement*, CWegListe& f, CWegListe& b) {
             f.AddTail(k(x100, x300, 1));
             f.AddTail(new CWegRand(nullptr, nullptr, kUngesetztePosition, kUngesetztePosition, 1));
             b.AddTail(new CWegRand(nullptr, nullptr, kUngesetztePosition, kUngesetztePosition, 0));
             // This run equals the forward route's last piece and both go. The run before it meets
             // a curve piece, so it stays and its flag 0 is reversed to 1.
             b.AddTail(new CWegRand(nullptr, nullptr, kUngesetztePosition, kUngesetztePosition, 1));
         },
         {desc(x100, x300, 1), "R (nil) (nil) 0.000/-1 0.000/-1 1"}},
        {"different curves' directions end the comparison",
         [&](CCurveElement*, CWegListe& f, CWegListe& b) {
             // Both pieces cover the same stretch but in opposite directions, so nothing is
             // dropped. Reversing the backward one gives a second piece from 100 to 500.
             f.AddTail(k(x100, x500, 1));
             b.AddTail(k(x500, x100, -1));
         },
         {desc(x100, x500, 1), desc(x100, x500, 1)}},
    };
    const CVerlaufsRand rand;
    for (const VerbindeFall& fall : faelle) {
        CEigenerWeg f;
        CEigenerWeg b;
        fall.baue(c, f, b);
        // Descriptions taken before the call show that joining leaves both input routes as they
        // were, including those whose pieces are cut.
        const std::vector<std::string> fVorher = Beschreibe(f);
        const std::vector<std::string> bVorher = Beschreibe(b);
        CEigenerWeg out;
        // None of the expected routes contains this node, so the call has to clear out what the
        // target held before.
        out.AddTail(new CWegKnoten);
        VerbindeWege(f, b, rand, band.parameter.m_Kurven, out);
        EXPECT_EQ(Beschreibe(out), fall.erwartet) << fall.name;
        EXPECT_EQ(Beschreibe(f), fVorher) << fall.name;
        EXPECT_EQ(Beschreibe(b), bVorher) << fall.name;
    }
}
