/*
 * Checks the rubber band, a start point with up to four further points, and the stitch cursor that
 * objects draw with it. DrawStichCursor fills the band with the current stitch as start and its
 * neighbours as points, and tells by its return code which neighbours or stitches do not exist.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../ModelUmgebung.h"
#include "model/EingabeKontext.h"
#include "model/StichObject.h"
#include "model/funktionen/SonderObject.h"
#include "model/gummiband/Gummiband.h"

namespace {

TEST(Gummiband, PointsAreAppendedInsertedAndCappedAtFour) {
    CGummiband band;
    band.RestartAt(CFloatVect(1, 1));
    EXPECT_TRUE(band.AddPoint(CFloatVect(2, 0), FALSE));
    // The arrow belongs to a point, not to a slot: it is at 1 for (2, 0) and moves to 2 when (3,
    // 0) is inserted in front.
    EXPECT_EQ(band.GetPfeil(), 1);
    EXPECT_TRUE(band.InsertPoint(CFloatVect(3, 0), TRUE));
    EXPECT_EQ(band.GetPfeil(), 2);
    EXPECT_EQ(band.GetVerbinden(), 1);
    EXPECT_TRUE(band.AddPoint(CFloatVect(4, 0), TRUE));
    EXPECT_EQ(band.GetMarkiert(), 3);
    EXPECT_TRUE(band.AppendPoint(CFloatVect(5, 0)));
    EXPECT_FALSE(band.AddPoint(CFloatVect(6, 0), FALSE));
    EXPECT_FALSE(band.InsertPoint(CFloatVect(6, 0), FALSE));
    ASSERT_EQ(band.GetAnzahl(), 4);
    CFloatVect p;
    // Points are numbered from 1, and index 0 is the start, which does not count towards the four.
    EXPECT_TRUE(band.GetPoint(&p, 1));
    EXPECT_EQ(p, CFloatVect(3, 0));
    EXPECT_TRUE(band.GetPoint(&p, 0));
    EXPECT_EQ(p, CFloatVect(1, 1));
    EXPECT_FALSE(band.GetPoint(&p, 5));
    band.Reset();
    EXPECT_EQ(band.GetAnzahl(), 0);
}

class StichCursor : public ModelUmgebung {};

TEST_F(StichCursor, CurrentStitchWithItsNeighbours) {
    CStichObject object;
    object.SetStartpunkt(CFloatVect(100, 0));
    for (int j = 0; j < 3; ++j) {
        object.GetStiche().Add(CSFloatVect(j * 10.0, 0, 0));
    }
    CEingabeKontext ctx;
    ctx.m_BlockOrigin = CFloatVect(0, 50);
    CGummiband band;
    ctx.m_EditAuswahl.m_PunktIndex = 1;
    EXPECT_EQ(object.DrawStichCursor(&ctx, 0, &band), 0);
    ASSERT_EQ(band.GetAnzahl(), 2);
    CFloatVect p;
    band.GetPoint(&p, 1);
    // Object start, stitch offset and block origin add up: (100, 0) + (0, 0) + (0, 50) for the
    // previous stitch, (110, 50) for the current one.
    EXPECT_EQ(p, CFloatVect(100, 50));
    band.GetPoint(&p, 2);
    EXPECT_EQ(p, CFloatVect(120, 50));
    EXPECT_EQ(band.GetStartpunkt(), CFloatVect(110, 50));

    ctx.m_EditAuswahl.m_PunktIndex = 0;
    EXPECT_EQ(object.DrawStichCursor(&ctx, 0, &band), 1);
    ctx.m_EditAuswahl.m_PunktIndex = 2;
    EXPECT_EQ(object.DrawStichCursor(&ctx, 0, &band), 2);
    ctx.m_EditAuswahl.m_PunktIndex = 3;
    EXPECT_EQ(object.DrawStichCursor(&ctx, 0, &band), 3);
    ctx.m_EditAuswahl.m_PunktIndex = -1;
    EXPECT_EQ(object.DrawStichCursor(&ctx, 0, &band), 5);

    CSonderObject stop;
    stop.SetStartpunkt(CFloatVect(7, 7));
    EXPECT_EQ(stop.DrawStichCursor(&ctx, 0, &band), 3);
    EXPECT_EQ(band.GetStartpunkt(), CFloatVect(7, 57));
    EXPECT_EQ(stop.DrawStichCursor(&ctx, 2, &band), 0);
    // The same band has served all the calls above, so a count of 1 also shows that old points do
    // not pile up.
    EXPECT_EQ(band.GetAnzahl(), 1);
}

}  // namespace
