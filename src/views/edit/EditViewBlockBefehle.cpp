// The design view's block commands: distort, cut, copy, paste and the
// three-point copy, normalise, duplicate with its offset dialog, and
// centring. The handlers only decide whether and on what a command acts;
// the change is made by an undoable command or by the current mouse tool.

#include "views/edit/EditView.h"

#include "model/blocks/liste/BausteinList.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/basis/MausWerkzeug.h"
#include "views/undo/NormierenCommand.h"
#include "views/undo/ZentrierenCommand.h"
#include "views/undo/ZerrenCommand.h"

namespace {

// Passes each block command on to the current mouse tool, to a command object run by
// ExecuteCommand, or to a dialog function in this table. The table is shared by all views, and
// SetBlockDialoge has to fill it before the offset and centring commands can do anything. The
// update handlers test the conditions that enable a command, and the handlers still cope with a
// missing tool or dialog themselves.
CEdit_View::BlockDialoge g_Dialoge;

}  // namespace

// Replaces the whole table: an entry that is null in the new one switches its command off.
void CEdit_View::SetBlockDialoge(const BlockDialoge& dialoge) {
    g_Dialoge = dialoge;
}

void CEdit_View::OnZerren() {
    if (!IsBausteinModus(false)) {
        return;
    }
    // Two or more marked blocks have no common dialog: nothing happens.
    const INT_PTR markiert = GetMarkierteBausteine()->GetCount();
    if (markiert == 1) {
        ExecuteCommand(new ZerrenDialogCommand());
    } else if (markiert == 0) {
        ExecuteCommand(new ZerrenAllesCommand());
    }
}

// Cutting is the tool's Delete with TRUE as its second argument; without a current tool nothing
// happens.
void CEdit_View::OnAusschneiden() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Delete(this, TRUE);
    }
}

void CEdit_View::OnUpdateAusschneiden(CCmdUI* pCmdUI) {
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable(tool != nullptr && tool->CanCut(this));
}

void CEdit_View::OnKopieren() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Copy(this);
    }
}

void CEdit_View::OnUpdateKopieren(CCmdUI* pCmdUI) {
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable(tool != nullptr && tool->CanCopy(this));
}

void CEdit_View::OnEinfuegen() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Paste(this, FALSE);
    }
}

// Shares Paste with OnEinfuegen; only the flag tells the tool which of the two is wanted.
void CEdit_View::OnDreiPunktKopie() {
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Paste(this, TRUE);
    }
}

void CEdit_View::OnUpdateEinfuegen(CCmdUI* pCmdUI) {
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable(tool != nullptr && tool->CanPaste(this));
}

void CEdit_View::OnNormieren() {
    SetBearbeitungsart(kArtKeine);
    ExecuteCommand(new NormierenCommand());
    InvalidateView();
}

void CEdit_View::OnUpdateNormieren(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanNormalize());
}

void CEdit_View::OnDuplizieren() {
    // The edit kind is reset even when no tool is there to duplicate anything.
    SetBearbeitungsart(kArtKeine);
    if (CMausWerkzeug* tool = GetCurrentTool()) {
        tool->Duplicate(this);
    }
}

void CEdit_View::OnUpdateDuplizieren(CCmdUI* pCmdUI) {
    // The mode is tested first, so the selection counts only in block mode and the current line or
    // group only in drawing mode. Either one will do, but the tool must also be able to copy.
    const bool bloecke = IsBausteinModus(false) && !GetMarkierteBausteine()->IsEmpty();
    const bool linien = IsZeichnungsModus(false) && GetHelplineEditor().GetCurrentOrGroup() != nullptr;
    CMausWerkzeug* tool = GetCurrentTool();
    pCmdUI->Enable((bloecke || linien) && tool != nullptr && tool->CanCopy(this));
}

void CEdit_View::OnDuplizierverschiebung() {
    SetBearbeitungsart(kArtKeine);
    if (g_Dialoge.duplizierverschiebung != nullptr) {
        g_Dialoge.duplizierverschiebung(this);
    }
}

void CEdit_View::OnZentrieren() {
    SetBearbeitungsart(kArtKeine);
    CBausteinList* liste = GetBearbeitungsListe(false);
    if (!IsBausteinModus(false) || liste == nullptr || liste->GetCount() <= 1) {
        return;
    }
    // At block level the list alone decides and no selection is needed; at other levels two blocks
    // must be marked. With three blocks and one marked, the command goes on here only at block
    // level.
    const bool voll = m_nEditLevel == kEbeneBausteine;
    if (!voll && GetMarkierteBausteine()->GetCount() < 2) {
        return;
    }
    int modus = 0;
    ZentrierenCommand::Parameter raender{};
    // A missing dialog counts as a cancelled one. The test for null must stay in front of the
    // call.
    if (g_Dialoge.ausrichtung == nullptr || g_Dialoge.ausrichtung(this, voll, modus, raender) != IDOK) {
        return;
    }
    // Only the low 16 bits of the mode reach the command: 0x10002 arrives as 2.
    ExecuteCommand(new ZentrierenCommand(short(modus & 0xFFFF), raender));
}

void CEdit_View::OnUpdateZentrieren(CCmdUI* pCmdUI) {
    CBausteinList* liste = GetBearbeitungsListe(false);
    // Keeps to the conditions of OnZentrieren; a change to one belongs in the other.
    pCmdUI->Enable(IsBausteinModus(false) && liste != nullptr && liste->GetCount() > 1 &&
                   (m_nEditLevel == kEbeneBausteine || GetMarkierteBausteine()->GetCount() > 1));
}
