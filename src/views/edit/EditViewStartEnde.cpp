// Start and end point (33002): dialog 819 on the design's start/end
// record, always opened (the save-time form may skip it); only a change
// makes an undo step. The update draws the choices on the frame's button.

#include "views/edit/EditView.h"

#include "document/EditDoc.h"
#include "document/StartEndDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/app/CmdUI.h"
#include "views/undo/StartEndPunktCommand.h"

namespace {

// The end choice's flag "Stiche zum Start- und Endpunkt anzeigen", which
// is no choice of its own.
constexpr int kStartEndeSticheZeigen = 0x4000;
constexpr int kStartEndeWahl = 0xF;

}  // namespace

void CEdit_View::OnStartEndpunkt() {
    SetBearbeitungsart(kArtKeine);
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        return;
    }
    StartEndWerte alt;
    doc->GetStartEndPunkt(alt.startModus, alt.endModus, alt.startPunkt, alt.endOffset);
    StartEndWerte neu = alt;
    if (FuehreStartEndDialog(neu) != IDOK || neu == alt) {
        return;
    }
    ExecuteCommand(new StartEndPunktCommand(short(neu.startModus), short(neu.endModus),
                                            neu.startPunkt, neu.endOffset));
}

void CEdit_View::OnUpdateStartEndpunkt(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    CEdit_Doc* doc = GetEditDoc();
    if (doc == nullptr) {
        pCmdUI->SetCheck(0);
        return;
    }
    StartEndWerte werte;
    doc->GetStartEndPunkt(werte.startModus, werte.endModus, werte.startPunkt, werte.endOffset);
    const bool gesetzt = werte.startModus != 0 || (werte.endModus & ~kStartEndeSticheZeigen) != 0;
    pCmdUI->SetCheck(gesetzt ? 1 : 0);
    if (GetRahmenMelder().startEndMarken != nullptr) {
        GetRahmenMelder().startEndMarken(werte.startModus & kStartEndeWahl,
                                         werte.endModus & kStartEndeWahl);
    }
}
