// The design view's side of the help-line editor, and the result lines
// taken into the drawing.

#include "model/blocks/Baustein.h"
#include "model/blocks/gruppe/Gruppe.h"
#include "model/blocks/liste/BausteinList.h"
#include "platform/core/Tick.h"
#include "views/edit/EditView.h"

CHelplineEditor& CEdit_View::GetHelplineEditor() {
    m_HelplineEditor.SetView(this);
    return m_HelplineEditor;
}

DWORD CEdit_View::GetTickZeit() const {
    return ::GetTickCount();
}

CBaustein* CEdit_View::TakeTracedOutlines() {
    CBausteinList* zeichnung = CVuqView::GetZeichnung();
    if (m_Ergebnislinien.IsEmpty() || zeichnung == nullptr) {
        return nullptr;
    }
    CBaustein* block = nullptr;
    if (m_Ergebnislinien.GetCount() == 1) {
        block = static_cast<CBaustein*>(m_Ergebnislinien.RemoveHead());
    } else {
        // Several lines go in together, as one group at the first's place.
        auto* gruppe = new CGruppe();
        gruppe->SetRefPoint(static_cast<CBaustein*>(m_Ergebnislinien.GetHead())->GetRefPoint());
        while (!m_Ergebnislinien.IsEmpty()) {
            auto* linie = static_cast<CBaustein*>(m_Ergebnislinien.RemoveHead());
            linie->RecalcExtents();
            linie->ResetTransform();
            gruppe->GetChildren().AddTail(linie);
            linie->CycleSelection(kAuswahlKeine);
        }
        block = gruppe;
    }
    block->RecalcExtents();
    block->ResetTransform();
    block->CycleSelection(kAuswahlKeine);
    zeichnung->AddTail(block);
    GetHelplineEditor().SelectBaustein(block);
    BroadcastUpdate(this, kHinweisEinBaustein, block);
    SetBearbeitungsart(kArtKeine);
    return block;
}
