// The design window's file and design commands as a user reaches them
// through the main frame: "&Drucken" through the print dialog into a PDF
// where no printer exists, "Neue &Version", the start and end point, the
// recalculation of the transitions and the frame import, and the tiles of
// the quick-start bar.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <string>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "NichtSpeichernHook.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "common/ProgramFolders.h"
#include "dialogs/musterkopf/MusterkopfDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "dialogs/startende/StartEndpunktDlg.h"
#include "document/EditDoc.h"
#include "geometry/SFloatVectArray.h"
#include "model/blocks/rahmen/RahmenBaustein.h"
#include "parameters/RahmenLib.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/dialogs/PrintDialog.h"
#include "controls/ParaEditBox.h"
#include "templates/TemplatesResources.h"
#include "views/drucken/MusterDruck.h"

namespace progtest {
namespace {

// A white page of 100 dots per inch.
QImage LeereSeite(int breite, int hoehe) {
    QImage seite(breite, hoehe, QImage::Format_RGB32);
    seite.fill(Qt::white);
    // 3937 dots per metre times 0.0254 metres per inch gives 100.0 dots per inch. The size checks
    // on the printed page turn tenths of a millimetre into dots with this figure.
    seite.setDotsPerMeterX(3937);
    seite.setDotsPerMeterY(3937);
    return seite;
}

// The pointers stay null until StarteMitProbe has run, so a test calls it and checks its result
// before it sends commands or asks Freigegeben.
class DateiBefehleTest : public ProgrammUmgebung {
protected:
    // The program with the probe design open in its window, in block mode.
    CEdit_View* StarteMitProbe() {
        // Written before Starte, so that the settings are on disk when the program comes up.
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        m_frame = Starte();
        if (m_frame == nullptr) {
            return nullptr;
        }
        m_pfad = Pfad("Probe.NC");
        SchreibeMuster(m_pfad);
        CEdit_View* view = OeffneImFenster(*m_app, m_frame, m_pfad);
        if (view != nullptr) {
            m_doc = view->GetEditDoc();
            // Block mode matters to the frame tests: the frame import is enabled here and goes
            // disabled once the stitch tool is chosen.
            m_frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
        }
        // Null when the program did not start or the file did not open; in both cases m_doc is
        // null as well.
        return view;
    }
    // Asks the frame for the command's state the way a menu does before it opens. TRUE follows
    // MFC's convention: a command without a handler comes out disabled.
    BOOL Freigegeben(UINT id) {
        CTestCmdUI zustand;
        zustand.m_nID = id;
        zustand.DoUpdate(m_frame, TRUE);
        return zustand.m_bEnabled;
    }
    void TearDown() override {
        // m_doc is null when the start failed or when a test has already let the program end. The
        // cleared flag spares the closing document the question about saving.
        if (m_doc != nullptr) {
            m_doc->SetModifiedFlag(FALSE);
        }
        NichtSpeichernHook hook;
        ui::SetModalHook(&hook);
        Beende();
        // The hook is a local object, so the pointer to it has to be taken back before this
        // function returns.
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }
    CMainFrame* m_frame = nullptr;
    // Owned by the program, not by the fixture; a test that ends the program itself must set this
    // to null first.
    CEdit_Doc* m_doc = nullptr;
    std::string m_pfad;
};

TEST_F(DateiBefehleTest, PrintingGoesThroughThePrintDialogIntoAPdfBesideTheDesign) {
    if (CPrintDialog::HasPrinters()) {
        GTEST_SKIP() << "a printer is installed: the dialog would not offer the PDF";
    }
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(Freigegeben(CEdit_Doc::kBefehlDrucken));
    // The expected name is the design's own path with the extension exchanged: Probe.NC gives
    // Probe.pdf in the same folder.
    const std::string pdf = Pfad("Probe.pdf");
    QString angeboten;
    QImage bild;
    ui::ModalScript script;
    ui::ModalScript::Step drucken;
    drucken.kind = ui::ModalKind::CommonDialog;
    drucken.textContains = "Drucken";
    // Runs inside the dialog's modal loop, while the SendMessage below has not yet returned. The
    // locals captured by reference are therefore still alive.
    drucken.act = [&](HWND) {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // The file name and the picture are taken before accept(), which closes the dialog.
        angeboten = dialog->printer()->outputFileName();
        bild = dialog->grab().toImage();
        dialog->accept();
    };
    script.Then(drucken);
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlDrucken, 0);
    // Zero steps left proves that the dialog really came up; without this check a command that did
    // nothing would be noticed only through its missing file.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(angeboten.toStdString(), pdf);
    const std::string bytes = LeseDatei(pdf);
    // The lower bound rules out an empty file and one that holds little more than its header;
    // being an ASSERT it also guards the substr below.
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_FALSE(m_doc->IsModified());
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    // QImage::save does not create folders, so the path must exist first.
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/druckdialog.png"));
}

// Qt's own widgets of the print dialog speak the program's language.
TEST_F(DateiBefehleTest, ThePrintDialogReadsGermanInTheGermanProgram) {
    // Needs no skip for installed printers, because the dialog is only read and then rejected.
    ASSERT_NE(StarteMitProbe(), nullptr);
    std::vector<QString> texte;
    ui::ModalScript script;
    ui::ModalScript::Step lesen;
    lesen.kind = ui::ModalKind::CommonDialog;
    lesen.act = [&](HWND) {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // findChildren searches the whole tree below the dialog, so buttons nested in group boxes
        // are found too.
        for (QAbstractButton* knopf : dialog->findChildren<QAbstractButton*>()) {
            // The mnemonic mark is dropped, so that "&Drucken" compares equal to "Drucken".
            texte.push_back(knopf->text().remove('&'));
        }
        for (QGroupBox* gruppe : dialog->findChildren<QGroupBox*>()) {
            texte.push_back(gruppe->title().remove('&'));
        }
        for (QLabel* feld : dialog->findChildren<QLabel*>()) {
            texte.push_back(feld->text().remove('&'));
        }
        dialog->reject();
    };
    script.Then(lesen);
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlDrucken, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // Compares whole texts, not parts of them: a label "Druckername" would not count as "Drucker".
    const auto hat = [&](const char* text) { return std::find(texte.begin(), texte.end(), text) != texte.end(); };
    EXPECT_TRUE(hat("Drucken"));
    EXPECT_TRUE(hat("Abbrechen"));
    EXPECT_TRUE(hat("Drucker"));
    // The counter-check: a German text beside a leftover English one must fail as well.
    for (const char* englisch : {"Print", "Cancel", "Printer", "Options >>", "Properties"}) {
        EXPECT_FALSE(hat(englisch)) << englisch;
    }
}

TEST_F(DateiBefehleTest, CancellingThePrintDialogPrintsNothing) {
    if (CPrintDialog::HasPrinters()) {
        GTEST_SKIP() << "a printer is installed";
    }
    ASSERT_NE(StarteMitProbe(), nullptr);
    ui::ModalScript script;
    ui::ModalScript::Step abbrechen;
    abbrechen.kind = ui::ModalKind::CommonDialog;
    abbrechen.act = [](HWND) {
        // The active modal widget is the print dialog here, since the step is bound to the
        // CommonDialog kind; reject() ends it as its cancel button would.
        if (auto* dialog = QApplication::activeModalWidget()) {
            static_cast<QDialog*>(dialog)->reject();
        }
    };
    script.Then(abbrechen);
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlDrucken, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // The same path that an accepted dialog prints to, so its absence shows that the cancel
    // reached the print command.
    EXPECT_FALSE(std::filesystem::exists(Pfad("Probe.pdf")));
}

// The page: the design's name and size on top, the design at real size in
// colour below.
TEST_F(DateiBefehleTest, ThePrintedPageShowsTheDesignAtItsRealSize) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    // An A5 page.
    QImage seite = LeereSeite(583, 827);
    // Draws straight into the image without the print dialog, so this test runs with or without a
    // printer.
    const drucken::MusterSeite ergebnis = drucken::DruckeMusterSeite(*view, seite);
    ASSERT_TRUE(ergebnis.gedruckt);
    EXPECT_EQ(ergebnis.prozent, 100);
    // The design is 80 x 36 mm: its stitches (coloured, the texts are black)
    // lie within that box below the head lines, at 100 dots per inch about
    // 315 x 142 dots.
    int links = seite.width();
    int rechts = -1;
    int oben = seite.height();
    int unten = -1;
    for (int y = 0; y < seite.height(); ++y) {
        for (int x = 0; x < seite.width(); ++x) {
            const QRgb p = seite.pixel(x, y);
            // The spread between the strongest and weakest channel tells colour from grey: black,
            // white and grey give 0, pure red gives 255. A faint tint such as (120, 110, 100)
            // gives 20 and is passed over.
            if (std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}) > 40) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    }
    ASSERT_GE(rechts, 0) << "no stitch on the page";
    CRect umriss = m_doc->GetGesamtRect();
    // Width and height are positive only once the rectangle is normalized.
    umriss.NormalizeRect();
    // The outline is in 0.1 mm and an inch has 254 of them: 800 * 100 / 254 = 315 dots. The
    // tolerance of 6 dots is about 1.5 mm.
    EXPECT_NEAR(rechts - links, umriss.Width() * 100.0 / 254.0, 6.0);
    EXPECT_NEAR(unten - oben, umriss.Height() * 100.0 / 254.0, 6.0);
    EXPECT_GT(oben, 30) << "the head lines stand above the design";
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(seite.save(ordner + "/druckseite.png"));

    // A page smaller than the design scales it down and says so.
    QImage klein = LeereSeite(150, 150);
    const drucken::MusterSeite verkleinert = drucken::DruckeMusterSeite(*view, klein);
    EXPECT_TRUE(verkleinert.gedruckt);
    EXPECT_LT(verkleinert.prozent, 100);
    EXPECT_GT(verkleinert.prozent, 0);
}

TEST_F(DateiBefehleTest, NewVersionSavesTheNextNumberedFileAndGoesOnInIt) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    // The bytes are taken before the command, to compare them with the old file afterwards.
    const std::string vorher = LeseDatei(m_pfad);
    // Set by hand, so that the cleared flag below can be put down to the save.
    m_doc->SetModifiedFlag(TRUE);
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlNeueVersion, 0);
    const std::string erste = Pfad("Probe_1.NC");
    ASSERT_TRUE(std::filesystem::exists(erste));
    EXPECT_EQ(std::string(m_doc->GetPathName()), erste);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(LeseDatei(m_pfad), vorher) << "the file before stays as it was";
    // Probe_2 taken already: the next version is the third.
    SchreibeDatei(Pfad("Probe_2.NC"), "x");
    // The document is now Probe_1, so counting on gives 2; that name is taken, and the count goes
    // on to 3.
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlNeueVersion, 0);
    EXPECT_EQ(std::string(m_doc->GetPathName()), Pfad("Probe_3.NC"));
    EXPECT_EQ(LeseDatei(Pfad("Probe_2.NC")), "x");
    // The versions open as the design.
    CEdit_Doc gelesen;
    // The document lives on the stack. In MFC's convention a document with this flag set deletes
    // itself when it closes, which must not happen here.
    gelesen.m_bAutoDelete = FALSE;
    ASSERT_TRUE(gelesen.OnOpenDocument(Pfad("Probe_3.NC").c_str()));
    EXPECT_EQ(gelesen.GetBausteine().GetCount(), 3);
}

TEST_F(DateiBefehleTest, VersionNamesCountOnFromTheNumberTheNameEndsIn) {
    // A fresh folder of its own: names already taken are skipped, so a stray file would shift the
    // expected numbers.
    std::filesystem::create_directories(Pfad("v"));
    const std::string ordner = Pfad("v") + "/";
    struct Fall {
        const char* name;
        const char* naechste;
    };
    // The cases cover a name without a number (gets _1), the step from 9 to 10, letters after the
    // underscore (Rose_a gets a number of its own), no extension, nothing before the underscore,
    // and a dot inside the name, where the last dot starts the extension.
    const Fall faelle[] = {
        {"Rose.NC", "Rose_1.NC"},      {"Rose_1.NC", "Rose_2.NC"},  {"Rose_9.NCS", "Rose_10.NCS"},
        {"Rose_a.NC", "Rose_a_1.NC"},  {"Rose", "Rose_1"},          {"_4.NC", "_5.NC"},
        {"Ro.se_2.NC", "Ro.se_3.NC"},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(std::string(CEdit_Doc::NaechsteVersion(CString((ordner + fall.name).c_str()))),
                  ordner + fall.naechste)
            << fall.name;
    }
}

// The start and end point through the tool-bar command: the dialog's
// choice becomes the design's, and undo gives the old one back.
TEST_F(DateiBefehleTest, StartAndEndPointAreSetThroughTheirDialogAndUndone) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    StartEndWerte alt;
    // Kept as the reference for the undo at the end.
    m_doc->GetStartEndPunkt(alt.startModus, alt.endModus, alt.startPunkt, alt.endOffset);
    ui::ModalScript script;
    script.Then(DialogStep("Start und Endpunkt setzen", [](ui::DialogDriver& d) {
        // The third button of the start group; the modes count from 1, so offset 2 gives the
        // startModus 3 checked below.
        d.Click(IDC_SE_START_ERSTE + 2);
        d.Click(IDOK);
    }));
    m_frame->SendMessage(WM_COMMAND, 33002, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    StartEndWerte neu;
    m_doc->GetStartEndPunkt(neu.startModus, neu.endModus, neu.startPunkt, neu.endOffset);
    EXPECT_EQ(neu.startModus, 3);
    // Guards the test itself: if the design already had mode 3, the undo check would prove
    // nothing.
    EXPECT_NE(neu.startModus, alt.startModus);
    EXPECT_TRUE(m_doc->IsModified());
    m_frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    StartEndWerte zurueck;
    m_doc->GetStartEndPunkt(zurueck.startModus, zurueck.endModus, zurueck.startPunkt, zurueck.endOffset);
    EXPECT_EQ(zurueck.startModus, alt.startModus);
}

TEST_F(DateiBefehleTest, RecalculatingTheTransitionsMarksTheDesignChanged) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    EXPECT_TRUE(Freigegeben(33215));
    // Cleared first, so that the flag can come only from the command.
    m_doc->SetModifiedFlag(FALSE);
    m_frame->SendMessage(WM_COMMAND, 33215, 0);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetStichfolgeListe().GetCount(), 3);
}

// A frame chosen from the frame library lands in the design as a frame
// block; undo takes it out again. Outside block mode the command rests.
TEST_F(DateiBefehleTest, AFrameIsImportedFromTheFrameLibraryAndUndone) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    const std::filesystem::path rahmen = m_folder / "Rahmendaten";
    std::filesystem::create_directories(rahmen / "Standardrahmen");
    // Set before the library object is used, so that SaveRahmen below writes into the test's
    // folder and the dialog finds the frame there.
    SetPfad(kPfadRahmen, rahmen.string().c_str());
    CRahmenLib lib;
    ASSERT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
    CSFloatVectArray umriss;
    constexpr uint16_t ecke = PointKind::Straight | PointKind::Closed | PointKind::Corner;
    // Five points for four corners: the last repeats the first and closes the outline.
    for (const auto& [x, y] : {std::pair{0, 0}, {300, 0}, {300, 200}, {0, 200}, {0, 0}}) {
        umriss.Add(CSFloatVect(float(x), float(y), ecke));
    }
    ASSERT_TRUE(lib.SaveRahmen("Eckig", umriss, CRect(0, 0, 300, 200)));
    EXPECT_TRUE(Freigegeben(kCmdRahmenImportieren));

    ui::ModalScript script;
    script.Then(DialogStep(
        "Rahmen",
        [](ui::DialogDriver& d) {
            // The library was created a moment ago and holds the single frame "Eckig", so entry 0
            // is that one.
            d.Select(IDC_RAHMEN_LISTE, 0);
            d.Click(IDOK);
        },
        ui::ModalKind::PropertySheet));
    m_frame->SendMessage(WM_COMMAND, kCmdRahmenImportieren, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    // Three blocks of the probe design plus the frame, which is appended at the end of the list;
    // hence the look at the tail below.
    ASSERT_EQ(m_doc->GetBausteine().GetCount(), 4);
    EXPECT_NE(dynamic_cast<CRahmenBaustein*>(static_cast<CObject*>(m_doc->GetBausteine().GetTail())),
              nullptr);
    m_frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    EXPECT_EQ(m_doc->GetBausteine().GetCount(), 3);

    m_frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    EXPECT_FALSE(Freigegeben(kCmdRahmenImportieren));
}

// The frame's size typed into the dialog scales the frame block, on import
// and again when the marked frame is changed; undo gives the size back.
TEST_F(DateiBefehleTest, TheFrameDialogsSizeScalesTheFrameBlock) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    const std::filesystem::path rahmen = m_folder / "Rahmendaten";
    std::filesystem::create_directories(rahmen / "Standardrahmen");
    SetPfad(kPfadRahmen, rahmen.string().c_str());
    CRahmenLib lib;
    ASSERT_TRUE(lib.SetRahmenLib("Standardrahmen", ""));
    CSFloatVectArray umriss;
    constexpr uint16_t ecke = PointKind::Straight | PointKind::Closed | PointKind::Corner;
    for (const auto& [x, y] : {std::pair{0, 0}, {300, 0}, {300, 200}, {0, 200}, {0, 0}}) {
        umriss.Add(CSFloatVect(float(x), float(y), ecke));
    }
    ASSERT_TRUE(lib.SaveRahmen("Eckig", umriss, CRect(0, 0, 300, 200)));
    // The frame rectangle under the block's scale, 0.1 mm.
    const auto groesse = [](const CRahmenBaustein& block) {
        double sx, sy, winkel, schraeg;
        block.GetTransformValues(sx, sy, winkel, schraeg);
        return std::pair{std::lround(block.GetSize().x * sx / 100.0),
                         std::lround(block.GetSize().y * sy / 100.0)};
    };
    // One run of the dialog. An empty hoehe leaves the height field untouched, so the second row
    // also shows that a new width alone keeps the height of 250.
    struct Schritt {
        const char* name;
        const char* breite;
        const char* hoehe;
        std::pair<long, long> erwartet;
        double gezeigtMm;  // the width the dialog opened with
    } const schritte[] = {
        {"import", "60", "25", {600, 250}, 30.0},
        {"change", "45", "", {450, 250}, 60.0},
    };
    // Null until the first step has imported the frame; this decides between importing and
    // changing in the loop.
    CRahmenBaustein* block = nullptr;
    for (const Schritt& schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        CString gezeigt;
        ui::ModalScript script;
        script.Then(DialogStep(
            "Rahmen",
            [&](ui::DialogDriver& d) {
                if (block == nullptr) {
                    d.Select(IDC_RAHMEN_LISTE, 0);
                }
                // Read after the list selection and before the new width is typed, so it holds the
                // size the dialog itself put there: 30.0 at first, 60.0 once the first step has
                // scaled the block.
                CWnd::FromHandle(d.Item(IDC_RAHMEN_BREITE))->GetWindowText(gezeigt);
                d.SetText(IDC_RAHMEN_BREITE, schritt.breite);
                if (*schritt.hoehe != 0) {
                    d.SetText(IDC_RAHMEN_HOEHE, schritt.hoehe);
                }
                d.Click(IDOK);
            },
            ui::ModalKind::PropertySheet));
        // The command is the same in both steps; the marked frame block makes it change that block
        // instead of adding one.
        if (block != nullptr) {
            view->SelectBaustein(block, false);
        }
        m_frame->SendMessage(WM_COMMAND, kCmdRahmenImportieren, 0);
        EXPECT_EQ(script.Remaining(), 0u);
        block = dynamic_cast<CRahmenBaustein*>(static_cast<CObject*>(m_doc->GetBausteine().GetTail()));
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(groesse(*block), schritt.erwartet);
        EXPECT_DOUBLE_EQ(ParaEditAtof(gezeigt), schritt.gezeigtMm);
    }
    m_frame->SendMessage(WM_COMMAND, ID_EDIT_UNDO, 0);
    // Fetched from the list again instead of using the pointer from before the undo. One undo
    // takes back the last change and leaves the imported 600 x 250.
    block = dynamic_cast<CRahmenBaustein*>(static_cast<CObject*>(m_doc->GetBausteine().GetTail()));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(groesse(*block), (std::pair{600L, 250L}));
}

// The quick-start tile "Druck & Statistik" prints the open design; "Exit"
// ends the program.
TEST_F(DateiBefehleTest, TheQuickStartTilesPrintTheDesignAndExit) {
    if (CPrintDialog::HasPrinters()) {
        GTEST_SKIP() << "a printer is installed";
    }
    ASSERT_NE(StarteMitProbe(), nullptr);
    ui::ModalScript script;
    // The steps answer in the order they were added: first the quick-start bar, then the print
    // dialog its tile opens.
    script.Then(DialogStep("Schnellstart Leiste", [](ui::DialogDriver& d) { d.Click(IDC_SS_DRUCK); }));
    ui::ModalScript::Step drucken;
    drucken.kind = ui::ModalKind::CommonDialog;
    drucken.textContains = "Drucken";
    drucken.act = [](HWND) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
        }
    };
    script.Then(drucken);
    m_frame->SendMessage(WM_COMMAND, ID_SCHNELLSTART, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(LeseDatei(Pfad("Probe.pdf")).substr(0, 5), "%PDF-");

    m_doc->SetModifiedFlag(FALSE);
    // The exit tile takes the document down with the program. Without this line TearDown would
    // call SetModifiedFlag on a deleted object.
    m_doc = nullptr;
    ui::ModalScript ende;
    ende.Then(DialogStep("Schnellstart Leiste", [](ui::DialogDriver& d) { d.Click(IDC_SS_EXIT); }));
    m_frame->SendMessage(WM_COMMAND, ID_SCHNELLSTART, 0);
    EXPECT_EQ(ende.Remaining(), 0u);
    EXPECT_EQ(GetMainFrame(), nullptr);
}

// The design header: shown with the design's size and stitch count; the
// head distance and minimum stitch typed in become the design's, a bad
// value is refused, Cancel changes nothing.
TEST_F(DateiBefehleTest, TheDesignHeaderShowsTheDesignAndTakesItsTwoValues) {
    ASSERT_NE(StarteMitProbe(), nullptr);
    m_doc->SetModifiedFlag(FALSE);
    CString name;
    CString groesse;
    QImage bild;
    ui::ModalScript script;
    script.Then(DialogStep("Musterkopf", [&](ui::DialogDriver& d) {
        // Read before anything is typed, so these are the values the dialog opened with.
        name = d.Text(IDC_MK_NAME);
        groesse = d.Text(IDC_MK_GROESSE);
        bild = CWnd::FromHandle(d.Window())->GetWidget()->grab().toImage();
        d.SetText(IDC_MK_KOPFABSTAND, "4250");
        d.SetText(IDC_MK_MINIMALER_STICH, "0");
        d.Click(IDOK);  // refused: the dialog stays
        // A decimal comma in millimetres: 1,2 mm arrives in the design as 12 tenths, as checked
        // below.
        d.SetText(IDC_MK_MINIMALER_STICH, "1,2");
        d.Click(IDOK);
    }));
    // Belongs to the first click on OK: the message box comes up while the dialog is still open,
    // and is answered from the same script.
    script.AnswerMessageBox(IDOK, "minimale Stichl");
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlMusterkopf, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(name, CString("Probe"));
    EXPECT_EQ(groesse, CString("80.0 x 36.0 mm"));
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(ordner + "/musterkopf.png"));
    EXPECT_EQ(m_doc->GetKopfabstand(), 4250);
    EXPECT_EQ(m_doc->GetMinimalerStichDesign(), 12);
    EXPECT_TRUE(m_doc->IsModified());

    // Cleared again, so that the second run shows whether Cancel leaves both the value and the
    // flag alone.
    m_doc->SetModifiedFlag(FALSE);
    ui::ModalScript abbrechen;
    abbrechen.Then(DialogStep("Musterkopf", [](ui::DialogDriver& d) {
        d.SetText(IDC_MK_KOPFABSTAND, "7");
        d.Click(IDCANCEL);
    }));
    m_frame->SendMessage(WM_COMMAND, CEdit_Doc::kBefehlMusterkopf, 0);
    EXPECT_EQ(m_doc->GetKopfabstand(), 4250);
    EXPECT_FALSE(m_doc->IsModified());
}

}  // namespace
}  // namespace progtest
