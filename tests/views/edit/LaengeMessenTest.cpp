// Length measuring over a real design view: the command lays the tool over
// the mode with the view's band from the visible centre, the free end
// follows the cursor, a left drag carries the segment with its length, a
// double click sets a marker point, Entf takes the last one away and Esc
// ends the measuring.

#include "EditViewUmgebung.h"

#include <cmath>

#include "document/DesignBloecke.h"
#include "model/WerkzeugZustand.h"
#include "model/gummiband/Gummiband.h"
#include "platform/ui/Messages.h"
#include "views/tools/BSModus.h"

namespace views_test {
namespace {

constexpr UINT kCmdLaengenmessungTest = 33040;
constexpr UINT kCmdEscapeTest = 3;

class LaengeMessenTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The program's tools, as the registry installs them at start.
        SetMausWerkzeugLookup([](int id) -> CMausWerkzeug* { return BSModus::GetTool(id); });
        ResetWerkzeugZustand();
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {{1000, 0}, {1000, 500}});
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    }
    void TearDown() override {
        ::ReleaseCapture();
        SetMausWerkzeugLookup(nullptr);
        ResetWerkzeugZustand();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    double Laenge() {
        CFloatVect strecke;
        EXPECT_TRUE(view->GetLaengenmessung(&strecke));
        return std::hypot(double(strecke.x), double(strecke.y));
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
};

TEST_F(LaengeMessenTest, TheBandMeasuresFromTheStartAndADragCarriesTheSegment) {
    view->SendMessage(WM_COMMAND, kCmdLaengenmessungTest, 0);
    ASSERT_EQ(view->GetBearbeitungsart(), kArtLaengenmessung);
    CMausWerkzeug* werkzeug = view->GetCurrentTool();
    ASSERT_EQ(werkzeug, BSModus::GetTool(kWerkzeugLaengenmessung));
    CGummiband* band = view->GetGummiband();
    ASSERT_NE(band, nullptr);
    CFloatVect start;
    ASSERT_TRUE(band->GetPoint(&start, 1));
    EXPECT_NEAR(Laenge(), 0.0, 1e-6) << "the band starts at the visible centre";

    // The free end follows the cursor: a 30-40-50 triangle.
    const CFloatVect ziel = start + CFloatVect(30, 40);
    werkzeug->OnMouseMove(view, 0, &ziel);
    EXPECT_NEAR(Laenge(), 50.0, 1e-4);

    // A left drag moves the segment; its length stays.
    view->SetCapture();
    werkzeug->OnLButtonDown(view, MK_LBUTTON, &ziel);
    const CFloatVect weiter = ziel + CFloatVect(-200, 15);
    werkzeug->OnMouseMove(view, MK_LBUTTON, &weiter);
    werkzeug->OnLButtonUp(view, 0, &weiter);
    ::ReleaseCapture();
    EXPECT_NEAR(Laenge(), 50.0, 1e-4);
    CFloatVect neuerStart;
    ASSERT_TRUE(band->GetPoint(&neuerStart, 1));
    EXPECT_EQ(neuerStart, start + CFloatVect(-200, 15));

    // Esc ends the measuring; the view's mode tool answers again.
    view->SendMessage(WM_COMMAND, kCmdEscapeTest, 0);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);
    EXPECT_EQ(view->GetCurrentTool(), BSModus::GetTool(kWerkzeugBaustein));
}

TEST_F(LaengeMessenTest, ADoubleClickSetsAMarkerPointAndDeleteRemovesTheLast) {
    view->SendMessage(WM_COMMAND, kCmdLaengenmessungTest, 0);
    CMausWerkzeug* werkzeug = view->GetCurrentTool();
    const CFloatVect a(100.4F, 200.6F);
    const CFloatVect b(-50, 30);
    werkzeug->OnLButtonDblClk(view, MK_LBUTTON, &a);
    werkzeug->OnLButtonDblClk(view, MK_LBUTTON, &b);
    ASSERT_EQ(doc.GetMarkierungspunkte().size(), 2u);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].x, 100);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].y, 201);
    EXPECT_TRUE(doc.IsModified());
    view->SendMessage(WM_KEYDOWN, VK_DELETE, 1);
    ASSERT_EQ(doc.GetMarkierungspunkte().size(), 1u);
    EXPECT_EQ(doc.GetMarkierungspunkte()[0].x, 100);
    EXPECT_EQ(doc.GetBausteine().GetCount(), 1) << "Entf takes no block while measuring";
}

}  // namespace
}  // namespace views_test
