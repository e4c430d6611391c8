// The lettering-shape commands.

#include "views/undo/HuellformCommands.h"

#include "common/ProgramFolders.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "views/edit/EditView.h"
#include "views/hilfslinie/HelplineEditor.h"
#include "views/undo/CommandName.h"
#include "views/undo/LayoutHilfe.h"

namespace {

// Changes the shape of lettering: drags of its handles, its place on a help line, its envelope,
// and the fit, direction, angles and distance of text on a curve. The drag commands and the one
// that takes texts off a line copy the whole selection at Do and undo by swapping those copies in
// through SetzeVorherEin. The commands built on TextFormCommand work on one block by id; some keep
// a clone of it for the undo, others a former value or nothing. Since an undo can delete blocks,
// the text controller has to let go of its current text first and be given the new object
// afterwards.
constexpr char kHuellformBibliothek[] = "zezeve.ini";

// The values a text is put onto (or taken off) a help line with: the
// default flags and factors, no spacing, the middle left as it is.
constexpr int kLinienFlags = -1;
constexpr float kLinienGroesse = 1.0f;
constexpr float kLinienBreite = 1.0f;
constexpr float kLinienAbstand = 0.0f;
constexpr float kLinienMitte = 1000000.0f;

// A null line takes the text off its help line; the same default values serve both directions.
void HaengeAn(CTextBaustein* text, CHelplineBaustein* linie) {
    text->AttachToHelpline(linie, kLinienFlags, kLinienGroesse, kLinienBreite, kLinienAbstand,
                           kLinienMitte);
}

CRect Rechteck(CEdit_View* view, CBaustein* block) {
    CRect r;
    // Without a block the rectangle stays as constructed, so callers may pass the result of a
    // failed search.
    if (block != nullptr) {
        view->GetMarkRect(&r, block);
    }
    return r;
}

void Zeichne(CEdit_View* view, CRect vorher, CBaustein* block) {
    const CRect nachher = Rechteck(view, block);
    // Joins the old and the new extent, so that the old picture is wiped as well: from 0 to 50
    // before and 30 to 90 after, the range 0 to 90 is redrawn. The caller therefore has to measure
    // before it changes the text.
    vorher.UnionRect(&vorher, &nachher);
    view->BroadcastUpdateRect(vorher);
}

bool IstTextArt(const CBaustein* block) {
    // The block must not be null; the caller tests that first.
    const int typ = block->GetTyp();
    return typ == kTypTextLeer || typ == kTypTextAufLinie || typ == kTypText;
}

// The id of the text controller's current text when it is among the ids
// (the controller then lets go of it, as the block is about to be
// deleted); else 0.
int LoeseAktuellenText(CVuqView* view, const CDWordArray& ids) {
    CTextController* controller = view->GetTextController();
    CTextBaustein* text = controller != nullptr ? controller->GetCurrentText() : nullptr;
    // A current text that is not about to be deleted stays current, and 0 tells the caller that
    // there is nothing to take up again.
    if (text == nullptr || !ContainsId(ids, text->GetId())) {
        return 0;
    }
    controller->SetCurrent(nullptr, nullptr, nullptr);
    return text->GetId();
}

// The controller takes up the re-inserted copy of the text it let go of.
void FasseTextWieder(CVuqView* view, int id) {
    // The search by id finds the new object, as the old pointer is no longer valid. With id 0, or
    // if no text is found, the controller is left as it is.
    auto* text = id != 0 ? dynamic_cast<CTextBaustein*>(view->FindBaustein(id)) : nullptr;
    if (text != nullptr) {
        // The controller needs no test here: a nonzero id is handed out by LoeseAktuellenText,
        // which had one.
        view->GetTextController()->SetCurrent(text, text->GetFirstLine(), nullptr);
    }
}

// The copies of the blocks at Do put back in place of the blocks, and the
// selection of then restored.
bool SetzeVorherEin(BausteinUndoCommand& befehl, CVuqView* view, const CBausteinList& vorher,
                    const CDWordArray& auswahl) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    CDWordArray ids;
    // The blocks to remove are named by the copies themselves, so the blocks that go are those
    // that come back.
    layout::IdsVon(vorher, ids);
    // The view must not keep blocks that are about to be deleted.
    layout::LeereAuswahl(edit);
    // Has to happen while the text still exists, as its id is read from it; the id then bridges
    // the removal and the insertion.
    const int aktuell = LoeseAktuellenText(view, ids);
    befehl.RemoveByIds(view, ids);
    // The copies stay in the command's list, so the same undo can run again after a redo.
    befehl.InsertCopies(view, vorher, false);
    FasseTextWieder(view, aktuell);
    layout::WaehleIds(edit, auswahl);
    layout::Hinweis(view, kHinweisAuswahl);
    return true;
}

// The selection's ids and copies, after the lists were numbered.
void MerkeAuswahlVon(CEdit_View* view, CBausteinList& vorher, CDWordArray& ids) {
    view->RenumberLists();
    CBausteinList auswahl;
    layout::AuswahlListe(view, auswahl);
    // These are clones that the command owns and its destructor deletes.
    CloneListWithIds(auswahl, vorher);
    // Lets go of the pointers without deleting: the selected blocks still belong to the design.
    auswahl.RemoveAll();
    layout::AuswahlIds(view, ids);
}

}  // namespace

CString GetHuellformBibliothek() {
    return JoinPfad(GetPfad(kPfadProgramm), kHuellformBibliothek);
}

// ---- handle drags -------------------------------------------------------------------

TextZerrenBasis::TextZerrenBasis(const CFloatVect& zug, int griff) : m_Zug(zug), m_nGriff(griff) {
    m_Name = LoadCommandName(kNameZerren);
}

TextZerrenBasis::~TextZerrenBasis() {
    m_Vorher.DeleteAll();
}

bool TextZerrenBasis::MerkeAuswahl(CEdit_View* view) {
    MerkeAuswahlVon(view, m_Vorher, m_Ids);
    m_nBlockId = layout::ErsteAuswahlId(view);
    // An id of 0 means that nothing is selected; Do then ends before the drag.
    return m_nBlockId != 0;
}

bool TextZerrenBasis::Undo(CVuqView* view) {
    return SetzeVorherEin(*this, view, m_Vorher, m_Ids);
}

bool TextZerrenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    // The order of the terms matters: the copies must be complete before the drag changes the
    // blocks.
    return edit != nullptr && MerkeAuswahl(edit) && edit->DragTextEnvelope(m_nGriff, m_Zug);
}

bool TextZerrenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    // The drag works on the selection, so the blocks selected at Do have to be selected again
    // before it is repeated.
    layout::WaehleIds(edit, m_Ids);
    return edit->DragTextEnvelope(m_nGriff, m_Zug);
}

bool KurventextZerrenCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || !MerkeAuswahl(edit)) {
        return false;
    }
    if (CBaustein* block = view->FindBaustein(m_nBlockId)) {
        // Read before the drag, so that Redo can bring the block back to the selection state in
        // which the handle was pulled.
        m_nAuswahlZustand = block->GetSelection();
    }
    return edit->DragMarkedHandle(m_nGriff, m_Zug);
}

bool KurventextZerrenCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    if (CBaustein* block = view->FindBaustein(m_nBlockId)) {
        // Selecting by id alone does not carry the recorded state; it is handed over here, before
        // the handle number is used again.
        block->CycleSelection(m_nAuswahlZustand);
    }
    return edit->DragMarkedHandle(m_nGriff, m_Zug);
}

// ---- text on a help line -----------------------------------------------------------

TextVonKurveCommand::TextVonKurveCommand() {
    m_Name = LoadCommandName(kNameTextAufKurve);
}

TextVonKurveCommand::~TextVonKurveCommand() {
    m_Vorher.DeleteAll();
}

// Shared by Do and Redo, so it goes by the current selection; Redo must restore that from m_Ids
// beforehand.
void TextVonKurveCommand::LoeseAuswahl(CEdit_View* view) {
    CBausteinList auswahl;
    layout::AuswahlListe(view, auswahl);
    for (POSITION pos = auswahl.GetHeadPosition(); pos != nullptr;) {
        auto* text = dynamic_cast<CTextBaustein*>(auswahl.GetNextBaustein(pos));
        // Blocks that are no text, and texts that are not on a line, are passed over, so a mixed
        // selection is allowed.
        if (text == nullptr || text->GetTyp() != kTypTextAufLinie) {
            continue;
        }
        const CRect vorher = Rechteck(view, text);
        HaengeAn(text, nullptr);
        // Comes after the detaching, so that the letters are laid out without the line, and before
        // the redraw, which measures the new extent.
        text->ArrangeLetters(view->GetTextController(), -1, nullptr, false, -1);
        Zeichne(view, vorher, text);
    }
    auswahl.RemoveAll();
}

bool TextVonKurveCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    // Copies are needed for the undo, since the detached text no longer tells which line it was on
    // or with what settings.
    MerkeAuswahlVon(edit, m_Vorher, m_Ids);
    LoeseAuswahl(edit);
    return true;
}

bool TextVonKurveCommand::Undo(CVuqView* view) {
    return SetzeVorherEin(*this, view, m_Vorher, m_Ids);
}

bool TextVonKurveCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    layout::Hinweis(view, kHinweisAuswahl);
    layout::WaehleIds(edit, m_Ids);
    // Works on the restored selection; the copies from Do remain valid for the next undo.
    LoeseAuswahl(edit);
    return true;
}

TextAufKurveCommand::TextAufKurveCommand() {
    // Uses the same name entry as the command that takes texts off a line.
    m_Name = LoadCommandName(kNameTextAufKurve);
}

bool TextAufKurveCommand::Do(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr) {
        return false;
    }
    view->RenumberLists();
    CTextController* controller = view->GetTextController();
    CTextBaustein* text = controller != nullptr ? controller->GetCurrentText() : nullptr;
    CHelplineBaustein* linie = edit->GetHelplineEditor().GetCurrent();
    // The partners are the controller's current text and the help line editor's current line, not
    // the selection; with either one missing nothing is changed.
    if (text == nullptr || linie == nullptr) {
        return false;
    }
    // Ids are kept rather than pointers, because undoing other steps can replace both blocks by
    // new objects under the same ids.
    m_nTextId = text->GetId();
    m_nHilfslinieId = linie->GetId();
    const CRect vorher = Rechteck(edit, text);
    HaengeAn(text, linie);
    Zeichne(edit, vorher, text);
    return true;
}

bool TextAufKurveCommand::Undo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    auto* text = edit != nullptr ? dynamic_cast<CTextBaustein*>(view->FindBaustein(m_nTextId))
                                 : nullptr;
    if (text == nullptr) {
        return false;
    }
    if (CTextController* controller = view->GetTextController()) {
        // Makes the text current again, as another one may have been taken up since Do.
        controller->SetCurrent(text, text->GetFirstLine(), nullptr);
    }
    const CRect vorher = Rechteck(edit, text);
    HaengeAn(text, nullptr);
    Zeichne(edit, vorher, text);
    return true;
}

bool TextAufKurveCommand::Redo(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    auto* text = edit != nullptr ? dynamic_cast<CTextBaustein*>(view->FindBaustein(m_nTextId))
                                 : nullptr;
    auto* linie = edit != nullptr
                      ? dynamic_cast<CHelplineBaustein*>(view->FindBaustein(m_nHilfslinieId))
                      : nullptr;
    // Both blocks are looked up before anything changes, so a missing one leaves text and editor
    // untouched.
    if (text == nullptr || linie == nullptr) {
        return false;
    }
    edit->GetHelplineEditor().SetCurrent(linie);
    const CRect vorher = Rechteck(edit, text);
    HaengeAn(text, linie);
    Zeichne(edit, vorher, text);
    return true;
}

// ---- one text block by id ------------------------------------------------------------

CBaustein* TextFormCommand::Finde(CVuqView* view) const {
    // A result other than null also proves that the view is an edit view, which is why callers use
    // AlsEditView afterwards without testing it.
    return layout::AlsEditView(view) != nullptr ? view->FindBaustein(m_nBlockId) : nullptr;
}

bool TextFormCommand::MerkeKopie(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    // Replaces a clone from an earlier call and frees it. The clone keeps the block's id, by which
    // it is found after it has been put back.
    m_pKopie.reset(block->CloneWithId());
    return true;
}

bool TextFormCommand::StelleKopieHer(CVuqView* view) {
    CEdit_View* edit = layout::AlsEditView(view);
    if (edit == nullptr || !m_pKopie) {
        return false;
    }
    const CRect vorher = Rechteck(edit, view->FindBaustein(m_nBlockId));
    layout::LeereAuswahl(edit);
    CDWordArray id;
    id.Add(DWORD(m_nBlockId));
    // The returned id is not needed, since the controller is set anew further down whether or not
    // this text was its current one.
    LoeseAktuellenText(view, id);
    // A block that vanished meanwhile finds nothing to remove; the copy
    // still goes back.
    RemoveById(view, m_nBlockId);
    // The clone is lent, not given away: m_pKopie goes on owning it, so a later undo can insert
    // from it again.
    InsertCopy(view, m_pKopie.get(), false);
    RestoreStitchOrder(view);
    // Searched for again, because the block found before the removal has been deleted.
    CBaustein* block = view->FindBaustein(m_nBlockId);
    if (CTextController* controller = view->GetTextController()) {
        auto* text = dynamic_cast<CTextBaustein*>(block);
        // A block that is no text, or whose type is not one of the three text types, leaves the
        // controller without a current text.
        controller->SetCurrent(text != nullptr && IstTextArt(text) ? text : nullptr, nullptr,
                               nullptr);
    }
    edit->SelectBausteinById(m_nBlockId, false);
    Zeichne(edit, vorher, block);
    return true;
}

HuelleEntfernenCommand::HuelleEntfernenCommand(int blockId) : TextFormCommand(blockId) {
    m_Name = LoadCommandName(kNameHuellform);
}

bool HuelleEntfernenCommand::Do(CVuqView* view) {
    if (!MerkeKopie(view)) {
        return false;
    }
    // Do is the saving of the clone followed by the same step as a redo; Redo itself saves
    // nothing, so the first clone stays the undo state.
    return Redo(view);
}

bool HuelleEntfernenCommand::Redo(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    ClearTextEnvelope(layout::AlsEditView(view), dynamic_cast<CTextBaustein*>(block));
    return true;
}

HuelleSetzenCommand::HuelleSetzenCommand(int blockId, const CString& huelle)
    : TextFormCommand(blockId), m_sHuelle(huelle) {
    m_Name = LoadCommandName(kNameHuellform);
}

bool HuelleSetzenCommand::Setze(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    // Unlike HuelleAendernCommand this uses the variant that keeps the reference point.
    ApplyTextEnvelopeKeepRef(layout::AlsEditView(view), dynamic_cast<CTextBaustein*>(block),
                             m_sHuelle, GetHuellformBibliothek());
    return true;
}

bool HuelleSetzenCommand::Undo(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    // No clone is kept; undoing means clearing the envelope. The command therefore suits a text
    // that had none before, while replacing an existing envelope is the task of
    // HuelleAendernCommand, which saves a copy.
    ClearTextEnvelope(layout::AlsEditView(view), dynamic_cast<CTextBaustein*>(block));
    return true;
}

HuelleAendernCommand::HuelleAendernCommand(int blockId, const CString& huelle)
    : TextFormCommand(blockId), m_sHuelle(huelle) {
    m_Name = LoadCommandName(kNameHuellform);
}

bool HuelleAendernCommand::Do(CVuqView* view) {
    // If no copy can be made the envelope is not touched, so there is no change without a way
    // back.
    return MerkeKopie(view) && Redo(view);
}

bool HuelleAendernCommand::Redo(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    ApplyTextEnvelope(layout::AlsEditView(view), dynamic_cast<CTextBaustein*>(block), m_sHuelle,
                      GetHuellformBibliothek());
    return true;
}

// ---- settings of a text on a help line ------------------------------------------------

KurventextAnpassungCommand::KurventextAnpassungCommand(int blockId, int commandId)
    : TextFormCommand(blockId), m_nModus(ModusFuer(commandId)) {
    m_Name = LoadCommandName(kNameHuellform);
}

int KurventextAnpassungCommand::ModusFuer(int commandId) {
    switch (commandId) {
        case kCmdAnpassungBreite:
            return kAnpassungBreite;
        case kCmdAnpassungAbstand:
            return kAnpassungAbstand;
        // Every other command id falls back to fitting by size, so the mode is always one of the
        // three.
        default:
            return kAnpassungGroesse;
    }
}

bool KurventextAnpassungCommand::Do(CVuqView* view) {
    auto* text = dynamic_cast<CTextBaustein*>(Finde(view));
    if (text == nullptr) {
        return false;
    }
    // Read before the new mode is set, as it would be lost afterwards.
    m_nVorherModus = text->GetFitMode();
    return Setze(view, m_nModus);
}

// The mode comes in as a parameter so that the same routine can set either the new or the former
// one.
bool KurventextAnpassungCommand::Setze(CVuqView* view, int modus) {
    auto* text = dynamic_cast<CTextBaustein*>(Finde(view));
    if (text == nullptr) {
        return false;
    }
    text->SetFitMode(modus);
    return true;
}

KurventextRichtungCommand::KurventextRichtungCommand(int blockId, bool vorwaerts)
    : TextFormCommand(blockId), m_bVorwaerts(vorwaerts ? 1 : 0) {
    m_Name = LoadCommandName(kNameHuellform);
}

bool KurventextRichtungCommand::Do(CVuqView* view) {
    CBaustein* block = Finde(view);
    // A direction is accepted for text on a line alone; a block of another type makes Do fail
    // without a change.
    if (block == nullptr || block->GetTyp() != kTypTextAufLinie) {
        return false;
    }
    return Setze(view, m_bVorwaerts != 0);
}

bool KurventextRichtungCommand::Setze(CVuqView* view, bool vorwaerts) {
    auto* text = dynamic_cast<CTextBaustein*>(Finde(view));
    if (text == nullptr) {
        return false;
    }
    CEdit_View* edit = layout::AlsEditView(view);
    // Measured before the direction changes, since the letters may end up elsewhere and their old
    // place has to be redrawn too.
    const CRect vorher = Rechteck(edit, text);
    text->SetForward(vorwaerts);
    Zeichne(edit, vorher, text);
    return true;
}

KurventextWinkelCommand::KurventextWinkelCommand(int blockId, int which, double winkel)
    : TextFormCommand(blockId), m_dWinkel(winkel), m_nWelcher(which) {
    static constexpr UINT kNamen[] = {kNameStartwinkel, kNameMittelwinkel, kNameEndwinkel};
    // Picks the step's name by angle: 1 gives the middle angle's. An index outside 0 to 2, such as
    // 5, takes the first name, so the table is never read past its end; m_nWelcher keeps the
    // number as passed.
    m_Name = LoadCommandName(kNamen[which >= 0 && which <= 2 ? which : 0]);
}

bool KurventextWinkelCommand::Do(CVuqView* view) {
    // The clone comes first, as it preserves the whole former shape and not just one angle.
    return MerkeKopie(view) && Setze(view);
}

bool KurventextWinkelCommand::Setze(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    SetTextCircleAngle(layout::AlsEditView(view), dynamic_cast<CTextBaustein*>(block), m_nWelcher,
                       m_dWinkel);
    return true;
}

KurvenabstandCommand::KurvenabstandCommand(int blockId, double abstand)
    : TextFormCommand(blockId), m_dAbstand(abstand) {
    m_Name = LoadCommandName(kNameKurvenabstand);
}

bool KurvenabstandCommand::Do(CVuqView* view) {
    // Follows the same pattern as the angle: the distance is set once the clone exists, and a
    // block that is not found ends the step before any change.
    return MerkeKopie(view) && Setze(view);
}

bool KurvenabstandCommand::Setze(CVuqView* view) {
    CBaustein* block = Finde(view);
    if (block == nullptr) {
        return false;
    }
    SetTextCurveDistance(layout::AlsEditView(view), dynamic_cast<CTextBaustein*>(block),
                         m_dAbstand);
    return true;
}
