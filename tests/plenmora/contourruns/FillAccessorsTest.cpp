// The small questions the fills ask their parameter and points.

#include <gtest/gtest.h>

#include "geometry/FloatVect.h"
#include "geometry/SFloatVectArray.h"
#include "plenmora/parameters/FlaechenParameter.h"

TEST(FillAccessors, EdgeKindsSplitIntoSimpleAndExtendedAtThree) {
    CFlaechenParameter p;
    // Both sides of the split are covered: kind 2 is the last simple one and kind 3 the first
    // extended one, and each kind must be exactly one of the two.
    for (int kind = 0; kind <= 9; ++kind) {
        p.SetRandArt(uint8_t(kind));
        EXPECT_EQ(int(p.GetRandArt()), kind);
        EXPECT_EQ(p.IsRandArtEinfach(), kind <= 2) << kind;
        EXPECT_NE(p.IsRandArtEinfach(), p.IsRandArtErweitert()) << kind;
    }
}

// A macro or template curve counts only with points: the record always
// holds the arrays, empty when the object has none.
TEST(FillAccessors, MacroAndTemplateCurvesNeedPoints) {
    CFlaechenParameter p;
    EXPECT_FALSE(p.HasMakro());
    EXPECT_FALSE(p.HasSchablonenKurve());
    CSFloatVectArray macro;
    CSFloatVectArray stencil;
    // The parameter keeps pointers to these local arrays, so the later Add calls show through it
    // without setting the pointers again.
    p.m_pMakroKurve = &macro;
    p.m_pSchabloneKurve = &stencil;
    EXPECT_FALSE(p.HasMakro());
    EXPECT_FALSE(p.HasSchablonenKurve());
    macro.Add(CSFloatVect(1, 2, 0));
    EXPECT_TRUE(p.HasMakro());
    // Filling one array must not make the other count.
    EXPECT_FALSE(p.HasSchablonenKurve());
    stencil.Add(CSFloatVect(1, 2, 0));
    EXPECT_TRUE(p.HasSchablonenKurve());
}

TEST(FillAccessors, UnderlayRunDistanceDensityAndStitchCount) {
    CFlaechenParameter p;
    EXPECT_FALSE(p.HasAbschnittRecord());
    // The value 2 rules out a check that accepts only 1.
    for (const int32_t word : {1, 2}) {
        p.m_AbschnittRecord = word;
        EXPECT_TRUE(p.HasAbschnittRecord()) << word;
    }
    // Read as a signed 16-bit number, 65535 would come out as -1.
    p.m_RunAbst = 65535;
    EXPECT_DOUBLE_EQ(p.GetRunAbstand(), 65535.0);
    p.m_Dichte = 412.5;
    EXPECT_DOUBLE_EQ(p.GetZeilenDichte(), 412.5);
    // StartFill itself leaves one stitch at the start point, so the one AddStich makes two.
    p.StartFill(0.0f, 0.0f);
    p.AddStich(CFloatVect(50, 0), 0, false);
    EXPECT_EQ(p.GetStichAnzahl(), 2);
}

// Points compare exactly, unlike IsNear's box.
TEST(FillAccessors, PointComparisonsAreExact) {
    CFloatVect a(1.5, -2.0);
    // In float this lies one step from -2.0, about 2.4e-7, which is far inside the 0.001 used for
    // IsNear below.
    CFloatVect b(1.5, -2.0000002);
    EXPECT_TRUE(a.IsAt(1.5f, -2.0f));
    EXPECT_FALSE(b.IsAt(1.5f, -2.0f));
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(a.IsNear(b, 0.001));
    EXPECT_FALSE(a != CFloatVect(1.5, -2.0));
    // Checking both points afterwards tells a real exchange from a one-way copy.
    SwapFloatVect(a, b);
    EXPECT_TRUE(b.IsAt(1.5f, -2.0f));
    EXPECT_FALSE(a.IsAt(1.5f, -2.0f));
}
