// English in the running program: "Sprache" offers the module the program
// folder registers; chosen, the menu bar, a bar's tool tip, a message box
// and the stitch parameter sheet read the English of the tables; the choice
// holds at the next start, and German chosen again brings the German back.

#include <filesystem>
#include <set>

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "SprachTabellen.h"
#include "app/ParaBarRegistry.h"
#include "dialogs/musterkopf/MusterkopfDlg.h"
#include "dialogs/runpara/SonderstichParaDlg.h"
#include "dialogs/verimo/VerimoEinstellungDlg.h"
#include "platform/gdi/CodePage.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "platform/ui/dialogs/PropertySheet.h"
#include "shell/shell/SprachauswahlDlg.h"
#include "views/kopieren/BausteinKopierenDlg.h"
#include "views/schablone/TextImportDlg.h"

namespace progtest {
namespace {

using sprachen::TabellenZeile;

constexpr UINT kKoordinatenmodus = 32837;
constexpr UINT kEinfuegen = 32827;
constexpr UINT kAussenkontur = 32801;
constexpr UINT kParameter = 32894;

// The English (or German) texts of a table by key, escapes resolved, in code page 1252.
std::map<std::string, std::string> Texte(const char* tabelle, bool englisch) {
    std::map<std::string, std::string> texte;
    for (const TabellenZeile& z : LeseTabellenDatei(tabelle)) {
        const auto cp = sprachen::Utf8ZuCp1252(englisch ? z.englisch : z.deutsch);
        std::string roh;
        for (size_t i = 0; cp && i < cp->size(); ++i) {
            if ((*cp)[i] == '\\' && i + 1 < cp->size()) {
                const char n = (*cp)[++i];
                roh += n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
            } else {
                roh += (*cp)[i];
            }
        }
        texte[z.schluessel] = roh;
    }
    return texte;
}

// The top-level popup names of a menu resource in the table.
std::vector<std::string> Popups(UINT menu, bool englisch) {
    std::vector<std::string> namen;
    const std::string vorn = std::to_string(menu) + ".";
    for (const auto& [schluessel, pfad] : Texte(sprachen::kTabelleMenues, englisch)) {
        if (schluessel.rfind(vorn, 0) == 0) {
            const std::string name = pfad.substr(0, pfad.find(" > "));
            if (std::find(namen.begin(), namen.end(), name) == namen.end()) {
                namen.push_back(name);
            }
        }
    }
    return namen;
}

std::set<std::string> MenueLeiste(HMENU menue) {
    std::set<std::string> namen;
    for (int i = 0; i < ::GetMenuItemCount(menue); ++i) {
        char text[256] = {};
        ::GetMenuString(menue, UINT(i), text, sizeof text, MF_BYPOSITION);
        namen.insert(text);
    }
    return namen;
}

std::string OhneMnemonik(std::string text) {
    std::erase(text, '&');
    return text;
}

// Every text a label, button or group box of the page shows.
std::set<std::string> WidgetTexte(QWidget* seite) {
    std::set<std::string> texte;
    for (QLabel* l : seite->findChildren<QLabel*>()) {
        texte.insert(OhneMnemonik(gdi::ToAnsi(l->text())));
    }
    for (QAbstractButton* b : seite->findChildren<QAbstractButton*>()) {
        texte.insert(OhneMnemonik(gdi::ToAnsi(b->text())));
    }
    for (QGroupBox* g : seite->findChildren<QGroupBox*>()) {
        texte.insert(OhneMnemonik(gdi::ToAnsi(g->title())));
    }
    return texte;
}

// The shown texts of a dialog's labels, buttons and group boxes that do not
// fit their control: a label's wrapped lines higher or wider than it, a
// button's text wider than its face, a box's title wider than its frame.
std::vector<std::string> AbgeschnitteneTexte(QWidget* fenster) {
    std::vector<std::string> texte;
    const auto ohne = [](const QString& t) { return QString(t).remove('&'); };
    for (QLabel* l : fenster->findChildren<QLabel*>()) {
        const QString text = ohne(l->text());
        if (!l->isVisibleTo(fenster) || text.isEmpty() || !l->pixmap().isNull()) {
            continue;
        }
        const QRect platz = l->contentsRect();
        const QRect noetig = l->fontMetrics().boundingRect(QRect(0, 0, platz.width(), 10000),
                                                             l->wordWrap() ? int(Qt::TextWordWrap) : 0, text);
        if (noetig.width() > platz.width() || noetig.height() > platz.height()) {
            texte.push_back(gdi::ToAnsi(text));
        }
    }
    for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
        const QString text = ohne(b->text());
        if (!b->isVisibleTo(fenster) || text.isEmpty()) {
            continue;
        }
        int noetig = b->fontMetrics().horizontalAdvance(text);
        if (qobject_cast<QCheckBox*>(b) != nullptr || qobject_cast<QRadioButton*>(b) != nullptr) {
            noetig += b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                      b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        } else {
            noetig += 4;  // the face's frame
        }
        if (noetig > b->width()) {
            texte.push_back(gdi::ToAnsi(text));
        }
    }
    for (QGroupBox* g : fenster->findChildren<QGroupBox*>()) {
        const QString text = ohne(g->title());
        if (g->isVisibleTo(fenster) && !text.isEmpty() && g->fontMetrics().horizontalAdvance(text) + 8 > g->width()) {
            texte.push_back(gdi::ToAnsi(text));
        }
    }
    return texte;
}

void SpeicherBild(QWidget* fenster, const char* name) {
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/sprachen";
    QDir().mkpath(ordner);
    EXPECT_TRUE(fenster->grab().toImage().save(ordner + "/" + name));
}

class SprachmodulFensterTest : public ProgrammUmgebung {
protected:
    void SetUp() override {
        ProgrammUmgebung::SetUp();
        RegisterProgrammParaBars();
        // The program folder as scripts/prepare-program-folder.sh makes it.
        std::filesystem::copy_file(EnglischesModul(), Pfad("QuilletEnglish.lng"));
        SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=0 0 1100 760\n"
                       "[SPRACHEN GRUPPE]\nSPRACHE1=DEUTSCH\nSPRACHE2=ENGLISH\n"
                       "[SPRACHEN GRUPPE Quillet]\nSPRACHE2_LIB=QuilletEnglish.lng\n");
    }
    void TearDown() override {
        ui::ModalScript script;
        script.AnswerMessageBox(IDNO);
        Beende();
        ProgrammUmgebung::TearDown();
    }
    void Befehl(UINT id) { m_frame->SendMessage(WM_COMMAND, id, 0); }
    void Idle() {
        m_app->OnIdle(0);
        QCoreApplication::processEvents();
    }
    // "Sprache", the program language list at `eintrag`, OK; the names offered.
    std::vector<std::string> WaehleSprache(int eintrag, const char* frage = nullptr) {
        std::vector<std::string> angeboten;
        ui::ModalScript script;
        if (frage != nullptr) {
            script.AnswerMessageBox(IDOK, frage);
            script.AnswerMessageBox(IDNO, "Save the changes to");  // the changed design is not saved
        }
        ui::ModalScript::Step dialog;
        dialog.kind = ui::ModalKind::Dialog;
        dialog.act = [&](HWND hwnd) {
            CWnd* liste = CWnd::FromHandle(hwnd)->GetDlgItem(IDC_SPRACHE_PROGRAMM);
            const int anzahl = int(::SendMessage(liste->m_hWnd, LB_GETCOUNT, 0, 0));
            for (int i = 0; i < anzahl; ++i) {
                char text[64] = {};
                ::SendMessage(liste->m_hWnd, LB_GETTEXT, WPARAM(i), LPARAM(text));
                angeboten.push_back(text);
            }
            ::SendMessage(liste->m_hWnd, LB_SETCURSEL, WPARAM(eintrag), 0);
            ::SendMessage(hwnd, WM_COMMAND, IDOK, 0);
        };
        script.Then(dialog);
        Befehl(ID_SPRACHE);
        EXPECT_EQ(script.Remaining(), 0u);
        return angeboten;
    }
    // Every text of the template that the table changes shows in English in
    // the dialog's window, none in German, none cut off; the window pictured.
    void PruefeEnglisch(QWidget* fenster, UINT vorlage, const char* bild) {
        const auto englisch = Texte(sprachen::kTabelleDialoge, true);
        const auto deutsch = Texte(sprachen::kTabelleDialoge, false);
        QCoreApplication::processEvents();
        const std::set<std::string> texte = WidgetTexte(fenster);
        const std::string vorn = std::to_string(vorlage) + ".";
        int englische = 0;
        for (const auto& [schluessel, text] : englisch) {
            if (schluessel.rfind(vorn, 0) != 0 || schluessel.ends_with(".rect") || schluessel.ends_with(".size") ||
                deutsch.at(schluessel) == text) {
                continue;
            }
            if (schluessel.ends_with(".caption")) {
                EXPECT_EQ(gdi::ToAnsi(fenster->windowTitle()), text) << bild;
                continue;
            }
            EXPECT_EQ(texte.count(OhneMnemonik(text)), 1u) << bild << " " << schluessel << " \"" << text << "\"";
            EXPECT_EQ(texte.count(OhneMnemonik(deutsch.at(schluessel))), 0u) << bild << " " << schluessel;
            ++englische;
        }
        EXPECT_GT(englische, 3) << bild;
        EXPECT_EQ(AbgeschnitteneTexte(fenster), std::vector<std::string>{}) << bild;
        SpeicherBild(fenster, bild);
    }
    CMainFrame* m_frame = nullptr;
};

TEST_F(SprachmodulFensterTest, UnderXEnglishReachesMenusToolTipsMessagesAndTheParameterSheetAndGermanReturns) {
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    EXPECT_EQ(WaehleSprache(1), (std::vector<std::string>{"DEUTSCH", "ENGLISH"}));
    ASSERT_EQ(m_app->GetLanguage(), 2);
    EXPECT_EQ(Profilwert("SPRACHEN GRUPPE", "SPRACHE"), "ENGLISH");

    // The frame's menu bar without a design, then the design's.
    const auto frameMenue = Popups(2, true);
    EXPECT_EQ(MenueLeiste(::GetMenu(m_frame->m_hWnd)), std::set<std::string>(frameMenue.begin(), frameMenue.end()));
    const std::string muster = Pfad("Probe.NC");
    SchreibeMuster(muster);
    ASSERT_NE(OeffneUeberDialog(*m_frame, muster), nullptr);
    Idle();
    const auto designMenue = Popups(7, true);
    EXPECT_EQ(MenueLeiste(::GetMenu(m_frame->m_hWnd)), std::set<std::string>(designMenue.begin(), designMenue.end()));
    EXPECT_NE(MenueLeiste(::GetMenu(m_frame->m_hWnd)).count("&Edit"), 0u);

    // The main tool bar's first button shows its English tip under the pointer.
    CBasisToolBar& leiste = m_frame->GetMainToolBar();
    const int knopf = leiste.CommandToIndex(32768);
    ASSERT_GE(knopf, 0);
    CRect rechteck;
    leiste.GetItemRect(knopf, &rechteck);
    leiste.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rechteck.CenterPoint().x, rechteck.CenterPoint().y));
    const std::string tip = Texte(sprachen::kTabelleTooltips, true).at("32768");
    EXPECT_EQ(gdi::ToAnsi(leiste.GetWidget()->toolTip()), tip.substr(tip.find('\n') + 1));
    EXPECT_EQ(gdi::ToAnsi(leiste.GetWidget()->toolTip()), "New");

    // The stitch parameter sheet of a new outline element: every page text English.
    Befehl(kKoordinatenmodus);
    Befehl(kEinfuegen);
    Befehl(kAussenkontur);
    Idle();
    const auto dialoge = Texte(sprachen::kTabelleDialoge, true);
    const auto deutsch = Texte(sprachen::kTabelleDialoge, false);
    int gepruefteSeiten = 0;
    {
    ui::ModalScript script;
    ui::ModalScript::Step blatt;
    blatt.kind = ui::ModalKind::PropertySheet;
    blatt.act = [&](HWND hwnd) {
        auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandlePermanent(hwnd));
        ASSERT_NE(sheet, nullptr);
        for (int seite = 0; seite < sheet->GetPageCount(); ++seite) {
            sheet->SetActivePage(seite);
            CPropertyPage* page = sheet->GetActivePage();
            const std::set<std::string> gezeigt = WidgetTexte(page->GetWidget());
            const std::string vorn = std::to_string(page->m_nIDTemplate) + ".";
            for (const auto& [schluessel, text] : dialoge) {
                if (schluessel.rfind(vorn, 0) == 0 && !schluessel.ends_with(".caption") &&
                    !schluessel.ends_with(".rect") && !schluessel.ends_with(".size") &&
                    deutsch.at(schluessel) != text) {
                    EXPECT_EQ(gezeigt.count(OhneMnemonik(text)), 1u) << schluessel << " \"" << text << "\"";
                    EXPECT_EQ(gezeigt.count(OhneMnemonik(deutsch.at(schluessel))), 0u) << schluessel;
                }
            }
            ++gepruefteSeiten;
            QCoreApplication::processEvents();
            SpeicherBild(sheet->GetWidget()->window(),
                         ("parameter_sheet_english_" + std::to_string(seite) + ".png").c_str());
        }
        // The sheet's own buttons come from the module too.
        const std::set<std::string> knoepfe = WidgetTexte(sheet->GetWidget()->window());
        EXPECT_EQ(knoepfe.count("Cancel"), 1u);
        EXPECT_EQ(knoepfe.count("Abbrechen"), 0u);
        sheet->SendMessage(WM_COMMAND, IDCANCEL, 0);
    };
    script.Then(blatt);
    Befehl(kParameter);
    EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_GT(gepruefteSeiten, 0);
    SpeicherBild(m_frame->GetWidget()->window(), "main_window_english.png");

    // The question before the change is English; back to German, the German texts return.
    EXPECT_EQ(WaehleSprache(0, "All designs must be closed to change the language!"),
              (std::vector<std::string>{"DEUTSCH", "ENGLISH"}));
    EXPECT_EQ(m_app->GetLanguage(), 1);
    const auto deutscheLeiste = Popups(2, false);
    EXPECT_EQ(MenueLeiste(::GetMenu(m_frame->m_hWnd)),
              std::set<std::string>(deutscheLeiste.begin(), deutscheLeiste.end()));
    EXPECT_STREQ(LoadResourceString(32768), "Erstellt ein neues Muster\nNeu");
}

// Dialogs whose templates are entered only when they are first opened, each
// through its own command: every text the table changes shows in English,
// none in German, and none is cut off by its control.
TEST_F(SprachmodulFensterTest, UnderXTheDialogsEnteredWhenOpenedReadEnglishAndFitTheirTexts) {
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    WaehleSprache(1);
    ASSERT_EQ(m_app->GetLanguage(), 2);
    const std::string muster = Pfad("Probe.NC");
    SchreibeMuster(muster);
    ASSERT_NE(OeffneUeberDialog(*m_frame, muster), nullptr);
    Idle();
    struct Fall {
        const char* bild;
        std::vector<UINT> vorher;  // the input mode the command needs
        UINT befehl;
        UINT vorlage;
    };
    const Fall faelle[] = {
        {"start_end_english.png", {}, 33002, 819},
        {"design_header_english.png", {}, 32795, 862},
        {"initial_state_english.png", {}, 32966, 210},
        {"running_line_parameters_english.png", {kKoordinatenmodus, kEinfuegen, 32826}, 32942, 156},
    };
    for (const Fall& fall : faelle) {
        for (UINT id : fall.vorher) {
            Befehl(id);
        }
        Idle();
        bool gezeigt = false;
        ui::ModalScript script;
        ui::ModalScript::Step dialog;
        dialog.kind = ui::ModalKind::Dialog;
        dialog.act = [&](HWND hwnd) {
            PruefeEnglisch(CWnd::FromHandle(hwnd)->GetWidget(), fall.vorlage, fall.bild);
            gezeigt = true;
            ::SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        };
        script.Then(dialog);
        Befehl(fall.befehl);
        EXPECT_TRUE(gezeigt) << fall.bild;
        EXPECT_EQ(script.Remaining(), 0u) << fall.bild;
    }

    // The design header's message about a head distance out of range: English
    // from the string table, over the English dialog.
    {
        ui::ModalScript script;
        ui::ModalScript::Step dialog;
        dialog.kind = ui::ModalKind::Dialog;
        dialog.act = [&](HWND hwnd) {
            CWnd* wnd = CWnd::FromHandle(hwnd);
            wnd->SetDlgItemText(IDC_MK_KOPFABSTAND, "x");
            wnd->SendMessage(WM_COMMAND, IDOK, 0);
            ::SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        };
        script.Then(dialog);
        script.AnswerMessageBox(IDOK, "Please enter a head distance of 0 to 6553599.");
        Befehl(32795);
        EXPECT_EQ(script.Remaining(), 0u);
    }

    // Those the design here does not reach by a command: the special
    // stitches' and the block copy's modal dialogs, the realistic view's and
    // the text import's modeless windows.
    const auto modal = [&](CDialog& dlg, UINT vorlage, const char* bild) {
        ui::ModalScript script;
        ui::ModalScript::Step dialog;
        dialog.kind = ui::ModalKind::Dialog;
        dialog.act = [&](HWND hwnd) {
            PruefeEnglisch(CWnd::FromHandle(hwnd)->GetWidget(), vorlage, bild);
            ::SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        };
        script.Then(dialog);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << bild;
        EXPECT_EQ(script.Remaining(), 0u) << bild;
    };
    CSonderstichParaDlg sonderstich(m_frame);
    modal(sonderstich, IDD_SONDERSTICH_PARA, "special_stitch_parameters_english.png");
    CBausteinKopierenDlg kopieren(m_frame);
    modal(kopieren, IDD_BAUSTEIN_KOPIEREN, "copy_block_english.png");
    CVerimoEinstellungDlg verimo;
    ASSERT_TRUE(verimo.Create(m_frame));
    verimo.ShowWindow(SW_SHOW);
    PruefeEnglisch(verimo.GetWidget(), IDD_VERIMO_EINSTELLUNG, "verimo_settings_english.png");
    verimo.DestroyWindow();
    CTextImportDlg import;
    ASSERT_TRUE(import.Create(m_frame));
    import.ShowWindow(SW_SHOW);
    PruefeEnglisch(import.GetWidget(), IDD_TEXT_IMPORT, "text_import_english.png");
    import.DestroyWindow();

    // The display library's standard-colour dialog, from its own tables in
    // the language the program hands it.
    {
        ui::ModalScript script;
        ui::ModalScript::Step dialog;
        dialog.kind = ui::ModalKind::Dialog;
        dialog.act = [&](HWND hwnd) {
            QWidget* fenster = CWnd::FromHandle(hwnd)->GetWidget();
            QCoreApplication::processEvents();
            EXPECT_EQ(gdi::ToAnsi(fenster->windowTitle()), "Standard colours");
            const std::set<std::string> texte = WidgetTexte(fenster);
            for (const char* text : {"Color table", "Needle table", "Design collections", "Save", "Cancel"}) {
                EXPECT_EQ(texte.count(text), 1u) << text;
            }
            for (const char* text : {"Farbtabelle", "Nadeltabelle", "Speichern", "Abbrechen"}) {
                EXPECT_EQ(texte.count(text), 0u) << text;
            }
            EXPECT_EQ(AbgeschnitteneTexte(fenster), std::vector<std::string>{});
            SpeicherBild(fenster, "standard_colours_english.png");
            ::SendMessage(hwnd, WM_COMMAND, IDCANCEL, 0);
        };
        script.Then(dialog);
        Befehl(32792);
        EXPECT_EQ(script.Remaining(), 0u);
    }
}

TEST_F(SprachmodulFensterTest, TheChosenEnglishHoldsAtTheNextStart) {
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    WaehleSprache(1);
    Beende();
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    EXPECT_EQ(m_app->GetLanguage(), 2);
    EXPECT_NE(MenueLeiste(::GetMenu(m_frame->m_hWnd)).count("&File"), 0u);
    EXPECT_STREQ(LoadResourceString(2283), "All designs must be closed to change the language!");
}

}  // namespace
}  // namespace progtest
