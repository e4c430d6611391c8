// Cut lines entered and deleted on a fill with stitch-direction curves: the
// curves stay valid on their contours and keep their ladder order, and the
// filled area never changes.

#include <gtest/gtest.h>

#include "geometry/Spline.h"
#include "model/outline/schnitte/SchnittFuellungen.h"

using namespace outline_test;

namespace {

class SchnittLagen : public ::testing::Test {
protected:
    void SetUp() override {
        // Vertical chords from the bottom edge to the top edge, in ladder
        // order (from the right).
        DreiLoecher(fill, {1400.0f, 1000.0f, 500.0f, 100.0f});
        flaeche = Flaeche(fill);
        Pruefe("start");
        ASSERT_EQ(Kurven(), 4);
    }

    int Kurven() { return fill.GetLagenListen().GetKurvenAnzahl(); }

    // Every curve valid on its contour's spline and each pair in ladder order.
    void Pruefe(const char* schritt) {
        const int listen = int(fill.GetLagenListen().GetCount());
        ASSERT_EQ(listen, int(fill.GetNebenkonturen().GetCount()) + 1) << schritt;
        for (int k = 0; k < listen; ++k) {
            CLagenListe* liste = fill.GetLagenListen().GetAt(k);
            const CSpline s = Geschlossen(*fill.GetKonturByIndex(int16_t(k)));
            CLageOutl* vorige = nullptr;
            for (int n = 0; n < int(liste->GetCount()); ++n) {
                CLageOutl* lage = liste->GetAt(n);
                EXPECT_TRUE(lage->CheckPositionen(s)) << schritt << " list " << k << " curve " << n;
                if (vorige != nullptr) {
                    EXPECT_TRUE(COutlineObject::IsLageOrderValid(vorige, lage, s))
                        << schritt << " list " << k << " curve " << n;
                }
                vorige = lage;
            }
        }
        EXPECT_NEAR(Flaeche(fill), flaeche, 1e-6) << schritt;
    }

    COutlineObject fill;
    double flaeche = 0.0;
};

}  // namespace

TEST_F(SchnittLagen, CurvesStayValidAndOrderedThroughEveryInsertionAndDeletion) {
    int16_t n = 0;
    ASSERT_TRUE(fill.SchnittEingeben({1450, -100}, {1450, 1100}, n));
    Pruefe("dividing cut");
    EXPECT_EQ(Kurven(), 4);
    for (float x : {300.0f, 750.0f, 1200.0f}) {
        ASSERT_TRUE(fill.SchnittEingeben({x, -100}, {x, 500}, n)) << x;
        Pruefe("hole join");
    }
    EXPECT_GT(Kurven(), 0);
    int16_t nummer = 1;
    bool geaendert = false;
    ASSERT_TRUE(fill.LoescheSchnitt(nummer, geaendert, true));
    Pruefe("one deleted");
    ASSERT_TRUE(fill.LoescheAlleSchnitte(nullptr, true, nullptr, true));
    Pruefe("all deleted");
    EXPECT_EQ(fill.GetLochkurven().GetCount(), 3);
}
