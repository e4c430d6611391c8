// The block tool over a real design view in block mode: clicks select and
// switch handles, drags move and copy (undoably, to the unit), marquees
// select and travel with Ctrl, handle drags transform, the keys and the
// wheel walk the blocks (one round at most), the clipboard commands take
// the marked blocks and the status line tells the block's size.

#include "EditViewUmgebung.h"

#include <cstring>
#include <vector>

#include "document/DesignBloecke.h"
#include "document/undo/UndoManager.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/TransformFrame.h"
#include "platform/ui/Messages.h"
#include "views/basis/BausteinAblage.h"
#include "views/tools/BSModusBaustein.h"

namespace views_test {
namespace {

// Where a block stands: its id, origin, frame corners and bounds.
struct BausteinOrt {
    int id = 0;
    CFloatVect origin;
    CFloatVect ecken[4];
    CRect grenzen;
    bool operator==(const BausteinOrt& o) const {
        if (id != o.id || !(origin == o.origin) || grenzen != o.grenzen) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!(ecken[i] == o.ecken[i])) {
                return false;
            }
        }
        return true;
    }
};

BausteinOrt OrtVon(CBaustein* block) {
    BausteinOrt ort;
    ort.id = block->GetId();
    ort.origin = block->GetOrigin();
    CTransformFrame rahmen;
    block->GetFrame(rahmen, 0);
    for (int i = 0; i < 4; ++i) {
        ort.ecken[i] = rahmen.P[i];
    }
    block->GetBoundRect(ort.grenzen);
    return ort;
}

class BausteinWerkzeugTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The program's tools, as the registry installs them at start.
        SetMausWerkzeugLookup([](int id) -> CMausWerkzeug* { return BSModus::GetTool(id); });
        ResetWerkzeugZustand();
        LeereBausteinAblage();
        doc.m_bAutoDelete = FALSE;
        ASSERT_TRUE(doc.OnNewDocument());
        // Three blocks side by side, 100 x 50 units each, 200 apart.
        for (int i = 0; i < 3; ++i) {
            CDatenBaustein* block = design_test::Block(CFloatVect(float(200 * i), 0),
                                                       {{100, 0}, {100, 50}, {0, 50}}, short(i));
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
            bloecke.push_back(block);
        }
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        // The handles' hit test measures in the active view's pixels.
        s_aktiv = view;
        SetActiveVuqViewLookup([]() -> CEingabeView* { return s_aktiv; });
        view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
        ASSERT_TRUE(view->IsBausteinModus(false));
        ASSERT_EQ(view->GetCurrentTool(), &werkzeug());
    }
    void TearDown() override {
        ::ReleaseCapture();
        SetMausWerkzeugLookup(nullptr);
        SetActiveVuqViewLookup(nullptr);
        s_aktiv = nullptr;
        ResetWerkzeugZustand();
        LeereBausteinAblage();
        view->GetMarkierteBausteine()->RemoveAll();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    static BSModusBaustein& werkzeug() {
        return *static_cast<BSModusBaustein*>(BSModus::GetTool(kWerkzeugBaustein));
    }
    // Press at a, moves through the points, release at the last one; the
    // flags go with every message.
    void Ziehe(CFloatVect a, std::initializer_list<CFloatVect> wege, UINT flags = 0) {
        view->SetCapture();
        werkzeug().OnLButtonDown(view, MK_LBUTTON | flags, &a);
        CFloatVect letzter = a;
        for (const CFloatVect& p : wege) {
            werkzeug().OnMouseMove(view, MK_LBUTTON | flags, &p);
            letzter = p;
        }
        werkzeug().OnLButtonUp(view, flags, &letzter);
        ::ReleaseCapture();
    }
    void Klicke(CFloatVect p, UINT flags = 0) { Ziehe(p, {}, flags); }
    std::vector<BausteinOrt> Orte() {
        std::vector<BausteinOrt> orte;
        CBausteinList& liste = doc.GetBausteine();
        for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
            orte.push_back(OrtVon(liste.GetNextBaustein(pos)));
        }
        return orte;
    }
    int Schritte() { return int(doc.GetUndoManager().GetCount()); }
    CBaustein* Markiert() {
        CBausteinList* m = view->GetMarkierteBausteine();
        return m->GetCount() == 1 ? m->GetBaustein(m->GetHeadPosition()) : nullptr;
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
    std::vector<CBaustein*> bloecke;
    static inline TestEditView* s_aktiv = nullptr;
};

TEST_F(BausteinWerkzeugTest, AClickSelectsAndASecondClickSwitchesTheHandles) {
    Klicke(CFloatVect(50, 25));
    ASSERT_EQ(Markiert(), bloecke[0]);
    EXPECT_EQ(bloecke[0]->GetSelection(), kAuswahlGroesse) << "a first click does not switch";
    Klicke(CFloatVect(50, 25));
    EXPECT_EQ(bloecke[0]->GetSelection(), kAuswahlDrehen);
    Klicke(CFloatVect(50, 25));
    EXPECT_EQ(bloecke[0]->GetSelection(), kAuswahlGroesse);
    // Shift adds, a click on empty ground without Shift empties.
    Klicke(CFloatVect(250, 25), MK_SHIFT);
    EXPECT_EQ(view->GetMarkierteBausteine()->GetCount(), 2);
    Klicke(CFloatVect(150, 300));
    EXPECT_TRUE(view->GetMarkierteBausteine()->IsEmpty());
    EXPECT_EQ(Schritte(), 0) << "selecting is no command";
}

TEST_F(BausteinWerkzeugTest, DragsMoveAndCopyTheMarkedBlocksAndUndoPutsEverythingBack) {
    const std::vector<BausteinOrt> vorher = Orte();
    // Below 0.2 units a drag is a click: no command.
    Klicke(CFloatVect(50, 25));
    Ziehe(CFloatVect(50, 25), {CFloatVect(50.19F, 25.05F)});
    EXPECT_EQ(Schritte(), 0);
    EXPECT_EQ(Orte(), vorher);

    // A drag on the unselected middle block selects and moves it.
    Ziehe(CFloatVect(250, 25), {CFloatVect(260, 30), CFloatVect(280, 45)});
    EXPECT_EQ(Schritte(), 1);
    EXPECT_EQ(bloecke[1]->GetOrigin(), CFloatVect(230, 20));
    EXPECT_EQ(Orte()[0], vorher[0]);

    // Ctrl copies: the copy moves, the block stays.
    Ziehe(CFloatVect(280, 45), {CFloatVect(290, 45)}, MK_CONTROL);
    EXPECT_NE(g_nGriff & kHandleCtrl, 0) << "the copy code while Ctrl is held";
    EXPECT_EQ(Schritte(), 2);
    ASSERT_EQ(doc.GetBausteine().GetCount(), 4);
    EXPECT_EQ(bloecke[1]->GetOrigin(), CFloatVect(230, 20));
    EXPECT_EQ(Orte()[3].origin, CFloatVect(240, 20));

    // Shift+arrow nudges.
    EXPECT_TRUE(werkzeug().Nudge(view, CFloatVect(0, -3)));
    EXPECT_EQ(Schritte(), 3);

    while (doc.GetUndoManager().CanUndo()) {
        ASSERT_TRUE(view->Undo());
    }
    EXPECT_EQ(Orte(), vorher) << "every block back with its id and place, the copy gone";
}

// Moving every block down shrinks the design below the press point; the
// undo still takes the blocks back by the way they went.
TEST_F(BausteinWerkzeugTest, UndoOfAMoveThatShrankTheDesignPutsTheBlocksBack) {
    const std::vector<BausteinOrt> vorher = Orte();
    for (const CFloatVect p : {CFloatVect(50, 25), CFloatVect(250, 25), CFloatVect(450, 25)}) {
        Klicke(p, MK_SHIFT);
    }
    ASSERT_EQ(view->GetMarkierteBausteine()->GetCount(), 3);
    Ziehe(CFloatVect(250, 45), {CFloatVect(250, 5)});
    EXPECT_EQ(bloecke[1]->GetOrigin(), CFloatVect(200, -40));
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Orte(), vorher);
    ASSERT_TRUE(view->Redo());
    EXPECT_EQ(bloecke[1]->GetOrigin(), CFloatVect(200, -40));
}

TEST_F(BausteinWerkzeugTest, AHandleDragScalesTheBlockAndIsUndone) {
    const std::vector<BausteinOrt> vorher = Orte();
    Klicke(CFloatVect(50, 25));
    CTransformFrame rahmen;
    bloecke[0]->GetFrame(rahmen, 0);
    // The corner handle opposite the origin.
    const CFloatVect ecke = rahmen.P[2];
    ASSERT_GE(view->HitTestMarked(ecke), kHandleCorner0);
    Ziehe(ecke, {ecke + CFloatVect(50, 25)});
    EXPECT_EQ(Schritte(), 1);
    CRect grenzen;
    bloecke[0]->GetBoundRect(grenzen);
    grenzen.NormalizeRect();
    EXPECT_GT(grenzen.Width(), 120) << "scaled up by the drag";
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Orte(), vorher);
}

TEST_F(BausteinWerkzeugTest, AMarqueeSelectsWhatItHoldsAndCtrlCarriesIt) {
    view->SetCapture();
    const CFloatVect a(-30, -20);
    const CFloatVect b(150, 100);
    const CFloatVect c(340, 100);
    werkzeug().OnLButtonDown(view, MK_LBUTTON, &a);
    EXPECT_EQ(g_nAktion, kAktionRahmen);
    werkzeug().OnMouseMove(view, MK_LBUTTON, &b);
    EXPECT_EQ(g_ptDown, a);
    // With Ctrl the whole rectangle travels: (160, -20) to (340, 100).
    werkzeug().OnMouseMove(view, MK_LBUTTON | MK_CONTROL, &c);
    EXPECT_EQ(g_ptDown, CFloatVect(160, -20));
    werkzeug().OnLButtonUp(view, 0, &c);
    ::ReleaseCapture();
    EXPECT_EQ(Markiert(), bloecke[1]) << "only the block inside the carried rectangle";
    EXPECT_EQ(g_nAktion, kAktionKeine);
}

TEST_F(BausteinWerkzeugTest, KeysAndTheWheelWalkTheBlocksWithWrapAround) {
    Klicke(CFloatVect(450, 25));
    ASSERT_EQ(Markiert(), bloecke[2]);
    bloecke[2]->CycleSelection(kAuswahlDrehen);
    werkzeug().OnKeyRight(view, FALSE);
    EXPECT_EQ(Markiert(), bloecke[0]) << "next of the last is the first";
    EXPECT_EQ(bloecke[0]->GetSelection(), kAuswahlDrehen) << "the state it replaces";
    // Hidden blocks are passed over in the design list.
    bloecke[1]->SetVisible(0);
    werkzeug().OnKeyDown(view, 0);
    EXPECT_EQ(Markiert(), bloecke[2]);
    const CFloatVect p(0, 0);
    EXPECT_TRUE(werkzeug().OnMouseWheel(view, 0, 119, &p));
    EXPECT_EQ(Markiert(), bloecke[2]) << "a delta of 119 does nothing";
    EXPECT_TRUE(werkzeug().OnMouseWheel(view, 0, -120, &p));
    EXPECT_EQ(Markiert(), bloecke[0]);
    werkzeug().OnKeyLeft(view, TRUE);
    EXPECT_EQ(Markiert(), bloecke[2]);
}

TEST_F(BausteinWerkzeugTest, TheWalkEndsAfterOneRoundWhenNoOtherBlockQualifies) {
    Klicke(CFloatVect(250, 25));
    ASSERT_EQ(Markiert(), bloecke[1]);
    for (CBaustein* block : bloecke) {
        block->SetVisible(0);
    }
    werkzeug().OnKeyRight(view, FALSE);
    EXPECT_EQ(Markiert(), bloecke[1]) << "returned at once, the marked block kept";
    werkzeug().OnKeyLeft(view, FALSE);
    EXPECT_EQ(Markiert(), bloecke[1]);
}

TEST_F(BausteinWerkzeugTest, TheClipboardCommandsTakeTheMarkedBlocks) {
    Klicke(CFloatVect(50, 25));
    ASSERT_TRUE(werkzeug().CanCopy(view));
    EXPECT_FALSE(werkzeug().CanPaste(view));
    werkzeug().Copy(view);
    ASSERT_EQ(GetBausteinAblage().GetCount(), 1);
    EXPECT_TRUE(werkzeug().CanPaste(view));
    EXPECT_TRUE(werkzeug().Paste(view, FALSE));
    EXPECT_EQ(doc.GetBausteine().GetCount(), 4);
    werkzeug().Duplicate(view);
    EXPECT_EQ(doc.GetBausteine().GetCount(), 5);
    werkzeug().Delete(view, FALSE);
    EXPECT_EQ(doc.GetBausteine().GetCount(), 4);
    EXPECT_EQ(Schritte(), 3);
    while (doc.GetUndoManager().CanUndo()) {
        ASSERT_TRUE(view->Undo());
    }
    EXPECT_EQ(doc.GetBausteine().GetCount(), 3);
}

TEST_F(BausteinWerkzeugTest, TheStatusLineTellsTheMarkedBlocksSizeInMillimetres) {
    UINT id = 77;
    LPCSTR text = nullptr;
    werkzeug().GetIdleMessage(view, &id, &text);
    EXPECT_EQ(id, 77u) << "nothing marked: the frame's own prompt";
    Klicke(CFloatVect(50, 25));
    werkzeug().GetIdleMessage(view, &id, &text);
    EXPECT_EQ(id, 0u);
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::strstr(text, "10.0 x 5.0 mm"), nullptr) << text;
    EXPECT_NE(std::strstr(text, "Stiche"), nullptr) << text;
}

// The design view answers the tools' side itself: its band, the timers and
// the automatic scrolling while a drag leaves the client area.
class ScrollEditView : public TestEditView {
public:
    UINT ScrollTimer() const { return m_nAutoScrollTimer; }
};

TEST_F(BausteinWerkzeugTest, ADragBeyondTheClientAreaScrollsTheViewAutomatically) {
    auto* eigene = new ScrollEditView();
    ASSERT_TRUE(eigene->Erzeuge(rahmen, &doc));
    CWerkzeugView* werkzeugSeite = eigene;
    EXPECT_NE(werkzeugSeite->GetGummiband(), nullptr);
    CRect client;
    eigene->GetClientRect(&client);
    const CFloatVect innen = eigene->ClientToDesign(CFloatVect(float(client.Width() / 2), 10));
    const CFloatVect draussen =
        eigene->ClientToDesign(CFloatVect(float(client.Width() + 40), float(client.Height() / 2)));
    EXPECT_FALSE(werkzeugSeite->AutoScrollAt(CPoint(int(innen.x), int(innen.y))));
    EXPECT_EQ(eigene->ScrollTimer(), 0u);
    EXPECT_TRUE(werkzeugSeite->AutoScrollAt(CPoint(int(draussen.x), int(draussen.y))));
    EXPECT_NE(eigene->ScrollTimer(), 0u);
    EXPECT_TRUE(eigene->IsSelbstScrollen());
    werkzeugSeite->StopAutoScrollTimer();
    EXPECT_EQ(eigene->ScrollTimer(), 0u);
    EXPECT_FALSE(eigene->IsSelbstScrollen());
}

}  // namespace
}  // namespace views_test
