// The template-picture commands of the design view and the alphabet editor:
// loading, scaling, brightness, colour reduction, invisible colours, moving
// and deleting, each with its undo and redo; the dialogs they run are
// answered through the modal hook.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../platform/ui/UiTestSupport.h"
#include "../../../document/DocumentUmgebung.h"
#include "../FakeEditView.h"
#include "controls/bilder/PictureUiResources.h"
#include "document/bild/BildBaustein.h"
#include "document/bild/BildDialoge.h"
#include "document/undo/UndoManager.h"
#include "pictures/DibImage.h"
#include "platform/core/File.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/dialogs/Dialog.h"
#include "support/StummeAnsicht.h"
#include "support/TestBmp.h"
#include "views/alphabet/AlphEditView.h"
#include "views/undo/CommandName.h"
#include "views/undo/bild/AlphBildLoeschenCommand.h"
#include "views/undo/bild/AlphBildVerschiebenCommand.h"
#include "views/undo/bild/Bild256FarbenCommand.h"
#include "views/undo/bild/BildCommandTexte.h"
#include "views/undo/bild/BildFarbenAusblendenCommand.h"
#include "views/undo/bild/BildKontrastCommand.h"
#include "views/undo/bild/BildLadenCommand.h"
#include "views/undo/bild/BildSkalierenCommand.h"

namespace {

using undo_test::FakeDesign;

// An alphabet editor's view over a design document, for the alphabet set.
class FakeAlphView : public StummeAnsicht<CAlphEditView> {
public:
    // Records each hint as an int. The move test empties the list before a drag and reads from it
    // whether the views were told to redraw.
    void OnUpdate(CView*, LPARAM hint, CObject*) override { hinweise.push_back(int(hint)); }
    BOOL IsAlphabetView() const override { return TRUE; }

    std::vector<int> hinweise;
};

// Switches off auto-delete because doc is a plain member and must not be deleted by the document
// itself when its view goes. The history is cleared after the view is attached, so a test starts
// with nothing to undo. Since doc is declared before view, the view is destroyed first, while its
// document still exists.
struct AlphDesign {
    AlphDesign() {
        doc.m_bAutoDelete = FALSE;
        doc.AddView(&view);
        doc.GetUndoManager().Clear();
    }
    CEdit_Doc doc;
    FakeAlphView view;
};

// The colour dialog of the picture block: marks the entry invisible.
class FarbenMarkieren : public CBildDialoge {
public:
    // Index of the palette entry to mark. It has to match the entry the invisible-colours test
    // reads back, GetColorTable()[1]. With four bytes to an entry, entry 1 has its flags in byte 4
    // * 1 + 3 = 7, and the OR leaves the other bits of that byte alone.
    int eintrag = 1;
    bool FrageNachDatei(CString&) override { return false; }
    bool UnsichtbareFarben(BYTE palette[256 * 4], int&) override {
        palette[4 * eintrag + 3] |= kColorInvisible;
        return true;
    }
};

// Describes one expected dialog, recognised by a part of its caption, and how to operate it. The
// act callback is captured by value because the step outlives this function's parameters.
ui::ModalScript::Step Dialog(const char* caption, std::function<void(ui::DialogDriver&)> act) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::Dialog;
    step.textContains = caption;
    step.act = [act](HWND window) {
        ui::DialogDriver driver(window);
        act(driver);
    };
    return step;
}

// A step that closes the next dialog with the given answer without touching its controls, whatever
// its caption; the load tests use it to cancel the size question.
ui::ModalScript::Step AtOnce(INT_PTR answer) {
    ui::ModalScript::Step step;
    step.kind = ui::ModalKind::Dialog;
    step.answerAtOnce = true;
    step.answer = answer;
    return step;
}

// A BMP of one 8-bit colour index or 24-bit colour, at 10 pixels per mm.
std::string WriteBmp(const std::filesystem::path& folder, const char* name, int bitCount) {
    return SchreibeTestBmp((folder / name).string(), bitCount);
}

// Every test runs with m_farben answering the picture block's dialogs, while windows opened by the
// commands are answered by a ModalScript that the test or Lade puts on the stack.
class BildCommands : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        TestApplication();
        // The function-local static registers texts and resources once per process, although SetUp
        // runs again for each test.
        static const bool texte = [] {
            AddPictureTexte();
            AddPictureUiResources();
            AddCommandTexte();
            AddBildCommandTexte();
            return true;
        }();
        (void)texte;
        // The previous dialog object is kept for TearDown to put back.
        m_vorher = SetBildDialoge(&m_farben);
    }
    void TearDown() override {
        // m_farben dies with the fixture, so the global pointer must leave it first. This also
        // repairs the tests that set the dialogs to null themselves.
        SetBildDialoge(m_vorher);
        // Failures noted by the modal hook are no test failures by themselves; here they are taken
        // out and reported against the test that caused them.
        for (const std::string& failure : ui::TakeModalFailures()) {
            ADD_FAILURE() << failure;
        }
        DocumentUmgebung::TearDown();
    }

    // A template picture loaded through the command (the size dialog of the
    // first load cancelled: the picture keeps its own size).
    template <class Command, class View>
    CBildBaustein* Lade(View& view, const std::string& path) {
        // The script lives only for this call, so a test that expects further dialogs sets up its
        // own afterwards.
        ui::ModalScript script;
        script.Then(AtOnce(IDCANCEL));
        // The first 0 keeps the picture as a reference to its file; the design file test passes 1
        // there to have it stored in the design. After the command is handed to the view it is not
        // touched here again.
        auto* command = new Command(CString(path.c_str()), 0, 0);
        if (!view.ExecuteCommand(command)) {
            return nullptr;
        }
        // Relies on a new picture being appended at the end of the list. The result is null if the
        // load was refused or the last element is no picture block, so callers assert on it before
        // use.
        return dynamic_cast<CBildBaustein*>(view.GetVorlagebilder()->GetTail());
    }

    FarbenMarkieren m_farben;
    CBildDialoge* m_vorher = nullptr;
};

}  // namespace

// The stated cases of the picture commands, as one table.
TEST_F(BildCommands, StatedCases) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    // Each case builds its own design, so neither history nor selection carries over to the next.
    // An ASSERT that fails inside a lambda leaves only that lambda, and the loop below goes on
    // with the other cases.
    const Case cases[] = {
        {"scaling (2, 0.5) is undone by (0.5, 2)",
         [this] {
             FakeDesign d;
             CBildBaustein* bild = Lade<BildLadenCommand>(d.view, WriteBmp(m_folder, "s.bmp", 8));
             ASSERT_NE(bild, nullptr);
             // The test BMP is 40 pixels wide at 10 pixels per mm, which makes 4 mm, or 40 in the
             // block's units of 0.1 mm.
             ASSERT_EQ(bild->GetWidth(), 40);
             ui::ModalScript script;
             script.Then(Dialog("Bild Skalierung", [](ui::DialogDriver& dlg) {
                 // The proportional box is cleared so that the two axes can take different
                 // factors: width 4 to 8 mm is factor 2, height 2 to 1 mm is factor 0.5.
                 dlg.Check(IDC_BS_PROPORTIONAL, BST_UNCHECKED);
                 dlg.SetText(IDC_BS_WIDTH_NEW, "8");
                 dlg.SetText(IDC_BS_HEIGHT_NEW, "1");
                 dlg.Click(IDOK);
             }));
             ASSERT_TRUE(d.view.ExecuteCommand(new BildSkalierenCommand));
             EXPECT_EQ(bild->GetWidth(), 80);
             EXPECT_EQ(bild->GetHeight(), 10);
             // Undo applies the reciprocal factors: 80 * 0.5 = 40 and 10 * 2 = 20.
             ASSERT_TRUE(d.view.Undo());
             EXPECT_EQ(bild->GetWidth(), 40);
             EXPECT_EQ(bild->GetHeight(), 20);
             ASSERT_TRUE(d.view.Redo());
             EXPECT_EQ(bild->GetWidth(), 80);
         }},
        {"brightness left unchanged makes no history entry",
         [this] {
             FakeDesign d;
             ASSERT_NE(Lade<BildLadenCommand>(d.view, WriteBmp(m_folder, "k.bmp", 24)), nullptr);
             // The newest entry is the load itself. Comparing this pointer afterwards shows that
             // the refused command neither joined the history nor replaced the entry.
             UndoCommand* before = d.doc.GetUndoManager().GetCurrent();
             ui::ModalScript script;
             // OK is pressed with the controls as the dialog opened them, so this is not the
             // cancel path: the command has to notice by itself that nothing changed.
             script.Then(Dialog("Farb-Intensit", [](ui::DialogDriver& dlg) { dlg.Click(IDOK); }));
             EXPECT_FALSE(d.view.ExecuteCommand(new BildKontrastCommand));
             EXPECT_EQ(d.doc.GetUndoManager().GetCurrent(), before);
         }},
        {"reducing a palette picture to 256 colours is refused",
         [this] {
             FakeDesign d;
             // An 8-bit BMP already has a palette, so the reduction has nothing to do; the 24-bit
             // case is tested further down.
             ASSERT_NE(Lade<BildLadenCommand>(d.view, WriteBmp(m_folder, "p.bmp", 8)), nullptr);
             UndoCommand* before = d.doc.GetUndoManager().GetCurrent();
             EXPECT_FALSE(d.view.ExecuteCommand(new Bild256FarbenCommand));
             EXPECT_EQ(d.doc.GetUndoManager().GetCurrent(), before);
         }},
        {"undoing a loaded picture restores the selection, redoing selects it alone",
         [this] {
             FakeDesign d;
             CBildBaustein* erstes = Lade<BildLadenCommand>(d.view, WriteBmp(m_folder, "a.bmp", 8));
             ASSERT_NE(erstes, nullptr);
             // The first picture is selected before the second load to give that load a definite
             // selection to restore on undo.
             d.view.SelectBaustein(erstes, false);
             CBildBaustein* zweites =
                 Lade<BildLadenCommand>(d.view, WriteBmp(m_folder, "b.bmp", 8));
             ASSERT_NE(zweites, nullptr);
             // The id is noted now because after the undo the picture can be looked for only by
             // it.
             const int id = zweites->GetId();
             EXPECT_EQ(d.view.ebene, kEbeneVorlagebilder);
             ASSERT_TRUE(d.view.Undo());
             EXPECT_EQ(d.view.FindBaustein(id), nullptr);
             EXPECT_EQ(d.doc.GetVorlagenBilder().GetCount(), 1);
             EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{erstes->GetId()});
             ASSERT_TRUE(d.view.Redo());
             // Compares pointers, not just ids: redo must put the very same object back, so the
             // command has to keep it while it is undone.
             EXPECT_EQ(d.view.FindBaustein(id), zweites);
             EXPECT_EQ(d.view.AuswahlIds(), std::vector<int>{id});
         }},
        {"dragging the alphabet editor's picture by less than 0.2 makes no history entry",
         [this] {
             AlphDesign d;
             CBildBaustein* bild =
                 Lade<AlphBildLadenCommand>(d.view, WriteBmp(m_folder, "v.bmp", 8));
             ASSERT_NE(bild, nullptr);
             // The picture tool is made current before any drag is tried.
             d.view.SetToolCmd(kWerkzeugAlphabetBild);
             UndoCommand* before = d.doc.GetUndoManager().GetCurrent();
             const CFloatVect start(10.0f, -5.0f);
             // A drag of 0.1 on both axes is about 0.14 long, which stays under 0.2 whether
             // measured by axis or by length.
             EXPECT_FALSE(d.view.ExecuteCommand(
                 new AlphBildVerschiebenCommand(start, start + CFloatVect(0.1f, 0.1f))));
             EXPECT_EQ(d.doc.GetUndoManager().GetCurrent(), before);
             const CFloatVect origin = bild->GetOrigin();
             ASSERT_TRUE(d.view.ExecuteCommand(
                 new AlphBildVerschiebenCommand(start, start + CFloatVect(5.0f, 0.0f))));
             // The block moves by the difference of the two points, 5 to the right; where the drag
             // started does not matter.
             EXPECT_EQ(bild->GetOrigin(), origin + CFloatVect(5.0f, 0.0f));
             ASSERT_TRUE(d.view.Undo());
             EXPECT_EQ(bild->GetOrigin(), origin);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
    }
}

TEST_F(BildCommands, InvisibleColoursAreUndoneAndRedoneWhole) {
    FakeDesign d;
    CBildBaustein* bild = Lade<BildLadenCommand>(d.view, WriteBmp(m_folder, "f.bmp", 8));
    ASSERT_NE(bild, nullptr);
    // Fetches the display image anew at each call, so no pointer to an image or its colour table
    // is held across undo and redo.
    const auto unsichtbar = [&] {
        return (bild->GetDisplayImage()->GetColorTable()[1].rgbReserved & kColorInvisible) != 0;
    };
    ASSERT_TRUE(d.view.ExecuteCommand(new BildFarbenAusblendenCommand));
    EXPECT_TRUE(unsichtbar());
    ASSERT_TRUE(d.view.Undo());
    EXPECT_FALSE(unsichtbar());
    ASSERT_TRUE(d.view.Redo());
    EXPECT_TRUE(unsichtbar());
    // Without the colour dialog's answer nothing enters the history.
    SetBildDialoge(nullptr);
    // The newest entry is now the redone command; the refused one must leave it in place.
    UndoCommand* before = d.doc.GetUndoManager().GetCurrent();
    EXPECT_FALSE(d.view.ExecuteCommand(new BildFarbenAusblendenCommand));
    EXPECT_EQ(d.doc.GetUndoManager().GetCurrent(), before);
}

// Reducing to 256 colours loses information that no inverse calculation could bring back, so undo
// needs the stored picture. The block itself stays the same object throughout: bild is used again
// after undo and redo, and its id must not change.
TEST_F(BildCommands, ReductionOfATrueColourPictureIsUndoneFromTheSnapshot) {
    AlphDesign d;
    CBildBaustein* bild = Lade<AlphBildLadenCommand>(d.view, WriteBmp(m_folder, "r.bmp", 24));
    ASSERT_NE(bild, nullptr);
    const int id = bild->GetId();
    ASSERT_TRUE(d.view.ExecuteCommand(new AlphBild256FarbenCommand));
    EXPECT_TRUE(bild->IsIndexedColor());
    ASSERT_TRUE(d.view.Undo());
    EXPECT_FALSE(bild->IsIndexedColor());
    EXPECT_EQ(bild->GetId(), id);
    ASSERT_TRUE(d.view.Redo());
    EXPECT_TRUE(bild->IsIndexedColor());
}

TEST_F(BildCommands, AlphabetPictureDeletedComesBackUnderItsId) {
    AlphDesign d;
    CBildBaustein* bild = Lade<AlphBildLadenCommand>(d.view, WriteBmp(m_folder, "l.bmp", 8));
    ASSERT_NE(bild, nullptr);
    // The id is saved before the delete, and from there on the picture is reached only through the
    // document's list, not through the old pointer.
    const int id = bild->GetId();
    ASSERT_TRUE(d.view.ExecuteCommand(new AlphBildLoeschenCommand));
    EXPECT_TRUE(d.doc.GetVorlagenBilder().IsEmpty());
    ASSERT_TRUE(d.view.Undo());
    ASSERT_EQ(d.doc.GetVorlagenBilder().GetCount(), 1);
    EXPECT_EQ(
        d.doc.GetVorlagenBilder().GetBaustein(d.doc.GetVorlagenBilder().GetHeadPosition())->GetId(),
        id);
    ASSERT_TRUE(d.view.Redo());
    EXPECT_TRUE(d.doc.GetVorlagenBilder().IsEmpty());
    // Nothing to delete: refused.
    EXPECT_FALSE(d.view.ExecuteCommand(new AlphBildLoeschenCommand));
}

TEST_F(BildCommands, CommandsRefuseTheOtherViewClassAndAFailedLoad) {
    FakeDesign design;
    AlphDesign alphabet;
    const std::string path = WriteBmp(m_folder, "x.bmp", 8);
    // Loading exists as one command for each view class. The file is valid here, so the refusal
    // can come only from the view being of the wrong class.
    EXPECT_FALSE(alphabet.view.ExecuteCommand(new BildLadenCommand(CString(path.c_str()), 0, 0)));
    EXPECT_FALSE(design.view.ExecuteCommand(new AlphBildLadenCommand(CString(path.c_str()), 0, 0)));
    // Here the view class is right and the file does not exist. The check after it covers both
    // failures in the design at once: no half-loaded block may stay in the list.
    EXPECT_FALSE(design.view.ExecuteCommand(
        new BildLadenCommand(CString((m_folder / "none.bmp").string().c_str()), 0, 0)));
    EXPECT_TRUE(design.doc.GetVorlagenBilder().IsEmpty());
    // No picture from the scanner: nothing is inserted.
    EXPECT_FALSE(design.view.ExecuteCommand(new BildScannenCommand(CDibImage())));
}

TEST_F(BildCommands, AScannedPictureIsKeptByTheCommandAfterTheScannerFreedItsCopy) {
    std::vector<BYTE> header(kDibHeaderBlock, 0);
    auto* info = reinterpret_cast<BITMAPINFOHEADER*>(header.data());
    *info = {40, 4, 2, 1, 24, BI_RGB, 0, 10000, 10000, 0, 0};
    // Four pixels of 24 bits make 12 bytes, already a multiple of four, so two rows take 24 bytes.
    // The buffer is on the heap so that it can be freed in the middle of the test.
    auto bits = std::make_unique<std::vector<BYTE>>(size_t(DibStride(4, 24)) * 2, 128);
    auto gescannt = std::make_unique<CDibImage>();
    ASSERT_TRUE(gescannt->LoadInfoAndBits(reinterpret_cast<const BITMAPINFO*>(header.data()),
                                          bits->data()));
    auto* befehl = new BildScannenCommand(*gescannt);
    // Image and pixel buffer both go before the command is run. From here on the command can only
    // work with pixels it copied in its constructor.
    gescannt.reset();
    bits.reset();
    FakeDesign d;
    ui::ModalScript script;
    script.Then(AtOnce(IDCANCEL));
    ASSERT_TRUE(d.view.ExecuteCommand(befehl));
    ASSERT_EQ(d.doc.GetVorlagenBilder().GetCount(), 1);
    auto* bild = dynamic_cast<CBildBaustein*>(d.doc.GetVorlagenBilder().GetHead());
    ASSERT_NE(bild, nullptr);
    EXPECT_TRUE(bild->IsFromImage());
    // The width of 4 comes from the header above and shows that the scanned picture arrived, not
    // an empty one.
    EXPECT_EQ(bild->GetOriginalImage()->GetWidth(), 4);
    ASSERT_TRUE(d.view.Undo());
    EXPECT_TRUE(d.doc.GetVorlagenBilder().IsEmpty());
    ASSERT_TRUE(d.view.Redo());
    EXPECT_EQ(d.doc.GetVorlagenBilder().GetCount(), 1);
}

TEST_F(BildCommands, TemplatePicturesTravelWithTheDesignFile) {
    FakeDesign d;
    d.doc.OnNewDocument();
    const std::string path = WriteBmp(m_folder, "t.bmp", 8);
    // Each new picture asks for its size once.
    ui::ModalScript script;
    // One cancel for each of the two loads that follow.
    script.Then(AtOnce(IDCANCEL)).Then(AtOnce(IDCANCEL));
    // The same file is loaded twice, first stored in the design and then as a reference, so the
    // order in the list tells the two apart after reopening.
    ASSERT_TRUE(d.view.ExecuteCommand(new BildLadenCommand(CString(path.c_str()), 1, 0)));
    ASSERT_TRUE(d.view.ExecuteCommand(new BildLadenCommand(CString(path.c_str()), 0, 0)));
    const std::string datei = (m_folder / "bild.NC").string();
    ASSERT_TRUE(d.doc.OnSaveDocument(datei.c_str()));
    // The referenced file is gone, the stored one comes with the design.
    std::filesystem::remove(path);
    // With no dialog object installed, nobody can be asked for the missing file while the second
    // document opens.
    SetBildDialoge(nullptr);
    CEdit_Doc zweit;
    ASSERT_TRUE(zweit.OnOpenDocument(datei.c_str()));
    CBausteinList& bilder = zweit.GetVorlagenBilder();
    ASSERT_EQ(bilder.GetCount(), 2);
    // The head is the picture loaded with 1, the tail the one loaded with 0.
    auto* eingebettet = dynamic_cast<CBildBaustein*>(bilder.GetHead());
    auto* verwiesen = dynamic_cast<CBildBaustein*>(bilder.GetTail());
    ASSERT_NE(eingebettet, nullptr);
    ASSERT_NE(verwiesen, nullptr);
    EXPECT_TRUE(eingebettet->IsEmbedded());
    EXPECT_FALSE(eingebettet->IsMissing());
    EXPECT_EQ(eingebettet->GetPixelWidth(), 40);
    EXPECT_TRUE(verwiesen->IsMissing());
    // A missing picture keeps its path, so the reference is not lost by opening the design without
    // the file.
    EXPECT_EQ(verwiesen->GetFileName(), CString(path.c_str()));
}

namespace {

// The alphabet editor's picture: a scale within 0.016 of 1 on both axes is
// refused, a zero factor too; a move of at least 0.2 marks the alphabet
// modified and redraws its views, a shorter one does neither.
TEST_F(BildCommands, TheAlphabetPictureScalesBeyondTheToleranceAndAMoveMarksTheAlphabet) {
    AlphDesign d;
    CBildBaustein* bild = Lade<AlphBildLadenCommand>(d.view, WriteBmp(m_folder, "s.bmp", 8));
    ASSERT_NE(bild, nullptr);
    struct Fall {
        const char* name;
        double fx, fy;
        bool skaliert;
    };
    // 1.015 and 0.985 are each 0.015 away from 1 and so within 0.016. The factor 1.02 is 0.02
    // away, and one axis beyond the tolerance is enough. Zero lies far outside it and still has to
    // be refused.
    const Fall faelle[] = {
        {"both within the tolerance", 1.015, 0.985, false},
        {"a zero factor", 0.0, 1.5, false},
        {"x beyond the tolerance", 1.02, 1.0, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(d.view.SkaliereVorlagebild(f.fx, f.fy), f.skaliert);
    }
    d.view.SetToolCmd(kWerkzeugAlphabetBild);
    struct Zug {
        const char* name;
        CFloatVect weg;
        bool verschoben;
    };
    const Zug zuege[] = {{"shorter than 0.2", {0.1f, 0.1f}, false}, {"0.3 to the right", {0.3f, 0.0f}, true}};
    for (const Zug& z : zuege) {
        SCOPED_TRACE(z.name);
        // Loading and scaling came before, and so did the previous drag; flag and hints are reset
        // to show the effect of this drag alone.
        d.doc.SetModifiedFlag(FALSE);
        d.view.hinweise.clear();
        const CFloatVect vorher = bild->GetOrigin();
        EXPECT_EQ(d.view.VerschiebeVorlagebild(CFloatVect(4, 4), CFloatVect(4, 4) + z.weg), z.verschoben);
        EXPECT_EQ(d.doc.IsModified() != FALSE, z.verschoben);
        EXPECT_EQ(d.view.hinweise.empty(), !z.verschoben);
        const CFloatVect erwartet = z.verschoben ? vorher + z.weg : vorher;
        // Compared with a margin because the origin is the result of float additions.
        EXPECT_NEAR(bild->GetOrigin().x, erwartet.x, 1e-4);
        EXPECT_NEAR(bild->GetOrigin().y, erwartet.y, 1e-4);
    }
}

}  // namespace
