// Pictures of the main window for a person to look at
// (test-output/app/main): as started, with large buttons, with the popup
// palettes at a point and in the embedded layout. Each also checks what it
// must show.

#include <QDir>
#include <QPainter>
#include <QWidget>

#include "../shell/QemTestPeer.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "AlphabetFixture.h"
#include "bars/alphabet/AlphEditParaBar.h"
#include "dialogs/ringbuffer/RingbufferFullDlg.h"
#include "dialogs/ringbuffer/RingbufferResources.h"
#include "dialogs/ringbuffer/RingbufferWnd.h"
#include "document/maschine/LockedIniFile.h"
#include "document/maschine/RingbufVerwaltung.h"
#include "platform/ui/controls/ListCtrl.h"
#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "bars/BausteinParaBar.h"
#include "bars/FlyoutToolBar.h"
#include "bars/HelplineParaBar.h"
#include "bars/ProgParaBar.h"
#include "bars/textbar/TextParaBar.h"
#include "controls/ParaEditBox.h"
#include "document/EditDoc.h"
#include "lettering/katalog/FontKatalog.h"
#include "lettering/vorschau/SchriftVorschau.h"
#include "model/EingabeKontext.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "support/Blockschrift.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <filesystem>
#include <fstream>
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/dialogs/Dialog.h"

namespace progtest {
namespace {

QString OutputFolder() {
    const QString folder = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(folder);
    return folder;
}

CRect RectOf(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The frame and the visible floating bar frames, drawn where they stand.
QImage Bild(CMainFrame& frame) {
    std::vector<CWnd*> windows{&frame};
    // Popups wait far off the screen until they pop up.
    for (UINT id : {kPopupModus1, kPopupModus2, kPopupZoom}) {
        if (!frame.IsPopupShown()) {
            break;
        }
        CFrameWnd* floating = GetFloatingFrameOf(frame.GetPopup(id));
        if (floating != nullptr && floating->IsWindowVisible()) {
            windows.push_back(floating);
        }
    }
    CRect all;
    for (CWnd* wnd : windows) {
        all.UnionRect(&all, RectOf(*wnd));
    }
    QImage image(all.Width(), all.Height(), QImage::Format_RGB32);
    image.fill(QColor(0, 128, 128));
    QPainter painter(&image);
    for (CWnd* wnd : windows) {
        const CRect rect = RectOf(*wnd);
        painter.drawImage(rect.left - all.left, rect.top - all.top, wnd->GetWidget()->window()->grab().toImage());
    }
    return image;
}

// How many different colours a row of the picture holds.
int FarbenInZeile(const QImage& image, int y) {
    std::set<QRgb> colours;
    for (int x = 0; x < image.width(); ++x) {
        colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}

// The main window with a flyout's floating frame drawn where it stands.
QImage MitFlyout(CMainFrame& frame, CFrameWnd& floating) {
    frame.RecalcLayout();
    QCoreApplication::processEvents();
    QImage image = Bild(frame);
    const CRect window = RectOf(frame);
    const CRect rect = RectOf(floating);
    QPainter painter(&image);
    painter.drawImage(rect.left - window.left, rect.top - window.top, floating.GetWidget()->window()->grab().toImage());
    return image;
}

// A new design through Datei > Neu, its window maximised; its view.
CEdit_View* NeuesMuster(CMainFrame& frame) {
    frame.SendMessage(WM_COMMAND, 32768, 0);
    CMDIChildWnd* kind = frame.MDIGetActive();
    if (kind == nullptr) {
        return nullptr;
    }
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame.RecalcLayout();
    return dynamic_cast<CEdit_View*>(kind->GetActiveView());
}

class ScreenshotTest : public ProgrammUmgebung {
protected:
    void Speichere(CMainFrame& frame, const char* name, QImage* out = nullptr) {
        // The bars as a person sees them once the program is idle: buttons
        // enabled or disabled, the status panes filled.
        frame.SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        frame.RecalcLayout();
        QCoreApplication::processEvents();
        const QImage image = Bild(frame);
        EXPECT_TRUE(image.save(OutputFolder() + "/" + name + ".png")) << name;
        if (out != nullptr) {
            *out = image;
        }
    }
};

TEST_F(ScreenshotTest, TheMainWindowAsStartedWithLargeButtonsAndWithPopups) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=20 20 820 560\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    QImage image;
    Speichere(*frame, "main_window", &image);
    // The main tool bar's row carries its glyphs.
    const CRect tools = RectOf(frame->GetMainToolBar());
    const CRect window = RectOf(*frame);
    EXPECT_GT(FarbenInZeile(image, tools.CenterPoint().y - window.top), 4);

    frame->SendMessage(WM_COMMAND, ID_GROSSE_BUTTONS, 0);
    Speichere(*frame, "main_window_large");
    EXPECT_EQ(RectOf(frame->GetMainToolBar()).Height() > tools.Height(), true);
    frame->SendMessage(WM_COMMAND, ID_GROSSE_BUTTONS, 0);

    frame->SwitchParaBar(32801, 0, 300, 300);
    ASSERT_TRUE(frame->IsPopupShown());
    Speichere(*frame, "main_window_popups", &image);
    EXPECT_GT(image.width(), window.Width() - 1);
    Beende();
}

TEST_F(ScreenshotTest, TheEmbeddedLayout) {
    QemTestPeer peer(QemSocketPath(), QemTestPeer::Antwort::Richtig);
    ASSERT_TRUE(peer.Lauscht());
    SchreibeProfil();
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    QImage image;
    Speichere(*frame, "main_window_embedded", &image);
    EXPECT_EQ(image.size(), QSize(kEingebettetBreite, kEingebettetHoehe));
    Beende();
}

// The stitch-programming bar over a design in the reference-point mode:
// the outer-contour layout, the manual layout of a design with an initial
// machine state (machine kind 2) and the open division flyout.
TEST_F(ScreenshotTest, TheStitchProgrammingBarLayoutsAndItsDivisionFlyout) {
    RegisterProgrammParaBars();
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1180 700\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CMDIChildWnd* kind = OeffneUeberDialog(*frame, pfad);
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32837, 0);
    frame->SendMessage(WM_COMMAND, 32827, 0);  // insert mode: the input kinds can be chosen
    frame->SendMessage(WM_COMMAND, 32801, 0);
    m_app->OnIdle(0);
    frame->SendMessage(WM_COMMAND, 32881, 0);  // both sides: both fringe boxes
    frame->SendMessage(WM_COMMAND, 32874, 0);  // simple division: percent and length
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
    }
    auto* bar = dynamic_cast<CProgParaBar*>(frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetLayoutArt(), 32801u);
    QImage image;
    Speichere(*frame, "prog_bar_outer_contour", &image);
    // The bar's row shows its pictures and boxes.
    const CRect barRect = RectOf(*bar);
    const CRect window = RectOf(*frame);
    EXPECT_GT(FarbenInZeile(image, barRect.CenterPoint().y - window.top), 4);

    // The division flyout below its button.
    frame->SendMessage(WM_COMMAND, 32872, 0);
    CFlyoutToolBar* flyout = bar->GetFlyout();
    ASSERT_NE(flyout, nullptr);
    CFrameWnd* floating = flyout->GetFloatingFrame();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(MitFlyout(*frame, *floating).save(OutputFolder() + "/prog_bar_division_flyout.png"));
    CRect knopf;
    bar->GetItemRect(bar->CommandToIndex(32872), &knopf);
    bar->ClientToScreen(&knopf);
    EXPECT_EQ(RectOf(*floating).left, knopf.left);
    flyout->SendMessage(WM_LBUTTONUP, CFlyoutToolBar::kOutsideClick, LPARAM(-1));

    // Stitch-data editing of a design with an initial machine state: the Schiffli layout.
    view->GetEditDoc()->GetAnfangszustand().m_Art = kZustandMit;
    frame->SendMessage(WM_COMMAND, 32836, 0);
    m_app->OnIdle(0);
    bar->UpdateFromSelection();
    ASSERT_EQ(bar->GetLayoutArt(), kProgLayoutManuell);
    EXPECT_EQ(bar->GetItemID(0), 33043u);
    Speichere(*frame, "prog_bar_manual_kind2");
    ui::ModalScript nichtSpeichern;
    nichtSpeichern.AnswerMessageBox(IDNO, "speichern");
    Beende();
}

// The manual layout of machine kind 0 with the sequin buttons: device 1 a
// multiple device whose size 1 is on at the current stitch (active), device
// 2 a single one (its sizes 2 and 3 greyed); then line input with the
// sequin automatic on and the open stitch-type flyout.
TEST_F(ScreenshotTest, TheStitchProgrammingBarsSequinButtonsAndStitchTypeFlyout) {
    RegisterProgrammParaBars();
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1180 700\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_View* view = NeuesMuster(*frame);
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    doc->GetKopfKl()[768] = 1;
    frame->SendMessage(WM_COMMAND, 32836, 0);
    for (CPoint p : {CPoint(700, 300), CPoint(760, 330), CPoint(820, 290)}) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    // The frame shows the stitch-programming bar once it is idle.
    m_app->OnIdle(0);
    frame->SendMessage(WM_COMMAND, 32905, 0);
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
    }
    auto* bar = dynamic_cast<CProgParaBar*>(frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetLayoutArt(), kProgLayoutManuell);
    const auto bild = [&](UINT id) {
        UINT found = 0;
        UINT style = 0;
        int image = -1;
        bar->GetButtonInfo(bar->CommandToIndex(id), found, style, image);
        return image;
    };
    EXPECT_EQ(bild(32905), 58) << "device 1 size 1 on";
    EXPECT_EQ(bild(33270), 61);
    EXPECT_EQ(bild(33255), 45) << "device 2 without a multiple device";
    Speichere(*frame, "prog_bar_sequins");

    // Line input: a running line, the sequin automatic on, its stitch types.
    frame->SendMessage(WM_COMMAND, 32837, 0);
    if (!view->GetEingabeKontext()->IsEinfuegeModus()) {
        frame->SendMessage(WM_COMMAND, 32827, 0);
    }
    frame->SendMessage(WM_COMMAND, 32826, 0);
    for (CPoint p : {CPoint(300, 420), CPoint(420, 480), CPoint(520, 440)}) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    view->GetEingabeKontext()->m_Zustand.m_Paillette = 1;
    m_app->OnIdle(0);
    frame->SendMessage(WM_COMMAND, 40058, 0);
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
    }
    ASSERT_GE(bar->CommandToIndex(40065), 0);
    frame->SendMessage(WM_COMMAND, 40065, 0);
    CFlyoutToolBar* flyout = bar->GetFlyout();
    ASSERT_NE(flyout, nullptr);
    CFrameWnd* floating = flyout->GetFloatingFrame();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(MitFlyout(*frame, *floating).save(OutputFolder() + "/prog_bar_sequin_flyout.png"));
    flyout->SendMessage(WM_LBUTTONUP, CFlyoutToolBar::kOutsideClick, LPARAM(-1));
    ui::ModalScript nichtSpeichern;
    nichtSpeichern.AnswerMessageBox(IDNO, "speichern");
    Beende();
}

// The help-line bar of the drawing-line tool with a circle selected: its
// centre, radius and angles with their icons and units.
TEST_F(ScreenshotTest, TheHelplineBarWithACircleSelected) {
    RegisterProgrammParaBars();
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1180 700\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_View* view = NeuesMuster(*frame);
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, 32989, 0);
    m_app->OnIdle(0);
    auto* kreis = new CHelplineBaustein();
    kreis->SetCircle(400, 300, 250);
    view->GetEditDoc()->GetZeichenlinien().AddTail(kreis);
    view->GetHelplineEditor().SetInsertMode(false);
    view->GetHelplineEditor().SelectBaustein(kreis);
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
    }
    auto* bar = dynamic_cast<CHelplineParaBar*>(frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_NE(bar->GetAbschnitte() & CHelplineParaBar::kAbschnittKreis, 0);
    Speichere(*frame, "helpline_bar_circle");
    // The line went in without a step: nothing to save.
    Beende();
}

// The frame with every other visible top-level window over it (dialogs,
// dropped lists, previews), drawn where they stand.
QImage BildMitFenstern(CMainFrame& frame) {
    const CRect window = RectOf(frame);
    QImage image = Bild(frame);
    QPainter painter(&image);
    QWidget* main = frame.GetWidget()->window();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == main || !top->isVisible() || top->windowHandle() == nullptr) {
            continue;
        }
        const QRect lage = top->frameGeometry();
        if (!lage.intersects(QRect(window.left, window.top, window.Width(), window.Height()))) {
            continue;
        }
        painter.drawImage(lage.left() - window.left, lage.top() - window.top, top->grab().toImage());
    }
    return image;
}

TEST_F(ScreenshotTest, TheTextBarWithItsParameterDialogAndTheDroppedFontCombo) {
    RegisterProgrammParaBars();
    CSchrift::ResetFontRegistry();
    for (const char* title : {"Antiqua", "Block", "Sternzeichen"}) {
        CSchrift::RegisterFont(title, &Blockschrift);
    }
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1180 700\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path fonts = m_root / "fonts";
    std::filesystem::create_directories(fonts);
    for (const char* name : {"Antiqua.VFont", "Block.TFont", "Sternzeichen.PFont"}) {
        std::ofstream(fonts / name) << "x";
    }
    SetPfad(kPfadSchriften, fonts.string().c_str());
    SetFontListChanged(true);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CMDIChildWnd* kind = OeffneUeberDialog(*frame, pfad);
    ASSERT_NE(kind, nullptr);
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    kind->SendMessage(WM_COMMAND, 32838, 0);
    CTextController* c = view->GetTextController();
    ASSERT_TRUE(c->LadeSchrift("Antiqua"));
    c->SetCurrent(nullptr, nullptr, nullptr);
    ASSERT_TRUE(c->TippeZeichen('A'));
    ASSERT_TRUE(c->TippeZeichen('B'));
    c->SetGroesse(40.0);
    c->SelectAll();
    m_app->OnIdle(0);
    auto* bar = dynamic_cast<CTextParaBar*>(frame->GetParaBar());
    ASSERT_NE(bar, nullptr);
    frame->SendMessage(WM_COMMAND, 32910, 0);
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
    }
    ASSERT_TRUE(bar->GetDialog().IsWindowVisible());
    // Beside the bar, which it would cover at its first place.
    bar->GetDialog().SetWindowPos(nullptr, 640, 140, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    QImage image = BildMitFenstern(*frame);
    EXPECT_TRUE(image.save(OutputFolder() + "/text_bar.png"));
    const CRect barRect = RectOf(*bar);
    EXPECT_GT(FarbenInZeile(image, barRect.CenterPoint().y - RectOf(*frame).top), 4);
    CString size;
    bar->GetEditBox(32913)->GetWindowText(size);
    EXPECT_EQ(size, "") << "the letters differ in size";

    // The font list dropped with the highlighted font previewed beside it.
    frame->SendMessage(WM_COMMAND, 32910, 0);
    CSchriftComboBox& combo = bar->GetSchriftCombo();
    combo.SetPreviewSample("");
    combo.SetCurSel(combo.FindFont("Sternzeichen"));
    // The open list is a window of the display's own: pictured only in real
    // X windows (the offscreen platform cannot show it).
    if (QGuiApplication::platformName() == "xcb") {
        combo.ShowDropDown(TRUE);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        ASSERT_NE(combo.GetVorschau(), nullptr) << "drawing the highlighted item shows the preview";
        ASSERT_NE(combo.GetVorschau()->GetText(), nullptr);
        CString sample;
        combo.GetVorschau()->GetText()->GetText(sample);
        EXPECT_EQ(sample, "abcde");
        CRect lage;
        combo.GetVorschau()->GetWindowRect(&lage);
        CRect feld;
        combo.GetClientRect(&feld);
        combo.ClientToScreen(&feld);
        EXPECT_EQ(lage.left, feld.right);
        EXPECT_EQ(lage.bottom, feld.bottom);
        QImage liste = BildMitFenstern(*frame);
        // The open list's own window, drawn where it stands.
        if (auto* box = qobject_cast<QComboBox*>(combo.GetWidget()); box != nullptr && box->view() != nullptr) {
            QWidget* popup = box->view()->window();
            const CRect window = RectOf(*frame);
            QPainter painter(&liste);
            painter.drawImage(popup->frameGeometry().left() - window.left, popup->frameGeometry().top() - window.top,
                              popup->grab().toImage());
        }
        EXPECT_TRUE(liste.save(OutputFolder() + "/font_combo.png"));
        combo.ShowDropDown(FALSE);
    }
    ui::ModalScript nichtSpeichern;
    nichtSpeichern.AnswerMessageBox(IDNO, "speichern");
    Beende();
    CSchrift::ResetFontRegistry();
}


// The block bar of the block tool in four of its modes, one above the
// other: a plain block (transform boxes with units and icons), a free text
// (its two text buttons in front), a text on a circle (fitting, direction,
// alignment, position, curve distance and the three angles) and a text in
// an envelope.
TEST_F(ScreenshotTest, TheBlockBarInItsModes) {
    RegisterProgrammParaBars();
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1280 700\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string pfad = Pfad("Probe.NC");
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(*m_app, frame, pfad);
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    frame->SendMessage(WM_COMMAND, 32835, 0);
    auto* frei = new CTextBaustein;
    frei->GetChildren().AddTail(new CZeile);
    auto* kreislinie = new CHelplineBaustein;
    kreislinie->SetCircle(0, 0, 400);
    doc->GetZeichenlinien().AddTail(kreislinie);
    auto* aufKreis = new CTextBaustein;
    aufKreis->GetChildren().AddTail(new CZeile);
    aufKreis->AttachToHelpline(kreislinie, 0, 1.0F, 1.0F, 0.0F, 700.0F);
    auto* umhuellt = new CTextBaustein;
    umhuellt->GetChildren().AddTail(new CZeile);
    umhuellt->SetEnvelope("*", nullptr);
    CBaustein* block = doc->GetBausteine().GetBaustein(doc->GetBausteine().FindIndex(1));
    for (CBaustein* text : {static_cast<CBaustein*>(frei), static_cast<CBaustein*>(aufKreis),
                            static_cast<CBaustein*>(umhuellt)}) {
        doc->GetBausteine().AddTail(text);
    }
    std::vector<QImage> bilder;
    const short modi[] = {CBausteinParaBar::kModusTransform, CBausteinParaBar::kModusTransformText,
                          CBausteinParaBar::kModusKreisVor, CBausteinParaBar::kModusHuelle};
    CBaustein* markiert[] = {block, frei, aufKreis, umhuellt};
    for (size_t i = 0; i < std::size(modi); ++i) {
        view->SelectBaustein(markiert[i], false);
        for (int n = 0; n < 3; ++n) {
            m_app->OnIdle(0);
            QCoreApplication::processEvents();
        }
        auto* bar = dynamic_cast<CBausteinParaBar*>(frame->GetParaBar());
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetModus(), modi[i]);
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        frame->RecalcLayout();
        QCoreApplication::processEvents();
        CWnd* fenster = bar;
        if (CFrameWnd* schwebend = GetFloatingFrameOf(*bar)) {
            fenster = schwebend;
        }
        bilder.push_back(fenster->GetWidget()->grab().toImage());
    }
    int breite = 0;
    int hoehe = 0;
    for (const QImage& b : bilder) {
        breite = std::max(breite, b.width());
        hoehe += b.height() + 4;
    }
    QImage gesamt(breite, hoehe, QImage::Format_RGB32);
    gesamt.fill(QColor(0, 128, 128));
    QPainter painter(&gesamt);
    int y = 0;
    for (const QImage& b : bilder) {
        painter.drawImage(0, y, b);
        y += b.height() + 4;
    }
    painter.end();
    EXPECT_TRUE(gesamt.save(OutputFolder() + "/block_bar_modes.png"));
    // A bar of the transform layout carries more than the grey face.
    EXPECT_GT(FarbenInZeile(bilder[0], bilder[0].height() / 2), 3);
    doc->SetModifiedFlag(FALSE);
    Beende();
}


// The alphabet bar in the parameter bar's place while a letter is edited,
// for a single-byte alphabet and for a double-byte one (the wider code box).
TEST_F(ScreenshotTest, TheAlphabetBarOverALetterBeingEdited) {
    RegisterProgrammParaBars();
    CSchrift::RegisterFont(kFixtureTitel, &BaueFixture);
    for (bool dbcs : {false, true}) {
        SCOPED_TRACE(dbcs ? "dbcs" : "single byte");
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=0 0 1000 640\n");
        CMainFrame* frame = Starte();
        ASSERT_NE(frame, nullptr);
        const std::string pfad = Pfad("Fixture.TFont");
        SchreibeDatei(pfad, "alphabet");
        ASSERT_NE(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
        // The bar comes once the window's activation is done.
        QCoreApplication::processEvents();
        CMDIChildWnd* kind = frame->MDIGetActive();
        ASSERT_NE(kind, nullptr);
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        auto* view = dynamic_cast<CAlphEditView*>(kind->GetActiveView());
        ASSERT_NE(view, nullptr);
        if (dbcs) {
            view->GetDocument()->GetAlphabet().SetDBCS(TRUE);
        }
        // A letter being edited: its contour level, a changed base line.
        frame->SendMessage(WM_COMMAND, kAlphIdKonturen, 0);
        ASSERT_TRUE(view->DropFrame(kGriffGrundlinie, CFloatVect(0, 10)));
        for (int i = 0; i < 3; ++i) {
            m_app->OnIdle(0);
        }
        view->ZoomToRect(CRect(-120, -90, 350, 410));
        auto* bar = dynamic_cast<CAlphEditParaBar*>(frame->GetParaBar());
        ASSERT_NE(bar, nullptr);
        ASSERT_EQ(bar->IsDBCS(), dbcs ? TRUE : FALSE);
        QImage image;
        Speichere(*frame, dbcs ? "alphabet_bar_dbcs" : "alphabet_bar", &image);
        const CRect barRect = RectOf(*bar);
        const CRect window = RectOf(*frame);
        EXPECT_GT(FarbenInZeile(image, barRect.CenterPoint().y - window.top), 4);
        ui::ModalScript nichtSpeichern;
        nichtSpeichern.AnswerMessageBox(IDNO, "speichern");
        Beende();
        m_app.reset();
    }
    CSchrift::UnregisterFont(kFixtureTitel);
}


}  // namespace
}  // namespace progtest

namespace progtest {
namespace {

// The machine link: the settings dialog opened from the menu command with
// three machines, and the ring-buffer window beside the main window with the
// contents list of four waiting designs.
class RingbufferScreenshotTest : public ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        CRingbufVerwaltung::ResetShared();
        m_ring = (m_root / "maschine" / "Kesto" / "MUSTER").string();
        m_ini = (m_root / "maschine" / "Kesto" / "Kesto.INI").string();
        std::filesystem::create_directories(m_ring);
        for (const auto& [key, value] : {std::pair{kMiRingOn, 1}, {kMiRingWn, 2}, {kMiRingRn, 9}, {kMiRingBuf, 11}}) {
            WritePrivateProfileString(kMaschinenSektion, key, std::to_string(value).c_str(), m_ini.c_str());
        }
    }
    void TearDown() override {
        CRingbufVerwaltung::ResetShared();
        ScreenshotTest::TearDown();
    }
    static QImage Zusammen(const std::vector<CWnd*>& windows) {
        CRect all;
        for (CWnd* wnd : windows) {
            all.UnionRect(&all, RectOf(*wnd));
        }
        QImage image(all.Width(), all.Height(), QImage::Format_RGB32);
        image.fill(QColor(0, 128, 128));
        QPainter painter(&image);
        for (CWnd* wnd : windows) {
            const CRect rect = RectOf(*wnd);
            painter.drawImage(rect.left - all.left, rect.top - all.top,
                              wnd->GetWidget()->window()->grab().toImage());
        }
        return image;
    }
    std::string m_ring;
    std::string m_ini;
};

TEST_F(RingbufferScreenshotTest, TheSettingsDialogWithThreeMachines) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=20 20 820 560\n[Pelmark]\nKestoRingbufferPath=" + m_ring +
                   "\nKestoRingbufferPath1=C:\\Kesto\\MUSTER|Halle 1\nKestoRingbufferPath2=" + m_ring +
                   "|Halle 2\nKestoRingbufferPath3=D:\\Stick\\Pfad|Band\nKestoRingbufferTyp3=1\n"
                   "KestoRingbufferDrehen2=1\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    QImage image;
    ui::ModalScript script;
    script.Then(DialogStep("Kesto Ringbuffer", [&](ui::DialogDriver& d) {
        QCoreApplication::processEvents();
        image = Zusammen({CWnd::FromHandle(d.Window())});
        EXPECT_EQ(CWnd::FromHandle(d.Window())->IsDlgButtonChecked(IDC_PS_DREHEN_0 + 1), UINT(BST_CHECKED));
        d.Click(IDCANCEL);
    }));
    frame->SendMessage(WM_COMMAND, ID_RINGBUFFER, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(image.save(OutputFolder() + "/ringbuffer_settings.png"));
    EXPECT_GT(FarbenInZeile(image, image.height() / 5), 2);
    Beende();
}

TEST_F(RingbufferScreenshotTest, TheWindowBesideTheMainWindowWithItsList) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=20 20 820 560\n[Pelmark]\nKestoRingbufferAktiv=1\n"
                   "KestoRingbufferAuswahlAnzeigen=0\nKestoRingbufferPath=" + m_ring +
                   "\nKestoRingbufferPath1=" + m_ring + "|Halle 2\n[Ringbuffer]\nPosition=600 60\n");
    const char* namen[] = {"Rose", "Tulpe", "Lilie", "Nelke"};
    const int nummern[] = {9, 10, 0, 1};
    for (int i = 0; i < 4; ++i) {
        std::tm zeit{};
        zeit.tm_mday = 20 + i;
        zeit.tm_mon = 11;
        zeit.tm_year = 126;
        zeit.tm_hour = 8 + i;
        const std::vector<uint8_t> bytes = CRingbufVerwaltung::SlotBytes(namen[i], 10, 20, 0, false, zeit);
        char datei[32];
        std::snprintf(datei, sizeof datei, "/ZAVI1_%02d.K00", nummern[i]);
        SchreibeDatei(m_ring + datei, std::string(bytes.begin(), bytes.end()));
    }
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CRingbufferWnd* fenster = frame->GetRingbufferWnd();
    ASSERT_NE(fenster, nullptr);
    fenster->Zaehlen();
    CString anzahl;
    fenster->GetDlgItemText(IDC_RW_ANZAHL, anzahl);
    EXPECT_EQ(std::string(anzahl), "4");
    QImage image;
    ui::ModalScript script;
    script.Then(DialogStep("Ringbuffer", [&](ui::DialogDriver& d) {
        CWnd* liste = CWnd::FromHandle(d.Window());
        liste->SetWindowPos(nullptr, 150, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        QCoreApplication::processEvents();
        image = Zusammen({frame, fenster, liste});
        EXPECT_EQ(static_cast<CListCtrl*>(CWnd::FromHandle(d.Item(IDC_RL_LISTE)))->GetItemCount(), 4);
        d.Click(IDCANCEL);
    }));
    fenster->SendMessage(WM_COMMAND, IDC_RW_KNOPF, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(image.save(OutputFolder() + "/ringbuffer_window.png"));
    Beende();
}

TEST_F(RingbufferScreenshotTest, TheSelectionModeAndTheFullNotice) {
    SchreibeProfil("[Pelmark]\nKestoRingbufferAktiv=1\nKestoRingbufferPath=" + m_ring + "\nKestoRingbufferPath1=" +
                   m_ring + "|Halle 2\nKestoRingbufferPath2=C:\\Kesto\\MUSTER|Halle 1\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetRingbufferWnd(), nullptr);
    QImage auswahl;
    QImage voll;
    ui::ModalScript script;
    script.Then(DialogStep("Kesto Ringbuffer", [&](ui::DialogDriver& d) {
        QCoreApplication::processEvents();
        auswahl = Zusammen({CWnd::FromHandle(d.Window())});
        d.Click(IDCANCEL);
    }));
    script.Then(DialogStep("Ringbuffer", [&](ui::DialogDriver& d) {
        QCoreApplication::processEvents();
        voll = Zusammen({CWnd::FromHandle(d.Window())});
        d.Click(IDCANCEL);
    }));
    frame->GetRingbufferWnd()->SendMessage(WM_COMMAND, IDC_RW_KNOPF, 0);
    CRingbufferFullDlg notiz(frame);
    EXPECT_EQ(notiz.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(auswahl.save(OutputFolder() + "/ringbuffer_selection.png"));
    EXPECT_TRUE(voll.save(OutputFolder() + "/ringbuffer_full.png"));
    Beende();
}

}  // namespace
}  // namespace progtest
