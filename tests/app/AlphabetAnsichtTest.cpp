// The alphabet editor view's operations on the fixture's letters, in the
// running program: stepping, the part commands through the frame, edit
// modes, picking and the rectangle selection, the handle codes of the frame
// lines and in move mode, frame drag and drop, stitch layers and cuts.

#include <vector>

#include "AlphabetFixture.h"
#include "model/EingabeKontext.h"
#include "model/WerkzeugZustand.h"
#include "model/blocks/datenbaustein/DatenBaustein.h"
#include "platform/core/Archive.h"
#include "platform/core/File.h"
#include "platform/ui/app/CmdUI.h"

namespace progtest {
namespace {

using AlphabetAnsichtTest = AlphabetUmgebung;

std::vector<BYTE> DokumentBytes(CAlphEditDoc& doc) {
    CMemFile datei;
    {
        CArchive ar(&datei, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
    }
    return datei.GetBytes();
}

// The letter's metric as one record.
std::vector<double> Metrik(CAlphEditDoc& doc) {
    const AktuellerBuchstabe* b = doc.GetAktuellerBuchstabe();
    return {b->GetVorbreite(), b->GetNachbreite(), b->GetGrundlinie(), b->GetOberlaenge(),
            b->GetPosition().x, b->GetPosition().y};
}

TEST_F(AlphabetAnsichtTest, SteppingGoesInCodeOrderAndAnswersZeroAtTheEnds) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    struct Fall {
        WORD zeichen, vorher, nachher;
    };
    const Fall faelle[] = {{'A', 0, 'B'}, {'B', 'A', 'C'}, {'C', 'B', 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(char(f.zeichen));
        ASSERT_TRUE(view->GeheZuZeichen(f.zeichen, TRUE));
        EXPECT_EQ(view->GetZeichen(), f.zeichen);
        EXPECT_EQ(view->GetVorherigesZeichen(), f.vorher);
        EXPECT_EQ(view->GetNaechstesZeichen(), f.nachher);
        EXPECT_EQ(m_frame->GetZeichenliste()->GetListe().GetCurSel(), int(f.zeichen - 'A'));
    }
    // A code the alphabet lacks goes nowhere.
    EXPECT_FALSE(view->GeheZuZeichen('Z', TRUE));
    EXPECT_EQ(view->GetZeichen(), WORD('C'));
    EXPECT_EQ(view->GetDocument()->GetAlphabet().GetNaechsterCode('Z'), 0);
    EXPECT_EQ(view->GetDocument()->GetAlphabet().GetVorherigerCode('Z'), WORD('C'));
    SchliesseOhneFrage();
}

// The end and start point commands arm the tools' action, the hole and
// secondary-contour commands start a new part, and the move switch is
// checked while on; each through the frame's command routing.
TEST_F(AlphabetAnsichtTest, ThePartCommandsAndTheMoveSwitchThroughTheFrame) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    struct Fall {
        UINT befehl;
        int aktion;
    };
    for (const Fall& f : {Fall{kCmdAlphEndpunkt, kAktionBerechnungsEnde},
                          Fall{kCmdAlphStartpunkt, kAktionBerechnungsStart}}) {
        SCOPED_TRACE(f.befehl);
        g_nAktion = kAktionKeine;
        m_frame->SendMessage(WM_COMMAND, f.befehl, 0);
        EXPECT_EQ(g_nAktion, f.aktion);
        EXPECT_EQ(view->GetPunchKontext()->GetCurrentObject(), view->GetBuchstabenObjekt());
    }
    g_nAktion = kAktionKeine;
    m_frame->SendMessage(WM_COMMAND, kCmdAlphLoch, 0);
    EXPECT_EQ(view->GetPunchKontext()->m_EditAuswahl.m_Loch, 1);
    m_frame->SendMessage(WM_COMMAND, kCmdAlphNebenkontur, 0);
    EXPECT_EQ(view->GetPunchKontext()->m_EditAuswahl.m_Loch, 0);
    EXPECT_EQ(view->GetPunchKontext()->m_EditAuswahl.m_Nebenkontur, 1);

    EXPECT_FALSE(view->IsVerschieben());
    m_frame->SendMessage(WM_COMMAND, kCmdAlphVerschieben, 0);
    EXPECT_TRUE(view->IsVerschieben());
    struct Pruefung : CCmdUI {
        int check = -1;
        void SetCheck(int n) override { check = n; }
    } pruefung;
    pruefung.m_nID = kCmdAlphVerschieben;
    pruefung.DoUpdate(view, FALSE);
    EXPECT_EQ(pruefung.check, 1);
    m_frame->SendMessage(WM_COMMAND, kCmdAlphVerschieben, 0);
    EXPECT_FALSE(view->IsVerschieben());
    SchliesseOhneFrage();
}

// Every frame line answers its code at a point on it; with the letter's
// fill as element the base and ascender lines stretch instead and the side
// lines give nothing; in move mode every point is the whole letter.
TEST_F(AlphabetAnsichtTest, HandleCodesPerFrameLineAndInMoveMode) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    struct Fall {
        const char* name;
        CFloatVect punkt;
        int ohneElement;
        int mitElement;
    };
    const Fall faelle[] = {
        {"base line", {100, -30}, kGriffGrundlinie, kGriffGrundlinieStrecken},
        {"ascender line", {100, 350}, kGriffOberlaenge, kGriffOberlaengeStrecken},
        {"space before", {-20, 150}, kGriffVorbreite, kGriffKeiner},
        {"space after", {230, 150}, kGriffNachbreite, kGriffKeiner},
        {"box top", {100, 300}, kGriffObenVerzerren, kGriffObenVerzerren},
        {"box bottom", {100, 0}, kGriffUntenVerzerren, kGriffUntenVerzerren},
        {"box left", {0, 150}, kGriffLinksVerzerren, kGriffLinksVerzerren},
        {"box right", {200, 150}, kGriffRechtsVerzerren, kGriffRechtsVerzerren},
        {"nothing", {600, 700}, kGriffKeiner, kGriffKeiner},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        view->GetPunchKontext()->Reset(TRUE);
        EXPECT_EQ(view->HitTestHandle(f.punkt), f.ohneElement);
        EXPECT_EQ(view->GetFadenkreuz(), f.ohneElement != kGriffKeiner ? kFadenkreuzKeines : kWerkzeugAlphabet);
        view->SelectLetterElement();
        EXPECT_EQ(view->HitTestHandle(f.punkt), f.mitElement);
    }
    m_frame->SendMessage(WM_COMMAND, kCmdAlphVerschieben, 0);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(view->HitTestHandle(f.punkt), kGriffBuchstabe);
    }
    SchliesseOhneFrage();
}

// A drag only previews; the drop is one undo step that moves its line by
// the offset, and undoing it gives back the document's archive and metric.
TEST_F(AlphabetAnsichtTest, FrameDragAndDropIsOneUndoStepAndUndoGivesBackTheDocument) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    CAlphEditDoc& doc = *view->GetDocument();
    struct Fall {
        const char* name;
        int code;
        size_t feld;  // the metric's field that moves (6: none)
        double weg;
    };
    const CFloatVect d(12, -8);
    const Fall faelle[] = {
        {"whole letter", kGriffBuchstabe, 4, 12},
        {"base line", kGriffGrundlinie, 2, -8},
        {"ascender line", kGriffOberlaenge, 3, -8},
        {"space before", kGriffVorbreite, 0, 12},
        {"space after", kGriffNachbreite, 1, 12},
        {"stretch to the ascender", kGriffOberlaengeStrecken, 6, 0},
        {"distort left", kGriffLinksVerzerren, 6, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        doc.GetUndoManager().Clear();
        const std::vector<BYTE> archiv = DokumentBytes(doc);
        const std::vector<double> metrik = Metrik(doc);
        const INT_PTR schritte = doc.GetUndoManager().GetCount();
        view->DragFrame(f.code, d);
        EXPECT_EQ(Metrik(doc), metrik);
        EXPECT_EQ(DokumentBytes(doc), archiv);
        ASSERT_TRUE(view->DropFrame(f.code, d));
        EXPECT_EQ(doc.GetUndoManager().GetCount(), schritte + 1);
        std::vector<double> erwartet = metrik;
        if (f.feld < 6) {
            erwartet[f.feld] += f.weg;
        }
        if (f.code == kGriffBuchstabe) {
            erwartet[5] += d.y;
        }
        EXPECT_EQ(Metrik(doc), erwartet);
        EXPECT_TRUE(view->IsBuchstabeGeaendert());
        ASSERT_TRUE(view->Undo());
        EXPECT_EQ(Metrik(doc), metrik);
        EXPECT_EQ(DokumentBytes(doc), archiv);
    }
    // No letter line for a code of none.
    EXPECT_FALSE(view->DropFrame(kGriffKeiner, d));
    SchliesseOhneFrage();
}

// A click on a contour point picks the letter, one beside it nothing; a
// rectangle around a point picks it, an empty one nothing.
TEST_F(AlphabetAnsichtTest, PickingAndTheRectangleSelectionInTheLetter) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    CDatenBaustein* block = view->GetBuchstabenBlock();
    const CFloatVect spitze = block->GetOrigin() + CFloatVect(100, 300);
    const CPoint pixel = view->CDIBSectionView::LogicalToClient(CPoint(int(spitze.x), int(spitze.y)));
    struct Fall {
        const char* name;
        CPoint punkt;
        bool trifft;
    };
    const Fall punkte[] = {{"the tip", pixel, true}, {"beside", pixel + CPoint(60, 0), false}};
    for (const Fall& f : punkte) {
        SCOPED_TRACE(f.name);
        view->GetPunchKontext()->Reset(TRUE);
        EXPECT_EQ(view->PickElement(f.punkt, FALSE), f.trifft ? block : nullptr);
    }
    const Fall rechtecke[] = {{"around the tip", pixel, true}, {"empty", pixel + CPoint(60, 60), false}};
    for (const Fall& f : rechtecke) {
        SCOPED_TRACE(f.name);
        view->GetPunchKontext()->Reset(TRUE);
        const CRect r(f.punkt.x - 8, f.punkt.y - 8, f.punkt.x + 8, f.punkt.y + 8);
        EXPECT_EQ(view->PickElementsInRect(r, FALSE), f.trifft ? block : nullptr);
        EXPECT_EQ(view->IsEditierbar() != FALSE, f.trifft);
    }
    SchliesseOhneFrage();
}

// The stitch layers and the cuts through the punching library, each one
// undo step; the edit mode follows and goes back with undo.
TEST_F(AlphabetAnsichtTest, LayersAndCutsThroughThePunchingLibrary) {
    CAlphEditView* view = Oeffne();
    ASSERT_NE(view, nullptr);
    CAlphEditDoc& doc = *view->GetDocument();
    EXPECT_EQ(view->GetEditMode(), kAlphModusKonturen);
    view->SelectLetterElement();
    struct Fall {
        const char* name;
        BOOL (CAlphEditView::*rechne)();
        int modus;
    };
    const Fall faelle[] = {{"stitch layers", &CAlphEditView::LagenBerechnen, kAlphModusLagen},
                           {"cuts", &CAlphEditView::SchnitteBerechnen, kAlphModusSchnitte}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        doc.GetUndoManager().Clear();
        const std::vector<BYTE> archiv = DokumentBytes(doc);
        const INT_PTR schritte = doc.GetUndoManager().GetCount();
        ASSERT_TRUE((view->*f.rechne)());
        EXPECT_EQ(doc.GetUndoManager().GetCount(), schritte + 1);
        EXPECT_EQ(view->GetEditMode(), f.modus);
        ASSERT_TRUE(view->Undo());
        EXPECT_EQ(DokumentBytes(doc), archiv);
        EXPECT_EQ(view->GetEditMode(), kAlphModusKonturen);
    }
    // The edit modes set directly once the letter has its layers; a mode
    // that is none leaves the mode as it is.
    ASSERT_TRUE(view->LagenBerechnen());
    for (int modus : {kAlphModusKonturen, kAlphModusLagen, kAlphModusKonturen}) {
        SCOPED_TRACE(modus);
        view->SetEditMode(modus);
        EXPECT_EQ(view->GetEditMode(), modus);
    }
    view->SetEditMode(7);
    EXPECT_EQ(view->GetEditMode(), kAlphModusKonturen);
    SchliesseOhneFrage();
}

}  // namespace
}  // namespace progtest
