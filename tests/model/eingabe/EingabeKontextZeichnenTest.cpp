/*
 * Checks how DrawElement() brings the current element to the screen under the three QuickDraw
 * settings. With 0 it sends the view a region around the changed points, with 2 the region covers
 * whole outline objects outside stitch mode, and with 1 it draws straight into the view's device
 * context. Regions are checked through the hints and boxes the views record, direct drawing
 * through the pixels of an image. The setting is read from the profile once and then kept, so a
 * test has to write the profile before the first read or reset the kept value.
 */
#include <QImage>

#include <gtest/gtest.h>

#include "EingabeUmgebung.h"
#include "model/FreihandEinstellungen.h"
#include "model/running/RunningObject.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Region.h"

namespace {

// A view whose window is an image with design units as pixels.
class BildView : public FakeView {
public:
    // The image starts in the very colour GetHintergrundFarbe() reports, so erasing in the
    // background colour can bring back the untouched picture.
    BildView() : m_bild(120, 80, QImage::Format_RGB32) {
        m_bild.fill(QColor(240, 230, 200));
        m_dc.AttachImage(&m_bild);
    }
    COLORREF GetHintergrundFarbe() const override { return RGB(240, 230, 200); }
    DWORD GetDisplayFlags() const override { return 0x2141; }
    CDC* GetElementDC() override {
        ++dcs;
        return &m_dc;
    }
    // Counts a release only when it returns this view's own device context, so a test can match it
    // against dcs.
    void ReleaseElementDC(CDC* dc) override { freigegeben += dc == &m_dc ? 1 : 0; }

    // Declared before m_dc, which is attached to it: members are built in this order and destroyed
    // in reverse, so the image outlives the device context.
    QImage m_bild;
    CDC m_dc;
    int dcs = 0;
    int freigegeben = 0;
};

class EingabeZeichnenTest : public EingabeUmgebung {};

TEST_F(EingabeZeichnenTest, WithoutOwnerOrBlock) {
    CEingabeKontext ohne;
    EXPECT_EQ(ohne.DrawElement(0), 0);
    BildView view;
    view.design = &m_design;
    m_kontext.SetView(&view);
    EXPECT_EQ(m_kontext.DrawElement(0), 1);
    // Direct drawing is switched on to show that without a block not even a device context is
    // fetched.
    SetQuickDraw(1);
    EXPECT_EQ(m_kontext.DrawElement(0), 1);
    EXPECT_EQ(view.dcs, 0);
    EXPECT_TRUE(view.hints.empty());
    EXPECT_TRUE(view.rechtecke.empty());
}

TEST_F(EingabeZeichnenTest, QuickDrawIsReadOnceFromTheProfile) {
    WriteProfileInt("Einstellungen", "QuickDraw", 1);
    EXPECT_EQ(GetQuickDrawEinstellung(), 1);
    WriteProfileInt("Einstellungen", "QuickDraw", 2);
    EXPECT_EQ(GetQuickDrawEinstellung(), 1);  // not read again
    SetQuickDraw(0);                          // the menu command toggles it
    EXPECT_EQ(GetQuickDrawEinstellung(), 0);
    ResetQuickDrawEinstellung();
    // After the reset the profile is read again. The 2 also shows that SetQuickDraw(0) changed
    // only the kept value and not the profile.
    EXPECT_EQ(GetQuickDrawEinstellung(), 2);
}

TEST_F(EingabeZeichnenTest, RepaintAreasWithoutCurrentObject) {
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(30, 30));
    RoheStiche(block, 4);
    m_kontext.SetElement(block);
    ASSERT_EQ(GetQuickDrawEinstellung(), 0);
    m_kontext.DrawElement(0);
    EXPECT_TRUE(m_view.hints.empty());  // mode 0 repaints nothing without an object
    m_kontext.DrawElement(1);
    ASSERT_EQ(m_view.hints.size(), 1u);  // erasing repaints around the block's reference
    EXPECT_EQ(m_view.hints[0], kHintRegion);
}

TEST_F(EingabeZeichnenTest, RepaintAreaOfTheObjectAndItsNeighbours) {
    struct RegionView : FakeView {
        void UpdateAllViews(int hint, CObject* object) override {
            FakeView::UpdateAllViews(hint, object);
            if (auto* region = dynamic_cast<CRgn*>(object)) {
                region->GetRgnBox(&box);
            }
        }
        CRect box;
    } view;
    view.design = &m_design;
    m_kontext.SetView(&view);
    // Raw stitches advance by 1 in x and are relative to (100, 50), so the middle object covers
    // (120, 60) to (122, 60). At index 0 the point before is (102, 50), the end of the first
    // object; at index 2 the point after is (140, 40), the start of the third.
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(100, 50));
    RoheStiche(block, 3, CFloatVect(0, 0));
    CStichObject* mitte = RoheStiche(block, 3, CFloatVect(20, 10));
    RoheStiche(block, 3, CFloatVect(40, -10));
    Waehle(block, mitte);
    // The area follows the changed points: the current one and the points
    // the navigation reaches before and after it, also across objects.
    struct Fall {
        int punkt;
        CPoint drin[3];
    };
    const Fall faelle[] = {
        {1, {CPoint(120, 60), CPoint(121, 60), CPoint(122, 60)}},
        {0, {CPoint(102, 50), CPoint(120, 60), CPoint(121, 60)}},
        {2, {CPoint(121, 60), CPoint(122, 60), CPoint(140, 40)}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkt);
        view.hints.clear();
        m_kontext.m_EditAuswahl.m_PunktIndex = f.punkt;
        m_kontext.DrawElement(0);
        ASSERT_EQ(view.hints.size(), 1u);
        for (CPoint p : f.drin) {
            EXPECT_TRUE(view.box.PtInRect(p)) << p.x << "," << p.y;
        }
        EXPECT_LE(view.box.Width() * view.box.Height(), 45 * 25);
        EXPECT_EQ(m_kontext.GetCurrentObject(), mitte);  // the view's context did not move
        EXPECT_EQ(m_kontext.m_EditAuswahl.m_PunktIndex, f.punkt);
    }
}

TEST_F(EingabeZeichnenTest, QuickDrawTwoRepaintsWholeOutlineObjects) {
    WriteProfileInt("Einstellungen", "QuickDraw", 2);
    struct RegionView : FakeView {
        void UpdateAllViews(int hint, CObject* object) override {
            FakeView::UpdateAllViews(hint, object);
            if (auto* region = dynamic_cast<CRgn*>(object)) {
                region->GetRgnBox(&box);
            }
        }
        CRect box;
    } view;
    view.design = &m_design;
    m_kontext.SetView(&view);
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(100, 50));
    auto* linie = new CRunningObject();
    linie->SetStartpunkt(CFloatVect(0, 0));
    // In the design the line covers (100, 50) to (160, 80). The probe (159, 79) sits in its far
    // corner and is reached only when the whole object is repainted.
    linie->ExtendBounds(CFloatVect(60, 30));
    block->GetDataList()->AddTail(linie);
    // Raw stitches alone in a block of their own over the same place.
    CDatenBaustein* rohBlock = m_design.NeuerBlock(CFloatVect(100, 50));
    // The 70 stitches run from (100, 79) to (169, 79) and so pass the probe too, but far from the
    // current point 0: the probe stays outside unless the whole object is repainted.
    CStichObject* roh = RoheStiche(rohBlock, 70, CFloatVect(0, 29));
    struct Fall {
        const char* name;
        CDatenBaustein* block;
        CDataObject* object;
        int stichModus;
        bool ganz;  // the whole object, not only its current point
    };
    const Fall faelle[] = {
        {"running line", block, linie, 0, true},
        {"running line in stitch mode", block, linie, 1, false},
        {"raw stitches", rohBlock, roh, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Waehle(f.block, f.object);
        m_kontext.m_nStichModus = f.stichModus;
        m_kontext.m_EditAuswahl.m_PunktIndex = 0;
        m_kontext.m_pObject = f.object;
        view.hints.clear();
        // Emptied so that the box of the previous case cannot answer for this one.
        view.box = CRect();
        m_kontext.DrawElement(0);
        ASSERT_FALSE(view.hints.empty());
        EXPECT_EQ(view.box.PtInRect(CPoint(159, 79)), f.ganz);
    }
}

TEST_F(EingabeZeichnenTest, DirectDrawingErasesWhatItDrew) {
    SetQuickDraw(1);
    ResetQuickDrawEinstellung();
    WriteProfileInt("Einstellungen", "QuickDraw", 1);
    BildView view;
    view.design = &m_design;
    m_kontext.SetView(&view);
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(10, 10));
    auto* stiche = new CStichObject();
    for (CFloatVect p : {CFloatVect(0, 0), CFloatVect(30, 5), CFloatVect(60, 40), CFloatVect(90, 20)}) {
        stiche->GetStiche().Add(CSFloatVect(p, 0));
        stiche->ExtendBounds(p);
    }
    stiche->SetEndOffset(CFloatVect(90, 20));
    block->GetDataList()->AddTail(stiche);
    Waehle(block, stiche);
    m_kontext.m_EditAuswahl.m_PunktIndex = 2;
    const QImage leer = view.m_bild.copy();

    EXPECT_EQ(m_kontext.DrawElement(0), 1);
    const QImage gezeichnet = view.m_bild.copy();
    EXPECT_NE(gezeichnet, leer);
    EXPECT_EQ(view.dcs, 1);
    EXPECT_EQ(view.freigegeben, 1);
    EXPECT_FALSE(view.rechtecke.empty());  // the drawn area catches up in the window

    // Erasing must restore the picture pixel by pixel. The colour override has to be gone
    // afterwards, or the next draw would still use it; the repeated draw confirms this by matching
    // the first one.
    m_kontext.DrawElement(1);
    EXPECT_EQ(view.m_bild, leer);
    EXPECT_EQ(m_kontext.m_crOverride, kKeineFarbe);
    m_kontext.DrawElement(0);
    EXPECT_EQ(view.m_bild, gezeichnet);
}

TEST_F(EingabeZeichnenTest, DirectDrawingJoinsTheNeighbourBlocks) {
    SetQuickDraw(1);
    WriteProfileInt("Einstellungen", "QuickDraw", 1);
    BildView view;
    view.design = &m_design;
    m_kontext.SetView(&view);
    CDatenBaustein* vorher = m_design.NeuerBlock(CFloatVect(5, 60));
    RoheStiche(vorher, 3);
    CDatenBaustein* block = m_design.NeuerBlock(CFloatVect(100, 60));
    CStichObject* erstes = RoheStiche(block, 3);
    auto markiert = [&](const QImage& leer, int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                n += view.m_bild.pixel(x, y) != leer.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    };
    // The first object of a block at its first stitch: the stitch from the
    // previous block's end (7, 60) to this block's start (100, 60).
    Waehle(block, erstes);
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    const QImage leer = view.m_bild.copy();
    m_kontext.DrawElement(0);
    // The blocks' own stitches lie at x = 5 to 7 and from 100 on, so changes between 20 and 90 can
    // only come from the joining stitch.
    EXPECT_GT(markiert(leer, 20, 90, 58, 62), 0);

    // The first block of the design: from the design's start point when it
    // has one.
    Waehle(vorher, vorher->GetFirstObject());
    m_kontext.m_EditAuswahl.m_PunktIndex = 0;
    m_design.m_startWahl = 1;
    // The start (5, 10) shares its column with the block's start (5, 60), hence the narrow strip
    // from x = 3 to 7. Its rows 20 to 50 keep clear of the block's own stitches.
    m_design.m_start = CFloatVect(5, 10);
    const QImage vorStart = view.m_bild.copy();
    m_kontext.DrawElement(0);
    EXPECT_GT(markiert(vorStart, 3, 7, 20, 50), 0);
    m_design.m_startWahl = 0;
    // Wipes the line before the reference copy is taken. Left in place, it would be part of the
    // reference, and drawing it again would go unnoticed.
    view.m_bild.fill(QColor(240, 230, 200));
    const QImage ohneStart = view.m_bild.copy();
    m_kontext.DrawElement(0);
    EXPECT_EQ(markiert(ohneStart, 3, 7, 20, 50), 0);
}

}  // namespace
