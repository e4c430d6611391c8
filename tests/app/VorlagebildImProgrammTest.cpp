// Template pictures and the picture export in the running program: the
// picture chosen through "Datei > Vorlagebild importieren > aus Datei"
// lands centred and marked at the picture level, the digitizing wizard
// follows from the queue, a click of the vectorise tool traces it, and
// "Muster als Bild exportieren" writes the PNG at the resolution typed
// into the chooser. Pictures go to test-output/views/ansicht and
// test-output/dialogs.

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "controls/bilder/FileDPIDialog.h"
#include "document/bild/BildBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "pictures/DibImage.h"
#include "pictures/DibImageBytes.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/dialogs/Dialog.h"
#include "views/ActiveView.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

// Answers every modal at once with its cancel answer, but lets the next
// file chooser run and acts on it; it remembers what was asked.
class BildFragen : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        // Recorded before the decision, so a chooser that is allowed to run is counted as well as
        // the modals that are cancelled.
        gesehen.push_back(request);
        // Only a common dialog, and only while an action is waiting, may open its window; WindowUp
        // then uses up the action. A second chooser is cancelled like the rest unless the test
        // sets a new action.
        if (request.kind == ui::ModalKind::CommonDialog && waehler) {
            return false;
        }
        answer = request.cancelAnswer;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND window, std::function<void(INT_PTR)>) override {
        // A moved-from std::function has no specified content, so the member is cleared
        // explicitly. The tests compare it with nullptr to learn that the chooser came.
        auto act = std::move(waehler);
        waehler = nullptr;
        // The action closes the dialog, so it runs from the event loop after this call has
        // returned, not from inside it. The lambda holds its own copies of action and handle, and
        // the context object drops the timer if the hook is destroyed first.
        QTimer::singleShot(0, &m_context, [act, window] { act(window); });
    }
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    int Anzahl(ui::ModalKind kind) const {
        int n = 0;
        for (const ui::ModalRequest& r : gesehen) {
            n += r.kind == kind ? 1 : 0;
        }
        return n;
    }

    // What to do with the next chooser, given its window. It serves once and must be set before
    // the command is sent, because the command returns only after the chooser has closed.
    std::function<void(HWND)> waehler;
    std::vector<ui::ModalRequest> gesehen;

private:
    QObject m_context;
};

// A white picture of side x side pixels, black where `schwarz` says; 10
// pixels a millimetre, so one pixel is a design unit.
std::string SchreibeSchwarzWeiss(const std::string& pfad, int seite,
                                 const std::function<bool(int, int)>& schwarz) {
    // The header describes 24-bit pixels without a palette at 10000 pixels per metre, which is 10
    // per millimetre. A side of 400 pixels is therefore 40 mm, or 400 design units.
    std::vector<BYTE> kopf(kDibHeaderBlock, 0);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(kopf.data());
    *info = {40, seite, seite, 1, 24, BI_RGB, 0, 10000, 10000, 0, 0};
    // DIB rows are padded to a multiple of four bytes, so the row length must not be taken as
    // three times the side. For 400 pixels it is 1200 bytes with no padding; for 401 it would be
    // 1204 instead of 1203.
    const int zeile = int(DibStride(uint64_t(seite), 24));
    std::vector<BYTE> bits(size_t(zeile) * seite, 255);
    for (int y = 0; y < seite; ++y) {
        for (int x = 0; x < seite; ++x) {
            if (schwarz(x, y)) {
                // The height in the header is positive, so the first row in memory is the bottom
                // one and y counts upwards in the picture. The square and the ring are centred and
                // hardly notice; a lopsided shape would appear upside down.
                BYTE* p = bits.data() + size_t(y) * zeile + size_t(x) * 3;
                p[0] = p[1] = p[2] = 0;
            }
        }
    }
    CDibImage bild;
    bild.LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(kopf.data()), bits.data());
    bild.Save(pfad.c_str(), int(PictureFormat::Bmp));
    return pfad;
}

// White, with a black square of half its side in the middle.
std::string SchreibeVorlage(const std::string& pfad, int seite) {
    // With a side of 400 the black pixels run from 100 to 299 both ways, a square of 200 that
    // covers the middle of the picture.
    return SchreibeSchwarzWeiss(pfad, seite, [seite](int x, int y) {
        return y >= seite / 4 && y < 3 * seite / 4 && x >= seite / 4 && x < 3 * seite / 4;
    });
}

// One zigzag block exactly 100 mm wide, of stitches short enough that
// the realistic display shows them all.
void SchreibeHundertMillimeter(const std::string& pfad) {
    CEdit_Doc doc;
    // The document lives on the stack, so the framework must not delete it by itself.
    doc.m_bAutoDelete = FALSE;
    // A failed ASSERT leaves only this function; the calling test goes on and notices when it
    // cannot open the file.
    ASSERT_TRUE(doc.OnNewDocument());
    // The points are 50 units apart across and 60 up or down, so each stitch is about 78 units or
    // 7.8 mm long. The last x is 1000 units, which gives the 100 mm the export test calculates
    // with.
    CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {{0, 0}, {50, 60}, {100, 0}, {150, 60}, {200, 0}, {250, 60}, {300, 0}, {350, 60}, {400, 0}, {450, 60}, {500, 0}, {550, 60}, {600, 0}, {650, 60}, {700, 0}, {750, 60}, {800, 0}, {850, 60}, {900, 0}, {950, 60}, {1000, 0}});
    // The same block stands in two lists, the design's blocks and the stitch order.
    doc.GetBausteine().AddTail(block);
    doc.GetStichfolgeListe().AddTail(block);
    ASSERT_TRUE(doc.OnSaveDocument(pfad.c_str()));
    // The stitch order lets go of its pointer first; the block is then deleted once, through the
    // list of blocks.
    doc.GetStichfolgeListe().RemoveAll();
    doc.GetBausteine().DeleteAll();
}

// PNG stores its numbers with the highest byte first. Each char is made unsigned before it is
// widened, or a byte above 0x7F could spread its sign over the higher bits. The bytes 00 00 27 10
// give 10000. The caller makes sure that four bytes follow `at`.
uint32_t GrossEndian(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
           uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

// mkpath creates missing parent folders too and is content when the folder already exists.
QString Ausgabe(const char* unterordner) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/" + unterordner;
    QDir().mkpath(ordner);
    return ordner;
}

class VorlagebildImProgrammTest : public ProgrammUmgebung {
protected:
    // May return null, which the test has to check, since a gtest ASSERT cannot be used in a
    // function that returns a value. The window is maximised and laid out and its events are
    // handled before the return, so that client positions taken later match the final size.
    CEdit_View* OeffneNeues() {
        CEdit_View* view = StarteMitNeuemMuster("MainWindowSize=0 0 1000 760\n");
        CMainFrame* frame = GetMainFrame();
        CMDIChildWnd* kind = frame != nullptr ? frame->MDIGetActive() : nullptr;
        if (kind != nullptr) {
            kind->ShowWindow(SW_SHOWMAXIMIZED);
            frame->RecalcLayout();
        }
        QCoreApplication::processEvents();
        return view;
    }
    // The client pixel of a design point (the view maps linearly).
    static CPoint ClientVon(CEdit_View* view, const CFloatVect& p) {
        // The view offers the way from pixel to design, so two sample pixels are mapped and the
        // line through them is inverted. If pixels 0 and 100 lie at design x 20 and 220, design x
        // 70 is pixel 25. An axis that runs the other way works too, because both differences
        // change sign. The result is rounded to whole pixels.
        const CFloatVect a = view->ClientToDesign(CFloatVect(0, 0));
        const CFloatVect b = view->ClientToDesign(CFloatVect(100, 100));
        return CPoint(int(std::lround((p.x - a.x) * 100.0 / (b.x - a.x))),
                      int(std::lround((p.y - a.y) * 100.0 / (b.y - a.y))));
    }
    // The bounding rectangle is relative to the block's origin, so the origin is added to get a
    // design position. Dividing by 2.0 keeps the half unit when the sum of the edges is odd.
    static CFloatVect Mitte(CBaustein* block) {
        CRect r;
        block->GetBoundRect(r);
        const CFloatVect o = block->GetOrigin();
        return CFloatVect(float(o.x + (r.left + r.right) / 2.0), float(o.y + (r.top + r.bottom) / 2.0));
    }
};

TEST_F(VorlagebildImProgrammTest, APictureFromTheFileMenuIsCentredMarkedTracedAndTheWizardFollows) {
    CEdit_View* view = OeffneNeues();
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    const std::string pfad = SchreibeVorlage(Pfad("vorlage.bmp"), 400);
    BildFragen fragen;
    ui::SetModalHook(&fragen);
    // The lambda refers to the local path, which is still alive because the chooser runs inside
    // the SendMessage below.
    fragen.waehler = [&](HWND chooser) { ui::DialogDriver(chooser).ChooseFile(pfad.c_str()); };
    frame->SendMessage(WM_COMMAND, kCmdVorlagebildLaden, 0);
    EXPECT_EQ(fragen.waehler, nullptr) << "the picture chooser came";

    CBausteinList* bilder = view->GetVorlagebilder();
    ASSERT_EQ(bilder->GetCount(), 1);
    auto* bild = dynamic_cast<CBildBaustein*>(bilder->GetBaustein(bilder->GetHeadPosition()));
    ASSERT_NE(bild, nullptr);
    CRect client;
    view->GetClientRect(&client);
    // The expected place is the middle of the client area, mapped to the design. The tolerance of
    // 1.5 units, 0.15 mm, leaves room for rounding to whole units.
    const CFloatVect mitte = view->ClientToDesign(
        CFloatVect(float(client.Width()) / 2.0f, float(client.Height()) / 2.0f));
    EXPECT_NEAR(Mitte(bild).x, mitte.x, 1.5);
    EXPECT_NEAR(Mitte(bild).y, mitte.y, 1.5);
    ASSERT_EQ(view->GetMarkierteBausteine()->GetCount(), 1);
    EXPECT_EQ(view->GetMarkierteBausteine()->GetBaustein(view->GetMarkierteBausteine()->GetHeadPosition()),
              bild);
    EXPECT_EQ(view->GetEditLevel(), kEbeneVorlagebilder);
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugBaustein);

    // The digitizing wizard waits in the queue until the loop runs.
    const size_t vorher = fragen.gesehen.size();
    // Handles the queued messages, so the wizard asks the hook and gets its cancel answer. The
    // request count taken just before shows that something new was asked.
    Pump(50);
    EXPECT_GT(fragen.gesehen.size(), vorher) << "the wizard was started and cancelled";
    // Cancelling the wizard must not take the inserted picture away, and inserting it must be
    // undoable.
    EXPECT_EQ(bilder->GetCount(), 1);
    EXPECT_TRUE(view->GetUndoManager()->CanUndo());

    // The view is redrawn and the events are handled first, so that the grab shows the present
    // state.
    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    const QImage ansicht = view->GetWidget()->grab().toImage();
    EXPECT_TRUE(ansicht.save(Ausgabe("views/ansicht") + "/vorlagebild_eingefuegt.png"));

    // The vectorise tool in drawing mode: a click on the black square traces it.
    frame->SendMessage(WM_COMMAND, kWerkzeugZeichnung, 0);
    // Both the mode and the tool are asserted before the click, since the same mouse messages
    // would do something else under another tool.
    ASSERT_TRUE(view->IsZeichnungsModus(false));
    frame->SendMessage(WM_COMMAND, kCmdVektorisieren, 0);
    ASSERT_EQ(view->GetBearbeitungsart(), kArtVektorisieren);
    // The middle of the picture lies inside the black square, so the click hits a region that has
    // a border to trace.
    const CPoint punkt = ClientVon(view, Mitte(bild));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(punkt.x, punkt.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(punkt.x, punkt.y));
    EXPECT_FALSE(view->GetErgebnislinien().IsEmpty());
    // The click passed through whole pixels on its way, so it comes back only near the design
    // point it was calculated from.
    EXPECT_NEAR(view->GetLetzterKlick().x, Mitte(bild).x, 2.0);
    // Esc (command 3) ends vectorising.
    frame->SendMessage(WM_COMMAND, 3, 0);
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);
    // From here no hook answers questions, so the modified flag is cleared before Beende();
    // otherwise the save question could wait for a user.
    ui::SetModalHook(nullptr);
    view->GetDocument()->SetModifiedFlag(FALSE);
    Beende();
}

TEST_F(VorlagebildImProgrammTest, TheDesignWindowsMenuHoldsThePictureCommandsAndF12) {
    SchreibeProfil();
    ASSERT_NE(Starte(), nullptr);
    // Loaded from the resource and not attached to a window, so the test has to destroy it itself.
    HMENU menu = ::LoadMenu(nullptr, MAKEINTRESOURCE(IDR_MUSTER));
    ASSERT_NE(menu, nullptr);
    struct Eintrag {
        UINT id;
        const char* text;
    };
    // The texts are compared raw: "&" marks the underlined letter and the tab separates the
    // shortcut shown at the right. In "ausf\xFChren" the escape ends before the "h", which is no
    // hex digit.
    const Eintrag eintraege[] = {
        {kCmdVorlagebildLaden, "aus Datei"},
        {kCmdVorlagebildScannen, "von Scanner"},
        {kCmdBildExport, "Muster als Bild exportieren"},
        {kCmdVorlagebildAnzeigen, "&Anzeigen\tF12"},
        {kCmdKontrast, "&Kontrast"},
        {kCmdFarbenAusblenden, "&Farben ausblenden"},
        {kCmdBildSkalieren, "&Skalieren"},
        {kCmdVektorisieren, "&Vektorisieren\tV"},
        {kCmdKivoBild, "Kivo ausf\xFChren"},
        {kCmdBildEigenschaften, "Eigenschaften"},
        {kCmdAuf256Farben, "auf 256 Farben reduzieren"},
    };
    for (const Eintrag& e : eintraege) {
        // Cleared for each entry, so a missing command compares as an empty text and not as the
        // one found before it.
        char text[128] = {};
        // Searching by command also looks into submenus, so the test does not depend on where an
        // entry stands.
        EXPECT_GT(::GetMenuString(menu, e.id, text, sizeof text, MF_BYCOMMAND), 0) << e.id;
        EXPECT_STREQ(text, e.text) << e.id;
    }
    ::DestroyMenu(menu);
    // "F12" in the menu text is only a label; the key works through the accelerator table, which
    // is therefore checked separately.
    const std::vector<ACCEL> tasten = Tastenliste(IDR_MUSTER);
    EXPECT_TRUE(std::any_of(tasten.begin(), tasten.end(), [](const ACCEL& t) {
        return t.key == VK_F12 && t.cmd == kCmdVorlagebildAnzeigen;
    }));
    Beende();
}

TEST_F(VorlagebildImProgrammTest, TheDesignIsExportedAsAPngAtTheTypedResolution) {
    SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    const std::string muster = Pfad("Hundert.NC");
    // Writes the design with a document of its own, which is gone again before the program opens
    // the file.
    SchreibeHundertMillimeter(muster);
    ASSERT_NE(m_app->OpenDocumentFile(muster.c_str()), nullptr);
    CEdit_View* view = GetActiveEditView();
    ASSERT_NE(view, nullptr);
    const std::string ziel = Pfad("export.png");

    BildFragen fragen;
    ui::SetModalHook(&fragen);
    // Declared outside the lambda so that the default survives the chooser and can be checked
    // after the command has returned.
    CString feldVorher;
    fragen.waehler = [&](HWND chooser) {
        ui::DialogDriver treiber(chooser);
        // Read before the new value overwrites it.
        feldVorher = treiber.Text(IDC_DPI_EDIT);
        treiber.SetText(IDC_DPI_EDIT, "254");
        // Lets the typed value reach the screen before the picture of the dialog is taken.
        QCoreApplication::processEvents();
        if (CWnd* fenster = CWnd::FromHandle(chooser)) {
            fenster->GetWidget()->window()->grab().toImage().save(Ausgabe("dialogs") +
                                                                  "/export_dpi.png");
        }
        // Comes last because it finishes the chooser; the resolution has to be in the field by
        // then.
        treiber.ChooseFile(ziel.c_str());
    };
    frame->SendMessage(WM_COMMAND, kCmdBildExport, 0);
    ui::SetModalHook(nullptr);
    EXPECT_EQ(std::string(feldVorher), "150") << "the field shows the default";
    // The hook cancels message boxes silently, so an error during the export would show only in
    // this count.
    EXPECT_EQ(fragen.Anzahl(ui::ModalKind::MessageBox), 0) << "no error";
    ASSERT_TRUE(std::filesystem::exists(ziel));
    // No temporary file may remain beside the finished picture.
    EXPECT_FALSE(std::filesystem::exists(Pfad("exportTMP.tmp")));

    // The bytes: an 8-bit RGBA PNG with 10000 pixels per metre both ways.
    const std::string png = LeseDatei(ziel);
    // The signature has 8 bytes and the IHDR chunk 25: length 4, type 4, data 13 and checksum 4.
    // Beyond 33 bytes the fixed offsets below are in range: type at 12, width at 16, bit depth at
    // 24 and colour type at 25.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // 254 dpi is 10 pixels per millimetre, so 100 mm make 1000 pixels, and 3 on each side make
    // 1006.
    EXPECT_EQ(GrossEndian(png, 16), 1006u) << "100 mm at 254 dpi and 3 pixels each side";
    EXPECT_EQ(uint8_t(png[24]), 8) << "bit depth";
    EXPECT_EQ(uint8_t(png[25]), 6) << "colour type RGBA";
    // The position found is that of the chunk type; its data begin 4 bytes later with the x and y
    // resolution, 4 bytes each, and then the unit. 254 dpi divided by 0.0254 m per inch is 10000
    // pixels per metre.
    const size_t phys = png.find("pHYs");
    ASSERT_NE(phys, std::string::npos);
    EXPECT_EQ(GrossEndian(png, phys + 4), 10000u);
    EXPECT_EQ(GrossEndian(png, phys + 8), 10000u);
    EXPECT_EQ(uint8_t(png[phys + 12]), 1) << "per metre";

    const QImage bild(QString::fromStdString(ziel));
    ASSERT_FALSE(bild.isNull());
    EXPECT_TRUE(bild.hasAlphaChannel());
    int weiss = 0;
    int gestickt = 0;
    int falschesAlpha = 0;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            // The mask removes alpha, so the colour alone decides which alpha value is expected.
            const bool istWeiss = (p & 0xFFFFFF) == 0xFFFFFF;
            (istWeiss ? weiss : gestickt) += 1;
            falschesAlpha += qAlpha(p) != (istWeiss ? 0 : 255) ? 1 : 0;
        }
    }
    // Both kinds of pixel must occur, or the alpha check below would pass on an empty or
    // completely filled picture.
    EXPECT_GT(weiss, 0);
    EXPECT_GT(gestickt, 0) << "the stitches are drawn";
    EXPECT_EQ(falschesAlpha, 0) << "alpha 0 exactly on white, 255 elsewhere";
    bild.save(Ausgabe("app/main") + "/export_254dpi.png");
    Beende();
}

// White, with a black ring (outer radius r, inner radius r - 50) round the
// middle and a one-pixel diagonal line in a corner.
std::string SchreibeRing(const std::string& pfad, int seite, int r) {
    // For a side of 400 and r = 120 the middle is 200 and the ring covers distances from 70 up to
    // 120. Squares are compared, 4900 to 14400, so no root is needed. The diagonal ends at pixel
    // 49, about 213 from the middle, and so never touches the ring.
    const int m = seite / 2;
    return SchreibeSchwarzWeiss(pfad, seite, [=](int x, int y) {
        const int d2 = (x - m) * (x - m) + (y - m) * (y - m);
        return (d2 < r * r && d2 >= (r - 50) * (r - 50)) || (x == y && x < seite / 8);
    });
}

TEST_F(VorlagebildImProgrammTest, AClickOnARingTracesItsOuterBorderAndItsHoleAtTheirSizes) {
    // The picture tool smooths the picture first, so both the reduction and
    // the tracing of the region under the click run; no overlap widens the
    // traced lines.
    CEdit_View* view = StarteMitNeuemMuster(
        "MainWindowSize=0 0 1000 760\n[AutoTrace]\nUndither=1\nUeberlappung=0\n");
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    frame->MDIGetActive()->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    const std::string pfad = SchreibeRing(Pfad("ring.bmp"), 400, 120);
    BildFragen fragen;
    ui::SetModalHook(&fragen);
    fragen.waehler = [&](HWND chooser) { ui::DialogDriver(chooser).ChooseFile(pfad.c_str()); };
    frame->SendMessage(WM_COMMAND, kCmdVorlagebildLaden, 0);
    Pump(50);  // the wizard that follows is cancelled
    CBausteinList* bilder = view->GetVorlagebilder();
    ASSERT_EQ(bilder->GetCount(), 1);
    CBaustein* bild = bilder->GetBaustein(bilder->GetHeadPosition());
    // Kept as the common reference for the click and for the centres of both traced lines.
    const CFloatVect mitte = Mitte(bild);

    frame->SendMessage(WM_COMMAND, kWerkzeugZeichnung, 0);
    frame->SendMessage(WM_COMMAND, kCmdVektorisieren, 0);
    ASSERT_EQ(view->GetBearbeitungsart(), kArtVektorisieren);
    // A click on the ring, 95 pixels right of its middle.
    const CPoint punkt = ClientVon(view, CFloatVect(mitte.x + 95.0f, mitte.y));
    // 95 is halfway between the radii 70 and 120, so rounding to a pixel cannot move the click off
    // the black ring.
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(punkt.x, punkt.y));
    view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(punkt.x, punkt.y));

    // Two lines: the outer border, 240 pixels across, and the hole, 140;
    // both round the ring's middle. The line in the corner is not traced.
    CBausteinList& linien = view->GetErgebnislinien();
    // An ASSERT, because the two widths are read by index further down.
    ASSERT_EQ(linien.GetCount(), 2);
    std::vector<double> breiten;
    for (POSITION pos = linien.GetHeadPosition(); pos != nullptr;) {
        CBaustein* linie = linien.GetNextBaustein(pos);
        CRect r;
        linie->GetBoundRect(r);
        // The absolute value makes the size independent of the direction in which the rectangle's
        // edges run.
        breiten.push_back(std::abs(double(r.right - r.left)));
        // back() is the width just stored, so height and width of the same line are compared.
        EXPECT_NEAR(std::abs(double(r.bottom - r.top)), breiten.back(), 4.0) << "round";
        EXPECT_NEAR(Mitte(linie).x, mitte.x, 3.0);
        EXPECT_NEAR(Mitte(linie).y, mitte.y, 3.0);
    }
    // The test does not rely on the order in which the lines were traced; after sorting, the hole
    // (2 x 70) comes before the outer border (2 x 120).
    std::sort(breiten.begin(), breiten.end());
    EXPECT_NEAR(breiten[0], 140.0, 5.0) << "the hole";
    EXPECT_NEAR(breiten[1], 240.0, 5.0) << "the outer border";

    // Redraws the view so that the saved picture shows the traced lines over the ring.
    view->InvalidateDIB(nullptr);
    view->UpdateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->GetWidget()->grab().toImage().save(Ausgabe("views/ansicht") +
                                                         "/vorlagebild_ring_nachgezeichnet.png"));
    frame->SendMessage(WM_COMMAND, 3, 0);  // Esc ends vectorising
    // The hook goes while `fragen` still exists, and the flag is cleared so that closing raises no
    // save question.
    ui::SetModalHook(nullptr);
    view->GetDocument()->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
