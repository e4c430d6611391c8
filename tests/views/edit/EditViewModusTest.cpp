// The design view's data model and edit modes: the grid texts, the display
// settings a new view starts with and gives back, the drawing list, the
// view state record, and the mode switch as a table of transitions.

#include "EditViewUmgebung.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/Messages.h"
#include "StillesWerkzeug.h"

#include <climits>
#include <string>
#include <vector>

#include "common/ProgramFolders.h"
#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "model/EingabeKontext.h"
#include "model/EingabeView.h"
#include "model/blocks/StitchProcessorSetting.h"
#include "platform/core/Profile.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/edit/EditView.h"
#include "views/edit/EditViewVorgaben.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace views_test {
namespace {

// The view of the active design window, as the main frame would answer.
CEingabeView* g_aktiv = nullptr;
// SetActiveVuqViewLookup takes a plain function, so the answer has to come from a global. A test
// picks the active window by assigning g_aktiv; while it is null a new view falls back on the
// stored defaults.
CEingabeView* AktiveView() {
    return g_aktiv;
}

// Shared ground for the mode tests: one document, any number of views on it, and a modal hook that
// collects message box texts instead of waiting for a click. Profile defaults, paths and lookups
// are global, so SetUp puts them into a known state and TearDown takes the hooks and paths back.
class EditViewModusTest : public AnsichtUmgebung {
protected:
    void SetUp() override {
        AnsichtUmgebung::SetUp();
        doc.m_bAutoDelete = FALSE;
        ui::SetModalHook(&boxen);
        SetActiveVuqViewLookup(&AktiveView);
        g_aktiv = nullptr;
        // A closing view writes its display settings into these defaults. Without this reset a
        // test would start with whatever the last closed view of an earlier test left there.
        GetEditAnsichtVorgaben().Schreiben(EditAnsichtVorgabe());
        // Text mode is refused while the font path is empty, so the fixture points it at a real
        // folder. The test of the refusal clears the path itself.
        std::filesystem::create_directories(m_ordner / "fonts");
        SetPfad(kPfadSchriften, (m_ordner / "fonts").string().c_str());
    }
    void TearDown() override {
        // The views go first, while the document and its blocks still exist. Destroying them may
        // also store settings, which the next SetUp overwrites.
        for (TestEditView* v : views) {
            v->DestroyWindow();
        }
        views.clear();
        g_aktiv = nullptr;
        SetActiveVuqViewLookup(nullptr);
        ui::SetModalHook(nullptr);
        // The stitch order list holds the same pointers as the block list. It is merely emptied,
        // and DeleteAll on the block list then frees the blocks; deleting through both lists would
        // free them twice.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
        ResetPfade();
        AnsichtUmgebung::TearDown();
    }
    // Enters a data block into the block list and the stitch order list, as stitch calculation and
    // teardown expect. From here on the document's block list owns it, so a test must not delete
    // it.
    CDatenBaustein* Block(CDatenBaustein* block) {
        doc.GetBausteine().AddTail(block);
        doc.GetStichfolgeListe().AddTail(block);
        return block;
    }
    // Opens a view and notes it for TearDown. The check is an EXPECT because an ASSERT returns
    // without a value and cannot stand in a function that returns a pointer.
    TestEditView* NeueView() {
        auto* view = new TestEditView();
        EXPECT_TRUE(view->Erzeuge(rahmen, &doc));
        views.push_back(view);
        return view;
    }
    // Closes a view in mid-test. It leaves the list before it is destroyed, otherwise TearDown
    // would call DestroyWindow on it a second time.
    void Schliesse(TestEditView* view) {
        std::erase(views, view);
        view->DestroyWindow();
    }

    CEdit_Doc doc;
    BoxZaehler boxen;
    std::vector<TestEditView*> views;
};

TEST(RasterEinstellungTest, SpacingTextsReadAsHundredthsOfAMillimetre) {
    struct Fall {
        const char* text;
        int abstand;
    };
    // The digits after the point are taken as a whole number and not as a decimal fraction: "7.5"
    // gives 7 * 100 + 5 = 705, while "7.50" gives 7 * 100 + 50 = 750. An empty text counts as 0,
    // and "21474836.47" lands exactly on INT_MAX.
    for (const Fall& f : {Fall{"10", 1000}, Fall{"7.5", 705}, Fall{"7.50", 750}, Fall{"", 0},
                          Fall{"5.00", 500}, Fall{"0.05", 5},
                          // Beyond int the spacing is int's largest or smallest.
                          Fall{"99999999", INT_MAX}, Fall{"21474836.47", INT_MAX},
                          Fall{"-99999999999999999999.99", INT_MIN}}) {
        EXPECT_EQ(CRasterEinstellung::LiesAbstand(f.text), f.abstand) << f.text;
    }
}

TEST_F(EditViewModusTest, TheGridIsStoredWithTwoDigitsAndReadBack) {
    CRasterEinstellung raster;
    raster.abstandX = 705;
    raster.abstandY = 1000;
    raster.stil = 2;
    raster.maschinenRaster = TRUE;
    raster.Speichern();
    // Writing always two digits keeps the round trip exact under that reading rule: 705 becomes
    // "7.05", which reads back as 7 * 100 + 5. Written as "7.5" it would only come back right by
    // accident of the rule.
    EXPECT_EQ(GetProfileString("GRID", "Horizontal", ""), "7.05");
    EXPECT_EQ(GetProfileString("GRID", "Vertical", ""), "10.00");
    // Toggling stores the new state by itself; there is no second Speichern before the profile is
    // read.
    raster.ToggleShow();
    EXPECT_EQ(GetProfileInt("GRID", "Show", 0), 1u);

    // A fresh object is loaded, so the values compared can only have come through the profile.
    CRasterEinstellung gelesen;
    gelesen.Laden();
    EXPECT_EQ(gelesen.abstandX, 705);
    EXPECT_EQ(gelesen.abstandY, 1000);
    EXPECT_TRUE(gelesen.sichtbar);
    EXPECT_EQ(gelesen.stil, 2);
    EXPECT_TRUE(gelesen.maschinenRaster);
}

TEST_F(EditViewModusTest, ASecondWindowTakesTheActiveOnesToolAndDisplayWords) {
    TestEditView* erste = NeueView();
    erste->SetToolCmd(kWerkzeugStich);
    erste->SetStartEndMarke(TRUE);
    erste->SetDarstellung(kDarstellungKoordinaten);
    // The first window becomes the active one only after its tool and display words are set. The
    // second takes them over while it is being opened, so the order of these lines matters.
    g_aktiv = erste;
    TestEditView* zweite = NeueView();
    EXPECT_EQ(zweite->GetAnsichtZustand().toolCmd, kWerkzeugStich);
    EXPECT_TRUE(zweite->IsStartEndMarke());
    EXPECT_EQ(zweite->GetDarstellung(), kDarstellungKoordinaten);
}

TEST_F(EditViewModusTest, WithoutAnActiveWindowTheDefaultsApplyAndSurviveACloseAndReopen) {
    EditAnsichtVorgabe v;
    v.nWerkzeug = kWerkzeugKoordinaten;
    v.dwKoordAnzeige = 0x40108;
    v.nStichAnzeige = 3;
    v.nTextAnzeige = kDarstellungGefuellt;
    v.nKurvenGummiband = 3;
    v.dwMarkierungen = 0x80000005u;
    v.nReferenzpunkte = 2;
    v.bEinstichpunkte = TRUE;
    v.bStartEnd = TRUE;
    GetEditAnsichtVorgaben().Schreiben(v);

    TestEditView* view = NeueView();
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugKoordinaten);
    EXPECT_EQ(view->GetKoordAnzeige(), 0x40108u);
    EXPECT_EQ(view->GetStichAnzeige(), 3);
    // One setting is changed in the open view and the rest are left alone. After closing, the
    // changed one must have replaced its default and the others must come back with the values
    // written above.
    view->SetDarstellung(kDarstellungStiche);
    Schliesse(view);

    const EditAnsichtVorgabe zurueck = GetEditAnsichtVorgaben().Lesen();
    EXPECT_EQ(zurueck.nWerkzeug, kWerkzeugKoordinaten);
    EXPECT_EQ(zurueck.dwKoordAnzeige, 0x40108u);
    EXPECT_EQ(zurueck.nStichAnzeige, 3);
    EXPECT_EQ(zurueck.nTextAnzeige, kDarstellungStiche);
    EXPECT_EQ(zurueck.nKurvenGummiband, 3);
    EXPECT_EQ(zurueck.dwMarkierungen, 0x80000005u);
    EXPECT_EQ(zurueck.nReferenzpunkte, 2);
    EXPECT_TRUE(zurueck.bEinstichpunkte);
    EXPECT_TRUE(zurueck.bStartEnd);
    TestEditView* wieder = NeueView();
    EXPECT_EQ(wieder->GetDarstellung(), kDarstellungStiche);
}

TEST_F(EditViewModusTest, EveryOpeningSwitchesTheStitchProcessorOff) {
    // The processor is switched on again before the second opening, which shows that the reset
    // belongs to opening a view and does not happen just once per run. Reading the profile with a
    // default of 1 makes a missing entry fail as well.
    for (int i = 0; i < 2; ++i) {
        SetUseStitchProcessor(TRUE);
        NeueView();
        EXPECT_EQ(GetProfileInt("Einstellungen", "Stichprozessor benutzen", 1), 0u);
        EXPECT_FALSE(GetUseStitchProcessor());
    }
}

TEST_F(EditViewModusTest, TheDrawingIsTheDocumentsOnceTheTemporaryListIsEmpty) {
    // The test compares addresses: GetZeichnung hands out the list itself. The answer changes as
    // soon as the temporary list gains or loses its last line, so a pointer kept across such a
    // change may name the wrong list.
    TestEditView* view = NeueView();
    EXPECT_EQ(view->GetZeichnung(), &doc.GetZeichenlinien());
    view->GetTempZeichnung().AddTail(design_test::Linie(100));
    EXPECT_EQ(view->GetZeichnung(), &view->GetTempZeichnung());
    view->GetTempZeichnung().DeleteAll();
    EXPECT_EQ(view->GetZeichnung(), &doc.GetZeichenlinien());
}

TEST_F(EditViewModusTest, AViewStateWithToolZeroDoesNothing) {
    TestEditView* view = NeueView();
    const UndoToolState vorher = view->GetAnsichtZustand();
    // Tool 0 marks a record as empty, and the whole record is then refused: the level 2 beside it
    // is not applied either. A null pointer gets the same answer.
    const UndoToolState null{0, 2};
    EXPECT_FALSE(view->SetAnsichtZustand(&null));
    EXPECT_FALSE(view->SetAnsichtZustand(nullptr));
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, vorher.toolCmd);
    EXPECT_EQ(view->GetAnsichtZustand().editLevel, vorher.editLevel);
    const UndoToolState zeichnung{kWerkzeugZeichnung, kEbeneZeichnung};
    EXPECT_TRUE(view->SetAnsichtZustand(&zeichnung));
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugZeichnung);
    EXPECT_EQ(view->GetAnsichtZustand().editLevel, kEbeneZeichnung);
}

TEST_F(EditViewModusTest, ReferencePointsCountTwoOrThreeAndClear) {
    TestEditView* view = NeueView();
    CFloatVect a, b, c;
    view->SetReferenzpunkte2(CFloatVect(1, 2), CFloatVect(3, 4));
    EXPECT_EQ(view->GetReferenzpunkte(&a, &b, &c), 2);
    EXPECT_EQ(b, CFloatVect(3, 4));
    // With two points set, the third output is written as the zero vector. The same holds for the
    // outputs after clearing, so a caller never sees stale coordinates from an earlier call.
    EXPECT_EQ(c, CFloatVect());
    view->SetReferenzpunkte3(CFloatVect(1, 2), CFloatVect(3, 4), CFloatVect(5, 6));
    EXPECT_EQ(view->GetReferenzpunkte(&a, &b, &c), 3);
    view->ClearReferenzpunkte();
    EXPECT_EQ(view->GetReferenzpunkte(&a, &b, &c), 0);
    EXPECT_EQ(a, CFloatVect());
}

// ---- the mode switch --------------------------------------------------------

TEST_F(EditViewModusTest, SwitchingToTheSameModeOrZeroChangesOnlyTheLevel) {
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    for (int cmd : {int(kWerkzeugBaustein), 0}) {
        view->SwitchEditMode(cmd, kEbeneVorlagebilder);
        EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugBaustein);
        EXPECT_EQ(view->GetEditLevel(), kEbeneVorlagebilder);
    }
}

TEST_F(EditViewModusTest, TextModeIsRefusedWithAnEmptyFontFolder) {
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    // With the path gone, the switch leaves the former tool in place, and the command's update
    // handler disables the menu entry by the same condition.
    SetPfad(kPfadSchriften, "");
    view->SwitchEditMode(kWerkzeugText, kEbeneBausteine);
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugBaustein);
    CTestCmdUI ui;
    ui.m_nID = kWerkzeugText;
    view->OnCmdMsg(kWerkzeugText, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_FALSE(ui.m_bEnabled);
}

TEST_F(EditViewModusTest, BlockToStitchDataTakesAPickedDataBlockOrClearsTheContext) {
    struct Fall {
        const char* name;
        bool bild;
    };
    for (const Fall& f : {Fall{"data block", false}, Fall{"block without stitch data", true}}) {
        SCOPED_TRACE(f.name);
        // The cast gives both branches one type. A helpline is no CDatenBaustein, so it cannot go
        // through Block and enters the block list alone, a few lines below.
        CBaustein* block = f.bild ? static_cast<CBaustein*>(design_test::Linie(100))
                                  : Block(design_test::Block(CFloatVect(0, 0), {{100, 0}, {100, 100}}));
        if (f.bild) {
            doc.GetBausteine().AddTail(block);
        }
        TestEditView* view = NeueView();
        view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
        view->SelectBaustein(block, false);
        view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
        EXPECT_TRUE(view->IsStichModus(false));
        // The switch hands the picked block from the selection to the input context. The selection
        // ends empty in both cases, also when the block has no stitch data and the context gets
        // nothing.
        EXPECT_TRUE(view->GetMarkierteBausteine()->IsEmpty());
        CEingabeKontext* kontext = view->GetEingabeKontext();
        if (f.bild) {
            EXPECT_EQ(kontext->GetBlock(), nullptr);
        } else {
            EXPECT_EQ(kontext->GetBlock(), block);
            EXPECT_NE(kontext->GetCurrentObject(), nullptr);
        }
        Schliesse(view);
    }
}

std::vector<bool> g_stichliste;
// The notifier is a plain function pointer and cannot capture anything, so the calls are collected
// in a global that tests clear before use.
void MerkeStichliste(CEdit_View*, bool zeigen) {
    g_stichliste.push_back(zeigen);
}

TEST_F(EditViewModusTest, TheStitchListShowsInTheStitchModesAndHidesElsewhere) {
    const CEdit_View::RahmenMelder vorher = CEdit_View::GetRahmenMelder();
    CEdit_View::RahmenMelder melder;
    melder.stichliste = &MerkeStichliste;
    CEdit_View::SetRahmenMelder(melder);
    g_stichliste.clear();
    Block(design_test::Block(CFloatVect(0, 0), {{100, 0}, {100, 100}}));
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);  // the same mode: level only
    view->SwitchEditMode(kWerkzeugKoordinaten, kEbeneBausteine);
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    // The former notifiers are put back before the first ASSERT, since a failing ASSERT leaves the
    // test at once and would keep this recorder installed for later tests.
    CEdit_View::SetRahmenMelder(vorher);
    ASSERT_GE(g_stichliste.size(), 4u);
    // Only the last four entries count, because opening the view and the first switch may report
    // too. The final false belongs to the return to block mode.
    const std::vector<bool> zuletzt(g_stichliste.end() - 4, g_stichliste.end());
    EXPECT_EQ(zuletzt, (std::vector<bool>{true, true, true, false}));
}

int g_leisten = 0;
void MerkeLeisten() {
    ++g_leisten;
}

// The hint timer's end refreshes the list unless an element other than raw
// stitches is under input; the bars are repainted either way.
TEST_F(EditViewModusTest, TheHintTimerRefreshesTheStitchListUnlessAnElementIsUnderInput) {
    const CEdit_View::RahmenMelder vorher = CEdit_View::GetRahmenMelder();
    CEdit_View::RahmenMelder melder;
    melder.stichliste = &MerkeStichliste;
    melder.leisten = &MerkeLeisten;
    CEdit_View::SetRahmenMelder(melder);
    CDatenBaustein* block = Block(design_test::Block(CFloatVect(0, 0), {{100, 0}, {100, 100}}));
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    kontext->SetElement(block);
    kontext->m_pObject = block->GetFirstObject();
    struct Fall {
        const char* name;
        uint16_t eingabe;
        bool objekt;
        std::vector<bool> liste;
    };
    // Both conditions are needed to hold the refresh back: an object must be under input and its
    // kind must differ from raw stitches. The first case fails the second condition, the last case
    // fails the first, and both refresh.
    for (const Fall& f : {Fall{"raw stitches", kEingabeManuell, true, {true}},
                          Fall{"a running line under input", kEingabeLinie, true, {}},
                          Fall{"no element", kEingabeLinie, false, {true}}}) {
        SCOPED_TRACE(f.name);
        kontext->m_nEingabeArt = f.eingabe;
        kontext->m_pObject = f.objekt ? block->GetFirstObject() : nullptr;
        g_stichliste.clear();
        g_leisten = 0;
        // HinweisTimer gives a reference to the view's own timer id, so the test can plant one.
        // The ten-second interval keeps the timer from firing by itself; the message is sent by
        // hand, and the handler must set the id back to 0.
        view->HinweisTimer() = UINT(view->SetTimer(4711, 10000, nullptr));
        ASSERT_NE(view->HinweisTimer(), 0u);
        view->SendMessage(WM_TIMER, view->HinweisTimer(), 0);
        EXPECT_EQ(g_stichliste, f.liste);
        EXPECT_EQ(g_leisten, 1);
        EXPECT_EQ(view->HinweisTimer(), 0u);
    }
    kontext->m_nEingabeArt = kEingabeManuell;
    kontext->Reset(TRUE);
    CEdit_View::SetRahmenMelder(vorher);
}

TEST_F(EditViewModusTest, StitchDataBackToBlockModeSelectsTheEditedBlock) {
    CDatenBaustein* block = Block(design_test::Block(CFloatVect(0, 0), {{100, 0}, {100, 100}}));
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    view->SelectBaustein(block, false);
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    // Entering stitch data emptied the selection, so the block found marked here must have come
    // back from the input context, which lets go of it in the same switch.
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    ASSERT_EQ(view->GetMarkierteBausteine()->GetCount(), 1);
    EXPECT_EQ(view->GetMarkierteBausteine()->GetHead(), block);
    EXPECT_EQ(view->GetEingabeKontext()->GetBlock(), nullptr);
}

TEST_F(EditViewModusTest, EnteringStitchDataRecalculatesAndReportsErrorsOnce) {
    Block(new UnberechenbarerBaustein());
    Block(new UnberechenbarerBaustein());
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    // Cleared after the switch to block mode, so the count covers what entering stitch data
    // reports: one box for two failing blocks.
    boxen.texte.clear();
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    ASSERT_EQ(boxen.texte.size(), 1u);
    EXPECT_EQ(boxen.texte[0], "Fehler in Berechnung der Stiche!\nTeilweise wurden keine Stiche erzeugt");
    // Reference points come from stitch data, and a zoom tool laid over it
    // returns to it: no second calculation.
    view->SwitchEditMode(kWerkzeugKoordinaten, kEbeneBausteine);
    view->SetToolCmd(kWerkzeugZoom);
    view->SetToolCmd(kWerkzeugKoordinaten);
    EXPECT_TRUE(view->IsKoordinatenModus(false));
    EXPECT_EQ(boxen.texte.size(), 1u);
}

TEST_F(EditViewModusTest, EnteringStitchDataCalculatesAPlainBlockToo) {
    // The pointer is kept to read m_berechnet later, but the document owns the block from the next
    // line on.
    auto* spaet = new SpaeterBaustein();
    Block(spaet);
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    EXPECT_TRUE(spaet->m_berechnet);
    EXPECT_TRUE(boxen.texte.empty());
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
}

TEST_F(EditViewModusTest, EnteringTextModeForgetsATextTheDesignNoLongerHolds) {
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    auto* linie = design_test::Linie(500);
    CTextBaustein* text = design_test::TextAuf(linie);
    CTextController* controller = view->GetTextController();
    ASSERT_NE(controller, nullptr);
    // The text and its line are never entered in the document, so the controller holds a text the
    // design does not know. The test owns both and has to delete them itself.
    CBausteinList fremd;  // the text lives outside the design
    fremd.AddTail(text);
    controller->SetCurrent(text, nullptr, nullptr);
    ASSERT_EQ(controller->GetCurrentText(), text);
    view->SwitchEditMode(kWerkzeugText, kEbeneBausteine);
    ASSERT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugText);
    EXPECT_EQ(controller->GetCurrentText(), nullptr);
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    // RemoveAll drops the pointer without deleting, so the text is freed exactly once. It goes
    // before the line it was built on.
    fremd.RemoveAll();
    delete text;
    delete linie;
}

TEST_F(EditViewModusTest, TheModeCommandsCheckTheCurrentModeAndDrawingSetsItsLevel) {
    TestEditView* view = NeueView();
    // Unlike SwitchEditMode, the command carries no level. Its handler supplies one: the drawing
    // level here, and the block level for the block command below.
    view->OnCmdMsg(kWerkzeugZeichnung, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(view->IsZeichnungsModus(false));
    EXPECT_EQ(view->GetEditLevel(), kEbeneZeichnung);
    EXPECT_TRUE(view->IsZeichnungAnzeigen());
    CTestCmdUI block;
    block.m_nID = kWerkzeugBaustein;
    view->OnCmdMsg(kWerkzeugBaustein, CN_UPDATE_COMMAND_UI, &block, nullptr);
    EXPECT_EQ(block.m_nCheck, 0);
    view->OnCmdMsg(kWerkzeugBaustein, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(view->GetEditLevel(), kEbeneBausteine);
    view->OnCmdMsg(kWerkzeugBaustein, CN_UPDATE_COMMAND_UI, &block, nullptr);
    EXPECT_EQ(block.m_nCheck, 1);
}

TEST_F(EditViewModusTest, LengthMeasuringTogglesAndUsesItsOwnTool) {
    TestEditView* view = NeueView();
    view->OnCmdMsg(33040, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(view->GetLaengenmessung());
    EXPECT_TRUE(view->IsHilfslinienAnzeigen());
    // The same command ends the measuring, and the editing kind must fall back to none rather than
    // stay on the measuring tool.
    view->OnCmdMsg(33040, CN_COMMAND, nullptr, nullptr);
    EXPECT_FALSE(view->GetLaengenmessung());
    EXPECT_EQ(view->GetBearbeitungsart(), kArtKeine);
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

// Records what the view asks of the tool.
class AufzeichnungsWerkzeug : public StillesWerkzeug {
public:
    void Cancel(CView*) override { schritte.push_back("Cancel"); }
    void OnKeyLeft(CView*, BOOL home) override { schritte.push_back(home ? "Home" : "Left"); }
    // The result is set by the test, because the view's next step depends on it: after a failed
    // nudge it goes on to the plain key step, after a successful one it stops.
    BOOL Nudge(CView*, CFloatVect delta) override {
        schritte.push_back("Nudge " + std::to_string(int(delta.x)) + " " + std::to_string(int(delta.y)));
        return nudgeGelingt;
    }
    void Delete(CView*, BOOL) override { schritte.push_back("Delete"); }
    BOOL OnChar(CView*, UINT ch) override {
        schritte.push_back("Char " + std::to_string(ch));
        return TRUE;
    }
    std::vector<std::string> schritte;
    bool nudgeGelingt = false;
};

AufzeichnungsWerkzeug* g_werkzeug = nullptr;
// The tool number is ignored, so whatever mode a view is in, it gets the same recorder.
CMausWerkzeug* FindeAufzeichnung(int) {
    return g_werkzeug;
}

class EditViewTastenTest : public EditViewModusTest {
protected:
    void SetUp() override {
        EditViewModusTest::SetUp();
        g_werkzeug = &werkzeug;
        SetMausWerkzeugLookup(&FindeAufzeichnung);
    }
    // Undone in reverse order: the lookup goes before the pointer it returns, and the base
    // fixture, which destroys the views, comes last.
    void TearDown() override {
        SetMausWerkzeugLookup(nullptr);
        g_werkzeug = nullptr;
        EditViewModusTest::TearDown();
    }
    // Sends press and release straight to the view's widget, so no focus is needed and both are
    // handled before the call returns. The count travels in the press event as its repeat count.
    void Taste(TestEditView* view, int key, Qt::KeyboardModifiers mod, int count) {
        QKeyEvent druck(QEvent::KeyPress, key, mod, QString(), false, ushort(count));
        QCoreApplication::sendEvent(view->GetWidget(), &druck);
        QKeyEvent los(QEvent::KeyRelease, key, mod);
        QCoreApplication::sendEvent(view->GetWidget(), &los);
    }
    AufzeichnungsWerkzeug werkzeug;
};

TEST_F(EditViewTastenTest, ShiftLeftOffersTheMoveByTheRepeatCountBeforeThePlainStep) {
    TestEditView* view = NeueView();
    // Three repeats arrive as one move of -3 and not as three moves of -1. The recorder refuses
    // the nudge, so "Left" follows; once nudgeGelingt is true it is absent.
    Taste(view, Qt::Key_Left, Qt::ShiftModifier, 3);
    ASSERT_EQ(werkzeug.schritte, (std::vector<std::string>{"Nudge -3 0", "Left"}));
    werkzeug.schritte.clear();
    werkzeug.nudgeGelingt = true;
    Taste(view, Qt::Key_Left, Qt::ShiftModifier, 1);
    EXPECT_EQ(werkzeug.schritte, (std::vector<std::string>{"Nudge -1 0"}));
    werkzeug.schritte.clear();
    Taste(view, Qt::Key_Home, Qt::NoModifier, 1);
    Taste(view, Qt::Key_Delete, Qt::NoModifier, 1);
    EXPECT_EQ(werkzeug.schritte, (std::vector<std::string>{"Home", "Delete"}));
}

TEST_F(EditViewTastenTest, ADoubleByteImeCharacterGoesToTheToolASingleByteOneDoesNot) {
    TestEditView* view = NeueView();
    // 0x8140 has a lead byte in its high half and reaches the tool undivided as 33088. The 'a' has
    // a zero high byte and is not passed on by this message.
    EXPECT_EQ(view->SendMessage(WM_IME_CHAR, 0x8140, 0), 0);
    view->SendMessage(WM_IME_CHAR, 'a', 0);
    EXPECT_EQ(werkzeug.schritte, (std::vector<std::string>{"Char 33088"}));
}

TEST_F(EditViewTastenTest, EscapeCancelsTheToolAndLeavesAZoomToolForItsMode) {
    TestEditView* view = NeueView();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    view->SetToolCmd(kWerkzeugZoom);
    // With true the query looks through a zoom tool to the mode beneath it, with false it asks for
    // the tool in hand. That is why the two answers differ here.
    EXPECT_TRUE(view->IsBausteinModus(true));
    EXPECT_FALSE(view->IsBausteinModus(false));
    view->OnCmdMsg(3, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(werkzeug.schritte, (std::vector<std::string>{"Cancel"}));
    EXPECT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugBaustein);
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

TEST_F(EditViewModusTest, TheFlushRejoinsOnlyBlocksStillInTheDesign) {
    CDatenBaustein* drin = Block(design_test::Block(CFloatVect(0, 0), {{100, 0}}));
    CDatenBaustein* weg = design_test::Block(CFloatVect(0, 0), {{50, 0}});
    TestEditView* view = NeueView();
    // This block was never entered in the design. The flush drops it from the waiting list and
    // returns false, but does not delete it, so the test does so at the end.
    view->Wartend().AddTail(weg);
    EXPECT_FALSE(view->FlushPendingUpdates());
    EXPECT_TRUE(view->Wartend().IsEmpty());
    view->Wartend().AddTail(drin);
    EXPECT_TRUE(view->FlushPendingUpdates());
    EXPECT_TRUE(view->Wartend().IsEmpty());
    delete weg;
}

}  // namespace
}  // namespace views_test

namespace views_test {
namespace {

std::vector<std::pair<int, int>> g_paraBars;
// Keeps the mode and the variant and ignores the position, which depends on the window layout.
void MerkeParaBar(int mode, int variante, int /*x*/, int /*y*/) {
    g_paraBars.emplace_back(mode, variante);
}

TEST_F(EditViewModusTest, TheModeUpdateShowsTheParameterBarOfTheToolOrOfTheInputCommand) {
    g_paraBars.clear();
    CEdit_View::SetParaBarMelder(&MerkeParaBar);
    TestEditView* view = NeueView();
    // The first update shows the bar of the mode the view starts in.
    ASSERT_EQ(g_paraBars.size(), 1u);
    EXPECT_EQ(g_paraBars[0].first, view->GetParaBarModus());
    g_paraBars.clear();
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneBausteine);
    CTestCmdUI ui;
    ui.m_nID = kWerkzeugBaustein;
    view->OnCmdMsg(kWerkzeugBaustein, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    view->SwitchEditMode(kWerkzeugStich, kEbeneBausteine);
    // The id is still that of block mode although the view is now in stitch mode. The bar follows
    // the view's state and not the command being updated, and in stitch mode it is chosen by the
    // input kind: kEingabeManuell, not kWerkzeugStich.
    view->OnCmdMsg(kWerkzeugBaustein, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    CEdit_View::SetParaBarMelder(nullptr);
    EXPECT_EQ(g_paraBars, (std::vector<std::pair<int, int>>{{kWerkzeugBaustein, 1}, {kEingabeManuell, 1}}));
}

}  // namespace
}  // namespace views_test
