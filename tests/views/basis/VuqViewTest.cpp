// The base design view: deferred redraws, the wheel, the capture across
// buttons, sorting in the stitch order, hints to every view and the frame
// around commands.

#include "../edit/AnsichtUmgebung.h"

#include <cmath>
#include <map>
#include "document/DesignBloecke.h"
#include "document/undo/UndoManager.h"
#include "model/DarstellungsKontext.h"
#include "../tools/FakeWerkzeugView.h"
#include "views/tools/BSModus.h"

namespace views_test {
namespace {

// The design view with its flushes and hints counted.
class ZaehlView : public FakeDesignView {
public:
    std::vector<int> flushes;  // the pending count at each flush
    std::vector<LPARAM> hints;
    BOOL FlushPendingUpdates() override {
        // Counted before the base class runs, because its flush empties the queue and the count
        // would then be 0.
        flushes.push_back(int(GetPendingUpdates().GetCount()));
        return FakeDesignView::FlushPendingUpdates();
    }
    // Records the hint without calling the base class, so a hint has no effect on the view here.
    // Tests that compare the whole list clear it first, as creating or zooming a view can add
    // entries.
    void OnUpdate(CView*, LPARAM lHint, CObject*) override { hints.push_back(lHint); }
};

// A command that succeeds or fails as told.
class Befehl : public UndoCommand {
public:
    // The command touches nothing in the document. A modified flag seen after it therefore comes
    // from the code that ran the command, not from the command itself.
    explicit Befehl(bool gelingt) : m_gelingt(gelingt) {}
    bool Do(CVuqView*) override { return m_gelingt; }
    bool Undo(CVuqView*) override { return m_gelingt; }
    bool Redo(CVuqView*) override { return m_gelingt; }

private:
    bool m_gelingt;
};

class VuqViewTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        BSModus::ResetToolRegistry();
        // The document is a fixture member and must outlive its views: the test of rule six
        // destroys its only view after every case and goes on with the same document.
        doc.m_bAutoDelete = FALSE;
    }
    void TearDown() override {
        doc.GetUndoManager().Clear();
        // The stitch order holds the same pointers as the design. RemoveAll only drops them, so
        // the list is emptied before DeleteAll disposes of the blocks.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    // Returns the view without storing it in the fixture's member, so a test can open several on
    // the one document.
    ZaehlView* NeueView() {
        auto* view = new ZaehlView();
        EXPECT_TRUE(view->Erzeuge(rahmen, &doc));
        return view;
    }
    // A 10 x 20 data block at (x, y) with the number, in the design and
    // the stitch order.
    CDatenBaustein* Block(float x, float y, short nummer) {
        CDatenBaustein* block =
            design_test::Block(CFloatVect(x, y), {{10, 0}, {10, 20}, {0, 20}}, nummer);
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        return block;
    }
    static std::vector<short> Nummern(CBausteinList& liste) {
        std::vector<short> nummern;
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            // The cast is unchecked, so the list may hold nothing but data blocks, as those filled
            // through Block() do.
            nummern.push_back(static_cast<CDatenBaustein*>(liste.GetNextBaustein(pos))->GetNumber());
        }
        return nummern;
    }
    // The blocks' numbers in the stitch order before they are renumbered.
    std::vector<short> SortiereUndLies(CObList& set, UINT regel, const float* referenz,
                                       BOOL* ergebnis) {
        std::vector<CDatenBaustein*> folge;
        *ergebnis = view->SortBausteine(&set, regel, referenz);
        // Sorting has already renumbered the blocks, so GetNumber() would just give 0, 1, 2 and so
        // on. The map gives the number each block had before; a block missing from it would
        // silently read as 0.
        std::vector<short> alt;
        for (POSITION pos = doc.GetStichfolgeListe().GetHeadPosition(); pos != nullptr;) {
            alt.push_back(m_urNummer[doc.GetStichfolgeListe().GetNext(pos)]);
        }
        return alt;
    }
    // Call it after the last Block() and before the sort. It overwrites existing entries, so a
    // block that reuses the address of a deleted one gets its own number.
    void MerkeNummern() {
        for (POSITION pos = doc.GetStichfolgeListe().GetHeadPosition(); pos != nullptr;) {
            auto* block = static_cast<CDatenBaustein*>(doc.GetStichfolgeListe().GetNext(pos));
            m_urNummer[block] = block->GetNumber();
        }
    }

    CEdit_Doc doc;
    ZaehlView* view = nullptr;
    std::map<CObject*, short> m_urNummer;
};

TEST_F(VuqViewTest, BlocksQueuedWithinTheIntervalAreRedrawnTogetherOnce) {
    WriteProfileInt("Einstellungen", "UpdateSpeed", 30);
    view = NeueView();
    CDatenBaustein* a = Block(0, 0, 0);
    CDatenBaustein* b = Block(100, 0, 1);
    CDatenBaustein* c = Block(200, 0, 2);
    // No messages are pumped between these four calls, so the timer cannot fire among them however
    // slowly they run.
    EXPECT_FALSE(view->QueueUpdate(a));
    EXPECT_FALSE(view->QueueUpdate(b));
    EXPECT_FALSE(view->QueueUpdate(a));  // queued once
    EXPECT_FALSE(view->QueueUpdate(c));
    EXPECT_TRUE(view->flushes.empty());
    ASSERT_TRUE(WaitUntil([&] { return !view->flushes.empty(); }));
    // Pumping on after the first flush gives a second one the chance to appear. The list then has
    // to hold a single 3: a, b and c, with a counted once.
    Pump(60);
    EXPECT_EQ(view->flushes, std::vector<int>{3});
    EXPECT_TRUE(view->GetPendingUpdates().IsEmpty());
    EXPECT_EQ(view->GetUpdateTimer(), 0u);
}

TEST_F(VuqViewTest, UpdateDirektFlushesEveryQueueAtOnce) {
    WriteProfileInt("Einstellungen", "UpdateDirekt", 1);
    view = NeueView();
    CDatenBaustein* a = Block(0, 0, 0);
    view->QueueUpdate(a);
    view->QueueUpdates(&doc.GetBausteine());
    // One flush for each call. Both find one block, since the first flush emptied the queue and
    // the document's list holds only a.
    EXPECT_EQ(view->flushes, (std::vector<int>{1, 1}));
    EXPECT_EQ(view->GetUpdateTimer(), 0u);
}

TEST_F(VuqViewTest, CtrlWheelZoomsByAFifthPerNotchAndIgnoresSmallerDeltas) {
    view = NeueView();
    const CPoint vorher = view->CScrollView::GetScrollPosition();
    // The high word of wParam is the signed wheel delta and 120 is one notch, so 60 is half a
    // notch: neither the zoom nor the scroll position may change.
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(short(60))), MAKELPARAM(50, 50));
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 1.0);
    EXPECT_EQ(view->CScrollView::GetScrollPosition(), vorher);
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(short(120))), MAKELPARAM(50, 50));
    EXPECT_NEAR(view->GetZoomFactor(), 1.2, 1e-9);
    // Two notches back are subtracted, not divided out: 1.2 - 2 * 0.2 = 0.8.
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(short(-240))), MAKELPARAM(50, 50));
    EXPECT_NEAR(view->GetZoomFactor(), 0.8, 1e-9);
}

TEST_F(VuqViewTest, ZoomStaysBetweenATenthAndTheMaximum) {
    view = NeueView();
    // The argument is added to the factor: 1.0 - 5.0 gives -4.0, which is raised to 0.1. The next
    // call reaches 100.1 and is cut to the maximum.
    view->ZoomBy(-5.0);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), 0.1);
    view->ZoomBy(100.0);
    EXPECT_DOUBLE_EQ(view->GetZoomFactor(), view->GetMaxZoom());
}

TEST_F(VuqViewTest, ReleasingLeftWhileRightIsDownKeepsTheCapture) {
    view = NeueView();
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(CWnd::GetCapture(), view);
    // The wParam of a button-up names the buttons still held. No right button-down was sent, so
    // this flag is all that tells the view to keep the capture; the 0 in the next message lets it
    // go.
    view->SendMessage(WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(CWnd::GetCapture(), view);
    view->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(VuqViewTest, SortingOneBlockOrASetStartingOutsideTheStitchOrderChangesNothing) {
    view = NeueView();
    CDatenBaustein* a = Block(0, 0, 0);
    CDatenBaustein* b = Block(100, 0, 1);
    // Lives on the stack and is in neither of the document's lists. A CObList does not delete its
    // elements, so the sets here may hold it as well as the document's blocks.
    CDatenBaustein draussen;
    CObList eins;
    eins.AddTail(a);
    EXPECT_FALSE(view->SortBausteine(&eins, kSortNummerAb, nullptr));
    CObList fremd;
    fremd.AddTail(&draussen);
    fremd.AddTail(b);
    // The second block is in the stitch order, but the set's first one is not, and that is enough
    // to refuse the whole set.
    EXPECT_FALSE(view->SortBausteine(&fremd, kSortNummerAb, nullptr));
    EXPECT_EQ(Nummern(doc.GetStichfolgeListe()), (std::vector<short>{0, 1}));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(VuqViewTest, RuleZeroOnAnOrderedSetLeavesTheDocumentUnmodified) {
    view = NeueView();
    CObList set;
    set.AddTail(Block(0, 0, 0));
    set.AddTail(Block(100, 0, 1));
    EXPECT_FALSE(view->SortBausteine(&set, kSortNadel, nullptr));
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(VuqViewTest, RuleSixMeetsTwoRunsInTheMiddleElseGoesByNumber) {
    struct Fall {
        const char* name;
        std::vector<float> xs;  // the blocks' places in stitch order, numbered 0, 1, ...
        std::vector<short> erwartet;
    };
    // The reference is x = 500. With two runs, the first comes out in falling and the second in
    // rising number: places 0 and 100 lie left, 1000 and 1100 right, giving 1, 0, 2, 3. Left,
    // right, left makes three runs, so the numbers decide and 0, 1, 2 stays. In the last case the
    // right side is the first run, giving 1, 0 and then 2.
    const std::vector<Fall> faelle = {
        {"left left right right", {0, 100, 1000, 1100}, {1, 0, 2, 3}},
        {"left right left", {0, 1000, 100}, {0, 1, 2}},
        {"right right left", {1000, 1100, 0}, {1, 0, 2}},
    };
    for (const Fall& fall : faelle) {
        view = NeueView();
        CObList set;
        for (size_t i = 0; i < fall.xs.size(); ++i) {
            set.AddTail(Block(fall.xs[i], 0, short(i)));
        }
        MerkeNummern();
        const float referenz = 500;
        BOOL ergebnis = FALSE;
        EXPECT_EQ(SortiereUndLies(set, kSortReferenzUndNummer, &referenz, &ergebnis), fall.erwartet)
            << fall.name;
        // Holds for the second case too, whose order comes out as it went in: under this rule TRUE
        // does not prove that a block moved.
        EXPECT_TRUE(ergebnis);
        EXPECT_TRUE(doc.IsModified());
        // The stitch order's data blocks are numbered anew.
        std::vector<short> neu(fall.xs.size());
        for (size_t i = 0; i < neu.size(); ++i) {
            neu[i] = short(i);
        }
        EXPECT_EQ(Nummern(doc.GetStichfolgeListe()), neu);
        // Everything is reset for the next case. A modified flag left set would let that case pass
        // its check without the sort having done anything.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        doc.SetModifiedFlag(FALSE);
        view->DestroyWindow();
    }
    // The view deletes itself when its window is destroyed, so the member would otherwise keep a
    // dangling pointer.
    view = nullptr;
}

TEST_F(VuqViewTest, RuleOneTakesRowsLeftToRightAndKeepsThePlaceBeforeTheSet) {
    view = NeueView();
    // This block at y 500 and the last one at y -500 lie outside the set's rows. Rows run by
    // rising y, so the two would swap ends if they were sorted along with the set.
    CDatenBaustein* vorne = Block(0, 500, 0);
    CObList set;
    set.AddTail(Block(300, 0, 1));   // row 1
    set.AddTail(Block(200, 200, 2));  // row 2
    set.AddTail(Block(100, 5, 3));    // row 1
    Block(0, -500, 4);                // after the set
    MerkeNummern();
    BOOL ergebnis = FALSE;
    // Blocks 1 and 3 are 20 high and only 5 apart in y, so they share a row: 3 at x 100 comes
    // before 1 at x 300. Block 2 at y 200 follows in the next row.
    EXPECT_EQ(SortiereUndLies(set, kSortZeilenLinksRechts, nullptr, &ergebnis),
              (std::vector<short>{0, 3, 1, 2, 4}));
    EXPECT_TRUE(ergebnis);
    EXPECT_EQ(doc.GetStichfolgeListe().GetHead(), vorne);
}

TEST_F(VuqViewTest, EveryViewOfTheDocumentSeesAHintOnce) {
    ZaehlView* erste = NeueView();
    ZaehlView* zweite = NeueView();
    erste->hints.clear();
    zweite->hints.clear();
    // The view passed in gets the hint as well, unlike the sender in MFC's UpdateAllViews, which
    // is skipped.
    CVuqView::BroadcastUpdate(erste, kHinweisAlles, nullptr);
    EXPECT_EQ(erste->hints, std::vector<LPARAM>{kHinweisAlles});
    EXPECT_EQ(zweite->hints, std::vector<LPARAM>{kHinweisAlles});
    CVuqView::BroadcastUpdate(nullptr, kHinweisAlles, nullptr);  // nothing, no crash
    EXPECT_EQ(erste->hints.size(), 1u);
}

TEST_F(VuqViewTest, AFailingCommandLeavesTheModifiedFlag) {
    view = NeueView();
    EXPECT_FALSE(view->ExecuteCommand(new Befehl(false)));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(view->ExecuteCommand(new Befehl(true)));
    EXPECT_TRUE(doc.IsModified());
    // Cleared before each step, so that the next check shows what this step did to the flag and
    // not what an earlier one left behind.
    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(view->Undo());
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(view->Redo());
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    EXPECT_FALSE(view->Redo());  // nothing left to redo
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(VuqViewTest, TheMappingPutsTheDesignsTopLeftAtTheScrollOrigin) {
    view = NeueView();
    CVuqView::SetCalibration(CSize(40, 40));
    doc.GetBausteine().AddTail(design_test::Block(CFloatVect(0, 0), {{100, 100}}, 0));
    CRect design;
    view->GetDesignRect(&design);
    const CFloatVect links = view->ClientToDesign(CFloatVect(0, 0));
    // Design y grows upwards while a CRect's bottom holds the larger y, so the corner at the top
    // left of the screen is left and bottom.
    EXPECT_FLOAT_EQ(links.x, float(design.left));
    EXPECT_FLOAT_EQ(links.y, float(design.bottom));
    // 40 pixels per 10 mm: 100 design units per 40 pixels, y downwards.
    const CFloatVect weiter = view->ClientToDesign(CFloatVect(40, 40));
    EXPECT_FLOAT_EQ(weiter.x, float(design.left + 100));
    EXPECT_FLOAT_EQ(weiter.y, float(design.bottom - 100));
    // The calibration is static and applies to every view, so each test that sets it puts (0, 0)
    // back.
    CVuqView::SetCalibration(CSize(0, 0));
}

TEST_F(VuqViewTest, SetOriginKeepsTheViewInsideTheDesignWhereItFits) {
    view = NeueView();
    CVuqView::SetCalibration(CSize(40, 40));
    CDatenBaustein* gross = design_test::Block(CFloatVect(0, 0), {{10000, 10000}}, 0);
    doc.GetBausteine().AddTail(gross);
    doc.GetStichfolgeListe().AddTail(gross);
    doc.AktualisiereStartEnde();
    CRect design;
    view->GetDesignRect(&design);
    CRect client;
    view->GetClientRect(&client);
    // 40 pixels per 10 mm: 2.5 design units per pixel.
    const int breite = int(std::lround(client.Width() * 2.5));
    const int hoehe = int(std::lround(client.Height() * 2.5));
    // The far-edge cases need a design larger than the client in both directions; otherwise the
    // allowed range for the origin would be empty.
    ASSERT_LT(breite, design.right - design.left);
    ASSERT_LT(hoehe, design.bottom - design.top);
    const int x = design.left + 10;
    const int y = design.bottom - 10;
    struct Fall {
        const char* name;
        CPoint p;
        CPoint erwartet;
    };
    // The origin is the client's top left corner, so x stays within left and right - breite, and y
    // within top + hoehe and bottom. With a design from 0 to 10000 and a client 2000 units wide,
    // an origin at x 9990 would be pulled back to 8000.
    const Fall faelle[] = {
        {"inside", {x, y}, {x, y}},
        {"left of the design", {design.left - 500, y}, {design.left, y}},
        {"right edge past the design's", {design.right - 10, y}, {design.right - breite, y}},
        {"above the design", {x, design.bottom + 500}, {x, design.bottom}},
        {"lower edge past the design's", {x, design.top + 10}, {x, design.top + hoehe}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        view->SetOrigin(fall.p);
        EXPECT_EQ(view->GetOrigin(), fall.erwartet);
    }
    CVuqView::SetCalibration(CSize(0, 0));
}

TEST_F(VuqViewTest, CenterDesignBelowOnePixelPer10mmDividesByAtLeastOne) {
    view = NeueView();
    doc.GetBausteine().AddTail(design_test::Block(CFloatVect(0, 0), {{1000, 1000}}, 0));
    // 5 pixels times the zoom of 0.1 is 0.5, which truncates to 0 as an integer and could not
    // serve as a divisor.
    CVuqView::SetCalibration(CSize(5, 5));
    view->ZoomBy(-5.0);  // 0.1: half a pixel per 10 mm
    // Drops the hints from creating and zooming the view, so the list shows CenterDesign's single
    // one.
    view->hints.clear();
    view->CenterDesign();
    EXPECT_EQ(view->hints, std::vector<LPARAM>{kHinweisAusdehnung});
    CRect design;
    view->GetDesignRect(&design);
    // The client's width in design units is finite, so the origin lies in the design.
    EXPECT_GE(view->GetOrigin().x, design.left);
    EXPECT_LE(view->GetOrigin().x, design.right);
    CVuqView::SetCalibration(CSize(0, 0));
}

TEST_F(VuqViewTest, SequinSelectorsPickTheKindAndTheLargerOrSmallerOfTwo) {
    view = NeueView();
    PaillettenDarstellung e{};
    // Entries: device 1 a, device 1 b, device 2 a, device 2 b.
    const int16_t aussen[4][2] = {{30, 31}, {50, 51}, {70, 71}, {70, 72}};
    const int16_t loch[4][2] = {{10, 11}, {5, 6}, {9, 9}, {9, 8}};
    for (int i = 0; i < 4; ++i) {
        e.eintrag[i].aussenX = aussen[i][0];
        e.eintrag[i].aussenY = aussen[i][1];
        e.eintrag[i].lochX = loch[i][0];
        e.eintrag[i].lochY = loch[i][1];
    }
    e.twin2 = 1;
    doc.SetPaillettenEinstellungen(e);
    // Packs x into the low word and y into the high word, so (30, 31) becomes 30 + 31 * 65536 =
    // 2031646.
    auto paar = [](int x, int y) { return DWORD(x) | (DWORD(y) << 16); };
    struct Fall {
        int selector;
        DWORD aussen;
        DWORD loch;
    };
    // Selectors 0 and 2 take kinds a and b of device 1, 1 and 3 those of device 2. An unknown
    // selector such as 9 falls back to the first entry.
    for (Fall f : {Fall{0, paar(30, 31), paar(10, 11)}, Fall{9, paar(30, 31), paar(10, 11)},
                   Fall{1, paar(70, 71), paar(9, 9)}, Fall{2, paar(50, 51), paar(5, 6)},
                   Fall{3, paar(70, 72), paar(9, 8)},
                   // device 1: larger outer 1 b, smaller hole 1 b
                   Fall{4, paar(50, 51), paar(5, 6)},
                   // device 2: equal x on both, so the second kind each time
                   Fall{5, paar(70, 72), paar(9, 8)}}) {
        EXPECT_EQ(view->GetPaillettenAussen(f.selector), f.aussen) << f.selector;
        EXPECT_EQ(view->GetPaillettenInnen(f.selector), f.loch) << f.selector;
    }
    // Only twin2 was set; the braces zeroed the rest of the settings.
    EXPECT_FALSE(view->IsPaillettenTwin1());
    EXPECT_TRUE(view->IsPaillettenTwin2());
}

}  // namespace
}  // namespace views_test
