// The design window's element input commands and view operations through
// the program: the film strip toggled by its command, needles hidden
// through their dialog in one view while the other is redrawn, the start
// and end point recording a step only for a change, the contour commands
// on a clicked complex fill, the update rules, moving to a stitch and
// picking through overlapping blocks.

#include <QDir>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "../platform/ui/dialogs/DialogTestSupport.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "app/MainFrame.h"
#include "dialogs/nadeln/NadelnAusblendenDlg.h"
#include "dialogs/startende/StartEndpunktDlg.h"
#include "dialogs/stichlaenge/StichlaengenDlg.h"
#include "dialogs/suchen/SuchenDlg.h"
#include "document/DesignBloecke.h"
#include "document/EditDoc.h"
#include "model/DataList.h"
#include "model/EingabeKontext.h"
#include "model/ObjektTyp.h"
#include "model/StichDaten.h"
#include "model/StichObject.h"
#include "model/WerkzeugZustand.h"
#include "model/funktionen/SonderObject.h"
#include "model/outline/OutlineObject.h"
#include "model/running/RunningObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Messages.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/app/Menu.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kCmdEingabeFilm = 32958;
constexpr UINT kCmdEingabeNadeln = 32949;
constexpr UINT kCmdEingabeStartEnde = 33002;
constexpr UINT kCmdEingabeNeuesFenster = 57648;
constexpr UINT kCmdEingabeNeu = 32768;
constexpr UINT kCmdEingabeLoch = 32929;
constexpr UINT kCmdEingabeTeilung = 32930;
constexpr UINT kCmdEingabeBlockgrenze = 32812;

// The question whether to save at the end: no.
class EingabeNichtSpeichern : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        answer = request.kind == ui::ModalKind::MessageBox ? IDNO : IDCANCEL;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};

// What an update handler answered.
struct EingabeZustand : CCmdUI {
    BOOL enabled = TRUE;
    int check = 0;
    std::string text;
    void Enable(BOOL on) override { enabled = on; }
    void SetCheck(int c) override { check = c; }
    void SetText(LPCTSTR t) override { text = t != nullptr ? t : ""; }
};

class EingabeBefehleTest : public ProgrammUmgebung {
protected:
    void TearDown() override {
        g_nAktion = kAktionKeine;
        EingabeNichtSpeichern nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }

    // A design of zigzag blocks side by side, block i sewn with needle
    // nadeln[i] (nadeln[0] is the initial needle 1); opened maximised, its
    // view.
    CEdit_View* OeffneMuster(const std::vector<int>& nadeln, float abstand = 150.0F,
                             const std::string& name = "nadeln.qem") {
        const std::string pfad = Pfad(name);
        {
            CEdit_Doc doc;
            doc.m_bAutoDelete = FALSE;
            if (!doc.OnNewDocument()) {
                return nullptr;
            }
            short nummer = 0;
            for (size_t i = 0; i < nadeln.size(); ++i) {
                CDatenBaustein* block = design_test::Block(
                    {-200.0F + abstand * float(i), -100.0F},
                    {{20, 80}, {40, 0}, {60, 80}, {80, 0}, {100, 80}, {120, 0}}, nummer++);
                // The last stitch changes to the next block's needle, so that
                // each block starts with its own (the first with needle 1).
                if (i + 1 < nadeln.size()) {
                    auto* stiche = static_cast<CStichObject*>(block->GetDataList()->GetHead());
                    const int letzter = stiche->GetStiche().GetSize() - 1;
                    const CSFloatVect p = stiche->GetStiche().GetAt(letzter);
                    stiche->GetStiche().SetAt(
                        letzter, CSFloatVect(p.x, p.y, uint16_t(StichFlag::Nadelwechsel | nadeln[i + 1])));
                }
                doc.GetBausteine().AddTail(block);
                doc.GetStichfolgeListe().AddTail(block);
            }
            const BOOL gespeichert = doc.OnSaveDocument(pfad.c_str());
            doc.GetStichfolgeListe().RemoveAll();
            doc.GetBausteine().DeleteAll();
            if (!gespeichert) {
                return nullptr;
            }
        }
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
        frame = Starte();
        if (frame == nullptr || m_app->OpenDocumentFile(pfad.c_str()) == nullptr) {
            return nullptr;
        }
        CEdit_View* view = Maximiert();
        // "Alle Bausteine": the design fills the window.
        frame->SendMessage(WM_COMMAND, 32831, 0);
        QCoreApplication::processEvents();
        return view;
    }
    CEdit_View* NeuesMuster() {
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\nLoadBMPAtNewDesign=0\n");
        frame = Starte();
        if (frame == nullptr) {
            return nullptr;
        }
        frame->SendMessage(WM_COMMAND, kCmdEingabeNeu, 0);
        return Maximiert();
    }
    CEdit_View* Maximiert() {
        CMDIChildWnd* kind = frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        frame->RecalcLayout();
        QCoreApplication::processEvents();
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }
    EingabeZustand Update(UINT id) {
        EingabeZustand zustand;
        zustand.m_nID = id;
        zustand.DoUpdate(frame, TRUE);
        return zustand;
    }
    // The coloured (not grey) pixels of the view's window over block i of
    // the design OeffneMuster wrote; the window drawn afresh first.
    static int BlockPixel(CEdit_View* view, int i, QImage* bild = nullptr) {
        view->InvalidateView();
        view->UpdateWindow();
        QCoreApplication::processEvents();
        const QImage image = view->GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (bild != nullptr) {
            *bild = image;
        }
        const float x0 = -200.0F + 150.0F * float(i);
        const CPoint a = ProbePixel(view, CFloatVect(x0 + 10.0F, -100.0F));
        const CPoint b = ProbePixel(view, CFloatVect(x0 + 110.0F, -20.0F));
        int anzahl = 0;
        for (int y = std::max(0, std::min(a.y, b.y)); y <= std::min(image.height() - 1, std::max(a.y, b.y)); ++y) {
            for (int x = std::max(0, std::min(a.x, b.x)); x <= std::min(image.width() - 1, std::max(a.x, b.x)); ++x) {
                const QRgb p = image.pixel(x, y);
                anzahl += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p) ? 1 : 0;
            }
        }
        return anzahl;
    }
    void Klicke(CEdit_View* view, CPoint p) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    // A complex fill clicked into a new design in reference-point mode.
    COutlineObject* KlickeFuellung(CEdit_View* view) {
        frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
        view->SendMessage(WM_CHAR, 'a', 0);
        for (CPoint p : {CPoint(150, 150), CPoint(400, 160), CPoint(420, 380), CPoint(160, 390)}) {
            Klicke(view, p);
        }
        return dynamic_cast<COutlineObject*>(view->GetEingabeKontext()->GetCurrentObject());
    }

    // The secondary-contour command past the fill's last secondary contour
    // goes back to the outer contour.
    void KonturZurueckZurAussenkontur(CEdit_View* view) {
        CEingabeKontext* kontext = view->GetEingabeKontext();
        kontext->m_EditAuswahl.m_Nebenkontur = 1;
        frame->SendMessage(WM_COMMAND, 33086, 0);
        ASSERT_EQ(kontext->m_EditAuswahl.m_Nebenkontur, 0);
    }

    CMainFrame* frame = nullptr;
};

TEST_F(EingabeBefehleTest, FilmCommandAndCtrlBShowAndHideTheStripAndTheItemIsCheckedWhileShown) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    const bool anfangs = frame->IsFilmStripVisible();
    EXPECT_EQ(Update(kCmdEingabeFilm).check, anfangs ? 1 : 0);
    frame->SendMessage(WM_COMMAND, kCmdEingabeFilm, 0);
    EXPECT_NE(frame->IsFilmStripVisible(), anfangs);
    EXPECT_TRUE(Update(kCmdEingabeFilm).enabled);
    EXPECT_EQ(Update(kCmdEingabeFilm).check, anfangs ? 0 : 1);
    // Ctrl+B through the design window's accelerators switches it back.
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    EXPECT_EQ(frame->IsFilmStripVisible(), anfangs);
    // "Funktionen ersetzen" is never offered.
    EXPECT_FALSE(Update(32778).enabled);
}

TEST_F(EingabeBefehleTest, NeedleDialogHidesANeedleInThisViewAndRedrawsTheOtherView) {
    CEdit_View* view = OeffneMuster({1, 1, 2});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    // A second window of the design, drawn once.
    frame->SendMessage(WM_COMMAND, kCmdEingabeNeuesFenster, 0);
    CEdit_View* andere = Maximiert();
    ASSERT_NE(andere, nullptr);
    ASSERT_NE(andere, view);
    // A new window shows the drawing area's corner: all blocks into it too.
    frame->SendMessage(WM_COMMAND, 32831, 0);
    QCoreApplication::processEvents();
    ASSERT_GT(BlockPixel(andere, 0), 0);
    // Its own needle set changes without a redraw: its picture stays until
    // a hint draws it again.
    andere->GetEingabeKontext()->m_Nadeln.Set(1, false);
    // Back to the first window, whose needles the dialog then hides.
    view->GetParentFrame()->ActivateFrame(SW_SHOWMAXIMIZED);
    frame->RecalcLayout();
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->MDIGetActive()->GetActiveView(), view);
    ASSERT_GT(BlockPixel(view, 2), 0);
    bool kurzeForm = false;
    {
        ui::ModalScript script;
        script.Then(DialogStep("Nadeln ausblenden", [&](ui::DialogDriver& drv) {
            kurzeForm = drv.Item(IDC_NA_NADEL + 19) != nullptr && drv.Item(IDC_NA_NADEL + 20) == nullptr;
            drv.Check(IDC_NA_NADEL + 2, BST_CHECKED);
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, kCmdEingabeNadeln, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_TRUE(kurzeForm) << "needles below 20: the 19-needle form";
    EXPECT_FALSE(view->GetEingabeKontext()->m_Nadeln.Contains(2));
    EXPECT_TRUE(view->GetEingabeKontext()->m_Nadeln.Contains(1));
    QImage bild;
    EXPECT_EQ(BlockPixel(view, 2, &bild), 0) << "needle 2 is hidden";
    EXPECT_GT(BlockPixel(view, 0), 0);
    EXPECT_GT(BlockPixel(view, 1), 0);
    EXPECT_EQ(BlockPixel(andere, 0), 0) << "the other view was drawn again";
    EXPECT_FALSE(doc->GetUndoManager().CanUndo()) << "no undo step";
    EXPECT_FALSE(doc->IsModified());
}

// The picture: needle 2 hidden by its dialog, the film strip shown by its
// command, the whole main window.
TEST_F(EingabeBefehleTest, ThePictureShowsTheFilmStripAndTheDesignWithoutItsHiddenNeedle) {
    CEdit_View* view = OeffneMuster({1, 1, 2});
    ASSERT_NE(view, nullptr);
    if (!frame->IsFilmStripVisible()) {
        frame->SendMessage(WM_COMMAND, kCmdEingabeFilm, 0);
    }
    ASSERT_TRUE(frame->IsFilmStripVisible());
    {
        ui::ModalScript script;
        script.Then(DialogStep("Nadeln ausblenden", [](ui::DialogDriver& drv) {
            drv.Check(IDC_NA_NADEL + 2, BST_CHECKED);
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, kCmdEingabeNadeln, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    frame->RecalcLayout();
    EXPECT_EQ(BlockPixel(view, 2), 0);
    EXPECT_GT(BlockPixel(view, 1), 0);
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/views/ansicht";
    ASSERT_TRUE(QDir().mkpath(ordner));
    frame->GetWidget()->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->GetWidget()->grab().toImage().save(ordner + "/nadeln_ausgeblendet.png"));
}

TEST_F(EingabeBefehleTest, ANeedleFromTwentyOnOpensTheNinetyNineNeedleForm) {
    CEdit_View* view = OeffneMuster({1, 20});
    ASSERT_NE(view, nullptr);
    bool langeForm = false;
    ui::ModalScript script;
    script.Then(DialogStep("Nadeln ausblenden", [&](ui::DialogDriver& drv) {
        langeForm = drv.Item(IDC_NA_NADEL + 99) != nullptr;
        drv.Check(IDC_NA_NADEL + 20, BST_CHECKED);
        drv.Click(IDOK);
    }));
    frame->SendMessage(WM_COMMAND, kCmdEingabeNadeln, 0);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_TRUE(langeForm);
    EXPECT_FALSE(view->GetEingabeKontext()->m_Nadeln.Contains(20));
}

TEST_F(EingabeBefehleTest, StartAndEndPointRecordsAnUndoStepOnlyForAChange) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    EXPECT_TRUE(Update(kCmdEingabeStartEnde).enabled);
    EXPECT_EQ(Update(kCmdEingabeStartEnde).check, 0);
    {
        ui::ModalScript script;
        script.Then(DialogStep("Start und Endpunkt", [](ui::DialogDriver& drv) { drv.Click(IDOK); }));
        frame->SendMessage(WM_COMMAND, kCmdEingabeStartEnde, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(doc->GetUndoManager().CanUndo()) << "unchanged: no step";
    {
        ui::ModalScript script;
        script.Then(DialogStep("Start und Endpunkt", [](ui::DialogDriver& drv) {
            drv.Check(IDC_SE_START_ORIGINAL, BST_UNCHECKED);
            drv.Check(IDC_SE_START_ERSTE, BST_CHECKED);
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, kCmdEingabeStartEnde, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_TRUE(doc->GetUndoManager().CanUndo()) << "a new start choice: one step";
    int start = 0;
    int ende = 0;
    CPoint a;
    CPoint b;
    doc->GetStartEndPunkt(start, ende, a, b);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(Update(kCmdEingabeStartEnde).check, 1);
    frame->SendMessage(WM_COMMAND, 32779, 0);
    doc->GetStartEndPunkt(start, ende, a, b);
    EXPECT_EQ(start, 0) << "undo takes the choice back";
}

TEST_F(EingabeBefehleTest, HoleTwiceReturnsToTheOuterContoursLastPointAndDivisionLineStartsAtOnce) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    COutlineObject* fill = KlickeFuellung(view);
    ASSERT_NE(fill, nullptr);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    const int letzter = int(fill->GetKontur(0, 0, 0, 0, 0)->GetSize()) - 1;
    ASSERT_GE(letzter, 2);
    frame->SendMessage(WM_COMMAND, kCmdEingabeLoch, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Loch, 1) << "a new hole";
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, -1);
    EXPECT_EQ(Update(kCmdEingabeLoch).check, 1);
    frame->SendMessage(WM_COMMAND, kCmdEingabeLoch, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Loch, 0) << "no point entered: back";
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, letzter);
    EXPECT_EQ(Update(kCmdEingabeLoch).check, 0);
    // A fill without division lines starts line 1 at once.
    frame->SendMessage(WM_COMMAND, kCmdEingabeTeilung, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Teilungslinie, 1);
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, -1);
    EXPECT_TRUE(kontext->IsEinfuegeModus());
    EXPECT_EQ(Update(kCmdEingabeTeilung).check, 1);
    // While the division line is the current contour no fill conversion
    // is offered, though "Gegliedert ==> Standard" shows enabled.
    for (UINT id : {33337u, 33315u, 33316u, 33344u, 33343u}) {
        EXPECT_FALSE(Update(id).enabled) << id;
    }
    EXPECT_TRUE(Update(33338).enabled);
    // Stitch-direction lines: a new line 1, then, with no point, back.
    frame->SendMessage(WM_COMMAND, 32931, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Lagelinie, 1);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Teilungslinie, 0);
    EXPECT_EQ(Update(32931).check, 1);
    EXPECT_EQ(Update(32782).check, 0);
    // The new line got no point: past the fill's lines, back to the outer
    // contour.
    frame->SendMessage(WM_COMMAND, 32931, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Lagelinie, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, letzter);
}

TEST_F(EingabeBefehleTest, StitchDirectionLinesVisitOneTwoANewThirdAndTheOuterContour) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    COutlineObject* fill = KlickeFuellung(view);
    ASSERT_NE(fill, nullptr);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // Two lines across the fill, each of two clicked points.
    for (int linie = 1; linie <= 2; ++linie) {
        frame->SendMessage(WM_COMMAND, 32931, 0);
        ASSERT_EQ(kontext->m_EditAuswahl.m_Lagelinie, linie);
        Klicke(view, CPoint(200, 180 + 80 * linie));
        Klicke(view, CPoint(380, 190 + 80 * linie));
    }
    ASSERT_EQ(fill->GetLagelinien().GetCount(), 2);
    // From the outer contour the command steps through both, then a new one.
    KonturZurueckZurAussenkontur(view);
    std::vector<int> besucht;
    for (int i = 0; i < 4; ++i) {
        frame->SendMessage(WM_COMMAND, 32931, 0);
        besucht.push_back(kontext->m_EditAuswahl.m_Lagelinie);
    }
    EXPECT_EQ(besucht, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, int(fill->GetKontur(0, 0, 0, 0, 0)->GetSize()) - 1);
}

TEST_F(EingabeBefehleTest, WithInsertModeOffCtrlOffersTheInputKindsAndShowsInsertChecked) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    if (kontext->IsEinfuegeModus()) {
        frame->SendMessage(WM_COMMAND, kCmdEinfuegeModus, 0);
    }
    ASSERT_FALSE(kontext->IsEinfuegeModus());
    EXPECT_FALSE(Update(kEingabeLinie).enabled);
    EXPECT_EQ(Update(kCmdEinfuegeModus).check, 0);
    view->SetFocus();
    QTest::keyPress(view->GetWidget(), Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::processEvents();
    const EingabeZustand linie = Update(kEingabeLinie);
    const EingabeZustand einfuegen = Update(kCmdEinfuegeModus);
    QTest::keyRelease(view->GetWidget(), Qt::Key_Control, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(linie.enabled) << "Ctrl inverts insert mode";
    EXPECT_EQ(einfuegen.check, 1);
    // The Insert key switches insert mode back on.
    QTest::keyClick(view->GetWidget(), Qt::Key_Insert);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    EXPECT_TRUE(kontext->IsEinfuegeModus());
}

TEST_F(EingabeBefehleTest, BlockBoundaryAtTheDesignsFirstStitchIsOfferedButChangesNothing) {
    CEdit_View* view = OeffneMuster({1, 1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // The first block's start point: its first object, point 0.
    ASSERT_NE(view->PickElement(CFloatVect(-200.0F, -100.0F), FALSE), nullptr);
    ASSERT_EQ(kontext->GetBlock(), doc->GetStichfolgeListe().GetHead());
    ASSERT_EQ(kontext->m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_TRUE(Update(kCmdEingabeBlockgrenze).enabled);
    EXPECT_EQ(Update(kCmdEingabeBlockgrenze).check, 0);
    frame->SendMessage(WM_COMMAND, kCmdEingabeBlockgrenze, 0);
    EXPECT_FALSE(doc->GetUndoManager().CanUndo());
    EXPECT_EQ(doc->GetStichfolgeListe().GetCount(), 3);
    // The second block's start: a boundary, checked; the command joins it
    // to the first.
    ASSERT_NE(view->PickElement(CFloatVect(-50.0F, -100.0F), FALSE), nullptr);
    ASSERT_EQ(kontext->m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_EQ(Update(kCmdEingabeBlockgrenze).check, 1);
    frame->SendMessage(WM_COMMAND, kCmdEingabeBlockgrenze, 0);
    EXPECT_EQ(doc->GetStichfolgeListe().GetCount(), 2);
    ASSERT_TRUE(doc->GetUndoManager().CanUndo());
    frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(doc->GetStichfolgeListe().GetCount(), 3);
}

TEST_F(EingabeBefehleTest, BranchesOfARunningLineAreOffWhileItsSequinStitchHasAKind) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
    view->SendMessage(WM_CHAR, 'r', 0);
    for (CPoint p : {CPoint(150, 150), CPoint(300, 200), CPoint(420, 160)}) {
        Klicke(view, p);
    }
    auto* linie = dynamic_cast<CRunningObject*>(view->GetEingabeKontext()->GetCurrentObject());
    ASSERT_NE(linie, nullptr);
    struct Fall {
        uint8_t stich;
        int16_t art;
        bool angeboten;
    };
    for (const Fall& fall : {Fall{0, 0, true}, Fall{1, 0, true}, Fall{0, 2, true}, Fall{1, 2, false}}) {
        linie->PaillettenStich = fall.stich;
        linie->PaillettenStichArt = fall.art;
        EXPECT_EQ(Update(32932).enabled != FALSE, fall.angeboten) << int(fall.stich) << " " << fall.art;
    }
    linie->PaillettenStich = 0;
    linie->PaillettenStichArt = 0;
    // A new branch after the main line, and back onto its last point.
    CEingabeKontext* kontext = view->GetEingabeKontext();
    frame->SendMessage(WM_COMMAND, 32932, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Loch, 1);
    EXPECT_EQ(Update(32932).check, 1);
    frame->SendMessage(WM_COMMAND, 32932, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_Loch, 0);
    EXPECT_EQ(kontext->m_EditAuswahl.m_PunktIndex, int(linie->GetKurve(0)->GetSize()) - 1);
}

// In stitch-data mode the "OVR" pane shows the needle status at the
// current stitch, and "Makro einfügen" opens the macro choice, which
// changes nothing when cancelled.
TEST_F(EingabeBefehleTest, StitchModeShowsTheNeedleStatusAndACancelledMacroChangesNothing) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    view->GotoStich(3);
    ASSERT_NE(view->GetEingabeKontext()->GetBlock(), nullptr);
    const EingabeZustand status = Update(ID_INDICATOR_OVR);
    EXPECT_TRUE(status.enabled);
    EXPECT_TRUE(status.text == "ein" || status.text == "aus") << status.text;
    EXPECT_EQ(status.text == "ein",
              view->GetEingabeKontext()->GetMaschinenFunktion(kFunktionNadelstatus) != 0);
    ASSERT_TRUE(Update(33147).enabled) << "manual input in stitch-data mode";
    {
        ui::ModalScript script;
        script.Then(DialogStep("Makro", [](ui::DialogDriver& drv) { drv.Click(IDCANCEL); }));
        frame->SendMessage(WM_COMMAND, 33147, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(doc->GetUndoManager().CanUndo());
    EXPECT_EQ(Profilwert("Einstellungen", "ManuellMakroName"), "<fehlt>");
}

TEST_F(EingabeBefehleTest, CtrlAThenCtrlGGroupTheDesignAndUndoTakesTheGroupBack) {
    CEdit_View* view = OeffneMuster({1, 1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    ASSERT_TRUE(view->IsBausteinModus(false));
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    EXPECT_EQ(view->GetMarkierteBausteine()->GetCount(), 3);
    QTest::keyClick(view->GetWidget(), Qt::Key_G, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    ASSERT_EQ(doc->GetBausteine().GetCount(), 1);
    EXPECT_TRUE(static_cast<CBaustein*>(doc->GetBausteine().GetHead())->IsGroup());
    EXPECT_EQ(doc->GetStichfolgeListe().GetCount(), 3) << "the blocks still sew in their order";
    frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(doc->GetBausteine().GetCount(), 3);
}

// "stricheln ab" at 5.0 mm: the menu item shows it and every window of the
// design draws the longer stitches dashed; thread cuts and "ausblenden ab"
// are the same program-wide values.
TEST_F(EingabeBefehleTest, DashingFromFiveMillimetresRedrawsEveryWindowAndLabelsTheItem) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kCmdEingabeNeuesFenster, 0);
    CEdit_View* andere = Maximiert();
    ASSERT_NE(andere, nullptr);
    frame->SendMessage(WM_COMMAND, 32831, 0);
    QCoreApplication::processEvents();
    const int vorher = BlockPixel(andere, 0);
    ASSERT_GT(vorher, 0);
    {
        ui::ModalScript script;
        script.Then(DialogStep("", [](ui::DialogDriver& drv) {
            drv.SetText(IDC_SL_WERT, "5.0");
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, 33067, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(CStichObject::GetMaximalerStich(), 50);
    EXPECT_EQ(Profilwert("Einstellungen", "MaximalerStich"), "50");
    EXPECT_EQ(Update(33067).text, "Stricheln ab: 5.0 mm");
    // The zigzag's stitches are 8.2 mm long: the other window shows them
    // dashed now, with fewer coloured pixels.
    EXPECT_LT(BlockPixel(andere, 0), vorher);
    EXPECT_EQ(Update(40005).text, "ausblenden ab: 999.9 mm");
    const BOOL geschnitten = CStichObject::IsFadenschneidenAusblenden();
    frame->SendMessage(WM_COMMAND, 40006, 0);
    EXPECT_NE(CStichObject::IsFadenschneidenAusblenden(), geschnitten);
    EXPECT_EQ(Update(40006).check, geschnitten ? 0 : 1);
    CStichObject::SetFadenschneidenAusblenden(geschnitten);
    CStichObject::ResetEinstellungen();
}

TEST_F(EingabeBefehleTest, TheMinimumStitchIsTheDesignsAndTheEmptyDesignsPaneShowsNothing) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    EXPECT_EQ(Update(kPaneGroesse).text, "0.0 x 0.0 mm #0");
    {
        ui::ModalScript script;
        script.Then(DialogStep("", [](ui::DialogDriver& drv) {
            drv.SetText(IDC_SL_MINIMAL_WERT, "25.5");
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, 33023, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(doc->GetMinimalerStichDesign(), 255);
    EXPECT_EQ(Update(33023).text, "Min. Stichl\xE4nge: 25.5 mm");
    EXPECT_FALSE(doc->GetUndoManager().CanUndo()) << "no undo step";
    // 25.6 mm does not fit the header's byte.
    EXPECT_FALSE(doc->SetMinimalerStichDesign(256));
    EXPECT_EQ(doc->GetMinimalerStichDesign(), 255);
}

// The split/join button of a running line: split in the middle, join at
// an end with a running line beside it, one undo step each.
TEST_F(EingabeBefehleTest, TheSplitJoinButtonSplitsInTheMiddleAndJoinsAtTheEnd) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugKoordinaten, 0);
    view->SendMessage(WM_CHAR, 'r', 0);
    for (CPoint p : {CPoint(150, 150), CPoint(250, 200), CPoint(350, 160), CPoint(450, 220)}) {
        Klicke(view, p);
    }
    CEingabeKontext* kontext = view->GetEingabeKontext();
    ASSERT_NE(dynamic_cast<CRunningObject*>(kontext->GetCurrentObject()), nullptr);
    ASSERT_NE(kontext->GetBlock(), nullptr);
    // Undo puts a copy of the block back: it is looked up each time.
    const auto objekte = [&] {
        auto* block = static_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetHead());
        return block->GetDataList()->GetCount();
    };
    const INT_PTR vorher = objekte();
    // The last point with nothing after it: neither.
    EXPECT_FALSE(Update(kCmdObjektVerbinden).enabled);
    // The palette of running-line input, as the mode's bar shows it.
    view->SendMessage(WM_COMMAND, 33074, 0);
    CDockToolBar& palette = frame->GetPalette(kPaletteModus1);
    ASSERT_GE(palette.CommandToIndex(kCmdObjektVerbinden), 0);
    // A point in the middle: split.
    view->SendMessage(WM_KEYDOWN, VK_LEFT, 0);
    ASSERT_GT(kontext->m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_TRUE(Update(kCmdObjektVerbinden).enabled);
    EXPECT_GE(palette.CommandToIndex(kCmdObjektAuftrennen), 0) << "the button shows the split";
    frame->SendMessage(WM_COMMAND, kCmdObjektAuftrennen, 0);
    EXPECT_EQ(objekte(), vorher + 1);
    ASSERT_TRUE(doc->GetUndoManager().CanUndo());
    // The context stands on the second line's first point, after the
    // first line: the button joins them again.
    ASSERT_EQ(kontext->m_EditAuswahl.m_Loch, 0);
    ASSERT_EQ(kontext->m_EditAuswahl.m_PunktIndex, 0);
    EXPECT_TRUE(Update(kCmdObjektAuftrennen).enabled);
    EXPECT_GE(palette.CommandToIndex(kCmdObjektVerbinden), 0) << "the button shows the join";
    frame->SendMessage(WM_COMMAND, kCmdObjektVerbinden, 0);
    EXPECT_EQ(objekte(), vorher);
    // Both steps undone one by one.
    frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(objekte(), vorher + 1);
    frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(objekte(), vorher);
}

// Ctrl+F shows the search window in stitch-data mode; "suchen aus" closes
// it and keeps the criteria, which step to the next block boundary; in
// block mode neither the window nor the steps are offered.
TEST_F(EingabeBefehleTest, TheSearchWindowComesWithCtrlFAndItsCriteriaOutliveIt) {
    CEdit_View* view = OeffneMuster({1, 1, 1});
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), Qt::Key_F, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ui::PumpMessages();
    ASSERT_TRUE(frame->HasSuchenDlg());
    EXPECT_TRUE(frame->GetSuchenDlg()->IsWindowVisible());
    EXPECT_EQ(Update(32797).check, 1);
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // Block boundaries as the criterion, taken over when the window closes.
    SuchKriterien bloecke = kontext->m_Suche;
    bloecke.art = 4;
    frame->SetSuchenKriterien(bloecke);
    frame->SendMessage(WM_COMMAND, 32992, 0);
    EXPECT_FALSE(frame->HasSuchenDlg());
    EXPECT_EQ(kontext->m_Suche.art, 4);
    EXPECT_TRUE(Update(32990).enabled) << "the record keeps a criterion";
    view->GotoStich(1);
    CBaustein* vorher = kontext->GetBlock();
    ASSERT_NE(vorher, nullptr);
    frame->SendMessage(WM_COMMAND, 32990, 0);
    EXPECT_NE(kontext->GetBlock(), vorher) << "the next block boundary";
    EXPECT_EQ(g_nAktion, int(kAktionMarkierteZiehen));
    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    EXPECT_FALSE(Update(32797).enabled);
    EXPECT_FALSE(Update(32990).enabled);
    EXPECT_FALSE(Update(32991).enabled);
}

TEST_F(EingabeBefehleTest, TheInitialMachineStateRecordsAStepOnlyForAChange) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    {
        ui::ModalScript script;
        script.Then(DialogStep("Anfangszustand", [](ui::DialogDriver& drv) { drv.Click(IDOK); }));
        frame->SendMessage(WM_COMMAND, 32966, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_FALSE(doc->GetUndoManager().CanUndo()) << "the same state: no step";
    {
        ui::ModalScript script;
        script.Then(DialogStep("Anfangszustand", [](ui::DialogDriver& drv) {
            drv.SetText(1330, "3");
            drv.Click(IDOK);
        }));
        frame->SendMessage(WM_COMMAND, 32966, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_TRUE(doc->GetUndoManager().CanUndo());
    EXPECT_EQ(doc->GetAnfangszustand().GetNadel(), 3);
    frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(doc->GetAnfangszustand().GetNadel(), 1);
}

// The update handlers answer by the element and mode they find.
TEST_F(EingabeBefehleTest, UpdateRulesFollowTheModeAndTheElement) {
    CEdit_View* view = NeuesMuster();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(KlickeFuellung(view), nullptr);
    struct Fall {
        UINT id;
        bool fuellung;  // reference-point mode with the fill as element
        bool block;     // block mode
    };
    const Fall faelle[] = {
        {32928, true, false}, {33306, true, false}, {33086, true, false}, {32929, true, false},
        {33069, true, false}, {32930, true, false}, {32931, true, false}, {33111, true, false},
        {32782, true, false}, {32932, false, false}, {33071, false, false}, {33350, true, false},
        {33140, true, false}, {33363, false, false}, {33025, false, false}, {33147, false, false},
        {32812, false, false}, {32958, true, true}, {33002, true, true}, {32778, false, false},
        {32949, true, true},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Update(fall.id).enabled != FALSE, fall.fuellung) << "fill: " << fall.id;
    }
    frame->SendMessage(WM_COMMAND, kWerkzeugBaustein, 0);
    ASSERT_TRUE(view->IsBausteinModus(false));
    for (const Fall& fall : faelle) {
        EXPECT_EQ(Update(fall.id).enabled != FALSE, fall.block) << "block mode: " << fall.id;
    }
    // The needle status pane is off outside the stitch modes.
    EXPECT_FALSE(Update(ID_INDICATOR_OVR).enabled);
}

TEST_F(EingabeBefehleTest, GotoStichPlacesTheContextOnTheStitchItReportsBack) {
    CEdit_View* view = OeffneMuster(std::vector<int>(500, 1), 2.0F, "viele.qem");
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    ASSERT_TRUE(view->IsStichModus(false));
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // The last stitch of the design as the context counts it.
    view->GotoStich(500 * 6);
    const int gesamt = kontext->GetStichNummer();
    ASSERT_GT(gesamt, 500 * 5);
    std::mt19937 zufall(135);
    std::uniform_int_distribution<int> stich(1, gesamt - 1);
    for (int i = 0; i < 40; ++i) {
        const int s = stich(zufall);
        view->GotoStich(s);
        ASSERT_NE(kontext->GetBlock(), nullptr) << s;
        // The two records between blocks carry a number but no stitch to
        // stand on: the context stands on the next block's first stitch.
        const int erreicht = kontext->GetStichNummer();
        EXPECT_GE(erreicht, s);
        EXPECT_LE(erreicht - s, 2) << s;
        view->GotoStich(erreicht);
        EXPECT_EQ(kontext->GetStichNummer(), erreicht) << s;
    }
}

TEST_F(EingabeBefehleTest, PickingOnePointStepsThroughEveryBlockThereAndBack) {
    CEdit_View* view = OeffneMuster({1, 1, 1}, 0.0F, "gestapelt.qem");
    ASSERT_NE(view, nullptr);
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    CBausteinList& folge = dynamic_cast<CEdit_Doc*>(view->GetDocument())->GetStichfolgeListe();
    const CFloatVect punkt(-200.0F + 40.0F, -100.0F);
    // Repeated picks step through the stitches there, block by block; the
    // blocks in the order they were reached.
    std::vector<CBaustein*> bloecke;
    for (int i = 0; i < 60 && bloecke.size() < 4; ++i) {
        CBaustein* block = view->PickElement(punkt, FALSE);
        ASSERT_NE(block, nullptr) << i;
        EXPECT_EQ(view->GetMarkierteBausteine()->GetCount(), 1);
        EXPECT_EQ(view->GetMarkierteBausteine()->GetHead(), block);
        if (bloecke.empty() || bloecke.back() != block) {
            bloecke.push_back(block);
        }
    }
    // Three different blocks, then the first again.
    ASSERT_EQ(bloecke.size(), 4u);
    EXPECT_NE(bloecke[0], bloecke[1]);
    EXPECT_NE(bloecke[1], bloecke[2]);
    EXPECT_NE(bloecke[0], bloecke[2]);
    EXPECT_EQ(bloecke[3], bloecke[0]);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(folge.Find(bloecke[size_t(i)]), nullptr);
    }
    // Nothing there: no block, manual input.
    EXPECT_EQ(view->PickElement(CFloatVect(900.0F, 900.0F), FALSE), nullptr);
    EXPECT_EQ(view->GetEingabeKontext()->GetEingabeArtFeld(), kEingabeManuell);
}

}  // namespace
}  // namespace progtest

namespace progtest {
namespace {

constexpr UINT kCmdEingabePruefen = 33042;

// The design's stitch i of block b, where the view puts it.
CFloatVect PruefStich(CDatenBaustein* block, int i) {
    auto* stiche = static_cast<CStichObject*>(block->GetDataList()->GetHead());
    return CFloatVect(stiche->GetStiche().GetAt(i)) + stiche->GetStartpunkt() + block->GetOrigin();
}

void PruefTaste(CEdit_View* view, Qt::Key taste, Qt::KeyboardModifiers mit) {
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), taste, mit);
    QCoreApplication::processEvents();
    ui::PumpMessages();
}

// The current stitch of the context, in design coordinates.
CFloatVect PruefOrt(CEingabeKontext* kontext) {
    return kontext->GetCurrentObject()->GetAktuellerStich(kontext) + kontext->GetBlock()->GetOrigin();
}

TEST_F(EingabeBefehleTest, CtrlF5ReportsTheOverlongStepsAndF5AndShiftF5WalkThem) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    ASSERT_TRUE(view->IsStichModus(false));
    CEingabeKontext* kontext = view->GetEingabeKontext();
    // Without an initial machine state there is nothing to check, and F5
    // leaves the context.
    EXPECT_FALSE(Update(kCmdEingabePruefen).enabled);
    view->GotoStich(1);
    const int vorher = kontext->GetStichNummer();
    PruefTaste(view, Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(kontext->GetStichNummer(), vorher);

    // An initial state; both blocks get a step of 22 mm (the initial
    // maximum is 12.7 mm) in the middle of their zigzag.
    doc->GetAnfangszustand().m_Art = kZustandMit;
    std::vector<CDatenBaustein*> bloecke;
    for (POSITION pos = doc->GetStichfolgeListe().GetHeadPosition(); pos != nullptr;) {
        auto* block = static_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetNextBaustein(pos));
        auto* stiche = static_cast<CStichObject*>(block->GetDataList()->GetHead());
        stiche->GetStiche().SetAt(3, CSFloatVect(60, 220, 0));
        block->RecalcExtents();
        bloecke.push_back(block);
    }
    ASSERT_EQ(bloecke.size(), 2u);
    EXPECT_TRUE(Update(kCmdEingabePruefen).enabled);
    {
        ui::ModalScript script;
        script.AnswerMessageBox(IDOK, " 4 Fehler bei Musterpr");
        PruefTaste(view, Qt::Key_F5, Qt::ControlModifier);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(doc->GetFehlerAnzahl(), 4) << "into and out of the long stitch in each block";
    // The first error is visited at once: the long stitch of block 1.
    ASSERT_NE(kontext->GetBlock(), nullptr);
    EXPECT_EQ(kontext->GetBlock(), bloecke[0]);
    EXPECT_EQ(PruefOrt(kontext), PruefStich(bloecke[0], 3));
    EXPECT_EQ(g_nAktion, int(kAktionMarkierteZiehen));
    const std::vector<std::pair<CDatenBaustein*, int>> weg = {
        {bloecke[0], 4}, {bloecke[1], 3}, {bloecke[1], 4}};
    for (const auto& [block, stich] : weg) {
        PruefTaste(view, Qt::Key_F5, Qt::NoModifier);
        EXPECT_EQ(kontext->GetBlock(), block);
        EXPECT_EQ(PruefOrt(kontext), PruefStich(block, stich)) << stich;
    }
    // Past the last error F5 stays; Shift+F5 goes back the same way.
    PruefTaste(view, Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(PruefOrt(kontext), PruefStich(bloecke[1], 4));
    for (auto it = weg.rbegin() + 1; it != weg.rend(); ++it) {
        PruefTaste(view, Qt::Key_F5, Qt::ShiftModifier);
        EXPECT_EQ(kontext->GetBlock(), it->first);
        EXPECT_EQ(PruefOrt(kontext), PruefStich(it->first, it->second)) << it->second;
    }
    PruefTaste(view, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(PruefOrt(kontext), PruefStich(bloecke[0], 3));
    PruefTaste(view, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(PruefOrt(kontext), PruefStich(bloecke[0], 3)) << "nothing before the first";
}

TEST_F(EingabeBefehleTest, ACleanDesignShowsTheCheckDialogAndItsVomagCheckReports) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    doc->GetAnfangszustand().m_Art = kZustandMit;
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    {
        // "nein": no VOMAG check.
        ui::ModalScript script;
        script.Then(DialogStep("Muster pr\xFC" "fen", [](ui::DialogDriver& drv) { drv.Click(IDCANCEL); }));
        frame->SendMessage(WM_COMMAND, kCmdEingabePruefen, 0);
        EXPECT_EQ(script.Remaining(), 0u);
        EXPECT_EQ(script.Seen().size(), 1u);
    }
    {
        ui::ModalScript script;
        script.Then(DialogStep("Muster pr\xFC" "fen", [](ui::DialogDriver& drv) { drv.Click(IDOK); }));
        script.AnswerMessageBox(IDOK, "Keine Fehler bei VOMAG");
        frame->SendMessage(WM_COMMAND, kCmdEingabePruefen, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    // Fast run at once after needle off at the end of block 2.
    auto* block = static_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetTail());
    for (const auto& [code, wert] : {std::pair{int(kFunktionNadelstatus), 0}, std::pair{int(kFunktionSchnellgang), 1}}) {
        StichDaten satz;
        satz.SetFunktion(code, wert);
        auto* funktion = new CSonderObject(satz);
        funktion->SetStartpunkt(block->GetDataList()->GetTail()->GetEndpunkt());
        block->GetDataList()->AddTail(funktion);
    }
    {
        ui::ModalScript script;
        script.Then(DialogStep("Muster pr\xFC" "fen", [](ui::DialogDriver& drv) { drv.Click(IDOK); }));
        script.AnswerMessageBox(IDOK, " 1 Fehler bei VOMAG");
        frame->SendMessage(WM_COMMAND, kCmdEingabePruefen, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    EXPECT_EQ(view->GetEingabeKontext()->GetBlock(), block);
    EXPECT_NE(dynamic_cast<CSonderObject*>(view->GetEingabeKontext()->GetCurrentObject()), nullptr)
        << "the context stands on the fast-run function";
}

// The check's report and the design at the second error F5 went to:
// muster_pruefen_meldung.png (the message box) and muster_pruefen_fehler.png
// (the window, the stitch cursor on the long stitch of the first block).
TEST_F(EingabeBefehleTest, ThePictureShowsTheChecksReportAndTheErrorF5WentTo) {
    CEdit_View* view = OeffneMuster({1, 1});
    ASSERT_NE(view, nullptr);
    auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
    frame->SendMessage(WM_COMMAND, kWerkzeugStich, 0);
    doc->GetAnfangszustand().m_Art = kZustandMit;
    auto* block = static_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetHead());
    // 15 mm, still inside the window.
    static_cast<CStichObject*>(block->GetDataList()->GetHead())->GetStiche().SetAt(3, CSFloatVect(60, 150, 0));
    block->RecalcExtents();
    view->InvalidateView();
    const QString ordner = QString(QUILLET_TEST_OUTPUT_DIR) + "/app/main";
    QDir().mkpath(ordner);
    QImage meldung;
    {
        ui::ModalScript script;
        ui::ModalScript::Step schritt;
        schritt.textContains = " 2 Fehler bei Musterpr";
        schritt.act = [&meldung](HWND box) {
            QCoreApplication::processEvents();
            if (CWnd* fenster = CWnd::FromHandle(box); fenster != nullptr && fenster->GetWidget() != nullptr) {
                meldung = fenster->GetWidget()->grab().toImage();
            }
            PostMessage(box, WM_COMMAND, IDOK, 0);
        };
        script.Then(schritt);
        PruefTaste(view, Qt::Key_F5, Qt::ControlModifier);
        EXPECT_EQ(script.Remaining(), 0u);
    }
    ASSERT_FALSE(meldung.isNull());
    EXPECT_TRUE(meldung.save(ordner + "/muster_pruefen_meldung.png"));
    PruefTaste(view, Qt::Key_F5, Qt::NoModifier);
    EXPECT_EQ(PruefOrt(view->GetEingabeKontext()), PruefStich(block, 4));
    view->InvalidateView();
    view->UpdateWindow();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->GetWidget()->window()->grab().toImage().save(ordner + "/muster_pruefen_fehler.png"));
}

// The plain conversion command converts the fill in place; with Shift held
// the converted copy goes before the fill, with Ctrl held after it (each in
// a block of its own), and the fill stays.
TEST_F(EingabeBefehleTest, ShiftOrCtrlHeldInsertsTheConvertedCopyBeforeOrAfterTheFill) {
    struct Fall {
        const char* name;
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        std::vector<bool> fuellungen;  // per object of the block: a complex fill
    };
    const Fall faelle[] = {
        {"plain: in place", Qt::Key_unknown, Qt::NoModifier, {false}},
        {"Shift: before", Qt::Key_Shift, Qt::ShiftModifier, {false, true}},
        {"Ctrl: after", Qt::Key_Control, Qt::ControlModifier, {true, false}},
    };
    ASSERT_NE(NeuesMuster(), nullptr);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        frame->SendMessage(WM_COMMAND, kCmdEingabeNeu, 0);
        CEdit_View* view = Maximiert();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(KlickeFuellung(view), nullptr);
        CDatenBaustein* block = view->GetEingabeKontext()->GetBlock();
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(block->GetDataList()->GetCount(), 1);
        // Earlier tests of the process may leave a modifier seen as held.
        QTest::keyRelease(view->GetWidget(), Qt::Key_Shift, Qt::NoModifier);
        QTest::keyRelease(view->GetWidget(), Qt::Key_Control, Qt::NoModifier);
        if (fall.taste != Qt::Key_unknown) {
            QTest::keyPress(view->GetWidget(), fall.taste, fall.mit);
        }
        // "Aussenkontur => Stepplinie".
        EXPECT_TRUE(Update(33315).enabled);
        frame->SendMessage(WM_COMMAND, 33315, 0);
        if (fall.taste != Qt::Key_unknown) {
            QTest::keyRelease(view->GetWidget(), fall.taste, Qt::NoModifier);
        }
        // An inserted copy gets a block of its own beside the fill's.
        std::vector<bool> fuellungen;
        auto* doc = dynamic_cast<CEdit_Doc*>(view->GetDocument());
        for (POSITION b = doc->GetStichfolgeListe().GetHeadPosition(); b != nullptr;) {
            auto* daten = dynamic_cast<CDatenBaustein*>(doc->GetStichfolgeListe().GetNextBaustein(b));
            for (POSITION pos = daten != nullptr ? daten->GetDataList()->GetHeadPosition() : nullptr; pos != nullptr;) {
                CDataObject* object = daten->GetDataList()->GetNext(pos);
                fuellungen.push_back(object->GetTyp() == kObjektOutline);
                if (object->GetTyp() != kObjektOutline) {
                    EXPECT_NE(dynamic_cast<CRunningObject*>(object), nullptr) << "the running line";
                }
            }
        }
        EXPECT_EQ(fuellungen, fall.fuellungen);
        EXPECT_TRUE(doc->GetUndoManager().CanUndo());
    }
}

// Beside the machine-control program "Alles markieren" begins a new menu
// column; without it the item sits in the column it had.
TEST_F(EingabeBefehleTest, SelectAllBeginsAMenuColumnOnlyBesideTheMachineControlProgram) {
    CEdit_View* view = OeffneMuster({1});
    ASSERT_NE(view, nullptr);
    HMENU leiste = ::GetMenu(frame->m_hWnd);
    ASSERT_NE(leiste, nullptr);
    HMENU bearbeiten = nullptr;
    for (int i = 0; i < ::GetMenuItemCount(leiste) && bearbeiten == nullptr; ++i) {
        HMENU sub = ::GetSubMenu(leiste, i);
        if (sub != nullptr && ::GetMenuState(sub, 32870, MF_BYCOMMAND) != 0xFFFFFFFFu) {
            bearbeiten = sub;
        }
    }
    ASSERT_NE(bearbeiten, nullptr);
    const auto umbruch = [&] {
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(bearbeiten), 0);
        return (::GetMenuState(bearbeiten, 32870, MF_BYCOMMAND) & MF_MENUBARBREAK) != 0;
    };
    EXPECT_FALSE(umbruch());
    const CEdit_View::RahmenMelder vorher = CEdit_View::GetRahmenMelder();
    CEdit_View::RahmenMelder mitProgramm = vorher;
    mitProgramm.steuerprogramm = [] { return true; };
    CEdit_View::SetRahmenMelder(mitProgramm);
    EXPECT_TRUE(umbruch());
    char text[128] = {};
    ::GetMenuString(bearbeiten, 32870, text, sizeof(text), MF_BYCOMMAND);
    EXPECT_STREQ(text, "Alles &markieren\tStrg+A");
    CEdit_View::SetRahmenMelder(vorher);
    EXPECT_FALSE(umbruch());
}

}  // namespace
}  // namespace progtest
