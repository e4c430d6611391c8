// The design view's block arrangement: grouping the current selection,
// ungrouping a marked group, moving a marked block in the editing order
// and marking everything. Grouping and ungrouping run inside the
// document's undoable group commands, which call back into the view.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "model/blocks/Baustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/hilfslinie/HelplineBaustein.h"
#include "model/blocks/liste/BausteinList.h"
#include "model/blocks/text/TextBaustein.h"
#include "model/blocks/text/TextController.h"
#include "platform/ui/app/CmdUI.h"
#include "platform/ui/app/Menu.h"
#include "views/hilfslinie/HelplineUndoCommand.h"
#include "views/undo/GruppierenCommand.h"
#include "views/undo/ReihenfolgeCommand.h"

namespace {

// The film strip's second tab shows the stitch order, where the design's
// grouping cannot be seen.
constexpr int kFilmTabStickreihenfolge = 1;

// Selection states of a block.
constexpr int kNichtGewaehlt = 0;
constexpr int kGewaehlt = 1;

// Takes the block out of the help-line editor's own selection list, which would otherwise keep a
// pointer to a block that now sits inside a group or, when ungrouping, is about to be deleted.
// Does nothing when the editor has no list or the block is not in it.
void GruppeAusEditorAuswahl(CEdit_View* view, CBaustein* block) {
    if (CObList* auswahl = view->GetHelplineEditor().GetSelectionList()) {
        if (POSITION pos = auswahl->Find(block)) {
            auswahl->RemoveAt(pos);
        }
    }
}

}  // namespace

// Without a registered film tab callback the tab counts as -1 and the answer is false. With one,
// tab 0 gives true and tab 1, the stitch order, gives false.
bool CEdit_View::IsGruppierenImFilm() {
    const RahmenMelder& melder = GetRahmenMelder();
    const int tab = melder.filmTab != nullptr ? melder.filmTab() : -1;
    return tab >= 0 && tab != kFilmTabStickreihenfolge;
}

// Gruppieren, the command handler and the menu update share this test. It needs at least two
// selected blocks and a level other than the template pictures, and it changes nothing.
bool CEdit_View::CanGroup() {
    if (!IsBausteinModus(false) && !IsGruppierenImFilm()) {
        return false;
    }
    CBausteinList* auswahl = GetMarkedList(false);
    if (GetEditLevel() == kEbeneVorlagebilder || auswahl == nullptr || auswahl->GetCount() < 2) {
        return false;
    }
    if (GetEditLevel() == kEbeneZeichnung) {
        // A drawing line that carries blocks keeps them only ungrouped.
        CBausteinList* linien = GetZeichnung();
        for (POSITION pos = auswahl->GetHeadPosition(); pos != nullptr;) {
            CBaustein* block = auswahl->GetNextBaustein(pos);
            if (linien != nullptr && linien->Find(block) != nullptr && block->IsHelpline() &&
                block->HasAttached()) {
                return false;
            }
        }
    }
    return true;
}

// Moves the selected blocks into a new group, in selection order rather than list order. With the
// list A B C D and the selection C, B, platz first points to B; when B is taken as well it steps
// back to A, so the list ends as A, group, D. Returns null when grouping is not possible or no
// selected block was found in the list.
CBaustein* CEdit_View::Gruppieren() {
    if (!CanGroup()) {
        return nullptr;
    }
    CBausteinList* liste = GetBearbeitungsListe(false);
    CBausteinList* auswahl = GetMarkedList(false);
    liste->SetParent(0);
    auto* gruppe = new CGruppe();
    // Read before the loop below, which empties the selection; the group later takes over the
    // reference point of the first selected block.
    const CFloatVect bezug = auswahl->GetHead() != nullptr
                                 ? static_cast<CBaustein*>(auswahl->GetHead())->GetRefPoint()
                                 : CFloatVect();
    // The group takes the place before the first block taken; a block
    // taken from that place moves it one further back.
    POSITION platz = nullptr;
    bool erster = true;
    while (!auswahl->IsEmpty()) {
        auto* block = static_cast<CBaustein*>(auswahl->RemoveHead());
        POSITION pos = liste->Find(block);
        // A selected block that is not in the edited list leaves the selection but does not join
        // the group.
        if (pos == nullptr) {
            continue;
        }
        if (erster) {
            // GetPrev moves platz on to the element before the block. It becomes null when the
            // block was the head, which later means insertion at the front.
            platz = pos;
            liste->GetPrev(platz);
            erster = false;
        } else if (platz != nullptr && liste->GetAt(platz) == block) {
            // platz must step back before RemoveAt below, because a position is no longer valid
            // once its element has been removed.
            liste->GetPrev(platz);
        }
        gruppe->GetChildren().AddTail(block);
        liste->RemoveAt(pos);
        block->CycleSelection(kNichtGewaehlt);
        if (GetEditLevel() == kEbeneZeichnung) {
            GruppeAusEditorAuswahl(this, block);
        }
    }
    // Reached when none of the selected blocks was in the list. The empty group is freed here,
    // since nothing else refers to it yet.
    if (gruppe->IsEmpty()) {
        delete gruppe;
        return nullptr;
    }
    // Runs after the loop so that the extents cover all the children. The saved reference point is
    // set after the reset, so it is the one the group ends up with.
    gruppe->RecalcExtents();
    gruppe->ResetTransform();
    gruppe->SetRefPoint(bezug);
    gruppe->CycleSelection(kGewaehlt);
    if (platz != nullptr) {
        liste->CObList::InsertAfter(platz, gruppe);
    } else {
        liste->AddHead(gruppe);
    }
    m_Markiert.RemoveAll();
    SelectBaustein(gruppe, false);
    InvalidateView();
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    return gruppe;
}

// Replaces the one marked group by its children at the same place: A, group(B, C), D becomes A B C
// D. The children end up marked, and ids, when given, receives their numbers in that order. On
// every failure ids stays empty.
bool CEdit_View::GruppeAufloesen(CDWordArray* ids) {
    if (ids != nullptr) {
        ids->RemoveAll();
    }
    if ((!IsBausteinModus(false) && !IsGruppierenImFilm()) || GetEditLevel() == kEbeneVorlagebilder ||
        m_Markiert.GetCount() != 1) {
        return false;
    }
    auto* block = static_cast<CBaustein*>(m_Markiert.GetHead());
    // The mark goes before the block is examined, so a block that cannot be ungrouped ends up
    // unmarked. That is why the failing branch below also reports a changed selection and redraws.
    m_Markiert.RemoveAll();
    // The text controller has no ungrouping of its own: a text block stays
    // one block.
    auto* gruppe = dynamic_cast<CGruppe*>(block);
    CBausteinList* liste = GetEditLevel() == kEbeneZeichnung ? GetZeichnung() : GetBausteine();
    POSITION pos = liste == nullptr ? nullptr : liste->Find(block);
    if (gruppe == nullptr || dynamic_cast<CTextBaustein*>(block) != nullptr || pos == nullptr) {
        AuswahlGeaendert();
        InvalidateView();
        return false;
    }
    // Must happen before the group is deleted below, or the editor's selection would still point
    // to it.
    if (GetEditLevel() == kEbeneZeichnung) {
        GruppeAusEditorAuswahl(this, block);
    }
    // nach moves along with each inserted child, which keeps the children in their order.
    // Inserting each one after pos instead would reverse them.
    POSITION nach = pos;
    while (!gruppe->GetChildren().IsEmpty()) {
        auto* kind = static_cast<CBaustein*>(gruppe->GetChildren().RemoveHead());
        nach = liste->CObList::InsertAfter(nach, kind);
        m_Markiert.AddTail(kind);
        kind->CycleSelection(kGewaehlt);
        if (ids != nullptr) {
            ids->Add(DWORD(kind->GetId()));
        }
    }
    // The group stays in the list until now because its position anchors the insertion. Its child
    // list is empty by this point, so deleting it does not touch the blocks that were moved out.
    liste->RemoveAt(pos);
    delete gruppe;
    AuswahlGeaendert();
    InvalidateView();
    if (CEdit_Doc* doc = GetEditDoc()) {
        doc->SetModifiedFlag(TRUE);
    }
    return true;
}

// ---- the commands

void CEdit_View::OnGruppieren() {
    SetBearbeitungsart(kArtKeine);
    if (IsZeichnungsModus(false)) {
        if (GetHelplineEditor().CanGroup()) {
            ExecuteCommand(new LinienGruppierenCommand());
        }
    } else if (CanGroup()) {
        ExecuteCommand(new GruppierenCommand());
    }
}

void CEdit_View::OnUpdateGruppieren(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsZeichnungsModus(false) ? GetHelplineEditor().CanGroup() : CanGroup());
}

// In drawing mode the help-line editor decides. Otherwise exactly one block may be marked and it
// must be a group; the count is tested before GetHead, which needs a non-empty list.
bool CEdit_View::KannGruppeAufloesen() {
    if (IsZeichnungsModus(false)) {
        return GetHelplineEditor().HasGroup();
    }
    return (IsBausteinModus(false) || IsGruppierenImFilm()) && GetEditLevel() != kEbeneVorlagebilder &&
           m_Markiert.GetCount() == 1 && static_cast<CBaustein*>(m_Markiert.GetHead())->IsGroup();
}

void CEdit_View::OnGruppeAufloesen() {
    SetBearbeitungsart(kArtKeine);
    if (!KannGruppeAufloesen()) {
        return;
    }
    if (IsZeichnungsModus(false)) {
        ExecuteCommand(new LinienGruppeAufloesenCommand());
    } else {
        ExecuteCommand(new GruppeAufloesenCommand());
    }
}

void CEdit_View::OnUpdateGruppeAufloesen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(KannGruppeAufloesen());
}

namespace {

// The editing order's moves of the commands 32805 to 32808.
int StapelRichtungFuer(UINT nID) {
    switch (nID) {
    case 32805:
        return kStapelEnde;
    case 32806:
        return kStapelAnfang;
    case 32807:
        return kStapelEinsVor;
    default:
        // Every number other than the three above means one step back, so callers should pass only
        // the four stacking commands.
        return kStapelEinsZurueck;
    }
}

}  // namespace

// True when the single marked block can still move in the wanted direction. In A B C with C
// marked, 32805 and 32807 are refused because C is already the tail, while 32806 and 32808 are
// allowed. With only one block in the list all four are refused.
bool CEdit_View::KannStapeln(UINT nID) {
    CBausteinList* liste = GetBearbeitungsListe(false);
    if (!IsBausteinModus(false) || m_Markiert.GetCount() != 1 || liste == nullptr || liste->IsEmpty()) {
        return false;
    }
    auto* block = static_cast<CBaustein*>(m_Markiert.GetHead());
    const int richtung = StapelRichtungFuer(nID);
    const bool nachVorn = richtung == kStapelEnde || richtung == kStapelEinsVor;
    return liste->Find(block) != nullptr && (nachVorn ? liste->GetTail() : liste->GetHead()) != block;
}

void CEdit_View::OnStapeln(UINT nID) {
    SetBearbeitungsart(kArtKeine);
    if (KannStapeln(nID)) {
        ExecuteCommand(new StapelCommand(static_cast<CBaustein*>(m_Markiert.GetHead())->GetId(), StapelRichtungFuer(nID)));
    }
}

void CEdit_View::OnUpdateStapeln(CCmdUI* pCmdUI) {
    pCmdUI->Enable(KannStapeln(pCmdUI->m_nID));
}

void CEdit_View::OnUpdateTauschen(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

void CEdit_View::OnAllesMarkieren() {
    SetBearbeitungsart(kArtKeine);
    CTextBaustein* text = IsTextModus(false) ? GetTextController()->GetCurrentText() : nullptr;
    if (IsBausteinModus(false)) {
        // The marking is rebuilt from nothing, so blocks that were already marked do not appear
        // twice in the list.
        m_Markiert.RemoveAll();
        if (CBausteinList* liste = GetBearbeitungsListe(false)) {
            for (POSITION pos = liste->GetHeadPosition(); pos != nullptr;) {
                CBaustein* block = liste->GetNextBaustein(pos);
                m_Markiert.AddTail(block);
                block->CycleSelection(kGewaehlt);
            }
        }
        AuswahlGeaendert();
    } else if (text != nullptr) {
        GetTextController()->SelectAll();
    }
    InvalidateView();
}

void CEdit_View::OnUpdateAllesMarkieren(CCmdUI* pCmdUI) {
    // The item is written anew with its own text, beginning a new menu
    // column beside the machine-control program.
    const auto steuerprogramm = GetRahmenMelder().steuerprogramm;
    const UINT umbruch = steuerprogramm != nullptr && steuerprogramm() ? MF_MENUBARBREAK : 0;
    // The item is rewritten only when its column break differs from the wanted one. umbruch is
    // either 0 or the flag itself, so it can be compared directly with the masked state.
    if (pCmdUI->m_pMenu != nullptr &&
        (pCmdUI->m_pMenu->GetMenuState(pCmdUI->m_nIndex, MF_BYPOSITION) & MF_MENUBARBREAK) != umbruch) {
        // ModifyMenu with MF_STRING replaces the caption, so the present text is fetched first and
        // handed back.
        CString text;
        pCmdUI->m_pMenu->GetMenuString(pCmdUI->m_nIndex, text, MF_BYPOSITION);
        pCmdUI->m_pMenu->ModifyMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | umbruch,
                                    pCmdUI->m_nID, text);
    }
    if (IsBausteinModus(false)) {
        CBausteinList* liste = GetBearbeitungsListe(false);
        pCmdUI->Enable(liste != nullptr && !liste->IsEmpty());
        return;
    }
    CTextBaustein* text = IsTextModus(false) ? GetTextController()->GetCurrentText() : nullptr;
    pCmdUI->Enable(text != nullptr && text->GetLetterCount() > 0);
}
