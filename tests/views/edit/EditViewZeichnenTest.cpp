// The design view's drawing pass and updates: the grid spacing rule and
// its mended cases, the colour table, the drawing-line colours, the pixels
// of a pass, the rectangles the hints invalidate, and the recalculation a
// pass asks for.

#include "EditViewUmgebung.h"

#include <string>
#include <vector>

#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "platform/core/Trace.h"
#include "platform/gdi/PaletteTable.h"
#include "platform/gdi/Region.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/DibDC.h"
#include "views/edit/EditView.h"

namespace views_test {
namespace {

// A command that counts its steps.
class ZaehlBefehl : public UndoCommand {
public:
    // The counter belongs to the test, and the command only keeps the pointer. Do and Redo add one
    // and Undo takes one away, so the counter reads 1 while the step is in force and 0 while it is
    // undone.
    explicit ZaehlBefehl(int* zaehler) : m_zaehler(zaehler) { m_Name = "Zaehlen"; }
    bool Do(CVuqView*) override { return ++*m_zaehler, true; }
    bool Undo(CVuqView*) override { return --*m_zaehler, true; }
    bool Redo(CVuqView*) override { return ++*m_zaehler, true; }

private:
    int* m_zaehler;
};

// The reporter is installed as a plain function pointer and can carry no state of its own, so what
// it hears is collected at namespace scope. A test has to clear the list before it installs the
// reporter.
std::vector<std::pair<BOOL, std::string>> g_undoTexte;
void MerkeUndoText(BOOL redo, const CString& name) {
    g_undoTexte.emplace_back(redo, std::string(name));
}

// Gives each test a document of its own and sets the process-wide values (drawing values,
// calibration, modal hook) to a known state. TearDown puts them back, so that no test draws with
// what another one left.
class EditViewZeichnenTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        CEdit_View::ResetZeichenWerte();
        // The pixel distances in the tests below rest on this calibration of 40 pixels per cm.
        CVuqView::SetCalibration(CSize(40, 40));
        // The document is a member of the fixture. With automatic deletion on, closing the last
        // view would call delete on an object that never came from new.
        doc.m_bAutoDelete = FALSE;
        // Message boxes are answered with IDOK at once and their texts kept. Without the hook a
        // reported calculation error would leave the test waiting for a click.
        ui::SetModalHook(&boxen);
    }
    void TearDown() override {
        ui::SetModalHook(nullptr);
        // Both lists hold the same block pointers. The sequence only drops its pointers, and must
        // do so before DeleteAll goes over the blocks, or it would be left pointing at deleted
        // ones.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        CVuqView::SetCalibration(CSize(0, 0));
        CEdit_View::ResetZeichenWerte();
        AnsichtUmgebung::TearDown();
    }
    // Enters the block in the list of blocks and at the end of the stitching sequence. The order
    // of the calls therefore decides which block holds the first stitch of the design and which
    // the last. The block must come from new.
    CDatenBaustein* Block(CDatenBaustein* block) {
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        return block;
    }
    // Add blocks before calling this: Erzeuge moves the view's origin to the top-left corner of
    // the contents it finds at that moment, and leaves the origin alone when the document is still
    // empty.
    TestEditView* NeueView() {
        auto* view = new TestEditView();
        EXPECT_TRUE(view->Erzeuge(rahmen, &doc));
        return view;
    }
    // Paints until nothing is left to render.
    void Zeichne(TestEditView* view) {
        // UpdateWindow paints synchronously, but only if part of the window is invalid. Pump then
        // handles what was posted meanwhile, such as a paint that arrived during another one or
        // the recalculation a pass asked for.
        view->UpdateWindow();
        Pump(20);
    }

    CEdit_Doc doc;
    BoxZaehler boxen;
};

TEST(RasterAbstand, SpacingsFollowTheSevenPixelRule) {
    struct Fall {
        const char* name;
        int abstand;
        double pixelProCm;
        int erwartet;
    };
    // Spacings are in hundredths of a millimetre, so the pixels between two points are abstand /
    // 1000 * pixelProCm. 100 at 40 gives 4 pixels, too few, while 200 gives 8. 10 at 200 gives 2
    // and is raised to 50, which gives 10. 5 at 40000 would be 200 pixels wide and still yields 0,
    // because the spacing itself is below 0.1 mm. At 0.5 pixels per cm even 1000 reaches only half
    // a pixel.
    const Fall faelle[] = {
        {"wide enough stays", 1000, 40, 1000},
        {"0.1 mm at 2 pixels becomes 0.5 mm", 10, 200, 50},
        {"1 mm at 40 pixels per cm becomes 2 mm", 100, 40, 200},
        {"large zoom keeps a fine spacing", 10, 1000, 10},
        {"below 0.1 mm draws no grid", 5, 40000, 0},
        {"zero draws no grid", 0, 40, 0},
        {"no step reaches 7 pixels draws no grid", 10, 0.5, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(CEdit_View::RasterAbstand(f.abstand, f.pixelProCm), f.erwartet) << f.name;
    }
}

TEST(AddColorToTable, AddsOnceIntoTheFirstFreeEntryAndLeavesAFullTable) {
    RGBQUAD table[256] = {};
    CEdit_View::AddColorToTable(table, RGB(1, 2, 3));
    CEdit_View::AddColorToTable(table, RGB(1, 2, 3));
    // The first colour goes into entry 10, not entry 0, although the whole table is zero. A set
    // rgbReserved marks an entry as taken, so the second call finds its colour there and entry 11
    // stays free.
    EXPECT_EQ(table[10].rgbRed, 1);
    EXPECT_EQ(table[10].rgbBlue, 3);
    EXPECT_EQ(table[10].rgbReserved, 1);
    EXPECT_EQ(table[11].rgbReserved, 0);
    // Now every entry is taken, and by a colour other than the one added next. The call finds
    // neither a match nor a free entry and must not overwrite anything.
    for (RGBQUAD& e : table) {
        e = RGBQUAD{9, 9, 9, 1};
    }
    RGBQUAD vorher[256];
    std::memcpy(vorher, table, sizeof table);
    CEdit_View::AddColorToTable(table, RGB(200, 100, 50));
    EXPECT_EQ(std::memcmp(vorher, table, sizeof table), 0);
}

TEST_F(EditViewZeichnenTest, DrawingLineColoursComeFromTheProfileOnce) {
    // The profile holds the COLORREF as decimal text: 65280 is 0x00FF00, pure green. The key of
    // the inactive colour is not written here, so the next check but one expects the built-in
    // 16712704, which is 0xFF0400.
    WriteProfileString("Helplines", "LinienfarbeAktiv", "65280");
    EXPECT_EQ(CEdit_View::GetLinienfarbeAktiv(), COLORREF(65280));
    EXPECT_EQ(CEdit_View::GetLinienfarbeInaktiv(), COLORREF(16712704));
    // The first call keeps the value it has read, so this later write must go unnoticed.
    WriteProfileString("Helplines", "LinienfarbeAktiv", "1");
    EXPECT_EQ(CEdit_View::GetLinienfarbeAktiv(), COLORREF(65280));
}

TEST_F(EditViewZeichnenTest, APassDrawsTheGreyDesignAreaWithABlackEdgeAndTimesItself) {
    Block(design_test::Block(CFloatVect(0, 0), {{200, 0}, {200, 100}}));
    std::vector<std::string> zeilen;
    // The sink holds a reference to the local zeilen, so the former sink has to be back in place
    // before the test ends. It is set before the view exists so that the very first pass is heard
    // too.
    TraceSink alt = SetTraceSink([&](const char* text) { zeilen.emplace_back(text); });
    TestEditView* view = NeueView();
    Zeichne(view);
    SetTraceSink(alt);
    CRect design;
    view->GetDesignRect(&design);
    // Logical y grows upwards: the rectangle's bottom is its largest y and appears at the top of
    // the window. Left and bottom therefore give the upper left pixel, right and top the lower
    // right one.
    const CPoint lo = view->LogicalToClient(CPoint(design.left, design.bottom));
    const CPoint ru = view->LogicalToClient(CPoint(design.right, design.top));
    ASSERT_LT(lo.x + 3, ru.x);
    EXPECT_EQ(ClientPixel(*view, lo.x, lo.y + 2), RGB(0, 0, 0));  // left edge
    EXPECT_EQ(ClientPixel(*view, lo.x + 2, lo.y), RGB(0, 0, 0));  // top edge
    // Inside, away from the stitches' line: grey.
    const CPoint innen = view->LogicalToClient(CPoint(100, 80));
    EXPECT_EQ(ClientPixel(*view, innen.x, innen.y), RGB(0xC0, 0xC0, 0xC0));
    ASSERT_FALSE(zeilen.empty());
    int m = -1, s = -1, ms = -1;
    // The count of 3 covers the numbers only, since sscanf does not tell whether the text after
    // the last one matched. The next check therefore compares the last six characters, the blank
    // and both line-end characters included.
    EXPECT_EQ(std::sscanf(zeilen.back().c_str(), "Draw %d:%d.%d min", &m, &s, &ms), 3)
        << zeilen.back();
    EXPECT_EQ(zeilen.back().substr(zeilen.back().size() - 6), " min\n\r");
}

TEST_F(EditViewZeichnenTest, StitchesAreDrawnInTheirNeedlesColourOfTheDesign) {
    Block(design_test::Block(CFloatVect(0, 0), {{300, 0}, {300, 200}, {0, 200}}));
    const int nadel = doc.GetAnfangszustand().GetNadel();
    // A colour no standard system colour has.
    const COLORREF farbe = RGB(0x12, 0xB2, 0x34);
    doc.SetFarben(&farbe, nadel, 1);
    ASSERT_EQ(doc.GetFarbe(nadel), farbe);
    // The process-wide table of palette-index colours as the program leaves
    // it when nothing fills it: the design's palette alone must give the
    // colour.
    std::vector<COLORREF> tabelle(PALETTE_TABLE_SIZE);
    // The table is shared by the whole process, so it is copied entry by entry and put back right
    // after the drawing.
    for (int i = 0; i < PALETTE_TABLE_SIZE; ++i) {
        tabelle[size_t(i)] = GetPaletteIndexColor(UINT(i));
    }
    std::vector<COLORREF> standard(PALETTE_TABLE_SIZE, RGB(0, 0, 0));
    // Fills the table from both ends inwards: the first half of the standard colours goes to the
    // lowest entries and the second half to the highest. For i = 0 these are the very first and
    // the very last entry. Everything between stays black.
    for (int i = 0; i < STANDARD_PALETTE_SIZE / 2; ++i) {
        standard[size_t(i)] = StandardPaletteColor(i);
        standard[size_t(PALETTE_TABLE_SIZE - 1 - i)] =
            StandardPaletteColor(STANDARD_PALETTE_SIZE - 1 - i);
    }
    SetPaletteIndexTable(standard.data(), PALETTE_TABLE_SIZE);
    TestEditView* view = NeueView();
    Zeichne(view);
    SetPaletteIndexTable(tabelle.data(), PALETTE_TABLE_SIZE);
    CRect client;
    view->GetClientRect(&client);
    int treffer = 0;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) {
            treffer += ClientPixel(*view, x, y) == farbe ? 1 : 0;
        }
    }
    // The three stitches are lines of the needle's colour, not of the
    // system colour of the same palette index.
    EXPECT_GT(treffer, 20) << "needle " << nadel << " colour " << std::hex << farbe;
}

TEST_F(EditViewZeichnenTest, TheWindowPaintMarksTheStartWithAnXAndTheEndWithACircle) {
    // Start and end inside the design, away from the client's edges.
    Block(design_test::Block(CFloatVect(100, 50), {{-100, 0}, {-100, 100}, {100, 100}, {100, 20}}));
    TestEditView* view = NeueView();
    view->SetStartEndMarke(TRUE);
    // Makes sure that a paint is due. With nothing invalid, UpdateWindow would return without
    // painting and the pixels below would predate the marks.
    view->Invalidate(FALSE);
    Zeichne(view);
    CPoint start = view->LogicalToClient(doc.GetStartpunktCache());
    CPoint ende = view->LogicalToClient(doc.GetEndpunktCache());
    // The block ends at (100 + 100, 50 + 20) = (200, 70) and starts at (100, 50). If both fell on
    // one pixel, one mark could pass for the other.
    ASSERT_NE(start, ende);
    const COLORREF text = view->GetContrastColor();
    // Either arm of the X passes 5 pixels down from the start, 5 to either
    // side; the circle passes 8 to the right of the end (a pixel either way
    // for the line's rasterising).
    auto nahe = [&](int x, int y) {
        for (int d = -1; d <= 1; ++d) {
            if (ClientPixel(*view, x + d, y) == text) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(nahe(start.x + 5, start.y + 5));
    EXPECT_TRUE(nahe(start.x - 5, start.y + 5));
    EXPECT_TRUE(nahe(ende.x + 8, ende.y));
}

TEST_F(EditViewZeichnenTest, APaintDuringAPaintFollowsOnceAndAThirdIsDropped) {
    TestEditView* view = NeueView();
    Zeichne(view);
    // The counter is 0 when no paint runs, 1 during a paint and 2 when a further one has been
    // posted to follow it. Setting it by hand stands for a running paint. The first WM_PAINT
    // raises it to 2, and the next finds it at 2 and changes nothing.
    view->PaintZaehler() = 1;  // a paint is running
    view->SendMessage(WM_PAINT);
    EXPECT_EQ(view->PaintZaehler(), 2);
    view->SendMessage(WM_PAINT);
    EXPECT_EQ(view->PaintZaehler(), 2);
    view->PaintZaehler() = 0;  // the running paint ends; the posted one runs
    Pump(20);
    EXPECT_EQ(view->PaintZaehler(), 0);
}

TEST_F(EditViewZeichnenTest, GridPointsAreNeverCloserThanSevenPixels) {
    Block(design_test::Block(CFloatVect(0, 0), {{400, 0}, {400, 400}}));
    TestEditView* view = NeueView();
    EditRaster raster;
    raster.sichtbar = TRUE;
    // At 0.4 pixels the points would merge into an area. By the rule tested in RasterAbstand the
    // spacing grows to 200, which is 8 pixels at 40 per cm and the reason why a gap of at least 7
    // can be demanded.
    raster.abstandX = raster.abstandY = 10;  // 0.1 mm: 0.4 pixels at 40 per cm
    view->SetRaster(raster);
    view->InvalidateDIB(nullptr);
    Zeichne(view);
    // Along a row inside the area the white grid points stand at least 7 apart.
    const CPoint a = view->LogicalToClient(CPoint(5, 350));
    int letzter = -100;
    int punkte = 0;
    for (int y = a.y - 10; y < a.y + 10; ++y) {
        // The value -100 means that no black pixel has been met in this row yet. It is set again
        // for each row, so a gap is measured between two pixels of the same row and never across
        // rows.
        letzter = -100;
        for (int x = a.x; x < a.x + 150; ++x) {
            if (ClientPixel(*view, x, y) == RGB(255, 255, 255) ||
                ClientPixel(*view, x, y) == RGB(0, 0, 0)) {
                if (ClientPixel(*view, x, y) == RGB(0, 0, 0) && letzter > -100) {
                    EXPECT_GE(x - letzter, 7);
                }
                if (ClientPixel(*view, x, y) == RGB(0, 0, 0)) {
                    letzter = x;
                    ++punkte;
                }
            }
        }
    }
    // Without this check a pass that draws no grid at all would succeed, as the loop would have
    // had no gap to test.
    EXPECT_GT(punkte, 0);
}

TEST_F(EditViewZeichnenTest, AHeadDistanceOfZeroDrawsNoGrid) {
    Block(design_test::Block(CFloatVect(0, 0), {{400, 0}, {400, 400}}));
    // This bit alone makes GetMaschinenArt return 1. The check after it stops the test if that no
    // longer holds, because the grid would then not follow the head distance.
    doc.GetAnfangszustand().m_Praesenz1 |= 0x80;  // a machine with head selection
    ASSERT_EQ(doc.GetMaschinenArt(), 1);
    TestEditView* view = NeueView();
    EditRaster raster;
    raster.sichtbar = TRUE;
    raster.stil = 2;
    raster.maschinenRaster = TRUE;
    view->SetRaster(raster);
    // Grid lines in either of their two greys inside the design area.
    auto rasterPixel = [&] {
        int n = 0;
        // With y growing upwards, (0, 400) is the upper left corner and (400, 0) the lower right
        // one. The loops stay a pixel or two inside, so that the black edge and the stitches along
        // it are not looked at.
        const CPoint a = view->LogicalToClient(CPoint(0, 400));
        const CPoint b = view->LogicalToClient(CPoint(400, 0));
        for (int y = a.y + 2; y < b.y - 1; ++y) {
            for (int x = a.x + 2; x < b.x - 1; ++x) {
                const COLORREF c = ClientPixel(*view, x, y);
                n += c == RGB(0x78, 0x78, 0x78) || c == RGB(0x8C, 0x8C, 0x8C) ? 1 : 0;
            }
        }
        return n;
    };
    // The run with a usable distance comes first as a control: it shows that these settings do
    // draw grid lines and that rasterPixel finds them. Only then does a count of 0 for the
    // distance 0 mean anything.
    doc.SetKopfabstand(1000);
    view->InvalidateDIB(nullptr);
    Zeichne(view);
    EXPECT_GT(rasterPixel(), 0);
    doc.SetKopfabstand(0);  // would divide by zero
    view->InvalidateDIB(nullptr);
    Zeichne(view);
    EXPECT_EQ(rasterPixel(), 0);
}

TEST_F(EditViewZeichnenTest, AChangedBlockInvalidatesItsAreaWithTheMargins) {
    CDatenBaustein* block = Block(design_test::Block(CFloatVect(100, 100), {{10, 0}, {10, 10}}));
    // With the reference point in the middle, the mark rectangle is the stitches' extent, 100 to
    // 110, widened by one unit on each side: 99 to 111, hence a width and height of 12.
    block->SetRefPoint(CFloatVect(105, 105));
    TestEditView* view = NeueView();
    Zeichne(view);
    CRect mark;
    view->GetMarkRect(&mark, block);
    EXPECT_EQ(mark.Width(), 12);
    EXPECT_EQ(mark.Height(), 12);
    EXPECT_EQ(mark.left, 99);
    EXPECT_EQ(mark.top, 99);
    const CPoint a = view->LogicalToClient(CPoint(mark.left, mark.bottom));
    const CPoint b = view->LogicalToClient(CPoint(mark.right, mark.top));
    // In client pixels the area grows by 6 on every side and by another 20 at the top and on the
    // right. As y runs downwards here, the top edge moves by subtracting: a.y - 26.
    const CRect erwartet(a.x - 6, a.y - 6 - 20, b.x + 6 + 20, b.y + 6);
    EXPECT_EQ(view->UpdateRechteck(mark), erwartet);
    // The dirty rectangle must start out empty, or the comparison below would also contain what
    // was left from before the hint.
    ASSERT_TRUE(view->GetDirtyRect().IsRectEmpty());
    view->OnUpdate(nullptr, kHinweisEinBaustein, block);
    EXPECT_EQ(view->GetDirtyRect(), erwartet);
}

TEST_F(EditViewZeichnenTest, ListRegionAndListHintsInvalidateTheUnionOfTheirAreas) {
    CDatenBaustein* a = Block(design_test::Block(CFloatVect(100, 100), {{10, 0}, {10, 10}}));
    CDatenBaustein* b = Block(design_test::Block(CFloatVect(300, 200), {{20, 0}, {20, 20}}));
    a->SetRefPoint(CFloatVect(105, 105));
    b->SetRefPoint(CFloatVect(310, 210));
    TestEditView* view = NeueView();
    Zeichne(view);
    CRect ma;
    CRect mb;
    view->GetMarkRect(&ma, a);
    view->GetMarkRect(&mb, b);
    // A hint with several blocks yields one rectangle, not one for each block. With one unit of
    // margin it runs from (99, 99) to (321, 221) and includes the empty space between the two.
    CRect beide;
    beide.UnionRect(&ma, &mb);
    CObList liste;
    liste.AddTail(a);
    liste.AddTail(b);
    CBausteinList bausteine;
    bausteine.AddTail(a);
    bausteine.AddTail(b);
    CRgn region;
    region.CreateRectRgn(50, 60, 250, 160);
    struct Fall {
        const char* name;
        int hinweis;
        CObject* objekt;
        CRect erwartet;
    };
    const Fall faelle[] = {
        {"hint 2 with a list", kHinweisAuswahl, &liste, view->UpdateRechteck(beide)},
        {"hint 6 with a region", kHinweisRechteck, &region, view->UpdateRechteck(CRect(50, 60, 250, 160))},
        {"hint 7 with a block list", kHinweisListe, &bausteine, view->UpdateRechteck(beide)},
    };
    for (const Fall& f : faelle) {
        // Painting uses up the dirty rectangle of the previous case. Without it the areas of the
        // cases would add up.
        Zeichne(view);
        ASSERT_TRUE(view->GetDirtyRect().IsRectEmpty()) << f.name;
        view->OnUpdate(nullptr, f.hinweis, f.objekt);
        EXPECT_EQ(view->GetDirtyRect(), f.erwartet) << f.name;
    }
    // The blocks belong to the document's list, which deletes them in TearDown. The local list
    // only borrowed them and lets go first.
    bausteine.RemoveAll();
}

TEST_F(EditViewZeichnenTest, EditingTheFirstOrLastStitchWithTheMarksOnRendersTheWholeBitmap) {
    // Three stitches each (indices 0 to 2).
    CDatenBaustein* erster = Block(design_test::Block(CFloatVect(100, 100), {{10, 0}, {10, 10}}));
    CDatenBaustein* letzter = Block(design_test::Block(CFloatVect(300, 200), {{20, 0}, {20, 20}}));
    TestEditView* view = NeueView();
    const CRect ganz = view->GetImageRect();
    struct Fall {
        const char* name;
        int werkzeug;
        BOOL marken;
        CDatenBaustein* block;
        int punkt;
        bool ganz;
    };
    // The start and end marks sit on the first stitch of the first block and the last stitch of
    // the last block. The whole bitmap is expected only if such a stitch is edited, the marks are
    // on and the tool works on stitches or coordinates. Each of the other cases breaks one of
    // these conditions and gets just the block's area.
    const Fall faelle[] = {
        {"first stitch of the first block", kWerkzeugStich, TRUE, erster, 0, true},
        {"second stitch of the first block", kWerkzeugStich, TRUE, erster, 1, false},
        {"first stitch, marks off", kWerkzeugStich, FALSE, erster, 0, false},
        {"first stitch in block mode", kWerkzeugBaustein, TRUE, erster, 0, false},
        {"last stitch of the last block", kWerkzeugKoordinaten, TRUE, letzter, 2, true},
        {"stitch before the last", kWerkzeugKoordinaten, TRUE, letzter, 1, false},
        {"first stitch of the last block", kWerkzeugStich, TRUE, letzter, 0, false},
    };
    for (const Fall& f : faelle) {
        Zeichne(view);
        ASSERT_TRUE(view->GetDirtyRect().IsRectEmpty()) << f.name;
        view->Werkzeug() = f.werkzeug;
        view->SetStartEndMarke(f.marken);
        CEingabeKontext* eingabe = view->GetEingabeKontext();
        // Sets by hand what an edit in progress would leave behind: the block, its first object
        // and the index of the stitch being edited. The hint handler is told only the block and
        // has to take the index from here.
        eingabe->m_pBlock = f.block;
        eingabe->m_pObject = f.block->GetFirstObject();
        eingabe->m_EditAuswahl.m_PunktIndex = f.punkt;
        view->OnUpdate(view, kHinweisEinBaustein, f.block);
        CRect mark;
        view->GetMarkRect(&mark, f.block);
        EXPECT_EQ(view->GetDirtyRect(), f.ganz ? ganz : view->UpdateRechteck(mark)) << f.name;
    }
    // The input context would otherwise keep pointing at a block and its object after TearDown has
    // deleted them.
    view->GetEingabeKontext()->m_pBlock = nullptr;
    view->GetEingabeKontext()->m_pObject = nullptr;
    // A closing view hands its mode to the next one.
    view->Werkzeug() = kWerkzeugBaustein;
    view->SetStartEndMarke(FALSE);
}

TEST_F(EditViewZeichnenTest, HintsWithoutTheirObjectDoNothing) {
    Block(design_test::Block(CFloatVect(0, 0), {{10, 0}}));
    TestEditView* view = NeueView();
    Zeichne(view);
    CBausteinList leer;
    CRgn region;
    // This is a valid region object without any area, a different case from a null pointer. It
    // also serves as an object of the wrong class for the list hint.
    region.CreateRectRgn(0, 0, 0, 0);
    view->OnUpdate(nullptr, kHinweisEinBaustein, nullptr);
    view->OnUpdate(nullptr, kHinweisAuswahl, nullptr);  // nothing marked
    view->OnUpdate(nullptr, kHinweisListe, &leer);
    view->OnUpdate(nullptr, kHinweisListe, &region);     // no list
    view->OnUpdate(nullptr, kHinweisRechteck, &region);  // empty region
    view->OnUpdate(nullptr, 8, nullptr);
    // One check at the end is enough for all the hints: nothing is painted in between, so an area
    // invalidated by any of them would still be there.
    EXPECT_TRUE(view->GetDirtyRect().IsRectEmpty());
}

TEST_F(EditViewZeichnenTest, AFailingBlockIsReportedOncePerChangeNotOncePerRepaint) {
    Block(design_test::Block(CFloatVect(0, 0), {{10, 0}}));
    Block(new UnberechenbarerBaustein());
    TestEditView* view = NeueView();
    view->SetDarstellung(kDarstellungStiche);
    view->InvalidateDIB(nullptr);
    // The failing block says it is not calculated at every pass. The flag for an open calculation
    // error, set by the first failure, is what keeps later passes from asking again and raising a
    // box for each repaint.
    Zeichne(view);  // the pass asks, the recalculation fails once
    EXPECT_EQ(boxen.texte.size(), 1u);
    EXPECT_TRUE(view->IsBerechnungsfehlerOffen());
    for (int i = 0; i < 2; ++i) {
        view->InvalidateDIB(nullptr);
        Zeichne(view);
    }
    EXPECT_EQ(boxen.texte.size(), 1u);
    // A change of the design asks again, and reports again.
    view->OnAfterCommand();
    view->InvalidateDIB(nullptr);
    Zeichne(view);
    EXPECT_EQ(boxen.texte.size(), 2u);
    ASSERT_FALSE(boxen.texte.empty());
    EXPECT_NE(boxen.texte[0].find("Fehler in Berechnung der Stiche!"), std::string::npos);
}

TEST_F(EditViewZeichnenTest, APlainBlockLeftUncalculatedIsCalculatedByTheRequestOfAPass) {
    Block(design_test::Block(CFloatVect(0, 0), {{10, 0}}));
    auto* spaet = new SpaeterBaustein();
    Block(spaet);
    TestEditView* view = NeueView();
    view->SetDarstellung(kDarstellungStiche);
    view->InvalidateDIB(nullptr);
    Zeichne(view);
    // Nothing in the test calls Calculate itself, so the flag can only have been set from the
    // view's side.
    EXPECT_TRUE(spaet->m_berechnet);
    // Calculated once: the later passes find everything calculated.
    for (int i = 0; i < 2; ++i) {
        view->InvalidateDIB(nullptr);
        Zeichne(view);
    }
    EXPECT_EQ(spaet->m_rechnungen, 1);
    EXPECT_TRUE(boxen.texte.empty());
}

TEST_F(EditViewZeichnenTest, UndoAndRedoRunFromTheViewAndNameTheirStep) {
    TestEditView* view = NeueView();
    int stand = 0;
    // The command runs at once, which brings the counter to 1, and is kept as the step to undo. It
    // must come from new, as the test does not delete it.
    ASSERT_TRUE(view->ExecuteCommand(new ZaehlBefehl(&stand)));
    ASSERT_EQ(stand, 1);
    g_undoTexte.clear();
    CEdit_View::SetUndoTextMelder(&MerkeUndoText);
    CCmdUI ui;
    ui.m_nID = 32779;
    view->OnUpdateRueckgaengig(&ui);
    view->OnUpdateWiederherstellen(&ui);
    view->SendMessage(WM_COMMAND, 32779, 0);  // "Rückgängig"
    EXPECT_EQ(stand, 0);
    view->OnUpdateRueckgaengig(&ui);
    view->SendMessage(WM_COMMAND, 33146, 0);  // "Wiederherstellen"
    EXPECT_EQ(stand, 1);
    // Taken out before the comparison, so that no later update can add a line to the list.
    CEdit_View::SetUndoTextMelder(nullptr);
    // The order is that of the three update calls: the step to undo with its name, nothing to
    // redo, and nothing to undo after the undo. The name is asked for only now, which works
    // because the redo has made the same step undoable again.
    const std::vector<std::pair<BOOL, std::string>> erwartet{
        {FALSE, std::string(doc.GetUndoManager().GetUndoName())}, {TRUE, ""}, {FALSE, ""}};
    EXPECT_EQ(g_undoTexte, erwartet);
    EXPECT_FALSE(erwartet[0].second.empty());
    // The document outlives this test body, but the stored command points at the local counter, so
    // the command has to go first.
    doc.GetUndoManager().Clear();
}

}  // namespace
}  // namespace views_test
