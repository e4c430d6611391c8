// The alphabet tool on the alphabet view's window, through the program's
// mouse and key messages: a point dragged in one step "Verschieben", a
// frame line dragged, the whole letter moved in move mode, the arrow keys
// stepping with a huge count from the profile, and the popup palettes on
// every right-button release.

#include <chrono>
#include <random>
#include <vector>

#include <QTest>

#include "AlphabetFixture.h"
#include "document/bild/BildBaustein.h"
#include "document/undo/UndoManager.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "support/TestBmp.h"
#include "views/tools/BSModusAlphabet.h"
#include "views/undo/bild/BildLadenCommand.h"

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
    static CFloatVect ClientToDesign(CAlphEditView* view, LPARAM pixel) {
        return view->ClientToDesign(CFloatVect(GET_X_LPARAM(pixel), GET_Y_LPARAM(pixel)));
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

// The calculation's error reports of a letter cut up by a test are
// answered, as a person would.
class RechenfehlerOk : public ui::ModalHook {
public:
    bool AnswerAtOnce(const ui::ModalRequest& request, INT_PTR& answer) override {
        answer = request.kind == ui::ModalKind::MessageBox ? IDOK : IDCANCEL;
        return true;
    }
    void WindowUp(const ui::ModalRequest&, HWND, std::function<void(INT_PTR)>) override {}
    void Finished(const ui::ModalRequest&, INT_PTR) override {}
};

std::vector<BYTE> BlockBytes(const CBaustein* block) {
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        ar.WriteObject(block);
        ar.Close();
    }
    return datei.GetBytes();
}

// Seeded random presses, drags, Ctrl-presses, arrow keys and wheel notches
// on the letter; undoing every step they made gives back the letter's
// archive bytes.
TEST_F(AlphabetWerkzeugTest, RandomMouseAndKeyEditsAreUndoneToTheLetterAsItWas) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    undo.Clear();
    RechenfehlerOk ok;
    ui::SetModalHook(&ok);
    const std::vector<BYTE> vorher = BlockBytes(view->GetBuchstabenBlock());
    std::mt19937 zufall(134);
    std::uniform_real_distribution<float> x(10, 190);
    std::uniform_real_distribution<float> y(10, 290);
    std::uniform_int_distribution<int> art(0, 4);
    for (int i = 0; i < 40; ++i) {
        const CFloatVect o = view->GetBuchstabenBlock()->GetOrigin();
        const CFloatVect p = o + CFloatVect(x(zufall), y(zufall));
        const CFloatVect q = p + CFloatVect(x(zufall) / 10 - 10, y(zufall) / 10 - 15);
        switch (art(zufall)) {
            case 0:  // a drag from the tip
                Ziehe(view, Spitze(view), Spitze(view) + (q - p) * 0.2F);
                break;
            case 1:  // a point added with Ctrl
                view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, Pixel(view, p));
                view->SendMessage(WM_LBUTTONUP, MK_CONTROL, Pixel(view, p));
                break;
            case 2:
                view->SendMessage(WM_KEYDOWN, zufall() % 2 == 0 ? VK_LEFT : VK_RIGHT, 0);
                break;
            case 3:
                view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(zufall() % 2 == 0 ? -120 : 120)),
                                  Pixel(view, p));
                break;
            default:
                Ziehe(view, p, q);
                break;
        }
    }
    ASSERT_TRUE(undo.CanUndo());
    int schritte = 0;
    while (undo.CanUndo() && schritte < 100) {
        ASSERT_TRUE(view->Undo());
        ++schritte;
    }
    EXPECT_EQ(BlockBytes(view->GetBuchstabenBlock()), vorher);
    ui::SetModalHook(nullptr);
    SchliesseOhneFrage();
}

// Delete by edit level: a point at the contour level, the selected stitch
// layer at the layer level unless the insert switch is on (Ctrl does not
// invert it here), nothing without an element.
TEST_F(AlphabetWerkzeugTest, DeleteAndCanDeleteFollowTheEditLevelAndTheInsertSwitch) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    BSModus* tool = BSModus::GetTool(kWerkzeugAlphabet);
    RechenfehlerOk ok;
    ui::SetModalHook(&ok);
    CEingabeKontext* k = view->GetPunchKontext();
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    EXPECT_FALSE(tool->CanDelete(view));
    EXPECT_FALSE(tool->CanDelete(nullptr));
    view->SelectLetterElement();
    ASSERT_TRUE(view->LagenBerechnen());
    ASSERT_EQ(view->GetEditMode(), kAlphModusLagen);
    k->m_EditAuswahl.m_Stichlage = 1;
    k->m_EditAuswahl.m_Schnitt = 0;
    EXPECT_TRUE(tool->CanDelete(view));
    struct Fall {
        const char* name;
        BOOL einfuegen;
        bool geloescht;
    };
    for (const Fall& f : {Fall{"insert on", TRUE, false}, Fall{"insert off", FALSE, true}}) {
        SCOPED_TRACE(f.name);
        k->SetEinfuegeModus(f.einfuegen);
        g_nAktion = kAlphAktionElement;
        k->m_EditAuswahl.m_Stichlage = 1;
        undo.Clear();
        tool->Delete(view, FALSE);
        EXPECT_EQ(undo.CanUndo() != FALSE, f.geloescht);
    }
    k->SetEinfuegeModus(FALSE);
    view->SetEditMode(kAlphModusKonturen);
    g_nAktion = kAlphAktionElement;
    k->m_EditAuswahl.m_Stichlage = 0;
    k->m_EditAuswahl.m_PunktIndex = 1;
    ASSERT_TRUE(tool->CanDelete(view));
    undo.Clear();
    tool->Delete(view, FALSE);
    EXPECT_EQ(undo.GetUndoName(), CString("L\xF6schen"));
    ui::SetModalHook(nullptr);
    SchliesseOhneFrage();
}


// The picture tool, chosen through the frame: a drag moves the template
// picture in one step (a shorter one than 0.2 none) and shows it again
// afterwards, the arrows nudge it by a unit, Entf deletes it.
TEST_F(AlphabetWerkzeugTest, ThePictureToolDragsNudgesAndDeletesTheTemplatePicture) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    const std::string pfad = SchreibeTestBmp(Pfad("vorlage.bmp"), 8);
    {
        // The loaded picture keeps its size: the scale dialog is cancelled.
        ui::ModalScript skalierung;
        ui::ModalScript::Step abbrechen;
        abbrechen.kind = ui::ModalKind::Dialog;
        abbrechen.answerAtOnce = true;
        abbrechen.answer = IDCANCEL;
        skalierung.Then(abbrechen);
        ASSERT_TRUE(view->ExecuteCommand(new AlphBildLadenCommand(CString(pfad.c_str()), 0, 0)));
    }
    CBildBaustein* bild = view->GetVorlagebild();
    ASSERT_NE(bild, nullptr);
    m_frame->SendMessage(WM_COMMAND, kWerkzeugAlphabetBild, 0);
    ASSERT_EQ(view->GetAnsichtZustand().toolCmd, kWerkzeugAlphabetBild);
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    undo.Clear();

    struct Zug {
        const char* name;
        CFloatVect weg;
        bool schritt;
    };
    for (const Zug& z : {Zug{"a tenth", {0.1F, 0}, false}, Zug{"forty units", {40, -20}, true}}) {
        SCOPED_TRACE(z.name);
        const CFloatVect vorher = view->GetVorlagebild()->GetOrigin();
        const CFloatVect a = vorher + CFloatVect(50, 50);
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pixel(view, a));
        EXPECT_FALSE(view->IsBilderAnzeigen());
        view->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, Pixel(view, a + z.weg));
        view->SendMessage(WM_LBUTTONUP, 0, Pixel(view, a + z.weg));
        EXPECT_TRUE(view->IsBilderAnzeigen());
        EXPECT_EQ(undo.CanUndo() != FALSE, z.schritt);
        // The drag moves by whole pixels: what the mouse went, in design units.
        const CFloatVect gegangen =
            ClientToDesign(view, Pixel(view, a + z.weg)) - ClientToDesign(view, Pixel(view, a));
        const CFloatVect nachher = view->GetVorlagebild()->GetOrigin();
        EXPECT_NEAR(nachher.x - vorher.x, z.schritt ? gegangen.x : 0, 0.5);
        EXPECT_NEAR(nachher.y - vorher.y, z.schritt ? gegangen.y : 0, 0.5);
    }
    struct Taste {
        UINT vk;
        CFloatVect weg;
    };
    // No modifier held from an earlier key: the plain nudge.
    QTest::keyRelease(view->GetWidget(), Qt::Key_Control);
    QTest::keyRelease(view->GetWidget(), Qt::Key_Shift);
    for (const Taste& t : {Taste{VK_RIGHT, {1, 0}}, Taste{VK_LEFT, {-1, 0}}, Taste{VK_UP, {0, 1}},
                           Taste{VK_DOWN, {0, -1}}}) {
        SCOPED_TRACE(t.vk);
        const CFloatVect vorher = view->GetVorlagebild()->GetOrigin();
        view->SendMessage(WM_KEYDOWN, t.vk, 0);
        const CFloatVect nachher = view->GetVorlagebild()->GetOrigin();
        EXPECT_NEAR(nachher.x - vorher.x, t.weg.x, 1e-3);
        EXPECT_NEAR(nachher.y - vorher.y, t.weg.y, 1e-3);
    }
    // Ctrl's ten units win over Shift's five.
    EXPECT_FLOAT_EQ(BSModusAlphabetBilder::NudgeWeite(TRUE, TRUE), 10.0F);
    EXPECT_FLOAT_EQ(BSModusAlphabetBilder::NudgeWeite(FALSE, TRUE), 5.0F);
    EXPECT_FLOAT_EQ(BSModusAlphabetBilder::NudgeWeite(FALSE, FALSE), 1.0F);
    view->SendMessage(WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_EQ(view->GetVorlagebild(), nullptr);
    ASSERT_TRUE(view->Undo());
    EXPECT_NE(view->GetVorlagebild(), nullptr);
    SchliesseOhneFrage();
}

// A press with Ctrl inverts the insert switch for that press only: with the
// switch off it adds a point, and the next plain press picks again.
TEST_F(AlphabetWerkzeugTest, CtrlInvertsTheInsertSwitchForOnePress) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->GetPunchKontext()->IsEinfuegeModus());
    CUndoManager& undo = view->GetDocument()->GetUndoManager();
    const CFloatVect p = view->GetBuchstabenBlock()->GetOrigin() + CFloatVect(60, 150);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, Pixel(view, p));
    view->SendMessage(WM_LBUTTONUP, MK_CONTROL, Pixel(view, p));
    EXPECT_EQ(undo.GetUndoName(), CString("Punkt einf\xFCgen"));
    EXPECT_TRUE(HatPunkt(view, p));
    EXPECT_FALSE(view->GetPunchKontext()->IsEinfuegeModus());
    undo.Clear();
    const CFloatVect leer = view->GetBuchstabenBlock()->GetOrigin() + CFloatVect(150, 250);
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, Pixel(view, leer));
    view->SendMessage(WM_LBUTTONUP, 0, Pixel(view, leer));
    EXPECT_FALSE(undo.CanUndo());
    SchliesseOhneFrage();
}

}  // namespace
}  // namespace progtest
