// The block bar in the running program: "Bausteinmodus" sent to the main
// frame shows it; a block clicked with the block tool fills its transform
// boxes, typed values are clamped and taken over with "Werte übernehmen"
// as one undo step, the 90 degree button turns the block, the boxes follow
// a handle drag, and the bar's layout follows the kind of marked block.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QTest>

#include "NichtSpeichernHook.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "bars/BausteinParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "document/bild/BildBaustein.h"
#include "geometry/GeoMath.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "pictures/DibImage.h"
#include "platform/ui/Input.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "shell/welcome/WelcomeWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Drives the program with window messages and synthetic keys, then reads what the bar shows, what
// the marked block reports and how many undo steps exist. The fixture leaves every test with the
// sample design open, the block tool chosen and the block bar in place. A test then marks a block,
// acts on a box or button, lets idle passes run where the bar has to catch up, and compares.
// Because commands can swap the block object for a changed copy, results are read through the
// current marking or the block's id. The drag state lives in globals shared by all tests, so the
// fixture resets it at the end.
constexpr UINT kBpBausteinmodus = 32835;
constexpr UINT kBpRueckgaengig = 32779;

// Helpers address the bar in two ways: by command id through CommandToIndex, or by slot number
// where a slot has no command of its own. Helpers that reach through Bar() don't test it for null;
// they rely on the check in SetUp.
class BausteinParaBarTest : public ProgrammUmgebung {
protected:
    // The order is fixed by what each step needs: the profile is written before the start, the
    // sample file before it is opened, and the view exists before its document is asked for. A
    // failed ASSERT here skips the test body, but TearDown still runs with whatever members were
    // set so far.
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1280 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        ASSERT_NE(m_frame, nullptr);
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        m_view = OeffneImFenster(*m_app, m_frame, pfad);
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetEditDoc();
        Befehl(kBpBausteinmodus);
        Idle();
        ASSERT_NE(Bar(), nullptr) << "the block tool shows the block bar";
        // FindIndex counts from zero, so 1 is the second of the design's three blocks. It is the
        // one that KlickeBlock hits, which the first test checks by comparing the marked block
        // with m_block.
        m_block = m_doc->GetBausteine().GetBaustein(m_doc->GetBausteine().FindIndex(1));
        ASSERT_NE(m_block, nullptr);
        // The commands put a changed copy in the block's place.
        m_nBlockId = m_block->GetId();
    }
    void TearDown() override {
        // The drag globals outlive the test. The handle drag test leaves g_nGriff set, so without
        // this reset the next test would start with a handle from this one.
        g_nAktion = 0;
        g_nGriff = 0;
        // The document is still null when SetUp stopped before the view was open.
        if (m_doc != nullptr) {
            m_doc->SetModifiedFlag(FALSE);
        }
        NichtSpeichernHook nein;
        // The hook is a local object and the program keeps a pointer to it, so it must be taken
        // out again before this function returns. It has to be in place while Beende runs, since
        // that is when closing may bring up a dialog.
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    CBausteinParaBar* Bar() const { return dynamic_cast<CBausteinParaBar*>(m_frame->GetParaBar()); }
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    // Each round runs an idle pass and then the waiting Qt events, so work that one of them leaves
    // for the other gets its turn in the next round. Tests call this after a change of marking or
    // drag state and before they read the bar.
    void Idle() {
        for (int i = 0; i < 3; ++i) {
            m_app->OnIdle(0);
            QCoreApplication::processEvents();
        }
    }
    // The block tool's click on the middle block of the design (its stitches
    // run from (20, 0) to (300, 60)).
    void KlickeBlock() {
        // The point lies inside the stitches' extent on both axes, 150 between 20 and 300 and 30
        // between 0 and 60. Press and release use the same point, so the click doesn't become a
        // drag.
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, ProbeLParam(m_view, CFloatVect(150, 30)));
        m_view->SendMessage(WM_LBUTTONUP, 0, ProbeLParam(m_view, CFloatVect(150, 30)));
        Idle();
    }
    // Selecting from 0 to -1 marks the whole text, so the typed characters replace it: "120" over
    // "100.0" gives "120" and not a mixture. Return then ends the entry, which is the moment the
    // box clamps and reformats the value.
    static void Tippe(CParaEditBox* box, const char* text) {
        box->SetFocus();
        box->SetSel(0, -1);
        QTest::keyClicks(box->GetWidget(), text);
        QTest::keyClick(box->GetWidget(), Qt::Key_Return);
    }
    static CString Text(CWnd* wnd) {
        CString text;
        wnd->GetWindowText(text);
        return text;
    }
    // Gives the number as displayed, with the rounding of the display. Expected values are
    // therefore rounded the same way before they are compared.
    double Wert(UINT id) { return ParaEditAtof(Text(Bar()->GetEditBox(id))); }
    // A box that doesn't exist counts as not visible, so layouts can be checked against box ids
    // they don't have.
    bool Sichtbar(UINT id) {
        CParaEditBox* box = Bar()->GetEditBox(id);
        return box != nullptr && box->IsWindowVisible();
    }
    // The slot is looked up at each click because the layout changes with the marked block. A
    // failed ASSERT leaves this helper but not the calling test, which goes on without the click.
    void KlickeKnopf(UINT id) {
        CBausteinParaBar& bar = *Bar();
        const int index = bar.CommandToIndex(id);
        ASSERT_GE(index, 0) << id;
        CRect rect;
        bar.GetItemRect(index, &rect);
        const CPoint mitte = rect.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(mitte.x, mitte.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(mitte.x, mitte.y));
    }
    // Null stands for nothing marked as well as for several marked blocks.
    CBaustein* Markiert() const {
        CBausteinList* m = m_view->GetMarkierteBausteine();
        return m->GetCount() == 1 ? m->GetBaustein(m->GetHeadPosition()) : nullptr;
    }
    // Takes a slot number and not a command id, because slots such as 9 carry id 0 and can't be
    // found by command.
    bool Verborgen(int slot) const { return (Bar()->GetButtonStyle(slot) & TBBS_HIDDEN) != 0; }
    // A command missing from the current layout counts as locked. A false result therefore proves
    // that the button is there and enabled, while a true one can also mean that it is absent.
    bool Gesperrt(UINT id) const {
        const int index = Bar()->CommandToIndex(id);
        return index < 0 || (Bar()->GetButtonStyle(index) & TBBS_DISABLED) != 0;
    }
    // A design object handed to the document's block list (which owns it)
    // and marked alone.
    void MarkiereNeu(CBaustein* block) {
        m_doc->GetBausteine().AddTail(block);
        m_view->SelectBaustein(block, false);
        Idle();
    }

    // A text of one empty line in the straight envelope of a 30 x 10 mm frame.
    static CTextBaustein* TextInHuelle() {
        auto* text = new CTextBaustein;
        text->GetChildren().AddTail(new CZeile);
        CTransformFrame rahmen;
        // The corners run round the frame from the origin: along the lower edge, up, and back
        // along the upper edge. A unit is a tenth of a millimetre, so 300 by 100 units make the 30
        // x 10 mm.
        rahmen.P[0] = CFloatVect(0, 0);
        rahmen.P[1] = CFloatVect(300, 0);
        rahmen.P[2] = CFloatVect(300, 100);
        rahmen.P[3] = CFloatVect(0, 100);
        text->SetEnvelopeFromFrame(rahmen);
        return text;
    }

    CMainFrame* m_frame = nullptr;
    CEdit_View* m_view = nullptr;
    CEdit_Doc* m_doc = nullptr;
    // Points to the object found in SetUp. After a command has changed the block, use Markiert()
    // or FindBaustein(m_nBlockId) to reach the one in the design.
    CBaustein* m_block = nullptr;
    int m_nBlockId = 0;
};

TEST_F(BausteinParaBarTest, TypedWidthIsTakenOverWithTheButtonAsOneUndoStep) {
    CBausteinParaBar* bar = Bar();
    EXPECT_EQ(bar->GetModus(), CBausteinParaBar::kModusTransform);
    EXPECT_FALSE(Sichtbar(33131)) << "no marked block, no transform boxes";
    KlickeBlock();
    ASSERT_EQ(m_view->GetMarkierteBausteine()->GetCount(), 1);
    ASSERT_EQ(Markiert(), m_block);
    for (UINT id : {33135u, 33136u, 33131u, 33132u, 33133u, 33134u}) {
        EXPECT_TRUE(Sichtbar(id)) << id;
    }
    EXPECT_FALSE(Verborgen(23)) << "\"Werte \xFC" "bernehmen\" shows for blocks";
    EXPECT_DOUBLE_EQ(Wert(33131), 100.0);
    EXPECT_DOUBLE_EQ(Wert(33133), 0.0);
    const CFloatVect bezug = m_block->GetRefPoint();
    // The reference point is held in units and shown in millimetres with one decimal, so it is
    // rounded to a whole unit first: 123.4 becomes 123 and shows as 12.3.
    EXPECT_DOUBLE_EQ(Wert(33135), RoundToInt(bezug.x) * 0.1);

    // Enter only stores the value; the button takes it over.
    Tippe(bar->GetEditBox(33131), "120");
    Idle();
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    m_block->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_DOUBLE_EQ(sx, 100.0);
    EXPECT_EQ(Text(bar->GetEditBox(33131)), "120.0") << "the typed value waits in its box";
    // Counted after the typing, so the later comparison covers the button alone.
    const INT_PTR vorher = m_doc->GetUndoManager().GetCount();
    KlickeKnopf(33137);
    CBaustein* neu = Markiert();
    ASSERT_NE(neu, nullptr);
    neu->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(sx, 120.0, 1e-6);
    EXPECT_NEAR(sy, 100.0, 1e-6);
    EXPECT_EQ(m_doc->GetUndoManager().GetCount(), vorher + 1);

    Befehl(kBpRueckgaengig);
    Idle();
    CBaustein* zurueck = m_view->FindBaustein(m_nBlockId);
    ASSERT_NE(zurueck, nullptr);
    zurueck->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(sx, 100.0, 1e-6);
}

TEST_F(BausteinParaBarTest, WidthAndReferencePointAreClampedAndWrittenBack) {
    KlickeBlock();
    CBausteinParaBar* bar = Bar();
    struct Fall {
        const char* getippt;
        const char* gezeigt;
    };
    // Below 5 % in magnitude becomes 5 % with its sign; the box itself stops at 500.
    for (const Fall& f : {Fall{"3", "5.0"}, Fall{"-2", "-5.0"}, Fall{"0", "5.0"}, Fall{"700", "500.0"}, Fall{"250", "250.0"}}) {
        Tippe(bar->GetEditBox(33131), f.getippt);
        EXPECT_EQ(Text(bar->GetEditBox(33131)), f.gezeigt) << f.getippt;
    }
    CRect design;
    m_view->GetDesignRect(&design);
    Tippe(bar->GetEditBox(33135), "9999");
    // The larger of the two sides is the right edge whichever way round the rectangle is stored.
    const double rechts = std::max(design.left, design.right);
    EXPECT_NEAR(Wert(33135), RoundToInt(rechts) * 0.1, 1e-9) << "a point outside the design comes back on its edge";
    // Nothing was taken over yet.
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    m_block->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_DOUBLE_EQ(sx, 100.0);
    // One press takes over both waiting values, the width of 250 and the moved reference point.
    KlickeKnopf(33137);
    CBaustein* neu = Markiert();
    neu->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(sx, 250.0, 1e-6);
    // The box shows whole units as tenths of a millimetre, so rounding can move the point by up to
    // half a unit. Hence the tolerance of 0.5.
    EXPECT_NEAR(neu->GetRefPoint().x, rechts, 0.5);
}

TEST_F(BausteinParaBarTest, NinetyDegreesTurnsTheBlockAndUndoTurnsItBack) {
    KlickeBlock();
    ASSERT_FALSE(Gesperrt(33150));
    KlickeKnopf(33150);
    Idle();
    CBaustein* neu = Markiert();
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(m_doc->GetBausteine().GetCount(), 3) << "without Ctrl no copy";
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    neu->GetTransformValues(sx, sy, winkel, kipp);
    // Adding a full turn before the remainder makes equal angles compare equal: -270 becomes 90,
    // and 90 becomes 450 and then 90 again.
    EXPECT_NEAR(std::fmod(winkel + 360.0, 360.0), 90.0, 1e-6);
    EXPECT_NEAR(sx, 100.0, 1e-6);
    EXPECT_NEAR(sy, 100.0, 1e-6);
    EXPECT_NEAR(Wert(33133), 90.0, 1e-9) << "the box follows the turned block";
    Befehl(kBpRueckgaengig);
    CBaustein* zurueck = m_view->FindBaustein(m_nBlockId);
    ASSERT_NE(zurueck, nullptr);
    zurueck->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(winkel, 0.0, 1e-6);
}

TEST_F(BausteinParaBarTest, TheBoxesFollowAHandleDragAndThenTheBlock) {
    KlickeBlock();
    // The state the block tool keeps while the right edge's handle is dragged.
    g_nAktion = 4;
    g_nGriff = kHandleEdge12;
    g_ptDown = CFloatVect(300, 30);
    g_ptAktuell = CFloatVect(440, 30);
    Idle();
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    CFloatVect bezug;
    // The expected values come from the block's own calculation with the same handle and offset.
    // The test thus checks that the boxes show that result, not the calculation itself.
    m_block->CalcDragTransform(g_nGriff, g_ptAktuell - g_ptDown, sx, sy, winkel, kipp, bezug);
    // Guards against an empty test: 1000 stands for 100.0 %, and if the drag gave that, the
    // comparisons below would also hold for a bar that ignored it.
    EXPECT_NE(RoundToInt(sx * 10), 1000) << "the drag widens the block";
    EXPECT_NEAR(Wert(33131), RoundToInt(sx * 10) * 0.1, 1e-9);
    EXPECT_NEAR(Wert(33132), RoundToInt(sy * 10) * 0.1, 1e-9);
    EXPECT_NEAR(Wert(33135), RoundToInt(bezug.x) * 0.1, 1e-9);
    // Ends the drag state without a button release, so nothing was applied and the width falls
    // back to the block's own 100 %.
    g_nAktion = 0;
    Idle();
    EXPECT_DOUBLE_EQ(Wert(33131), 100.0) << "after the release the block's own values";
}

TEST_F(BausteinParaBarTest, SeveralMarkedBlocksHideTheTransformSection) {
    KlickeBlock();
    ASSERT_TRUE(Sichtbar(33131));
    // The head of the list is a different block from m_block, which is the second one.
    CBaustein* zweiter = m_doc->GetBausteine().GetBaustein(m_doc->GetBausteine().GetHeadPosition());
    // The second argument decides about the existing marking: true adds to it, false replaces it.
    m_view->SelectBaustein(zweiter, true);
    Idle();
    EXPECT_FALSE(Sichtbar(33131));
    EXPECT_TRUE(Verborgen(9));
    EXPECT_TRUE(Verborgen(23));
    EXPECT_TRUE(Gesperrt(32866));
    EXPECT_TRUE(Gesperrt(33150));
    m_view->SelectBaustein(m_block, false);
    Idle();
    EXPECT_TRUE(Sichtbar(33131)) << "one block again";
    EXPECT_FALSE(Gesperrt(32866));
}

// The layout of each mode: the ids of the 24 slots and the boxes shown.
TEST_F(BausteinParaBarTest, TheModeOfTheMarkedSelectionChoosesTheLayout) {
    struct Fall {
        const char* name;
        short modus;
        std::vector<UINT> ids;
        std::vector<UINT> boxen;
    };
    // The position in each table is the slot number: 33135 stands at slot 10 and 33137 at slot 23.
    // A 0 means that the slot must report no command id.
    const std::vector<UINT> transform = {0, 0, 0, 0, 32866, 0, 33150, 33189, 33192, 0, 33135, 0,
                                         33136, 0, 33131, 0, 33132, 0, 33133, 0, 33134, 0, 0, 33137};
    std::vector<UINT> transformText = transform;
    transformText[0] = 32961;
    transformText[2] = 32988;
    const std::vector<UINT> kurve = {32961, 0, 33000, 0, 32993, 0, 0, 0, 0, 32994, 32995, 0,
                                     32996, 32841, 32780, 0, 33027, 0, 0, 0, 0, 0, 0, 0};
    // A circle uses the curve layout and fills three slots that are empty there, 18, 20 and 22.
    std::vector<UINT> kreis = kurve;
    kreis[18] = 32997;
    kreis[20] = 32999;
    kreis[22] = 32998;
    std::vector<UINT> huelle(24, 0);
    huelle[1] = 32988;
    huelle[4] = 33070;
    const std::vector<UINT> alleTransform = {33135, 33136, 33131, 33132, 33133, 33134};

    auto* frei = new CTextBaustein;
    frei->GetChildren().AddTail(new CZeile);
    CHelplineBaustein* gerade = design_test::Linie(1400);
    m_doc->GetZeichenlinien().AddTail(gerade);
    CTextBaustein* aufGerade = design_test::TextAuf(gerade);
    aufGerade->SetForward(true);
    auto* kreislinie = new CHelplineBaustein;
    kreislinie->SetCircle(0, 0, 400);
    m_doc->GetZeichenlinien().AddTail(kreislinie);
    CTextBaustein* aufKreis = design_test::TextAuf(kreislinie);
    aufKreis->SetForward(false);
    CTextBaustein* umhuellt = TextInHuelle();
    ASSERT_EQ(umhuellt->GetTyp(), kTypText);

    // Direction and kind of line choose the mode together: the forward text on the straight line
    // expects kModusKurveVor, the backward one on the circle kModusKreisRueck. The texts aren't in
    // the document yet; the loop adds each when its turn comes.
    const std::vector<std::pair<CBaustein*, Fall>> faelle = {
        {m_block, {"plain block", CBausteinParaBar::kModusTransform, transform, alleTransform}},
        {frei, {"free text", CBausteinParaBar::kModusTransformText, transformText, alleTransform}},
        {aufGerade, {"text on a straight line", CBausteinParaBar::kModusKurveVor, kurve, {33027}}},
        {aufKreis, {"text backwards on a circle", CBausteinParaBar::kModusKreisRueck, kreis,
                    {33027, 32997, 32999, 32998}}},
        {umhuellt, {"text in an envelope", CBausteinParaBar::kModusHuelle, huelle, {}}},
    };
    const std::vector<UINT> alleBoxen = {33135, 33136, 33131, 33132, 33133, 33134, 32997, 32999, 32998, 33027};
    for (const auto& [block, fall] : faelle) {
        // The middle block already belongs to the document's list. Passing it to MarkiereNeu would
        // enter it there a second time, so it is just marked.
        if (block == m_block) {
            m_view->SelectBaustein(block, false);
            Idle();
        } else {
            MarkiereNeu(block);
        }
        CBausteinParaBar* bar = Bar();
        EXPECT_EQ(bar->GetModus(), fall.modus) << fall.name;
        // Stops the test on a different slot count, since the loop below indexes the expected ids
        // with the bar's slot number.
        ASSERT_EQ(bar->GetCount(), CBausteinParaBar::kSlotAnzahl);
        for (int i = 0; i < CBausteinParaBar::kSlotAnzahl; ++i) {
            EXPECT_EQ(bar->GetItemID(i), fall.ids[size_t(i)]) << fall.name << " slot " << i;
        }
        // Goes through the boxes of all layouts, so a box left over from the previous mode is
        // noticed as well as a missing one.
        for (UINT id : alleBoxen) {
            const bool erwartet = std::find(fall.boxen.begin(), fall.boxen.end(), id) != fall.boxen.end();
            EXPECT_EQ(Sichtbar(id), erwartet) << fall.name << " box " << id;
        }
    }
    // The text on the circle: its start angle is shown between -180 and 180.
    m_view->SelectBaustein(aufKreis, false);
    Idle();
    double start = 0;
    ASSERT_TRUE(aufKreis->GetStartAngle(start));
    // A start angle of 270 is expected as -90, while 180 stays 180.
    const double gezeigt = start > 180 ? start - 360 : start;
    EXPECT_NEAR(Wert(32997), RoundToInt(gezeigt * 10) * 0.1, 1e-9);
    EXPECT_FALSE(Gesperrt(32996));
    EXPECT_TRUE(Gesperrt(32993)) << "fitting waits for \"verzerren\"";
    KlickeKnopf(33000);
    Idle();
    EXPECT_FALSE(Gesperrt(32993));
    // Nothing marked: the transform layout without text buttons.
    m_view->DeselectBaustein(nullptr);
    Idle();
    EXPECT_EQ(Bar()->GetModus(), CBausteinParaBar::kModusTransform);
    EXPECT_FALSE(Sichtbar(33131));
}

// Drawing lines marked with the block tool: typed values go in at once, a
// circle keeps its proportions.
TEST_F(BausteinParaBarTest, DrawingLinesTakeTypedValuesAtOnceAndCirclesOnlyTheirPoint) {
    auto* kreis = new CHelplineBaustein;
    kreis->SetCircle(300, 200, 150);
    auto* gerade = new CHelplineBaustein;
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(CFloatVect(0, 0), kArtGerade));
    punkte.Add(CSFloatVect(CFloatVect(400, 100), kArtGerade));
    gerade->SetPolyline(punkte);
    m_doc->GetZeichenlinien().AddTail(kreis);
    m_doc->GetZeichenlinien().AddTail(gerade);
    // The block tool has to work on the drawing layer before the lines are marked, because they
    // are kept apart from the design's blocks.
    m_view->SwitchEditMode(kWerkzeugBaustein, kEbeneZeichnung);
    m_view->SelectBaustein(kreis, false);
    Idle();
    CBausteinParaBar* bar = Bar();
    ASSERT_TRUE(Sichtbar(33131));
    EXPECT_TRUE(Verborgen(23)) << "no \"Werte \xFC" "bernehmen\" for drawing lines";
    // The circle's boxes stay visible but locked, so the check asks for the enabled state and not
    // for visibility.
    EXPECT_FALSE(bar->GetEditBox(33131)->IsWindowEnabled());
    EXPECT_FALSE(bar->GetEditBox(33134)->IsWindowEnabled());
    EXPECT_TRUE(bar->GetEditBox(33135)->IsWindowEnabled());
    m_view->SelectBaustein(gerade, false);
    Idle();
    EXPECT_TRUE(bar->GetEditBox(33131)->IsWindowEnabled()) << "a line that is no circle";
    // The id is noted before the typing, because the change may put another object in the line's
    // place.
    const int id = gerade->GetId();
    const INT_PTR vorher = m_doc->GetUndoManager().GetCount();
    Tippe(bar->GetEditBox(33131), "150");
    EXPECT_EQ(m_doc->GetUndoManager().GetCount(), vorher + 1) << "Enter applies at once";
    CBaustein* neu = m_view->FindBaustein(id);
    ASSERT_NE(neu, nullptr);
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    neu->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(sx, 150.0, 1e-6);
    Befehl(kBpRueckgaengig);
    neu = m_view->FindBaustein(id);
    ASSERT_NE(neu, nullptr);
    neu->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(sx, 100.0, 1e-6);
}

TEST_F(BausteinParaBarTest, CtrlNinetyDegreesAddsATurnedCopyAndKeepsTheBlock) {
    KlickeBlock();
    // The key must stay down until the button click has been handled, because the command looks at
    // Ctrl at that moment. The check below makes sure that the platform layer sees the synthetic
    // key press.
    QTest::keyPress(m_view->GetWidget(), Qt::Key_Control);
    ASSERT_NE(GetAsyncKeyState(VK_CONTROL) & 0x8000, 0) << "Ctrl is seen as held";
    KlickeKnopf(33150);
    QTest::keyRelease(m_view->GetWidget(), Qt::Key_Control);
    Idle();
    EXPECT_EQ(m_doc->GetBausteine().GetCount(), 4);
    CBaustein* alt = m_view->FindBaustein(m_nBlockId);
    ASSERT_NE(alt, nullptr);
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    alt->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(winkel, 0.0, 1e-6) << "the block itself stays";
    CBaustein* kopie = Markiert();
    ASSERT_NE(kopie, nullptr);
    EXPECT_NE(kopie->GetId(), m_nBlockId) << "the copy is the marked block";
    kopie->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(std::fmod(winkel + 360.0, 360.0), 90.0, 1e-6);
    // One undo step is enough to bring the count from 4 back to 3, so the copy and its turning are
    // a single step.
    Befehl(kBpRueckgaengig);
    EXPECT_EQ(m_doc->GetBausteine().GetCount(), 3);
}

// The text commands of the bar, each one undo step: the writing direction
// of a text on a line, the text taken off its line, an envelope removed,
// and the envelope dialog cancelled.
TEST_F(BausteinParaBarTest, TheTextButtonsChangeTheMarkedTextAsUndoSteps) {
    CHelplineBaustein* gerade = design_test::Linie(1400);
    m_doc->GetZeichenlinien().AddTail(gerade);
    CTextBaustein* text = design_test::TextAuf(gerade);
    text->SetForward(true);
    const int textId = text->GetId();
    MarkiereNeu(text);
    ASSERT_EQ(Bar()->GetModus(), CBausteinParaBar::kModusKurveVor);
    UINT id = 0, stil = 0;
    int bild = 0;
    // Slot 12 holds the direction command 32996 in the curve layouts. Its image number tells the
    // direction: 6 for forward, 7 for backward.
    Bar()->GetButtonInfo(12, id, stil, bild);
    EXPECT_EQ(bild, 6);
    KlickeKnopf(32996);
    Idle();
    auto* jetzt = dynamic_cast<CTextBaustein*>(m_view->FindBaustein(textId));
    ASSERT_NE(jetzt, nullptr);
    EXPECT_FALSE(jetzt->IsForward());
    EXPECT_EQ(Bar()->GetModus(), CBausteinParaBar::kModusKurveRueck);
    Bar()->GetButtonInfo(12, id, stil, bild);
    EXPECT_EQ(bild, 7) << "the direction's image follows";
    Befehl(kBpRueckgaengig);
    Idle();
    jetzt = dynamic_cast<CTextBaustein*>(m_view->FindBaustein(textId));
    ASSERT_NE(jetzt, nullptr);
    EXPECT_TRUE(jetzt->IsForward());

    // "Text auf Kurve" while it runs on the line takes it off.
    m_view->SelectBaustein(jetzt, false);
    Idle();
    KlickeKnopf(32961);
    Idle();
    jetzt = dynamic_cast<CTextBaustein*>(m_view->FindBaustein(textId));
    ASSERT_NE(jetzt, nullptr);
    EXPECT_EQ(jetzt->GetHelpline(), nullptr);
    EXPECT_EQ(Bar()->GetModus(), CBausteinParaBar::kModusTransformText);

    // The envelope dialog cancelled executes nothing.
    const INT_PTR vorher = m_doc->GetUndoManager().GetCount();
    {
        // The script has one step, which answers the next dialog with cancel. Remaining() must
        // then be 0: without that check, a button that opened nothing would pass too, as the undo
        // count stays the same in both cases.
        ui::ModalScript script;
        ui::ModalScript::Step abbrechen;
        abbrechen.kind = ui::ModalKind::Dialog;
        abbrechen.answerAtOnce = true;
        abbrechen.answer = IDCANCEL;
        script.Then(abbrechen);
        KlickeKnopf(32988);
        EXPECT_EQ(script.Remaining(), 0u) << "dialog 215 opened";
    }
    EXPECT_EQ(m_doc->GetUndoManager().GetCount(), vorher);

    // A text in an envelope: "Hüllform" removes it.
    CTextBaustein* umhuellt = TextInHuelle();
    const int huellId = umhuellt->GetId();
    MarkiereNeu(umhuellt);
    ASSERT_EQ(Bar()->GetModus(), CBausteinParaBar::kModusHuelle);
    // The same command opened a dialog for the text without an envelope. Here the text has one, so
    // no script is needed and the change is made at once.
    KlickeKnopf(32988);
    Idle();
    CBaustein* ohne = m_view->FindBaustein(huellId);
    ASSERT_NE(ohne, nullptr);
    // Without its envelope the text reports another type than kTypText, so the type tells whether
    // the envelope is there, and the undo is checked the same way.
    EXPECT_NE(ohne->GetTyp(), kTypText);
    EXPECT_EQ(Bar()->GetModus(), CBausteinParaBar::kModusTransformText);
    Befehl(kBpRueckgaengig);
    Idle();
    ASSERT_NE(m_view->FindBaustein(huellId), nullptr);
    EXPECT_EQ(m_view->FindBaustein(huellId)->GetTyp(), kTypText);
}

// "zerren" hands the free transform to the view: its dialog opens for the
// marked block, and cancelling it leaves the design as it was.
TEST_F(BausteinParaBarTest, ZerrenOpensTheViewsFreeTransform) {
    KlickeBlock();
    ASSERT_FALSE(Gesperrt(32866));
    const INT_PTR vorher = m_doc->GetUndoManager().GetCount();
    {
        ui::ModalScript script;
        ui::ModalScript::Step abbrechen;
        abbrechen.kind = ui::ModalKind::Dialog;
        abbrechen.answerAtOnce = true;
        abbrechen.answer = IDCANCEL;
        script.Then(abbrechen);
        KlickeKnopf(32866);
        EXPECT_EQ(script.Remaining(), 0u) << "the view's dialog opened";
    }
    EXPECT_EQ(m_doc->GetUndoManager().GetCount(), vorher);
}

// A template picture is taken over at 300 % at most; Enter alone lets 500 % stand.
TEST_F(BausteinParaBarTest, ATemplatePictureIsTakenOverAtThreeHundredPercentAtMost) {
    // The plus sign turns the lambda into a plain function pointer. With 40 columns the red value
    // reaches at most 39 * 6 = 234, which still fits a byte.
    const std::vector<uint8_t> dib = MakePackedDib24(40, 30, +[](int x, int) { return COLORREF(RGB(x * 6, 90, 160)); });
    CDibImage bild;
    ASSERT_TRUE(bild.LoadPackedDib(dib.data(), dib.size()));
    // The picture's first placing asks for its size: its own is kept.
    ui::ModalScript skalierung;
    ui::ModalScript::Step abbrechen;
    abbrechen.kind = ui::ModalKind::Dialog;
    abbrechen.answerAtOnce = true;
    abbrechen.answer = IDCANCEL;
    skalierung.Then(abbrechen);
    auto* vorlage = new CBildBaustein();
    ASSERT_TRUE(vorlage->SetPicture(bild, 0));
    m_doc->GetVorlagenBilder().AddTail(vorlage);
    m_view->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
    m_view->SelectBaustein(vorlage, false);
    Idle();
    CBausteinParaBar* bar = Bar();
    ASSERT_TRUE(Sichtbar(33131));
    EXPECT_FALSE(Verborgen(23));
    // 400 lies below the box's own limit of 500, so it stands after Enter. The lower limit of 300
    // takes effect with the button, which corrects the box as well as the picture's width.
    Tippe(bar->GetEditBox(33131), "400");
    EXPECT_EQ(Text(bar->GetEditBox(33131)), "400.0");
    KlickeKnopf(33137);
    EXPECT_EQ(Text(bar->GetEditBox(33131)), "300.0");
    CBaustein* neu = Markiert();
    ASSERT_NE(neu, nullptr);
    double sx = 0, sy = 0, winkel = 0, kipp = 0;
    neu->GetTransformValues(sx, sy, winkel, kipp);
    EXPECT_NEAR(sx, 300.0, 1e-6);
}

}  // namespace
}  // namespace progtest
