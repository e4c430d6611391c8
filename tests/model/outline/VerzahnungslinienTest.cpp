/*
 * Tests the interlock lines of a fill: how they are numbered and edited, and how whole sets of
 * parallel pairs are generated from one base line. Lines live in groups of a first curve and its
 * partner. The fill's line index is 0-based, while the edit context and the partner calls use
 * 1-based numbers, hence the + 1 between them. In automatic mode the base line's index depends on
 * how many pairs lie before it, so it must be asked for again after each regeneration. The last
 * tests call the helpers for crossings and nesting directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "OutlineObjectTestHilfen.h"
#include "geometry/Spline.h"
#include "model/EingabeKontext.h"
#include "model/outline/verzahnung/VerzahnungsAutomatik.h"
#include "parameters/ParaSatz.h"

namespace {

using namespace outline_test;

// An extra bit that is combined with kGerade, so a corner point still has its line kind.
constexpr uint16_t kEcke = 0x0008;

class VerzahnungTest : public OutlineUmgebung {
protected:
    // A new group holding the given curves.
    static CSFloatVectArrayList* Gruppe(std::initializer_list<CSFloatVectArray*> kurven) {
        // The group takes the pointers as they are, without copying; the numbering test relies on
        // this when it compares curves by address.
        auto* gruppe = new CSFloatVectArrayList();
        for (CSFloatVectArray* k : kurven) {
            gruppe->AddTail(k);
        }
        return gruppe;
    }
    // The context on line k (1-based) at point index i.
    void Auf(int k, int i) {
        // An index of -1 asks for a partner to line k instead of a place within it.
        context.m_EditAuswahl.m_Verzahnungslinie = k;
        context.m_EditAuswahl.m_PunktIndex = i;
    }
    // The outer contour 1000 x 600, counter-clockwise, and a vertical base
    // line upwards at x = 500 that stops 100 short of both edges.
    void RechteckMitBasis() {
        Setze(o.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}));
        // Because the base line ends inside the rectangle, the generated lines show whether they
        // were lengthened and the base line whether it was left alone.
        o.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 100}, {500, 500}})}));
    }
    static double MittelX(const CSFloatVectArray& k) {
        double summe = 0.0;
        for (int i = 0; i < k.GetSize(); ++i) {
            summe += k.GetAt(i).x;
        }
        // The curve must have at least one point, or this divides by zero.
        return summe / k.GetSize();
    }

    COutlineObject o;
    CEingabeKontext context;
};

TEST_F(VerzahnungTest, NumberingCountsTwoCurvesPerGroupAndSkipsEmptyGroups) {
    CSFloatVectArray* a = Kontur({{0, 0}, {10, 0}});
    CSFloatVectArray* b = Kontur({{0, 5}, {10, 5}});
    CSFloatVectArray* c = Kontur({{0, 9}, {10, 9}});
    CSFloatVectArray* d = Kontur({{0, 20}, {10, 20}});
    EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 0);
    EXPECT_EQ(o.GetVerzahnungslinie(0), nullptr);
    // The empty group comes first on purpose: if it took a number, all later ones would shift.
    o.GetVerzahnungslinien().AddTail(Gruppe({}));
    o.GetVerzahnungslinien().AddTail(Gruppe({a, b, c}));
    o.GetVerzahnungslinien().AddTail(Gruppe({d}));
    EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 3);
    struct Fall {
        const char* name;
        const CSFloatVectArray* kurve;
        int nummer;
        bool erste;
    };
    // Numbers run over at most two curves per group: a is 0, b is 1, c gets none and d, in the
    // next group, is 2. That makes three lines although four curves exist.
    const Fall faelle[] = {
        {"first of the three", a, 0, true},
        {"its partner", b, 1, false},
        {"the third curve takes no number", c, -1, false},
        {"a lone first curve", d, 2, true},
        {"null", nullptr, -1, false},
        {"the outer contour", &o.GetAussenkurve(), -1, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(o.GetVerzahnungslinienIndex(f.kurve), f.nummer) << f.name;
        // The pair is found through a first curve only, and d shows that this curve need not have
        // a partner yet.
        EXPECT_EQ(o.GetVerzahnungsPaar(f.kurve) != nullptr, f.erste) << f.name;
        if (f.nummer >= 0) {
            EXPECT_EQ(o.GetVerzahnungslinie(f.nummer), f.kurve) << f.name;
        }
    }
    EXPECT_EQ(o.GetVerzahnungslinie(-1), nullptr);
    EXPECT_EQ(o.GetVerzahnungslinie(3), nullptr);
    EXPECT_FALSE(o.IsVerzahnungslinieOhnePartner(1));
    EXPECT_FALSE(o.IsVerzahnungslinieOhnePartner(2));
    // The argument is 1-based here: 3 means d, the only line whose group has a free second place.
    EXPECT_TRUE(o.IsVerzahnungslinieOhnePartner(3));
    EXPECT_FALSE(o.IsVerzahnungslinieOhnePartner(0));
    // The element input addresses them 1-based, after every other contour.
    EXPECT_EQ(o.GetKontur(0, 0, 0, 0, 3), d);
    EXPECT_EQ(o.GetKontur(0, 0, 0, 0, 1), a);
}

TEST_F(VerzahnungTest, ANewLineAndAPartnerStartWithTheClickedPoint) {
    context.m_wFlaechenForm = kGerade;
    Auf(1, 0);
    ASSERT_TRUE(o.InsertVerzahnungspunkt(context, CFloatVect(10, 20)));
    EXPECT_EQ(context.m_EditAuswahl.m_Verzahnungslinie, 1);
    EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, 0);
    ASSERT_TRUE(o.InsertVerzahnungspunkt(context, CFloatVect(110, 20)));
    ASSERT_EQ(o.GetVerzahnungslinie(0)->GetSize(), 2);
    EXPECT_EQ(o.GetVerzahnungslinie(0)->GetAt(1).kind, kGerade);

    Auf(1, -1);
    ASSERT_TRUE(o.InsertVerzahnungspunkt(context, CFloatVect(10, 60)));
    EXPECT_EQ(o.GetVerzahnungslinien().GetCount(), 1);
    EXPECT_EQ(context.m_EditAuswahl.m_Verzahnungslinie, 2);
    EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_FLOAT_EQ(o.GetVerzahnungslinie(1)->GetAt(0).y, 60.0f);

    // A third line goes into a group of its own.
    Auf(7, 0);
    ASSERT_TRUE(o.InsertVerzahnungspunkt(context, CFloatVect(0, 300)));
    EXPECT_EQ(o.GetVerzahnungslinien().GetCount(), 2);
    EXPECT_EQ(context.m_EditAuswahl.m_Verzahnungslinie, 3);
}

TEST_F(VerzahnungTest, StartsThatAreRefused) {
    o.GetVerzahnungslinien().AddTail(
        Gruppe({Kontur({{0, 0}, {100, 0}}), Kontur({{0, 50}, {100, 50}})}));
    o.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{0, 200}, {100, 200}})}));
    o.GetVerzahnungslinien().AddTail(Gruppe({Kontur({})}));
    struct Fall {
        const char* name;
        int linie;
        int index;
        bool automatik;
    };
    const Fall faelle[] = {
        {"no line current", 0, 0, false},
        {"partner of a second curve", 2, -1, false},
        {"partner of a first curve that has one", 1, -1, false},
        {"partner of an empty line", 4, -1, false},
        {"partner in automatic mode", 3, -1, true},
        {"new line in automatic mode", 5, 0, true},
    };
    for (const Fall& f : faelle) {
        o.m_bFVLinienAuto = f.automatik ? 1 : 0;
        Auf(f.linie, f.index);
        EXPECT_FALSE(o.InsertVerzahnungspunkt(context, CFloatVect(500, 500))) << f.name;
        CSFloatVectArray liste;
        liste.Add(CSFloatVect(500, 500, kGerade));
        // Set again because the call before may have changed the context, and both ways of
        // inserting must start from the same selection.
        Auf(f.linie, f.index);
        EXPECT_FALSE(o.InsertVerzahnungspunkte(context, liste)) << f.name;
        // The counts are checked in each round, as a refused start must leave no empty group or
        // line behind.
        EXPECT_EQ(o.GetVerzahnungslinien().GetCount(), 3) << f.name;
        EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 4) << f.name;
    }
    // In automatic mode the first line of a fill without any may be drawn.
    COutlineObject leer;
    // Automatic mode needs one drawn line as its base, so the ban on new lines cannot hold while
    // there is none.
    leer.m_bFVLinienAuto = 1;
    Auf(1, 0);
    EXPECT_TRUE(leer.InsertVerzahnungspunkt(context, CFloatVect(1, 1)));
}

TEST_F(VerzahnungTest, TheClosingSnapAndTheMergeOfNearClicks) {
    struct Fall {
        const char* name;
        CFloatVect klick;
        int32_t keinFang;
        uint16_t art;
        bool ergebnis;
        CFloatVect erwartet;  // the line's last point afterwards
        uint16_t vorigeArt;   // the kind of the point before the click
    };
    // Two distances are pinned from both sides or by one near case. A click 4.9 from the first
    // point closes the line, one at 5.1 does not. A click 1.9 from the previous point adds
    // nothing, but a requested corner is still set on that point although the call returns false.
    const Fall faelle[] = {
        {"4.9 from the first point snaps", {0, 4.9}, 0, kGerade, true, {0, 0}, kGerade},
        {"no snap while the program inserts", {0, 4.9}, 1, kGerade, true, {0, 4.9}, kGerade},
        {"5.1 is too far for the snap", {0, 5.1}, 0, kGerade, true, {0, 5.1}, kGerade},
        {"1.9 from the previous point merges",
         {101.9, 100},
         0,
         kGerade,
         false,
         {100, 100},
         kGerade},
        {"a merge marks the requested corner",
         {101.9, 100},
         0,
         kGerade | kEcke,
         false,
         {100, 100},
         kGerade | kEcke},
    };
    for (const Fall& f : faelle) {
        COutlineObject fill;
        fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{0, 0}, {100, 0}, {100, 100}})}));
        // Point 2 is the last one, so the click goes to the end of the line, where the closing
        // snap applies.
        Auf(1, 2);
        context.m_bKeinAutoSchliessen = f.keinFang;
        context.m_wFlaechenForm = f.art;
        EXPECT_EQ(fill.InsertVerzahnungspunkt(context, f.klick), f.ergebnis) << f.name;
        const CSFloatVectArray& linie = *fill.GetVerzahnungslinie(0);
        // The line starts with three points; only a real insertion makes it four and moves the
        // current index from 2 to 3.
        EXPECT_EQ(linie.GetSize(), f.ergebnis ? 4 : 3) << f.name;
        EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, f.ergebnis ? 3 : 2) << f.name;
        EXPECT_FLOAT_EQ(linie.GetLast().x, float(f.erwartet.x)) << f.name;
        EXPECT_FLOAT_EQ(linie.GetLast().y, float(f.erwartet.y)) << f.name;
        EXPECT_EQ(linie.GetAt(2).kind, f.vorigeArt) << f.name;
    }
}

TEST_F(VerzahnungTest, AClickBetweenTwoPointsGoesInAfterTheCurrentOne) {
    o.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{0, 0}, {100, 0}, {200, 0}})}));
    Auf(1, 0);
    ASSERT_TRUE(o.InsertVerzahnungspunkt(context, CFloatVect(50, 10)));
    // The click went in between (0, 0) and (100, 0) and is now the current point, so the next
    // click is placed behind it.
    EXPECT_FLOAT_EQ(o.GetVerzahnungslinie(0)->GetAt(1).x, 50.0f);
    // 1.9 before the point that follows the insert position.
    EXPECT_FALSE(o.InsertVerzahnungspunkt(context, CFloatVect(98.1f, 0)));
    // A stale index beyond the line appends instead of leaving a gap.
    Auf(1, 40);
    // The line has four points at this time; index 40 is brought back to the end and the new point
    // becomes number 4, counted from 0.
    ASSERT_TRUE(o.InsertVerzahnungspunkt(context, CFloatVect(300, 0)));
    EXPECT_EQ(o.GetVerzahnungslinie(0)->GetSize(), 5);
    EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, 4);
}

TEST_F(VerzahnungTest, PointListsDropNearEndsAndSnapShut) {
    struct Fall {
        const char* name;
        // The list only refers to its points. They live as long as the table it is set up in, so a
        // case must not be copied out and used later.
        std::initializer_list<P> punkte;
        int index;
        bool ergebnis;
        int groesse;   // the line's size afterwards
        int neuIndex;  // the context's point index afterwards
    };
    // In the first case (3, 3) is about 4.2 from the start, under the limit of 5, and becomes (0,
    // 0): 3 + 2 = 5 points. In the next two, one of the two points is dropped because it is 1.9
    // from its neighbour: 3 + 1 = 4 points.
    const Fall faelle[] = {
        {"appended, the last snaps onto the first", {{150, 50}, {3, 3}}, 2, true, 5, 4},
        {"first point 1.9 from the previous is dropped", {{101.9f, 100}, {50, 150}}, 2, true, 4, 3},
        {"last point 1.9 from the following is dropped", {{50, 50}, {100, 98.1f}}, 1, true, 4, 2},
        {"nothing left", {{101.9f, 100}}, 2, false, 3, 3},
    };
    for (const Fall& f : faelle) {
        COutlineObject fill;
        fill.GetVerzahnungslinien().AddTail(
            Gruppe({Kontur({{0, 0, kGerade | kEcke}, {100, 0}, {100, 100}})}));
        CSFloatVectArray* liste = Kontur(f.punkte);
        Auf(1, f.index);
        EXPECT_EQ(fill.InsertVerzahnungspunkte(context, *liste), f.ergebnis) << f.name;
        EXPECT_EQ(fill.GetVerzahnungslinie(0)->GetSize(), f.groesse) << f.name;
        EXPECT_EQ(context.m_EditAuswahl.m_PunktIndex, f.neuIndex) << f.name;
        // The insertion takes copies of the points, so the list stays with the caller and is
        // deleted here.
        delete liste;
    }
    // The snapped point is a copy of the first one, its kind included.
    COutlineObject fill;
    fill.GetVerzahnungslinien().AddTail(
        Gruppe({Kontur({{0, 0, kGerade | kEcke}, {100, 0}, {100, 100}})}));
    CSFloatVectArray* liste = Kontur({{3, 3}});
    Auf(1, 2);
    ASSERT_TRUE(fill.InsertVerzahnungspunkte(context, *liste));
    // The clicked point was a plain kGerade; the corner bit can only come from the first point.
    EXPECT_EQ(fill.GetVerzahnungslinie(0)->GetLast().kind, kGerade | kEcke);
    EXPECT_FLOAT_EQ(fill.GetVerzahnungslinie(0)->GetLast().x, 0.0f);
    delete liste;
}

TEST_F(VerzahnungTest, APartnerAtAParallelDistance) {
    struct Fall {
        const char* name;
        double abstand;
        bool ergebnis;
    };
    // A distance of 1.0 on either side counts as lying on the line itself, and 1.5 is accepted.
    // The sign gives the side, so 1.5 ends at y = -1.5 and -30 at y = 30.
    const Fall faelle[] = {
        {"1.0 lies on the line", 1.0, false},
        {"-1.0 lies on the line", -1.0, false},
        {"1.5 to the right", 1.5, true},
        {"-30 to the left", -30.0, true},
    };
    for (const Fall& f : faelle) {
        COutlineObject fill;
        fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{0, 0}, {100, 0}})}));
        EXPECT_EQ(fill.AddParalleleVerzahnungslinie(1, f.abstand), f.ergebnis) << f.name;
        EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), f.ergebnis ? 2 : 1) << f.name;
        if (f.ergebnis) {
            // Right of the travel direction (+x) is -y.
            const CSFloatVectArray& partner = *fill.GetVerzahnungslinie(1);
            EXPECT_NEAR(partner.GetAt(0).y, -f.abstand, 1e-3) << f.name;
            EXPECT_NEAR(partner.GetLast().y, -f.abstand, 1e-3) << f.name;
            // A line with its partner takes no second one, nor does the partner.
            EXPECT_FALSE(fill.AddParalleleVerzahnungslinie(1, 5.0)) << f.name;
            EXPECT_FALSE(fill.AddParalleleVerzahnungslinie(2, 5.0)) << f.name;
        }
    }
    // This fill has no line at all, so number 1 finds nothing to run parallel to.
    EXPECT_FALSE(o.AddParalleleVerzahnungslinie(1, 5.0));
}

TEST_F(VerzahnungTest, SwitchingOnIsRefusedWithoutLinesOrWithAZeroWidth) {
    EXPECT_FALSE(o.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    RechteckMitBasis();
    struct Fall {
        const char* name;
        double verzahn;
        double unverzahn;
    };
    // NaN has its own case because each ordered comparison with it is false: a check for widths of
    // 0 or less would let it pass.
    const Fall faelle[] = {
        {"band width 0", 0.0, 10.0},
        {"gap 0", 20.0, 0.0},
        {"negative", -5.0, 10.0},
        {"not a number", std::nan(""), 10.0},
    };
    for (const Fall& f : faelle) {
        EXPECT_FALSE(o.SetVerzahnungsAutomatik(0, f.verzahn, f.unverzahn)) << f.name;
        EXPECT_FALSE(o.IsVerzahnungsAutomatik()) << f.name;
        EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 1) << f.name;
        // A refusal must change nothing, so the width keeps its default of 20 whichever value was
        // passed.
        EXPECT_DOUBLE_EQ(o.m_FVVerzahnBreite, 20.0) << f.name;
    }
    double v = 0.0;
    double u = 0.0;
    EXPECT_FALSE(o.GetVerzahnungsAutomatikWerte(&v, &u));
    // While the mode is off both outputs are set to -1, which no accepted width can be.
    EXPECT_DOUBLE_EQ(v, -1.0);
    EXPECT_DOUBLE_EQ(u, -1.0);
}

TEST_F(VerzahnungTest, GenerationAcrossARectangle) {
    RechteckMitBasis();
    // The base index 5 is past the only line, and the call still succeeds with that line as its
    // base.
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(5, 20.0, 13.0));
    EXPECT_TRUE(o.IsVerzahnungsAutomatik());
    double v = 0.0;
    double u = 0.0;
    EXPECT_TRUE(o.GetVerzahnungsAutomatikWerte(&v, &u));
    EXPECT_DOUBLE_EQ(v, 20.0);
    EXPECT_DOUBLE_EQ(u, 13.0);
    // Pairs at offsets [0, 20], [33, 53] ... [495, 515] to the right (the
    // last one half outside) and [-33, -13] ... [-495, -475] to the left.
    const int anzahl = o.GetVerzahnungslinienAnzahl();
    // One pair and one gap take 20 + 13 = 33. To the right the pairs start at 0, 33 ... 495, which
    // makes 16; to the left they lie at 33 ... 495, which makes 15.
    ASSERT_EQ(anzahl, 2 * (16 + 15));
    // The 15 left pairs come first in the order, so the base line follows at 15 * 2 = 30.
    ASSERT_EQ(o.GetFVBasisLinie(), 30);
    POSITION pos = o.GetVerzahnungslinien().GetHeadPosition();
    while (pos != nullptr) {
        EXPECT_EQ(o.GetVerzahnungslinien().GetNext(pos)->GetCount(), 2);
    }
    const CSFloatVectArray& basis = *o.GetVerzahnungslinie(30);
    ASSERT_EQ(basis.GetSize(), 2);
    // The base line itself is not lengthened: it keeps the drawn ends at 100 and 500.
    EXPECT_FLOAT_EQ(basis.GetAt(0).y, 100.0f);
    EXPECT_FLOAT_EQ(basis.GetAt(1).y, 500.0f);
    double vorher = -1e9;
    for (int n = 0; n < anzahl; ++n) {
        EXPECT_EQ(o.IsAutoVerzahnungslinie(n), n != 30) << n;
        const CSFloatVectArray& kurve = *o.GetVerzahnungslinie(n);
        const double x = MittelX(kurve);
        // In order of increasing offset: within a pair V apart, pairs U apart.
        if (n > 0) {
            // An odd n is the second curve of its pair, 20 from the first. An even n starts a new
            // pair, 13 behind the last one.
            EXPECT_NEAR(x - vorher, n % 2 == 1 ? 20.0 : 13.0, 0.05) << n;
        }
        vorher = x;
        // The base line is left out because it keeps its length, and curves outside the rectangle
        // because the lengthening is measured from the contour.
        if (n != 30 && x > 0.0 && x < 1000.0) {
            // Lengthened to 100 beyond the contour at both ends.
            EXPECT_NEAR(kurve.GetAt(0).y, -100.0, 0.05) << n;
            EXPECT_NEAR(kurve.GetLast().y, 700.0, 0.05) << n;
        }
    }
    // The farthest left offset is -495, and 500 - 495 = 5.
    EXPECT_NEAR(MittelX(*o.GetVerzahnungslinie(0)), 5.0, 0.05);
    EXPECT_FALSE(o.IsAutoVerzahnungslinie(-1));
    EXPECT_FALSE(o.IsAutoVerzahnungslinie(anzahl));
}

TEST_F(VerzahnungTest, RegenerationIsRepeatableAndKeepsTheBaseLine) {
    RechteckMitBasis();
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    COutlineObject erste;
    // The copy must be taken before the next call, which replaces the generated lines.
    erste.CopyFrom(&o);
    // New widths keep the base line, whatever base is passed.
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(3, 40.0, 30.0));
    // The step is now 40 + 30 = 70: offsets 0 ... 490 give 8 pairs to the right and 70 ... 490
    // give 7 to the left.
    EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 2 * (8 + 7));
    const CSFloatVectArray& basis = *o.GetVerzahnungslinie(o.GetFVBasisLinie());
    EXPECT_FLOAT_EQ(basis.GetAt(0).x, 500.0f);
    EXPECT_FLOAT_EQ(basis.GetAt(0).y, 100.0f);
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    ASSERT_EQ(o.GetVerzahnungslinienAnzahl(), erste.GetVerzahnungslinienAnzahl());
    EXPECT_EQ(o.GetFVBasisLinie(), erste.GetFVBasisLinie());
    for (int n = 0; n < o.GetVerzahnungslinienAnzahl(); ++n) {
        const CSFloatVectArray& a = *o.GetVerzahnungslinie(n);
        const CSFloatVectArray& b = *erste.GetVerzahnungslinie(n);
        ASSERT_EQ(a.GetSize(), b.GetSize()) << n;
        for (int i = 0; i < a.GetSize(); ++i) {
            // Compared exactly and not with a tolerance: each run starts from the unchanged base
            // line, so no rounding may add up over several runs.
            EXPECT_EQ(a.GetAt(i).x, b.GetAt(i).x) << n;
            EXPECT_EQ(a.GetAt(i).y, b.GetAt(i).y) << n;
            EXPECT_EQ(a.GetAt(i).kind, b.GetAt(i).kind) << n;
        }
    }
}

TEST_F(VerzahnungTest, EditingTheBaseLineRegeneratesAndMakesItCurrent) {
    RechteckMitBasis();
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    // Lengthen the base line upwards.
    CSFloatVectArray* liste = Kontur({{500, 550}});
    // Selects the last point of the base line; + 1 turns the 0-based index into the context's
    // number.
    Auf(o.GetFVBasisLinie() + 1, 1);
    ASSERT_TRUE(o.InsertVerzahnungspunkte(context, *liste));
    delete liste;
    EXPECT_EQ(context.m_EditAuswahl.m_Verzahnungslinie, o.GetFVBasisLinie() + 1);
    // Fetched only after the insertion, since regeneration rebuilds the groups and may have moved
    // the base line.
    const CSFloatVectArray& basis = *o.GetVerzahnungslinie(o.GetFVBasisLinie());
    ASSERT_EQ(basis.GetSize(), 3);
    EXPECT_FLOAT_EQ(basis.GetLast().y, 550.0f);
    // The extra 50 at the top do not change the offsets across the rectangle, so the number of
    // pairs stays the same.
    EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 2 * (16 + 15));
    for (int n = 0; n < o.GetVerzahnungslinienAnzahl(); ++n) {
        EXPECT_EQ(o.IsAutoVerzahnungslinie(n), n != o.GetFVBasisLinie()) << n;
    }
}

TEST_F(VerzahnungTest, NothingCrossingLeavesOnlyTheBaseLine) {
    // The contour lies far away from the base line, so no parallel near it crosses anything and no
    // pair is made. This still counts as success and the mode stays on.
    Setze(o.GetAussenkurve(), Quadrat(5000, 5000, 100));
    o.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{0, 0}, {0, 100}})}));
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    EXPECT_TRUE(o.IsVerzahnungsAutomatik());
    EXPECT_EQ(o.GetVerzahnungslinienAnzahl(), 1);
    EXPECT_EQ(o.GetFVBasisLinie(), 0);
    EXPECT_FLOAT_EQ(o.GetVerzahnungslinie(0)->GetAt(1).y, 100.0f);
}

TEST_F(VerzahnungTest, ABaseLineWithOnePointLeavesOnlyItAndKeepsTheMode) {
    RechteckMitBasis();
    ASSERT_TRUE(o.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    CSFloatVectArray& basis = *o.GetVerzahnungslinie(o.GetFVBasisLinie());
    // Changing the points directly does not regenerate anything, so the calculation is called by
    // hand below.
    basis.RemoveAt(1);
    // A single point has no direction to run parallel to. The call fails, but the mode stays on,
    // so a later edit can complete the line.
    EXPECT_FALSE(o.BerechneAutoVerzahnungslinien());
    EXPECT_TRUE(o.IsVerzahnungsAutomatik());
    ASSERT_EQ(o.GetVerzahnungslinienAnzahl(), 1);
    EXPECT_EQ(o.GetVerzahnungslinie(0)->GetSize(), 1);
    EXPECT_EQ(o.GetFVBasisLinie(), 30);
}

TEST_F(VerzahnungTest, EndingTheAutomaticModeBothWays) {
    // There is nothing to end while the mode is off.
    EXPECT_FALSE(o.BeendeVerzahnungsAutomatik(true));
    for (const bool nurBasis : {true, false}) {
        COutlineObject fill;
        Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}));
        fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 100}, {500, 500}})}));
        ASSERT_TRUE(fill.SetVerzahnungsAutomatik(0, 20.0, 13.0));
        const int vorher = fill.GetVerzahnungslinienAnzahl();
        ASSERT_TRUE(fill.BeendeVerzahnungsAutomatik(nurBasis));
        EXPECT_FALSE(fill.IsVerzahnungsAutomatik());
        // With true the generated lines go and the base line becomes number 0. With false they all
        // stay as ordinary lines and the base line keeps number 30.
        EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), nurBasis ? 1 : vorher);
        const CSFloatVectArray& basis = *fill.GetVerzahnungslinie(nurBasis ? 0 : 30);
        EXPECT_FLOAT_EQ(basis.GetAt(0).y, 100.0f);
        EXPECT_FLOAT_EQ(basis.GetLast().y, 500.0f);
        for (int n = 0; n < fill.GetVerzahnungslinienAnzahl(); ++n) {
            // No line may count as generated any more, not even those that the automatic mode
            // made.
            EXPECT_FALSE(fill.IsAutoVerzahnungslinie(n)) << n;
        }
    }
}

// The lengthening pieces of a curve that ends above the rectangle and
// points down into it: its end piece enters at the top and leaves at the
// bottom. The base line's end direction decides whether these crossings go.
TEST_F(VerzahnungTest, CrossingsOfALengtheningTurnedAwayFromTheBaseLineGo) {
    CSFloatVectArray rechteck;
    Setze(rechteck, Kontur({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}));
    const CSpline aussen(rechteck, true);
    const int16_t orientierung = aussen.GetOrientation(nullptr, nullptr, nullptr, nullptr);
    CSFloatVectArray kurve;
    Setze(kurve, Kontur({{500, 800}, {500, 700}}));
    CSpline spline(kurve, false);
    // The piece is long enough to run through the whole rectangle: from y = 700 downwards it
    // crosses the edges at 600 and 0, which gives the two crossings expected below.
    spline.ExtendEnd(false, 10000.0);
    spline.ExtendEnd(true, 10000.0);
    // Only its presence counts, so a default point will do; the last case passes none and keeps
    // both crossings even at 90 degrees.
    const CXPoint gesetzt;
    struct Fall {
        const char* name;
        double winkel;  // of the base line's end direction against straight down
        bool ecken;
        int bleiben;
    };
    // The limit lies between 69 and 71 degrees. Beyond it both crossings go, as they belong to the
    // lengthening and not to the drawn curve.
    const Fall faelle[] = {
        {"parallel", 0.0, true, 2},
        {"turned 69 degrees", 69.0, true, 2},
        {"turned 71 degrees", 71.0, true, 0},
        {"turned 90 degrees", 90.0, true, 0},
        {"first and last crossing not known yet", 90.0, false, 2},
    };
    for (const Fall& f : faelle) {
        const double w = f.winkel * M_PI / 180.0;
        CSFloatVectArray basis;
        // An angle of 0 gives (0, -100), straight down like the curve, and 90 gives (100, 0).
        Setze(basis, Kontur({{0, 0}, {float(100 * std::sin(w)), float(-100 * std::cos(w))}}));
        CXPointArray schnitte;
        // Computed anew for each case because the call below removes entries from the list.
        aussen.Intersect(spline, schnitte, 0, 0, -1, -1, 2.0);
        schnitte.Sort(false);
        ASSERT_EQ(schnitte.GetSize(), 2) << f.name;
        const std::optional<CXPoint> ecke =
            f.ecken ? std::optional<CXPoint>(gesetzt) : std::nullopt;
        EntferneVerlaengerungsSchnitte(schnitte, aussen, spline, orientierung, &basis, ecke, ecke);
        EXPECT_EQ(schnitte.GetSize(), f.bleiben) << f.name;
    }
    // The same at the front: a curve that starts below the rectangle and runs
    // further down has its start piece through the rectangle.
    CSFloatVectArray vorne;
    // Run backwards from y = -100, the start piece crosses the edges at 0 and 600. The base line
    // runs along x and so is turned by 90 degrees.
    Setze(vorne, Kontur({{500, -100}, {500, -200}}));
    CSpline vorneSpline(vorne, false);
    vorneSpline.ExtendEnd(false, 10000.0);
    vorneSpline.ExtendEnd(true, 10000.0);
    CSFloatVectArray quer;
    Setze(quer, Kontur({{0, 0}, {100, 0}}));
    CXPointArray schnitte;
    aussen.Intersect(vorneSpline, schnitte, 0, 0, -1, -1, 2.0);
    schnitte.Sort(false);
    ASSERT_EQ(schnitte.GetSize(), 2);
    EntferneVerlaengerungsSchnitte(schnitte, aussen, vorneSpline, orientierung, &quer, gesetzt,
                                   gesetzt);
    EXPECT_EQ(schnitte.GetSize(), 0);
}

}  // namespace

namespace {

using namespace outline_test;

// A vertical curve upwards across the rectangle 1000 x 600.
CSFloatVectArray* Senkrecht(float x) {
    // Both ends lie 50 outside the rectangle, so with x between 0 and 1000 the curve crosses the
    // lower and the upper edge.
    return Kontur({{x, -50}, {x, 650}});
}

CSFloatVectArrayList* Paar(CSFloatVectArray* a, CSFloatVectArray* b) {
    auto* gruppe = new CSFloatVectArrayList();
    gruppe->AddTail(a);
    gruppe->AddTail(b);
    return gruppe;
}

class SchachtelungTest : public OutlineUmgebung {
protected:
    SchachtelungTest() {
        Setze(rechteck, Kontur({{0, 0}, {1000, 0}, {1000, 600}, {0, 600}, {0, 0}}));
        aussen.Create(rechteck, CSpline::OptionClosed, -1, -1);
    }
    // The lists do not delete their curves by themselves. The base line sits in a pair of plus and
    // goes with it, so it must not be deleted separately.
    ~SchachtelungTest() override {
        plus.DeleteAll();
        minus.DeleteAll();
    }
    CSFloatVectArray rechteck;
    CSpline aussen;
    CSFloatVectArrayListList plus;
    CSFloatVectArrayListList minus;
};

// Each side keeps its pairs while they close in towards the contour away
// from the base line; the first pair that jumps back ends the side.
TEST_F(SchachtelungTest, PairsThatStopNestingAreCutOffWithAllFartherOnes) {
    // plus runs away from the base line from its head, minus from its tail. In plus the pair at
    // 300 jumps back behind 550, so it goes together with 600, which would fit by itself.
    CSFloatVectArray* basis = Kontur({{500, 100}, {500, 500}});
    plus.AddTail(Paar(basis, Senkrecht(520)));
    plus.AddTail(Paar(Senkrecht(550), Senkrecht(570)));
    plus.AddTail(Paar(Senkrecht(300), Senkrecht(320)));
    plus.AddTail(Paar(Senkrecht(600), Senkrecht(620)));
    minus.AddTail(Paar(Senkrecht(900), Senkrecht(920)));
    minus.AddTail(Paar(Senkrecht(420), Senkrecht(440)));
    minus.AddTail(Paar(Senkrecht(450), Senkrecht(470)));
    // Passed by reference, because the check has to clear it when the base line's own pair is
    // dropped.
    const CSFloatVectArray* kopie = basis;
    PruefeVerzahnungsSchachtelung(plus, minus, aussen, kopie);
    EXPECT_EQ(kopie, basis);
    ASSERT_EQ(plus.GetCount(), 2);
    EXPECT_FLOAT_EQ(plus.GetTail()->GetAt(0)->GetAt(0).x, 550.0f);
    ASSERT_EQ(minus.GetCount(), 2);
    // Read from the tail, 450 and then 420 move away from the base line. 900 jumps to its other
    // side and is cut off, which leaves 420 at the head.
    EXPECT_FLOAT_EQ(minus.GetHead()->GetAt(0)->GetAt(0).x, 420.0f);
}

TEST_F(SchachtelungTest, AFirstPairWhoseFarCurveMissesDropsTheSideUnlessItIsAlone) {
    CSFloatVectArray* basis = Kontur({{500, 100}, {500, 500}});
    // The far curve at 1100 misses the rectangle, which ends at 1000, so the whole side goes, the
    // good pair behind it included.
    plus.AddTail(Paar(basis, Senkrecht(1100)));
    plus.AddTail(Paar(Senkrecht(550), Senkrecht(570)));
    // On this side the far curve is the first of the pair. At -100 it misses too, but the pair is
    // the only one and therefore stays.
    minus.AddTail(Paar(Senkrecht(-100), Senkrecht(450)));
    const CSFloatVectArray* kopie = basis;
    PruefeVerzahnungsSchachtelung(plus, minus, aussen, kopie);
    // The base line was in the dropped first pair, so the pointer is cleared and does not refer to
    // a curve that is gone.
    EXPECT_EQ(kopie, nullptr);
    EXPECT_EQ(plus.GetCount(), 0);
    EXPECT_EQ(minus.GetCount(), 1);
}

}  // namespace
