// The design view after a command and on a rescale: stale text positions,
// selected letters and drawing-line edits are dropped; hint 5 recomputes
// the edited block, moves the rubber band with the design, sizes the
// scroll area from the largest extent and redraws rulers and film strip.

#include "EditViewUmgebung.h"

#include <vector>

#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/text/TextController.h"
#include "model/gummiband/Gummiband.h"
#include "views/basis/EditRahmen.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"

namespace views_test {
namespace {

// A frame that counts its rulers' redraws.
class ZaehlRahmen : public CFrameWnd, public CEditRahmen {
public:
    // Appends the flags of each call, so comparing the list with {3} checks both how many redraws
    // came and what they asked for.
    void InvalidateLineale(int flags) override { lineale.push_back(flags); }
    void SetLinealMarken(int, int) override {}
    std::vector<int> lineale;
};

// A view with a rubber band of its own.
class BandView : public TestEditView {
public:
    // The view reaches its band through this virtual call, so the override puts the member in its
    // place and a test can read back what the view did to it.
    CGummiband* GetGummiband() override { return &band; }
    CGummiband band;
};

// ZaehleFilm has no object to count in, so the number lives here and must be zeroed between tests
// and after a view's creation.
int g_filme = 0;
void ZaehleFilm() {
    ++g_filme;
}

void GrosseAusdehnung(CSize* out) {
    *out = CSize(10000, 8000);
}

class EditViewNachBefehlTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // 40 pixels stand for 100 units, which keeps the expected sizes whole: 10000 units become
        // 40 * 10000 / 100 = 4000 pixels.
        CVuqView::SetCalibration(CSize(40, 40));
        // The document is a member of the fixture. If it deleted itself with its last view, the
        // fixture's destructor would destroy it a second time.
        doc.m_bAutoDelete = FALSE;
        g_filme = 0;
    }
    void TearDown() override {
        // The extent source and the frame callbacks are static, so without this reset they would
        // carry over into the next test's view.
        CVuqView::SetMaxExtentQuelle(nullptr);
        CEdit_View::SetRahmenMelder(CEdit_View::RahmenMelder());
        if (view != nullptr) {
            view->DestroyWindow();
        }
        // This list holds the same block pointers as the block list, so it is only emptied here.
        // The deletion is left to the call below, which keeps a block from being freed twice.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        doc.GetZeichenlinien().DeleteAll();
        CVuqView::SetCalibration(CSize(0, 0));
        AnsichtUmgebung::TearDown();
    }
    // The type parameter lets a test create a derived view and get it back with its own type,
    // while the fixture keeps the base pointer for TearDown.
    template <class View = TestEditView>
    View* NeueView(CWnd* parent = nullptr) {
        auto* neu = new View();
        EXPECT_TRUE(neu->Erzeuge(parent != nullptr ? parent : rahmen, &doc));
        view = neu;
        return neu;
    }
    // A text of two letters along a drawing line of the design.
    CTextBaustein* Text(CBuchstabe*& a, CBuchstabe*& b) {
        CHelplineBaustein* linie = design_test::Linie(500);
        doc.GetZeichenlinien().AddTail(linie);
        CTextBaustein* text = design_test::TextAuf(linie);
        a = new CBuchstabe();
        b = new CBuchstabe();
        // The order matters to the tests: a comes before b, and from here on the line holds both,
        // so a test that takes a letter out must delete it itself.
        text->GetFirstLine()->GetChildren().AddTail(a);
        text->GetFirstLine()->GetChildren().AddTail(b);
        doc.GetBausteine().AddTail(text);
        return text;
    }

    // A view in text mode whose controller stands at the letter of the
    // text's first line with all letters selected.
    CTextController* TextModus(CTextBaustein* text, CBaustein* letter) {
        NeueView()->Werkzeug() = kWerkzeugText;
        CTextController* controller = view->GetTextController();
        // The position has to be set before SelectAll, which is given no text of its own to select
        // in.
        controller->SetCurrent(text, text->GetFirstLine(), letter);
        controller->SelectAll();
        return controller;
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
};

// The caret stands at b with both letters selected. Once b has left its line, text, line and
// letter are all cleared, not just the letter, while a is still in place and stays selected: two
// letters become one.
TEST_F(EditViewNachBefehlTest, ACommandDroppingTheCaretsLetterClearsThePositionAndItsSelection) {
    CBuchstabe* a = nullptr;
    CBuchstabe* b = nullptr;
    CTextBaustein* text = Text(a, b);
    CTextController* controller = TextModus(text, b);
    ASSERT_EQ(controller->GetSelectedLetters().size(), 2u);
    // The command took the letter at the caret out of its line.
    text->GetFirstLine()->GetChildren().RemoveAt(text->GetFirstLine()->GetChildren().Find(b));
    view->OnAfterCommand();
    EXPECT_EQ(controller->GetCurrentText(), nullptr);
    EXPECT_EQ(controller->GetCurrentLine(), nullptr);
    EXPECT_EQ(controller->GetCurrentLetter(), nullptr);
    EXPECT_EQ(controller->GetSelectedLetters(), std::vector<CBuchstabe*>{a});
    EXPECT_EQ(controller->GetAuswahl().size(), 1u);
    // The line no longer holds b, so deleting the block in TearDown would not free it.
    delete b;
}

TEST_F(EditViewNachBefehlTest, DeletingTheTextBlockClearsTheControllerOnTheNextCommand) {
    CBuchstabe* a = nullptr;
    CBuchstabe* b = nullptr;
    CTextBaustein* text = Text(a, b);
    CTextController* controller = TextModus(text, a);
    doc.GetBausteine().RemoveAt(doc.GetBausteine().Find(text));
    // The controller now holds pointers to freed memory. The update below has to notice this by
    // searching the document for the address, because following the old pointer would read a
    // deleted object.
    delete text;
    view->OnAfterCommand();
    EXPECT_EQ(controller->GetCurrentText(), nullptr);
    EXPECT_EQ(controller->GetCurrentLine(), nullptr);
    EXPECT_EQ(controller->GetCurrentLetter(), nullptr);
    EXPECT_TRUE(controller->GetAuswahl().empty());
}

// The counterpart to the two tests above: a view that cleared the position after every command
// would pass those and fail here.
TEST_F(EditViewNachBefehlTest, AnIntactTextPositionSurvivesACommand) {
    CBuchstabe* a = nullptr;
    CBuchstabe* b = nullptr;
    CTextBaustein* text = Text(a, b);
    CTextController* controller = TextModus(text, a);
    view->OnAfterCommand();
    EXPECT_EQ(controller->GetCurrentText(), text);
    EXPECT_EQ(controller->GetCurrentLetter(), a);
    EXPECT_EQ(controller->GetSelectedLetters().size(), 2u);
}

TEST_F(EditViewNachBefehlTest, InDrawingLineModeTheEditorLetsGoOfALineACommandRemoved) {
    CHelplineBaustein* bleibt = design_test::Linie(100);
    CHelplineBaustein* geht = design_test::Linie(200);
    doc.GetZeichenlinien().AddTail(bleibt);
    doc.GetZeichenlinien().AddTail(geht);
    NeueView()->Werkzeug() = kWerkzeugZeichnung;
    CHelplineEditor& editor = view->GetHelplineEditor();
    editor.SetCurrent(geht);
    ASSERT_EQ(editor.GetCurrent(), geht);
    doc.GetZeichenlinien().RemoveAt(doc.GetZeichenlinien().Find(geht));
    view->OnAfterCommand();
    // Leaves open whether the editor ends up with no line or with the remaining one; it just must
    // not keep the removed line.
    EXPECT_NE(editor.GetCurrent(), geht);
    delete geht;
}

TEST_F(EditViewNachBefehlTest, TheScrollAreaIsTheLargestExtentAtTheZoom) {
    CDatenBaustein* block = design_test::Block(CFloatVect(100, 100), {{300, 200}});
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    NeueView();
    // Without the program's value the design rectangle stands in.
    CRect design;
    view->GetDesignRect(&design);
    // The absolute values are needed because a rectangle whose top is greater than its bottom has
    // a negative height.
    EXPECT_EQ(view->GetTotalSize(), CSize(40 * std::abs(design.Width()) / 100, 40 * std::abs(design.Height()) / 100));
    CVuqView::SetMaxExtentQuelle(&GrosseAusdehnung);
    // Installing a source does not resize anything by itself; the hint makes the view ask again.
    // At factor 1, 10000 x 8000 units give 4000 x 3200 pixels.
    view->OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    EXPECT_EQ(view->GetTotalSize(), CSize(4000, 3200));
}

TEST_F(EditViewNachBefehlTest, ARescaleRedrawsBothRulersAndTheFilmStrip) {
    CEdit_View::RahmenMelder melder;
    melder.film = &ZaehleFilm;
    CEdit_View::SetRahmenMelder(melder);
    auto* zr = new ZaehlRahmen();
    ASSERT_TRUE(zr->CreateEx(0, nullptr, "Lineale", WS_OVERLAPPEDWINDOW, 0, 0, 900, 700, nullptr, 0));
    NeueView(zr);
    // Creating the view may already have redrawn the rulers and the strip, so both counts start
    // again right before the update under test.
    zr->lineale.clear();
    g_filme = 0;
    view->OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
    EXPECT_EQ(zr->lineale, std::vector<int>{3});
    EXPECT_EQ(g_filme, 1);
    // Destroying the frame also destroys the view as its child window. The pointer is cleared
    // first so that TearDown does not destroy it again.
    view = nullptr;
    zr->DestroyWindow();
}

TEST_F(EditViewNachBefehlTest, AChangedBlockRepaintsTheFilmStrip) {
    CDatenBaustein* block = design_test::Block(CFloatVect(100, 100), {{10, 10}});
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    CEdit_View::RahmenMelder melder;
    melder.film = &ZaehleFilm;
    CEdit_View::SetRahmenMelder(melder);
    NeueView();
    g_filme = 0;
    view->OnUpdate(nullptr, kHinweisEinBaustein, block);
    EXPECT_EQ(g_filme, 1);
    view->OnUpdate(nullptr, 3, nullptr);  // hint 3: nothing for this view
    // The count is not reset in between, so a 1 here means the second update added nothing.
    EXPECT_EQ(g_filme, 1);
}

TEST_F(EditViewNachBefehlTest, ADesignMoveTakesTheRubberBandAlong) {
    auto* bandView = NeueView<BandView>();
    bandView->band.RestartAt(CFloatVect(50, 60));
    CEdit_Doc::NullpunktHinweis hinweis;
    hinweis.offset = CPoint(30, -20);
    view->OnUpdate(nullptr, kHinweisAusdehnung, &hinweis);
    // The offset is added to the band's start point: (50, 60) plus (30, -20) is (80, 40).
    EXPECT_EQ(bandView->band.GetStartpunkt(), CFloatVect(80, 40));
}

TEST_F(EditViewNachBefehlTest, InStitchDataModeTheRescaleRecomputesTheEditedBlock) {
    CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {{100, 0}});
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    NeueView();
    view->Werkzeug() = kWerkzeugStich;
    view->GetEingabeKontext()->SetElement(block);
    ASSERT_EQ(view->GetEingabeKontext()->GetBlock(), block);
    // The edit moved a stitch without the block's extents following.
    auto* stiche = dynamic_cast<CStichObject*>(block->GetDataList()->GetHead());
    ASSERT_NE(stiche, nullptr);
    stiche->GetStiche()[1] = CSFloatVect(400, 300, 0);
    // Refreshes the extent of the stitch object alone. The block's own rectangle is still the old
    // one, which is what the update has to repair.
    stiche->UpdateExtent(0);
    CRect vorher;
    block->GetBoundRect(vorher);
    // The view's own broadcast: no command check runs before it.
    view->OnUpdate(view, kHinweisAusdehnung, nullptr);
    CRect nachher;
    block->GetBoundRect(nachher);
    EXPECT_NE(vorher, nachher);
    // The stitches now run from x = 0 to x = 400, so a recomputed rectangle is at least 400 units
    // wide.
    EXPECT_GE(nachher.Width(), 400);
    // Puts the block mode back, since a closing view passes its settings on to the next one.
    view->Werkzeug() = kWerkzeugBaustein;
}

}  // namespace
}  // namespace views_test
