// The interlock lines before a gradient calculation and in the contour
// clean-up: groups trimmed to pairs of usable curves, and the automatic
// lines derived again from a cleaned base line.

#include <gtest/gtest.h>

#include "model/outline/OutlineObjectTestHilfen.h"

using namespace outline_test;

namespace {

CSFloatVectArrayList* Gruppe(std::initializer_list<CSFloatVectArray*> kurven) {
    auto* gruppe = new CSFloatVectArrayList();
    for (CSFloatVectArray* k : kurven) {
        gruppe->AddTail(k);
    }
    return gruppe;
}

class KomplexBereinigung : public OutlineUmgebung {
protected:
    COutlineObject fill;
};

}  // namespace

TEST_F(KomplexBereinigung, InterlockGroupsKeepTwoUsableCurvesAndEmptyGroupsGo) {
    CSFloatVectArray* a = Kontur({{0, 0}, {10, 0}});
    CSFloatVectArray* b = Kontur({{0, 5}, {10, 5}});
    CSFloatVectArray* d = Kontur({{0, 20}, {10, 20}});
    CSFloatVectArray* e = Kontur({{0, 30}, {10, 30}});
    auto& gruppen = fill.GetVerzahnungslinien();
    gruppen.AddTail(Gruppe({a, b, Kontur({{0, 9}, {10, 9}}), Kontur({{0, 12}, {10, 12}})}));
    gruppen.AddTail(Gruppe({Kontur({{3, 3}}), Kontur({})}));
    gruppen.AddTail(Gruppe({}));
    // The third curve goes before the short ones are looked at.
    gruppen.AddTail(Gruppe({Kontur({{1, 1}}), d, e}));
    fill.BereinigeVerzahnungslinien();
    ASSERT_EQ(gruppen.GetCount(), 2);
    const CSFloatVectArrayList* erste = gruppen.GetHead();
    ASSERT_EQ(erste->GetCount(), 2);
    EXPECT_EQ(erste->GetHead(), a);
    EXPECT_EQ(erste->GetTail(), b);
    const CSFloatVectArrayList* zweite = gruppen.GetTail();
    ASSERT_EQ(zweite->GetCount(), 1);
    EXPECT_EQ(zweite->GetHead(), d);
    EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), 3);
}

TEST_F(KomplexBereinigung, CleaningTheBaseLineDerivesTheAutomaticLinesAgain) {
    // The automatic lines are made across a 1000 wide rectangle; the outer
    // contour then grows to 2000 without them. Cleaning derives them again,
    // as a fresh switch-on across the wide contour does.
    Setze(fill.GetAussenkurve(), Quadrat(0, 0, 1000));
    fill.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 100}, {500, 500}})}));
    ASSERT_TRUE(fill.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    const int schmal = fill.GetVerzahnungslinienAnzahl();
    Setze(fill.GetAussenkurve(), Kontur({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}, {0, 0}}));
    ASSERT_EQ(fill.GetVerzahnungslinienAnzahl(), schmal);

    COutlineObject frisch;
    Setze(frisch.GetAussenkurve(), Kontur({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}, {0, 0}}));
    frisch.GetVerzahnungslinien().AddTail(Gruppe({Kontur({{500, 100}, {500, 500}})}));
    ASSERT_TRUE(frisch.SetVerzahnungsAutomatik(0, 20.0, 13.0));
    ASSERT_GT(frisch.GetVerzahnungslinienAnzahl(), schmal);

    EXPECT_TRUE(fill.CleanupKonturen(nullptr, Bereinigung::Gerade, 0, 0));
    EXPECT_EQ(fill.GetVerzahnungslinienAnzahl(), frisch.GetVerzahnungslinienAnzahl());
    EXPECT_EQ(fill.GetFVBasisLinie(), frisch.GetFVBasisLinie());
    EXPECT_TRUE(fill.IsVerzahnungsAutomatik());
}
