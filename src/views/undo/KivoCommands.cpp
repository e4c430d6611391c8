// The automatic digitizing commands.

#include "views/undo/KivoCommands.h"

#include "document/EditDoc.h"
#include "document/bild/BildBaustein.h"
#include "model/EingabeKontext.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/text/TextController.h"
#include "pictures/DibImage.h"
#include "platform/ui/MessageBox.h"
#include "views/edit/EditView.h"
#include "views/edit/KivoAssistentErgebnis.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

namespace {

// What the design may hold and still count as empty: guide lines, drawing
// lines and template pictures.
constexpr int kLeerPruefung =
    CEdit_Doc::kLeerOhneHilfslinien | CEdit_Doc::kLeerOhneZeichenlinien | CEdit_Doc::kLeerOhneVorlagen;

// Detaches the text controller, if the view has one, from its current text, so that it does not
// point to a block that is about to be deleted.
void VergissText(CEdit_View* view) {
    if (CTextController* text = view->GetTextController()) {
        text->SetCurrent(nullptr, nullptr, nullptr);
    }
}

void VergissKontext(CEdit_View* view) {
    if (CEingabeKontext* kontext = view->GetEingabeKontext()) {
        kontext->Reset(TRUE);
    }
}

// Gives null both when no block has the id and when the block is not a picture, because
// dynamic_cast passes a null pointer through.
CBildBaustein* BildMitId(CVuqView* view, int id) {
    return dynamic_cast<CBildBaustein*>(view->FindBaustein(id));
}

}  // namespace

// ---- drawing lines ---------------------------------------------------------------

KivoZeichnungCommand::KivoZeichnungCommand() {
    m_Name = LoadCommandName(kNameKivoZeichnung);
}

KivoZeichnungCommand::~KivoZeichnungCommand() {
    m_Schnappschuesse.DeleteAll();
}

bool KivoZeichnungCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // Two kinds of input are remembered for Undo. Points selected in the drawing-line editor are
    // kept as editor state with m_Ids emptied; selected drawing blocks are kept as ids. Undo later
    // tells the two apart by whether m_Ids is empty.
    if (edit->IsZeichnungsModus(false) && edit->GetHelplineEditor().HasSelection() > 0) {
        edit->GetHelplineEditor().GetState(m_EditorZustand);
        m_Ids.RemoveAll();
    } else if (edit->IsBausteinModus(false) && edit->GetEditLevel() == kEbeneZeichnung &&
               !edit->GetMarkierteBausteine()->IsEmpty()) {
        layout::AuswahlIds(edit, m_Ids);
    }
    // The ids filled in here are all that Undo has to find the digitized blocks by, and the result
    // decides whether the command counts as done.
    return edit->DigitalisiereZeichnung(m_NeueIds);
}

bool KivoZeichnungCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    // The copies must be taken while the blocks still exist; Redo puts these copies back instead
    // of digitizing again.
    SnapshotByIds(view, m_NeueIds, m_Schnappschuesse);
    layout::LeereAuswahl(edit);
    RemoveByIds(view, m_NeueIds);
    layout::Hinweis(view, kHinweisListe, &m_Schnappschuesse);
    // Ids mean that blocks were selected at Do; without ids the state of the drawing-line editor
    // is put back.
    if (m_Ids.GetSize() != 0) {
        layout::WaehleIds(edit, m_Ids);
    } else {
        edit->GetHelplineEditor().SetState(&m_EditorZustand);
    }
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

bool KivoZeichnungCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::LeereAuswahl(edit);
    edit->GetHelplineEditor().Clear();
    InsertCopies(view, m_Schnappschuesse, false);
    layout::Hinweis(view, kHinweisListe, &m_Schnappschuesse);
    layout::Hinweis(view, kHinweisAuswahl);
    // The blocks are in the design again, possibly to be changed by later commands, so the next
    // Undo takes new copies.
    m_Schnappschuesse.DeleteAll();
    return true;
}

// ---- the wizard on a template picture ---------------------------------------------

KivoBildCommand::KivoBildCommand() {
    m_Name = LoadCommandName(kNameKivoBild);
}

KivoBildCommand::~KivoBildCommand() {
    m_DesignVorher.DeleteAll();
}

// A sole template picture is used without being selected. Otherwise exactly one block must be
// selected on the template picture level, and it must be a picture. Only this second way notes
// m_nAuswahlBildId: with three pictures and one selected its id is kept, with a single picture the
// field stays 0 and Undo leaves mode and selection alone.
CBildBaustein* KivoBildCommand::FindePicture(CEdit_View* view) {
    CBausteinList* bilder = view->GetVorlagebilder();
    if (bilder != nullptr && bilder->GetCount() == 1) {
        return dynamic_cast<CBildBaustein*>(static_cast<CBaustein*>(bilder->GetHead()));
    }
    CBausteinList* auswahl = view->GetMarkierteBausteine();
    if (!view->IsBausteinModus(false) || view->GetEditLevel() != kEbeneVorlagebilder ||
        auswahl == nullptr || auswahl->GetCount() != 1) {
        return nullptr;
    }
    auto* bild = dynamic_cast<CBildBaustein*>(static_cast<CBaustein*>(auswahl->GetHead()));
    if (bild != nullptr) {
        m_nAuswahlBildId = bild->GetId();
    }
    return bild;
}

// Empties the design after copying its blocks to m_DesignVorher. That list serves both
// StelleDesignHer, when the run comes to nothing, and Undo, when it succeeds.
void KivoBildCommand::LoescheDesign(CEdit_View* view) {
    CEdit_Doc* doc = view->GetEditDoc();
    SnapshotList(doc->GetBausteine(), m_DesignVorher);
    if (view->IsBausteinModus(false) && view->GetEditLevel() == kEbeneBausteine) {
        layout::LeereAuswahl(view);
    }
    VergissKontext(view);
    VergissText(view);
    // The stitch order refers to blocks that the design list holds, so its entries are dropped
    // without deleting before DeleteAll destroys the blocks themselves.
    doc->GetStichfolgeListe().RemoveAll();
    doc->GetBausteine().DeleteAll();
    doc->SetModifiedFlag(TRUE);
    layout::Hinweis(view, kHinweisAusdehnung);
}

// Yes empties the design, No keeps it and lets the wizard add to it, and Cancel ends Do before the
// wizard starts. A design that counts as empty raises no question.
bool KivoBildCommand::FrageLoeschen(CEdit_View* view) {
    CEdit_Doc* doc = view->GetEditDoc();
    if (doc == nullptr || doc->IsLeer(kLeerPruefung)) {
        return true;
    }
    const int antwort = AfxMessageBox(LoadResString(kFrageStichdatenLoeschen), MB_YESNOCANCEL);
    if (antwort == IDCANCEL) {
        return false;
    }
    if (antwort == IDYES) {
        LoescheDesign(view);
    }
    return true;
}

// An empty list means that nothing was deleted in this run, either because the user answered No or
// because there was nothing to ask about.
void KivoBildCommand::StelleDesignHer(CEdit_View* view) {
    if (m_DesignVorher.IsEmpty()) {
        return;
    }
    InsertCopies(view, m_DesignVorher, false);
    m_DesignVorher.DeleteAll();
    layout::Hinweis(view, kHinweisAusdehnung);
}

bool KivoBildCommand::UebernimmBild(CEdit_View* view, CBildBaustein* bild,
                                    const CDibImage* optimiert, double helligkeit,
                                    double saettigung) {
    if (optimiert == nullptr) {
        return false;
    }
    // The copy is taken before the new image overwrites the old one. It is given the caller's
    // colour values because Do may have changed the picture for the wizard: a picture at 0.5 and
    // 0.5 now stands at 0.0 and 1.0, and Undo must bring back 0.5 and 0.5.
    auto* kopie = static_cast<CBildBaustein*>(bild->CloneWithId());
    kopie->SetBrightnessSaturation(helligkeit, saettigung);
    m_pBildKopie.reset(kopie);
    bild->GetOriginalImage()->Assign(*optimiert);
    bild->RestoreDisplay(nullptr);
    view->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
    view->SelectBaustein(bild, false);
    return true;
}

// The blocks leave the list and pass to the result: a single block is returned itself, several
// become children of a new group in their old order. Three blocks with an offset of (40, -10) thus
// give one group moved by 40 and -10, and the caller must take it over.
CBaustein* KivoBildCommand::Zusammenfassen(CBausteinList& bloecke, const CPoint& versatz) {
    if (bloecke.IsEmpty()) {
        return nullptr;
    }
    CBaustein* ergebnis = nullptr;
    if (bloecke.GetCount() == 1) {
        ergebnis = static_cast<CBaustein*>(bloecke.RemoveHead());
        ergebnis->RecalcExtents();
        ergebnis->ResetTransform();
    } else {
        auto* gruppe = new CGruppe();
        // Read before the loop, which takes the first block out of the list.
        const CFloatVect ref = static_cast<CBaustein*>(bloecke.GetHead())->GetRefPoint();
        while (!bloecke.IsEmpty()) {
            auto* block = static_cast<CBaustein*>(bloecke.RemoveHead());
            block->RecalcExtents();
            block->ResetTransform();
            block->CycleSelection(0);
            gruppe->GetChildren().AddTail(block);
        }
        gruppe->SetRefPoint(ref);
        gruppe->RecalcExtents();
        gruppe->ResetTransform();
        ergebnis = gruppe;
    }
    ergebnis->ClearMoved();
    ergebnis->MoveBy(CFloatVect(float(versatz.x), float(versatz.y)));
    return ergebnis;
}

// Adds the result to the drawing lines and makes it current in the drawing-line editor. A nonzero
// m_nZeichnungId later tells Undo that this was the outcome.
bool KivoBildCommand::UebernimmZeichnung(CEdit_View* view, CBausteinList& bloecke,
                                         const CPoint& versatz) {
    CBaustein* block = Zusammenfassen(bloecke, versatz);
    if (block == nullptr) {
        return false;
    }
    m_nZeichnungId = block->GetId();
    view->GetEditDoc()->GetZeichenlinien().AddTail(block);
    view->ShowZeichnung(true);
    view->SetToolCmd(kWerkzeugZeichnung);
    layout::LeereAuswahl(view);
    view->GetHelplineEditor().SetCurrent(block);
    return true;
}

// The design list receives the one combined block, while the stitch order receives its leaves. A
// group with three leaves therefore adds one entry to the first and three to the second.
bool KivoBildCommand::UebernimmBausteine(CEdit_View* view, CBausteinList& bloecke,
                                         const CPoint& versatz) {
    CBaustein* block = Zusammenfassen(bloecke, versatz);
    if (block == nullptr) {
        return false;
    }
    CEdit_Doc* doc = view->GetEditDoc();
    doc->GetBausteine().AddTail(block);
    doc->GetBausteine().SetParent(0);
    CBausteinList blaetter;
    block->CollectLeaves(blaetter);
    for (POSITION pos = blaetter.GetHeadPosition(); pos != nullptr;) {
        doc->GetStichfolgeListe().AddTail(blaetter.GetNextBaustein(pos));
    }
    // Only the pointers are dropped; the leaves still belong to the block in the design.
    blaetter.RemoveAll();
    doc->GetStichfolgeListe().NumberDataBlocks();
    m_nDesignId = block->GetId();
    return true;
}

void KivoBildCommand::NachBausteinen(CEdit_View* view, CBildBaustein* bild, double helligkeit,
                                     double saettigung) {
    // These are the values from before Do touched the picture, not its present ones; Undo needs
    // them to take back the fading on the next line.
    m_dHelligkeit = helligkeit;
    m_dSaettigung = saettigung;
    bild->SetBrightnessSaturation(kBlass, kBlass);
    layout::LeereAuswahl(view);
    layout::Hinweis(view, kHinweisAusdehnung);
    CBausteinList& folge = view->GetEditDoc()->GetStichfolgeListe();
    folge.CalcStitches(kBerechneMitAnschluss, view, nullptr);
    if (CEingabeKontext* kontext = view->GetEingabeKontext()) {
        kontext->CheckElement(FALSE);
    }
    // Calculation errors are reported and cleared but do not undo the result: the blocks stay and
    // Do still returns true.
    if (folge.CountCalcErrors() > 0) {
        AfxMessageBox(LoadResString(kTextFehlerBerechnung), MB_OK);
        folge.ClearCalcErrors();
    }
    view->SetFilmStripMarks(TRUE, nullptr);
    view->SetToolCmd(kWerkzeugKoordinaten);
    layout::Hinweis(view, kHinweisAusdehnung);
}

bool KivoBildCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || edit->GetEditDoc() == nullptr) {
        return false;
    }
    CBildBaustein* bild = FindePicture(edit);
    if (bild == nullptr || bild->GetDisplayImage() == nullptr) {
        return false;
    }
    // Undo and Redo look the picture up by this id, since TauscheBild replaces the object and a
    // pointer would not survive.
    m_nBildId = bild->GetId();
    if (!FrageLoeschen(edit)) {
        return false;
    }
    // The wizard sees a faded picture at its true colours.
    const double helligkeit = bild->GetBrightness();
    const double saettigung = bild->GetSaturation();
    if (helligkeit == kBlass && saettigung == kBlass) {
        bild->SetBrightnessSaturation(0.0, 1.0);
    }
    CRect rahmen;
    // For a frame with left 10, top 20, right 110 and bottom 80 the height is 60, so the wizard
    // gets 10, 80, 110, 140: the same size, starting at the frame's bottom value.
    bild->GetBoundRectWithRef(rahmen);
    // The wizard's results hang below the picture's upper left corner.
    const CRect rechteck(rahmen.left, rahmen.bottom, rahmen.right,
                         rahmen.bottom + rahmen.Height());
    KivoAssistentErgebnis ergebnis;
    const int antwort = edit->FuehreKivoAssistentAus(*bild->GetDisplayImage(), rechteck, ergebnis);
    bool erfolg = false;
    // Result 1 and any unlisted value leave erfolg false, so they make no history entry and bring
    // a deleted design back.
    switch (antwort) {
        case 1:
            edit->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
            break;
        case 2:
            erfolg = UebernimmBild(edit, bild, ergebnis.m_bOptimiert ? &ergebnis.m_OptimiertesBild
                                                                     : nullptr,
                                   helligkeit, saettigung);
            break;
        case 3:
            erfolg = UebernimmZeichnung(edit, ergebnis.m_Zeichnung, ergebnis.m_Versatz);
            break;
        case 4:
            erfolg = UebernimmBausteine(edit, ergebnis.m_Bausteine, ergebnis.m_Versatz);
            break;
        default:
            break;
    }
    // Leaves early because the picture is to stay faded after this result; all other outcomes get
    // their former colour values back below.
    if (antwort == 4 && erfolg) {
        NachBausteinen(edit, bild, helligkeit, saettigung);
        return true;
    }
    bild->SetBrightnessSaturation(helligkeit, saettigung);
    if (!erfolg) {
        // No history entry: the design must be as the user left it.
        StelleDesignHer(edit);
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return erfolg;
}

// Undo and Redo call this before removing anything, so that selection, drawing-line editor, input
// context and text controller let go of the blocks.
void KivoBildCommand::LeereAnsicht(CEdit_View* view) {
    layout::LeereAuswahl(view);
    view->GetHelplineEditor().Clear();
    VergissKontext(view);
    VergissText(view);
}

// The same exchange serves both directions. After Undo the snapshot holds the improved picture,
// after Redo the earlier one. The present picture is cloned before it is removed, and the old
// snapshot is inserted before reset destroys it.
void KivoBildCommand::TauscheBild(CVuqView* view) {
    CBaustein* jetzt = view->FindBaustein(m_nBildId);
    CBaustein* naechste = jetzt != nullptr ? jetzt->CloneWithId() : nullptr;
    RemoveById(view, m_nBildId);
    InsertCopy(view, m_pBildKopie.get(), false);
    m_pBildKopie.reset(naechste);
}

// At most one of the three results applies in a run, shown by the picture copy, the design id or
// the drawing id. The result is copied for Redo and removed first, then the deleted design comes
// back.
bool KivoBildCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    LeereAnsicht(edit);
    if (m_pBildKopie) {
        TauscheBild(view);
    }
    if (m_nDesignId != 0) {
        CBaustein* block = view->FindBaustein(m_nDesignId);
        m_pDesignKopie.reset(block != nullptr ? block->CloneWithId() : nullptr);
        RemoveById(view, m_nDesignId);
        if (CBildBaustein* bild = BildMitId(view, m_nBildId)) {
            bild->SetBrightnessSaturation(m_dHelligkeit, m_dSaettigung);
        }
    }
    if (m_nZeichnungId != 0) {
        CBaustein* block = view->FindBaustein(m_nZeichnungId);
        m_pZeichnungKopie.reset(block != nullptr ? block->CloneWithId() : nullptr);
        RemoveById(view, m_nZeichnungId);
    }
    if (!m_DesignVorher.IsEmpty()) {
        // The ids must be read before the list is emptied; Redo uses them to take the old design
        // out again. If nothing was deleted they stay empty and Redo skips that step.
        layout::IdsVon(m_DesignVorher, m_DesignIds);
        InsertCopies(view, m_DesignVorher, false);
        m_DesignVorher.DeleteAll();
    }
    if (m_nAuswahlBildId != 0) {
        edit->SwitchEditMode(kWerkzeugBaustein, kEbeneVorlagebilder);
        edit->SelectBausteinById(m_nAuswahlBildId, false);
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}

// Works from the copies Undo made, without the wizard, the question or a new stitch calculation.
// Each copy is released once inserted, because the next Undo clones the block anew.
bool KivoBildCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    LeereAnsicht(edit);
    if (m_DesignIds.GetSize() != 0) {
        // Refills the list that Undo emptied, so that the next Undo can bring the old design back
        // again.
        SnapshotByIds(view, m_DesignIds, m_DesignVorher);
        RemoveByIds(view, m_DesignIds);
    }
    if (m_pBildKopie) {
        TauscheBild(view);
    }
    if (m_pZeichnungKopie) {
        InsertCopy(view, m_pZeichnungKopie.get(), false);
        m_pZeichnungKopie.reset();
        edit->SetToolCmd(kWerkzeugZeichnung);
    }
    if (m_pDesignKopie) {
        InsertCopy(view, m_pDesignKopie.get(), false);
        // Design blocks also need their place in the stitch order, which drawing lines do not; the
        // block has to be back in the design first.
        RestoreStitchOrder(view);
        m_pDesignKopie.reset();
        edit->SetToolCmd(kWerkzeugKoordinaten);
        // Undo gave the picture its own colours back, so it is faded again; the noted values stay
        // for the next Undo.
        if (CBildBaustein* bild = BildMitId(view, m_nBildId)) {
            bild->SetBrightnessSaturation(kBlass, kBlass);
        }
    }
    layout::Hinweis(view, kHinweisAusdehnung);
    return true;
}
