// The census of the program's commands, one test per kind of place a person
// reaches them from: the frame's menu, keys and quick-start tiles without
// a document; a design window's menu, its keys, and its bars, palettes and
// flyouts as they change with the modes; a template design's and an
// alphabet's windows. The ids come from the resources and the running bars,
// so a command added later is counted without a change here.

#include <string>
#include <vector>

#include <gtest/gtest-spi.h>

#include "AlphabetFixture.h"
#include "BefehlsZensus.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "bars/ParaBar.h"
#include "dialogs/schnellstart/SchnellstartDlg.h"

namespace progtest {
namespace {

std::vector<Fundstelle> Zusammen(std::vector<std::vector<Fundstelle>> teile) {
    std::vector<Fundstelle> alle;
    for (std::vector<Fundstelle>& teil : teile) {
        alle.insert(alle.end(), teil.begin(), teil.end());
    }
    return alle;
}

// The frame's bars as they stand: the main tool bar, the three docked
// palettes and their popup twins, the parameter bar and an open flyout.
std::vector<Fundstelle> RahmenLeisten(CMainFrame& frame) {
    std::vector<Fundstelle> aus;
    SammleLeiste(frame.GetMainToolBar(), "main tool bar", aus);
    for (UINT id : {kPaletteModus1, kPaletteModus2, kPaletteZoom}) {
        SammleLeiste(frame.GetPalette(id), "palette " + std::to_string(id), aus);
    }
    for (UINT id : {kPopupModus1, kPopupModus2, kPopupZoom}) {
        SammleLeiste(frame.GetPopup(id), "popup palette " + std::to_string(id), aus);
    }
    if (CParaBar* bar = frame.GetParaBar()) {
        SammleLeiste(*bar, std::string("parameter bar ") + bar->GetRuntimeClass()->m_lpszClassName, aus);
    }
    if (HWND flyout = GetWatchedFlyoutForTests(); flyout != nullptr) {
        if (auto* leiste = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(flyout))) {
            SammleLeiste(*leiste, "flyout", aus);
        }
    }
    return aus;
}

// The quick-start tiles that send a command to the frame.
std::vector<Fundstelle> SchnellstartBefehle() {
    std::vector<Fundstelle> aus;
    int nummer = 0;
    for (int knopf : kSchnellstartKnoepfe) {
        ++nummer;
        if (const UINT id = SchnellstartBefehl(knopf); id != 0) {
            aus.push_back({id, "quick-start tile " + std::to_string(nummer)});
        }
    }
    return aus;
}

void Melde(const BefehlsZensus& zensus) {
    std::string nie;
    for (UINT id : zensus.GetNieAktiv()) {
        nie += " " + std::to_string(id);
    }
    std::printf("census: %d commands, %d run, %d undone%s%s\n", zensus.GetGeprueft(), zensus.GetAusgefuehrt(),
                zensus.GetRueckgaengig(), nie.empty() ? "" : "; disabled all the way:", nie.c_str());
}

// The three-block design as a template design opened in its window,
// maximised; its document.
CEdit_Doc* OeffneSchablone(CQuilletApp& app, CMainFrame& frame, const std::string& pfad) {
    SchreibeMuster(pfad, 1);
    CDocument* doc = app.OpenDocumentFile(pfad.c_str());
    CMDIChildWnd* kind = frame.MDIGetActive();
    if (doc == nullptr || kind == nullptr) {
        return nullptr;
    }
    kind->ShowWindow(SW_SHOWMAXIMIZED);
    frame.RecalcLayout();
    QCoreApplication::processEvents();
    return dynamic_cast<CEdit_Doc*>(doc);
}

// What reached no handler in a design window, in a template window opened
// now in the same program (the template views' own commands share the menu).
void PruefeInSchablone(CQuilletApp& app, CMainFrame& frame, const std::string& pfad,
                       const std::vector<Fundstelle>& anderswo) {
    CEdit_Doc* doc = OeffneSchablone(app, frame, pfad);
    ASSERT_NE(doc, nullptr);
    BefehlsZensus zensus(app, frame, doc);
    zensus.Pruefe(anderswo);
    Melde(zensus);
    doc->OnCloseDocument();
}

// What reached no handler in another window, in a design window opened
// now in the same program, and what reaches none there in a template
// window: every command of the shared menus must reach one in one of them.
void PruefeImMuster(CQuilletApp& app, CMainFrame& frame, const std::string& pfad,
                    const std::vector<Fundstelle>& anderswo) {
    SchreibeMuster(pfad);
    CEdit_View* view = OeffneImFenster(app, &frame, pfad);
    ASSERT_NE(view, nullptr);
    BefehlsZensus zensus(app, frame, dynamic_cast<CEdit_Doc*>(view->GetDocument()));
    zensus.m_anderswo = true;
    zensus.Pruefe(anderswo);
    Melde(zensus);
    view->GetDocument()->OnCloseDocument();
    PruefeInSchablone(app, frame, pfad + "S", zensus.GetAnderswo());
}

class BefehlsZensusTest : public ProbeUmgebung {
protected:
    // The running program's parameter bars (the shell state reset before
    // each test forgot them).
    void SetUp() override {
        ProbeUmgebung::SetUp();
        RegisterProgrammParaBars();
    }
    // Block mode with every block selected, so that the block commands are
    // enabled and leave undo steps to check.
    static void WaehleAlleBloecke() {
        GetMainFrame()->SendMessage(WM_COMMAND, 32835, 0);
        GetMainFrame()->SendMessage(WM_COMMAND, 32870, 0);
    }
    void Zaehle(CEdit_View* view, const std::vector<Fundstelle>& befehle) {
        ASSERT_NE(view, nullptr);
        CMainFrame* frame = GetMainFrame();
        BefehlsZensus zensus(*m_app, *frame, dynamic_cast<CEdit_Doc*>(view->GetDocument()));
        zensus.m_anderswo = true;
        zensus.Pruefe(befehle);
        Melde(zensus);
        PruefeInSchablone(*m_app, *frame, Pfad("Schablone.NCS"), zensus.GetAnderswo());
        Beende();
    }
};

TEST_F(BefehlsZensusTest, TheFramesMenuKeysAndQuickStartTilesWithoutADesign) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    BefehlsZensus zensus(*m_app, *frame, nullptr);
    zensus.m_anderswo = true;
    zensus.Pruefe(Zusammen({MenueBefehle(IDR_MAINFRAME), TastenBefehle(IDR_MAINFRAME), SchnellstartBefehle()}));
    Melde(zensus);
    PruefeImMuster(*m_app, *frame, Pfad("Probe.NC"), zensus.GetAnderswo());
    Beende();
}

TEST_F(BefehlsZensusTest, TheDesignWindowsMenu) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    WaehleAlleBloecke();
    Zaehle(view, MenueBefehle(IDR_MUSTER));
}

TEST_F(BefehlsZensusTest, TheDesignWindowsKeys) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    WaehleAlleBloecke();
    Zaehle(view, TastenBefehle(IDR_MUSTER));
}

// The modes and input tools change the palettes and the parameter bar, and
// the bar's drop-down buttons open flyouts: every button that appears on
// the way is counted.
TEST_F(BefehlsZensusTest, TheBarsPalettesAndFlyoutsOfADesignWindow) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    WaehleAlleBloecke();
    CMainFrame* frame = GetMainFrame();
    BefehlsZensus zensus(*m_app, *frame, dynamic_cast<CEdit_Doc*>(view->GetDocument()));
    zensus.m_leisten = [frame] { return RahmenLeisten(*frame); };
    zensus.Pruefe(RahmenLeisten(*frame));
    Melde(zensus);
    std::string orte;
    for (const std::string& ort : zensus.GetLeistenOrte()) {
        orte += ort + "; ";
    }
    std::printf("bars met: %s\n", orte.c_str());
    // The walk reached the parameter bars of the modes and their flyouts.
    for (const char* ort : {"parameter bar CProgParaBar", "parameter bar CBausteinParaBar",
                            "parameter bar CTextParaBar", "flyout"}) {
        EXPECT_EQ(zensus.GetLeistenOrte().count(ort), 1u) << ort;
    }
    Beende();
}

TEST_F(BefehlsZensusTest, TheTemplateDesignsMenuAndKeys) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=20 20 900 640\n");
    CMainFrame* frame = Starte();
    ASSERT_NE(frame, nullptr);
    CEdit_Doc* doc = OeffneSchablone(*m_app, *frame, Pfad("Schablone.NCS"));
    ASSERT_NE(doc, nullptr);
    BefehlsZensus zensus(*m_app, *frame, doc);
    zensus.m_anderswo = true;
    zensus.m_leisten = [frame] { return RahmenLeisten(*frame); };
    zensus.Pruefe(Zusammen({MenueBefehle(IDR_SCHABLONE), TastenBefehle(IDR_SCHABLONE), RahmenLeisten(*frame)}));
    Melde(zensus);
    PruefeImMuster(*m_app, *frame, Pfad("Probe.NC"), zensus.GetAnderswo());
    Beende();
}

// The census itself: a command that no window handles fails it, one that
// only another window handles does not.
BefehlsZensus* g_ZensusSelbst = nullptr;

TEST_F(BefehlsZensusTest, ACommandWithoutHandlerFailsTheCensus) {
    CEdit_View* view = StarteMitProbe();
    ASSERT_NE(view, nullptr);
    BefehlsZensus zensus(*m_app, *GetMainFrame(), dynamic_cast<CEdit_Doc*>(view->GetDocument()));
    g_ZensusSelbst = &zensus;
    EXPECT_NONFATAL_FAILURE(g_ZensusSelbst->Pruefe({{39999, "nowhere"}}), "command 39999 (nowhere) reaches no handler");
    g_ZensusSelbst->Pruefe({{32829, "the zoom palette"}});
    g_ZensusSelbst = nullptr;
    EXPECT_EQ(zensus.GetAusgefuehrt(), 1);
    Beende();
}

class AlphabetZensusTest : public AlphabetUmgebung {
protected:
    void SetUp() override {
        AlphabetUmgebung::SetUp();
        RegisterProgrammParaBars();
    }
};

TEST_F(AlphabetZensusTest, TheAlphabetWindowsMenuKeysAndBars) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    BefehlsZensus zensus(*m_app, *m_frame, view->GetDocument());
    zensus.m_anderswo = true;
    zensus.m_leisten = [this] { return RahmenLeisten(*m_frame); };
    zensus.Pruefe(Zusammen({MenueBefehle(IDR_ALPHABETEDIT), TastenBefehle(IDR_ALPHABETEDIT), RahmenLeisten(*m_frame)}));
    Melde(zensus);
    PruefeImMuster(*m_app, *m_frame, Pfad("Probe.NC"), zensus.GetAnderswo());
    SchliesseOhneFrage();
}

}  // namespace
}  // namespace progtest
