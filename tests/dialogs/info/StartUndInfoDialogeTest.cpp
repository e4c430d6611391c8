// The quick-start panel (its answers, the stored switch, the pictures'
// placement and transparency) and the about box (its list of program
// files, stopping the listing, printing, the support message).
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>

#include <filesystem>
#include <fstream>

#include "../../controls/ControlTestSupport.h"
#include "common/ProgramFolders.h"
#include "controls/TextDrucker.h"
#include "dialogs/info/AboutDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "platform/core/Profile.h"
#include "platform/gdi/DC.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/bars/ToolTips.h"

namespace {

// Runs the quick-start panel and the about box as modal dialogs against a temporary folder that
// serves as program folder and holds the profile. The profile name, the folder path and the print
// function are process-wide, so SetUp points them at the test's own before a dialog is constructed
// and TearDown puts them back. A test queues a scripted step, calls DoModal, which blocks while
// the step works the controls, and then checks the result, the stored profile value, the text or
// the recorded print path.
class StartUndInfoDialogeTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The process number keeps test processes that run at the same time out of each other's
        // folder.
        m_ordner = std::filesystem::temp_directory_path() / ("quillet_info_" + std::to_string(::getpid()));
        // A number can come round again, so anything an earlier process left under this name is
        // cleared first.
        std::filesystem::remove_all(m_ordner);
        std::filesystem::create_directories(m_ordner);
        m_profil = (m_ordner / "profil.ini").string();
        std::ofstream(m_profil).close();
        SetProgramProfileName(m_profil.c_str());
        SetPfad(kPfadProgramm, CString(m_ordner.string().c_str()));
        s_gedruckt.clear();
        SetTextDrucker(&Aufzeichnen);
    }
    void TearDown() override {
        // The process-wide settings are taken back before the folder they point to is deleted.
        SetTextDrucker(nullptr);
        ResetPfade();
        SetProgramProfileName(nullptr);
        std::filesystem::remove_all(m_ordner);
        DialogTest::TearDown();
    }
    // Stands in for the printer. It is registered as a plain function and has no object, so the
    // path goes into a static member, as a copy that outlasts the call.
    static BOOL Aufzeichnen(const char* path) {
        s_gedruckt = path;
        return TRUE;
    }
    // Runs one dialog through one scripted step. The step is queued first because DoModal does not
    // return until the dialog is closed; a count other than 0 afterwards means the step was not
    // used.
    static INT_PTR Run(CDialog& dlg, const char* caption, std::function<void(ui::DialogDriver&)> act) {
        ui::ModalScript script;
        script.Then(DialogStep(caption, std::move(act)));
        const INT_PTR result = dlg.DoModal();
        EXPECT_EQ(script.Remaining(), 0u);
        return result;
    }

    // Outlives the single test, so SetUp empties it.
    static inline std::string s_gedruckt;
    std::filesystem::path m_ordner;
    std::string m_profil;
};

TEST_F(StartUndInfoDialogeTest, QuickStartAnswersTheButtonAndEveryWayOutStoresTheSwitch) {
    CSchnellstartDlg dlg;
    EXPECT_EQ(Run(dlg, "Schnellstart", [](ui::DialogDriver& d) { d.Click(IDC_SS_LETZTES); }), IDC_SS_LETZTES);
    // The default 7 is neither of the stored values, so a missing entry cannot pass for a stored
    // one.
    EXPECT_EQ(GetProfileInt("Einstellungen", "ShowAuswahl", 7), 1u);

    // A click on the text toggles the box; Esc still stores it.
    CSchnellstartDlg esc;
    EXPECT_EQ(Run(esc, "Schnellstart",
                  [](ui::DialogDriver& d) {
                      // The 1 stored by the first dialog shows as an unticked box: the entry says
                      // whether to show the panel, the box says the opposite.
                      EXPECT_EQ(::SendMessage(d.Item(IDC_SS_NICHT_MEHR), BM_GETCHECK, 0, 0), BST_UNCHECKED);
                      ::SendMessage(d.Window(), WM_COMMAND, MAKEWPARAM(IDC_SS_NICHT_MEHR_TEXT, STN_CLICKED),
                                    LPARAM(d.Item(IDC_SS_NICHT_MEHR_TEXT)));
                      ::PostMessage(d.Window(), WM_COMMAND, IDCANCEL, 0);  // Esc
                  }),
              IDCANCEL);
    EXPECT_EQ(GetProfileInt("Einstellungen", "ShowAuswahl", 7), 0u);
    EXPECT_FALSE(IsSchnellstartAutomatisch());

    CSchnellstartDlg wieder;
    Run(wieder, "Schnellstart", [](ui::DialogDriver& d) {
        // The 0 stored on Esc comes back as a ticked box.
        EXPECT_EQ(::SendMessage(d.Item(IDC_SS_NICHT_MEHR), BM_GETCHECK, 0, 0), BST_CHECKED);
        d.Click(IDC_SS_EXIT);
    });
}

// The picture of a button drawn into a red picture of the button's size.
QImage KnopfBild(CSchnellstartDlg& dlg, UINT state) {
    QImage bild(120, 100, QImage::Format_RGB32);
    bild.fill(qRgb(255, 0, 0));
    CDC dc;
    // The device context draws into the local image through a pointer, so it is ended before the
    // image is returned.
    dc.AttachImage(&bild);
    dlg.ZeichneKnopf(&dc, IDC_SS_NEU, CRect(0, 0, 120, 100), state);
    dc.DeleteDC();
    return bild;
}

// Bounding rectangle of the pixels that are no longer background red. It grows from a null QRect,
// which a union ignores, so an untouched picture gives an empty rectangle.
QRect Gezeichnet(const QImage& bild) {
    QRect r;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != qRgb(255, 0, 0)) {
                r |= QRect(x, y, 1, 1);
            }
        }
    }
    return r;
}

TEST_F(StartUndInfoDialogeTest, APressedPictureSitsFourPixelsDownRightAndADisabledOneIsLightened) {
    CSchnellstartDlg dlg;
    const QImage los = KnopfBild(dlg, 0);
    const QImage gedrueckt = KnopfBild(dlg, ODS_SELECTED);
    const QImage aus = KnopfBild(dlg, ODS_DISABLED);
    const QRect r = Gezeichnet(los);
    ASSERT_FALSE(r.isEmpty());
    // Equal size as well as offset: the shifted picture is not cut off at the button's edge.
    EXPECT_EQ(Gezeichnet(gedrueckt), r.translated(4, 4));
    // The white around the tile stays the background; the tile is lighter.
    EXPECT_EQ(los.pixel(r.left() - 1, r.center().y()), qRgb(255, 0, 0));
    // Lightening the red background would give (255, 144, 144), which counts as drawn and would
    // widen the rectangle.
    EXPECT_EQ(Gezeichnet(aus), r);
    const QRgb farbe = los.pixel(r.center().x(), r.top() + 2);
    const QRgb hell = aus.pixel(r.center().x(), r.top() + 2);
    // OR with 0x90 can raise a channel but not lower it: 0x20 becomes 0xB0, and 0xFF stays as it
    // is.
    EXPECT_EQ(qRed(hell), qRed(farbe) | 0x90);
    EXPECT_EQ(qGreen(hell), qGreen(farbe) | 0x90);
    EXPECT_EQ(qBlue(hell), qBlue(farbe) | 0x90);
}

TEST_F(StartUndInfoDialogeTest, AboutLineOfAFileWithoutVersion) {
    const auto zeit = std::filesystem::file_time_type::clock::now();
    const CString zeile = CAboutDlg::DateiZeile("libkalvo.so", "-.--", zeit);
    // The 11 characters of the name are padded to 25; tab, V and a space make up the 28 compared.
    EXPECT_EQ(std::string(zeile).substr(0, 28), "libkalvo.so              \tV ");
    EXPECT_NE(std::string(zeile).find("-.-- (Build "), std::string::npos);
    EXPECT_TRUE(std::string(zeile).ends_with(")\r\n"));
    // Names are cut at 25 characters.
    EXPECT_EQ(std::string(CAboutDlg::DateiZeile("abcdefghijklmnopqrstuvwxyz0", "1.0 ", zeit)).substr(0, 27),
              "abcdefghijklmnopqrstuvwxy\tV");
}

TEST_F(StartUndInfoDialogeTest, AboutListsTheProgramFilesAndOkStopsTheListingFirst) {
    const std::filesystem::path programme = m_ordner / "programme";
    std::filesystem::create_directories(programme);
    // Three of the five belong in the list: the program, which is made executable below, and the
    // two libraries. The text and ini files are there to be left out.
    for (const char* name : {"quillet", "libkalvo.so", "libplenmora.so", "liesmich.txt", "daten.ini"}) {
        std::ofstream(programme / name) << "x";
    }
    ::chmod((programme / "quillet").c_str(), 0755);

    CAboutDlg dlg;
    dlg.SetProgrammOrdner(CString(programme.string().c_str()));
    bool warBeschaeftigt = false;
    Run(dlg, "Vuq Quillet", [&](ui::DialogDriver& d) {
        // The first OK arrives while the list is built and only stops it.
        ::PostMessage(d.Window(), WM_COMMAND, IDOK, 0);
        dlg.ListProgramFiles();
        // The posted OK was handled inside ListProgramFiles, and the window still exists after it,
        // so that OK ended the listing and not the dialog.
        warBeschaeftigt = ::IsWindow(d.Window()) != FALSE;
        d.Click(IDOK);
    });
    EXPECT_TRUE(warBeschaeftigt);
    const std::string gestoppt(dlg.GetInfoText());
    // In a full listing this library comes last, so its absence shows that the listing broke off
    // early.
    EXPECT_EQ(gestoppt.find("libplenmora.so"), std::string::npos);

    CAboutDlg ganz;
    ganz.SetProgrammOrdner(CString(programme.string().c_str()));
    Run(ganz, "Vuq Quillet", [&](ui::DialogDriver& d) {
        ganz.ListProgramFiles();
        // Once the listing has returned the dialog is no longer busy, so the one OK click below
        // closes it.
        EXPECT_FALSE(ganz.IsBusy());
        d.Click(IDC_AB_DRUCKEN);
        d.Click(IDOK);
    });
    const std::string text(ganz.GetInfoText());
    EXPECT_EQ(text.rfind("Vuq Quillet ", 0), 0u);
    const size_t programm = text.find("quillet                  \tV -.--");
    const size_t kalvo = text.find("libkalvo.so");
    const size_t plenmora = text.find("libplenmora.so");
    EXPECT_NE(programm, std::string::npos);
    // The program comes before the libraries although q sorts after l; the libraries follow in
    // name order.
    EXPECT_LT(programm, kalvo);
    EXPECT_LT(kalvo, plenmora);
    EXPECT_EQ(text.find("liesmich"), std::string::npos);
    EXPECT_EQ(text.find("daten.ini"), std::string::npos);
    // Printing wrote the text and handed the file on.
    EXPECT_EQ(s_gedruckt, (m_ordner / "Optionen.txt").string());
    // Opened as binary so that the \r\n line ends stay as written and can be compared with the
    // dialog's text.
    std::ifstream gedruckt(s_gedruckt, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(gedruckt), {}), text);
}

TEST_F(StartUndInfoDialogeTest, OnlineSupportNamesTheSupportAndStartsNothing) {
    CAboutDlg dlg;
    dlg.SetProgrammOrdner(CString(m_ordner.string().c_str()));
    ui::ModalScript script;
    script.Then(DialogStep("Vuq Quillet", [](ui::DialogDriver& d) {
        d.Click(IDC_AB_SUPPORT);
        d.Click(IDOK);
    }));
    // Queued after the dialog step because the message box opens during that step's click on the
    // support button.
    script.AnswerMessageBox(IDOK, kHerstellerMail);
    dlg.DoModal();
    EXPECT_EQ(script.Remaining(), 0u);
    // Nothing was downloaded into the data folder.
    for (const auto& entry : std::filesystem::directory_iterator(m_ordner)) {
        // The profile was the one entry in the folder before the run, so any other name would have
        // been added by the dialog.
        EXPECT_EQ(entry.path().filename(), "profil.ini");
    }
}

}  // namespace
