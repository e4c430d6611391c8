// The alphabet tool on the alphabet view's window, through the program's
// mouse and key messages: a point dragged in one step "Verschieben", a
// frame line dragged, the whole letter moved in move mode, the arrow keys
// stepping with a huge count from the profile, and the popup palettes on
// every right-button release.

#include <chrono>

#include "AlphabetFixture.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "views/tools/BSModusAlphabet.h"

namespace progtest {
namespace {

class AlphabetWerkzeugTest : public AlphabetUmgebung {
protected:
    void TearDown() override {
        g_nAktion = kAktionKeine;
        AlphabetUmgebung::TearDown();
    }
    static LPARAM Pixel(CAlphEditView* view, CFloatVect p) {
        const CPoint c = view->CDIBSectionView::LogicalToClient(CPoint(int(std::lround(p.x)), int(std::lround(p.y))));
        return MAKELPARAM(c.x, c.y);
    }
    static void Ziehe(CAlphEditView* view, CFloatVect a, CFloatVect b, UINT flags = 0) {
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | flags, Pixel(view, a));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | flags, Pixel(view, (a + b) * 0.5F));
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON | flags, Pixel(view, b));
        view->SendMessage(WM_LBUTTONUP, flags, Pixel(view, b));
    }
    // The letter's tip, where its triangle's apex stands.
    static CFloatVect Spitze(CAlphEditView* view) {
        return view->GetBuchstabenBlock()->GetOrigin() + CFloatVect(100, 300);
    }
    static bool HatPunkt(CAlphEditView* view, CFloatVect p) {
        COutlineObject* flaeche = CAlphEditDoc::GetFlaeche(view->GetBuchstabenBlock(), 0);
        const CFloatVect start = view->GetBuchstabenBlock()->GetOrigin() + flaeche->GetStartpunkt();
        const CSFloatVectArray& kurve = flaeche->GetAussenkurve();
        for (int i = 0; i < int(kurve.GetSize()); ++i) {
            const CSFloatVect q = kurve.GetAt(i);
            if (std::fabs(start.x + q.x - p.x) < 1.5F && std::fabs(start.y + q.y - p.y) < 1.5F) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(AlphabetWerkzeugTest, APointDraggedWithTheMouseMovesInOneStepVerschieben) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugAlphabet);
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    const CFloatVect von = Spitze(view);
    const CFloatVect nach = von + CFloatVect(20, 10);
    ASSERT_TRUE(HatPunkt(view, von));
    Ziehe(view, von, nach);
    EXPECT_TRUE(undo.CanUndo());
    EXPECT_EQ(undo.GetUndoName(), CString("Verschieben"));
    EXPECT_TRUE(HatPunkt(view, nach));
    EXPECT_FALSE(HatPunkt(view, von));
    EXPECT_TRUE(view->IsBuchstabeGeaendert());
    ASSERT_TRUE(view->Undo());
    EXPECT_TRUE(HatPunkt(view, von));
    EXPECT_FALSE(undo.CanUndo());
    SchliesseOhneFrage();
}

TEST_F(AlphabetWerkzeugTest, AFrameLineAndInMoveModeTheWholeLetterAreDragged) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    AktuellerBuchstabe* b = view->GetDocument()->GetAktuellerBuchstabe();
    // The base line, left of the letter.
    Ziehe(view, CFloatVect(-60, -30), CFloatVect(-60, -10));
    EXPECT_NEAR(b->GetGrundlinie(), -10, 1.5);
    EXPECT_EQ(view->GetDocument()->GetUndoManager().GetUndoName(), CString("Grundlinie"));
    EXPECT_EQ(g_nAktion, kAktionKeine);
    // The whole letter, anywhere, while "Verschieben" is on.
    m_frame->SendMessage(WM_COMMAND, kCmdAlphVerschieben, 0);
    const CFloatVect vorher = view->GetBuchstabenBlock()->GetOrigin();
    Ziehe(view, CFloatVect(300, 200), CFloatVect(330, 200));
    EXPECT_NEAR(view->GetBuchstabenBlock()->GetOrigin().x, vorher.x + 30, 1.5);
    EXPECT_NEAR(b->GetPosition().x, 30, 1.5);
    SchliesseOhneFrage();
}

// The profile's step count is not capped: stepping stops where the letter
// ends instead of running a million empty steps.
TEST_F(AlphabetWerkzeugTest, AHugeArrowStepCountStopsAtTheLettersEnd) {
    SchreibeProfil("[Einstellungen]\nLoadBMPAtNewDesign=0\nPfeilOben=1000000\nPfeilUnten=1000000\n");
    BSModus::ResetKeySettings();
    m_frame = Starte();
    ASSERT_NE(m_frame, nullptr);
    m_pfad = Pfad("Fixture.TFont");
    SchreibeDatei(m_pfad, "alphabet");
    ASSERT_NE(m_app->OpenDocumentFile(m_pfad.c_str()), nullptr);
    CAlphEditView* view = AktiveAnsicht();
    ASSERT_NE(view, nullptr);
    view->SelectLetterElement();
    g_nAktion = kAlphAktionElement;
    const auto start = std::chrono::steady_clock::now();
    view->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    view->SendMessage(WM_KEYDOWN, VK_UP, 0);
    const auto dauer = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::seconds>(dauer).count(), 5);
    EXPECT_EQ(view->GetPunchKontext()->GetBlock(), view->GetBuchstabenBlock());
    BSModus::ResetKeySettings();
    SchliesseOhneFrage();
}

TEST_F(AlphabetWerkzeugTest, EveryRightButtonReleaseShowsThePopupPalettes) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(m_frame->IsPopupShown());
    view->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, Pixel(view, CFloatVect(300, 200)));
    view->SendMessage(WM_MOUSEMOVE, MK_RBUTTON, Pixel(view, CFloatVect(320, 210)));
    view->SendMessage(WM_RBUTTONUP, 0, Pixel(view, CFloatVect(320, 210)));
    EXPECT_TRUE(m_frame->IsPopupShown());
    SchliesseOhneFrage();
}

}  // namespace
}  // namespace progtest
