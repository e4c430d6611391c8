// Dragging and moving cut lines on straight-edged fills: the preview and the
// commit agree exactly, every committed move leaves a sound cut list, the
// same filled area and valid, ordered direction curves, and a refused move
// leaves the object exactly as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "geometry/Spline.h"
#include "geometry/TypedArrays.h"
#include "model/outline/lagen/LageOutl.h"
#include "model/outline/lagen/LagenListe.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

// Built anew from the contour's present nodes on each call, so curve positions read after a move
// are checked against the geometry that the move left, not against an earlier spline.
CSpline Neu(const CSFloatVectArray& k) {
    CSpline s;
    s.Create(k, CSpline::OptionClosed, -1, -1);
    return s;
}

// Everything a move may change, for exact comparison.
struct Abbild {
    // Copies of the nodes in the order outer contour, secondary contours, holes. Because these are
    // values and not pointers, a snapshot outlives the fill it was taken from.
    std::vector<std::vector<CSFloatVect>> konturen;
    // One inner vector per curve list, with start and end segment alternating: a list of two
    // curves gives four numbers. An empty list still adds an empty vector, so the number of lists
    // takes part in the comparison.
    std::vector<std::vector<double>> lagen;

    explicit Abbild(COutlineObject& fill) {
        const auto add = [this](const CSFloatVectArray& k) {
            std::vector<CSFloatVect> v;
            for (int i = 0; i < k.GetSize(); ++i) {
                v.push_back(k.GetAt(i));
            }
            konturen.push_back(v);
        };
        add(fill.GetAussenkurve());
        for (POSITION p = fill.GetNebenkonturen().GetHeadPosition(); p != nullptr;) {
            add(*fill.GetNebenkonturen().GetNext(p));
        }
        for (POSITION p = fill.GetLochkurven().GetHeadPosition(); p != nullptr;) {
            add(*fill.GetLochkurven().GetNext(p));
        }
        for (POSITION p = fill.GetLagenListen().GetHeadPosition(); p != nullptr;) {
            CLagenListe* liste = fill.GetLagenListen().GetNext(p);
            std::vector<double> werte;
            for (POSITION q = liste->GetHeadPosition(); q != nullptr;) {
                CLageOutl* l = liste->GetNext(q);
                werte.push_back(l->GetStartSegment());
                werte.push_back(l->GetEndSegment());
            }
            lagen.push_back(werte);
        }
    }
    // Compares without any tolerance, because a refused move has to give back the very same
    // floats. The cut list is not part of the snapshot; tests that care about it check it
    // separately.
    bool operator==(const Abbild& o) const {
        // The contour counts are compared before the loop, which then can index both sides with
        // the same k. The curve vectors need no loop, since their own comparison covers sizes and
        // values.
        if (konturen.size() != o.konturen.size() || lagen != o.lagen) {
            return false;
        }
        for (size_t k = 0; k < konturen.size(); ++k) {
            if (konturen[k].size() != o.konturen[k].size()) {
                return false;
            }
            for (size_t i = 0; i < konturen[k].size(); ++i) {
                const CSFloatVect& a = konturen[k][i];
                const CSFloatVect& b = o.konturen[k][i];
                // The kind counts as well: a node at the same place whose cut marks changed is a
                // difference.
                if (a.x != b.x || a.y != b.y || a.kind != b.kind) {
                    return false;
                }
            }
        }
        return true;
    }
};

// Every direction curve valid on its contour and in ladder order.
void PruefeLagen(COutlineObject& fill) {
    // The curve lists run parallel to the contours, so k advances with the list position and names
    // the contour that the list's segment numbers refer to.
    int k = 0;
    for (POSITION p = fill.GetLagenListen().GetHeadPosition(); p != nullptr; ++k) {
        CLagenListe* liste = fill.GetLagenListen().GetNext(p);
        const CSpline spline = Neu(*fill.GetKonturByIndex(int16_t(k)));
        // Reset for each list, because ladder order holds only among curves of one contour. A list
        // of n curves gets n - 1 pair checks, an empty or single one gets none.
        CLageOutl* vorher = nullptr;
        for (POSITION q = liste->GetHeadPosition(); q != nullptr;) {
            CLageOutl* l = liste->GetNext(q);
            EXPECT_TRUE(l->CheckPositionen(spline));
            if (vorher != nullptr) {
                EXPECT_TRUE(COutlineObject::IsLageOrderValid(vorher, l, spline));
            }
            vorher = l;
        }
    }
}

// The slit at x = 750 into the hole of LochSchlitz.
class SchnittVerschieben : public ::testing::Test {
protected:
    // Some tests call this again in mid-test to start over from the unmoved slit. That destroys
    // the previous fill, so cut pointers taken before the call must not be used after it.
    void SetUp() override {
        fill = std::make_unique<COutlineObject>();
        // 1,500,000 - 40,000 = 1,460,000. The slit itself takes nothing away, as its two sides run
        // along the same line in opposite directions.
        flaeche = 1500.0 * 1000.0 - 200.0 * 200.0;
        untenGriff = LochSchlitz(*fill);
        ASSERT_GE(untenGriff, 0);
        ASSERT_NEAR(Flaeche(*fill), flaeche, 1e-6);
    }

    // The invariants of a committed move.
    void PruefeGueltig() {
        // Cut numbers start at 1, which leaves 0 free as the answer of a refused edit.
        for (int n = 1; n <= fill->GetSchnittAnzahl(); ++n) {
            CSchnitt* s = fill->GetSchnitt(n);
            const int h = s->GetHinweg().GetSize();
            ASSERT_EQ(h, s->GetRueckweg().GetSize()) << n;
            // The way back runs through the same edges in reverse order: with three edges, 0 pairs
            // with 2, 1 with 1 and 2 with 0. The equal sizes asserted before keep h - 1 - i in
            // range.
            for (int i = 0; i < h; ++i) {
                EXPECT_TRUE(s->GetHinweg().ElementAt(i).IsReversedEdge(
                    s->GetRueckweg().ElementAt(h - 1 - i)))
                    << n;
            }
        }
        // Wider than the 1e-6 in SetUp, since a moved end lands on computed coordinates such as
        // 683.333 that a float holds only rounded.
        EXPECT_NEAR(Flaeche(*fill), flaeche, 1e-3);
        PruefeLagen(*fill);
    }

    // Preview, then commit at the same point: exactly the previewed cut.
    int16_t VorschauUndZug(int handle, CFloatVect punkt) {
        CSchnittAuswahl vorschau;
        EXPECT_TRUE(fill->PreviewSchnittEdit(1, handle, punkt, vorschau));
        const int16_t nummer = fill->EditSchnitt(1, int16_t(handle), punkt);
        // An ASSERT would not compile here, since it needs a function that returns void. The
        // failure is recorded and the number returned, so that callers can stop before using it.
        EXPECT_GT(nummer, 0);
        if (nummer <= 0) {
            return nummer;
        }
        CSchnitt* s = fill->GetSchnitt(nummer);
        // The cut is looked up by the previewed end points and has to be the same object as the
        // one the commit reported, which ties both ends to the preview.
        EXPECT_EQ(s, fill->FindSchnitt(vorschau.m_ErsterPunkt, vorschau.m_ZweiterPunkt));
        PruefeGueltig();
        return nummer;
    }

    std::unique_ptr<COutlineObject> fill;
    double flaeche = 0.0;
    // Handle of the slit's end on the bottom edge: 0 if the cut starts there, 1 if it ends there.
    // Hence 1 - untenGriff is the end on the hole, while handle 2 takes the whole line.
    int untenGriff = 0;
};

// The drag point only gives a direction: the end lands where the ray from the fixed end through
// that point meets the contour. From (750, 400) through (700, 100) it reaches y = 0 at 750 - 50 *
// 400 / 300 = 683.333; through (800, 100) it is the mirror image, 816.667.
TEST_F(SchnittVerschieben, EndOnTheOuterContourSlidesEitherWayAlongIt) {
    struct Fall {
        const char* name;
        CFloatVect zug;
        float x;
    };
    for (const Fall& f :
         {Fall{"left", {700, 100}, 683.333f}, Fall{"right", {800, 100}, 816.667f}}) {
        // Both cases start from the slit at x = 750; without this the second drag would begin at
        // the landing of the first.
        SetUp();
        const int16_t nummer = VorschauUndZug(untenGriff, f.zug);
        ASSERT_GT(nummer, 0) << f.name;
        CSchnitt* s = fill->GetSchnitt(nummer);
        // The commit may record the cut in either direction, so the bottom end is picked by its
        // height and not by the old handle.
        const CFloatVect unten =
            s->GetStartPoint().y == 0.0f ? s->GetStartPoint() : s->GetEndPoint();
        EXPECT_NEAR(unten.x, f.x, 0.05) << f.name;
        EXPECT_EQ(fill->GetSchnittAnzahl(), 1) << f.name;
        // The old landing (750, 0) was inserted for the cut and is gone.
        for (int i = 0; i < fill->GetAussenkurve().GetSize(); ++i) {
            EXPECT_FALSE(fill->GetAussenkurve().GetAt(i).x == 750.0f &&
                         fill->GetAussenkurve().GetAt(i).y == 0.0f)
                << f.name;
        }
    }
}

TEST_F(SchnittVerschieben, EndSnappedOntoAFreeCornerReusesItAtTheSeam) {
    // The outer contour's node 0 is the corner (0, 0): the end lands there
    // and no node is added for it.
    const int vorher = fill->GetAussenkurve().GetSize();
    // The point lies on the bottom edge itself, so the unsnapped landing would be x = 1.5. The
    // expected end is exactly (0, 0), without tolerance.
    const int16_t nummer = VorschauUndZug(untenGriff, CFloatVect(1.5f, 0));
    ASSERT_GT(nummer, 0);
    CSchnitt* s = fill->GetSchnitt(nummer);
    EXPECT_TRUE(s->GetStartPoint() == CFloatVect(0, 0) || s->GetEndPoint() == CFloatVect(0, 0));
    // Both occurrences of the old landing (inserted for the cut) went; the
    // corner is reused and only occurs a second time for the slit's far side.
    EXPECT_EQ(fill->GetAussenkurve().GetSize(), vorher - 1);
}

TEST_F(SchnittVerschieben, CommitsTakeDesignCoordinatesPreviewsObjectOnes) {
    const CFloatVect ursprung(1000, 2000);
    // Covers both kinds of move, one end and the whole line, since each has to take the start
    // point off in the commit.
    for (const int handle : {untenGriff, 2}) {
        SetUp();
        fill->SetStartpunkt(ursprung);
        const CFloatVect zug(700, 150);
        CSchnittAuswahl vorschau;
        ASSERT_TRUE(fill->PreviewSchnittEdit(1, handle, zug, vorschau)) << handle;
        // The preview point (700, 150) becomes (1700, 2150) here. If the commit did not subtract
        // the start point, its cut could not be found at the previewed end points below.
        const int16_t nummer = fill->EditSchnitt(1, int16_t(handle), zug + ursprung);
        ASSERT_GT(nummer, 0) << handle;
        EXPECT_EQ(fill->GetSchnitt(nummer),
                  fill->FindSchnitt(vorschau.m_ErsterPunkt, vorschau.m_ZweiterPunkt))
            << handle;
    }
}

TEST(SchnittVerschiebenLandung, AnOldLandingThatWasNoInsertedNodeStaysWithoutItsCutCorner) {
    // A slit written by hand from the outer contour's own node (600, 0) to
    // a hole; moved away, the slit leaves that node as a plain point.
    COutlineObject fill;
    // S and E mark where a cut edge starts and ends. The slit is the pair (600, 0) to (600, 400)
    // and back, so the landing node stands in the contour twice before the move.
    SetzePunkte(fill.GetAussenkurve(), {{0, 0},
                                        {600, 0, S},
                                        {600, 400, E},
                                        {400, 400},
                                        {400, 600},
                                        {800, 600},
                                        {800, 400},
                                        {600, 400, S},
                                        {600, 0, E},
                                        {1500, 0},
                                        {1500, 1000},
                                        {0, 1000},
                                        {0, 0}});
    fill.SetKonturenClosed(1);
    // These nodes were written directly instead of through SchnittEingeben, so the cut list has to
    // be built from their marks before a cut can be asked for by number.
    fill.UpdateSchnittListe();
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    const double flaeche = Flaeche(fill);
    const int griff = fill.GetSchnitt(1)->GetStartPoint().y == 0.0f ? 0 : 1;
    // The ray from (600, 400) through (550, 200) meets the bottom edge at x = 500, well away from
    // the old node, which therefore cannot be taken for the new landing.
    ASSERT_GT(fill.EditSchnitt(1, int16_t(griff), CFloatVect(550, 200)), 0);
    int gefunden = 0;
    const CSFloatVectArray& k = fill.GetAussenkurve();
    // Runs over the whole contour, as the count matters: two occurrences would mean that the
    // slit's second copy was left behind, none that an original node was lost.
    for (int i = 0; i < k.GetSize(); ++i) {
        if (CFloatVect(k.GetAt(i)) == CFloatVect(600, 0)) {
            ++gefunden;
            EXPECT_EQ(k.GetAt(i).kind & SchnittMarke::Alle, 0);
        }
    }
    EXPECT_EQ(gefunden, 1);
    EXPECT_NEAR(Flaeche(fill), flaeche, 1e-2);
}

TEST(SchnittVerschiebenForm, ALandingInsideALongCurvedSegmentGetsShapeNodesBesideIt) {
    // A round outer contour of eight curved nodes (radius 1000) with a
    // square hole in the middle, joined from below.
    COutlineObject fill;
    CSFloatVectArray& k = fill.GetAussenkurve();
    // Nine points for eight nodes: i % 8 brings the last one back to the first angle, so that both
    // are bit for bit equal and the contour closes.
    for (int i = 0; i <= 8; ++i) {
        const double w = (22.5 + 45.0 * (i % 8)) * 3.14159265358979 / 180.0;
        k.Add(CSFloatVect(float(1000 + 1000 * std::cos(w)), float(1000 + 1000 * std::sin(w)),
                          uint16_t(PointKind::Curved | PointKind::Closed)));
    }
    auto* loch = new CSFloatVectArray();
    SetzePunkte(*loch, {{900, 900}, {1100, 900}, {1100, 1100}, {900, 1100}, {900, 900}});
    fill.GetLochkurven().AddTail(loch);
    fill.SetKonturenClosed(1);
    int16_t nummer = 0;
    ASSERT_TRUE(fill.SchnittEingeben(CFloatVect(1000, -100), CFloatVect(1000, 1000), nummer));
    CSchnitt* s = fill.GetSchnitt(nummer);
    // The ends lie near y = 0 on the round and near y = 900 on the hole, so 500 tells them apart
    // without relying on exact spline coordinates.
    const bool startUnten = s->GetStartPoint().y < 500.0f;
    CSchnittAuswahl vorschau;
    const CFloatVect zug(700, 300);
    ASSERT_TRUE(fill.PreviewSchnittEdit(nummer, startUnten ? 0 : 1, zug, vorschau));
    // The first previewed point belongs to the cut's start and the second to its end, so the moved
    // one is chosen by the same test as the handle.
    const CFloatVect ziel = startUnten ? vorschau.m_ErsterPunkt : vorschau.m_ZweiterPunkt;
    const int16_t neu = fill.EditSchnitt(uint16_t(nummer), startUnten ? 0 : 1, zug);
    ASSERT_GT(neu, 0);
    // Each occurrence of the new end: its neighbours along the contour
    // carry the inserted mark and lie on the round, not at the end.
    int gesehen = 0;
    // The last node repeats the first. The loop stops before it so that a landing at the seam is
    // not counted twice, and the predecessor of node 0 is letzter - 1 for the same reason.
    const int letzter = k.GetSize() - 1;
    for (int i = 0; i < letzter; ++i) {
        if (CFloatVect(k.GetAt(i)) != ziel) {
            continue;
        }
        ++gesehen;
        for (const int n : {i == 0 ? letzter - 1 : i - 1, i + 1}) {
            const CFloatVect p = k.GetAt(n);
            // Nodes on the round are about 1000 from the centre, while the hole's nodes are at
            // most about 141 away, so 990 separates the two with some room for the spline's
            // deviation from a true circle.
            const double r = (p - CFloatVect(1000, 1000)).GetLength();
            if (r < 990.0) {
                continue;  // the slit's side
            }
            EXPECT_NE(k.GetAt(n).kind & SchnittMarke::Eingefuegt, 0) << n;
            EXPECT_GT((p - ziel).GetLength(), 2.0) << n;
        }
    }
    // The slit reaches the contour once on its way out and once on its way back, so the landing
    // occurs twice and the neighbour checks have run for both.
    EXPECT_EQ(gesehen, 2);
}

TEST_F(SchnittVerschieben, EndOnTheHoleSlidesAlongTheHole) {
    // Now the bottom end (750, 0) stays fixed. The ray through (800, 350) reaches the hole's lower
    // edge, y = 400, at 750 + 50 * 400 / 350 = 807.1. The helper's comparison with the preview
    // covers the landing.
    const int16_t nummer = VorschauUndZug(1 - untenGriff, CFloatVect(800, 350));
    ASSERT_GT(nummer, 0);
}

// One snapshot and one fill serve all cases, with no SetUp in between: a refusal that changed
// anything would also show in the cases after it.
TEST_F(SchnittVerschieben, RefusedDragsChangeNothing) {
    const Abbild vorher(*fill);
    struct Fall {
        const char* name;
        int16_t handle;
        CFloatVect zug;
    };
    // Outside both sectors at the fixed end; onto the old end; an unknown
    // handle.
    for (const Fall& f : {Fall{"outside", int16_t(untenGriff), {750, 1000}},
                          Fall{"same place", int16_t(untenGriff), {750, 100}},
                          Fall{"handle 3", 3, {700, 100}}, Fall{"handle -1", -1, {700, 100}}}) {
        // Fresh for each case, so that IsSet tells whether this refused preview filled it in.
        CSchnittAuswahl vorschau;
        EXPECT_FALSE(fill->PreviewSchnittEdit(1, f.handle, f.zug, vorschau)) << f.name;
        EXPECT_FALSE(vorschau.IsSet()) << f.name;
        EXPECT_EQ(fill->EditSchnitt(1, f.handle, f.zug), 0) << f.name;
        EXPECT_TRUE(Abbild(*fill) == vorher) << f.name;
    }
}

TEST_F(SchnittVerschieben, ReleaseAfterARejectedPreviewUsesTheStoredOne) {
    CSchnittAuswahl vorschau;
    ASSERT_TRUE(fill->PreviewSchnittEdit(1, untenGriff, CFloatVect(700, 100), vorschau));
    // The edit reads the stored preview from the object. The release point below is one that
    // RefusedDragsChangeNothing shows to be refused when nothing is stored, so success here can
    // only come from this line.
    fill->GetSchnittBearbeitung() = vorschau;
    const int16_t nummer = fill->EditSchnitt(1, int16_t(untenGriff), CFloatVect(750, 1000));
    ASSERT_GT(nummer, 0);
    EXPECT_EQ(fill->GetSchnitt(nummer),
              fill->FindSchnitt(vorschau.m_ErsterPunkt, vorschau.m_ZweiterPunkt));
    PruefeGueltig();
    // The stored preview is cleared explicitly by the caller; left in place, it could be used by a
    // later edit.
    fill->ResetSchnittBearbeitung();
    EXPECT_FALSE(fill->GetSchnittBearbeitung().IsSet());
}

TEST_F(SchnittVerschieben, WholeLineMovesParallel) {
    // The line is shifted until it passes through the drag point. As the slit is vertical, only x
    // = 800 matters, and both ends slide along their horizontal edges.
    const int16_t nummer = VorschauUndZug(2, CFloatVect(800, 200));
    ASSERT_GT(nummer, 0);
    CSchnitt* s = fill->GetSchnitt(nummer);
    EXPECT_FLOAT_EQ(s->GetStartPoint().x, 800.0f);
    EXPECT_FLOAT_EQ(s->GetEndPoint().x, 800.0f);
}

TEST_F(SchnittVerschieben, SameMoveTwiceGivesTheSameContours) {
    VorschauUndZug(untenGriff, CFloatVect(700, 100));
    // Holds copies, so it stays valid when SetUp replaces the fill it was taken from.
    const Abbild erstes(*fill);
    SetUp();
    VorschauUndZug(untenGriff, CFloatVect(700, 100));
    EXPECT_TRUE(Abbild(*fill) == erstes);
}

TEST_F(SchnittVerschieben, DirectionCurvesStayValidAndOrderedAndFarOnesAreKept) {
    int nummer = 0;
    for (float x : {300.0f, 1200.0f}) {
        ASSERT_TRUE(fill->AddLagenFromLine(CFloatVect(x, -10), CFloatVect(x, 1010), 40, 0, nummer));
    }
    // The count is read instead of assumed; the test needs at least one curve from each of the two
    // lines and then compares with this number.
    const int vorher = fill->GetStichlagekurvenAnzahl();
    ASSERT_GE(vorher, 2);
    // The second drag starts where the first one left the slit, so the curves have to survive a
    // series of moves and not just a single one.
    for (const CFloatVect zug : {CFloatVect(700, 100), CFloatVect(820, 150)}) {
        ASSERT_GT(VorschauUndZug(untenGriff, zug), 0);
        EXPECT_EQ(fill->GetStichlagekurvenAnzahl(), vorher);
    }
    // The slit is slanted by now, from (862, 0) to (750, 400), and passes x = 806 at height 200.
    // Pulling it to 900 shifts both ends by 94, to about 956 and 844, with the slope kept.
    ASSERT_GT(VorschauUndZug(2, CFloatVect(900, 200)), 0);
    EXPECT_EQ(fill->GetStichlagekurvenAnzahl(), vorher);
}

TEST(SchnittEinseitig, ApexEndIsRefusedAndARefusalAfterDissolvingRestoresEverything) {
    COutlineObject fill;
    UeberlappungsFlaeche(fill);
    // W runs from A (700, 300) to the apex P1 (500, 600).
    const int16_t w = int16_t(
        fill.GetSchnittNummer(fill.FindSchnitt(CFloatVect(700, 300), CFloatVect(500, 600))));
    ASSERT_GT(w, 0);
    ASSERT_TRUE(fill.IsEinseitigerSchnitt(fill.GetSchnitt(w)));
    // The cut may be recorded from either end. With the apex at the end its handle is 1 and the
    // movable one 0, otherwise the reverse; the later calls pick their handle from this.
    const bool apexAmEnde = fill.GetSchnitt(w)->GetEndPoint() == CFloatVect(500, 600);
    CSchnittAuswahl out;
    EXPECT_FALSE(fill.PreviewSchnittEdit(w, apexAmEnde ? 1 : 0, CFloatVect(300, 700), out));
    // A half of an overlap area is never moved as a whole.
    {
        const Abbild davor(fill);
        EXPECT_FALSE(fill.PreviewSchnittEdit(w, 2, CFloatVect(650, 500), out));
        EXPECT_EQ(fill.EditSchnitt(uint16_t(w), 2, CFloatVect(650, 500)), 0);
        EXPECT_TRUE(Abbild(fill) == davor);
    }
    // A stored preview lets the commit dissolve the area first; the move on
    // the dissolved cut is then refused, and all is put back.
    CSchnittAuswahl gespeichert;
    // Filled in by hand, since a preview at the refused target would not supply one. What counts
    // is that the object holds a set preview when the commit starts.
    gespeichert.m_ErstePos = CSplinePos(10.0, 1);
    gespeichert.m_ZweitePos = CSplinePos(0.0, 3);
    gespeichert.m_ErsterPunkt = CFloatVect(510, 0);
    gespeichert.m_ZweiterPunkt = CFloatVect(500, 600);
    fill.GetSchnittBearbeitung() = gespeichert;
    // Taken after the preview is stored and just before the edit, so the comparison covers exactly
    // what the failed commit has to put back.
    const Abbild vorher(fill);
    const int anzahl = fill.GetSchnittAnzahl();
    EXPECT_EQ(fill.EditSchnitt(uint16_t(w), apexAmEnde ? 0 : 1, CFloatVect(500, 5000)), 0);
    EXPECT_TRUE(Abbild(fill) == vorher);
    // The snapshot holds only contours and curves, so the restored cut list is checked on its own:
    // the same count, and the same cut one-sided again.
    EXPECT_EQ(fill.GetSchnittAnzahl(), anzahl);
    EXPECT_TRUE(
        fill.IsEinseitigerSchnitt(fill.FindSchnitt(CFloatVect(700, 300), CFloatVect(500, 600))));
}

// The contour that holds the point, and its curve count.
int LagenBeiPunkt(COutlineObject& fill, CFloatVect p, CSFloatVectArray** out) {
    // Index 0 is the outer contour and 1 to GetCount() are the secondary ones, hence the <=.
    for (int16_t k = 0; k <= int16_t(fill.GetNebenkonturen().GetCount()); ++k) {
        CSFloatVectArray* kontur = fill.GetKonturByIndex(k);
        for (int i = 0; i < kontur->GetSize(); ++i) {
            // The first contour with the point wins. A cut's end lies on the contours of both
            // pieces, so callers should pass a point that belongs to just one, such as the tip of
            // the bump.
            if (CFloatVect(kontur->GetAt(i)) == p) {
                *out = kontur;
                return int(fill.GetLagenListe(kontur)->GetCount());
            }
        }
    }
    *out = nullptr;
    // Distinct from 0, which means that the contour was found but carries no curves.
    return -1;
}

TEST(SchnittVerschiebenLagen, ACurveOnASweptBumpGoesWithItToTheOtherSide) {
    // A square with a bump below its bottom edge at x = 780..820, divided at
    // x = 750; a curve spans the bump. Moving the cut's bottom end to
    // x = 850 hands the bump, and its curve, to the left piece.
    COutlineObject fill;
    SetzePunkte(
        fill.GetAussenkurve(),
        {{0, 0}, {780, 0}, {800, -50}, {820, 0}, {1500, 0}, {1500, 1000}, {0, 1000}, {0, 0}});
    fill.SetKonturenClosed(1);
    int16_t nummer = 0;
    ASSERT_TRUE(fill.SchnittEingeben(CFloatVect(750, -100), CFloatVect(750, 1100), nummer));
    int kurve = 0;
    // At y = -20 the bump reaches from x = 788 to 812, so this line lies across it and its curve
    // has both ends on the bump's sloping edges.
    ASSERT_TRUE(fill.AddLagenFromLine(CFloatVect(770, -20), CFloatVect(830, -20), 40, 0, kurve));
    ASSERT_TRUE(fill.AddLagenFromLine(CFloatVect(1000, -10), CFloatVect(1000, 1010), 40, 0, kurve));
    const double flaeche = Flaeche(fill);
    const int gesamt = fill.GetStichlagekurvenAnzahl();
    CSFloatVectArray* vorher = nullptr;
    const int vorherAnzahl = LagenBeiPunkt(fill, CFloatVect(800, -50), &vorher);
    // Before the move the bump and the chord at x = 1000 are both right of the cut, so their
    // curves share one list.
    ASSERT_EQ(vorherAnzahl, 2);
    CSchnitt* s = fill.GetSchnitt(nummer);
    const int griff = s->GetStartPoint().y == 0.0f ? 0 : 1;
    CSchnittAuswahl vorschau;
    // The ray from the fixed end (750, 1000) through (840, 100) meets y = 0 at 750 + 90 * 1000 /
    // 900 = 850, beyond the whole bump.
    ASSERT_TRUE(fill.PreviewSchnittEdit(nummer, griff, CFloatVect(840, 100), vorschau));
    const int16_t neu = fill.EditSchnitt(uint16_t(nummer), int16_t(griff), CFloatVect(840, 100));
    ASSERT_GT(neu, 0);
    EXPECT_EQ(fill.GetSchnitt(neu),
              fill.FindSchnitt(vorschau.m_ErsterPunkt, vorschau.m_ZweiterPunkt));
    CSFloatVectArray* nachher = nullptr;
    EXPECT_EQ(LagenBeiPunkt(fill, CFloatVect(800, -50), &nachher), 1);
    // The pointers are only compared, never followed: the bump now belongs to another contour
    // object. The unchanged total below shows that its curve was handed over and not dropped or
    // doubled.
    EXPECT_NE(nachher, vorher);
    EXPECT_EQ(fill.GetStichlagekurvenAnzahl(), gesamt);
    EXPECT_NEAR(Flaeche(fill), flaeche, 1e-2);
    PruefeLagen(fill);
}

TEST(SchnittVerschiebenGelenke, InnerNodesStayOnTheMovedLineAtTheirFraction) {
    COutlineObject fill;
    DreiteiligerSchlitz(fill);
    ASSERT_EQ(fill.GetSchnittAnzahl(), 1);
    const double flaeche = Flaeche(fill);
    const int griff = fill.GetSchnitt(1)->GetStartPoint().y == 0.0f ? 0 : 1;
    const int16_t neu = fill.EditSchnitt(1, int16_t(griff), CFloatVect(550, 200));
    ASSERT_GT(neu, 0);
    CSchnitt* s = fill.GetSchnitt(neu);
    ASSERT_EQ(s->GetHinweg().GetSize(), 3);
    ASSERT_EQ(s->GetRueckweg().GetSize(), 3);
    // The line now runs from about (500, 0) to (600, 400): height h lies at
    // the same fraction h / 400 of it, on both sides of the slit.
    const CFloatVect unten = s->GetStartPoint().y == 0.0f ? s->GetStartPoint() : s->GetEndPoint();
    EXPECT_NEAR(unten.x, 500.0, 0.05);
    for (const CKantenPosArray* kette : {&s->GetHinweg(), &s->GetRueckweg()}) {
        for (const CKantenPos& k : *kette) {
            for (const CFloatVect p : {k.GetStart(), k.GetEnd()}) {
                // At y = 100 a node belongs at about 500 + 100 * 100 / 400 = 525. The formula
                // starts from the actual landing, so the 0.05 allowed for that end does not weaken
                // the tighter bound here.
                EXPECT_NEAR(p.x, unten.x + (600.0 - unten.x) * p.y / 400.0, 1e-3) << p.y;
            }
        }
    }
    EXPECT_NEAR(Flaeche(fill), flaeche, 1e-2);
}

// Every handle of every cut of a fill with three joined holes, dragged to a
// grid of points: whatever the preview accepts, the commit carries out
// exactly and soundly; whatever it refuses, the commit leaves alone.
TEST(SchnittVerschiebenRaster, EveryAcceptedDragCommitsSoundlyEveryRefusedOneChangesNothing) {
    int angenommen = 0;
    int abgelehnt = 0;
    for (int nummer = 1; nummer <= 3; ++nummer) {
        for (int handle = 0; handle <= 2; ++handle) {
            // Seven x values (100 to 1480) and three y values (50, 470, 890), for three cuts with
            // three handles each: 189 drags.
            for (float x = 100; x < 1500; x += 230) {
                for (float y = 50; y < 1000; y += 420) {
                    // Built anew for every drag, because an accepted one changes the contours that
                    // the next would start from.
                    COutlineObject fill;
                    SetzePunkte(fill.GetAussenkurve(),
                                {{0, 0}, {1500, 0}, {1500, 1000}, {0, 1000}, {0, 0}});
                    for (float lx : {200.0f, 650.0f, 1100.0f}) {
                        auto* loch = new CSFloatVectArray();
                        SetzePunkte(
                            *loch,
                            {{lx, 400}, {lx + 200, 400}, {lx + 200, 600}, {lx, 600}, {lx, 400}});
                        fill.GetLochkurven().AddTail(loch);
                    }
                    fill.SetKonturenClosed(1);
                    int16_t n = 0;
                    // The three slits come from different sides: from below at x = 300, from above
                    // at x = 750 and from the right at y = 500. The drags thus meet vertical and
                    // horizontal cuts.
                    ASSERT_TRUE(
                        fill.SchnittEingeben(CFloatVect(300, -100), CFloatVect(300, 500), n));
                    ASSERT_TRUE(
                        fill.SchnittEingeben(CFloatVect(750, 1100), CFloatVect(750, 500), n));
                    ASSERT_TRUE(
                        fill.SchnittEingeben(CFloatVect(1600, 500), CFloatVect(1200, 500), n));
                    int kurve = 0;
                    for (float lx : {120.0f, 1400.0f}) {
                        fill.AddLagenFromLine(CFloatVect(lx, -10), CFloatVect(lx, 1010), 40, 0,
                                              kurve);
                    }
                    const double flaeche = Flaeche(fill);
                    const Abbild vorher(fill);
                    const CFloatVect zug(x, y);
                    CSchnittAuswahl vorschau;
                    const bool ok = fill.PreviewSchnittEdit(nummer, handle, zug, vorschau);
                    // Called even after a refused preview, since both directions of the agreement
                    // are tested. There is no start point, so the same coordinates serve both
                    // calls.
                    const int16_t neu = fill.EditSchnitt(uint16_t(nummer), int16_t(handle), zug);
                    if (!ok) {
                        ++abgelehnt;
                        EXPECT_EQ(neu, 0);
                        EXPECT_TRUE(Abbild(fill) == vorher)
                            << nummer << " " << handle << " " << x << " " << y;
                        continue;
                    }
                    ++angenommen;
                    // Has to stop the test, as the following lines use the cut with this number.
                    ASSERT_GT(neu, 0) << nummer << " " << handle << " " << x << " " << y;
                    EXPECT_EQ(fill.GetSchnitt(neu),
                              fill.FindSchnitt(vorschau.m_ErsterPunkt, vorschau.m_ZweiterPunkt))
                        << nummer << " " << handle << " " << x << " " << y;
                    EXPECT_EQ(fill.GetSchnittAnzahl(), 3);
                    PruefeLagen(fill);
                    EXPECT_NEAR(Flaeche(fill), flaeche, 1e-2)
                        << nummer << " " << handle << " " << x << " " << y;
                    for (int k = 1; k <= fill.GetSchnittAnzahl(); ++k) {
                        CSchnitt* s = fill.GetSchnitt(k);
                        const int h = s->GetHinweg().GetSize();
                        ASSERT_EQ(h, s->GetRueckweg().GetSize());
                        for (int i = 0; i < h; ++i) {
                            EXPECT_TRUE(s->GetHinweg().ElementAt(i).IsReversedEdge(
                                s->GetRueckweg().ElementAt(h - 1 - i)));
                        }
                    }
                }
            }
        }
    }
    // Lower bounds for both outcomes: if nearly all drags were refused, or nearly all accepted,
    // one branch above would hardly be tested and the raster would still pass.
    EXPECT_GT(angenommen, 10);
    EXPECT_GT(abgelehnt, 10);
}

}  // namespace
