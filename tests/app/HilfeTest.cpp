// The help as a person meets it: the built help folder beside the program
// and named by the profile's language sections, "Hilfethemen", F1 on the
// design view and the context help on a tool-bar button each open the help
// window on their page; every command a person can reach has a page or the
// contents; the window's buttons page back, forward and home.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "BefehlsZensus.h"
#include "app/PalettenSaetze.h"
#include "dialogs/einstellungen/TastaturDlg.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"
#include "platform/ui/help/HelpFile.h"
#include "platform/ui/help/HelpWindow.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

namespace fs = std::filesystem;

// The help the build put beside the program: its files and their pages.
fs::path Programmordner() {
    return fs::path(QUILLET_PROGRAM_PATH).parent_path();
}

constexpr const char* kSprachen =
    "[SPRACHEN GRUPPE Quillet]\nSPRACHE1_HLP=QuilletDeutsch.hilfe\nSPRACHE2_HLP=QuilletEnglish.hilfe\n"
    "[SPRACHEN GRUPPE]\nSPRACHE1=DEUTSCH\nSPRACHE2=ENGLISH\n";

QString Bilderordner() {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/hilfe";
    QDir().mkpath(ordner);
    return ordner;
}

std::string Lies(const fs::path& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::stringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

class HilfeTest : public ProbeUmgebung {
protected:
    // The program with the help in its folder and a design open.
    CEdit_View* StarteMitHilfe(const char* hilfeSprache = "DEUTSCH") {
        fs::copy(Programmordner() / "Hilfe", m_folder / "Hilfe", fs::copy_options::recursive);
        for (const char* datei : {"QuilletDeutsch.hilfe", "QuilletEnglish.hilfe"}) {
            fs::copy_file(Programmordner() / datei, m_folder / datei);
        }
        SchreibeProfil(std::string("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=20 20 900 640\n") +
                       kSprachen + "HELP=" + hilfeSprache + "\n");
        CMainFrame* frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        const std::string pfad = Pfad("Probe.NC");
        SchreibeMuster(pfad);
        return OeffneImFenster(*m_app, frame, pfad);
    }
    ui::HelpWindow* Fenster() const { return m_app->GetHelpWindow(); }
    std::string Titel() const { return Fenster() != nullptr ? Fenster()->GetTitle() : "<kein Hilfefenster>"; }
    std::string Seite() const {
        return Fenster() != nullptr ? fs::path(Fenster()->GetPageFile()).filename().string() : "";
    }
    void Bild(const char* name) {
        QCoreApplication::processEvents();
        ASSERT_NE(Fenster(), nullptr);
        const QImage bild = Fenster()->GetWidget()->grab().toImage();
        EXPECT_TRUE(bild.save(Bilderordner() + "/" + name + ".png")) << name;
    }
};

TEST_F(HilfeTest, HilfethemenOpensTheContentsPage) {
    ASSERT_NE(StarteMitHilfe(), nullptr);
    EXPECT_EQ(Fenster(), nullptr) << "no help window before the first request";
    GetMainFrame()->SendMessage(WM_COMMAND, ID_HILFETHEMEN, 0);
    ASSERT_NE(Fenster(), nullptr);
    EXPECT_TRUE(Fenster()->IsVisible());
    EXPECT_EQ(Titel(), "Quillet-Hilfe: Inhalt");
    EXPECT_EQ(Seite(), "index.html");
    Bild("inhalt_de");
    Beende();
    EXPECT_EQ(m_app->GetHelpWindow(), nullptr) << "the help window goes with the main window";
}

TEST_F(HilfeTest, F1OnTheDesignViewOpensTheDesignWindowsPage) {
    CEdit_View* view = StarteMitHilfe();
    ASSERT_NE(view, nullptr);
    const size_t vorher = m_app->GetHelpCalls().size();
    QTest::keyClick(view->GetWidget(), Qt::Key_F1);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_app->GetHelpCalls().size(), vorher + 1);
    EXPECT_EQ(m_app->GetHelpCalls().back().data, HID_BASE_RESOURCE + IDR_MUSTER);
    EXPECT_EQ(Titel(), "Das Musterfenster");
    Bild("musterfenster_f1");
    Beende();
}

TEST_F(HilfeTest, ContextHelpOnAToolBarButtonOpensThatCommandsPage) {
    CEdit_View* view = StarteMitHilfe();
    ASSERT_NE(view, nullptr);
    CMainFrame* frame = GetMainFrame();
    CToolBar& leiste = frame->GetMainToolBar();
    const struct {
        UINT id;
        const char* titel;
        const char* anker;
    } faelle[] = {
        {32771, "Speichern", ""},
        {32958, "Das Musterfenster", "film"},
        {32927, "An die Maschine senden", "memory"},
        // A button without a page of its own: its row of the menu page.
        {32795, "Alle Men\xFC" "befehle", "b32795"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.id);
        CRect knopf;
        ASSERT_GE(leiste.CommandToIndex(fall.id), 0);
        leiste.GetItemRect(leiste.CommandToIndex(fall.id), &knopf);
        frame->SendMessage(WM_COMMAND, ID_CONTEXT_HELP, 0);
        QTest::mouseClick(leiste.GetWidget(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(knopf.CenterPoint().x, knopf.CenterPoint().y));
        QCoreApplication::processEvents();
        ASSERT_NE(Fenster(), nullptr);
        EXPECT_EQ(Titel(), fall.titel);
        EXPECT_EQ(Fenster()->GetAnchor(), fall.anker);
    }
    Bild("kontexthilfe_musterkopf");
    Beende();
}

TEST_F(HilfeTest, TheButtonsPageBackForwardAndHome) {
    ASSERT_NE(StarteMitHilfe(), nullptr);
    m_app->WinHelp(0, HELP_FINDER);
    m_app->WinHelp(HID_BASE_COMMAND + 32798, HELP_CONTEXT);
    ASSERT_NE(Fenster(), nullptr);
    ASSERT_EQ(Titel(), "Punchen: die Eingabearten");
    EXPECT_EQ(Fenster()->GetAnchor(), "paarweise");
    Fenster()->Back();
    EXPECT_EQ(Titel(), "Quillet-Hilfe: Inhalt");
    Fenster()->Forward();
    EXPECT_EQ(Titel(), "Punchen: die Eingabearten");
    Fenster()->Home();
    EXPECT_EQ(Titel(), "Quillet-Hilfe: Inhalt");
    // An id without a page opens the contents; HELP_QUIT closes the window.
    m_app->WinHelp(HID_BASE_COMMAND + 32958, HELP_CONTEXT);
    m_app->WinHelp(HID_BASE_CONTROL + 4711, HELP_CONTEXT);
    EXPECT_EQ(Titel(), "Quillet-Hilfe: Inhalt");
    // A command only a key gives: its row of the generated key table.
    m_app->WinHelp(HID_BASE_COMMAND + 3, HELP_CONTEXT);
    EXPECT_EQ(Titel(), "Tastenbelegung");
    EXPECT_EQ(Fenster()->GetAnchor(), "b3");
    Bild("tasten_de");
    m_app->WinHelp(0, HELP_QUIT);
    EXPECT_EQ(Fenster(), nullptr);
    Beende();
}

// The help language is chosen apart from the program's: English help in
// the German program, found by the profile's help file name.
TEST_F(HilfeTest, TheEnglishHelpIsFoundByItsLanguage) {
    CEdit_View* view = StarteMitHilfe("ENGLISH");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_app->GetHelpLanguage(), 2);
    EXPECT_EQ(std::string(m_app->m_strHelpFilePath), m_folder.string() + "\\QuilletEnglish.hilfe");
    QTest::keyClick(view->GetWidget(), Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Titel(), "The design window");
    m_app->WinHelp(HID_BASE_COMMAND + 32927, HELP_CONTEXT);
    EXPECT_EQ(Titel(), "Sending to the machine");
    Bild("machine_en");
    m_app->WinHelp(HID_BASE_COMMAND + 32933, HELP_CONTEXT);
    EXPECT_EQ(Titel(), "All menu commands");
    Bild("menus_en");
    m_app->SelectHelpFile(1);
    EXPECT_EQ(std::string(m_app->m_strHelpFilePath), m_folder.string() + "\\QuilletDeutsch.hilfe");
    Beende();
}

// Every command of the menus, key tables, bars, palettes and quick-start
// tiles: its help page exists and holds its anchor; the menus' and keys'
// commands all have a page of their own (the generated pages list them),
// the others at least the contents.
TEST_F(HilfeTest, EveryCommandHasItsPageOrTheContents) {
    ASSERT_NE(StarteMitHilfe(), nullptr);
    for (const char* sprache : {"Deutsch", "English"}) {
        SCOPED_TRACE(sprache);
        ui::HelpFile hilfe;
        ASSERT_TRUE(hilfe.Open((m_folder / ("Quillet" + std::string(sprache) + ".hilfe")).string()));
        std::vector<Fundstelle> mitSeite;
        for (UINT resource : {IDR_MAINFRAME, IDR_MUSTER, IDR_SCHABLONE, IDR_ALPHABETEDIT}) {
            for (const std::vector<Fundstelle>& teil : {MenueBefehle(resource), TastenBefehle(resource)}) {
                mitSeite.insert(mitSeite.end(), teil.begin(), teil.end());
            }
        }
        std::vector<Fundstelle> alle = mitSeite;
        SammleLeiste(GetMainFrame()->GetMainToolBar(), "main tool bar", alle);
        for (ButtonSatz satz : {StandardSatz(), ZeichenlinienSatz(), AlphabetSatz(), ModusSatz(), ZoomSatz(),
                                WerkzeugSatz(32798), WerkzeugSatz(32801), WerkzeugSatz(32820),
                                WerkzeugSatz(32826), WerkzeugSatz(33077)}) {
            for (int i = 0; i < satz.count; ++i) {
                if (satz.ids[i] != 0) {
                    alle.push_back({satz.ids[i], "palette set"});
                }
            }
        }
        for (int knopf : kSchnellstartKnoepfe) {
            if (const UINT id = SchnellstartBefehl(knopf); id != 0) {
                alle.push_back({id, "quick-start tile"});
            }
        }
        for (const Fundstelle& f : mitSeite) {
            EXPECT_TRUE(hilfe.HasPage(HID_BASE_COMMAND + f.id)) << f.wo << ": " << f.id << " has no page";
        }
        size_t seiten = 0;
        for (const Fundstelle& f : alle) {
            const std::string seite = hilfe.GetPage(HID_BASE_COMMAND + f.id);
            const std::string datei = hilfe.PageFile(seite);
            ASSERT_FALSE(datei.empty()) << f.wo << ": " << seite;
            ASSERT_TRUE(fs::is_regular_file(datei)) << f.wo << ": " << seite;
            if (const size_t anker = seite.find('#'); anker != std::string::npos) {
                EXPECT_NE(Lies(datei).find("name=\"" + seite.substr(anker + 1) + "\""), std::string::npos)
                    << f.wo << ": " << f.id << " names the anchor " << seite << ", which its page lacks";
            }
            seiten += hilfe.HasPage(HID_BASE_COMMAND + f.id) ? 1 : 0;
        }
        EXPECT_GT(seiten, mitSeite.size() / 2);
        for (UINT fenster : {IDR_MAINFRAME, IDR_MUSTER, IDR_SCHABLONE, IDR_ALPHABETEDIT}) {
            EXPECT_TRUE(hilfe.HasPage(HID_BASE_RESOURCE + fenster)) << fenster;
        }
    }
    Beende();
}

// F1 on the highlighted item of an open menu: the menu closes, that
// command's page opens.
TEST_F(HilfeTest, F1OnAnOpenMenusItemOpensThatCommandsPage) {
    ASSERT_NE(StarteMitHilfe(), nullptr);
    QMenuBar* leiste = GetMainFrame()->GetWidget()->findChild<QMenuBar*>();
    ASSERT_NE(leiste, nullptr);
    QMenu* datei = nullptr;
    for (QAction* a : leiste->actions()) {
        if (a->menu() != nullptr && datei == nullptr) {
            datei = a->menu();
        }
    }
    ASSERT_NE(datei, nullptr);
    datei->popup(QPoint(40, 40));
    QCoreApplication::processEvents();
    QAction* speichern = nullptr;
    for (QAction* a : datei->actions()) {
        if (a->data().isValid() && a->data().toUInt() == 32771) {
            speichern = a;
        }
    }
    ASSERT_NE(speichern, nullptr);
    datei->setActiveAction(speichern);
    QTest::keyClick(datei, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(datei->isVisible());
    ASSERT_FALSE(m_app->GetHelpCalls().empty());
    EXPECT_EQ(m_app->GetHelpCalls().back().data, HID_BASE_COMMAND + 32771);
    EXPECT_EQ(Titel(), "Speichern");
    Beende();
}

// A modal dialog comes up; F1 on it asks for its help; then it is cancelled.
class F1ImDialog : public ui::ModalHook {
public:
    F1ImDialog() : m_previous(ui::SetModalHook(this)) {}
    ~F1ImDialog() override { ui::SetModalHook(m_previous); }
    F1ImDialog(const F1ImDialog&) = delete;
    F1ImDialog& operator=(const F1ImDialog&) = delete;
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        if (request.kind == ui::ModalKind::Dialog) {
            return false;
        }
        answer = request.cancelAnswer;
        return true;
    }
    void WindowUp(const ui::ModalRequest& request, HWND dialog, std::function<void(INT_PTR)> end) override {
        const INT_PTR cancel = request.cancelAnswer;
        QTimer::singleShot(0, [this, dialog, end, cancel] {
            if (CWnd* wnd = CWnd::FromHandle(dialog); wnd != nullptr && wnd->GetWidget() != nullptr) {
                QTest::keyClick(wnd->GetWidget(), Qt::Key_F1);
                QCoreApplication::processEvents();
                m_gedrueckt = true;
            }
            end(cancel);
        });
    }
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
    bool m_gedrueckt = false;

private:
    ui::ModalHook* m_previous;
};

// F1 in a dialog: the dialog's page (its template's help id).
TEST_F(HilfeTest, F1InTheKeyboardDialogOpensTheKeysPage) {
    ASSERT_NE(StarteMitHilfe(), nullptr);
    {
        F1ImDialog hook;
        GetMainFrame()->SendMessage(WM_COMMAND, 33139, 0);
        EXPECT_TRUE(hook.m_gedrueckt);
    }
    ASSERT_FALSE(m_app->GetHelpCalls().empty());
    EXPECT_EQ(m_app->GetHelpCalls().back().data, HID_BASE_RESOURCE + IDD_TASTATUR);
    EXPECT_EQ(Titel(), "Punchen: die Eingabearten");
    ASSERT_NE(Fenster(), nullptr);
    EXPECT_EQ(Fenster()->GetAnchor(), "tasten");
    Beende();
}

// The picture of the punching page, taken from the running program: a fill
// area punched with five clicks and Enter in the maximised design window,
// its stitches computed; then the help asked for the outline input's page
// from there. (The picture lands in test-output/app/hilfe/eingabe.png;
// src/app/hilfe/<language>/eingabe.png is this picture.)
TEST_F(HilfeTest, APunchedFillAndItsHelpPage) {
    fs::copy(Programmordner() / "Hilfe", m_folder / "Hilfe", fs::copy_options::recursive);
    fs::copy_file(Programmordner() / "QuilletDeutsch.hilfe", m_folder / "QuilletDeutsch.hilfe");
    SchreibeProfil(std::string("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=0 0 900 600\n") + kSprachen);
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(WM_COMMAND, 32768, 0);
    CMDIChildWnd* kind = frame->MDIGetActive();
    ASSERT_NE(kind, nullptr);
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    auto* view = dynamic_cast<CEdit_View*>(kind->GetActiveView());
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
    view->SendMessage(WM_CHAR, WPARAM('a'), 0);
    CRect client;
    view->GetClientRect(&client);
    const int b = client.Width();
    const int h = client.Height();
    for (const CPoint p : {CPoint(b * 3 / 10, h / 4), CPoint(b * 6 / 10, h / 5), CPoint(b * 7 / 10, h / 2),
                           CPoint(b * 5 / 10, h * 4 / 5), CPoint(b * 3 / 10, h * 6 / 10)}) {
        view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    view->SendMessage(WM_CHAR, WPARAM(13), 0);
    for (int i = 0; i < 3; ++i) {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(view->GetEditDoc()->GetBausteine().IsEmpty()) << "the fill became a block";
    const QImage bild = frame->GetWidget()->grab().toImage();
    EXPECT_TRUE(bild.save(Bilderordner() + "/eingabe.png"));
    m_app->WinHelp(HID_BASE_COMMAND + 32801, HELP_CONTEXT);
    EXPECT_EQ(Titel(), "Punchen: die Eingabearten");
    EXPECT_EQ(Fenster()->GetAnchor(), "aussenkontur");
    // The coordinate mode's help is the top of the page, with the picture.
    m_app->WinHelp(HID_BASE_COMMAND + kWerkzeugKoordinaten, HELP_CONTEXT);
    EXPECT_EQ(Fenster()->GetAnchor(), "");
    Bild("eingabe_seite");
    view->GetEditDoc()->SetModifiedFlag(FALSE);
    Beende();
}

}  // namespace
}  // namespace progtest
