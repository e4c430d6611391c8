// The alphabet editor in the running program: an alphabet file opened
// through the program shows its first letter in an alphabet editor window
// with the character list docked at the left; the list goes from letter to
// letter with the question before a changed letter is left; the coordinate
// clean-up reaches both contour sets; saving leaves the file alone; a title
// the program holds no alphabet for shows the open-error message.

#include <memory>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include "AlphabetFixture.h"
#include "ProbeMuster.h"
#include "ProgrammUmgebung.h"
#include "dialogs/alphabet/ZeichenlisteBar.h"
#include "dialogs/bearbeiten/SaeubernDlg.h"
#include "document/alphabet/AlphEditDoc.h"
#include "model/blocks/buchstabe/Schrift.h"
#include "model/outline/OutlineObject.h"
#include "platform/ui/app/MDIWnd.h"
#include "platform/ui/controls/ControlStyles.h"
#include "platform/ui/dialogs/Dialog.h"
#include "vaskort/ergebnis/KonturMitLagen.h"
#include "views/alphabet/AlphEditView.h"

namespace progtest {
namespace {

using AlphabetEditorTest = AlphabetUmgebung;

TEST_F(AlphabetEditorTest, DateiOeffnenShowsTheFirstLetterWithTheCharacterListDockedLeft) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nMainWindowSize=20 20 900 640\n");
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    m_pfad = Pfad("Fixture.TFont");
    SchreibeDatei(m_pfad, "alphabet");
    ASSERT_NE(OeffneUeberDialog(*m_frame, m_pfad), nullptr);
    CAlphEditView* view = AktiveAnsicht();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetZeichen(), WORD('A'));
    EXPECT_TRUE(view->CanStartElement());
    EXPECT_FALSE(view->GetDocument()->IsModified());
    CZeichenlisteBar* bar = m_frame->GetZeichenliste();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsWindowVisible());
    EXPECT_TRUE(bar->IsDockedVertically());
    CRect barRect;
    CRect viewRect;
    bar->GetWindowRect(&barRect);
    view->GetWindowRect(&viewRect);
    EXPECT_LE(barRect.right, viewRect.left + 2);
    ASSERT_EQ(bar->GetListe().GetCount(), 3);
    EXPECT_EQ(bar->GetListe().GetCurSel(), 0);
    CString zeile;
    bar->GetListe().GetText(1, zeile);
    EXPECT_EQ(zeile, CZeichenlisteBar::ZeilenText('B', FALSE));

    // The picture: the letter, its frame lines and the bar at the left.
    m_frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
    view->ZoomToRect(CRect(-120, -90, 350, 410));
    view->UpdateWindow();
    QCoreApplication::processEvents();
    const QImage bild = m_frame->GetWidget()->window()->grab().toImage();
    EXPECT_TRUE(bild.save(AlphabetBilder() + "/alphabet_editor.png"));
    Beende();
}

TEST_F(AlphabetEditorTest, ATitleWithoutAnAlphabetShowsTheOpenErrorMessage) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\n");
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    const std::string pfad = Pfad("Other.TFont");
    SchreibeDatei(pfad, "alphabet");
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "konnte nicht gelesen werden");
    EXPECT_EQ(m_app->OpenDocumentFile(pfad.c_str()), nullptr);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);
    EXPECT_EQ(m_app->GetOpenDocumentCount(), 0);
}

// Ctrl+S refuses to write an alphabet: its file keeps its bytes and the
// changes stay in memory.
TEST_F(AlphabetEditorTest, CtrlSLeavesTheAlphabetFileAsItWas) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->DropFrame(kGriffGrundlinie, CFloatVect(0, 10)));
    view->UebernimmBuchstabe();
    ASSERT_TRUE(view->GetDocument()->IsModified());
    const std::string vorher = LeseDatei(m_pfad);
    ui::ModalScript script;
    script.AnswerMessageBox(IDOK, "kann nicht gespeichert werden");
    view->SetFocus();
    QTest::keyClick(view->GetWidget(), Qt::Key_S, Qt::ControlModifier);
    // Qt keeps the last key's modifiers as the keyboard's: Ctrl goes up.
    QTest::keyRelease(view->GetWidget(), Qt::Key_Control);
    EXPECT_EQ(script.Remaining(), 0u);
    EXPECT_EQ(LeseDatei(m_pfad), vorher);
    EXPECT_TRUE(view->GetDocument()->IsModified());
}

// A choice in the list after a change asks; Yes takes the change over, No
// drops it, Cancel stays on the letter with its change.
TEST_F(AlphabetEditorTest, AChoiceInTheListAfterAChangeAsksFirst) {
    struct Fall {
        const char* name;
        INT_PTR antwort;
        WORD zeichen;
        float grundlinieA;  // the alphabet's letter A afterwards
        bool geaendert;
    };
    const Fall faelle[] = {
        {"yes", IDYES, 'B', -20.0F, false},
        {"no", IDNO, 'B', -30.0F, false},
        {"cancel", IDCANCEL, 'A', -30.0F, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CAlphEditView* view = Oeffne();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->DropFrame(kGriffGrundlinie, CFloatVect(0, 10)));
        EXPECT_TRUE(view->IsBuchstabeGeaendert());
        {
            ui::ModalScript script;
            script.AnswerMessageBox(f.antwort, "\xFC" "bernommen");
            WaehleZeile(1);
            EXPECT_EQ(script.Remaining(), 0u);
        }
        EXPECT_EQ(view->GetZeichen(), f.zeichen);
        EXPECT_EQ(m_frame->GetZeichenliste()->GetListe().GetCurSel(), f.zeichen == 'A' ? 0 : 1);
        EXPECT_FLOAT_EQ(view->GetDocument()->GetAlphabet().FindBuchstabe('A')->m_fUnten, f.grundlinieA);
        EXPECT_EQ(view->IsBuchstabeGeaendert() != FALSE, f.geaendert);
        // An unchanged letter is left without a question.
        if (!f.geaendert) {
            ui::ModalScript still;
            WaehleZeile(2);
            EXPECT_EQ(view->GetZeichen(), WORD('C'));
            EXPECT_TRUE(still.Seen().empty());
        }
        ui::ModalScript schliessen;
        schliessen.AnswerMessageBox(IDNO, "speichern");
        Beende();
        m_app.reset();
    }
}

// 33078 runs dialog 217: an option cleans the letter's contours and its
// second ones, and the letter counts as changed (closing asks then);
// without one nothing changes.
TEST_F(AlphabetEditorTest, CoordinateCleanUpReachesBothContourSets) {
    struct Fall {
        const char* name;
        bool mindestabstand;
    };
    for (const Fall& f : {Fall{"minimum distance", true}, Fall{"no option", false}}) {
        SCOPED_TRACE(f.name);
        CAlphEditView* view = Oeffne();
        ASSERT_NE(view, nullptr);
        CDatenBaustein* block = view->GetBuchstabenBlock();
        COutlineObject* erste = CAlphEditDoc::GetFlaeche(block, 0);
        COutlineObject* zweite = CAlphEditDoc::GetFlaeche(block, 1);
        ASSERT_NE(zweite, nullptr);
        const int vorher1 = Punkte(erste);
        const int vorher2 = Punkte(zweite);
        ui::ModalScript script;
        ui::ModalScript::Step dialog;
        dialog.kind = ui::ModalKind::Dialog;
        dialog.act = [&](HWND hwnd) {
            ui::DialogDriver fahrer(hwnd);
            if (f.mindestabstand) {
                fahrer.Check(IDC_KS_MINDESTABSTAND, BST_CHECKED);
                fahrer.SetText(IDC_KS_MINDESTABSTAND_WERT, "0.2");
            }
            fahrer.Click(IDOK);
        };
        script.Then(dialog);
        m_frame->SendMessage(WM_COMMAND, kCmdAlphKoordinatenSaeubern, 0);
        EXPECT_EQ(script.Remaining(), 0u);
        if (f.mindestabstand) {
            EXPECT_LT(Punkte(erste), vorher1);
            EXPECT_LT(Punkte(zweite), vorher2);
            EXPECT_TRUE(view->IsBuchstabeGeaendert());
            EXPECT_TRUE(view->GetDocument()->IsModified());
            ui::ModalScript schliessen;
            schliessen.AnswerMessageBox(IDNO, "speichern");
            Beende();
        } else {
            EXPECT_EQ(Punkte(erste), vorher1);
            EXPECT_EQ(Punkte(zweite), vorher2);
            EXPECT_FALSE(view->IsBuchstabeGeaendert());
            EXPECT_FALSE(view->GetDocument()->IsModified());
            Beende();
        }
        m_app.reset();
    }
}

}  // namespace
}  // namespace progtest
