// The stitch-data tool over a real design view: its angle snapping, the
// placement of a paste by point pairs (also from sources that span too
// little), the wheel's notch, the arrow keys' steps, Backspace as Delete,
// taking back the points of a three-point paste, and undoing all it did.

#include <cmath>
#include <random>
#include <numbers>
#include <vector>

#include "../edit/EditViewUmgebung.h"
#include "document/DesignBloecke.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/ui/Messages.h"
#include "views/basis/BausteinAblage.h"
#include "views/tools/BSModusStichdaten.h"

namespace views_test {
namespace {

// Runs the tools against a real view and document by calling their mouse and key handlers
// directly. The tool state g_nAktion, the block clipboard and the key settings live outside the
// fixture, so SetUp puts them into a known state before a test starts.
class BSModusStichdatenTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // The document is a member of the fixture, not a heap object, so it must not delete itself
        // when its view goes away.
        doc.m_bAutoDelete = FALSE;
        view = new TestEditView();
        ASSERT_TRUE(view->Erzeuge(rahmen, &doc));
        view->SwitchEditMode(kWerkzeugKoordinaten, 0);
        BSModus::ResetKeySettings();
        LeereBausteinAblage();
        g_nAktion = kAktionKeine;
    }
    void TearDown() override {
        g_nAktion = kAktionKeine;
        LeereBausteinAblage();
        // The history goes first, then the stitch order list lets go of its entries, and only then
        // are the blocks deleted. The tests put the same block pointers into both lists, so
        // deleting through both would free a block twice.
        doc.GetUndoManager().Clear();
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        AnsichtUmgebung::TearDown();
    }
    BSModus& Werkzeug() { return *KoordinatenWerkzeug(); }
    CEingabeKontext& K() { return *view->GetEingabeKontext(); }
    // No window message is involved, so the capture that a real press would hold is set by hand
    // and released afterwards. The click goes to the coordinate tool whichever mode the view is
    // in.
    void Klick(CFloatVect p, UINT flags = 0) {
        view->SetCapture();
        Werkzeug().OnLButtonDown(view, MK_LBUTTON | flags, &p);
        Werkzeug().OnLButtonUp(view, flags, &p);
        ::ReleaseCapture();
    }
    // Raw stitches clicked in: a new block and points on whole units.
    void Stiche(int anzahl) {
        for (int i = 0; i < anzahl; ++i) {
            // The y value alternates between 100 and 115, so three or more points do not lie on
            // one line: (100, 100), (120, 115), (140, 100).
            Klick(CFloatVect(100.0F + 20.0F * float(i), 100.0F + float(i % 2) * 15.0F));
        }
    }
    std::vector<CSFloatVect> AlleStiche() {
        CSFloatVectArray stiche;
        doc.GetStichfolgeListe().AppendStitches(stiche);
        std::vector<CSFloatVect> v;
        for (int i = 0; i < int(stiche.GetSize()); ++i) {
            v.push_back(stiche.GetAt(i));
        }
        return v;
    }

    // The block as a design file stores it.
    static std::vector<BYTE> BlockBytes(CBaustein* block) {
        CMemFile datei;
        {
            // The archive buffers its output, so it is closed and leaves its scope before the
            // bytes are read from the memory file.
            CArchive ar(&datei, CArchive::store);
            ar.WriteObject(block);
            ar.Close();
        }
        return datei.GetBytes();
    }

    CEdit_Doc doc;
    TestEditView* view = nullptr;
};

TEST_F(BSModusStichdatenTest, AngleSnappingRoundsToFifteenDegreesAroundTheCurrentStitch) {
    Stiche(1);
    ASSERT_NE(K().GetBlock(), nullptr);
    ASSERT_NE(K().GetCurrentObject(), nullptr);
    CFloatVect r;
    K().GetCurrentObject()->GetStichPos(&K(), &r, TRUE);
    // GetStichPos gives the stitch relative to its block, so the block's origin is added to get
    // the design coordinates that the snapping works in.
    r = r + K().GetBlock()->GetOrigin();
    struct Fall {
        double grad;
        double erwartet;
    };
    // The cases sit around the rounding limit of half a step: 7.4 falls back to 0 while 7.5 goes
    // up to 15. -7.6 rounds to -15, which is 345, and 100 / 15 = 6.67 rounds to 7 steps, or 105.
    // The distance of 100 from the stitch must survive the snapping.
    for (const Fall& f : {Fall{7.4, 0}, Fall{7.5, 15}, Fall{-7.6, 345}, Fall{100, 105}}) {
        const double w = f.grad * std::numbers::pi / 180;
        const CFloatVect p(float(r.x + 100 * std::cos(w)), float(r.y + 100 * std::sin(w)));
        const CFloatVect q = BSModusStichdaten::WinkelRasterMit(&K(), p, TRUE, 1);
        const double e = f.erwartet * std::numbers::pi / 180;
        EXPECT_NEAR(q.x, r.x + 100 * std::cos(e), 1e-3) << f.grad;
        EXPECT_NEAR(q.y, r.y + 100 * std::sin(e), 1e-3) << f.grad;
    }
    const CFloatVect frei(123.4F, 56.7F);
    EXPECT_EQ(BSModusStichdaten::WinkelRasterMit(&K(), frei, TRUE, 0), frei) << "no key: unchanged";
}

TEST_F(BSModusStichdatenTest, PairPlacementMapsSourcesOntoTargetsAndFallsBackWhenSourcesSpanTooLittle) {
    // The matrix from PaarAbbildung applies to offsets from the first source, so a point is made
    // relative to s0, transformed, and then moved to z0.
    auto bild = [](const CTransform2D& t, CFloatVect s0, CFloatVect z0, CFloatVect p) {
        return t.Transform(p - s0) + z0;
    };
    const CFloatVect z[3] = {CFloatVect(500, 500), CFloatVect(500, 600), CFloatVect(300, 500)};
    // Three pairs: each source lands on its target.
    const CFloatVect s[3] = {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(0, 50)};
    // Three pairs fix a full affine map, not just a turn: (100, 0) goes to (0, 100) and (0, 50) to
    // (-200, 0), so one axis keeps its length and the other grows fourfold.
    const CTransform2D drei = BSModusStichdaten::PaarAbbildung(s, z, 3);
    for (int i = 0; i < 3; ++i) {
        const CFloatVect b = bild(drei, s[0], z[0], s[i]);
        EXPECT_NEAR(b.x, z[i].x, 1e-3) << i;
        EXPECT_NEAR(b.y, z[i].y, 1e-3) << i;
    }
    // Two pairs: turned by the directions' difference (here 90 degrees).
    const CTransform2D zwei = BSModusStichdaten::PaarAbbildung(s, z, 2);
    // Both the source and the target distance are 100, so this checks the turn and says nothing
    // about scaling.
    const CFloatVect b1 = bild(zwei, s[0], z[0], s[1]);
    EXPECT_NEAR(b1.x, 500, 1e-3);
    EXPECT_NEAR(b1.y, 600, 1e-3);
    // Collinear sources: the two-pair placement.
    const CFloatVect linie[3] = {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(200, 0)};
    // The sources' offsets (100, 0) and (200, 0) have a determinant of 0, so no three-pair matrix
    // can be solved from them. The third pair is dropped, and the second still lands on its
    // target.
    const CTransform2D kollinear = BSModusStichdaten::PaarAbbildung(linie, z, 3);
    EXPECT_TRUE(std::isfinite(kollinear.m11) && std::isfinite(kollinear.m22));
    const CFloatVect b2 = bild(kollinear, linie[0], z[0], linie[1]);
    EXPECT_NEAR(b2.x, 500, 1e-3);
    EXPECT_NEAR(b2.y, 600, 1e-3);
    // Two sources on one spot: the offset alone.
    const CFloatVect punkt[3] = {CFloatVect(10, 10), CFloatVect(10, 10), CFloatVect(40, 70)};
    // The first two sources coincide and give no direction to turn by. The result is the identity,
    // even though the third source lies elsewhere.
    const CTransform2D eins = BSModusStichdaten::PaarAbbildung(punkt, z, 3);
    EXPECT_DOUBLE_EQ(eins.m11, 1);
    EXPECT_DOUBLE_EQ(eins.m12, 0);
    EXPECT_DOUBLE_EQ(eins.m21, 0);
    EXPECT_DOUBLE_EQ(eins.m22, 1);
}

TEST_F(BSModusStichdatenTest, TheWheelStepsOneStitchPerNotchAndTheArrowsTen) {
    view->SwitchEditMode(kWerkzeugStich, 0);
    BSModus& stich = *StichdatenWerkzeug();
    for (int i = 0; i < 25; ++i) {
        const CFloatVect p(100.0F + 10.0F * float(i), 100.0F + float(i % 3) * 7.0F);
        view->SetCapture();
        stich.OnLButtonDown(view, MK_LBUTTON, &p);
        stich.OnLButtonUp(view, 0, &p);
        ::ReleaseCapture();
    }
    // The up arrow below steps back ten stitches after the wheel has stepped back one, so the
    // design has to be long enough for the steps not to stop at its start.
    ASSERT_GE(int(AlleStiche().size()), 20);
    const int ende = K().GetStichNummer();
    const CFloatVect p(0, 0);
    // A full notch is 120. A smaller delta must return FALSE and leave the current stitch where it
    // is.
    EXPECT_FALSE(stich.OnMouseWheel(view, 0, -119, &p)) << "less than a notch is left to the view";
    EXPECT_EQ(K().GetStichNummer(), ende) << "119 is no notch";
    EXPECT_TRUE(stich.OnMouseWheel(view, 0, -120, &p));
    EXPECT_EQ(K().GetStichNummer(), ende - 1);
    // OnKeyUp and OnKeyDown stand for the up and down arrow keys, not for releasing and pressing a
    // key. From ende - 1, up leads to ende - 11 and down returns to ende - 1.
    stich.OnKeyUp(view, 0);
    EXPECT_EQ(K().GetStichNummer(), ende - 11) << "PfeilOben: ten stitches";
    stich.OnKeyDown(view, 0);
    EXPECT_EQ(K().GetStichNummer(), ende - 1);
    // At the end a step moves nothing, and stepping stops there.
    stich.OnKeyDown(view, 500);
    const int letzte = K().GetStichNummer();
    stich.OnKeyDown(view, 1);
    EXPECT_EQ(K().GetStichNummer(), letzte);
}

TEST_F(BSModusStichdatenTest, BackspaceDeletesLikeDeleteAndUndoingAllRestoresTheDesign) {
    view->SwitchEditMode(kWerkzeugStich, 0);
    BSModus& stich = *StichdatenWerkzeug();
    for (int i = 0; i < 4; ++i) {
        const CFloatVect p(50.0F + 30.0F * float(i), 60.0F);
        view->SetCapture();
        stich.OnLButtonDown(view, MK_LBUTTON, &p);
        stich.OnLButtonUp(view, 0, &p);
        ::ReleaseCapture();
    }
    const size_t vorher = AlleStiche().size();
    // Character code 8 is Backspace.
    EXPECT_TRUE(stich.OnChar(view, 8));
    EXPECT_EQ(AlleStiche().size(), vorher - 1) << "Backspace deletes the current stitch";
    stich.Delete(view, FALSE);
    EXPECT_EQ(AlleStiche().size(), vorher - 2);
    // The loop ends when Undo has nothing left to take back; the limit of 20 only stops a history
    // that fails to run out. The design started empty, so a full undo must also remove the block
    // that the first click made.
    for (int i = 0; i < 20 && view->Undo(); ++i) {
    }
    EXPECT_TRUE(doc.GetStichfolgeListe().IsEmpty()) << "undo took every step back";
}

TEST_F(BSModusStichdatenTest, DeleteInAThreePointPasteTakesBackTargetsBeforeSourcesThenCancels) {
    view->SwitchEditMode(kWerkzeugStich, 0);
    BSModusStichdaten& stich = *static_cast<BSModusStichdaten*>(StichdatenWerkzeug());
    Stiche(0);
    const CFloatVect p(50, 60);
    view->SetCapture();
    stich.OnLButtonDown(view, MK_LBUTTON, &p);
    stich.OnLButtonUp(view, 0, &p);
    ::ReleaseCapture();
    stich.Copy(view);
    ASSERT_FALSE(GetBausteinAblage().IsEmpty());
    // This is the action the paste starts from, and the one the last Delete of this test must
    // bring back.
    g_nAktion = kStichAktionElement;
    // TRUE starts the input of point pairs instead of the copy dialog. The idle message then tells
    // which point the tool waits for, so the test reads its progress from the text ids.
    ASSERT_TRUE(stich.Paste(view, TRUE));
    ASSERT_EQ(g_nAktion, kAktionPunkteGummiband);
    UINT id = 0;
    stich.GetIdleMessage(view, &id, nullptr);
    EXPECT_EQ(id, UINT(kTextErsterQuellpunkt));
    // Two sources (with Shift), one target.
    for (const CFloatVect& q : {CFloatVect(10, 10), CFloatVect(60, 10)}) {
        view->SetCapture();
        // A point is taken on the button's release, so no press is sent. With Shift two sources
        // are enough, and the tool goes on to ask for the first target.
        stich.OnLButtonUp(view, MK_SHIFT, &q);
    }
    stich.GetIdleMessage(view, &id, nullptr);
    EXPECT_EQ(id, UINT(kTextErsterZielpunkt));
    ::ReleaseCapture();
    // No target has been set yet, so this Delete already reaches back to the second source. The
    // next one takes the first source, and the third finds no point left and cancels.
    stich.Delete(view, FALSE);
    stich.GetIdleMessage(view, &id, nullptr);
    EXPECT_EQ(id, UINT(kTextErsterQuellpunkt + 1)) << "the second source is asked again";
    stich.Delete(view, FALSE);
    stich.GetIdleMessage(view, &id, nullptr);
    EXPECT_EQ(id, UINT(kTextErsterQuellpunkt));
    stich.Delete(view, FALSE);
    EXPECT_EQ(g_nAktion, kStichAktionElement) << "nothing left: the input is cancelled";
}

TEST_F(BSModusStichdatenTest, AThreePointPastePlacesTheCopyWhereTheTargetsSay) {
    view->SwitchEditMode(kWerkzeugStich, 0);
    BSModusStichdaten& stich = *static_cast<BSModusStichdaten*>(StichdatenWerkzeug());
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(100, 0), CFloatVect(100, 50)}) {
        view->SetCapture();
        stich.OnLButtonDown(view, MK_LBUTTON, &p);
        stich.OnLButtonUp(view, 0, &p);
        ::ReleaseCapture();
    }
    stich.Copy(view);
    const size_t vorher = AlleStiche().size();
    ASSERT_TRUE(stich.Paste(view, TRUE));
    // One pair: the copy moved by the offset.
    const CFloatVect quelle(0, 0);
    const CFloatVect ziel(300, 200);
    view->SetCapture();
    stich.OnLButtonUp(view, MK_SHIFT, &quelle);
    view->SetCapture();
    // The source is clicked twice to fill both Shift pairs, and so is the target below. Two
    // sources on one spot give no direction, so the copy is only moved, by (300, 200) - (0, 0).
    stich.OnLButtonUp(view, MK_SHIFT, &quelle);
    view->SetCapture();
    stich.OnLButtonUp(view, MK_SHIFT, &ziel);
    view->SetCapture();
    stich.OnLButtonUp(view, MK_SHIFT, &ziel);
    ::ReleaseCapture();
    const std::vector<CSFloatVect> nachher = AlleStiche();
    ASSERT_GT(nachher.size(), vorher);
    bool gefunden = false;
    for (const CSFloatVect& s : nachher) {
        // The tolerance of 0.6 leaves room for a coordinate rounded to a whole unit, which is off
        // by at most 0.5. None of the original stitches comes near (400, 250), so a hit must
        // belong to the copy.
        gefunden = gefunden || (std::fabs(s.x - 400) < 0.6 && std::fabs(s.y - 250) < 0.6);
    }
    EXPECT_TRUE(gefunden) << "the copy's last stitch (100, 50) went to (400, 250)";
}

// Einfügen: the block copy dialog (answered with its preset values, one
// copy at full size) pastes the clipboard at the current stitch.
TEST_F(BSModusStichdatenTest, PasteThroughTheBlockCopyDialogAddsTheCopy) {
    view->SwitchEditMode(kWerkzeugStich, 0);
    BSModus& stich = *StichdatenWerkzeug();
    for (const CFloatVect& p : {CFloatVect(0, 0), CFloatVect(60, 0), CFloatVect(60, 40)}) {
        view->SetCapture();
        stich.OnLButtonDown(view, MK_LBUTTON, &p);
        stich.OnLButtonUp(view, 0, &p);
        ::ReleaseCapture();
    }
    EXPECT_TRUE(stich.CanCopy(view));
    stich.Copy(view);
    ASSERT_TRUE(stich.CanPaste(view));
    const size_t vorher = AlleStiche().size();
    BoxZaehler ja;
    // The hook answers the modal dialog, which would otherwise wait for a user. It points to a
    // local object, so it is taken out again right after the paste.
    ui::SetModalHook(&ja);
    EXPECT_TRUE(stich.Paste(view, FALSE));
    ui::SetModalHook(nullptr);
    EXPECT_GT(AlleStiche().size(), vorher) << "the copy's stitches came in";
    // The whole paste counts as one step: a single undo must remove all of the copy's stitches.
    EXPECT_TRUE(view->Undo());
    EXPECT_EQ(AlleStiche().size(), vorher);
}

// Reads one block, not the whole design as AlleStiche does, and returns plain float pairs so that
// two states can be compared exactly with ==.
std::vector<std::pair<float, float>> StichdatenStiche(CBaustein* block) {
    CSFloatVectArray stiche;
    block->AppendStitches(stiche);
    std::vector<std::pair<float, float>> v;
    for (int i = 0; i < int(stiche.GetSize()); ++i) {
        const CSFloatVect s = stiche.GetAt(i);
        v.emplace_back(float(s.x), float(s.y));
    }
    return v;
}

// Seeded presses (with and without Ctrl), drags, wheel, keys and
// shortcuts in both modes over a design of one block: nothing crashes,
// and undoing every step gives the design's block back with its stitches.
TEST_F(BSModusStichdatenTest, SeededInputInBothModesIsUndoneToTheSameStitches) {
    // The stitches are given relative to the block's origin, so {40, 0} lies at (140, 100) in the
    // design and {160, 30} at (260, 130).
    CDatenBaustein* block =
        design_test::Block(CFloatVect(100, 100), {{40, 0}, {80, 30}, {120, 0}, {160, 30}}, 0);
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    // Drawn once in design order, as every design is before it is edited:
    // the drawing gives each object the needle state it is sewn with.
    view->InhaltOben();
    view->UpdateWindow();
    Pump(20);
    const std::vector<std::pair<float, float>> sticheVorher = StichdatenStiche(block);
    const std::vector<BYTE> bytesVorher = BlockBytes(block);
    // Undo may put a copy in the block's place, so the pointer is no proof of identity afterwards.
    // The id is kept for the comparison instead.
    const int id = block->GetId();
    // Every step stays in the history.
    SetMaxUndoCount(1000);
    // The fixed seed lets a failing run be repeated. Numbers are drawn with a plain modulo because
    // the results of the standard distributions differ between library implementations.
    std::mt19937 zufall(138);
    auto zahl = [&](int n) { return int(zufall() % unsigned(n)); };
    // The last two codes are Backspace and Enter; the letters are the shortcuts.
    const UINT tasten[] = {'r', 'a', 'm', 'p', 'y', 'g', 'k', 'w', 'e', 'z', 8, 13};
    for (int runde = 0; runde < 2; ++runde) {
        view->SwitchEditMode(runde == 0 ? kWerkzeugKoordinaten : kWerkzeugStich, 0);
        BSModus& w = runde == 0 ? *KoordinatenWerkzeug() : *StichdatenWerkzeug();
        for (int i = 0; i < 60; ++i) {
            // Presses fall within x 80 to 279 and y 80 to 159, an area that covers the block's
            // stitches and the space around them. Some hit a stitch and others miss.
            const CFloatVect a(float(80 + zahl(200)), float(80 + zahl(80)));
            // The drag ends at most 20 units away along each axis, and a difference of 0 makes it
            // a plain click.
            const CFloatVect b(a.x + float(zahl(40) - 20), a.y + float(zahl(40) - 20));
            const UINT strg = zahl(2) == 0 ? UINT(MK_CONTROL) : 0u;
            const int fall = zahl(6);
            int taste = -1;
            switch (fall) {
            // Two of the six numbers lead here, so about a third of the steps are presses with a
            // drag.
            case 0:
            case 1:
                view->SetCapture();
                w.OnLButtonDown(view, MK_LBUTTON | strg, &a);
                w.OnMouseMove(view, MK_LBUTTON | strg, &b);
                w.OnLButtonUp(view, strg, &b);
                ::ReleaseCapture();
                break;
            case 2:
                // One full notch in either direction, as a smaller delta would not step.
                w.OnMouseWheel(view, 0, short(zahl(2) == 0 ? -120 : 120), &a);
                break;
            case 3:
                if (zahl(2) == 0) {
                    w.OnKeyUp(view, zahl(3));
                } else {
                    w.OnKeyDown(view, zahl(3));
                }
                break;
            case 4:
                taste = int(tasten[zahl(int(std::size(tasten)))]);
                w.OnChar(view, UINT(taste));
                break;
            default:
                w.Delete(view, FALSE);
                break;
            }
            // A shortcut or press may leave an action open. Cancelling it lets the next step start
            // from the tool's resting state.
            w.Cancel(view);
        }
    }
    // Two rounds of 60 steps lead up to this. The limit of 400 guards against an endless loop, and
    // the CanUndo check below shows that the history really ran empty and the limit did not end
    // the loop.
    for (int i = 0; i < 400 && view->Undo(); ++i) {
    }
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
    // The count is checked before the head is read, since the next line relies on a block being
    // there.
    ASSERT_EQ(doc.GetStichfolgeListe().GetCount(), 1);
    CBaustein* zurueck = doc.GetStichfolgeListe().GetBaustein(doc.GetStichfolgeListe().GetHeadPosition());
    EXPECT_EQ(zurueck->GetId(), id);
    // The stitches come back exactly, and the block byte for byte: frame
    // and extents included.
    EXPECT_EQ(StichdatenStiche(zurueck), sticheVorher);
    EXPECT_EQ(BlockBytes(zurueck), bytesVorher);
    ResetMaxUndoCount();
}

// A stitch dragged, then the element left by a click on empty space: the
// leaving changes nothing, and one undo gives the block back byte for
// byte, its frame included.
TEST_F(BSModusStichdatenTest, LeavingAnEditedElementChangesNothingOutsideTheHistory) {
    CDatenBaustein* block =
        design_test::Block(CFloatVect(100, 100), {{40, 0}, {80, 30}, {120, 0}, {160, 30}}, 0);
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    // A second block, well away from the first, gives the later click something to switch to.
    CDatenBaustein* anderer = design_test::Block(CFloatVect(400, 300), {{40, 0}, {80, 30}}, 1);
    doc.GetBausteine().AddTail(anderer);
    doc.GetStichfolgeListe().AddTail(anderer);
    view->InhaltOben();
    view->UpdateWindow();
    Pump(20);
    view->SwitchEditMode(kWerkzeugStich, 0);
    const std::vector<BYTE> vorher = BlockBytes(block);
    BSModus& w = *StichdatenWerkzeug();
    // Ctrl inverts insert mode: the press picks the stitch at (180, 130).
    const CFloatVect a(180, 130);
    const CFloatVect b(195, 150);
    view->SetCapture();
    w.OnLButtonDown(view, MK_LBUTTON | MK_CONTROL, &a);
    w.OnMouseMove(view, MK_LBUTTON | MK_CONTROL, &b);
    w.OnLButtonUp(view, MK_CONTROL, &b);
    ::ReleaseCapture();
    // Without a recorded move the comparisons below would prove nothing, so the test stops here if
    // the drag had no effect.
    ASSERT_TRUE(doc.GetUndoManager().CanUndo()) << "the drag moved the stitch";
    // Undo and redo may put a copy in the block's place.
    auto erster = [&] {
        // The block is looked up again at each use, because a pointer kept from before an undo
        // could refer to a replaced block.
        return doc.GetStichfolgeListe().GetBaustein(doc.GetStichfolgeListe().GetHeadPosition());
    };
    const std::vector<BYTE> bearbeitet = BlockBytes(erster());
    ASSERT_NE(bearbeitet, vorher);
    // (440, 300) is the other block's first stitch: origin (400, 300) plus {40, 0}. Ctrl inverts
    // insert mode here too, so the click selects and adds no stitch.
    Klick(CFloatVect(440, 300), MK_CONTROL);
    EXPECT_EQ(K().GetBlock(), anderer) << "the element was left for the other block";
    EXPECT_EQ(BlockBytes(erster()), bearbeitet) << "leaving changed the block";
    ASSERT_TRUE(view->Undo());
    // One undo must empty the history. A step recorded by leaving the element would still be
    // waiting here, or would have been undone in place of the drag.
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
    ASSERT_EQ(doc.GetStichfolgeListe().GetCount(), 2);
    // Comparing the stored bytes also covers what the stitch positions alone would not show, such
    // as a frame left at its size after the drag.
    EXPECT_EQ(BlockBytes(erster()), vorher);
}

}  // namespace
}  // namespace views_test
