// The program with a design open: the design file chosen through the open
// command (32769) is drawn in its design window; a picture of the main
// window goes to test-output/app/main.

#include <QDir>
#include <QTest>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "../support/Blockschrift.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "bars/film/StichanzeigeBar.h"
#include "common/ProgramFolders.h"
#include "dialogs/suchen/SuchenDlg.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/StatusProgress.h"
#include "model/StichDaten.h"
#include "model/blocks/TransformFrame.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/bars/StatusBar.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/edit/EditView.h"
#include "views/edit/RealistischerRenderer.h"
#include "views/frame/EditFrame.h"
#include "views/verimo/VerimoAusgabe.h"

namespace progtest {
namespace {

constexpr UINT kCmdOeffnen = 32769;

// Counts exact matches. The mask drops the alpha byte, which grabbed pictures carry as 0xFF; a dot
// blended with its neighbour at a line's edge does not count.
int AnzahlPixel(const QImage& image, QRgb farbe) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF) ? 1 : 0;
        }
    }
    return n;
}

// Samples every second dot of every second row, a quarter of the picture, which is enough to tell
// which colours occur on larger areas. Alpha is masked off as in AnzahlPixel, so the values can be
// compared with masked ones.
std::set<QRgb> Farben(const QImage& image) {
    std::set<QRgb> farben;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            farben.insert(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    return farben;
}

class DesignFensterTest : public ProgrammUmgebung {};

// What a realistic pass saw of the status-bar progress while it drew.
struct Fortschrittsblick {
    // Counts the Polyline calls; linienMitFortschritt counts those during which the progress
    // existed. The two are equal when it stood through the whole pass.
    int linien = 0;
    int linienMitFortschritt = 0;
    // Whether the progress still existed when the finished picture was handed to the device.
    bool amEnde = false;
    HWND elternteil = nullptr;
    // The value -1 means that no position was read, which keeps it apart from a progress standing
    // at 0.
    int position = -1;
};
// Global because the renderer comes from a plain factory function, which cannot carry a pointer to
// the test. It must be reset before each observed pass.
Fortschrittsblick g_blick;

void Blicke(bool amEnde) {
    // Asked for anew on each call, since the point is to see when the progress exists and when it
    // does not.
    CStatusProgress* fortschritt = GetStatusProgress();
    if (!amEnde) {
        ++g_blick.linien;
        g_blick.linienMitFortschritt += fortschritt != nullptr ? 1 : 0;
        return;
    }
    g_blick.amEnde = fortschritt != nullptr;
    if (fortschritt != nullptr) {
        // Read here and not after the pass, because the control is gone by then.
        g_blick.elternteil = ::GetParent(fortschritt->GetSafeHwnd());
        g_blick.position = fortschritt->GetPos();
    }
}

// The realistic renderer looking at the status bar as it is drawn into.
class BlickenderRenderer : public CRealistischerRenderer {
public:
    void SetFarbIndex(unsigned char) override {}
    int Polyline(const POINT*, int count) override {
        Blicke(false);
        // Reports success for a line of at least two points, so that the caller goes on as if it
        // had been drawn.
        return count > 1 ? 1 : 0;
    }
    void DrawPaillette(CRect, CRect, int) override {}
    void Init(unsigned long, unsigned long, unsigned long, unsigned long, unsigned short, short,
              int) override {}
    CPalette* SetPalette(CDC*) override { return nullptr; }
    void SetScaling(POINT, SIZE, POINT, SIZE) override {}
    void ClearDIBs() override {}
    void SetToDevice(HDC, unsigned short, unsigned long) override { Blicke(true); }
    int GetPalette(unsigned long*) override { return 0; }
};
// Has the signature the view's factory hook expects; the arguments describe a real output and are
// ignored here.
std::unique_ptr<CRealistischerRenderer> ErzeugeBlickenden(unsigned long*, short, int, int,
                                                          unsigned long) {
    return std::make_unique<BlickenderRenderer>();
}

TEST_F(DesignFensterTest, ADesignChosenThroughTheOpenCommandIsDrawnInItsWindow) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);

    ui::ModalScript script;
    ui::ModalScript::Step waehle;
    waehle.kind = ui::ModalKind::CommonDialog;
    // Fills in the path and closes the file dialog in the place of the user.
    waehle.act = [&](HWND dialog) { ui::DialogDriver(dialog).ChooseFile(pfad.c_str()); };
    script.Then(waehle);
    // SendMessage returns after the dialog has closed and the file is open, so the document count
    // can be checked at once.
    frame->SendMessage(WM_COMMAND, kCmdOeffnen, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    ASSERT_EQ(m_app->GetOpenDocumentCount(), 1);

    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetTablett(), nullptr) << "the program gives its design windows the tablet";
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    // Maximizing changes the frame's layout. The layout is settled and its events are handled
    // first, then the view is painted, so that the grab below shows the final size.
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    view->UpdateWindow();
    QCoreApplication::processEvents();

    const QImage ansicht = view->GetWidget()->grab().toImage();
    // The grey is the empty area around the design; 1000 dots show that the view painted its
    // background.
    EXPECT_GT(AnzahlPixel(ansicht, qRgb(0xC0, 0xC0, 0xC0)), 1000);
    // Beside grey, black and white the stitches bring needle colours.
    std::set<QRgb> farben = Farben(ansicht);
    // Takes the ground colours out of the set, so that whatever is left must come from the
    // stitches.
    for (QRgb grund : {qRgb(0xC0, 0xC0, 0xC0), qRgb(0, 0, 0), qRgb(255, 255, 255)}) {
        farben.erase(grund & 0xFFFFFF);
    }
    EXPECT_GE(farben.size(), 1u);

    CString titel;
    frame->GetWindowText(titel);
    EXPECT_NE(std::string(titel).find("Probe"), std::string::npos) << std::string(titel);

    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/design_open.png"));
    EXPECT_TRUE(ansicht.save(ordner + "/design_view.png"));

    // The same window with grid, guide lines, marks and its rulers.
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    ASSERT_NE(doc, nullptr);
    // The guide lines go straight into the document's lists, which tells no view about them. That
    // is why the picture is invalidated by hand further down.
    doc->GetHorizontaleHilfslinien().push_back(50);
    doc->GetVertikaleHilfslinien().push_back(100);
    EditRaster raster;
    raster.sichtbar = TRUE;
    raster.stil = 1;
    view->SetRaster(raster);
    view->SetStartEndMarke(TRUE);
    // The view paints from a bitmap it keeps. Without this call UpdateWindow could show the old
    // bitmap, without grid, guide lines and marks.
    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    auto* rahmen = dynamic_cast<CEditFrame*>(kind);
    ASSERT_NE(rahmen, nullptr);
    ASSERT_NE(rahmen->GetLineal(TRUE), nullptr);
    EXPECT_TRUE(rahmen->GetLineal(TRUE)->IsWindowVisible());
    EXPECT_TRUE(kind->GetWidget()->grab().toImage().save(ordner + "/design_window_grid.png"));
    Beende();
}

// A main window wider than the design view's first bitmap: the maximized
// design window is drawn to its right edge, with no blank strip there.
TEST_F(DesignFensterTest, AWideDesignWindowIsDrawnToItsRightEdge) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1500 800\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    // Opened directly through the application; the way through the file dialog is covered by the
    // test above.
    ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    // Taken before maximizing: this is the width the bitmap had before it was made to follow the
    // window.
    const int ersteBreite = view->GetBitmapWidth();
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    view->UpdateWindow();
    QCoreApplication::processEvents();

    CRect client;
    view->GetClientRect(&client);
    // The precondition of the whole test: in a narrower window the first bitmap would do, and the
    // checks below would pass without the bitmap having grown.
    ASSERT_GT(client.Width(), ersteBreite) << "the window must be wider than the first bitmap";
    EXPECT_GE(view->GetBitmapWidth(), client.Width());
    EXPECT_GE(view->GetBitmapHeight(), client.Height());
    // The strip beyond the first bitmap's width shows the view's grey
    // background like the rest of the empty area.
    const QImage ansicht = view->GetWidget()->grab().toImage();
    // The part of the view to the right of the first bitmap, over its full height.
    const QImage streifen = ansicht.copy(ersteBreite, 0, ansicht.width() - ersteBreite, ansicht.height());
    // More than half of the strip must be background grey; the rest leaves room for stitches and
    // other drawing.
    EXPECT_GT(AnzahlPixel(streifen, qRgb(0xC0, 0xC0, 0xC0)), streifen.width() * streifen.height() / 2);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(ansicht.save(ordner + "/design_view_wide.png"));
    Beende();
}

TEST_F(DesignFensterTest, TheRealisticPassShowsItsProgressOnTheStatusBarUntilItEnds) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view->GetTablett(), nullptr) << "the program gives its design windows the tablet";
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    QCoreApplication::processEvents();

    // The factory is static and so holds for every design view, not just this one. It is set
    // before the realistic view is switched on.
    CEdit_View::SetRealistischerRendererFabrik(&ErzeugeBlickenden);
    g_blick = Fortschrittsblick();
    view->SendMessage(WM_COMMAND, 33141, 0);  // the realistic view's settings window
    ASSERT_NE(view->GetVerimoFenster(), nullptr);
    // Forces a complete new pass now, while the observing factory is still in place.
    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    // The normal factory goes back before the results are checked, because a failing ASSERT below
    // leaves the test at once and would carry the observing renderer into later tests.
    CEdit_View::SetRealistischerRendererFabrik(&ErzeugeVerimoAusgabe);

    // Without this check the comparison in the next line would also hold for 0 == 0, when nothing
    // was drawn.
    ASSERT_GT(g_blick.linien, 0) << "the pass drew through the renderer";
    EXPECT_EQ(g_blick.linienMitFortschritt, g_blick.linien) << "the progress stands through the pass";
    EXPECT_TRUE(g_blick.amEnde);
    EXPECT_EQ(g_blick.elternteil, frame->GetStatusBar().GetSafeHwnd());
    EXPECT_GT(g_blick.position, 0) << "the drawn stitches moved it";
    EXPECT_EQ(GetStatusProgress(), nullptr) << "gone after the pass";
    Beende();
}

// The stitch list docked right of the design window, in the middle of the
// design: a picture of the main window goes to stichanzeige.png.
TEST_F(DesignFensterTest, TheStitchListShowsBesideTheDesignInStitchMode) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->SendMessage(WM_COMMAND, 32836, 0);
    ASSERT_TRUE(view->IsStichModus(false));
    // The jump comes before the list is filled, since FillList takes its position from the view's
    // input context.
    ASSERT_TRUE(StichanzeigeGeheZu(view, 22));
    frame->SendMessage(WM_COMMAND, CMainFrame::kCmdStichanzeige, 0);
    CStichanzeigeBar* bar = frame->GetStichanzeigeBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsWindowVisible());
    frame->RecalcLayout();
    bar->FillList(view->GetEingabeKontext());
    view->InvalidateView();
    QCoreApplication::processEvents();
    frame->UpdateWindow();
    QCoreApplication::processEvents();
    CRect barRect;
    CRect viewRect;
    bar->GetWindowRect(&barRect);
    view->GetWindowRect(&viewRect);
    // Two dots of tolerance allow for the borders where bar and view meet.
    EXPECT_GE(barRect.left, viewRect.right - 2) << "docked right of the design window";
    EXPECT_GT(bar->GetListe().GetCount(), 4);
    // rfind with start position 0 is a test for the beginning: it gives 0 for "22 von 47 ..." and
    // npos for a title that holds the words further on.
    EXPECT_EQ(std::string(bar->GetTitelText()).rfind("22 von 47", 0), 0u)
        << std::string(bar->GetTitelText());
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/stichanzeige.png"));
    Beende();
}

// Text mode in a new design: a click places the caret, "ABCD" typed, two
// letters selected by Shift and the arrow key: the window with the caret
// shown and the two letters framed goes to text_tool_caret.png.
TEST_F(DesignFensterTest, TheTextToolShowsItsCaretAndTheSelectedLettersFramed) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    // The font registry is static and outlives a test, so it is emptied here and again at the end.
    // "Block" is then known from the registration below.
    CSchrift::ResetFontRegistry();
    CSchrift::RegisterFont("Block", &Blockschrift);
    frame->SendMessage(WM_COMMAND, 32768, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    CTextController& c = *view->GetTextController();
    // The font has to be loaded before the letters are typed, and registered before it can be
    // loaded.
    ASSERT_TRUE(c.LadeSchrift("Block"));
    frame->SendMessage(WM_COMMAND, 32838, 0);
    // Press and release at the same spot make a click and not a drag.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 250));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 250));
    for (char zeichen : std::string("ABCD")) {
        // The cast to BYTE keeps a char above 127 from being sign-extended into a huge WPARAM.
        view->SendMessage(WM_CHAR, WPARAM(BYTE(zeichen)), 0);
    }
    // Two letters back with the selection growing over them.
    c.CaretLeft(true);
    c.CaretLeft(true);
    EXPECT_EQ(c.GetAuswahl().size(), 2u);
    // Puts the caret into its shown phase, so that the picture does not depend on where the
    // blinking happens to stand.
    c.BlinkCaret(true);
    view->InvalidateView();
    QCoreApplication::processEvents();
    frame->UpdateWindow();
    QCoreApplication::processEvents();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/text_tool_caret.png"));
    // Typing has changed the design; the cleared flag lets the program close without asking about
    // saving.
    if (auto* doc = view->GetDocument()) {
        doc->SetModifiedFlag(FALSE);
    }
    Beende();
    CSchrift::ResetFontRegistry();
}

// A frame handle dragged in block mode: while the button is held the block
// is drawn where the drag puts it, with its dragged frame; the release
// scales it. The window is pictured mid-drag.
TEST_F(DesignFensterTest, AHandleDragShowsTheScaledBlockBeforeTheRelease) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    // The whole design fills the window.
    view->ZoomToRect(CRect(-320, -320, 520, 80));
    QCoreApplication::processEvents();
    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    ASSERT_TRUE(view->IsBausteinModus(false));
    // Both helpers convert with the view's zoom at the time of the call, so the same design point
    // stays correct after the zoom has been set.
    auto pixel = [&](CFloatVect p) { return ProbePixel(view, p); };
    auto lp = [&](CFloatVect p) { return ProbeLParam(view, p); };
    // The middle block (0, 0) to (300, 60) selected with its size handles.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lp(CFloatVect(150, 30)));
    view->SendMessage(WM_LBUTTONUP, 0, lp(CFloatVect(150, 30)));
    CBausteinList* markiert = view->GetMarkierteBausteine();
    ASSERT_EQ(markiert->GetCount(), 1);
    CBaustein* block = markiert->GetBaustein(markiert->GetHeadPosition());
    CRect vorher;
    // The block's size before the drag, as the reference for the growth after the release.
    block->GetBoundRect(vorher);
    vorher.NormalizeRect();
    CTransformFrame rahmen;
    block->GetFrame(rahmen, 0);
    const CFloatVect ecke = rahmen.P[2];
    // The drag scales the block only if it starts on a handle. This check keeps a miss from
    // turning into some other kind of drag.
    ASSERT_GE(view->HitTestMarked(ecke), 2) << "a corner handle";
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, lp(ecke));
    // Moves the corner 150 units to the right and not at all in height, so the block should grow
    // from a width of 300 to about 450.
    const CFloatVect ziel = ecke + CFloatVect(150, 0);
    // MK_LBUTTON in the message says that the button is held, which makes this move a part of the
    // drag.
    view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, lp(ziel));
    view->UpdateWindow();
    QCoreApplication::processEvents();
    // Grabbed before the release, so that the picture shows the preview and not the scaled result.
    const QImage bild = view->GetWidget()->grab().toImage();
    // Needle-coloured stitches of the preview beyond the block's right edge.
    const COLORREF nadel = MusterNadelFarbe();
    // Starts 15 units to the right of the unscaled block, so that its own stitches cannot be
    // counted. Together with the end 5 units short of the target, this searches from about 315 to
    // 445.
    const CPoint rechts = pixel(CFloatVect(float(std::max(rahmen.P[1].x, ecke.x)) + 15, 30));
    const CPoint weit = pixel(CFloatVect(ziel.x - 5, 30));
    int vorschau = 0;
    for (int x = std::min(rechts.x, weit.x); x <= std::max(rechts.x, weit.x); ++x) {
        for (int y = 0; y < bild.height(); ++y) {
            // QImage::pixel needs a coordinate inside the picture, so x is clamped in case the
            // strip reaches beyond the view.
            const QRgb p = bild.pixel(std::clamp(x, 0, bild.width() - 1), y);
            // COLORREF and QRgb keep red and blue in opposite places, so the dot is rebuilt with
            // RGB() before the comparison.
            vorschau += RGB(qRed(p), qGreen(p), qBlue(p)) == nadel ? 1 : 0;
        }
    }
    EXPECT_GT(vorschau, 5) << "the preview draws the block scaled while the button is held";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/block_griff_ziehen.png"));
    view->SendMessage(WM_LBUTTONUP, 0, lp(ziel));
    CRect nachher;
    block->GetBoundRect(nachher);
    nachher.NormalizeRect();
    // Asks for more than 100 of the 150 units dragged, which leaves room for rounding to screen
    // dots.
    EXPECT_GT(nachher.Width(), vorher.Width() + 100) << "the release scales the block";
    frame->SendMessage(WM_COMMAND, 32779, 0);
    if (CDocument* doc = view->GetDocument()) {
        doc->SetModifiedFlag(FALSE);
    }
    Beende();
}

// A glyph font for the character table's picture: every printable code a
// satin column in a 600 x 1000 box, slanted and widened by its code so that
// the letters differ.
void TabellenSchrift(CSchrift& font) {
    font.m_nArt = kSchriftVFont;
    // Packs a command into the second word: the top bit, the flags, the group from bit 8 upwards
    // and the code in the low byte. befehl(3, 0x2000, 1) gives 0xA301, and befehl(5, 0, 14) gives
    // 0x850E.
    const auto befehl = [](int group, WORD flags, int code) {
        StichDaten r;
        r.w0 = 0;
        r.w1 = WORD(0x8000 | flags | (group << 8) | code);
        return r;
    };
    // Codes 33 to 126, which makes 94 glyphs; the space is left out.
    for (WORD code = 33; code < 127; ++code) {
        // The remainders give each letter its own slant and width. For "A", code 65, 2405 % 450 =
        // 155 and 100 + 845 % 150 = 195; for "B" the same lines give 192 and 208.
        const int versatz = (code * 37) % 450;
        const int breite = 100 + (code * 13) % 150;
        std::vector<StichDaten> daten = {befehl(3, 0x2000, 1), befehl(5, 0, 14)};
        // The points run from side to side, the bottom pair first and then the top pair, and so
        // describe the two edges of a column.
        for (const CPoint& p : {CPoint(0, 0), CPoint(breite, 0), CPoint(versatz, 1000),
                                CPoint(versatz + breite, 1000)}) {
            daten.push_back(StichDaten(p.x, p.y));
        }
        daten.push_back(befehl(3, 0x4000, 0));
        SchriftGlyph glyph;
        glyph.code = code;
        // Taken before the glyph's records are appended, so it is the index of its first record in
        // the array that all glyphs share. With seven records per glyph the offsets go up in steps
        // of 7.
        glyph.offset = DWORD(font.m_GlyphDaten.GetSize());
        for (const StichDaten& record : daten) {
            font.m_GlyphDaten.Add(record);
        }
        glyph.count = DWORD(daten.size());
        glyph.maxX = 600;
        glyph.maxY = 1000;
        glyph.top = 1000;
        font.m_Glyphen.push_back(glyph);
    }
}

// Ctrl+F12 in text mode of a new design types the font's character table
// into it, line by line.
TEST_F(DesignFensterTest, CtrlF12TypesTheFontsCharacterTableIntoAnEmptyDesign) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string schriften = Pfad("Schriften");
    std::filesystem::create_directories(schriften);
    // An empty folder of the test's own, so that the run does not depend on the fonts installed on
    // the machine.
    SetPfad(kPfadSchriften, schriften.c_str());
    CSchrift::RegisterFont("Tabelle", &TabellenSchrift);
    frame->SendMessage(WM_COMMAND, 32768, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugText, 0);
    ASSERT_TRUE(view->IsTextModus(false));
    CTextController* controller = view->GetTextController();
    ASSERT_TRUE(controller->LadeSchrift("Tabelle"));
    controller->SetGroesse(8.0);

    // The key is delivered as a real Qt key event and not as a command, so the view gets the focus
    // first.
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), Qt::Key_F12, Qt::ControlModifier);
    QCoreApplication::processEvents();
    // Handles messages that the key press has posted to the program's own queue, which
    // processEvents alone may leave waiting.
    ui::PumpMessages();
    CEdit_Doc* doc = view->GetEditDoc();
    ASSERT_EQ(doc->GetBausteine().GetCount(), 1);
    auto* text = dynamic_cast<CTextBaustein*>(doc->GetBausteine().GetHead());
    ASSERT_NE(text, nullptr);
    std::vector<int> zeilen;
    // Counts the letters line by line along the text's chain of lines.
    for (CZeile* z = text->GetFirstLine(); z != nullptr; z = text->GetNextLine(z)) {
        zeilen.push_back(z->GetChildren().GetCount());
    }
    // With 32 letters to a line the 94 glyphs need at least three lines (32 + 32 + 30). As an
    // ASSERT it also guards the two accesses below.
    ASSERT_GE(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0], 32);
    EXPECT_EQ(zeilen[1], 32);

    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    const QImage bild = view->GetWidget()->grab().toImage();
    const COLORREF nadel = MusterNadelFarbe();
    // The needle colour is taken apart and put together again, because AnzahlPixel expects Qt's
    // order of the channels.
    EXPECT_GT(AnzahlPixel(bild, qRgb(GetRValue(nadel), GetGValue(nadel), GetBValue(nadel))), 500)
        << "the letters are drawn";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/zeichentabelle.png"));
    doc->SetModifiedFlag(FALSE);
    // The registration is global; it is removed so that later tests do not meet this font.
    CSchrift::UnregisterFont("Tabelle");
    Beende();
}

// Status pane 6 in block mode (size and stitches) and in stitch-data mode
// (stitch n of the total): the status bar pictured in both
// (status_pane_6.png, block mode above, stitch-data mode below).
TEST_F(DesignFensterTest, StatusPaneSixShowsTheSizeInBlockModeAndTheStitchInStitchMode) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    CStatusBar& bar = frame->GetStatusBar();
    // Sends the bar the message it would get when the program is idle. The test runs no idle loop,
    // so the pane would otherwise keep its old text.
    const auto feld = [&] {
        bar.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        QCoreApplication::processEvents();
        return std::string(bar.GetPaneText(bar.CommandToIndex(ID_PANE_GROESSE)));
    };
    const auto leiste = [&] {
        bar.GetWidget()->repaint();
        return bar.GetWidget()->grab().toImage();
    };
    frame->SendMessage(WM_COMMAND, 32835, 0);
    // The unit must follow after exactly 11 characters, the length of "80.0 x 36.0". This checks
    // the form of the size without fixing its digits.
    EXPECT_EQ(feld().find(" mm #"), std::string("80.0 x 36.0").size()) << feld();
    // Taken before the mode changes, because the same bar is pictured again below with its new
    // text.
    const QImage bausteine = leiste();
    frame->SendMessage(WM_COMMAND, 32836, 0);
    view->GotoStich(22);
    const std::string stich = feld();
    EXPECT_EQ(stich.rfind("22 - ", 0), 0u) << stich;
    const QImage stiche = leiste();
    // As wide as the wider of the two pictures and as high as both together; white fills whatever
    // a narrower one leaves open.
    QImage bild(std::max(bausteine.width(), stiche.width()), bausteine.height() + stiche.height(),
                QImage::Format_RGB32);
    bild.fill(Qt::white);
    for (int y = 0; y < bausteine.height(); ++y) {
        for (int x = 0; x < bausteine.width(); ++x) {
            bild.setPixel(x, y, bausteine.pixel(x, y));
        }
    }
    for (int y = 0; y < stiche.height(); ++y) {
        for (int x = 0; x < stiche.width(); ++x) {
            // Shifted down by the height of the first picture, so that the second lies directly
            // below it.
            bild.setPixel(x, bausteine.height() + y, stiche.pixel(x, y));
        }
    }
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/status_pane_6.png"));
    Beende();
}

// The search window after ">>" found the next block boundary
// (suchen_fenster.png).
TEST_F(DesignFensterTest, TheSearchWindowStaysBesideTheDesignAfterAHit) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32836, 0);
    // Starts from the first stitch, so that a block boundary still lies ahead of the search.
    view->GotoStich(1);
    frame->SendMessage(WM_COMMAND, 32797, 0);
    ASSERT_TRUE(frame->HasSuchenDlg());
    // Works on a copy of the view's current criteria and changes a single field, so the others
    // keep their values.
    SuchKriterien bloecke = view->GetEingabeKontext()->m_Suche;
    bloecke.art = 4;
    frame->SetSuchenKriterien(bloecke);
    // Remembered before the search; a hit is recognized by the input context standing in a
    // different block afterwards.
    CBaustein* vorher = view->GetEingabeKontext()->GetBlock();
    frame->SendMessage(WM_COMMAND, 32990, 0);
    EXPECT_NE(view->GetEingabeKontext()->GetBlock(), vorher);
    // The window must survive its own hit, so that the user can go on searching.
    EXPECT_TRUE(frame->GetSuchenDlg()->IsWindowVisible());
    view->InvalidateView();
    QCoreApplication::processEvents();
    frame->UpdateWindow();
    QCoreApplication::processEvents();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    // The window with its criterion, and the main window with the design
    // at the hit (suchen_treffer.png).
    EXPECT_TRUE(frame->GetSuchenDlg()->GetWidget()->grab().toImage().save(ordner + "/suchen_fenster.png"));
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/suchen_treffer.png"));
    Beende();
}


}  // namespace
}  // namespace progtest
