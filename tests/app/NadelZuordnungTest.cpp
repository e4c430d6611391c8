// "Nadel / Stop zuordnen" in the running program: a new number typed for
// the design's first needle replaces that needle and leaves the stop where
// it was, as often as it is given; undo brings the first needle back.

#include <QCoreApplication>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "NichtSpeichernHook.h"
#include "ProgrammUmgebung.h"
#include "../document/DesignBloecke.h"
#include "app/MainFrame.h"
#include "dialogs/nadeln/NadelStopDlg.h"
#include "document/EditDoc.h"
#include "model/StichObject.h"
#include "model/funktionen/NadelStopListe.h"
#include "model/funktionen/SonderObject.h"
#include "model/stichdaten/StichdatenCodes.h"
#include "platform/ui/ModalHook.h"
#include "platform/ui/app/MDIWnd.h"
#include "views/edit/EditView.h"

namespace progtest {
namespace {

constexpr UINT kCmdNadelStopZuordnen = 33161;

class NadelZuordnungTest : public ProgrammUmgebung {
protected:
    // The changed design is still open here, so the hook has to be in place before Beende() closes
    // the program. It is a local object handed over by address, hence the reset to nullptr before
    // it goes out of scope.
    void TearDown() override {
        NichtSpeichernHook nein;
        ui::SetModalHook(&nein);
        Beende();
        ui::SetModalHook(nullptr);
        ProgrammUmgebung::TearDown();
    }

    // One block sewn with needle 1: a zigzag, a stop, another zigzag;
    // saved, opened in the program, its view.
    CEdit_View* OeffneMusterMitStop() {
        const std::string pfad = Pfad("stop.qem");
        {
            CEdit_Doc doc;
            // The document lives on the stack, so the framework must not delete it when it closes.
            doc.m_bAutoDelete = FALSE;
            if (!doc.OnNewDocument()) {
                return nullptr;
            }
            CDatenBaustein* block = design_test::Block({-100.0F, -50.0F}, {{20, 60}, {40, 0}, {60, 60}}, 0);
            auto* stop = new CSonderObject();
            stop->SetFunktion(kFunktionStop, 0, 0);
            // The stop sits at (60, 60), the last point given for the first zigzag, and the second
            // stitch object starts at the same point.
            stop->SetStartpunkt(CFloatVect(60, 60));
            block->GetDataList()->AddTail(stop);
            auto* weiter = new CStichObject(kObjektStich);
            weiter->SetStartpunkt(CFloatVect(60, 60));
            for (const CFloatVect& s : {CFloatVect(0, 0), CFloatVect(20, -60), CFloatVect(40, 0)}) {
                weiter->GetStiche().Add(CSFloatVect(s.x, s.y, 0));
            }
            weiter->UpdateExtent(0);
            block->GetDataList()->AddTail(weiter);
            block->RecalcExtents();
            doc.GetBausteine().AddTail(block);
            doc.GetStichfolgeListe().AddTail(block);
            // The result is kept instead of returned at once, so that the lists below are emptied
            // after a failed save too.
            const BOOL gespeichert = doc.OnSaveDocument(pfad.c_str());
            // The block hangs in both lists but may be freed just once: the sewing order drops its
            // pointer first, then DeleteAll disposes of the block itself.
            doc.GetStichfolgeListe().RemoveAll();
            doc.GetBausteine().DeleteAll();
            if (!gespeichert) {
                return nullptr;
            }
        }
        // The profile has to be written before Starte(), since the program starts with these
        // settings.
        SchreibeProfil("[Einstellungen]\nMainWindowSize=0 0 1000 760\n");
        m_frame = Starte();
        if (m_frame == nullptr || m_app->OpenDocumentFile(pfad.c_str()) == nullptr) {
            return nullptr;
        }
        CMDIChildWnd* kind = m_frame->MDIGetActive();
        if (kind == nullptr) {
            return nullptr;
        }
        kind->ShowWindow(SW_SHOWMAXIMIZED);
        m_frame->RecalcLayout();
        QCoreApplication::processEvents();
        return dynamic_cast<CEdit_View*>(kind->GetActiveView());
    }

    // The assignment list as the dialog gets it: (stitch number, needle).
    static std::vector<std::pair<int, int>> Eintraege(CEdit_View* view) {
        CNadelStopListe liste;
        std::vector<std::pair<int, int>> eintraege;
        // A list that can't be filled comes back empty, which the test notices by its check for
        // two entries.
        if (!view->GetStickreihenfolge()->FillNadelStopListe(view->GetEditDoc(), liste)) {
            return eintraege;
        }
        int nummer = 0;
        int alt = 0;
        // Begin() decides whether the loop is entered at all; after that GetNext() alone ends it,
        // as ok doesn't change.
        for (BOOL ok = liste.Begin(); ok && liste.GetNext(&nummer, &alt, nullptr);) {
            eintraege.emplace_back(nummer, alt);
        }
        return eintraege;
    }

    // The command from the menu; in its dialog the first row gets the needle
    // typed on the keyboard, then OK.
    void GibErsterNadel(char ziffer) {
        // The step must be queued before the command is sent: SendMessage returns after the dialog
        // has closed, so the typing happens inside that call.
        ui::ModalScript script;
        ui::ModalScript::Step schritt;
        schritt.kind = ui::ModalKind::Dialog;
        schritt.textContains = "Nadel / Stop";
        schritt.act = [ziffer](HWND fenster) {
            auto* dlg = dynamic_cast<CNadelStopDlg*>(CWnd::FromHandlePermanent(fenster));
            // A failed ASSERT leaves just this lambda, not the test, and OK is then not sent.
            ASSERT_NE(dlg, nullptr);
            dlg->m_liste.SetFocus();
            // The key goes to the list, so row 0 needs both selection and focus to be the row that
            // takes the digit.
            dlg->m_liste.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            // Works for one digit: '3' - '0' is 3, and Qt::Key_0 + 3 is Qt::Key_3.
            QTest::keyClick(dlg->m_liste.GetWidget(), Qt::Key(Qt::Key_0 + (ziffer - '0')));
            dlg->SendMessage(WM_COMMAND, IDOK, 0);
        };
        script.Then(schritt);
        m_frame->SendMessage(WM_COMMAND, kCmdNadelStopZuordnen, 0);
        EXPECT_EQ(script.Remaining(), 0u);
    }

    CMainFrame* m_frame = nullptr;
};

TEST_F(NadelZuordnungTest, ANewFirstNeedleReplacesItAndTheStopStaysOnItsStitch) {
    CEdit_View* view = OeffneMusterMitStop();
    ASSERT_NE(view, nullptr);
    CEdit_Doc* doc = view->GetEditDoc();
    const std::vector<std::pair<int, int>> vorher = Eintraege(view);
    ASSERT_EQ(vorher.size(), 2u);
    ASSERT_EQ(vorher[0], std::make_pair(1, 1));
    // The stop's stitch number is taken from the opened design and serves as the reference for
    // every later comparison; its needle entry is 0.
    const int stopStich = vorher[1].first;
    ASSERT_EQ(vorher[1].second, 0);

    // Two rounds, 1 to 3 and then 3 to 5, show that an already replaced needle can be replaced
    // again.
    for (char ziffer : {'3', '5'}) {
        GibErsterNadel(ziffer);
        const int nadel = ziffer - '0';
        // Comparing the whole list also catches a second entry added at stitch 1 or a stop that
        // moved, not just a wrong needle.
        EXPECT_EQ(Eintraege(view), (std::vector<std::pair<int, int>>{{1, nadel}, {stopStich, 0}}))
            << "needle " << nadel;
        EXPECT_EQ(doc->GetAnfangszustand().GetNadel(), nadel);
    }
    // Each assignment is one undo step: the first undo turns 5 back into 3, the second restores
    // the list as it was opened, with needle 1.
    ASSERT_TRUE(doc->GetUndoManager().CanUndo());
    m_frame->SendMessage(WM_COMMAND, 32779, 0);  // "Rückgängig"
    EXPECT_EQ(Eintraege(view), (std::vector<std::pair<int, int>>{{1, 3}, {stopStich, 0}}));
    m_frame->SendMessage(WM_COMMAND, 32779, 0);
    EXPECT_EQ(Eintraege(view), vorher);
}

}  // namespace
}  // namespace progtest
