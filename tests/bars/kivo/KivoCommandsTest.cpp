// The automatic digitizing commands over a real design: the wizard run on a
// template picture through the modal hook, its results taken over, undone
// and redone; the design blocks deleted at the question put back when no
// result is taken; digitizing drawing lines undone to the editor's points.

#include <memory>
#include <vector>

#include "../../document/DesignBloecke.h"
#include "KivoBilder.h"
#include "KivoUmgebung.h"
#include "bars/kivo/KivoAssistentAnbindung.h"
#include "bars/kivo/KivoConversion.h"
#include "bars/kivo/KivoStep1.h"
#include "bars/kivo/KivoStep2.h"
#include "bars/kivo/KivoStep3.h"
#include "document/bild/BildBaustein.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "views/undo/FakeEditView.h"
#include "views/undo/KivoCommands.h"

namespace {

using undo_test::FakeDesign;

// Keeps the list order, so comparing two results checks the sequence of the elements as well as
// which ones are there. Serves the design blocks and the drawing lines alike.
std::vector<int> Ids(const CBausteinList& liste) {
    std::vector<int> ids;
    for (POSITION pos = liste.GetHeadPosition(); pos != nullptr;) {
        ids.push_back(liste.GetNextBaustein(pos)->GetId());
    }
    return ids;
}

// The picture's pixel rows and depth, to tell two versions apart.
std::vector<BYTE> Pixel(const CDibImage& bild) {
    // Copies stride times height bytes, padding at the row ends included. The depth goes in as one
    // more byte, so two pictures with equal bytes but different depths still compare unequal.
    std::vector<BYTE> bytes(bild.GetBits(), bild.GetBits() + size_t(bild.GetStride()) * bild.GetHeight());
    bytes.push_back(BYTE(bild.GetBitCount()));
    return bytes;
}

// Gives each test a design with one template picture and two data blocks. Fuehre runs the picture
// command on its view, and Undo and Redo act on the document's undo manager with that same view.
class KivoCommandsTest : public KivoTest {
protected:
    void SetUp() override {
        KivoTest::SetUp();
        AddKivoHuelleCommandTexte();
        RegisterKivoAssistent();
        m_design = std::make_unique<FakeDesign>();
        CEdit_Doc& doc = m_design->doc;
        // The picture's first placing asks for its size: its own is kept.
        ui::ModalScript skalierung;
        // Answers the size dialog with Cancel as soon as it opens. The script has to exist before
        // SetPicture runs, because the dialog comes up inside that call.
        ui::ModalScript::Step abbrechen;
        abbrechen.kind = ui::ModalKind::Dialog;
        abbrechen.answerAtOnce = true;
        abbrechen.answer = IDCANCEL;
        skalierung.Then(abbrechen);
        m_bild = new CBildBaustein();
        // Specks that the optimisation smooths away, so that the two
        // versions of the picture differ.
        CDibImage bild = kivo_test::Testbild();
        const size_t groesse = size_t(bild.GetStride()) * bild.GetHeight();
        // Flips one bit in every 97th byte, so a white channel value of 255 becomes 191. 97 is no
        // multiple of 3 or 4, so the hits wander through the colour channels instead of staying in
        // one.
        for (size_t i = 0; i < groesse; i += 97) {
            bild.GetBits()[i] ^= 0x40;
        }
        EXPECT_TRUE(m_bild->SetPicture(bild, 0));
        doc.GetVorlagenBilder().AddTail(m_bild);
        for (int i = 0; i < 2; ++i) {
            CDatenBaustein* block =
                design_test::Block(CFloatVect(100.0f * i, 0), {CFloatVect(50, 50)}, short(i + 1));
            // Both lists receive the same pointer: the block list and the stitch sequence name one
            // object, not two copies.
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
        }
        doc.GetBausteine().SetParent(0);
        doc.GetVorlagenBilder().SetParent(0);
        // Recorded once both blocks are in the list; the tests compare against these ids to see
        // whether the design is back as it was.
        m_vorher = Ids(doc.GetBausteine());
        // The qualified call picks the SetToolCmd of CVuqView itself, whatever a derived view
        // defines under that name.
        m_design->view.CVuqView::SetToolCmd(kWerkzeugBaustein);
    }
    // The order matters: the undo steps go while document and view still exist, then the sequence
    // list lets go of the blocks it shares with the block list, and only then is the design
    // destroyed. The assistant hook is static and would outlast the fixture, so it is set back to
    // null.
    void TearDown() override {
        m_design->doc.GetUndoManager().Clear();
        m_design->doc.GetStichfolgeListe().RemoveAll();
        m_design.reset();
        CEdit_View::SetKivoAssistent(nullptr);
        KivoTest::TearDown();
    }

    CEdit_Doc& Doc() { return m_design->doc; }
    // The command is handed over as a raw pointer and not deleted here. The tests read false as
    // "no result taken".
    bool Fuehre() { return m_design->view.ExecuteCommand(new KivoBildCommand()); }
    bool Undo() { return Doc().GetUndoManager().Undo(&m_design->view); }
    bool Redo() { return Doc().GetUndoManager().Redo(&m_design->view); }
    // Looks the picture up again by its id rather than through m_bild, so the tests also hold if a
    // command puts another object in its place. The test must set m_nBildId first; an id that is
    // not found gives null.
    CBildBaustein* Bild() {
        return dynamic_cast<CBildBaustein*>(m_design->view.FindBaustein(m_nBildId));
    }

    // The question 1599 answered, then the wizard driven by the action.
    void Skript(ui::ModalScript& script, INT_PTR frage,
                std::function<void(ui::DialogDriver&)> assistent) {
        // Queues the steps in the order they appear: first the message box, then the wizard. An
        // empty action queues no wizard step, which suits a run that ends at the question.
        script.AnswerMessageBox(frage, "Stichdaten");
        if (assistent) {
            script.Then(DialogStep("", assistent, ui::ModalKind::PropertySheet));
        }
    }
    // Page 1 optimises as Clipart, page 2 vectorises, page 3 punches.
    static void BisSeite(ui::DialogDriver& d, int seite) {
        // A page that is still stale uses Next to compute, and the click after that moves on.
        // Reaching page 1 thus takes one click, page 2 three and page 3 five. The requested page
        // is computed but not left, so the caller can press one of its buttons next.
        d.Check(IDC_K1_CLIPART, BST_CHECKED);
        d.Click(ID_WIZNEXT);
        Pump(20);
        if (seite >= 2) {
            d.Click(ID_WIZNEXT);
            d.Click(ID_WIZNEXT);
            Pump(20);
        }
        if (seite >= 3) {
            d.Click(ID_WIZNEXT);
            Pump(20);
            d.Click(ID_WIZNEXT);
            Pump(20);
        }
    }

    std::unique_ptr<FakeDesign> m_design;
    // The same object the document's template list holds.
    CBildBaustein* m_bild = nullptr;
    // Stays 0 until a test stores the picture's id; needed before Bild() is called.
    int m_nBildId = 0;
    std::vector<int> m_vorher;
};

// One way to leave the wizard without a result; knopf is the control pressed as soon as the wizard
// opens.
struct AbbruchFall {
    const char* name;
    int knopf;
};

class KivoCommandsAbbruch : public KivoCommandsTest,
                            public ::testing::WithParamInterface<AbbruchFall> {};

// Yes to the question deletes the design's blocks; a wizard then cancelled
// or left with the original picture makes no step, so the blocks must come
// back.
TEST_P(KivoCommandsAbbruch, BlocksDeletedAtTheQuestionComeBackWhenNoResultIsTaken) {
    const AbbruchFall& fall = GetParam();
    ui::ModalScript script(60000);
    Skript(script, IDYES, [&](ui::DialogDriver& d) { d.Click(fall.knopf); });
    EXPECT_FALSE(Fuehre());
    // Nothing left over shows that both the question and the wizard really came up, so the
    // unchanged design below is not just the result of a command that ended early.
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
    // The sequence list must be restored along with the block list, and the undo count of 0 shows
    // that the restoring itself is no step the user could undo.
    EXPECT_EQ(Doc().GetStichfolgeListe().GetCount(), 2);
    EXPECT_EQ(Doc().GetUndoManager().GetCount(), 0);
    EXPECT_DOUBLE_EQ(m_bild->GetBrightness(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Enden, KivoCommandsAbbruch,
                         ::testing::Values(AbbruchFall{"Abbrechen", IDCANCEL},
                                           AbbruchFall{"Originalbild",
                                                       CKivoConversion::kEndeOriginalbild}),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the question is scripted, since the command has to end before the wizard is opened.
TEST_F(KivoCommandsTest, CancelAtTheQuestionChangesNothing) {
    ui::ModalScript script;
    Skript(script, IDCANCEL, nullptr);
    EXPECT_FALSE(Fuehre());
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
}

TEST_F(KivoCommandsTest, UndoOfTheOptimisedPictureAlternatesItsTwoVersions) {
    m_nBildId = m_bild->GetId();
    // Taken as a byte copy before the command runs, because the picture's own data is replaced by
    // it.
    const std::vector<BYTE> farbenVorher = Pixel(*m_bild->GetOriginalImage());
    ui::ModalScript script(60000);
    Skript(script, IDNO, [](ui::DialogDriver& d) {
        BisSeite(d, 1);
        d.Click(CKivoConversion::kEndeOptimiertesBild);
    });
    ASSERT_TRUE(Fuehre());
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
    const std::vector<BYTE> farbenNachher = Pixel(*Bild()->GetOriginalImage());
    // Guards the loop below: if the optimisation changed nothing, both versions would be equal and
    // every comparison in it would pass without proving anything.
    ASSERT_NE(farbenNachher, farbenVorher);
    // The second round shows that undo and redo each leave the other version behind, so the
    // exchange can go on after the first pair.
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Pixel(*Bild()->GetOriginalImage()), farbenVorher);
        ASSERT_TRUE(Redo());
        EXPECT_EQ(Pixel(*Bild()->GetOriginalImage()), farbenNachher);
    }
}

TEST_F(KivoCommandsTest, UndoOfDesignBlocksBringsBackTheDeletedOnesAndThePicturesColours) {
    m_nBildId = m_bild->GetId();
    // Values chosen here rather than left alone, so that undo must bring back the picture's own
    // settings, 0.2 and 0.8, and not merely some default.
    m_bild->SetBrightnessSaturation(0.2, 0.8);
    ui::ModalScript script(120000);
    Skript(script, IDYES, [](ui::DialogDriver& d) {
        BisSeite(d, 3);
        d.Click(ID_WIZFINISH);
    });
    ASSERT_TRUE(Fuehre());
    const std::vector<int> neu = Ids(Doc().GetBausteine());
    ASSERT_EQ(neu.size(), 1u);
    // The one remaining block must carry an id that neither deleted block had.
    EXPECT_EQ(std::find(m_vorher.begin(), m_vorher.end(), neu[0]), m_vorher.end());
    EXPECT_DOUBLE_EQ(Bild()->GetBrightness(), KivoBildCommand::kBlass);
    EXPECT_GT(Doc().GetStichfolgeListe().GetCount(), 0);
    // The blocks lie on the picture.
    CRect bild;
    Bild()->GetBoundRectWithRef(bild);
    CRect bloecke;
    Doc().GetBausteine().GetBaustein(Doc().GetBausteine().GetHeadPosition())->GetBoundRectWithRef(
        bloecke);
    // One unit of tolerance on each side absorbs rounding to whole coordinates. The edges are
    // compared directly, which relies on top being the smaller y value in both rectangles.
    EXPECT_GE(bloecke.left, bild.left - 1);
    EXPECT_LE(bloecke.right, bild.right + 1);
    EXPECT_GE(bloecke.top, bild.top - 1);
    EXPECT_LE(bloecke.bottom, bild.bottom + 1);

    ASSERT_TRUE(Undo());
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
    EXPECT_EQ(Doc().GetStichfolgeListe().GetCount(), 2);
    EXPECT_DOUBLE_EQ(Bild()->GetBrightness(), 0.2);
    EXPECT_DOUBLE_EQ(Bild()->GetSaturation(), 0.8);
    ASSERT_TRUE(Redo());
    // Redo has to bring back the very ids of the first run, so later steps that refer to a block
    // by id still find it. The undo after it checks that the deleted blocks can be restored a
    // second time.
    EXPECT_EQ(Ids(Doc().GetBausteine()), neu);
    EXPECT_DOUBLE_EQ(Bild()->GetBrightness(), KivoBildCommand::kBlass);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
}

TEST_F(KivoCommandsTest, TheDrawingResultIsUndoneAndRedone) {
    ui::ModalScript script(60000);
    Skript(script, IDNO, [](ui::DialogDriver& d) {
        BisSeite(d, 2);
        d.Click(CKivoConversion::kEndeZeichnung);
    });
    ASSERT_TRUE(Fuehre());
    // The picture has several shapes, yet the result enters the line list as a single element,
    // whose id must survive undo and redo.
    ASSERT_EQ(Doc().GetZeichenlinien().GetCount(), 1);
    const std::vector<int> zeichnung = Ids(Doc().GetZeichenlinien());
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Doc().GetZeichenlinien().GetCount(), 0);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Ids(Doc().GetZeichenlinien()), zeichnung);
}

// ---- digitizing drawing lines --------------------------------------------------------

// A digitizer that makes one data block.
bool EinBlock(CEdit_View& view, CDWordArray& ids) {
    CDatenBaustein* block = design_test::Block(CFloatVect(0, 0), {CFloatVect(10, 10)});
    view.GetBausteine()->AddTail(block);
    view.GetStickreihenfolge()->AddTail(block);
    view.GetBausteine()->SetParent(0);
    // The id is handed back through the array, in addition to the block being in both lists; true
    // reports success.
    ids.Add(DWORD(block->GetId()));
    return true;
}

TEST_F(KivoCommandsTest, DigitizingFromEditorPointsIsUndoneToTheEditorsSelection) {
    // Sends the drawing command to EinBlock, so the block count goes from 2 to 3 without a dialog.
    // The hook is static and is taken out again at the end.
    CEdit_View::SetKivoDigitalisierer(&EinBlock);
    CEdit_View& view = m_design->view;
    auto* linie = new CHelplineBaustein();
    CSFloatVectArray punkte;
    punkte.Add(CSFloatVect(0, 0, 0));
    punkte.Add(CSFloatVect(300, 0, 0));
    linie->SetPolyline(punkte);
    Doc().GetZeichenlinien().AddTail(linie);
    Doc().GetZeichenlinien().SetParent(0);
    view.CVuqView::SetToolCmd(kWerkzeugZeichnung);
    view.GetHelplineEditor().SelectBaustein(linie);
    const int auswahl = view.GetHelplineEditor().HasSelection();
    ASSERT_GT(auswahl, 0);
    ASSERT_TRUE(view.ExecuteCommand(new KivoZeichnungCommand()));
    EXPECT_EQ(Doc().GetBausteine().GetCount(), 3);
    // Empties the editor before the undo, so that the selection found afterwards can only come
    // from the undo step.
    view.GetHelplineEditor().Clear();
    ASSERT_TRUE(Undo());
    EXPECT_EQ(Ids(Doc().GetBausteine()), m_vorher);
    EXPECT_EQ(view.GetHelplineEditor().HasSelection(), auswahl);
    EXPECT_EQ(view.GetHelplineEditor().GetCurrent(), linie);
    ASSERT_TRUE(Redo());
    EXPECT_EQ(Doc().GetBausteine().GetCount(), 3);
    CEdit_View::SetKivoDigitalisierer(nullptr);
}

}  // namespace
