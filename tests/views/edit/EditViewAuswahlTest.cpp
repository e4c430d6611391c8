// The design view's block selection: select by block and id, the hit tests
// of the marked blocks, the list the commands act on in text mode, a film
// pick, the rectangle with the edit level's needles, the drag feedback in
// XOR, and a picture of marked blocks for a person to look at.

#include "BlockAnsicht.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <cstdint>
#include <vector>

#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "platform/gdi/Bitmap.h"
#include "model/blocks/TransformFrame.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/PaintDC.h"

namespace views_test {
namespace {

using EditViewAuswahl = BlockAnsichtTest;

TEST_F(EditViewAuswahl, TheSameBlockSelectedTwiceIsListedOnce) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    view->SelectBaustein(a, false);
    // The second call adds, which is the case that could list a twice. With false the selection
    // would be replaced and the count would be 1 even without a check for duplicates.
    view->SelectBaustein(a, true);
    EXPECT_EQ(Markiert().GetCount(), 1);
}

TEST_F(EditViewAuswahl, AnUnknownIdEmptiesTheSelectionUnlessAddingAndAnswersZero) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    view->SelectBaustein(a, false);
    // The order matters: the adding call has to run while a is still marked, to show that an
    // unknown id leaves it alone. The same id without adding then clears the list although no
    // block was found.
    EXPECT_EQ(view->SelectBausteinById(999999, true), 0);
    EXPECT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(view->SelectBausteinById(999999, false), 0);
    EXPECT_TRUE(Markiert().IsEmpty());
    EXPECT_EQ(view->SelectBausteinById(a->GetId(), false), 1);
    EXPECT_EQ(Markiert().GetCount(), 1);
}

TEST_F(EditViewAuswahl, OneMarkedBlockAnswersHandleCodesTwoOnlyWhetherOneIsHit) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0, 400));
    CDatenBaustein* b = Dazu(Quadrat(1000, 0, 400));
    // The reference point goes to the middle of the 400-unit block, so that it shares no place
    // with the corner, edge or inside points tested below.
    a->SetRefPoint(CFloatVect(200, 200));
    a->CycleSelection(-2);
    view->SelectBaustein(a, false);
    CTransformFrame f;
    a->GetFrame(f, 0);
    const CFloatVect mitte01((f.P[0].x + f.P[1].x) / 2, (f.P[0].y + f.P[1].y) / 2);
    // A quarter of the way along the diagonal from P[0] to P[2]: for corners (0, 0) and (400, 400)
    // this is (100, 100), clear of the handles and of the reference point at (200, 200).
    const CFloatVect innen(f.P[0].x * 0.75F + f.P[2].x * 0.25F, f.P[0].y * 0.75F + f.P[2].y * 0.25F);
    struct Fall {
        const char* name;
        CFloatVect punkt;
        int einer;
        int zwei;
    };
    const Fall faelle[] = {
        {"corner 0", f.P[0], kHandleCorner0, 1},
        {"corner 2", f.P[2], kHandleCorner0 + 2, 1},
        {"edge 0-1", mitte01, kHandleEdge01, 1},
        {"reference point", a->GetRefPoint(), kHandleRefPoint, 1},
        {"inside", innen, kHandleInside, 1},
        {"far away", CFloatVect(-3000, -3000), kHandleNone, 0},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(view->HitTestMarked(fall.punkt), fall.einer) << fall.name;
    }
    // From the second mark on, the same points answer just 1 or 0, so a caller can't read a handle
    // code from the result while several blocks are marked.
    view->SelectBaustein(b, true);
    for (const Fall& fall : faelle) {
        EXPECT_EQ(view->HitTestMarked(fall.punkt), fall.zwei) << fall.name;
    }
    // This point lies in b alone, which spans 1000 to 1400 in x, so the hit test has to look past
    // the first marked block.
    EXPECT_EQ(view->HitTestMarked(CFloatVect(1200, 200)), 1);
}

TEST_F(EditViewAuswahl, TheMarkedListInTextModeWithoutATextBlockIsEmpty) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    view->SelectBaustein(a, false);
    // Setze changes tool and level without touching the selection, so a is still marked when the
    // list is asked for in text mode.
    view->Setze(kWerkzeugText, kEbeneBausteine);
    CBausteinList* liste = view->GetMarkedList(false);
    ASSERT_NE(liste, nullptr);
    EXPECT_TRUE(liste->IsEmpty());
    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    // Still empty back in the block tool, although Setze cleared nothing: the answer given in text
    // mode has a lasting effect on the marks.
    EXPECT_TRUE(view->GetMarkedList(false)->IsEmpty());
}

TEST_F(EditViewAuswahl, AFilmPickInBlockModeKeepsTheEarlierMarks) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    CDatenBaustein* b = Dazu(Quadrat(200, 0));
    view->SelectBaustein(a, false);
    // Unlike SelectBaustein with false, this pick leaves a marked. Picking b again neither removes
    // it nor lists it twice, and a null block clears the marks.
    view->MarkFromFilm(b, false);
    EXPECT_EQ(Markiert().GetCount(), 2);
    view->MarkFromFilm(b, false);
    EXPECT_EQ(Markiert().GetCount(), 2);
    view->MarkFromFilm(nullptr, false);
    EXPECT_TRUE(Markiert().IsEmpty());
}

TEST_F(EditViewAuswahl, TheRectangleTakesTheShownNeedlesAtTheDesignLevelAndAllAtTheOthers) {
    Dazu(Quadrat(0, 0, 100, 1));
    Dazu(Quadrat(200, 0, 100, 2));
    CHelplineBaustein* linie = design_test::Linie(100);
    linie->SetOrigin(CFloatVect(0, 200));
    linie->RecalcExtents();
    doc.GetZeichenlinien().AddTail(linie);
    CNeedleSet nurEins;
    nurEins.Set(1, true);
    view->GetEingabeKontext()->m_Nadeln = nurEins;

    // Both squares lie wholly inside the rectangle, so the needle set alone decides which of them
    // is taken.
    EXPECT_TRUE(view->SelectInRect(CRect(-10, -10, 400, 400), false));
    EXPECT_EQ(Markiert().GetCount(), 1) << "needle 2 is not shown";

    view->Setze(kWerkzeugBaustein, kEbeneZeichnung);
    view->GetEingabeKontext()->m_Nadeln = CNeedleSet();
    // The corners come in reverse order, as from a drag up and to the left, and must select the
    // same area. The needle set is empty now, yet the line is taken; the squares in the same area
    // are not, since the level decides what is searched.
    EXPECT_TRUE(view->SelectInRect(CRect(400, 400, -10, -10), false));
    EXPECT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetHead(), linie);
    EXPECT_EQ(linie->GetSelection(), 1);

    view->Setze(kWerkzeugZeichnung, kEbeneZeichnung);
    EXPECT_FALSE(view->SelectInRect(CRect(-10, -10, 400, 400), false)) << "block mode only";
}

// The view's pixels as the window shows them.
QImage Bild(BlockView* view) {
    // Pending paints have to reach the back buffer first. The copy keeps the picture fixed while
    // later drawing changes the buffer.
    view->UpdateWindow();
    QCoreApplication::processEvents();
    return ui::BackBuffer(view->m_hWnd)->copy();
}

TEST_F(EditViewAuswahl, MoveAndFrameFeedbackDrawnTwiceInXorLeaveTheImageUnchanged) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0, 300));
    CDatenBaustein* b = Dazu(Quadrat(400, 100, 200));
    a->CycleSelection(-2);
    b->CycleSelection(-2);
    view->SelectBaustein(a, false);
    view->SelectBaustein(b, true);
    const QImage vorher = Bild(view);
    struct Fall {
        const char* name;
        int griff;  // 0: the move feedback
    };
    for (const Fall& fall : {Fall{"move", 0}, Fall{"corner drag", kHandleCorner0 + 2},
                             Fall{"edge drag", kHandleEdge12}}) {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        // R2_NOT inverts what is already there: a channel of 255 becomes 0 and, drawn over again,
        // 255. This works only if both passes touch exactly the same pixels, hence the same offset
        // and handle each time.
        dc.SetROP2(R2_NOT);
        const CFloatVect weg(37, -21);
        if (fall.griff == 0) {
            view->DrawMoveFeedback(&dc, weg);
        } else {
            view->DrawFrameDragFeedback(&dc, weg, fall.griff);
        }
        // Without this check a feedback that draws nothing would pass the comparison below. The
        // buffer is read directly because Bild could repaint the window and wipe the feedback out.
        EXPECT_NE(ui::BackBuffer(view->m_hWnd)->copy(), vorher) << fall.name << ": drawn once";
        if (fall.griff == 0) {
            view->DrawMoveFeedback(&dc, weg);
        } else {
            view->DrawFrameDragFeedback(&dc, weg, fall.griff);
        }
        // The restored image is also the starting point of the next case, so a trace left here
        // would fail the later ones too.
        EXPECT_EQ(ui::BackBuffer(view->m_hWnd)->copy(), vorher) << fall.name << ": drawn twice";
    }
}

TEST_F(EditViewAuswahl, APictureOfThreeMarkedBlocksOneWithRotateHandles) {
    // The program's handle glyphs stand in as solid cells; blocks take the
    // bitmap when they are made.
    const std::vector<uint32_t> voll(80 * 30, 0xFFFFFFFFu);
    CBitmap griffe;
    // The bitmap takes 80 x 30 pixels of 32 bits, so voll must hold at least 2400 values.
    ASSERT_TRUE(griffe.CreateBitmap(80, 30, 1, 32, voll.data()));
    SetAppHandleBitmap(&griffe);
    CDatenBaustein* a = Dazu(Quadrat(0, 0, 600, 1));
    CDatenBaustein* b = Dazu(Quadrat(800, 100, 400, 2));
    CDatenBaustein* c = Dazu(Quadrat(300, 800, 500, 3));
    Dazu(Quadrat(1400, 900, 300, 4));
    // The bitmap is local to this test, so the application's pointer to it is cleared once the
    // blocks are made.
    SetAppHandleBitmap(nullptr);
    a->CycleSelection(-2);
    b->CycleSelection(-2);
    // The extra step takes b on to state 2, checked below, while a and c keep their first handles.
    b->CycleSelection(-1);
    c->CycleSelection(-2);
    view->SelectBaustein(a, false);
    view->SelectBaustein(b, true);
    view->SelectBaustein(c, true);
    // Called for its painting, not its result: a paint still pending could otherwise cover the
    // handles drawn next.
    Bild(view);
    {
        // The block tool draws the handles of the marked blocks over the design.
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        for (POSITION pos = Markiert().GetHeadPosition(); pos != nullptr;) {
            Markiert().GetNextBaustein(pos)->DrawHandles(&dc);
        }
    }
    EXPECT_EQ(b->GetSelection(), 2);
    const QImage bild = ui::BackBuffer(view->m_hWnd)->copy();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/ansicht";
    // Saving does not create missing folders, so the path has to exist first.
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/block_auswahl.png"));
}

}  // namespace
}  // namespace views_test
