// The zoom commands of the design view: steps through the recorded
// levels, the limits, Ctrl+wheel, the zoom box, the fit of every object,
// and the mended cases of an empty rectangle and an empty window.

#include "EditViewUmgebung.h"

#include <algorithm>
#include <cmath>

#include "document/DesignBloecke.h"
#include "model/DataObject.h"
#include "model/EingabeKontext.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/app/CmdUI.h"

#include <functional>

namespace views_test {
namespace {

// Drives a real design view through its zoom commands and compares the factor it reports with
// fixed values or with one worked out from the measured client area. Each test starts at 1:1 on a
// new view whose document holds one block of 1000 x 500 units. ZoomBy adds to the factor, ZoomIn
// and ZoomOut step through a list of levels, and FaktorFuer gives the factor that fits a
// rectangle, with 0 for nothing to fit. The calibration is static state of the view class, so
// SetUp fixes it before the window exists and TearDown clears it again.
class EditViewZoomTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        CVuqView::SetCalibration(CSize(40, 40));  // 1 pixel = 2.5 units at 1:1
        // doc is a member of the fixture, so the framework must not delete it when its last view
        // closes.
        doc.m_bAutoDelete = FALSE;
        CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {{1000, 0}, {1000, 500}});
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
    }
    void TearDown() override {
        // The block stands in both lists, but only DeleteAll frees it. The stitch order lets go of
        // its pointer first; deleting through both lists would free the block twice.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CVuqView::SetCalibration(CSize(0, 0));
        AnsichtUmgebung::TearDown();
    }
    // The client area in design units at 1:1 (2.5 units a pixel).
    CSize ClientEinheiten() {
        CRect client;
        view->GetClientRect(&client);
        // Multiplies before it divides, so at most half a unit is lost: 801 pixels give 4005 / 2 =
        // 2002 units. Dividing 5 by 2 first would give 2.
        return CSize(client.Width() * 5 / 2, client.Height() * 5 / 2);
    }
    static CRect PlatzRechteckVon(CBaustein* block) {
        CRect r;
        block->GetBoundRect(r);
        // GetBoundRect answers relative to the block's origin, so the origin is added to get the
        // place in the design. lround takes halves away from zero: an origin of (10.6, -3.5)
        // shifts by 11 and -4.
        r.OffsetRect(int(std::lround(block->GetOrigin().x)), int(std::lround(block->GetOrigin().y)));
        return r;
    }
    CPoint SichtbareMitte() {
        CRect r;
        view->GetVisibleRect(&r);
        return r.CenterPoint();
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
};

TEST_F(EditViewZoomTest, LargerStepsRecordTruncatedFactorsAndSmallerStepsReturnThroughThem) {
    std::vector<double> faktoren;
    for (int i = 0; i < 3; ++i) {
        view->ZoomIn(nullptr);
        faktoren.push_back(view->GetZoomFactor());
    }
    for (int i = 0; i < 3; ++i) {
        view->ZoomOut(nullptr);
        faktoren.push_back(view->GetZoomFactor());
    }
    // The values fit a step of the root of two cut to hundredths, each taken from the recorded
    // factor before it: 1.41 * 1.4142 = 1.994 gives 1.99, and 1.99 * 1.4142 = 2.814 gives 2.81.
    const std::vector<double> erwartet{1.41, 1.99, 2.81, 1.99, 1.41, 1.0};
    ASSERT_EQ(faktoren.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_NEAR(faktoren[i], erwartet[i], 1e-9) << i;
    }
    // Levels are whole hundredths. Stepping back out removes none of them, and passing 199 and 141
    // again adds no duplicates.
    EXPECT_EQ(view->GetZoomList().GetLevels(), (std::vector<int>{100, 141, 199, 281}));
}

TEST_F(EditViewZoomTest, SmallerAtTwelveHundredthsStopsAtOneTenth) {
    view->ZoomBy(-0.88);
    EXPECT_NEAR(view->GetZoomFactor(), 0.12, 1e-9);
    // 0.12 / 1.4142 would be about 0.085, below the limit, so this step ends at 0.1 and the next
    // one changes nothing.
    view->ZoomOut(nullptr);
    EXPECT_NEAR(view->GetZoomFactor(), 0.1, 1e-9);
    view->ZoomOut(nullptr);
    EXPECT_NEAR(view->GetZoomFactor(), 0.1, 1e-9);
}

TEST_F(EditViewZoomTest, CtrlWheelOneNotchUpGivesOnePointTwo) {
    // One wheel notch is 120, so this adds 0.2 to 1.0. No wheel message is sent; the test hands
    // ZoomBy the finished amount.
    view->ZoomBy(120 / 600.0);
    EXPECT_NEAR(view->GetZoomFactor(), 1.2, 1e-9);
}

TEST_F(EditViewZoomTest, AZoomBoxClickDoublesTheFactorAndCentresThePoint) {
    view->ZoomBy(2.0);
    ASSERT_NEAR(view->GetZoomFactor(), 3.0, 1e-9);
    // A box of 2 x 2 units counts as a click. Fitting it to the client would ask for a factor in
    // the hundreds; the current 3 is doubled instead.
    view->ZoomToRect(CRect(600, 250, 602, 252));
    EXPECT_NEAR(view->GetZoomFactor(), 6.0, 1e-9);
    // Within half a scroll bar: the bars come with the larger scroll area
    // and narrow the client after the centre was chosen.
    const CPoint mitte = SichtbareMitte();
    EXPECT_NEAR(mitte.x, 600, 5);
    EXPECT_NEAR(mitte.y, 252, 5);
}

TEST_F(EditViewZoomTest, ABoxDraggedEitherWayZoomsAlike) {
    view->ZoomToRect(CRect(100, 100, 500, 400));
    const double hin = view->GetZoomFactor();
    // Both boxes must start from 1:1 to be comparable. The second has its right and bottom before
    // its left and top.
    view->Zoom1zu1();
    view->ZoomToRect(CRect(500, 400, 100, 100));
    EXPECT_NEAR(view->GetZoomFactor(), hin, 1e-9);
    // The client (2000 x 1500 units less the scroll bars) over 400 x 300.
    const CSize client = ClientEinheiten();
    // The smaller ratio decides, cut to hundredths: a client of 1957 x 1457 units gives 4.89 and
    // 4.856, so 4.85.
    EXPECT_NEAR(hin, std::floor(std::min(client.cx / 400.0, client.cy / 300.0) * 100) / 100, 1e-9);
}

TEST_F(EditViewZoomTest, EveryObjectFitsTheClientWithTwoPercentAround) {
    view->SendMessage(WM_COMMAND, 32831, 0);  // "Alle Bausteine"
    // The client less 2 pixels each side (10 units); the blocks widened by
    // 2 % span 1040 x 520.
    const CSize client = ClientEinheiten();
    // For a client of 2000 x 1500 units this is the smaller of 1990 / 1040 = 1.913 and 1490 / 520
    // = 2.865, which is cut to 1.91.
    const double n = std::min((client.cx - 10) / 1040.0, (client.cy - 10) / 520.0);
    EXPECT_NEAR(view->GetZoomFactor(), std::floor(n * 100) / 100, 1e-9);
}

TEST_F(EditViewZoomTest, AnEmptyRectangleOrAnEmptyWindowZoomsNothing) {
    EXPECT_EQ(view->FaktorFuer(CRect(10, 10, 10, 10)), 0.0);
    view->ZoomToRect(CRect(50000, 50000, 50100, 50100));  // outside the design
    EXPECT_NEAR(view->GetZoomFactor(), 1.0, 1e-9);
    view->MoveWindow(0, 0, 0, 0);  // minimised
    view->SendMessage(WM_COMMAND, 32831, 0);  // "Alle Bausteine"
    view->ZoomToRect(CRect(100, 100, 500, 400));
    EXPECT_NEAR(view->GetZoomFactor(), 1.0, 1e-9);
}

TEST_F(EditViewZoomTest, ACaretOutsideTheClientIsScrolledIntoItAndAVisibleOneStays) {
    // A client that shows about 2000 x 1500 units at 1:1 shows about 500 x 375 here, so the point
    // at x = 900 further down starts outside it.
    view->ZoomBy(3.0);  // 4:1, so the design is larger than the client
    view->SetOrigin(CPoint(0, 500));
    const CPoint vorher = view->GetOrigin();
    CRect client;
    view->GetClientRect(&client);
    const CFloatVect innen = view->ClientToDesign(CFloatVect(client.Width() / 2, client.Height() / 2));
    view->ScrollToCaret(innen);
    EXPECT_EQ(view->GetOrigin(), vorher) << "a visible caret scrolls nothing";
    const CFloatVect aussen(900, 100);
    view->ScrollToCaret(aussen);
    EXPECT_NE(view->GetOrigin(), vorher);
    const CFloatVect links = view->ClientToDesign(CFloatVect(0, 0));
    const CFloatVect rechts = view->ClientToDesign(CFloatVect(client.right, client.bottom));
    // The two client corners are ordered with min and max, so the check holds whichever way the
    // design axes run against the window's.
    EXPECT_GE(aussen.x, std::min(links.x, rechts.x));
    EXPECT_LE(aussen.x, std::max(links.x, rechts.x));
    EXPECT_GE(aussen.y, std::min(links.y, rechts.y));
    EXPECT_LE(aussen.y, std::max(links.y, rechts.y));
}

}  // namespace
// Whether the view offers "gewählte Objekte".
struct AuswahlAngebot : CCmdUI {
    bool an = false;
    // Keeps the handler's answer. Since an starts as false, a handler that never calls Enable
    // reads as "not offered".
    void Enable(BOOL on) override { an = on != FALSE; }
};

TEST_F(EditViewZoomTest, SelectedObjectsFitWhatTheEditingKindHasSelected) {
    constexpr UINT kGewaehlt = 32840;
    CDatenBaustein* block = dynamic_cast<CDatenBaustein*>(doc.GetBausteine().GetHead());
    ASSERT_NE(block, nullptr);
    // A text block of its own, far from the data block.
    auto* linie = design_test::Linie(400);
    CTextBaustein* text = design_test::TextAuf(linie);
    text->MoveBy(CFloatVect(-3000, 2000));
    doc.GetBausteine().AddTail(text);
    struct Fall {
        const char* name;
        int werkzeug;
        std::function<void()> waehle;  // null: nothing selected
        bool angeboten;
        CRect rechteck;  // what is fitted (design units)
    };
    CRect objektRect = dynamic_cast<CDataObject*>(block->GetDataList()->GetHead())->GetRect();
    objektRect.OffsetRect(int(std::lround(block->GetOrigin().x)), int(std::lround(block->GetOrigin().y)));
    const CRect textRect = PlatzRechteckVon(text);
    // Without an area the factor would be 0, and the "stitch data" case below would take the
    // branch for nothing to fit and pass without testing a zoom.
    ASSERT_GT(view->FaktorFuer(objektRect), 0.0) << "the object has an area to fit";
    const Fall faelle[] = {
        {"stitch data without element", kWerkzeugStich, nullptr, false, CRect()},
        {"stitch data", kWerkzeugStich, [&] {
             view->GetEingabeKontext()->SetElement(block);
             view->GetEingabeKontext()->m_pObject = block->GetDataList()->GetHead();
         }, true, objektRect},
        {"text without text block", kWerkzeugText, nullptr, false, CRect()},
        {"text", kWerkzeugText, [&] { view->GetTextController()->SetCurrent(text, nullptr, nullptr); }, true,
         textRect},
        // Another kind has nothing to fit: offered, and nothing happens.
        {"length measuring", kWerkzeugLaengenmessung, nullptr, true, CRect()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Each case starts without a selection, at 1:1 and at the same origin, so nothing chosen
        // or zoomed by the case before it counts.
        view->GetEingabeKontext()->Reset(1);
        view->GetTextController()->SetCurrent(nullptr, nullptr, nullptr);
        view->Zoom1zu1();
        view->SetOrigin(CPoint(0, 0));
        view->Werkzeug() = f.werkzeug;
        if (f.waehle) {
            f.waehle();
        }
        AuswahlAngebot angebot;
        angebot.m_nID = kGewaehlt;
        view->OnCmdMsg(kGewaehlt, CN_UPDATE_COMMAND_UI, &angebot, nullptr);
        EXPECT_EQ(angebot.an, f.angeboten);
        const double vorher = view->GetZoomFactor();
        const CPoint sichtVorher = view->GetOrigin();
        // The fit of the selection's rectangle, as "Alle Bausteine" fits
        // the whole design; 0 for nothing to fit.
        const double faktor = f.waehle ? view->FaktorFuer(f.rechteck) : 0.0;
        view->OnCmdMsg(kGewaehlt, CN_COMMAND, nullptr, nullptr);
        if (faktor == 0.0) {
            EXPECT_EQ(view->GetZoomFactor(), vorher);
            EXPECT_EQ(view->GetOrigin(), sichtVorher);
        } else {
            EXPECT_NEAR(view->GetZoomFactor(), std::floor(faktor * 100) / 100, 1e-9);
        }
    }
    view->Werkzeug() = kWerkzeugBaustein;
    view->GetEingabeKontext()->Reset(1);
    // The text controller must not hold the text block when it is deleted below.
    view->GetTextController()->SetCurrent(nullptr, nullptr, nullptr);
    // Takes the text block out of the document before it is deleted here; otherwise DeleteAll in
    // TearDown would free it again. It is still the tail, as nothing was added after it.
    doc.GetBausteine().RemoveTail();
    delete text;
    delete linie;
}

}  // namespace views_test
