// Page 2's conversion of edges into contours and drawing lines, the block
// preview's fitting, and the end codes of the wizard.

#include <gtest/gtest.h>

#include "KivoBilder.h"
#include "bars/kivo/BausteinPreview.h"
#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/VuzevedurdContour.h"
#include "geometry/Transform2D.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"

namespace {

using kivo_test::Quadrat;

// Copies only the pointers, in list order, so the result is usable just as long as the sheet and
// its list are unchanged.
std::vector<CVuzevedurdContour*> Konturen(const CKivoConversion& sheet) {
    std::vector<CVuzevedurdContour*> alle;
    for (POSITION pos = sheet.m_Konturen.GetHeadPosition(); pos != nullptr;) {
        alle.push_back(static_cast<CVuzevedurdContour*>(sheet.m_Konturen.GetNext(pos)));
    }
    return alle;
}

// Scale 2.5 in both directions: a pixel is 6.25 square design units.
const CTransform2D kMassstab(2.5, 0.0, 0.0, 2.5, 0.0, 0.0);

// The red value numbers the squares, which makes the resulting order readable from the colours.
// Inner distances of 3, 9, 3, 9 have to come out as squares 2, 4, 1, 3: widest first, and equal
// ones as they were added.
TEST(KivoKonturen, ContoursAreSortedByWidthAndEqualWidthsKeepTheirOrder) {
    CEDGE_RGBA_List kanten;
    kanten.AddTail(Quadrat(1, false, 0, 0, 20, 400, 3, kivo_test::Pixel(1, 0, 0)));
    kanten.AddTail(Quadrat(2, false, 30, 0, 20, 400, 9, kivo_test::Pixel(2, 0, 0)));
    kanten.AddTail(Quadrat(3, false, 60, 0, 20, 400, 3, kivo_test::Pixel(3, 0, 0)));
    kanten.AddTail(Quadrat(4, false, 90, 0, 20, 400, 9, kivo_test::Pixel(4, 0, 0)));
    // Each square has 4 sides of 20 points, 80 in all.
    EXPECT_EQ(CKivoConversion::CountEdgeNodes(kanten), 4 * 80);
    CKivoConversion sheet(nullptr);
    ASSERT_TRUE(sheet.ConvertEdgeList(kanten, kMassstab, nullptr));
    const auto konturen = Konturen(sheet);
    ASSERT_EQ(konturen.size(), 4u);
    const COLORREF reihenfolge[] = {RGB(2, 0, 0), RGB(4, 0, 0), RGB(1, 0, 0), RGB(3, 0, 0)};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(konturen[i]->m_Farbe, reihenfolge[i]) << i;
    }
    // The inner distance reaches from the edge to the middle, so it counts twice: 9 pixels times
    // 2.5 times 2 gives a width of 45. The area is 400 pixels times 6.25, or 2500.
    EXPECT_DOUBLE_EQ(konturen[0]->m_dBreite, 9 * 2.5 * 2);
    EXPECT_DOUBLE_EQ(konturen[0]->m_dFlaeche, 400 * 6.25);
}

// Every list is closed, in design units with y turned upward, and carries
// the closed-contour bit on every point.
TEST(KivoKonturen, PointListsAreClosedAndTurnedUpward) {
    CEDGE_RGBA_List kanten;
    kanten.AddTail(Quadrat(1, false, 10, 10, 40, 1600, 20));
    CKivoConversion sheet(nullptr);
    sheet.ConvertEdgeList(kanten, kMassstab, nullptr);
    const auto konturen = Konturen(sheet);
    ASSERT_EQ(konturen.size(), 1u);
    const CSFloatVectArray& liste = *konturen[0]->m_Konturen.GetHead();
    // Even a triangle needs four points here, since the first one is repeated at the end.
    ASSERT_GT(liste.GetSize(), 3);
    // Compared exactly, without tolerance: the last point must repeat the first, not merely come
    // near it.
    EXPECT_EQ(liste.GetAt(0).x, liste.GetAt(liste.GetSize() - 1).x);
    EXPECT_EQ(liste.GetAt(0).y, liste.GetAt(liste.GetSize() - 1).y);
    for (int i = 0; i < liste.GetSize(); ++i) {
        const CSFloatVect p = liste.GetAt(i);
        EXPECT_EQ(p.kind & 0x0004, 0x0004) << i;
        // The limits include a shift of half a pixel. The square from 10 to 50 lies between 10.5
        // and 50.5, which is 26.25 to 126.25 in design units, and between -26.25 and -126.25 in y
        // once it is turned upward. The 0.01 allows for float rounding.
        EXPECT_GE(p.x, 10.5 * 2.5 - 0.01) << i;
        EXPECT_LE(p.x, 50.5 * 2.5 + 0.01) << i;
        EXPECT_LE(p.y, -10.5 * 2.5 + 0.01) << i;
        EXPECT_GE(p.y, -50.5 * 2.5 - 0.01) << i;
    }
}

// The order in which the two holes enter the edge list.
struct LochFall {
    const char* name;
    bool grossesZuerst;
};

class KivoLoecher : public ::testing::TestWithParam<LochFall> {};

// A large hole (over 200) stays a point list; a small one (200 or less) is
// filled over and adds its area, whichever order the two come in.
TEST_P(KivoLoecher, ALargeHoleIsKeptAndASmallOneFilledOver) {
    CEDGE_RGBA_List kanten;
    kanten.AddTail(Quadrat(1, false, 0, 0, 100, 8000, 30));
    CEDGE_RGBA* gross = Quadrat(1, true, 20, 20, 20, 400, 0);  // 2500
    // The area follows from the pixel count passed in, not from the side: 32 times 6.25 is exactly
    // 200 and so still counts as small, although a square of side 5 covers only 25 pixels.
    CEDGE_RGBA* klein = Quadrat(1, true, 60, 60, 5, 32, 0);    // 200
    kanten.AddTail(GetParam().grossesZuerst ? gross : klein);
    kanten.AddTail(GetParam().grossesZuerst ? klein : gross);
    kanten.AddTail(Quadrat(2, false, 200, 0, 4, 8, 1));  // area 50: no contour
    CObList loecher;
    // Both holes carry the region number of the head edge and are collected; the edge of region 2
    // is not.
    CKivoConversion::CollectHoleEdges(kanten, static_cast<CEDGE_RGBA*>(kanten.GetHead()), loecher);
    EXPECT_EQ(loecher.GetCount(), 2);
    // Drops only the pointers. The edges still belong to kanten, which the conversion below reads.
    loecher.RemoveAll();
    CKivoConversion sheet(nullptr);
    sheet.ConvertEdgeList(kanten, kMassstab, nullptr);
    const auto konturen = Konturen(sheet);
    ASSERT_EQ(konturen.size(), 1u);
    // The outer edge and the large hole. The small hole leaves no list but adds its 32 pixels to
    // the area: 8032 times 6.25 is 50200.
    EXPECT_EQ(konturen[0]->m_Konturen.GetCount(), 2);
    EXPECT_DOUBLE_EQ(konturen[0]->m_dFlaeche, (8000 + 32) * 6.25);
    ASSERT_TRUE(sheet.BuildDrawingLines());
    // One drawing line for each point list, so the hole gets its own, in the contour's colour.
    ASSERT_EQ(sheet.m_Zeichnung.GetCount(), 2);
    for (POSITION pos = sheet.m_Zeichnung.GetHeadPosition(); pos != nullptr;) {
        auto* linie = dynamic_cast<CHelplineBaustein*>(sheet.m_Zeichnung.GetNextBaustein(pos));
        ASSERT_NE(linie, nullptr);
        EXPECT_EQ(linie->GetLineColor(), RGB(10, 20, 30));
    }
}

INSTANTIATE_TEST_SUITE_P(Reihenfolgen, KivoLoecher,
                         ::testing::Values(LochFall{"GrossesZuerst", true},
                                           LochFall{"KleinesZuerst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// IDOK and -1 count as no result, just like Cancel.
TEST(KivoKonturen, EndCodesMapToTheFiveResults) {
    const struct {
        INT_PTR ende;
        int ergebnis;
    } faelle[] = {{IDCANCEL, 0}, {IDOK, 0},         {1076, 1}, {1077, 2},
                  {1724, 3},     {ID_WIZFINISH, 4}, {-1, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(CKivoConversion::ErgebnisFuerEnde(f.ende), f.ergebnis) << f.ende;
    }
}

TEST(KivoKonturen, AnOptimisedPictureIsHandedOutOnlyOnceItExists) {
    CKivoConversion sheet(nullptr);
    CDibImage bild = kivo_test::Testbild(8, 6);
    // A refusal must leave the caller's picture alone, hence the width of 8 afterwards.
    EXPECT_FALSE(sheet.GetOptimizedImage(bild));
    EXPECT_EQ(bild.GetWidth(), 8);
    sheet.m_OptimiertesBild.Assign(kivo_test::Testbild(4, 3));
    ASSERT_TRUE(sheet.GetOptimizedImage(bild));
    EXPECT_EQ(bild.GetWidth(), 4);
    sheet.SetPictureRect(-10, 20, 990, 770);
    EXPECT_EQ(sheet.GetPictureOrigin(), CPoint(-10, 20));
}

// The fitted rectangle keeps the content's aspect; an extent without width
// or height fits nothing (and paints the empty face) instead of dividing by
// zero.
TEST(KivoKonturen, BlockPreviewFitsTheExtentAndAZeroExtentFitsNothing) {
    // With an extent of 1000 x 1000 the height limits: a square of side 300 is centred at (400 -
    // 300) / 2 = 50. With 1000 x 250 the width limits: the height becomes 100 and starts at 100. A
    // zero in the extent or in the window gives the empty rectangle.
    const struct {
        CPoint extent;
        int w, h;
        CRect erwartet;
    } faelle[] = {
        {CPoint(1000, 750), 400, 300, CRect(0, 0, 400, 300)},
        {CPoint(1000, 1000), 400, 300, CRect(50, 0, 350, 300)},
        {CPoint(1000, 250), 400, 300, CRect(0, 100, 400, 200)},
        {CPoint(0, 750), 400, 300, CRect()},
        {CPoint(1000, 0), 400, 300, CRect()},
        {CPoint(1000, 750), 0, 300, CRect()},
    };
    for (const auto& f : faelle) {
        CBausteinPreview preview;
        preview.SetExtent(f.extent);
        EXPECT_EQ(preview.ContentRect(f.w, f.h), f.erwartet) << f.extent.x << " x " << f.extent.y;
    }
    CBausteinPreview preview;
    preview.SetExtent(CPoint(1000, 1000));
    // The zoom works about the middle of the window, and the offset is added afterwards. The
    // fitted square of side 300 grows to 600 around (200, 150), giving -100 to 500 and -150 to
    // 450; moved by (10, -5), that is the rectangle expected below.
    preview.SetView(2.0, CPoint(10, -5));
    EXPECT_EQ(preview.ContentRect(400, 300), CRect(-90, -155, 510, 445));
    EXPECT_FALSE(preview.HasPicture());
    // An empty list has to count the same as no list.
    CBausteinList leer;
    preview.SetBausteinList(&leer);
    EXPECT_FALSE(preview.HasPicture());
}

}  // namespace
