// The geometry of cut drags: where a dragged end lands (corner snapping,
// the refusals), and the inner joints carried along a moved cut at their
// fraction of its length, also for cuts of no length and for damaged marks
// whose hanging cuts form a ring.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "geometry/SFloatVectArray.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

TEST(SchnittVorschau, WhereTheDraggedOuterEndLands) {
    struct Fall {
        const char* name;
        CFloatVect zug;
        bool ok;
        CFloatVect ende;  // the new end on the outer contour when ok
    };
    const Fall faelle[] = {
        // A crossing within 2.0 of the corner (0, 0) snaps onto it.
        {"snaps to the corner", {1.5f, 0.0f}, true, {0, 0}},
        // The line from the fixed end (750, 400) meets the left edge.
        {"plain crossing", {350, 200}, true, {0, 25}},
        // Within 0.1 of the old end.
        {"onto the old end", {750.05f, 100}, false, {}},
        // Above the fixed end: outside both sectors there.
        {"outside both sectors", {750, 900}, false, {}},
        // Into the hole, away from the outer contour: it leaves the area
        // through the hole first.
        {"through the hole", {700, 500}, false, {}},
    };
    for (const Fall& f : faelle) {
        COutlineObject fill;
        const int griff = LochSchlitz(fill);
        ASSERT_GE(griff, 0);
        CSchnittAuswahl out;
        EXPECT_EQ(fill.PreviewSchnittEdit(1, griff, f.zug, out), f.ok) << f.name;
        EXPECT_EQ(out.IsSet(), f.ok) << f.name;
        if (f.ok) {
            const CFloatVect ende = griff == 0 ? out.m_ErsterPunkt : out.m_ZweiterPunkt;
            EXPECT_NEAR(ende.x, f.ende.x, 0.05) << f.name;
            EXPECT_NEAR(ende.y, f.ende.y, 0.05) << f.name;
        }
    }
}

TEST(SchnittVorschau, PreviewChangesNothingAndRefusesUnknownCutsAndHandles) {
    COutlineObject fill;
    const int griff = LochSchlitz(fill);
    ASSERT_GE(griff, 0);
    CSFloatVectArray vorher(fill.GetAussenkurve());
    CSchnittAuswahl out;
    for (int handle : {0, 1, 2}) {
        fill.PreviewSchnittEdit(1, handle, CFloatVect(700, 100), out);
    }
    ASSERT_EQ(fill.GetAussenkurve().GetSize(), vorher.GetSize());
    for (int i = 0; i < vorher.GetSize(); ++i) {
        EXPECT_EQ(CFloatVect(fill.GetAussenkurve().GetAt(i)), CFloatVect(vorher.GetAt(i)));
        EXPECT_EQ(fill.GetAussenkurve().GetAt(i).kind, vorher.GetAt(i).kind);
    }
    EXPECT_FALSE(fill.PreviewSchnittEdit(2, griff, CFloatVect(700, 100), out));
    EXPECT_FALSE(fill.PreviewSchnittEdit(0, griff, CFloatVect(700, 100), out));
    // A whole-line drag within 0.1 of the line moves nothing.
    EXPECT_FALSE(fill.PreviewSchnittEdit(1, 2, CFloatVect(750.05f, 200), out));
    EXPECT_FALSE(out.IsSet());
}

// A cut of two collinear forward edges along x = 0 from (0, 0) to the end
// and a second cut hanging on the joint, all written by hand.
struct Gelenk {
    COutlineObject fill;
    CSchnitt* schnitt = nullptr;

    Gelenk(float joint, float end) {
        SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {0, joint}, {0, end}, {-300, 0}, {0, 0}});
        auto* s = new CSchnitt();
        s->GetHinweg().Add(CKantenPos(&fill.GetAussenkurve(), 0));
        s->GetHinweg().Add(CKantenPos(&fill.GetAussenkurve(), 1));
        fill.GetSchnitte().AddTail(s);
        schnitt = s;
    }
    ~Gelenk() { fill.GetSchnitte().DeleteAll(); }
};

TEST(SchnittInnenpunkte, JointsKeepTheirFractionUpToOnePercentBeyondTheEnd) {
    struct Fall {
        const char* name;
        float joint;
        float end;
        bool ok;
        CFloatVect neu;  // the joint after moving the end to (0, 400)
    };
    const Fall faelle[] = {
        {"half way", 100, 200, true, {0, 200}},
        {"just beyond: taken as the end", 201, 200, true, {0, 400}},
        {"more than 1 % beyond", 205, 200, false, {0, 205}},
    };
    for (const Fall& f : faelle) {
        Gelenk g(f.joint, f.end);
        EXPECT_EQ(
            g.fill.VerschiebeSchnittInnenpunkte(g.schnitt, CFloatVect(0, 0), CFloatVect(0, 400)),
            f.ok)
            << f.name;
        EXPECT_EQ(CFloatVect(g.fill.GetAussenkurve().GetAt(1)), f.neu) << f.name;
    }
}

TEST(SchnittInnenpunkte, ACutOfNoLengthPutsItsJointsAtTheNewStart) {
    // Start and end are the same point: the fraction is 0, never NaN.
    Gelenk g(100, 0);
    ASSERT_TRUE(
        g.fill.VerschiebeSchnittInnenpunkte(g.schnitt, CFloatVect(10, 10), CFloatVect(50, 10)));
    const CFloatVect j = g.fill.GetAussenkurve().GetAt(1);
    EXPECT_TRUE(std::isfinite(j.x) && std::isfinite(j.y));
    EXPECT_EQ(j, CFloatVect(10, 10));
}

TEST(SchnittInnenpunkte, HangingCutsOfDamagedMarksInARingAreVisitedOnce) {
    // Each record's inner node is the other's end or start: the walks over
    // the hanging cuts must end, each joint moved once.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 300}, {0, 0}});
    CSFloatVectArray* k = &fill.GetAussenkurve();
    auto* a = new CSchnitt();
    a->GetHinweg().Add(CKantenPos(k, 0));
    a->GetHinweg().Add(CKantenPos(k, 1));
    a->GetRueckweg().Add(CKantenPos(k, 3));
    auto* b = new CSchnitt();
    b->GetHinweg().Add(CKantenPos(k, 1));
    b->GetHinweg().Add(CKantenPos(k, 2));
    b->GetRueckweg().Add(CKantenPos(k, 3));
    fill.GetSchnitte().AddTail(a);
    fill.GetSchnitte().AddTail(b);
    EXPECT_TRUE(fill.PruefeSchnittVerschiebung(a, CFloatVect(0, 0), CFloatVect(200, 100)));
    ASSERT_TRUE(fill.VerschiebeSchnittInnenpunkte(a, CFloatVect(0, 0), CFloatVect(200, 100)));
    EXPECT_EQ(CFloatVect(k->GetAt(1)), CFloatVect(100, 50));
    EXPECT_EQ(CFloatVect(k->GetAt(2)), CFloatVect(200, 25));
    fill.GetSchnitte().DeleteAll();
}

TEST(SchnittGriffBeschaedigt, ACutWithoutItsReturnRunIsNeitherPreviewedNorMoved) {
    // Two forward edges and no return run: not one-sided, but no second
    // side either.
    COutlineObject fill;
    const int griff = LochSchlitz(fill);
    ASSERT_GE(griff, 0);
    auto* s = new CSchnitt();
    s->GetHinweg().Add(CKantenPos(&fill.GetAussenkurve(), 0));
    s->GetHinweg().Add(CKantenPos(&fill.GetAussenkurve(), 1));
    fill.GetSchnitte().AddTail(s);
    const int nummer = fill.GetSchnittAnzahl();
    const CSFloatVectArray vorher(fill.GetAussenkurve());
    for (int handle : {0, 1, 2}) {
        CSchnittAuswahl out;
        EXPECT_FALSE(fill.PreviewSchnittEdit(nummer, handle, CFloatVect(300, 300), out)) << handle;
        EXPECT_EQ(fill.EditSchnitt(uint16_t(nummer), int16_t(handle), CFloatVect(300, 300)), 0)
            << handle;
    }
    EXPECT_EQ(fill.GetAussenkurve().GetSize(), vorher.GetSize());
}

TEST(SchnittGriffOrientierung, WithoutAnOrientationNothingMovesEvenWithAStoredPreview) {
    // A bow-tie outer contour has no orientation; the stored preview must
    // not lead the move on regardless.
    COutlineObject fill;
    SetzePunkte(fill.GetAussenkurve(), {{0, 0, S}, {100, 100, E}, {100, 0}, {0, 100}, {0, 0}});
    auto* n = new CSFloatVectArray();
    SetzePunkte(*n, {{100, 100, S}, {0, 0, E}, {200, -100}, {100, 100}});
    fill.GetNebenkonturen().AddTail(n);
    fill.SetKonturenClosed(1);
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    ASSERT_EQ(fill.GetKonturOrientierung(&fill.GetAussenkurve()), 0);
    CSchnittAuswahl gespeichert;
    gespeichert.m_ErstePos = CSplinePos(50.0, 2);
    gespeichert.m_ZweitePos = CSplinePos(0.0, 1);
    gespeichert.m_ErsterPunkt = CFloatVect(100, 50);
    gespeichert.m_ZweiterPunkt = CFloatVect(100, 100);
    fill.GetSchnittBearbeitung() = gespeichert;
    const CSFloatVectArray vorher(fill.GetAussenkurve());
    for (int16_t handle : {0, 1, 2}) {
        EXPECT_EQ(fill.EditSchnitt(1, handle, CFloatVect(100, 50)), 0) << handle;
    }
    ASSERT_EQ(fill.GetAussenkurve().GetSize(), vorher.GetSize());
    for (int i = 0; i < vorher.GetSize(); ++i) {
        EXPECT_EQ(fill.GetAussenkurve().GetAt(i).kind, vorher.GetAt(i).kind);
    }
}

}  // namespace
