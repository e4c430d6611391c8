// The template view: fitting texts into their cells, the caret point past
// the filled cells, the display switches and the guarded divisions of the
// zoom limit and the vertical fit.

#include "../edit/AnsichtUmgebung.h"
#include "../edit/StillesWerkzeug.h"

#include "document/EditDoc.h"
#include "model/blocks/buchstabe/Buchstabe.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextBaustein.h"
#include "platform/gdi/Resources.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/app/CmdUI.h"
#include "views/schablone/SchabloneView.h"

#include <QDir>
#include <QIcon>
#include <QImage>
#include <QWidget>

namespace views_test {
namespace {

// Re-exports the message handlers with public access, so a test can call them directly on a view
// that has no window and needs no message loop.
class TestSchabloneView : public CSchabloneView {
public:
    using CSchabloneView::OnNadelfarben;
    using CSchabloneView::OnSchwarz;
    using CSchabloneView::OnSticheAus;
    using CSchabloneView::OnTextAnzeige;
    // Hands out a reference, so the same accessor reads the paint depth and lets a test set it to
    // simulate a paint in progress.
    int& PaintTiefe() { return m_nPaintTiefe; }
    using CSchabloneView::OnActivateView;
    using CSchabloneView::OnAusschneiden;
    using CSchabloneView::OnChar;
    using CSchabloneView::OnImeChar;
    using CSchabloneView::OnKeyDown;
    using CSchabloneView::OnKeyUp;
    using CSchabloneView::OnLoeschen;
    using CSchabloneView::OnTimer;
    using CSchabloneView::OnUpdate;
    TestSchabloneView() = default;
};

// A recording update target for the menu states.
class Zustand : public CCmdUI {
public:
    // The defaults below are chosen so that a missing call shows: enabled starts TRUE, so a test
    // for a disabled command passes only if the handler called Enable, and checked starts at -1,
    // which neither SetCheck(0) nor SetCheck(1) leaves behind.
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int check) override { checked = check; }
    // Radio and check marks end in the same field, so a test need not know which of the two a
    // handler uses. The calls record the state instead of passing it on to a menu.
    void SetRadio(BOOL on) override { checked = on ? 1 : 0; }
    void SetText(LPCTSTR text) override { shown = text; }
    std::string shown;
    BOOL enabled = TRUE;
    int checked = -1;
};

// Holds a document with a three-cell template and a view attached to it without a window. Tests
// that need real painting, icons or timers create a second view inside the frame that the base
// fixture supplies.
class SchabloneViewTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        // Three cells of 100 x 50 in a row; field 0 a box 60 wide, 5 in
        // from the top and the bottom.
        CSchablonenPara para;
        // The numbers give a page of 3 * 100 + 2 * 10 = 320 by 50 units, with cells starting at x
        // 0, 110 and 220. Heights run upwards from -50 to 0, so the expected y values in the tests
        // are negative.
        para.m_nLayoutTyp = 0;
        para.m_nZellen = 3;
        para.m_nSpalten = 3;
        para.m_nZeilen = 1;
        para.m_nZellenBreite = 100;
        para.m_nZellenHoehe = 50;
        para.m_nSpaltenAbstand = 10;
        para.m_nFelder = 1;
        // A reference into para, so the field has to be filled in before SetSchablone receives
        // para. The box spans x 10 to 70 within its cell and is 50 - 5 - 5 = 40 high.
        SchablonenFeld& f = para.m_Felder[0];
        f.art = 1;
        f.xOffset = 10;
        f.breite = 60;
        f.obenOffset = 5;
        f.untenOffset = 5;
        // Read at this point, so a derived fixture has to choose its alignment before it calls
        // this SetUp.
        f.zentrierung = zentrierung;
        doc.SetSchablone(para);
        // The document is a member of the fixture. With auto delete on, an MFC document deletes
        // itself when its last view is removed, which TearDown does.
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
    }
    void TearDown() override {
        // Detach the view while the document and the base fixture's environment still exist.
        doc.RemoveView(&view);
        AnsichtUmgebung::TearDown();
    }
    // A cell holding one text line of one letter with the box.
    CTextBaustein* Text(CRect box, WORD code = 'A') {
        // Each call appends one more cell, so the order of the calls decides which template cell a
        // text belongs to: the first call fills cell 0.
        auto* zelle = new CGruppe;
        auto* text = new CTextBaustein;
        auto* zeile = new CZeile;
        auto* buchstabe = new CBuchstabe;
        buchstabe->m_nCharCode = code;
        zeile->GetChildren().AddTail(buchstabe);
        text->GetChildren().AddTail(zeile);
        text->SetBox(CFloatVect(float(box.left), float(box.top)), CFloatVect(float(box.right), float(box.bottom)));
        zelle->GetChildren().AddTail(text);
        // From here on the group hangs in the document's list, with the text below it. The
        // returned pointer is for looking at the text; it must not be used after a layout or clear
        // command has deleted its cell.
        doc.GetBausteine().AddTail(zelle);
        return text;
    }
    // Alignment for the field of the template; 0 unless a derived fixture changes it before the
    // base SetUp runs.
    int zentrierung = 0;
    CEdit_Doc doc;
    TestSchabloneView view;
};

TEST_F(SchabloneViewTest, FittingTextsAreMovedToTheirFieldAndLeftThere) {
    // At 30 x 20 the text fits the 60 x 40 field, so it is moved without scaling. It lands at x
    // 10, and at y -50 + 5 = -45, the lower edge of the field. The second LayoutTexts must report
    // no change, which shows that the layout is stable when repeated.
    CTextBaustein* text = Text(CRect(0, 0, 30, 20));
    EXPECT_TRUE(view.LayoutTexts());
    EXPECT_EQ(text->GetOrigin(), CFloatVect(10.0F, -45.0F));
    EXPECT_FALSE(view.LayoutTexts());  // nothing left to change
    double sx = 0, sy = 0, a = 0, s = 0;
    text->GetTransformValues(sx, sy, a, s);
    EXPECT_EQ(sx, 100.0);
    EXPECT_EQ(sy, 100.0);
}

TEST_F(SchabloneViewTest, AWiderTextEndsRightAlignedToTheField) {
    // Left at the field's start, a width of 80 would reach from 10 to 90. The right edge is
    // expected at 10 + 60 = 70 instead, so the excess hangs out on the left.
    CTextBaustein* text = Text(CRect(0, 0, 80, 20));
    view.LayoutTexts();
    CRect b;
    text->GetBoundRect(b);
    EXPECT_EQ(text->GetOrigin().x + float(b.right), 70.0F);
}

class SchabloneViewZentriert : public SchabloneViewTest {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which copies the value into the template.
        zentrierung = 1;  // "VZentrieren" without "Typographisch"
        SchabloneViewTest::SetUp();
    }
};

TEST_F(SchabloneViewZentriert, AVerticallyCentredLineIsNotMovedSideways) {
    CTextBaustein* text = Text(CRect(0, 0, 80, 20));
    view.LayoutTexts();
    EXPECT_EQ(text->GetOrigin(), CFloatVect(10.0F, -35.0F));  // wider than the field, still at its start
}

TEST_F(SchabloneViewTest, TextsOfCellsThatNoLongerExistAreDeleted) {
    CTextBaustein* letzter = nullptr;
    for (int i = 0; i < 4; ++i) {
        letzter = Text(CRect(0, 0, 10, 10));
    }
    // Make the fourth text current, the one that has no cell among the three. The layout deletes
    // it, so the controller must drop its pointer too; letzter itself is dangling after that call
    // and is not touched again.
    view.GetTextController().SetCurrent(letzter, nullptr, nullptr);
    EXPECT_TRUE(view.LayoutTexts());
    EXPECT_EQ(doc.GetBausteine().GetCount(), 3);
    EXPECT_EQ(view.GetTextController().GetCurrentText(), nullptr);
}

TEST_F(SchabloneViewTest, VerticalFitCases) {
    struct Case {
        const char* name;
        double scale;
        int height;
        int field;
        double expected;
    };
    // The height is the one measured at the given scale, so the size at 100 % is height * 100 /
    // scale. Example: 30 at 50 % would be 60 at full size, too tall for 40, so the result is 50 *
    // 40 / 30, about 66.7. A height of 20 at 50 % becomes exactly 40 and returns to 100.
    const Case cases[] = {
        {"fits at 100 %", 100, 30, 40, 100},
        {"taller: scaled to exactly the field", 100, 60, 40, 100.0 * 40 / 60},
        {"shrunk before, still too tall at 100 %", 50, 30, 40, 50.0 * 40 / 30},
        {"shrunk before, fits at 100 %: back to 100", 50, 20, 40, 100},
        {"already the field's height", 80, 40, 40, 80},
        {"a line without height keeps its scale", 100, 0, 40, 100},
        {"a scale of 0 does not divide", 0, 30, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(FitScaleY(c.scale, c.height, c.field), c.expected);
    }
}

TEST_F(SchabloneViewTest, ZoomLimitOfAnEmptyPageOrNoCalibrationDoesNotDivide) {
    // The first two arguments multiply to the divisor, 40 * 50 = 2000. If either is 0, the third
    // argument comes back unchanged as the limit, here 12.
    EXPECT_DOUBLE_EQ(TemplateMaxZoom(40.0, 50, 12.0), 320000000.0 / 2000.0);
    EXPECT_DOUBLE_EQ(TemplateMaxZoom(40.0, 0, 12.0), 12.0);
    EXPECT_DOUBLE_EQ(TemplateMaxZoom(0.0, 50, 12.0), 12.0);
    EXPECT_EQ(doc.GetGesamtRect(), CRect(0, -50, 320, 0));
    // A document that was given no template has an empty page, the case in which the height passed
    // above is 0.
    CEdit_Doc leer;
    EXPECT_TRUE(leer.GetGesamtRect().IsRectEmpty());
}

TEST_F(SchabloneViewTest, CaretBeyondTheFilledCellsGoesToTheNextEmptyOne) {
    Text(CRect(0, 0, 10, 10));
    // One cell is filled, so the requested index 2 lies past the end and the caret goes to cell 1,
    // the first free one: x 110 + 10 = 120, y -50 + 5 = -45.
    CPoint p(0, 0);
    view.GetCaretPoint(p, 2, 0);
    // Cell 1 starts at x 110; the field's text origin is (10, 5).
    EXPECT_EQ(p, CPoint(120, -45));
    EXPECT_EQ(view.GetFeldIndex(CPoint(5000, 5000)), 1);
    // Brings the count to four texts for three cells, so the next free index would be 4 and has to
    // be limited to 2.
    for (int i = 0; i < 3; ++i) {
        Text(CRect(0, 0, 10, 10));
    }
    EXPECT_EQ(view.GetFeldIndex(CPoint(5000, 5000)), 2);  // never beyond the last cell
}

TEST_F(SchabloneViewTest, CollectedCodesSeparateLinesAndTexts) {
    Text(CRect(0, 0, 10, 10), 'A');
    Text(CRect(0, 0, 10, 10), 0xC4);
    CWordArray codes;
    view.CollectTexts(doc.GetBausteine(), codes);
    // Two letters and one 13 between them: the separator stands between texts, with none after the
    // last. The 0xC4 also checks that a code above 127 arrives without sign extension.
    ASSERT_EQ(codes.GetSize(), 3);
    EXPECT_EQ(codes[0], 'A');
    EXPECT_EQ(codes[1], 13);
    EXPECT_EQ(codes[2], 0xC4);
}

TEST_F(SchabloneViewTest, DisplaySwitches) {
    EXPECT_EQ(view.GetTextAnzeige(), CSchabloneView::kTextGefuellt);
    EXPECT_EQ(view.GetDisplayFlags(), 0x41u);
    Zustand aus;
    aus.m_nID = 32822;
    view.OnSticheAus();  // F2
    view.OnCmdMsg(32822, CN_UPDATE_COMMAND_UI, &aus, nullptr);
    EXPECT_EQ(aus.checked, 1);  // "Aus" checked while stitches are hidden
    // The second call takes back the first, so the command is a toggle.
    view.OnSticheAus();
    view.OnCmdMsg(32822, CN_UPDATE_COMMAND_UI, &aus, nullptr);
    EXPECT_EQ(aus.checked, 0);
    Zustand nadel;
    nadel.m_nID = 32824;
    Zustand schwarz;
    schwarz.m_nID = 32854;
    // Black and thread colours exclude each other: choosing one must clear the mark of the other,
    // so both states are queried after each choice.
    view.OnSchwarz();
    view.OnCmdMsg(32824, CN_UPDATE_COMMAND_UI, &nadel, nullptr);
    view.OnCmdMsg(32854, CN_UPDATE_COMMAND_UI, &schwarz, nullptr);
    EXPECT_EQ(nadel.checked, 0);
    EXPECT_EQ(schwarz.checked, 1);
    view.OnNadelfarben();
    view.OnCmdMsg(32824, CN_UPDATE_COMMAND_UI, &nadel, nullptr);
    view.OnCmdMsg(32854, CN_UPDATE_COMMAND_UI, &schwarz, nullptr);
    EXPECT_EQ(nadel.checked, 1);
    EXPECT_EQ(schwarz.checked, 0);
    view.OnTextAnzeige(CSchabloneView::kTextKoordinaten);
    // 0x20C1 holds the bits of the filled display (0x41) and of the stitch display (0x81)
    // together, plus 0x2000.
    EXPECT_EQ(view.GetDisplayFlags(), 0x20C1u);
    view.OnTextAnzeige(CSchabloneView::kTextStiche);
    EXPECT_EQ(view.GetDisplayFlags(), 0x81u);
    {
        TestSchabloneView erste;  // no template view was active yet
        EXPECT_EQ(erste.GetTextAnzeige(), CSchabloneView::kTextGefuellt);
    }
    // A new view takes its display settings from the active template view in its constructor, so
    // the activation has to come before zweite is built.
    view.OnActivateView(TRUE, &view, nullptr);
    TestSchabloneView zweite;  // opened while the first is active
    EXPECT_EQ(zweite.GetTextAnzeige(), CSchabloneView::kTextStiche);
    EXPECT_EQ(zweite.GetStichFlags(), view.GetStichFlags());
}

TEST_F(SchabloneViewTest, ARibbonPageShowsItsNumberedCellsFilledAndEmpty) {
    Text(CRect(0, 0, 30, 20));
    view.LayoutTexts();
    // As a design of the program: its background colour is the program's
    // (white by default), not a colour table left empty.
    const COLORREF weiss = RGB(255, 255, 255);
    doc.SetFarben(&weiss, 0, 1);
    CVuqView::SetCalibration(CSize(40, 40));
    auto* fenster = new TestSchabloneView();
    doc.AddView(fenster);
    ASSERT_TRUE(fenster->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), rahmen, 101));
    // Called by hand, because the view is created directly here and not through a document
    // template, which would normally trigger it.
    fenster->OnInitialUpdate();
    rahmen->ShowWindow(SW_SHOW);
    fenster->UpdateWindow();
    Pump(20);
    // The frame of cell 2 (x 110 to 211) in the contrast colour.
    const CPoint links = fenster->CDIBSectionView::LogicalToClient(CPoint(110, -25));
    EXPECT_EQ(ClientPixel(*fenster, links.x, links.y), fenster->GetContrastColor());
    // Saving an image does not create directories, so the folder must exist first. The picture is
    // for viewing; the test checks that it could be written, not what it shows.
    ASSERT_TRUE(QDir().mkpath(QString(QUILLET_TEST_OUTPUT_DIR) + "/views"));
    EXPECT_TRUE(fenster->GetWidget()->grab().toImage().save(QString(QUILLET_TEST_OUTPUT_DIR) +
                                                             "/views/schablone_seite.png"));
    fenster->DestroyWindow();
}

TEST_F(SchabloneViewTest, APaintDuringAPaintRunsOnceAfterIt) {
    auto* fenster = new TestSchabloneView();
    doc.AddView(fenster);
    ASSERT_TRUE(fenster->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), rahmen, 103));
    // The depth works as a small state: 0 is idle, 1 is painting, 2 is painting with another paint
    // requested. Further requests at 2 leave it there, so several nested paints collapse into one.
    fenster->PaintTiefe() = 1;  // as inside a paint
    fenster->SendMessage(WM_PAINT);
    EXPECT_EQ(fenster->PaintTiefe(), 2);
    fenster->SendMessage(WM_PAINT);  // dropped: one repaint is posted already
    EXPECT_EQ(fenster->PaintTiefe(), 2);
    // Stands in for the end of the outer paint. The next WM_PAINT then runs normally and must
    // bring the depth back to 0.
    fenster->PaintTiefe() = 0;
    fenster->SendMessage(WM_PAINT);
    EXPECT_EQ(fenster->PaintTiefe(), 0);
    fenster->DestroyWindow();
}

TEST_F(SchabloneViewTest, AMarkAreaIsTheBlockWidenedByAFifthAndTheKindGivesTheIcon) {
    CTextBaustein* text = Text(CRect(0, 0, 50, 20));
    text->SetOrigin(CFloatVect(100.0F, 200.0F));
    CRect r;
    view.GetMarkRect(&r, text);
    CRect b;
    text->GetBoundRect(b);
    b.OffsetRect(100, 200);
    b.NormalizeRect();
    // The fifth is added on each side with integer division: a 50 x 20 block grows by 10 to the
    // left and right and by 4 above and below.
    EXPECT_EQ(r, CRect(b.left - b.Width() / 5, b.top - b.Height() / 5, b.right + b.Width() / 5,
                       b.bottom + b.Height() / 5));
    // r still holds the previous area, so this shows that a null text resets the rectangle rather
    // than leaving it as it was.
    view.GetMarkRect(&r, nullptr);
    EXPECT_TRUE(r.IsRectNull());
    const int icons[] = {0, CSchabloneView::kIconBaendchen, CSchabloneView::kIconBordure,
                         CSchabloneView::kIconEinzelmotiv};
    for (int art = 0; art <= 3; ++art) {
        SCOPED_TRACE(art);
        doc.SetSchablonenArt(art);
        EXPECT_EQ(view.GetSeitenIcon(), icons[art]);
    }
}

TEST_F(SchabloneViewTest, AFullRelayoutGivesTheFrameTheBigIconOfTheTemplateKind) {
    auto* fenster = new TestSchabloneView();
    doc.AddView(fenster);
    ASSERT_TRUE(fenster->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100),
                                rahmen, 104));
    // Looks the icon up anew on each call, since every relayout may replace it.
    const auto gross = [&] { return ui::Lookup(rahmen->m_hWnd)->icons[ICON_BIG]; };
    const HINSTANCE programm = gdi::ModuleHandle(gdi::kProgramModule);
    // Resource ids indexed by template kind; kind 0 has no icon, and its entry is not loaded.
    const int icons[] = {0, 9, 8, 330};
    HICON gesehen[4] = {};
    // Kind 1 comes twice with kind 0 in between: 0 must remove the icon set before it, and the
    // second 1 must bring back the same handle as the first.
    for (int art : {1, 2, 3, 0, 1}) {
        SCOPED_TRACE(art);
        doc.SetSchablonenArt(art);
        fenster->OnUpdate(nullptr, kHinweisAusdehnung, nullptr);
        if (art == 0) {
            EXPECT_EQ(gross(), nullptr);
            EXPECT_TRUE(rahmen->GetWidget()->windowIcon().isNull());
            continue;
        }
        ASSERT_NE(gross(), nullptr);
        // The icon resource of the kind, loaded once.
        const auto bild = gdi::LookupIcon(gross());
        const auto resource = gdi::LookupIcon(LoadIcon(programm, MAKEINTRESOURCE(icons[art])));
        ASSERT_NE(bild, nullptr);
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(bild->image, resource->image);
        EXPECT_EQ(bild->image.size(), QSize(32, 32));
        EXPECT_FALSE(rahmen->GetWidget()->windowIcon().isNull());
        // Passes on the first sight of a kind; after that the handle must match the remembered
        // one, so a relayout does not load another copy.
        EXPECT_TRUE(gesehen[art] == nullptr || gesehen[art] == gross());
        gesehen[art] = gross();
    }
    EXPECT_NE(gesehen[1], gesehen[2]);
    EXPECT_NE(gesehen[2], gesehen[3]);
    fenster->DestroyWindow();
}

// The reporter is a plain function pointer and cannot carry a test object, so its calls are
// collected in a global that the test clears first.
std::vector<std::string> g_UndoTexte;
void MerkeUndoText(BOOL redo, const CString& name) {
    g_UndoTexte.push_back((redo ? "redo:" : "undo:") + std::string(name));
}

TEST_F(SchabloneViewTest, UndoAndRedoWithoutStepsAreDisabledAndNameNothing) {
    CSchabloneView::SetUndoTextMelder(&MerkeUndoText);
    g_UndoTexte.clear();
    Zustand undo;
    undo.m_nID = 32779;
    view.OnCmdMsg(32779, CN_UPDATE_COMMAND_UI, &undo, nullptr);
    Zustand redo;
    redo.m_nID = 33146;
    view.OnCmdMsg(33146, CN_UPDATE_COMMAND_UI, &redo, nullptr);
    EXPECT_FALSE(undo.enabled);
    EXPECT_FALSE(redo.enabled);
    // Each update reports once, even with nothing to undo or redo. The empty name after the prefix
    // lets the receiver clear an earlier text.
    EXPECT_EQ(g_UndoTexte, (std::vector<std::string>{"undo:", "redo:"}));
    // The reporter is set on the class and outlives this view, so it is taken out again for the
    // following tests.
    CSchabloneView::SetUndoTextMelder(nullptr);
}

TEST_F(SchabloneViewTest, ClearingThePageAndItsStatusText) {
    Zustand loeschen;
    loeschen.m_nID = 33167;
    view.OnCmdMsg(33167, CN_UPDATE_COMMAND_UI, &loeschen, nullptr);
    EXPECT_FALSE(loeschen.enabled);  // nothing to clear
    Text(CRect(0, 0, 10, 10));
    Text(CRect(0, 0, 10, 10));
    view.OnCmdMsg(33167, CN_UPDATE_COMMAND_UI, &loeschen, nullptr);
    EXPECT_TRUE(loeschen.enabled);
    view.OnCmdMsg(33140, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(doc.GetBausteine().IsEmpty());
    Zustand status;
    status.m_nID = 6;
    view.OnCmdMsg(6, CN_UPDATE_COMMAND_UI, &status, nullptr);
    // The size is that of the template page, not of the texts, and so survives the clearing: 320 x
    // 50 units at ten per millimetre.
    EXPECT_EQ(status.shown, "32.0 x 5.0 mm #0");
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

// Records what the template view hands its tool.
class TastenWerkzeug : public StillesWerkzeug {
public:
    // Left and Home share one tool method and differ in the flag, as do Right and End below;
    // recording separate words shows that the view passes the right flag.
    void OnKeyLeft(CView*, BOOL home) override { schritte.push_back(home ? "Home" : "Left"); }
    void OnKeyRight(CView*, BOOL end) override { schritte.push_back(end ? "End" : "Right"); }
    void OnKeyUp(CView*, int) override { schritte.push_back("Up"); }
    void OnKeyDown(CView*, int) override { schritte.push_back("Down"); }
    void OnPageUp(CView*) override { schritte.push_back("PageUp"); }
    void OnPageDown(CView*) override { schritte.push_back("PageDown"); }
    void Delete(CView*, BOOL cut) override { schritte.push_back(cut ? "Cut" : "Delete"); }
    BOOL OnChar(CView*, UINT ch) override {
        schritte.push_back("Char " + std::to_string(ch));
        return TRUE;
    }
    void OnToolTimer(CView*) override { schritte.push_back("Timer"); }
    // The view asks for the cursor again when a modifier key changes, so in the key test this call
    // stands for a Shift press or release.
    BOOL SetCursor(CView*) override {
        schritte.push_back("Modifier");
        return TRUE;
    }
    std::vector<std::string> schritte;
};

// The lookup is a plain function without context, so the fixture's tool reaches it through this
// pointer. The requested tool number is ignored.
TastenWerkzeug* g_tasten = nullptr;
CMausWerkzeug* FindeTasten(int) {
    return g_tasten;
}

class SchabloneViewTasten : public SchabloneViewTest {
protected:
    void SetUp() override {
        SchabloneViewTest::SetUp();
        // Set the pointer before installing the lookup. TearDown goes the other way round, so the
        // lookup is gone before the pointer is cleared and the tool member destroyed.
        g_tasten = &werkzeug;
        SetMausWerkzeugLookup(&FindeTasten);
    }
    void TearDown() override {
        SetMausWerkzeugLookup(nullptr);
        g_tasten = nullptr;
        SchabloneViewTest::TearDown();
    }
    TastenWerkzeug werkzeug;
};

// The previous-state bit of a key's flags: the key repeats.
constexpr UINT kRepeat = 0x4000;

TEST_F(SchabloneViewTasten, KeysGoToTheToolAndAHeldModifierActsOnce) {
    // Of these four calls two reach the tool: the first press of Shift and its release. The
    // repeats of Shift and Control are swallowed.
    view.OnKeyDown(VK_SHIFT, 1, 0);
    view.OnKeyDown(VK_SHIFT, 1, kRepeat);
    view.OnKeyDown(VK_CONTROL, 1, kRepeat);
    view.OnKeyUp(VK_SHIFT, 1, 0);
    // 'A' as a key leaves no entry in the expected list; characters reach the tool through OnChar
    // and OnImeChar, the latter with both bytes in one code, 0x8140 = 33088.
    for (UINT key : {VK_LEFT, VK_HOME, VK_RIGHT, VK_END, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_DELETE, UINT('A')}) {
        view.OnKeyDown(key, 1, 0);
    }
    view.OnChar('x', 1, 0);
    view.OnImeChar(0x8140, 0);  // a double-byte character
    view.OnTimer(CSchabloneView::kCaretTimerId);
    view.OnAusschneiden();
    view.OnLoeschen();
    const std::vector<std::string> erwartet = {"Modifier", "Modifier", "Left",     "Home",    "Right",
                                               "End",      "Up",       "Down",     "PageUp",  "PageDown",
                                               "Delete",   "Char 120", "Char 33088", "Timer", "Cut",
                                               "Delete"};
    EXPECT_EQ(werkzeug.schritte, erwartet);
}

std::vector<WORD> g_Gewaehlt;
// Replaces the character dialog: it returns the prepared codes at once, and an empty list counts
// as cancelled.
bool Zeichentabelle(const CSchrift&, CWnd*, std::vector<WORD>& codes) {
    codes = g_Gewaehlt;
    return !codes.empty();
}

TEST_F(SchabloneViewTasten, TheCharacterTableTypesTheChosenCodesInOrder) {
    CSchabloneView::SchablonenDialoge dialoge;
    dialoge.zeichentabelle = &Zeichentabelle;
    CSchabloneView::SetSchablonenDialoge(dialoge);
    g_Gewaehlt = {};
    view.OnCmdMsg(40054, CN_COMMAND, nullptr, nullptr);  // cancelled
    EXPECT_TRUE(werkzeug.schritte.empty());
    g_Gewaehlt = {WORD('X'), WORD(0xE4)};
    view.OnCmdMsg(40054, CN_COMMAND, nullptr, nullptr);
    // The chosen codes take the same way as typed characters, through the tool's OnChar: 'X' is 88
    // and 0xE4 is 228.
    EXPECT_EQ(werkzeug.schritte, (std::vector<std::string>{"Char 88", "Char 228"}));
    EXPECT_EQ(view.GetTextController().GetView(), static_cast<CEingabeView*>(&view));
    // The dialogs belong to the class, so an empty set is put back, or later tests would still
    // reach the replacement.
    CSchabloneView::SetSchablonenDialoge(CSchabloneView::SchablonenDialoge());
}

TEST_F(SchabloneViewTasten, TheCaretTimerRunsWhileTheViewIsActive) {
    auto* fenster = new TestSchabloneView();
    doc.AddView(fenster);
    ASSERT_TRUE(fenster->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 100), rahmen, 104));
    EXPECT_FALSE(fenster->IsCaretTimerRunning());
    // Creating the window alone does not start the timer; activation does, and it also makes this
    // view the one the text controller works on. Deactivation must stop the timer while the window
    // still exists.
    fenster->OnActivateView(TRUE, fenster, nullptr);
    EXPECT_TRUE(fenster->IsCaretTimerRunning());
    EXPECT_EQ(fenster->GetTextController().GetView(), static_cast<CEingabeView*>(fenster));
    fenster->OnActivateView(FALSE, nullptr, fenster);
    EXPECT_FALSE(fenster->IsCaretTimerRunning());
    fenster->DestroyWindow();
}

}  // namespace
}  // namespace views_test
