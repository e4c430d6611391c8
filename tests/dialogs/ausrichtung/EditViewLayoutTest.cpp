// The design view's block layout: moving with its limits and redraw rule,
// cut and paste across the edit levels, the transform dialog for all
// blocks, the block commands' enabling and action, and seeded sequences of
// the layout commands with undo and redo that keep the design consistent.

#include "../../views/edit/BlockAnsicht.h"
#include "../../views/edit/StillesWerkzeug.h"

#include <functional>
#include <random>
#include <string>

#include "../../document/ArchivHilfe.h"
#include "dialogs/ausrichtung/BlockDialoge.h"
#include "document/undo/UndoManager.h"
#include "model/blocks/DehnenDrehenDialog.h"
#include "platform/core/Profile.h"
#include "platform/core/WordArrays.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/undo/EinfuegenCommand.h"
#include "views/undo/LoeschenCommand.h"
#include "views/undo/VerschiebenCommand.h"
#include "views/undo/ZentrierenCommand.h"
#include "views/undo/ZerrenCommand.h"

namespace views_test {
namespace {

// A picture as the clipboard holds one: only its kind matters here.
class Bild : public CBaustein {
public:
    bool IsPicture() const override { return true; }
    // The copy is a Bild again, so a pasted picture still answers true to IsPicture. The caller
    // gets a new object to own.
    CBaustein* Clone() const override {
        auto* b = new Bild;
        b->CopyFrom(*this);
        return b;
    }
};

// Answers every modal at once; the transform dialog with the values a
// test enters.
class Antworten : public ui::ModalHook {
public:
    // Left empty, the dialog ends with the values it was opened with, which is how a test plays an
    // unchanged OK.
    std::function<void(DehnenDrehenWerte&)> dehnen;
    INT_PTR dehnenAntwort = IDOK;
    // Collects the id of each modal in the order they come, message boxes included, so an empty
    // list proves that nothing was asked.
    std::vector<UINT> ids;
    // The test's values are entered before the answer is given, so the code behind the dialog
    // finds them when it returns. They are entered for IDCANCEL too, which lets a test show that
    // cancelling drops them. Returning true settles the modal here, so the other two methods have
    // nothing to do.
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        ids.push_back(request.id);
        answer = IDOK;
        if (request.id == kDehnenDrehenDialogId) {
            if (DehnenDrehenWerte* w = GetOffeneDehnenDrehenWerte(); w != nullptr && dehnen) {
                dehnen(*w);
            }
            answer = dehnenAntwort;
        }
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};

class EditViewLayout : public BlockAnsichtTest {
protected:
    void SetUp() override {
        BlockAnsichtTest::SetUp();
        ui::SetModalHook(&antworten);
    }
    Antworten antworten;
};

TEST_F(EditViewLayout, AMoveBelowAFifthOfAUnitIsAClick) {
    struct Fall {
        const char* name;
        CFloatVect nach;
        bool bewegt;
    };
    // The limit holds for each axis and not for the distance: (0.19, -0.19) is about 0.27 long and
    // still a click, while 0.2 along x alone is a move.
    for (const Fall& fall : {Fall{"(0.19, -0.19)", CFloatVect(50.19F, 49.81F), false},
                             Fall{"(0.2, 0)", CFloatVect(50.2F, 50), true}}) {
        CDatenBaustein* a = Dazu(Quadrat(0, 0));
        Dazu(Quadrat(500, 500));
        view->SelectBaustein(a, false);
        CDWordArray ids;
        EXPECT_EQ(view->MoveMarked(CFloatVect(50, 50), fall.nach, false, &ids), fall.bewegt)
            << fall.name;
        EXPECT_EQ(a->GetOrigin().x != 0.0F, fall.bewegt) << fall.name;
        // The id list is filled only by a move that took place, so a caller can use it as the list
        // of changed blocks.
        EXPECT_EQ(ids.GetSize(), fall.bewegt ? 1 : 0) << fall.name;
        view->DeselectBaustein(nullptr);
        // Marks and stitch order let go of the blocks before the block list deletes them. The
        // other way round both would point at deleted blocks in the next round.
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }
}

TEST_F(EditViewLayout, AMoveOutsideTheDesignStopsAtItsEdge) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    Dazu(Quadrat(500, 500));
    CRect design;
    view->GetDesignRect(&design);
    design.NormalizeRect();
    view->SelectBaustein(a, false);
    // Far beyond the right edge, 120 units down: the grip stops at the edge.
    ASSERT_TRUE(view->MoveMarked(CFloatVect(50, 50),
                                 CFloatVect(float(design.right) + 5000, -70), false, nullptr));
    // The grip starts at x 50 and is held at the right edge, so the block moves by right - 50. The
    // limit is on the grip point, not on the block's outline, and y keeps its full way: -70 - 50 =
    // -120.
    EXPECT_FLOAT_EQ(a->GetOrigin().x, float(design.right) - 50);
    EXPECT_FLOAT_EQ(a->GetOrigin().y, -120);
}

TEST_F(EditViewLayout, TheFirstBlockMovedWithTheStartEndMarkRedrawsFullyElseByRegion) {
    for (const bool marke : {true, false}) {
        CDatenBaustein* a = Dazu(Quadrat(0, 0));
        Dazu(Quadrat(500, 500));
        view->SetStartEndMarke(marke);
        view->SelectBaustein(a, false);
        // Selecting may send hints of its own. Clearing them here makes the comparison below stand
        // for the move alone, which must send exactly one hint.
        view->hinweise.clear();
        ASSERT_TRUE(view->MoveMarked(CFloatVect(0, 0), CFloatVect(30, 30), false, nullptr));
        EXPECT_EQ(view->hinweise, std::vector<int>{marke ? kHinweisAusdehnung : kHinweisRechteck})
            << marke;
        a->CycleSelection(-2);
        view->hinweise.clear();
        // Dragging a corner handle follows the same rule as the move: one hint, for the full
        // extent with the mark and for a rectangle without it.
        ASSERT_TRUE(view->DragMarkedHandle(kHandleCorner0 + 2, CFloatVect(40, 40)));
        EXPECT_EQ(view->hinweise, std::vector<int>{marke ? kHinweisAusdehnung : kHinweisRechteck})
            << marke;
        view->DeselectBaustein(nullptr);
        doc.GetStichfolgeListe().RemoveAll();
        doc.GetBausteine().DeleteAll();
    }
}

TEST_F(EditViewLayout, ACutOnlyUnmarksTheBlocksOutsideTheEditLevel) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    CDatenBaustein* b = Dazu(Quadrat(300, 0));
    CHelplineBaustein* linie = design_test::Linie(100);
    doc.GetZeichenlinien().AddTail(linie);
    view->SelectBaustein(a, false);
    // The second argument adds to the selection, so a block of the design and a drawing line are
    // marked together, though they belong to different levels.
    view->SelectBaustein(linie, true);
    ASSERT_TRUE(view->CutDelete(true));
    EXPECT_TRUE(Markiert().IsEmpty());
    EXPECT_EQ(GetBausteinAblage().GetCount(), 1);
    // The clipboard holds the cut block itself and not a copy, which is why the pointers can be
    // compared.
    EXPECT_EQ(GetBausteinAblage().GetHead(), a);
    EXPECT_EQ(doc.GetZeichenlinien().GetCount(), 1);
    EXPECT_EQ(doc.GetStichfolgeListe().GetCount(), 1);
    EXPECT_EQ(doc.GetStichfolgeListe().GetHead(), b);
    // The block b was number 1. With a gone it moves up to 0, because numbers follow the place in
    // the stitch order.
    EXPECT_EQ(b->GetNumber(), 0);
}

TEST_F(EditViewLayout, AClipboardStartingWithAPicturePastesEverythingAmongThePictures) {
    // The picture has to be the head of the clipboard, since the first entry decides where all of
    // them go, even the design block behind it.
    GetBausteinAblage().AddTail(new Bild);
    GetBausteinAblage().AddTail(Quadrat(0, 0));
    struct Fall {
        const char* name;
        int ebene;
        int markiert;
    };
    for (const Fall& fall : {Fall{"at the picture level", kEbeneVorlagebilder, 2},
                             Fall{"at the design level", kEbeneBausteine, 0}}) {
        view->Setze(kWerkzeugBaustein, fall.ebene);
        CDWordArray ids;
        ASSERT_TRUE(view->Paste(&ids)) << fall.name;
        EXPECT_EQ(ids.GetSize(), 2) << fall.name;
        // Pasted blocks are marked at the picture level only. At the design level they still go
        // among the pictures and come back in ids, but stay unmarked.
        EXPECT_EQ(Markiert().GetCount(), fall.markiert) << fall.name;
        EXPECT_TRUE(doc.GetBausteine().IsEmpty()) << fall.name;
        EXPECT_TRUE(doc.GetStichfolgeListe().IsEmpty()) << fall.name;
        view->DeselectBaustein(nullptr);
    }
    // Pasting leaves the clipboard filled, so the two rounds add two blocks each.
    EXPECT_EQ(doc.GetVorlagenBilder().GetCount(), 4);
}

TEST_F(EditViewLayout, TheAllBlocksDialogAppliesASlantAloneAndRecordsNothingUnchanged) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    Dazu(Quadrat(300, 0));
    CUndoManager& undo = doc.GetUndoManager();
    // The first dialog changes nothing and only looks at the presets: it is the dialog for all
    // blocks, and its width of 40.0 covers both squares together.
    antworten.dehnen = [](DehnenDrehenWerte& w) {
        EXPECT_EQ(w.m_bAlle, TRUE);
        EXPECT_DOUBLE_EQ(w.m_dWidth, 40.0);
    };
    // An OK without a change makes the command fail, and a failed command leaves no undo step
    // behind.
    EXPECT_FALSE(view->ExecuteCommand(new ZerrenAllesCommand()));
    EXPECT_FALSE(undo.CanUndo());

    antworten.dehnen = [](DehnenDrehenWerte& w) { w.m_dSlant = 20.0; };
    ASSERT_TRUE(view->ExecuteCommand(new ZerrenAllesCommand()));
    EXPECT_NEAR(WerteVon(a).schraege, 20.0, 1e-6);
    // Scale and angle keep their neutral 100 and 0, so the slant was applied by itself and not
    // mixed into the other values.
    EXPECT_NEAR(WerteVon(a).sx, 100.0, 1e-6);
    EXPECT_NEAR(WerteVon(a).winkel, 0.0, 1e-6);
    ASSERT_TRUE(undo.CanUndo());
    ASSERT_TRUE(view->Undo());
    EXPECT_NEAR(WerteVon(a).schraege, 0.0, 1e-6);
}

TEST_F(EditViewLayout, TransformingAllDrawingLinesIsRefusedWithACircleAmongThem) {
    CHelplineBaustein* linie = design_test::Linie(100);
    auto* kreis = new CHelplineBaustein;
    kreis->SetCircle(50, 50, 30);
    doc.GetZeichenlinien().AddTail(linie);
    doc.GetZeichenlinien().AddTail(kreis);
    view->Setze(kWerkzeugBaustein, kEbeneZeichnung);
    // Would turn the lines if the dialog did open. The identity matrix below therefore shows a
    // refusal and not merely an unchanged dialog.
    antworten.dehnen = [](DehnenDrehenWerte& w) { w.m_dAngle = 30.0; };
    CFloatVect mitte;
    const CTransform2D m = view->TransformAll(mitte);
    EXPECT_DOUBLE_EQ(m.m11, 1.0);
    EXPECT_DOUBLE_EQ(m.m12, 0.0);
    EXPECT_TRUE(antworten.ids.empty()) << "no dialog";
}

TEST_F(EditViewLayout, TheDialogOnACopyAddsTheCopyMarkedAndInTheStitchOrder) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    Dazu(Quadrat(300, 0));
    view->SelectBaustein(a, false);
    antworten.dehnen = [](DehnenDrehenWerte& w) {
        w.m_bAufKopie = TRUE;
        w.m_dAngle = 45.0;
    };
    CBaustein* kopie = view->TransformMarked();
    ASSERT_NE(kopie, nullptr);
    // The result is the new block. The marking passes from the original to the copy, so a
    // following command acts on the copy.
    ASSERT_NE(kopie, a);
    EXPECT_EQ(a->GetSelection(), 0);
    EXPECT_EQ(kopie->GetSelection(), 1);
    EXPECT_EQ(Markiert().GetCount(), 1);
    EXPECT_EQ(Markiert().GetHead(), kopie);
    EXPECT_EQ(doc.GetBausteine().GetTail(), kopie);
    EXPECT_EQ(doc.GetStichfolgeListe().GetTail(), kopie);
    // The two squares have the numbers 0 and 1, so the copy at the end of the stitch order gets 2.
    EXPECT_EQ(static_cast<CDatenBaustein*>(kopie)->GetNumber(), 2);
    // The dialog is filled in as before but cancelled, and the null result stands for nothing
    // done.
    antworten.dehnenAntwort = IDCANCEL;
    EXPECT_EQ(view->TransformMarked(), nullptr);
}

TEST_F(EditViewLayout, DuplicatesTakeTheStoredOffsetAndAngle) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    WriteProfileInt("Einstellungen", "VerschiebungX", 40);
    WriteProfileInt("Einstellungen", "VerschiebungY", -30);
    // The angle is stored in tenths of a degree, so 150 turns the copy by 15.0. The offsets are in
    // the units of the block origins and need no conversion.
    WriteProfileInt("Einstellungen", "Drehwinkel", 150);
    view->SelectBaustein(a, false);
    CDWordArray ids;
    ASSERT_TRUE(view->Duplicate(&ids));
    ASSERT_EQ(ids.GetSize(), 1);
    // The ids name the new blocks, so the copy can be looked up by them.
    CBaustein* kopie = view->FindBaustein(int(ids[0]));
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(Markiert().GetHead(), kopie);
    EXPECT_FLOAT_EQ(kopie->GetOrigin().x - a->GetOrigin().x, 40);
    EXPECT_FLOAT_EQ(kopie->GetOrigin().y - a->GetOrigin().y, -30);
    EXPECT_NEAR(WerteVon(kopie).winkel, 15.0, 1e-6);
    EXPECT_EQ(doc.GetStichfolgeListe().GetCount(), 2);
}

TEST_F(EditViewLayout, ADrawingLineCarryingATextCannotBeDeleted) {
    CHelplineBaustein* linie = design_test::Linie(300);
    doc.GetZeichenlinien().AddTail(linie);
    doc.GetZeichenlinien().SetParent(0);
    // The text is bound to the line, so deleting the line would leave the text without its curve.
    CTextBaustein* text = design_test::TextAuf(linie);
    doc.GetBausteine().AddTail(text);
    view->Setze(kWerkzeugBaustein, kEbeneZeichnung);
    view->SelectBaustein(linie, false);
    EXPECT_FALSE(view->CanDelete());
    // The action refuses on its own as well, so a caller that has not asked CanDelete does no harm
    // to the line.
    EXPECT_FALSE(view->CutDelete(false));
    EXPECT_EQ(doc.GetZeichenlinien().GetCount(), 1);
    // The text on the line follows it: no copy, and only its curve values change.
    view->Setze(kWerkzeugBaustein, kEbeneBausteine);
    view->SelectBaustein(text, false);
    EXPECT_FALSE(view->CanCopy());
    EXPECT_FALSE(ClearTextEnvelope(view, text));
    EXPECT_TRUE(SetTextCurveDistance(view, text, 2.5));
    double mm = 0;
    ASSERT_TRUE(text->GetCurveDistance(mm));
    EXPECT_NEAR(mm, 2.5, 1e-6);
    EXPECT_FALSE(SetTextCircleAngle(view, text, 3, 10.0));
}

// ---- the block commands ----------------------------------------------------------

// The current tool of the command tests: what it can do is set, what it
// was asked to do is recorded.
class AufzeichnenderTool : public StillesWerkzeug {
public:
    void Delete(CView*, BOOL cut) override { log += cut ? "cut " : "delete "; }
    // All three queries share kann. There is none for duplicating, yet the test expects that
    // command to follow kann too, so its enabling rests on one of these.
    BOOL CanDelete(CView*) override { return kann; }
    void Copy(CView*) override { log += "copy "; }
    BOOL CanCopy(CView*) override { return kann; }
    BOOL Paste(CView*, BOOL dreiPunkt) override {
        // Each entry ends with a space, so a command that reached the tool twice, or reached two
        // actions, shows in the log as a longer string.
        log += dreiPunkt ? "paste3 " : "paste ";
        return TRUE;
    }
    BOOL CanPaste(CView*) override { return kann; }
    void Duplicate(CView*) override { log += "duplicate "; }
    BOOL kann = TRUE;
    std::string log;
};

// The lookup is a plain function without a context, so the tool of the running test is reached
// through this pointer. Every tool number finds the same object.
AufzeichnenderTool* g_tool = nullptr;
CMausWerkzeug* FindeTool(int) {
    return g_tool;
}

class EditViewBlockBefehle : public EditViewLayout {
protected:
    void SetUp() override {
        EditViewLayout::SetUp();
        g_tool = &tool;
        SetMausWerkzeugLookup(&FindeTool);
        InstallBlockDialoge();
    }
    // The lookup is removed before the pointer is cleared, and both before the base tears down, so
    // the view never finds a half-removed tool.
    void TearDown() override {
        CEdit_View::SetBlockDialoge(CEdit_View::BlockDialoge());
        SetMausWerkzeugLookup(nullptr);
        g_tool = nullptr;
        EditViewLayout::TearDown();
    }
    // Starts as enabled, so false means that a handler switched the command off. A command without
    // a handler would read as enabled.
    bool Aktiv(UINT id) {
        CTestCmdUI ui;
        ui.m_nID = id;
        ui.m_bEnabled = TRUE;
        view->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.m_bEnabled != FALSE;
    }
    void Befehl(UINT id) { view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    AufzeichnenderTool tool;
};

TEST_F(EditViewBlockBefehle, TheToolCommandsFollowTheToolsAnswers) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    view->SelectBaustein(a, false);
    struct Zeile {
        UINT id;
        const char* aktion;
    };
    const Zeile zeilen[] = {
        {kCmdAusschneiden, "cut "},  {kCmdKopieren, "copy "},         {kCmdEinfuegen, "paste "},
        {kCmdDreiPunktKopie, "paste3 "}, {kCmdDuplizieren, "duplicate "},
    };
    for (const Zeile& z : zeilen) {
        tool.kann = TRUE;
        EXPECT_TRUE(Aktiv(z.id)) << z.id;
        tool.kann = FALSE;
        EXPECT_FALSE(Aktiv(z.id)) << z.id;
        tool.log.clear();
        // Sent while the tool says no: the command still reaches it. Enabling and acting are
        // separate, and the action does not ask again.
        Befehl(z.id);
        EXPECT_EQ(tool.log, z.aktion) << z.id;
    }
    // Duplicating needs marked blocks in block mode as well.
    tool.kann = TRUE;
    view->DeselectBaustein(nullptr);
    EXPECT_FALSE(Aktiv(kCmdDuplizieren));
}

TEST_F(EditViewBlockBefehle, TheLayoutCommandsEnableAndActAsTheirRulesSay) {
    CDatenBaustein* a = Dazu(Quadrat(0, 0));
    CDatenBaustein* b = Dazu(Quadrat(300, 0));
    CUndoManager& undo = doc.GetUndoManager();
    struct Zeile {
        const char* name;
        UINT id;
        int markiert;  // the first n of a, b
        bool aktiv;
        UINT dialog;    // the dialog the command opens, 0 for none
        bool schritt;   // whether an undo step is recorded
    };
    const Zeile zeilen[] = {
        {"Zerren with two marked does nothing", kCmdZerren, 2, true, 0, false},
        {"Zerren with one marked: the block's dialog", kCmdZerren, 1, true, kDehnenDrehenDialogId, true},
        {"Zerren with none: the dialog for all", kCmdZerren, 0, true, kDehnenDrehenDialogId, true},
        {"Normieren without marks", kCmdNormieren, 0, false, 0, false},
        {"Normieren", kCmdNormieren, 2, true, 0, true},
        {"Duplizierverschiebung", kCmdDuplizierverschiebung, 0, true, 815, false},
        {"Zentrieren", kCmdZentrieren, 0, true, 209, true},
    };
    WriteProfileInt("Zentrieren", "Used", 0x3300);
    // A real change is needed for the rows that expect an undo step, since an unchanged dialog
    // records none.
    antworten.dehnen = [](DehnenDrehenWerte& w) { w.m_dScaleX = 150.0; };
    // The rows run on one design without undoing, so each finds the blocks as the rows before have
    // left them. Their order matters when a row is added.
    for (const Zeile& z : zeilen) {
        view->DeselectBaustein(nullptr);
        if (z.markiert >= 1) {
            view->SelectBaustein(a, true);
        }
        if (z.markiert >= 2) {
            view->SelectBaustein(b, true);
        }
        // Cleared after the marking, so dialogs and undo steps found below come from this row's
        // command alone.
        undo.Clear();
        antworten.ids.clear();
        EXPECT_EQ(Aktiv(z.id), z.aktiv) << z.name;
        // The command is sent even when it is disabled: Normieren without marks must neither ask
        // nor record anything.
        Befehl(z.id);
        EXPECT_EQ(antworten.ids, z.dialog == 0 ? std::vector<UINT>{} : std::vector<UINT>{z.dialog})
            << z.name;
        EXPECT_EQ(undo.CanUndo(), z.schritt) << z.name;
    }
    // Centring at the picture level wants two marked pictures among several.
    view->DeselectBaustein(nullptr);
    view->Setze(kWerkzeugBaustein, kEbeneVorlagebilder);
    EXPECT_FALSE(Aktiv(kCmdZentrieren));
    view->Setze(kWerkzeugStich, kEbeneBausteine);
    EXPECT_FALSE(Aktiv(kCmdZentrieren));
}

// ---- seeded sequences through the commands ------------------------------------------

// Each design block: its id, place and archive bytes.
struct Stand {
    // The two lists run in parallel: entry i of both belongs to the same block. The archive bytes
    // catch any change in the values a block saves, without naming them.
    std::vector<int> ids;
    std::vector<std::vector<BYTE>> bytes;
};

Stand StandVon(CEdit_Doc& doc) {
    Stand s;
    for (POSITION pos = doc.GetBausteine().GetHeadPosition(); pos != nullptr;) {
        CBaustein* block = doc.GetBausteine().GetNextBaustein(pos);
        s.ids.push_back(block->GetId());
        s.bytes.push_back(Speichere([&](CArchive& ar) { block->Serialize(ar); }));
    }
    return s;
}

// Every data block of the design is in the stitch order once, numbered in
// its order, and the order holds nothing else.
::testing::AssertionResult Stimmig(CEdit_Doc& doc) {
    CObList daten;
    // Taken from the block list and held against the stitch order, since the design keeps its
    // blocks in both and a command has to change the two together.
    doc.GetBausteine().CollectDataBlocks(&daten);
    CBausteinList& folge = doc.GetStichfolgeListe();
    if (daten.GetCount() != folge.GetCount()) {
        return ::testing::AssertionFailure()
               << daten.GetCount() << " data blocks, " << folge.GetCount() << " in the order";
    }
    int nummer = 0;
    for (POSITION pos = folge.GetHeadPosition(); pos != nullptr; ++nummer) {
        // A block of another kind gives null here and is reported as a stranger in the order, like
        // a data block that is no longer in the design.
        auto* block = dynamic_cast<CDatenBaustein*>(folge.GetNextBaustein(pos));
        if (block == nullptr || daten.Find(block) == nullptr) {
            return ::testing::AssertionFailure() << "order place " << nummer << " is no design block";
        }
        // This also rules out duplicates: a block at places 2 and 4 cannot carry both numbers.
        // With equal counts and every place known to the design, no block can be missing either.
        if (block->GetNumber() != nummer) {
            return ::testing::AssertionFailure()
                   << "order place " << nummer << " numbered " << block->GetNumber();
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(EditViewLayout, SeededSequencesKeepTheStitchOrderAndUndoRestoresEveryBlock) {
    for (int i = 0; i < 6; ++i) {
        // Two rows of three with a step of 150: i = 4 lies at (150, 150) and gets 2 as its last
        // argument.
        Dazu(Quadrat(float(i % 3) * 150, float(i / 3) * 150, 120, 1 + i % 3));
    }
    WriteProfileInt("Einstellungen", "VerschiebungX", 40);
    WriteProfileInt("Einstellungen", "VerschiebungY", -30);
    WriteProfileInt("Einstellungen", "Drehwinkel", 150);
    CUndoManager& undo = doc.GetUndoManager();
    // The design starts calculated, with the needle changes its order asks for.
    doc.GetStichfolgeListe().Normalize();
    doc.GetStichfolgeListe().CalcStitches(0, nullptr, nullptr);
    // Fixed seeds make a failing sequence repeatable. The design is not rebuilt between them: each
    // seed starts from what the full undo of the one before has left.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 zufall(seed);
        doc.GetUndoManager().Clear();
        // Done before both snapshots, so that they compare blocks numbered in the same way.
        view->RenumberLists();
        const Stand anfang = StandVon(doc);
        int schritte = 0;
        for (int k = 0; k < 14; ++k) {
            // A random selection of one to three design blocks.
            view->DeselectBaustein(nullptr);
            CBausteinList& bausteine = doc.GetBausteine();
            const int n = int(bausteine.GetCount());
            // The test on n keeps the modulo from dividing by zero in a design that was emptied.
            // The same index can be drawn twice, so fewer blocks than drawn may end up marked.
            for (int m = 1 + int(zufall() % 3); m > 0 && n > 0; --m) {
                view->SelectBaustein(bausteine.GetAt(int(zufall() % unsigned(n))), true);
            }
            UndoCommand* befehl = nullptr;
            const unsigned art = zufall() % 6;
            switch (art) {
            case 0:
                befehl = new VerschiebenCommand(CFloatVect(0, 0), CFloatVect(10, 5), 0);
                break;
            case 1:
                befehl = new VerschiebenCommand(CFloatVect(0, 0), CFloatVect(-20, 15), 1);
                break;
            case 2:
                befehl = new LoeschenCommand(1);
                break;
            case 3:
                // Pastes whatever the steps before left in the clipboard, so this command may find
                // nothing to do.
                befehl = new EinfuegenCommand();
                break;
            case 4:
                befehl = new DuplizierenCommand();
                break;
            default:
                // Centring works on the whole design here, so the random marks are taken off
                // first.
                view->DeselectBaustein(nullptr);
                befehl = new ZentrierenCommand(0x3300, {10, 10, 0, 0});
                break;
            }
            // A refused command is no failure: it is not counted, but the design must be
            // consistent after it all the same.
            if (view->ExecuteCommand(befehl)) {
                ++schritte;
            }
            ASSERT_TRUE(Stimmig(doc)) << "seed " << seed << " step " << k << " kind " << art;
            // One step in four is undone and redone on the spot. The random number is drawn before
            // CanUndo is asked, so the later draws stay the same whether or not there is a step.
            if (zufall() % 4 == 0 && undo.CanUndo()) {
                ASSERT_TRUE(view->Undo());
                ASSERT_TRUE(Stimmig(doc)) << "seed " << seed << " undo at " << k << " kind " << art;
                ASSERT_TRUE(view->Redo());
                ASSERT_TRUE(Stimmig(doc)) << "seed " << seed << " redo at " << k;
            }
        }
        // Guards against a sequence in which nearly everything was refused, as the checks would
        // then pass without having tested much.
        EXPECT_GT(schritte, 3) << seed;
        while (undo.CanUndo()) {
            ASSERT_TRUE(view->Undo());
            // Checked at each undo as well, so a break shows at the step that causes it and not
            // only in the final comparison.
            ASSERT_TRUE(Stimmig(doc));
        }
        view->RenumberLists();
        // Undo puts blocks back but leaves the needle changes that orders in
        // between asked for: they follow the order at its next normalising.
        doc.GetStichfolgeListe().Normalize();
        const Stand ende = StandVon(doc);
        EXPECT_EQ(ende.ids, anfang.ids) << "seed " << seed;
        // Compared with EXPECT_TRUE so that a failure names the seed and does not print the
        // archive bytes of all blocks.
        EXPECT_TRUE(ende.bytes == anfang.bytes) << "seed " << seed;
    }
}

}  // namespace
}  // namespace views_test
