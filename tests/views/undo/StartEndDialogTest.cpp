// The start-and-end dialog before saving: shown only when "Save ShowNever"
// is off, and its change done through the undo manager when the document
// has a design view.

#include <gtest/gtest.h>

#include "../../document/DocumentUmgebung.h"
#include "LayoutDesign.h"
#include "document/StartEndDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalHook.h"

namespace {

using layout_test::LayoutDesign;

// The test's dialog: counts its calls and answers as told.
int g_nAufrufe = 0;
// These are globals because the dialog is installed as a plain function pointer, which cannot
// carry state. SetUp sets all three afresh, so no test sees another's values.
INT_PTR g_Antwort = IDOK;
StartEndWerte g_Eingabe;

INT_PTR TestDialog(StartEndWerte& werte) {
    ++g_nAufrufe;
    // The values are written on IDOK only, so a cancelled call leaves the caller's struct as it
    // was handed over.
    if (g_Antwort == IDOK) {
        werte = g_Eingabe;
    }
    return g_Antwort;
}

class StartEndDialogTest : public DocumentUmgebung {
protected:
    void SetUp() override {
        DocumentUmgebung::SetUp();
        // The "Save ShowNever" setting is remembered after its first reading. It is forgotten here
        // and again in TearDown, so that each test, and whatever runs afterwards, reads its own
        // profile.
        CEdit_Doc::VergissStartEndeNieZeigen();
        m_Vorher = SetStartEndDialog(&TestDialog);
        g_nAufrufe = 0;
        g_Antwort = IDOK;
        // These values must differ from those of a new design, or the tests that expect a change
        // after OK would find none.
        g_Eingabe = StartEndWerte{7, 0x2000 | 3, CPoint(11, 22), CPoint(-4, 9)};
    }
    void TearDown() override {
        SetStartEndDialog(m_Vorher);
        CEdit_Doc::VergissStartEndeNieZeigen();
        DocumentUmgebung::TearDown();
    }
    static StartEndWerte Werte(CEdit_Doc& doc) {
        StartEndWerte w;
        doc.GetStartEndPunkt(w.startModus, w.endModus, w.startPunkt, w.endOffset);
        return w;
    }
    StartEndDialogFn m_Vorher = nullptr;
};

// No profile entry is written here, so the test relies on the setting being on by default. The
// answer is still TRUE: not asking does not stop the caller.
TEST_F(StartEndDialogTest, NotShownWhileShowNeverIsSet) {
    LayoutDesign d;
    EXPECT_TRUE(d.doc.BearbeiteStartEnde());
    EXPECT_EQ(g_nAufrufe, 0);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

TEST_F(StartEndDialogTest, ShowNeverIsReadOncePerProcess) {
    LayoutDesign d;
    EXPECT_TRUE(d.doc.BearbeiteStartEnde());
    // The call above has already read the setting, so this 0 comes too late. The other tests
    // therefore write it before their first BearbeiteStartEnde.
    SetzeProfil("Save ShowNever", 0);
    EXPECT_TRUE(d.doc.BearbeiteStartEnde());
    EXPECT_EQ(g_nAufrufe, 0);
}

TEST_F(StartEndDialogTest, CancelledDialogAnswersFalseAndChangesNothing) {
    SetzeProfil("Save ShowNever", 0);
    LayoutDesign d;
    const StartEndWerte vorher = Werte(d.doc);
    g_Antwort = IDCANCEL;
    EXPECT_FALSE(d.doc.BearbeiteStartEnde());
    EXPECT_EQ(g_nAufrufe, 1);
    EXPECT_EQ(Werte(d.doc), vorher);
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
}

TEST_F(StartEndDialogTest, WithADesignViewTheChangeIsAnUndoStep) {
    SetzeProfil("Save ShowNever", 0);
    LayoutDesign d;
    const StartEndWerte vorher = Werte(d.doc);
    // Cleared first, so that the modified flag checked below can only come from the dialog's
    // change.
    d.doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(d.doc.BearbeiteStartEnde());
    EXPECT_EQ(Werte(d.doc), g_Eingabe);
    EXPECT_TRUE(d.doc.IsModified());
    ASSERT_TRUE(d.doc.GetUndoManager().CanUndo());
    EXPECT_EQ(std::string(d.doc.GetUndoManager().GetUndoName()), "Start/End setzen");
    ASSERT_TRUE(d.Undo());
    EXPECT_EQ(Werte(d.doc), vorher);
}

TEST_F(StartEndDialogTest, OkWithoutAChangeMakesNoUndoStep) {
    SetzeProfil("Save ShowNever", 0);
    LayoutDesign d;
    // The dialog still answers IDOK, but hands back exactly what the design already holds.
    g_Eingabe = Werte(d.doc);
    d.doc.SetModifiedFlag(FALSE);
    EXPECT_TRUE(d.doc.BearbeiteStartEnde());
    EXPECT_FALSE(d.doc.GetUndoManager().CanUndo());
    EXPECT_FALSE(d.doc.IsModified());
}

TEST_F(StartEndDialogTest, WithoutAViewTheValuesAreStoredDirectly) {
    SetzeProfil("Save ShowNever", 0);
    CEdit_Doc doc;
    // The document lives on the stack, so the framework must not delete it. It never gets a view,
    // which is what sends the change past the undo manager.
    doc.m_bAutoDelete = FALSE;
    EXPECT_TRUE(doc.BearbeiteStartEnde());
    EXPECT_EQ(Werte(doc), g_Eingabe);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.GetUndoManager().CanUndo());
}

TEST_F(StartEndDialogTest, WithoutAnInstalledDialogTheModalHookAnswers) {
    SetzeProfil("Save ShowNever", 0);
    // Takes out the dialog that SetUp installed; TearDown puts m_Vorher back regardless.
    SetStartEndDialog(nullptr);
    LayoutDesign d;
    const StartEndWerte vorher = Werte(d.doc);
    ui::ModalScript script;
    script.Then({ui::ModalKind::Dialog, {}, nullptr, true, IDCANCEL});
    EXPECT_FALSE(d.doc.BearbeiteStartEnde());
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].id, kStartEndDialogId);
    EXPECT_EQ(Werte(d.doc), vorher);
}

}  // namespace

namespace {

TEST_F(StartEndDialogTest, CheckAndSaveAsksForStartAndEndOfAPlainDesignOnly) {
    SetzeProfil("Save ShowNever", 0);
    const std::string pfad = (m_folder / "p.NC").string();
    LayoutDesign d;
    d.doc.SetPathName(pfad.c_str(), FALSE);
    g_Antwort = IDCANCEL;
    int status = 0;
    EXPECT_FALSE(d.doc.PruefeUndSpeichere(0, status));
    // Cancelling stops the save before a file is written, and status tells the caller why the
    // answer was FALSE.
    EXPECT_EQ(status, 2);
    EXPECT_EQ(g_nAufrufe, 1);
    EXPECT_FALSE(std::filesystem::exists(pfad));

    g_Antwort = IDOK;
    status = 0;
    EXPECT_TRUE(d.doc.PruefeUndSpeichere(0, status));
    EXPECT_EQ(g_nAufrufe, 2);
    EXPECT_TRUE(std::filesystem::exists(pfad));
    EXPECT_EQ(Werte(d.doc), g_Eingabe);

    // A template design is laid out by its template: no dialog.
    CSchablonenPara schablone;
    // The dialog would answer IDOK here, so only the call count, still 2 after the two saves
    // above, shows that it was not asked.
    schablone.m_nLayoutTyp = 1;  // kind 2
    d.doc.SetSchablone(schablone);
    EXPECT_TRUE(d.doc.PruefeUndSpeichere(0, status));
    EXPECT_EQ(g_nAufrufe, 2);
}

}  // namespace
