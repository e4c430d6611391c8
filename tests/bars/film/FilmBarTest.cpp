// The film strip over a real design view: the thumbnail mapping (with
// lines and points), the icons per tab, clicks through the undoable
// commands, reordering by drag and by "Verschieben nach ...", the tips,
// the selection following the view, and pictures of the strip.

#include "../../views/edit/BlockAnsicht.h"

#include <QCoreApplication>

#include <iterator>

#include "bars/film/FilmBar.h"
#include "bars/film/ZahlDialog.h"
#include "dialogs/nadeln/NadelAuswahlDlg.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/FrameWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/FensterBild.h"

namespace views_test {
namespace {

// CFilmBar::Abbildung(block, bild) answers in block coordinates: the smallest rectangle around the
// block's centre that holds the whole block and has the proportions of the thumbnail. The side
// that already fits is kept and the other one is widened evenly on both sides.
TEST(FilmBarAbbildung, NarrowAndWideBlocksFillTheirThumbnailCentred) {
    const CRect bild(0, 0, 100, 100);
    struct Fall {
        const char* name;
        CRect block;
        CRect erwartet;
    };
    // Narrow case: the block is 50 wide and 200 high, the thumbnail square, so the width grows to
    // 200 around the centre x = 25, giving -75 to 125. Wide case: 400 by 100 grows to 400 high
    // around y = 60, giving -140 to 260.
    const Fall faelle[] = {
        {"narrow: fills the height", CRect(0, 0, 50, 200), CRect(-75, 0, 125, 200)},
        {"wide: fills the width", CRect(10, 10, 410, 110), CRect(10, -140, 410, 260)},
        {"square", CRect(0, 0, 30, 30), CRect(0, 0, 30, 30)},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(CFilmBar::Abbildung(fall.block, bild), fall.erwartet) << fall.name;
    }
    const CRect flach(0, 0, 100, 50);
    // A thumbnail that is not square shows that its proportions count: the block of 100 by 100
    // keeps its height, the width becomes 100 * 100 / 50 = 200, and centred on x = 50 that runs
    // from -50 to 150.
    EXPECT_EQ(CFilmBar::Abbildung(CRect(0, 0, 100, 100), flach), CRect(0, 0, 100, 50).IsRectEmpty()
                                                                       ? CRect()
                                                                       : CRect(-50, 0, 150, 100));
}

TEST(FilmBarAbbildung, AThumbnailOfALineOrAPointNeedsNoDivisionByZero) {
    const CRect bild(0, 0, 80, 40);
    struct Fall {
        const char* name;
        CRect block;
        CRect erwartet;
    };
    // The thumbnail is twice as wide as high. A horizontal line of 200 gets the height 100, a
    // vertical line of 100 gets the width 200 around x = 5. A point gives no scale at all, so the
    // thumbnail's own 80 by 40 is laid around (7, 9).
    const Fall faelle[] = {
        {"horizontal line: by its width", CRect(0, 0, 200, 0), CRect(0, -50, 200, 50)},
        {"vertical line: by its height", CRect(5, 0, 5, 100), CRect(-95, 0, 105, 100)},
        {"point: unscaled, centred", CRect(7, 9, 7, 9), CRect(-33, -11, 47, 29)},
    };
    for (const Fall& fall : faelle) {
        const CRect r = CFilmBar::Abbildung(fall.block, bild);
        EXPECT_EQ(r, fall.erwartet) << fall.name;
        // The result has to have an extent in both directions even for a block without one, since
        // a mapping to the thumbnail divides by these sides.
        EXPECT_GT(r.Width(), 0) << fall.name;
        EXPECT_GT(r.Height(), 0) << fall.name;
    }
}

// Fixture with a CFilmBar docked at the left of the frame that the base class provides. The bar
// starts without a view: each test adds its blocks first and then calls SetView, which fills the
// list.
class FilmBarTest : public BlockAnsichtTest {
protected:
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        // A bare document has an empty colour table: background and every
        // needle black. A loaded design has its own; these stand in for it.
        doc.SetFarben(kFarben, 0, int(std::size(kFarben)));
        // The frame has to allow docking before DockControlBar below is asked for it, and
        // RecalcLayout then gives the docked bar its place and size. Tests that hit items by their
        // rectangles depend on that layout.
        rahmen->EnableDocking(CBRS_ALIGN_ANY);
        bar = new CFilmBar();
        ASSERT_TRUE(bar->CreateBar(rahmen));
        rahmen->DockControlBar(bar, AFX_IDW_DOCKBAR_LEFT);
        rahmen->RecalcLayout();
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the window goes while its C++ object still
        // exists to receive the closing messages, then the object, and only then what the base
        // class set up.
        bar->DestroyWindow();
        delete bar;
        BlockAnsichtTest::TearDown();
    }
    // Squares with a diagonal: the outline alone would lie on the thumbnail's
    // frame, the diagonal crosses its background.
    void Bloecke(int n) {
        // Every value follows from the index: i = 6 gives side 50, the grid place (240, 120) and
        // needle 1. Sides reach at most 80 on a grid of 120, so the blocks of one call do not
        // overlap. A second call starts again at i = 0 and uses the same places.
        for (int i = 0; i < n; ++i) {
            const float seite = float(40 + 10 * (i % 5));
            CDatenBaustein* block = design_test::Block(
                CFloatVect(float(120 * (i % 4)), float(120 * (i / 4))),
                {CFloatVect(seite, 0), CFloatVect(seite, seite), CFloatVect(0, seite), CFloatVect(0, 0),
                 CFloatVect(seite, seite)});
            // The needle is set before the block goes into the document. Needles run from 1 to 6
            // and start over, which matches the entries of kFarben behind the background at index
            // 0.
            static_cast<CStichObject*>(block->GetDataList()->GetHead())->SetNadel(int16_t(1 + i % 6));
            bloecke.push_back(Dazu(block));
            ids.push_back(bloecke.back()->GetId());
        }
    }
    // Background and needles 1 to 6.
    static constexpr COLORREF kFarben[] = {RGB(255, 255, 255), RGB(200, 0, 0),   RGB(0, 150, 0),
                                           RGB(0, 0, 200),     RGB(200, 120, 0), RGB(150, 0, 150),
                                           RGB(0, 150, 150)};
    // A point of an item, relative to its top-left corner, in list coordinates.
    CPoint Punkt(int index, int x, int y) {
        // The rectangle comes from the list on every call, so the point stays right after
        // scrolling or a new layout. At y = 4 the tests use x = 4, 19, 34 and 49 to hit the icons
        // for visibility, trim, stop and needle.
        CRect item;
        bar->GetListe().GetItemRect(index, &item);
        return CPoint(item.left + x, item.top + y);
    }
    // The order of the design's stitch order as block numbers of bloecke.
    std::vector<int> Reihenfolge() {
        std::vector<int> r;
        CBausteinList& folge = doc.GetStichfolgeListe();
        for (POSITION pos = folge.GetHeadPosition(); pos != nullptr;) {
            CBaustein* b = folge.GetNextBaustein(pos);
            // By id: an undo may bring copies of the blocks back.
            int k = 0;
            // A block that is not in ids ends the search at ids.size(), so a stranger in the
            // stitch order shows up as a number no expected order contains.
            while (k < int(ids.size()) && ids[size_t(k)] != b->GetId()) {
                ++k;
            }
            r.push_back(k);
        }
        return r;
    }
    CFilmBar* bar = nullptr;
    std::vector<CDatenBaustein*> bloecke;
    // Runs parallel to bloecke: the same index means the same block in both, which is what lets
    // Reihenfolge turn an id back into a block number.
    std::vector<int> ids;
};

TEST_F(FilmBarTest, WithoutADesignViewTheStripIsEmpty) {
    Bloecke(3);
    bar->SetView(view);
    EXPECT_EQ(bar->GetListe().GetCount(), 3);
    // DetachView answers whether the given view was the attached one. The first call empties the
    // list and returns true, the second finds nothing to detach.
    EXPECT_TRUE(bar->DetachView(view));
    EXPECT_EQ(bar->GetListe().GetCount(), 0);
    EXPECT_FALSE(bar->DetachView(view)) << "not attached any more";
}

TEST_F(FilmBarTest, TheFramesIdlePassBringsTheStripInStepWithTheDesign) {
    Bloecke(2);
    bar->SetView(view);
    ASSERT_EQ(bar->GetListe().GetCount(), 2);
    Bloecke(1);
    // No Refill is called here: the message a frame sends to its bars when idle has to be enough
    // for the strip to notice the third block.
    bar->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    EXPECT_EQ(bar->GetListe().GetCount(), 3);
}

TEST_F(FilmBarTest, TheVisibilityIconOfOneOfSeveralSelectedItemsTogglesThemAll) {
    Bloecke(3);
    bar->SetView(view);
    bar->GetListe().SetSel(0, TRUE);
    bar->GetListe().SetSel(1, TRUE);
    // The click lands on item 1, but item 0 is selected with it, so both blocks go from visible to
    // hidden. Klick returns true when an icon took the click and false when it is left to the
    // list.
    EXPECT_TRUE(bar->Klick(Punkt(1, 4, 4)));
    EXPECT_EQ(bloecke[0]->GetVisible(), 0);
    EXPECT_EQ(bloecke[1]->GetVisible(), 0);
    EXPECT_EQ(bloecke[2]->GetVisible(), 1) << "not selected";
    // An unselected item toggles alone.
    EXPECT_TRUE(bar->Klick(Punkt(2, 4, 4)));
    EXPECT_EQ(bloecke[2]->GetVisible(), 0);
    EXPECT_EQ(bloecke[0]->GetVisible(), 0);
    // Below the icon row the list takes the click.
    EXPECT_FALSE(bar->Klick(Punkt(0, 4, 40)));
}

// The strip's tab as the program reports it to the view, for one test.
class FilmTabMelder {
public:
    // Only one object of this class may exist at a time, because the bar is kept in a static
    // member that a second one would overwrite and then clear.
    explicit FilmTabMelder(CFilmBar* bar) : m_vorher(CEdit_View::GetRahmenMelder()) {
        s_bar = bar;
        // Starts from a copy of the current reporter, so only filmTab is replaced and the other
        // entries keep working.
        CEdit_View::RahmenMelder melder = m_vorher;
        // The lambda captures nothing and reaches the bar through s_bar, so it reads the tab at
        // the moment the view asks: 1 for the stitch order, 0 for the blocks.
        melder.filmTab = [] { return s_bar->IsStickreihenfolge() ? 1 : 0; };
        CEdit_View::SetRahmenMelder(melder);
    }
    ~FilmTabMelder() {
        // The old reporter goes back first. In the other order the lambda would still be installed
        // while s_bar is already null.
        CEdit_View::SetRahmenMelder(m_vorher);
        s_bar = nullptr;
    }

private:
    static inline CFilmBar* s_bar = nullptr;
    CEdit_View::RahmenMelder m_vorher;
};

// Outside block mode the grouping icon of the block tab still groups the
// selected items, as one undo step.
TEST_F(FilmBarTest, TheGroupingIconGroupsTheSelectionInTheBlockTabAlsoInStitchMode) {
    Bloecke(3);
    FilmTabMelder tab(bar);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    // Stitch mode opens the strip in the stitch order, so the block tab has to be chosen
    // explicitly, and the refill then lists the top-level blocks.
    bar->SelectTab(0);
    bar->Refill(FALSE);
    // Index -1 addresses all items of a list box with multiple selection, so this clears whatever
    // selection the refill took over from the view.
    bar->GetListe().SetSel(-1, FALSE);
    bar->GetListe().SetSel(0, TRUE);
    bar->GetListe().SetSel(2, TRUE);
    // SetSel from code sends no selection notification, so the handler is called by hand to carry
    // the two items over to the view.
    bar->AuswahlGeaendert();
    int x = 0;
    // The icon is searched for pixel by pixel along the icon row instead of relying on a fixed
    // offset. If it is not shown, x ends at 80 and the assertion after the loop stops the test.
    while (x < 80 && bar->SymbolAt(CPoint(x, 4), bloecke[0]) != CFilmBar::kGruppierung) {
        ++x;
    }
    ASSERT_LT(x, 80) << "the block tab shows the grouping icon";
    EXPECT_TRUE(bar->Klick(Punkt(0, x, 4)));
    // Three blocks, two of them now inside one group: the group and the remaining block make two
    // top-level entries.
    ASSERT_EQ(doc.GetBausteine().GetCount(), 2);
    CBaustein* gruppe = nullptr;
    for (POSITION pos = doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
        CBaustein* b = doc.GetBausteine().GetNextBaustein(pos);
        gruppe = b->IsGroup() ? b : gruppe;
    }
    ASSERT_NE(gruppe, nullptr);
    EXPECT_EQ(static_cast<CGruppe*>(gruppe)->GetCount(), 2);
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(doc.GetBausteine().GetCount(), 3);
}

TEST_F(FilmBarTest, NoNeedleStopOrTrimIconInTheBlockTabAndNoNeedleIconWithAnInitialState) {
    Bloecke(2);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    ASSERT_TRUE(bar->IsStickreihenfolge()) << "stitch mode shows the stitch order";
    int bilder[6];
    const bool ohne = view->IsOhneAnfangszustand() != FALSE;
    // SymbolBilder fills one picture number per icon place, with -1 for a place that shows
    // nothing. Place 0 is the visibility, 1 the trim, 2 the stop, 3 the needle and 5 the grouping.
    bar->SymbolBilder(bloecke[1], bilder);
    EXPECT_EQ(bilder[0], 1);
    EXPECT_EQ(bilder[1], CFilmBar::kBildFadenschneiden);
    EXPECT_EQ(bilder[2], CFilmBar::kBildStop);
    EXPECT_EQ(bilder[3] >= 0, ohne) << "the needle icon only without an initial state";
    EXPECT_EQ(bilder[5], -1);
    bar->SelectTab(0);
    bar->SymbolBilder(bloecke[1], bilder);
    EXPECT_EQ(bilder[1], -1);
    EXPECT_EQ(bilder[2], -1);
    EXPECT_EQ(bilder[3], -1);
    EXPECT_EQ(bilder[5], CFilmBar::kBildGruppe);
    EXPECT_EQ(bar->SymbolAt(CPoint(34, 4), bloecke[1]), CFilmBar::kKeinSymbol) << "no stop in the block tab";
}

TEST_F(FilmBarTest, ATrimClickIsOneUndoableCommand) {
    Bloecke(3);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    ASSERT_FALSE(bloecke[1]->GetMarkAtEnd());
    EXPECT_TRUE(bar->Klick(Punkt(1, 19, 4)));
    EXPECT_TRUE(bloecke[1]->GetMarkAtEnd());
    // The trim belongs to two blocks: the clicked one carries the mark and the one before it gets
    // the trailing function. A change to one side has to keep the other in step.
    EXPECT_TRUE(bloecke[0]->HasTrailingMark5()) << "the block before ends with the trim";
    EXPECT_TRUE(bar->Klick(Punkt(2, 34, 4)));
    EXPECT_TRUE(bloecke[2]->GetStopAtEnd());
    // The two clicks made two undo steps, taken back last first: this one removes the stop of
    // block 2, and the next one the trim of block 1.
    ASSERT_TRUE(view->Undo());
    EXPECT_FALSE(bloecke[2]->GetStopAtEnd());
    ASSERT_TRUE(view->Undo());
    EXPECT_FALSE(bloecke[1]->GetMarkAtEnd());
}

TEST_F(FilmBarTest, TheNeedleIconOpensThePickerAndTheChoiceIsOneUndoableCommand) {
    Bloecke(3);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    ASSERT_TRUE(view->IsOhneAnfangszustand());
    // The script has to be ready before the click, because Klick does not return until the modal
    // picker is closed. The step presses the button of needle 5.
    ui::ModalScript script;
    script.Then({ui::ModalKind::Dialog, "",
                 [](HWND dlg) { ui::DialogDriver(dlg).Click(CNadelAuswahlDlg::ButtonId(5)); }});
    EXPECT_TRUE(bar->Klick(Punkt(1, 49, 4)));
    // Nothing left in the script means that the picker really opened; otherwise the needle checks
    // below could not tell why they fail.
    EXPECT_EQ(script.Remaining(), 0U);
    EXPECT_EQ(bloecke[1]->GetLeadingNeedleChange(), 5);
    int bilder[6];
    bar->SymbolBilder(bloecke[1], bilder);
    // The picture is chosen by adding the needle number to a base index, so the icon shows the
    // needle that was just picked.
    EXPECT_EQ(bilder[3], CFilmBar::kBildNadelEiner + 5);
    ASSERT_TRUE(view->Undo());
    EXPECT_NE(bloecke[1]->GetLeadingNeedleChange(), 5);
}

TEST_F(FilmBarTest, ADragInTheStitchOrderTabIsOneUndoableReorder) {
    Bloecke(4);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    bar->GetListe().SetSel(0, TRUE);
    // The list reports the moved items as a drag would.
    ASSERT_TRUE(bar->GetListe().MoveSelection(3));
    // The target 3 counts places before the move and means in front of the item there: block 0
    // leaves place 0 and lands between blocks 2 and 3.
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{1, 2, 0, 3}));
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FilmBarTest, MoveToBehindTheFirstSelectedItemStartsTheSelectionThere) {
    Bloecke(6);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    bar->GetListe().SetSel(1, TRUE);
    bar->GetListe().SetSel(2, TRUE);
    struct Fall {
        const char* name;
        const char* wert;
        std::vector<int> reihenfolge;
    };
    // Positions count from 1 in the order before the move, and blocks 1 and 2 hold positions 2 and
    // 3. Entering 4 puts them directly behind block 3, which stood there; entering 1 puts them in
    // front of block 0. The selected blocks keep their own order.
    const Fall faelle[] = {
        {"behind: position 4", "4", {0, 3, 1, 2, 4, 5}},
        {"in front: position 1", "1", {1, 2, 0, 3, 4, 5}},
    };
    for (const Fall& fall : faelle) {
        int preset = 0;
        ui::ModalScript script;
        script.Then({ui::ModalKind::Dialog, "", [&](HWND dlg) {
                         ui::DialogDriver d(dlg);
                         // The preset has to be read before the next line overwrites the field
                         // with the wanted position.
                         preset = std::atoi(d.Text(IDC_ZAHL_WERT));
                         d.SetText(IDC_ZAHL_WERT, fall.wert);
                         d.Click(IDOK);
                     }});
        bar->OnVerschiebenNach();
        EXPECT_EQ(preset, 2) << fall.name << ": the first selected position";
        EXPECT_EQ(Reihenfolge(), fall.reihenfolge) << fall.name;
        ASSERT_TRUE(view->Undo());
        // Restores the starting point for the next case: after the undo the list is filled anew,
        // and the same two items are selected again.
        bar->Refill(TRUE);
        bar->GetListe().SetSel(-1, FALSE);
        bar->GetListe().SetSel(1, TRUE);
        bar->GetListe().SetSel(2, TRUE);
    }
}

TEST_F(FilmBarTest, SortingTheSelectedItemsIsOneUndoableCommandThatMarksThem) {
    Bloecke(4);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    // From the right to the left: the third block first, then the first,
    // where the first of them stood.
    bar->GetListe().SetSel(0, TRUE);
    bar->GetListe().SetSel(2, TRUE);
    bar->OnSortieren(ID_FILM_RECHTS_LINKS);
    // Blocks 0 and 2 stand at x = 0 and x = 240, so from right to left block 2 comes first. The
    // unselected blocks 1 and 3 keep their order behind them.
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{2, 0, 1, 3}));
    EXPECT_TRUE(bar->IsMarkenZeigen()) << "the sorted blocks are marked in the view";
    EXPECT_EQ(bar->GetListe().GetSelCount(), 2);
    ASSERT_TRUE(view->Undo());
    EXPECT_EQ(Reihenfolge(), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(FilmBarTest, TipsNameTheIconsAndTheTabsButNotTheThumbnail) {
    Bloecke(2);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    CRect liste;
    bar->GetListe().GetWindowRect(&liste);
    bar->ScreenToClient(&liste);
    // Punkt answers in list coordinates but TipAt expects bar coordinates, so the list's corner,
    // converted from the screen to the bar, is added.
    const auto imBar = [&](int index, int x, int y) {
        const CPoint p = Punkt(index, x, y);
        return CPoint(liste.left + p.x, liste.top + p.y);
    };
    EXPECT_EQ(bar->TipAt(imBar(0, 4, 4)), 2312U);
    EXPECT_EQ(bar->TipAt(imBar(0, 19, 4)), 2313U);
    EXPECT_EQ(bar->TipAt(imBar(0, 34, 4)), 2314U);
    EXPECT_EQ(bar->TipAt(imBar(0, 40, 40)), 0U) << "inside the thumbnail";
    CRect tab;
    bar->GetTabs().GetItemRect(1, &tab);
    CRect tabs;
    bar->GetTabs().GetWindowRect(&tabs);
    bar->ScreenToClient(&tabs);
    // Tab rectangles are relative to the tab control, so its corner in the bar is added in the
    // same way as for the list.
    EXPECT_EQ(bar->TipAt(CPoint(tabs.left + tab.CenterPoint().x, tabs.top + tab.CenterPoint().y)), 2311U);
}

TEST_F(FilmBarTest, SelectionFollowsTheViewAndTheViewTheStrip) {
    Bloecke(3);
    bar->SetView(view);
    view->SelectBaustein(bloecke[2], false);
    // The view's selection reaches the strip when it is refilled; the opposite direction below
    // runs through AuswahlGeaendert.
    bar->Refill(FALSE);
    EXPECT_EQ(bar->GetListe().GetSelection(), (std::vector<int>{2}));
    bar->GetListe().SetSel(-1, FALSE);
    bar->GetListe().SetSel(0, TRUE);
    bar->AuswahlGeaendert();
    ASSERT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetHead(), bloecke[0]);
    // Into the stitch order with one item: it stays selected there.
    bar->GetTabs().SetCurSel(1);
    bar->TabGewechselt();
    // In the stitch order tab the selection lives in the strip alone: the view lets go of the
    // block while the list keeps item 0.
    EXPECT_TRUE(Markiert().IsEmpty());
    EXPECT_EQ(bar->GetListe().GetSelection(), (std::vector<int>{0}));
    // And back: the top-level block is selected in the view.
    bar->GetTabs().SetCurSel(0);
    bar->TabGewechselt();
    ASSERT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetHead(), bloecke[0]);
}

// The thumbnails were black with no stitches: the fixture's document had no
// colour table, so background and needle pens were all black.
TEST_F(FilmBarTest, AThumbnailShowsItsStitchesInTheNeedleColourNotBlackOnBlack) {
    Bloecke(1);
    bar->SetView(view);
    ASSERT_EQ(bar->GetListe().GetCount(), 1);
    constexpr int kSeite = 80;
    const CRect item(0, 0, kSeite, kSeite);
    // The bitmap starts as opaque black, so neither the white background nor the red of needle 1
    // can be there unless the strip drew it.
    std::vector<uint32_t> bits(size_t(kSeite * kSeite), 0xFF000000u);
    CBitmap bitmap;
    bitmap.CreateBitmap(kSeite, kSeite, 1, 32, bits.data());
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* alt = dc.SelectObject(&bitmap);
    // Filled by hand in place of the request a list box sends its owner, so the bar draws into the
    // memory bitmap without anything on the screen. The empty braces leave itemID at 0, which
    // names the only item.
    DRAWITEMSTRUCT dis{};
    dis.CtlType = ODT_LISTBOX;
    dis.CtlID = kFilmListeId;
    dis.itemAction = ODA_DRAWENTIRE;
    dis.hDC = dc.GetSafeHdc();
    dis.rcItem = item;
    bar->SendMessage(WM_DRAWITEM, kFilmListeId, LPARAM(&dis));
    // Inside the background the frame does not reach: the diagonal in
    // needle 1's colour on the design's background.
    CRect grund = CFilmBar::Bildbereich(item);
    grund.DeflateRect(4, 4);
    int nadel = 0;
    int hintergrund = 0;
    for (int y = grund.top; y < grund.bottom; ++y) {
        for (int x = grund.left; x < grund.right; ++x) {
            // The mask keeps the three colour bytes, so the comparison with kFarben does not
            // depend on what the top byte holds.
            const COLORREF c = dc.GetPixel(x, y) & 0xFFFFFF;
            nadel += c == kFarben[1] ? 1 : 0;
            hintergrund += c == kFarben[0] ? 1 : 0;
        }
    }
    // The old bitmap goes back into the device context before both local objects are destroyed,
    // since a bitmap should not be deleted while it is selected.
    dc.SelectObject(alt);
    // The limits are loose on purpose of rounding: a diagonal across the area crosses about one
    // pixel per column, and a quarter of the width is enough to prove it. The background has to
    // fill more than half of the area.
    EXPECT_GT(nadel, grund.Width() / 4) << "the diagonal in needle 1's colour";
    EXPECT_GT(hintergrund, grund.Width() * grund.Height() / 2) << "on the design's background";
}

TEST_F(FilmBarTest, PicturesOfTheStripDockedLeftInBothTabs) {
    Bloecke(12);
    // One size for each state the test goes through: docked at the side, docked at the top and
    // floating. They are set before RecalcLayout, which applies the one that fits the current
    // state.
    bar->m_szVert = CSize(130, 600);
    bar->m_szHorz = CSize(800, 140);
    bar->m_szFloat = CSize(340, 260);
    rahmen->RecalcLayout();
    bar->SetView(view);
    bar->GetListe().SetSel(1, TRUE);
    bar->GetListe().Invalidate();
    // Invalidate only requests the drawing. The pending events have to run before the picture is
    // saved, or it would show the earlier state.
    QCoreApplication::processEvents();
    EXPECT_TRUE(SpeichereFensterBild(bar->m_hWnd, "views/film", "film_links_bloecke.png"));
    bar->SelectTab(1);
    bar->GetListe().Invalidate();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SpeichereFensterBild(bar->m_hWnd, "views/film", "film_links_reihenfolge.png"));
    rahmen->DockControlBar(bar, AFX_IDW_DOCKBAR_TOP);
    rahmen->RecalcLayout();
    QCoreApplication::processEvents();
    EXPECT_TRUE(SpeichereFensterBild(bar->m_hWnd, "views/film", "film_oben.png"));
    // Floating: several columns of thumbnails of the icon size.
    rahmen->FloatControlBar(bar, CPoint(100, 100));
    rahmen->RecalcLayout();
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->IsFloating());
    EXPECT_EQ(bar->GetListe().GetStyle() & LBS_MULTICOLUMN, DWORD(LBS_MULTICOLUMN));
    EXPECT_EQ(bar->GetListe().GetCount(), 12) << "the new list box is filled again";
    EXPECT_TRUE(SpeichereFensterBild(bar->m_hWnd, "views/film", "film_schwebend.png"));
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

TEST_F(FilmBarTest, AfterBlocksWentAwayTheRefillShowsTheLastPage) {
    Bloecke(12);
    bar->m_szVert = CSize(130, 600);
    rahmen->RecalcLayout();
    bar->SetView(view);
    CListBox& liste = bar->GetListe();
    ASSERT_EQ(liste.GetCount(), 12);
    CRect client;
    liste.GetClientRect(&client);
    // The whole division counts only items that fit completely. With room for four and a half
    // items it gives 4, and the last full page of 12 items then starts at index 8.
    const int sichtbar = client.Height() / liste.GetItemHeight(0);
    ASSERT_GT(sichtbar, 0) << client.Width() << "x" << client.Height() << " item " << liste.GetItemHeight(0);
    ASSERT_LT(sichtbar, 12) << "the strip must need scrolling";
    // Asks for the last item at the top, where a page would be mostly empty. The refill has to
    // move back just far enough to fill the page with the last items.
    liste.SetTopIndex(11);
    bar->Refill(TRUE);
    EXPECT_EQ(liste.GetTopIndex(), 12 - sichtbar);
    liste.SetTopIndex(0);
    bar->Refill(TRUE);
    EXPECT_EQ(liste.GetTopIndex(), 0) << "a full page stays where it is";
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

// A view that says when its order commands apply, as a design view does:
// to the front and to the end, not one more place.
class OrdnungsView : public BlockView {
    DECLARE_MESSAGE_MAP()
protected:
    void OnUpdateJa(CCmdUI* cmdUI) { cmdUI->Enable(TRUE); }
    void OnUpdateNein(CCmdUI* cmdUI) { cmdUI->Enable(FALSE); }
};

BEGIN_MESSAGE_MAP(OrdnungsView, BlockView)
ON_UPDATE_COMMAND_UI(ID_NACH_VORN_SETZEN, &OrdnungsView::OnUpdateJa)
ON_UPDATE_COMMAND_UI(ID_NACH_HINTEN_SETZEN, &OrdnungsView::OnUpdateJa)
ON_UPDATE_COMMAND_UI(ID_EINS_NACH_VORN, &OrdnungsView::OnUpdateNein)
ON_UPDATE_COMMAND_UI(ID_EINS_NACH_HINTEN, &OrdnungsView::OnUpdateNein)
END_MESSAGE_MAP()

TEST_F(FilmBarTest, ContextMenuItemsAreEnabledThroughTheCommandRouting) {
    Bloecke(4);
    OrdnungsView* ordnung = new OrdnungsView();
    ASSERT_TRUE(ordnung->Erzeuge(rahmen, &doc));
    struct Fall {
        const char* name;
        CEdit_View* ansicht;
        int tab;  // 1 stitch order, 0 blocks
        int ausgewaehlt;
        bool schwebend;
        // The menu's items in their order with their enabled state.
        std::vector<std::pair<UINT, bool>> eintraege;
    };
    // The expected lists are compared with order and length, so a new, missing or moved menu item
    // fails as well as a wrong state. The floating case stands last because the loop never docks
    // the strip again.
    const Fall faelle[] = {
        {"stitch order, one item: moving only",
         view, 1, 1, false,
         {{ID_FILM_VERSCHIEBEN, true}, {ID_FILM_NACH_VORN, true}, {ID_FILM_NACH_HINTEN, true},
          {ID_FILM_HINTEREINANDER, false}, {ID_FILM_NACH_NADELN, false}, {ID_FILM_LINKS_RECHTS, false},
          {ID_FILM_RECHTS_LINKS, false}, {ID_FILM_AUS_DER_MITTE, false}, {ID_FILM_VERBINDEN, false}}},
        {"stitch order, two items: everything",
         view, 1, 2, false,
         {{ID_FILM_VERSCHIEBEN, true}, {ID_FILM_NACH_VORN, true}, {ID_FILM_NACH_HINTEN, true},
          {ID_FILM_HINTEREINANDER, true}, {ID_FILM_NACH_NADELN, true}, {ID_FILM_LINKS_RECHTS, true},
          {ID_FILM_RECHTS_LINKS, true}, {ID_FILM_AUS_DER_MITTE, true}, {ID_FILM_VERBINDEN, true}}},
        {"blocks, a view that does not carry the order commands: nobody handles them",
         view, 0, 1, false,
         {{ID_NACH_VORN_SETZEN, false}, {ID_EINS_NACH_VORN, false}, {ID_NACH_HINTEN_SETZEN, false},
          {ID_EINS_NACH_HINTEN, false}}},
        {"blocks, the view answers for its commands",
         ordnung, 0, 1, false,
         {{ID_NACH_VORN_SETZEN, true}, {ID_EINS_NACH_VORN, false}, {ID_NACH_HINTEN_SETZEN, true},
          {ID_EINS_NACH_HINTEN, false}}},
        {"floating, stitch order, one item: the icon size as well",
         view, 1, 1, true,
         {{ID_FILM_VERSCHIEBEN, true}, {ID_FILM_NACH_VORN, true}, {ID_FILM_NACH_HINTEN, true},
          {ID_FILM_HINTEREINANDER, false}, {ID_FILM_NACH_NADELN, false}, {ID_FILM_LINKS_RECHTS, false},
          {ID_FILM_RECHTS_LINKS, false}, {ID_FILM_AUS_DER_MITTE, false}, {ID_FILM_VERBINDEN, false},
          {ID_FILM_BILDGROESSE, true}}},
    };
    for (const Fall& fall : faelle) {
        static_cast<BlockView*>(fall.ansicht)->Setze(kWerkzeugStich, kEbeneBausteine);
        if (fall.schwebend) {
            rahmen->FloatControlBar(bar, CPoint(100, 100));
            rahmen->RecalcLayout();
            ASSERT_TRUE(bar->IsFloating()) << fall.name;
        }
        // The view is attached after its mode was set and before the tab is chosen, because
        // attaching a view in stitch mode switches the strip to the stitch order.
        bar->SetView(fall.ansicht);
        bar->SelectTab(fall.tab);
        bar->Refill(TRUE);
        bar->GetListe().SetSel(-1, FALSE);
        for (int i = 0; i < fall.ausgewaehlt; ++i) {
            bar->GetListe().SetSel(i, TRUE);
        }
        // The menu is only built, never shown, and the handle belongs to the caller, who destroys
        // it at the end of each pass.
        HMENU menue = bar->BaueKontextmenue();
        // What the popup's tracking sends its owner before it shows.
        bar->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menue), 0);
        std::vector<std::pair<UINT, bool>> eintraege;
        for (int i = 0; i < ::GetMenuItemCount(menue); ++i) {
            const UINT id = ::GetMenuItemID(menue, i);
            // GetMenuItemID answers 0 for a separator, so only real commands are collected and the
            // expected lists need no entries for the lines between them.
            if (id == 0) {
                continue;
            }
            const UINT zustand = ::GetMenuState(menue, UINT(i), MF_BYPOSITION);
            eintraege.emplace_back(id, (zustand & MF_GRAYED) == 0);
            EXPECT_EQ(zustand & MF_CHECKED, 0U) << fall.name << ": no item of these menus is ever checked";
        }
        EXPECT_EQ(eintraege, fall.eintraege) << fall.name;
        ::DestroyMenu(menue);
        // Each case leaves the strip without a view, and the extra view is therefore already
        // detached when its window is destroyed after the loop.
        bar->DetachView(fall.ansicht);
    }
    ordnung->DestroyWindow();
}

TEST_F(FilmBarTest, WithoutSelectionOrDraggingADockedStripShowsNoMenu) {
    Bloecke(2);
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    bar->SetView(view);
    bar->SelectTab(1);
    HMENU menue = bar->BaueKontextmenue();
    // Having nothing to offer is expressed by a menu without items, not by a null handle, so the
    // handle is destroyed here as well.
    EXPECT_EQ(::GetMenuItemCount(menue), 0);
    ::DestroyMenu(menue);
}

}  // namespace
}  // namespace views_test
